/*
 * Builds the single password table on the first call, from the defaults and a name for each key,
 * and shares it afterwards.
 */
#include "vendaro/core/settings/Passwords.h"

#include "vendaro_default_passwords.h"

template <> program::KeyedPasswords<vendaro::PasswordKey>& program::keyedPasswords<vendaro::PasswordKey>() {
    using vendaro::PasswordKey;
    static program::KeyedPasswords<PasswordKey> p(
        vendaro::defaultPasswords(),
        {{PasswordKey::Teams, "teams"}, {PasswordKey::Columns, "columns"}, {PasswordKey::Report, "report"}});
    return p;
}
