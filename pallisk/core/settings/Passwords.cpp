/*
 * Holds the one password set the program shares, built from the defaults at the first call and
 * returned by reference from then on.
 */
#include "pallisk/core/settings/Passwords.h"

#include "pallisk_default_passwords.h"

namespace pallisk {

program::KeyedPasswords<PasswordKey>& passwords() {
    static program::KeyedPasswords<PasswordKey> p(defaultPasswords(), {{PasswordKey::Archive, "archive"},
                                                                       {PasswordKey::Settings, "settings"},
                                                                       {PasswordKey::Report, "report"}});
    return p;
}

} // namespace pallisk
