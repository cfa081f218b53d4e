#pragma once
// Corvane's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries.

#include "program/passwords.h"

#include <string>

namespace corvane {

enum class PasswordKey {
    Settings, // "ttc.ini"
    Work,     // "sist.bak", "sist.mdb" and the system files "*.cv2"
    Teams,    // the teams archives "Squad*.mdb"
    Columns,  // the winning-columns archive "colonne.mdb"
    Report,   // the A4 report database "stama4.bak" and "stama4.mdb"
};

// The program's passwords, built-in defaults until load_passwords reads the program folder's file
// (once per start-up; tests call it again). Never show, print or log a password.
program::KeyedPasswords<PasswordKey>& passwords();
inline void load_passwords(const std::string& app_path) {
    passwords().load(app_path);
}
// The password for `key`, and its connect string (";pwd=" followed by the password).
inline std::string password(PasswordKey key) {
    return passwords().get(key);
}
inline std::string connect(PasswordKey key) {
    return passwords().connect(key);
}

} // namespace corvane
