#pragma once
// Vendaro's system files ("*.vdz"): the model part of the main window's "Apri" and "Salva". No
// widgets: the window shows the dialogs and the messages, calls these functions and then shows
// the opened system in its controls.
//
// A system file is a database without a password, a copy of the template "Sist.bak" holding two
// tables: prospetto, 7610 rows of one text field, one model value per row in stored order (the
// row layout is a table of blocks in SystemFile.cpp that writes, reads, checks and loads the rows,
// so the four can never disagree), and finale, one row per developed column (perc, pos) in list
// order. Numbers are written with "." as the decimal separator; the rows read under the regional
// settings take either form, so a file moves between machines with different settings.

#include "sysfile/systemfile.h"
#include "vendaro/core/Module1.h"

#include <cstdint>
#include <string>

namespace vendaro {

// Rows of table prospetto in a system file.
inline constexpr int kProspettoRows = 7610;
// The largest system file "Apri" reads: the whole integral of 16,777,216 columns in finale takes
// under 300 MB.
inline constexpr std::uintmax_t kMaxSystemFileBytes = 512u << 20;
// The template of every system file, and the work database beside which "Apri" reads its copy of
// a file (a save fills its copy of the template beside the target instead).
inline constexpr const char* kSystemTemplate = "Sist.bak";
inline constexpr const char* kSystemWork = "sist.mdb";

// A refused or failed operation on a system file. what() is the Italian text for the user; it
// names the file. After any of these the model is as it was.
using SystemFileError = sysfile::SystemFileError;

// True when the name ends in ".vdz", in any letter case: the names "Apri" goes on with.
bool has_vdz_extension(const std::string& path);
// The name "Salva" writes to: `path` with ".vdz" added unless it already ends with it.
std::string with_vdz_extension(const std::string& path);

struct OpenResult {
    std::string sist_nome;   // the file's name without its folder, also stored in the model
    bool teams_kept = false; // block 1 named no usable teams file: sqd_file stayed as it was
    std::string notice;      // when teams_kept, the text to show the user
    int teams_dropped = 0;   // positions whose team is not in the teams file: now no team
};

// "Apri" from the chosen file on. Refuses at once a name that is no regular file or a file larger
// than kMaxSystemFileBytes, and a file whose schema is not exactly the template's. Reads a copy of
// the whole file into a staging model and checks every row against its rule and range (filters
// 1..20, counts 0..20, sign codes 0..4, AND link texts as the AND window writes them, band ends
// 0..255 kept within positions 1..12 with no band starting after its end, the general maximum of
// interruptions not below the minimum), and table finale (n_col rows of numbers, n_col within the
// integral of the file's base, every pos a column of it). Only then it loads the model: both copies
// of every stored setting; sqd_file from block 1 when it is a bare "Squad*.mdb" name of the program
// folder whose database opens (sqd_def then 0), otherwise the teams file in use stays and the
// result says so; a team the teams file does not hold becomes no team (1) in both copies; the
// contest as its number or empty, the date as "dd/mm/yy" or "__/__/__"; n_col, col_num and col_perc
// from finale; nsegni and lsegni from base; comb_int; da_elab false; sist_nome the file's name.
// What the file does not hold (the exclusion of results, seq row 0, seq_pres entry 0) stays. Throws
// SystemFileError (BadFile, Failed); the model is then untouched.
OpenResult open_system(Module1& m, const std::string& path);

struct SaveResult {
    std::string path;      // the file written (".vdz" added when the name lacked it)
    std::string sist_nome; // its name without the folder, also stored in the model
};

// "Salva" from the chosen name on. Refuses (SystemFileError) a system without a development
// (da_elab: NoResult) and one changed since it (cond_diff: Changed; the file would pair the
// changed settings with the old columns and open as developed); the window reads its boxes and
// team lists into the model first. Otherwise it copies "Sist.bak" to a temporary file beside the
// target, writes the 7610 rows and the n_col columns into it, reads it back with every check of
// open_system and renames it over the target, so a failed save never leaves a half-written file
// in place of a good one (what a killed save left there goes first), and removes a work copy
// "sist.mdb" an earlier version kept in the program folder. Sets sist_nome to the file's name;
// changes nothing else.
SaveResult save_system(Module1& m, const std::string& path);

// The date box's text for a stored date: a valid day/month/year date ("/", "-" or "." between,
// a year of two or four digits) as "dd/mm/yy"; anything else "__/__/__".
std::string date_text(const std::string& stored);

} // namespace vendaro
