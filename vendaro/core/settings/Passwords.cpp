#include "core/settings/Passwords.h"

#include "vendaro_default_passwords.h"

namespace vendaro {

db::KeyedPasswords<PasswordKey>& passwords() {
    static db::KeyedPasswords<PasswordKey> p(
        defaultPasswords(), {{PasswordKey::Teams, "teams"}, {PasswordKey::Columns, "columns"}});
    return p;
}

} // namespace vendaro
