#pragma once
// Corvane's database passwords. Each is a setting read from the program folder's
// "passwords.conf", whose default is the password the shipped file carries.

#include <string>

namespace corvane {

enum class PasswordKey {
    Settings, // "ttc.ini"
    Work,     // "sist.bak", "sist.mdb" and the system files "*.cv2"
    Teams,    // the teams archives "Squad*.mdb"
    Columns,  // the winning-columns archive "colonne.mdb"
    Report,   // the A4 report database "stama4.bak" and "stama4.mdb"
};

// Reads the passwords of the program folder (once per start-up; tests call it again).
void load_passwords(const std::string& app_path);
// The password for `key`; never show, print or log it.
std::string password(PasswordKey key);
// The connect string for `key` (";pwd=" followed by the password).
std::string connect(PasswordKey key);

} // namespace corvane
