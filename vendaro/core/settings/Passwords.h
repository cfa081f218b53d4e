#pragma once
// Vendaro's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries. "vds.ini" and the
// system files ("Sist.bak", "sist.mdb", "*.vdz") carry none.

#include <string>

namespace vendaro {

enum class PasswordKey {
    Teams,   // the teams databases "Squad*.mdb"
    Columns, // the winning-columns archive "arc_vd.mdb"
};

// Reads the passwords of the program folder (once per start-up; tests call it again).
void load_passwords(const std::string& app_path);
// The password for `key`; never show, print or log it.
std::string password(PasswordKey key);
// The connect string for `key` (";pwd=" followed by the password).
std::string connect(PasswordKey key);

} // namespace vendaro
