#pragma once
// Pallisk's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries.

#include "program/passwords.h"

#include <string>

namespace pallisk {

enum class PasswordKey {
    Archive,  // the draw archive "estraz.mdb", the dream-book "smorfia.mdb" and the ".svi" files
    Settings, // the settings table "sen8.ini"
    Report,   // the report database "stama4.mdb"
};

// The program's passwords, built-in defaults until load_passwords reads the program folder's file
// (once per start-up; tests call it again). Never show, print or log a password.
program::KeyedPasswords<PasswordKey>& passwords();
inline void load_passwords(const std::string& app_path) {
    passwords().load(app_path);
}
// The connect string for `key` (";pwd=" followed by the password).
inline std::string connect(PasswordKey key) {
    return passwords().connect(key);
}

} // namespace pallisk
