/*
 * Builds the one password set on the first call, from the built-in defaults; later calls return
 * the same object.
 */
#include "fendril/core/settings/Passwords.h"

#include "fendril_default_passwords.h"

namespace fendril {

program::KeyedPasswords<PasswordKey>& passwords() {
    static program::KeyedPasswords<PasswordKey> p(
        defaultPasswords(),
        {{PasswordKey::Smorfia, "smorfia"}, {PasswordKey::Schemi, "schemi"}, {PasswordKey::Lotto, "lotto"}});
    return p;
}

} // namespace fendril
