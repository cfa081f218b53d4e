#pragma once
// Vendaro's start-up and the windows that live for the whole run.

#include "program/programwindows.h"

#include <QString>

namespace vendaro {

class Frmbase;
class frmSplash;

// The windows start-up creates.
inline auto& windows() {
    return program::programWindows<Frmbase, frmSplash>();
}

// The program's entry point: takes the program folder, reads the settings, fills the sign
// tables, resets the model, loads the main window hidden and shows the splash window. Returns
// false when the settings cannot be read; the reason has been shown to the user, no window is
// open and the program must end.
bool Main(const QString& programFolder);

// Closes and deletes the windows of a run (tests start every run afresh).
void shutdown();

} // namespace vendaro
