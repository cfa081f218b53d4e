#pragma once
// The side windows of the main window: settings, help, information and product line, each made
// on first use and kept for the run. Each opener only shows its window; a window already open
// comes to the front unchanged.

#include "sidewin/sidewindows.h"
#include "vendaro/core/ui/frmhelp.h"
#include "vendaro/core/ui/frminfo.h"
#include "vendaro/core/ui/frmopt.h"
#include "vendaro/core/ui/frmpromo.h"

#include <functional>

namespace vendaro {

class Frmbase;

// What the settings window's closing does to the main window's teams: re-point its teams data
// at app_path + sqd_file and, when "&Ok" changed the database, reload the team lists.
using TeamsHook = std::function<void(bool archiveChanged)>;

// showOpt(), showHelp(), showInfo(), showPromo() open them; opt.get() and the like give them (null
// when not made yet).
using SideWindows = sidewin::SideWindows<frmopt, frmhelp, frminfo, frmpromo, TeamsHook>;
SideWindows& side_windows();

// Remembers the main window and registers the openers frmopt, frmhelp, frminfo and
// frmpromo with it. `teams` replaces the main window's own handling of the teams; tests record
// it. Call it once the main window is loaded.
void connect_side_windows(Frmbase& main, TeamsHook teams = {});

} // namespace vendaro
