#pragma once
// Fendril's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries. The work database
// "sviluppo.mdb" carries none.

#include "program/passwords.h"

#include <string>

namespace fendril {

enum class PasswordKey {
    Smorfia, // the dream-book "smorfia.mdb"
    Schemi,  // the scheme library "dbschemi.mdb"
    Lotto,   // the draw archive "lotto1.mdb"
};

// The program's passwords, built-in defaults until load_passwords reads the program folder's file
// (once per start-up; tests call it again). Never show, print or log a password.
program::KeyedPasswords<PasswordKey>& passwords();
inline void load_passwords(const std::string& app_path) {
    passwords().load(app_path);
}
inline std::string connect(PasswordKey key) {
    return passwords().connect(key);
}

} // namespace fendril
