#pragma once
// Window tests run the program on a temporary copy of the built program folder, one per test.

#include "corvane/core/Module1.h"
#include "corvane/core/ui/Commands.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <QCoreApplication>
#include <QWidget>

#include <filesystem>
#include <ostream>
#include <string>

namespace corvane {
// A command as the tests' messages show it: its place among the commands of Commands.h.
inline void PrintTo(Command command, std::ostream* os) {
    *os << "Command " << static_cast<int>(command);
}
} // namespace corvane

namespace corvane::testing {

// The start of every window test: the application, Italian regional settings (what the tests
// type and expect is written for them), a model as before start-up and a fresh program folder.
inline std::filesystem::path freshRun(const std::string& tag) {
    return program::testing::startProgramRun(CORVANE_PROGRAM_DIR, "corvane", tag,
                                             [] { corvane::resetModelForTests(); },
                                             // The work databases start as fresh copies of their templates.
                                             {{"sist.bak", "sist.mdb"}, {"stampa.bak", "stampa.mdb"}});
}

// With TARVEL_SCREENSHOT_DIR set, saves the window there as `name`.png.
inline void save_screenshot(QWidget* w, const char* name) {
    forms::testing::saveScreenshot(w, QString::fromUtf8(name));
}

} // namespace corvane::testing
