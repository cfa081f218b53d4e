#include "core/settings/Passwords.h"

#include "corvane_default_passwords.h"

namespace corvane {

db::KeyedPasswords<PasswordKey>& passwords() {
    static db::KeyedPasswords<PasswordKey> p(defaultPasswords(), {{PasswordKey::Settings, "settings"},
                                                                  {PasswordKey::Work, "work"},
                                                                  {PasswordKey::Teams, "teams"},
                                                                  {PasswordKey::Columns, "columns"},
                                                                  {PasswordKey::Report, "report"}});
    return p;
}

} // namespace corvane
