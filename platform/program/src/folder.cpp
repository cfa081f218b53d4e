#include "program/folder.h"

#include "vb/strings.h"

#include <filesystem>

namespace program {

std::string appPath(std::string_view folder) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool isProgramFile(const std::string& app_path, std::string_view name, std::string_view pattern) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    if (!vb::likeMatch(name, pattern, vb::Compare::Text)) return false;
    // The file itself, not what a link points to: a link can name any file of the machine.
    std::error_code ec;
    return std::filesystem::is_regular_file(
        std::filesystem::symlink_status(std::filesystem::path(app_path + std::string(name)), ec));
}

} // namespace program
