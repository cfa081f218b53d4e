#pragma once
// The settings table "sen8.ini" (table tab_ini, 15 rows of ID_param/param) read into the model.

#include "program/settingsrows.h"

#include <string>

namespace pallisk {

struct Module1;

inline constexpr int kSettingsRows = 15;
inline constexpr const char* kSettingsFile = "sen8.ini";

// Reads the 15 rows of "sen8.ini" in the program folder `app_path`, opened with the settings
// password, into the model. Each row is found by its ID_param, as the settings window writes it.
// Every row but 2 is the number its text begins with (blanks skipped, an optional sign; 0 when no
// number begins it), rounded to a whole number; row 2 is the text without blanks around it. The
// price (row 1) and the first year (row 4) must be what the settings window can store. Throws
// program::SettingsError, naming the file, when it cannot be opened, a row is missing or empty,
// or a value does not fit its variable; the model is then left as it was.
void ini_load(Module1& m, const std::string& app_path);

} // namespace pallisk
