#pragma once
// The side windows of the main window: help, about box, product line and the help box, each made
// on first use and kept for the run. Each opener only shows its window; a window already open
// comes to the front unchanged.

#include "forms/windowslot.h"
#include "pallisk/core/ui/frmAbout.h"
#include "pallisk/core/ui/frmAiuti.h"
#include "pallisk/core/ui/frmhelp.h"
#include "pallisk/core/ui/frmpromo.h"
#include "sidewin/sidewindows.h"

#include <QPointer>
#include <QString>

namespace pallisk {

class frmMain;

struct SideWindows {
    QPointer<frmMain> main;
    forms::WindowSlot<frmhelp> help;
    forms::WindowSlot<frmAbout> about;
    forms::WindowSlot<frmpromo> promo;
    QPointer<frmAiuti> aiuti;

    void showHelp();
    void showAbout();
    void showPromo();
    // The help box with the page `page` (a file name of the program folder), placed by `board`.
    frmAiuti* showAiuti(const QString& page, QWidget* board);
    // Deletes the windows and forgets the main window (the end of a run).
    void close();
};
SideWindows& side_windows();

// Remembers the main window and gives it the openers of frmhelp, frmAbout and frmpromo. Call it
// once the main window is loaded.
void connect_side_windows(frmMain& main);

} // namespace pallisk
