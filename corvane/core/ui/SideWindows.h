#pragma once
// The side windows of the main window: settings, help, information and product line, each made
// on first use and kept for the run. Each opener only shows its window; a window already open
// comes to the front unchanged.

#include "corvane/core/ui/frmhelp.h"
#include "corvane/core/ui/frminfo.h"
#include "corvane/core/ui/frmopt.h"
#include "corvane/core/ui/frmpromo.h"
#include "sidewin/sidewindows.h"

#include <QString>

#include <functional>

namespace corvane {

class Frmbase;

// What the settings window's closing does to the main window's teams: point the team pickers at
// the archive file `archivePath` (app_path + arc_sqd) and refresh them.
using TeamsHook = std::function<void(const QString& archivePath)>;

// showOpt(), showHelp(), showInfo(), showPromo() open them; opt.get() and the like give them (null
// when not made yet): the bet-slip window unloads the settings window when it closes.
using SideWindows = sidewin::SideWindows<frmopt, frmhelp, frminfo, frmpromo, TeamsHook>;
SideWindows& side_windows();

// Remembers the main window and registers the openers frmopt, frmhelp, frminfo and
// frmpromo with it. `teams` replaces the main window's own handling of the teams (by default its
// bind_teams(), which points Data1 at app_path + arc_sqd); tests record it. Call it once the main
// window is loaded.
void connect_side_windows(Frmbase& main, TeamsHook teams = {});

} // namespace corvane
