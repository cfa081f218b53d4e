#pragma once
// Corvane's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries.

#include "program/passwords.h"

namespace corvane {

enum class PasswordKey {
    Settings, // "ttc.ini"
    Work,     // "sist.bak", "sist.mdb" and the system files "*.cv2"
    Teams,    // the teams archives "Squad*.mdb"
    Columns,  // the winning-columns archive "colonne.mdb"
    Report,   // the A4 report database "stama4.bak" and "stama4.mdb"
};

// The program's passwords: built-in defaults until start-up reads the program folder's file
// (program::loadPasswords<PasswordKey>). Never show, print or log a password.
using program::connect;
using program::password;

} // namespace corvane

template <> program::KeyedPasswords<corvane::PasswordKey>& program::keyedPasswords<corvane::PasswordKey>();
