#include "vendaro/core/settings/Passwords.h"

#include "vendaro_default_passwords.h"

namespace vendaro {

program::KeyedPasswords<PasswordKey>& passwords() {
    static program::KeyedPasswords<PasswordKey> p(
        defaultPasswords(), {{PasswordKey::Teams, "teams"}, {PasswordKey::Columns, "columns"}});
    return p;
}

} // namespace vendaro
