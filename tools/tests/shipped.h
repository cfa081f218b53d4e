#pragma once
// What every program's shipped-data test reads alike: a file whole, a shipped database opened with
// the password of its key, and the check that the passwords text, the built-in defaults and the
// program folder's owner-only "passwords.conf" are one source.

#include "db/database.h"
#include "program/passwords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace shipped {

using PasswordMap = std::map<std::string, std::string>;

inline std::string readFile(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// `file` of the program folder `folder`, opened with the password of `key` ("" opens it without).
inline db::Database openShipped(const std::string& folder, const PasswordMap& defaults,
                                const std::string& file, const std::string& key) {
    const auto pw = program::Passwords::load(folder, defaults);
    return db::Database::open(folder + file, key.empty() ? std::string() : pw.connect(key));
}

// The passwords text `txt` parsed is the build's defaults and the folder's "passwords.conf", which
// only its owner may read or write. Returns the parsed source for the program's own checks.
inline PasswordMap expectOnePasswordSource(const std::string& folder, const std::string& txt,
                                           const PasswordMap& defaults) {
    const PasswordMap source = program::Passwords::parse(readFile(txt));
    EXPECT_EQ(defaults, source);
    EXPECT_EQ(program::Passwords::parse(readFile(folder + "passwords.conf")), source);
    struct stat st {};
    EXPECT_EQ(::stat((folder + "passwords.conf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    return source;
}

} // namespace shipped
