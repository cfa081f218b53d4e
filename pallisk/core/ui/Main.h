#pragma once
// Pallisk's start-up and the windows that live for the whole run.

#include "program/programwindows.h"

#include <QString>

namespace pallisk {

class frmMain;
class frmSplash;

// The windows start-up creates.
using Windows = program::ProgramWindows<frmMain, frmSplash>;
Windows& windows();

// The program's entry point: takes the program folder, reads the settings of "sen8.ini", loads
// the main window without showing it (recent files, restored place) and shows the splash, whose
// closing shows the main window maximised. Returns false when the settings cannot be read: the
// reason has been shown to the user, no window is open, nothing was written and the program must
// end.
bool Main(const QString& programFolder);

// Closes and deletes the windows of a run (tests start every run afresh).
void shutdown();

} // namespace pallisk
