#include "corvane/core/settings/Passwords.h"

#include "corvane_default_passwords.h"

namespace corvane {

program::KeyedPasswords<PasswordKey>& passwords() {
    static program::KeyedPasswords<PasswordKey> p(defaultPasswords(), {{PasswordKey::Settings, "settings"},
                                                                       {PasswordKey::Work, "work"},
                                                                       {PasswordKey::Teams, "teams"},
                                                                       {PasswordKey::Columns, "columns"},
                                                                       {PasswordKey::Report, "report"}});
    return p;
}

} // namespace corvane
