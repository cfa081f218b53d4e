#pragma once
// The settings table "ttc.ini" (table tab_ini, 14 rows of ID_param/param) read into the model.

#include "program/settingsrows.h"

#include <string>

namespace corvane {

struct Module1;

// Start-up cannot complete: the message names the file and the problem.
using StartupError = program::SettingsError;

// Reads the 14 settings rows of "ttc.ini" in the program folder `app_path` into the model. Each row is found
// by its ID_param, so a table stored out of order still feeds every value into its own variable. Every row
// must hold what the program's windows can store: the limits of program::SettingsRows::common, switches (0 or
// 1) in rows 10 and 11, a header of one line in row 14. Throws StartupError when the file cannot be opened
// (missing, not a database, wrong password), a row is missing or null, or a value cannot be converted into
// its variable or is out of its limits; the model is then left as it was. A row 2 that names no teams archive
// of the program folder gives the shipped archive: the notice to show is returned (empty otherwise).
std::string ini_load(Module1& m, const std::string& app_path, const std::string& password);

// Whether a header of the column text file is one line, as it must be to be stored.
bool is_header_line(const std::string& header);

} // namespace corvane
