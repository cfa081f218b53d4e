/*
 * Keeps one set of side windows for the run and opens them on request. connect_side_windows stores
 * the main window and registers the openers, which make a window through its slot when needed;
 * close ends the cycle.
 */
#include "pallisk/core/ui/SideWindows.h"

#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/frmMain.h"

#include <QMdiArea>

namespace pallisk {

SideWindows& side_windows() {
    static SideWindows s;
    return s;
}

void SideWindows::showHelp() {
    help.show([this] { return new frmhelp(main); });
}

void SideWindows::showAbout() {
    about.show([this] { return new frmAbout(main); });
}

void SideWindows::showPromo() {
    promo.show([] { return new frmpromo(); });
}

frmAiuti* SideWindows::showAiuti(const QString& page, QWidget* board) {
    if (!board && main) board = main->mdiArea();
    // `board` counts only when the box is made; while it exists, later calls change just the page.
    if (!aiuti) aiuti = new frmAiuti(board);
    aiuti->mostra(QString::fromStdString(model().percorso) + page);
    return aiuti;
}

void SideWindows::close() {
    help.close();
    about.close();
    promo.close();
    if (aiuti) {
        aiuti->unload();
        // Deleting clears the QPointer, so a later showAiuti makes a new box.
        delete aiuti.data();
    }
    main = nullptr;
}

void connect_side_windows(frmMain& main) {
    SideWindows& s = side_windows();
    s.main = &main;
    frmMain::setOpener(Command::frmhelp, [&s] { s.showHelp(); });
    frmMain::setOpener(Command::frmAbout, [&s] { s.showAbout(); });
    frmMain::setOpener(Command::frmpromo, [&s] { s.showPromo(); });
}

} // namespace pallisk
