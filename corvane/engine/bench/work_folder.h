#pragma once
// The benchmarks' program folder: a temporary folder holding an empty "sist.bak" with the three
// tables of the working database, keyed with kPassword.

#include "db/database.h"

#include <stdlib.h>

#include <string>

namespace corvane::bench {

constexpr const char* kPassword = "bench";

// The folder's path with its trailing separator, or "" when no temporary folder can be made.
inline std::string make_work_folder() {
    char tmpl[] = "/tmp/corvane_bench_XXXXXX";
    if (!::mkdtemp(tmpl)) return {};
    const std::string dir = std::string(tmpl) + "/";
    db::Database d = db::Database::create(dir + "sist.bak", db::connectString(kPassword));
    d.execute("CREATE TABLE prospetto (prosp TEXT)");
    d.execute("CREATE TABLE sviluppo (pos INTEGER, perc INTEGER)");
    d.execute("CREATE TABLE finale (pos INTEGER, perc INTEGER)");
    return dir;
}

} // namespace corvane::bench
