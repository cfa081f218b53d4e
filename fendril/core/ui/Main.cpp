/*
 * Brings the program up in a fixed order and takes it down again. The model gets its folder first,
 * since passwords, pointer pictures, databases and the splash are all found through it. Then the
 * main window is loaded, and only if that succeeds are the commands tied to the windows they open.
 * The openers belong to the Form2 class but hold a pointer to this one window, so shutdown() has
 * to clear them.
 */
#include "fendril/core/ui/Main.h"

#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/ui/Form1.h"
#include "fendril/core/ui/Form13.h"
#include "fendril/core/ui/Form2.h"
#include "fendril/core/ui/Form5.h"
#include "fendril/core/ui/Form7.h"
#include "fendril/core/ui/PressedPointer.h"
#include "fendril/core/ui/frminfo.h"
#include "fendril/engine/ui/Form11.h"
#include "fendril/engine/ui/Form8.h"
#include "fendril/filters/ui/Form10.h"
#include "program/folder.h"
#include "program/openers.h"

namespace fendril {

// Made at the first call and shared by start-up and shutdown.
Windows& windows() {
    static Windows w;
    return w;
}

bool Main(const QString& programFolder) {
    Module1& m = model();
    dialogs::setAppTitle(QString::fromUtf8(kAppTitle));
    // The program folder with one separator; the selection cleared.
    m.Percorso = program::appPath(programFolder.toStdString());
    m.Selezione.fill(0);
    m.Segnati.fill(0);
    m.Compattati.fill(0);
    load_passwords(m.Percorso);
    // This comes before any window is made: a window copies its pointer when it starts being
    // watched, so pictures loaded later would not reach it.
    PressedPointer::loadPictures(m.Percorso);

    // The main window is loaded unseen; without its databases the program cannot work.
    auto* form2 = new Form2();
    // Registered before loading, so that windows().close() also disposes of it when the load
    // fails.
    windows().frmbase = form2;
    form2->load();
    if (form2->loadFailed()) {
        dialogs::msgBox(
            QStringLiteral("Alcuni File necessari al programma sono stati spostati o danneggiati."),
            dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Errore."));
        windows().close();
        return false;
    }

    // The windows this program has; the other commands open nothing yet.
    Form2::setOpener(Command::Form4, [form2] { form2->showDateWindow(); });
    Form2::setOpener(Command::Form6, [form2] { form2->showPrintSettings(); });
    Form2::setOpener(Command::Form12, [form2] { form2->showReportOptions(); });
    program::connectWindow<Form8>(*form2, Command::Form8);
    program::connectWindow<Form5>(*form2, Command::Form5);
    program::connectWindow<Form7>(*form2, Command::Form7);
    program::connectWindow<Form10>(*form2, Command::Form10);
    program::connectWindow<Form13>(*form2, Command::Form13);
    program::connectWindow<frminfo>(*form2, Command::frminfo);
    Form2::setOpener(Command::frmpromo, [form2] {
        forms::showOrBringToFront(
            forms::windowSlot<frmpromo>().ensureOwned(form2, [] { return new frmpromo(); }));
    });
    // The values of the last win check are copied in at each opening, before the window is shown,
    // so a window kept from an earlier opening doesn't show old ones.
    Form2::setOpener(Command::Form11, [form2] {
        Form11* w = forms::windowSlot<Form11>().ensureOwned(form2, [form2] { return new Form11(form2); });
        const VerificaVincite& v = form2->verifica();
        w->giocata = v.giocata;
        w->Estratto = v.Estratto;
        w->Ambo = v.Ambo;
        w->Terno = v.Terno;
        w->Quaterna = v.Quaterna;
        w->Cinquina = v.Cinquina;
        forms::showAndActivate(w);
    });

    // The main window is handed to the splash and is not shown here.
    windows().splash = new Form1(QString::fromStdString(m.Percorso + "splash.svg"), form2);
    windows().splash->setCursor(PressedPointer::normal());
    windows().splash->present();
    return true;
}

// Once the windows are gone the openers would hold a dangling pointer to the main window.
void shutdown() {
    windows().close();
    Form2::clearOpeners();
}

} // namespace fendril
