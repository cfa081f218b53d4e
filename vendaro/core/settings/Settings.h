#pragma once
// The settings table "vds.ini" (table tab_ini, 16 rows of ID_param/param) read into the model.

#include "db/settingsrows.h"

#include <string>

namespace vendaro {

struct Module1;

// Reads the 16 settings rows of the database at `iniPath` (a file without a password) into the
// model. Each row is found by its ID_param, so a table stored out of order still gives every
// value its own variable. Rows 10 and 11 are read and checked (whole numbers 0..255) but feed
// nothing. Throws db::SettingsError, naming the file, when it cannot be opened, a row is missing
// or empty or a value cannot be converted into its variable; the model is then left as it was.
void ini_load(Module1& m, const std::string& iniPath);

} // namespace vendaro
