#pragma once
// Corvane's start-up and the windows that live for the whole run.

#include "program/programwindows.h"

#include <QString>

namespace corvane {

class Frmbase;
class frmSplash;

// The windows start-up creates.
inline auto& windows() {
    return program::programWindows<Frmbase, frmSplash>();
}

// The program's entry point: takes the program folder, reads the settings, resets the model,
// loads the main window hidden and shows the splash window. Returns false when start-up cannot
// complete; the reason has been shown to the user and the program must end.
bool Main(const QString& programFolder);

// Closes and deletes the windows of a run (tests start every run afresh).
void shutdown();

} // namespace corvane
