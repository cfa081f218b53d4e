#pragma once
// The settings table "vds.ini" (table tab_ini, 16 rows of ID_param/param) read into the model.

#include "program/settingsrows.h"

#include <string>

namespace vendaro {

struct Module1;

// Reads the 16 settings rows of "vds.ini" (a file without a password) in the program folder
// `app_path` into the model. Each row is found by its ID_param, so a table stored
// out of order still gives every value its own variable. Every row must hold what the program's
// windows can store: the limits of program::SettingsRows::common, switches (0 or 1) in rows 14 and 16.
// Rows 10 and 11 are read and checked (whole numbers 0..255) but feed nothing. Throws
// program::SettingsError, naming the file, when it cannot be opened, a row is missing or empty or a
// value cannot be converted into its variable or is out of its limits; the model is then left as
// it was. A row 2 that names no teams database of the program folder gives the shipped one: the
// notice to show is returned (empty otherwise).
std::string ini_load(Module1& m, const std::string& app_path);

} // namespace vendaro
