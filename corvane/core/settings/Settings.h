#pragma once
// The settings table "ttc.ini" (table tab_ini, 14 rows of ID_param/param) read into the model.

#include "db/settingsrows.h"

#include <string>

namespace corvane {

struct Module1;

// Start-up cannot complete: the message names the file and the problem.
using StartupError = db::SettingsError;

// Reads the 14 settings rows of the database at `iniPath` into the model. Each row is found by its
// ID_param, so a table stored out of order still feeds every value into its own variable.
// Throws StartupError when the file cannot be opened (missing, not a database, wrong password),
// a row is missing or null, or a value cannot be converted into its variable; the model is then
// left as it was.
void read_settings(Module1& m, const std::string& iniPath, const std::string& password);

} // namespace corvane
