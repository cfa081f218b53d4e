#pragma once
// The core benchmarks' program folder: a copy of the built program folder with its keyed
// databases and its passwords file, removed when the benchmark ends.

#include "core/settings/Passwords.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace corvane::bench {

struct ProgramFolder {
    std::string path; // with the trailing separator; empty when no temporary folder can be made
    ProgramFolder() {
        char tmpl[] = "/tmp/corvane_core_bench_XXXXXX";
        if (!::mkdtemp(tmpl)) return;
        path = std::string(tmpl) + "/";
        std::filesystem::copy(CORVANE_PROGRAM_DIR, path,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        load_passwords(path);
    }
    ~ProgramFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
};

} // namespace corvane::bench
