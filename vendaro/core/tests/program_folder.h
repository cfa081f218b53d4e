#pragma once
// Window tests run the program on a temporary copy of the built program folder, one per test.

#include "testing/program.h"
#include "testing/testapp.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/ui/Commands.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace vendaro {
// A command as the tests' messages show it: its place among the commands of Commands.h.
inline void PrintTo(Command command, std::ostream* os) {
    *os << "Command " << static_cast<int>(command);
}
} // namespace vendaro

namespace vendaro::testing {

// The start of every window test: the application, Italian regional settings (the shipped
// settings are written for them), a model as before start-up and a fresh program folder.
inline std::filesystem::path freshRun(const std::string& tag) {
    return program::testing::startProgramRun(VENDARO_PROGRAM_DIR, "vendaro", tag,
                                             [] { vendaro::resetModelForTests(); });
}

} // namespace vendaro::testing
