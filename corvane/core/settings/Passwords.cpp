/*
 * Builds the single password table for PasswordKey on the first call, from the built-in defaults
 * and the name each key has in passwords.conf; later calls return the same object, so values
 * loaded into it reach every caller.
 */
#include "corvane/core/settings/Passwords.h"

#include "corvane_default_passwords.h"

template <> program::KeyedPasswords<corvane::PasswordKey>& program::keyedPasswords<corvane::PasswordKey>() {
    using corvane::PasswordKey;
    static program::KeyedPasswords<PasswordKey> p(corvane::defaultPasswords(),
                                                  {{PasswordKey::Settings, "settings"},
                                                   {PasswordKey::Work, "work"},
                                                   {PasswordKey::Teams, "teams"},
                                                   {PasswordKey::Columns, "columns"},
                                                   {PasswordKey::Report, "report"}});
    return p;
}
