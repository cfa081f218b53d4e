#pragma once
// The main window's system-file commands "Apri" (cmdopen_Click) and "Salva" (cmdsave_Click) and
// the workbook export "Converti in Excel" (Command5_Click): the dialogs, the questions and the
// messages, the calls into the model (SystemFile.h, WorkbookExport.h) and the showing of an
// opened system in the window's controls.

namespace vendaro {

class Frmbase;

// Sets the openers cmdopen, cmdsave and cmdtoxls of the main window; each command acts on
// the main window of the run (windows().frmbase) when it runs.
void connect_system_commands(Frmbase& f);

} // namespace vendaro
