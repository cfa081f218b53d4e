#pragma once
// Vendaro's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries. "vds.ini" and the
// system files ("Sist.bak", "sist.mdb", "*.vdz") carry none.

#include "program/passwords.h"

namespace vendaro {

enum class PasswordKey {
    Teams,   // the teams databases "Squad*.mdb"
    Columns, // the winning-columns archive "arc_vd.mdb"
    Report,  // the A4 report's database "stama4.mdb" (and its template "stama4.bak")
};

// The program's passwords: built-in defaults until start-up reads the program folder's file
// (program::loadPasswords<PasswordKey>). Never show, print or log a password.
using program::connect;
using program::password;

} // namespace vendaro

template <> program::KeyedPasswords<vendaro::PasswordKey>& program::keyedPasswords<vendaro::PasswordKey>();
