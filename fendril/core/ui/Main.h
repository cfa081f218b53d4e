#pragma once
// Fendril's start-up and the windows that live for the whole run.

#include "program/programwindows.h"

#include <QString>

namespace fendril {

class Form1;
class Form2;

using Windows = program::ProgramWindows<Form2, Form1>;
Windows& windows();

// The program's entry point: takes the program folder and its passwords, clears the selection,
// loads the main window unseen (it opens the scheme library and the work database) and shows the
// splash. Returns false when the main window cannot open its databases: the user was told, no
// window is open and the program must end.
bool Main(const QString& programFolder);

// Closes and deletes the windows of a run (tests start every run afresh).
void shutdown();

} // namespace fendril
