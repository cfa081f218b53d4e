#pragma once
// System files ("*.cv2") and the working database "sist.mdb": the model part of the main
// window's "Nuovo", "Apri" and "Salva". No widgets: the window shows the dialogs and the
// messages, calls these functions and then copies the model into its controls.
//
// A system file is a copy of "sist.mdb" (tables prospetto, sviluppo, finale) whose table
// prospetto holds 5368 rows, one model value per row, as text, in stored order. The row layout
// is a table of blocks in SystemFile.cpp; the same table writes, reads, checks and commits the
// rows, so the four can never disagree.
//
// Numbers are always written with "." as the decimal separator. The rows that the format reads
// under the regional settings (prange, distc_sum, distc_d, distc_sx, distc_dx, distc_simm,
// distc_on, rid_tipo) are read in either form: a plain number with "." is taken as such (no
// row ever carries a thousands separator), any other text is converted under the regional
// settings. So a file moves between machines with different regional settings.

#include "corvane/core/Module1.h"
#include "sysfile/systemfile.h"

#include <cstdint>
#include <string>

namespace corvane {

// Rows of table prospetto in a system file.
inline constexpr int kProspettoRows = 5368;
// The largest system file "Apri" reads. A full integral of 1,594,323 columns in both tables of
// the development takes under 50 MB.
inline constexpr std::uintmax_t kMaxSystemFileBytes = 256u << 20;

// A refused or failed operation on a system file. what() is the Italian text for the user; it
// names the file. After any of these the model and "sist.mdb" are as they were. BadName: the name
// "Salva" was given has another extension than ".cv2".
using SystemFileError = sysfile::SystemFileError;

// True when the name ends in ".cv2", in any letter case: the names "Apri" goes on with.
bool has_cv2_extension(const std::string& path);
// The name "Salva" writes to: `path` with ".cv2" added when its file name has no extension.
std::string with_cv2_extension(const std::string& path);
// The file title: the name without its folder (what nome_sist holds).
std::string file_title(const std::string& path);

// True when `name` may be used as the teams archive of an opened system: a bare file name
// (no folder, no separator, no control character) matching "Squad*.mdb" without regard to
// case, naming an existing file of the program folder `app_path`.
bool is_usable_archive(const std::string& app_path, const std::string& name);

struct OpenResult {
    std::string nome_sist;         // the file title, also stored in the model
    bool archive_replaced = false; // row 1 named no usable teams archive: arc_sqd is the default
    std::string notice;            // when archive_replaced, the text to show the user
};

// "Apri" from the chosen file on: refuses at once a name that is no regular file (a device, a pipe)
// or a file larger than kMaxSystemFileBytes, and a file whose schema is not exactly that of the
// template "sist.bak" (no other table, view, index or trigger). It reads the whole file into a
// staging model and checks every row against its rule and range, in both copies where a row has a
// snapshot (so a file never opens as a changed system), and the model's invariants (sign counts
// agree with the chosen signs, AND links without gaps and their texts as the AND window writes
// them, switched-on sequences not empty, sign codes 0 to 3, interruption and consecutiveness bands
// and general limits in order, exactly one percentage mode while picc_on is 1, rid_tipo 0, 2 or 3)
// and table finale (n_fin(0) rows of numbers, each column number within the integral of the file's
// forecast). Only then it replaces "sist.mdb" with a copy of the file (written beside it and
// renamed over it) and loads the model: every stored value into both copies, arc_sqd (row 1 when
// usable, otherwise the default archive of the settings, row 2 of "ttc.ini"), arc_def 0, nome_sist
// the file title, annulla false, stampa_ok 0, rid_fatta 0; it recounts the matches (calc_fdt) and
// rebuilds lsegni, so the columns of finale decode with the file's forecast. Throws SystemFileError
// (BadFile, Failed); the model and "sist.mdb" are then untouched. The window asks "Sostituire il
// sistema corrente ?" first and holds upd_lock itself.
OpenResult open_system(Module1& m, const std::string& path);

struct SaveResult {
    std::string path;      // the file written (with ".cv2" added when the name had no extension)
    std::string nome_sist; // its title, also stored in the model
};

// "Salva" from the chosen name on. Refuses (SystemFileError) a system with no valid result
// (annulla true: NoResult), one changed since its development (sist_cmp: Changed; the file
// would otherwise pair the changed settings with the old columns, and open as elaborated) and a
// name with another extension than ".cv2" (BadName). Otherwise it copies "sist.mdb" to a
// temporary file in the target's folder, rewrites its finale from the reduction arrays when
// rid_fatta is -1, writes the 5368 prospetto rows (row 5368 holds the number of rows of the
// saved finale), reads the whole copy back with the checks of open_system, and renames it over
// the target: a failed save never leaves a half-written file in place of a good one. First it
// removes the temporary files that a save killed before its rename left in the target's folder.
// Sets nome_sist to the file title; changes nothing else.
SaveResult save_system(Module1& m, const std::string& path);

// The model part of "Nuovo": reads the default teams archive and its flag (rows 2 and 3 of
// "ttc.ini", found by ID_param, as start-up takes them) first, so a failure (SystemFileError
// Failed) changes nothing; then resets the forecast, the percentages, every filter, the
// automatic-percentage settings and the winning column in the order of the command, empties
// conc_n and conc_data, and sets rid_sel and rid_tipo 0, nome_sist "nuovo.cv2", annulla true and
// n_fin(0) 0. "sist.mdb", stampa_ok, rid_fatta, lsegni, lperc and the other settings stay as they
// are. Returns the notice to show when row 2 named no usable teams archive and the shipped one is
// in use; empty otherwise.
std::string new_system(Module1& m);

} // namespace corvane
