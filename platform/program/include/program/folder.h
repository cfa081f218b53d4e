#pragma once
// The program folder and the rule for the file names a program keeps of it.

#include <string>
#include <string_view>

namespace program {

// The program folder as the programs keep it (app_path, the prefix of every file name they open):
// the folder followed by one separator; a folder that already ends in one (the root) keeps it.
std::string appPath(std::string_view folder);
// Whether `name` names a file of the program folder `app_path` the way the programs keep such a
// name (only the name is stored): a bare name (no separator, drive colon or control character)
// that matches `pattern` (Like, letter case ignored, as file lists match) and is a regular file
// there, not a link. A settings file or a system file naming anything else is not opened.
bool isProgramFile(const std::string& app_path, std::string_view name, std::string_view pattern);

} // namespace program
