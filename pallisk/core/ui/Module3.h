#pragma once
// Opening and saving systems (".se8") and saving developments (".svi") from the windows: the
// messages, the hourglass, the status text, the wait window's progress and "&Annulla", the board
// and the conditions window. The formats live in SystemFile.h and DevelopmentFile.h.

#include "pallisk/core/DevelopmentFile.h"

#include <QString>

#include <functional>
#include <optional>

namespace pallisk {

// Reads the system file at `path`. A file that cannot be read or is no valid system is refused
// with a message naming it and the current system stays. Otherwise the board is cleared
// ("A&zzera"), the played numbers are marked, the guarantee and the conditions taken, the menu's
// check marks set, the caption names the file, and the conditions window is loaded unseen and its
// OK pressed (a refused pair leaves it loaded, as a typed one would). True when the file was read.
bool ApriSistema(const QString& path);

// Writes to `name` (a bare name goes into the program folder): a name ending in "svi", in any
// letter case, gets the development the development window registered (setSviluppoCorrente),
// any other the system on the board. Every failure shows a message; the file there before stays
// whole until the new one is. True when a system file was written (the caption then names it).
bool SalvaFile(const QString& name);
// The development branch with the rows given: the wait window, already shown by the caller,
// follows the rows, and its "&Annulla" stops the save, leaving the file there before as it was.
// True when the file was written.
bool SalvaFile(const QString& name, const RigheSviluppo& righe);

// What the development window's save entry runs with the name DialogoSalva chose: the wait window
// in progress mode around SalvaFile.
bool salvaSviluppo(const QString& name, const RigheSviluppo& righe);

// The development on screen, for a ".svi" name given to SalvaFile; none when there is none.
void setSviluppoCorrente(std::function<std::optional<RigheSviluppo>()> fn);

// Hands ApriSistema and SalvaFile to the File menu's commands and the recent files.
void connect_file_commands();

} // namespace pallisk
