#pragma once
// Window tests run the program on a temporary copy of the built program folder, one per test,
// with a per-user settings file of their own inside it.

#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/Commands.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <QSettings>

#include <filesystem>
#include <ostream>
#include <string>

namespace pallisk {
inline void PrintTo(Command command, std::ostream* os) {
    *os << "Command " << static_cast<int>(command);
}
} // namespace pallisk

namespace pallisk::testing {

// The folder of the per-user settings files of the run `folder`.
inline std::filesystem::path userSettingsFolder(const std::filesystem::path& folder) {
    return folder / "user-settings";
}

// The start of every window test: the application, Italian regional settings, a model as before
// start-up, a fresh program folder and an empty per-user settings file.
inline std::filesystem::path freshRun(const std::string& tag) {
    const std::filesystem::path folder = program::testing::startProgramRun(
        PALLISK_PROGRAM_DIR, "pallisk", tag, [] { pallisk::resetModelForTests(); });
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(userSettingsFolder(folder).string()));
    return folder;
}

} // namespace pallisk::testing
