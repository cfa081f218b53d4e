#include "marbelo/core/ui/Main.h"

#include "marbelo/core/MbPrint.h"
#include "marbelo/core/ui/Form1.h"
#include "marbelo/core/ui/SideWindows.h"
#include "marbelo/engine/ui/Form10.h"
#include "marbelo/engine/ui/Form8.h"
#include "marbelo/filters/ui/Coppie.h"
#include "marbelo/filters/ui/Form2.h"
#include "marbelo/filters/ui/Form4.h"
#include "marbelo/filters/ui/Form5.h"
#include "marbelo/filters/ui/Form6.h"
#include "marbelo/filters/ui/Form7.h"
#include "marbelo/filters/ui/frmcons.h"
#include "marbelo/filters/ui/frmdists.h"
#include "marbelo/outputs/ui/Form11.h"
#include "marbelo/outputs/ui/Form12.h"
#include "marbelo/outputs/ui/Form13.h"
#include "marbelo/outputs/ui/Form14.h"
#include "marbelo/outputs/ui/Form15.h"
#include "marbelo/outputs/ui/Form16.h"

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
    // The condition dialogs live from the start, hidden between openings.
    const auto dialog = [](Command cmd, auto member) {
        Form1::setOpener(cmd, [member] {
            QWidget* w = (finestre().*member).data();
            if (w) forms::showAndActivate(w);
        });
    };
    dialog(Command::Form2, &Finestre::form2);
    dialog(Command::frmcons, &Finestre::cons);
    dialog(Command::frmdists, &Finestre::dists);
    dialog(Command::Form4, &Finestre::form4);
    dialog(Command::Form5, &Finestre::form5);
    dialog(Command::Form6, &Finestre::form6);
    dialog(Command::Form7, &Finestre::form7);
    dialog(Command::Form8, &Finestre::form8);
    dialog(Command::Form9, &Finestre::form9);
    dialog(Command::frmsimm, &Finestre::simm);
    // The checking and statistics windows are made at their first opening and then only hidden;
    // the print window lives for one opening.
    Form1::setOpener(Command::Form11, [&f, p] {
        if (!f.form11) f.form11 = new Form11(p);
        forms::showAndActivate(f.form11);
    });
    Form1::setOpener(Command::Form15, [&f, p] {
        if (!f.form15) f.form15 = new Form15(p);
        forms::showAndActivate(f.form15);
    });
    Form1::setOpener(Command::Form12, [&f, p] {
        if (!f.form12) f.form12 = new Form12(p);
        forms::showAndActivate(f.form12);
    });
    // The advice is made afresh at each showing.
    Form1::setOpener(Command::Form16, [&f, p] {
        if (f.form16) return;
        f.form16 = new Form16(p);
        forms::showAndActivate(f.form16);
    });
    Form1::setOpener(Command::Help, [&f, p] { f.help.show([p] { return new Help(p); }); });
    Form1::setOpener(Command::frminfo, [&f, p] { f.info.show([p] { return new frminfo(p); }); });
    Form1::setOpener(Command::frmpromo, [&f] { f.promo.show([] { return new frmpromo(); }); });
    Form12::setSheetOpener([&f](Form12* stampa) {
        if (!f.form13) f.form13 = new Form13(stampa);
        forms::showAndActivate(f.form13);
    });
    Form12::setCardOpener([&f](Form12* stampa) {
        if (!f.form14) f.form14 = new Form14(stampa);
        forms::showAndActivate(f.form14);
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
    f.form2 = new Form2(f.form1);
    f.cons = new frmcons(f.form1);
    f.dists = new frmdists(f.form1);
    f.form4 = new Form4(f.form1);
    f.form5 = new Form5(f.form1);
    f.form6 = new Form6(f.form1);
    f.form7 = new Form7(f.form1);
    f.form8 = new Form8(f.form1);
    f.form9 = new Form9(f.form1);
    f.simm = new frmsimm(f.form1);
    collegaComandi(*f.form1);
    f.form1->load();
    forms::showAndActivate(f.form1);
    return true;
}

void shutdown() {
    Finestre& f = finestre();
    f.help.close();
    f.info.close();
    f.promo.close();
    delete f.form16.data();
    delete f.form15.data();
    delete f.form14.data();
    delete f.form13.data();
    delete f.form12.data();
    delete f.form11.data();
    delete f.form10.data();
    delete f.simm.data();
    delete f.form9.data();
    delete f.form8.data();
    delete f.form7.data();
    delete f.form6.data();
    delete f.form5.data();
    delete f.form4.data();
    delete f.dists.data();
    delete f.cons.data();
    delete f.form2.data();
    delete f.form1.data();
    Form1::clearOpeners();
}

} // namespace marbelo
