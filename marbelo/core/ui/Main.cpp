#include "marbelo/core/ui/Main.h"

#include "marbelo/core/MbPrint.h"
#include "marbelo/core/ui/Form1.h"
#include "marbelo/engine/ui/Form10.h"
#include "marbelo/engine/ui/Form8.h"
#include "marbelo/filters/ui/Form4.h"

#include "dialogs/dialogs.h"
#include "program/folder.h"

#include <QDir>

namespace marbelo {

Finestre& finestre() {
    static Finestre f;
    return f;
}

namespace {

// Reads "mbprint.ini"; a missing or damaged file is written again with the defaults, and the
// user is told.
void leggiImpostazioni(Modsist& m) {
    const std::string path = m.path(m.nome_ini);
    MbPrint v;
    if (!leggi_mbprint(path, v)) {
        v = MbPrint{};
        const bool scritto = scrivi_mbprint(path, v);
        dialogs::msgBox(
            scritto ? QStringLiteral("Il file mbprint.ini mancava o era danneggiato: è stato scritto di "
                                     "nuovo con i valori predefiniti.")
                    : QStringLiteral("Il file mbprint.ini mancava o era danneggiato e non è stato possibile "
                                     "scriverlo di nuovo: si usano i valori predefiniti."),
            dialogs::vbOKOnly | dialogs::vbExclamation, QStringLiteral("AVVERTENZA"));
    }
    m.xcorr = static_cast<Integer>(v.xcorr);
    m.ycorr = static_cast<Integer>(v.ycorr);
    m.avviso = static_cast<Integer>(v.avviso);
}

void collegaComandi(Form1& main) {
    Finestre& f = finestre();
    Form1* p = &main;
    Form1::setOpener(Command::Form8, [&f] {
        if (f.form8) forms::showAndActivate(f.form8);
    });
    Form1::setOpener(Command::Form4, [&f] {
        if (f.form4) forms::showAndActivate(f.form4);
    });
    Form1::setOpener(Command::Form10, [&f, p] {
        // A window closed during a run goes once the run has returned; until then it stays
        // closed.
        if (f.form10 && f.form10->running()) return;
        if (!f.form10) f.form10 = new Form10(p);
        forms::showAndActivate(f.form10);
    });
}

} // namespace

bool Main(const QString& programFolder) {
    Modsist& m = model();
    m.dirprog = program::appPath(programFolder.toStdString());
    // Every work file is opened by its full path; the current folder is the program folder too,
    // where the file dialogs start.
    QDir::setCurrent(programFolder);
    leggiImpostazioni(m);

    Finestre& f = finestre();
    f.form1 = new Form1();
    // The dialogs exist before the main window loads: its new system sets their boxes.
    f.form8 = new Form8(f.form1);
    f.form4 = new Form4(f.form1);
    collegaComandi(*f.form1);
    f.form1->load();
    forms::showAndActivate(f.form1);
    return true;
}

void shutdown() {
    Finestre& f = finestre();
    delete f.form10.data();
    delete f.form8.data();
    delete f.form4.data();
    delete f.form1.data();
    Form1::clearOpeners();
}

} // namespace marbelo
