#pragma once
// The File menu's system-file commands: "&Apri", "&Salva" and "Salva con &nome...", the
// recent-file entries and the save dialog they share. The reading and the writing of a system
// file are handed in (SystemFileProcedures): until the program has them the three commands have
// no opener and open nothing. A file read or written becomes the current system file and goes
// first in the recent files.

#include "dialogs/dialogs.h"

#include <QString>

#include <functional>

namespace pallisk {

struct SystemFileProcedures {
    // Reads the system file at the path into the board and the conditions; false when it could
    // not be read (it has said why).
    std::function<bool(const QString&)> apriSistema;
    // Writes the system to the path; false when it could not be written (it has said why).
    std::function<bool(const QString&)> salvaFile;
};

// Sets the main window's openers of mnuFileOpen, mnuFileSave and mnuFileSaveAs and what a
// recent-file entry runs.
void connect_system_files(SystemFileProcedures procedures);

// The save dialog: `dlg` proposes `proposed`, asks before overwriting a file and filters by the
// proposed name's last four characters ("*.se8|*.se8"), adding them to a name typed without an
// extension. Returns the chosen path, or an empty
// text when the user cancels.
QString DialogoSalva(const QString& proposed, dialogs::FileDialog& dlg);

// The commands, for the openers (and the tests).
void mnuFileOpen_Click(const SystemFileProcedures& p);
void mnuFileSaveAs_Click(const SystemFileProcedures& p);
void mnuFileSave_Click(const SystemFileProcedures& p);

} // namespace pallisk
