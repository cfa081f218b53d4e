#pragma once
// The main window's system-file commands "Nuovo", "Apri" and "Salva", and "Genera file
// colonnare": the dialogs, the questions and the messages, the calls into the model
// (SystemFile.h, ColumnList.h) and the rewriting of the main window after a system was opened
// or started afresh.

namespace corvane {

class Frmbase;

// Sets the openers cmdnew, cmdopen, cmdsave and cmdmkcol of the main window. The
// openers are shared by every main window; each command acts on the main window of the run
// (windows().frmbase) when it runs, so they stay valid when a window is closed and another
// loaded.
void connect_system_commands(Frmbase& f);

} // namespace corvane
