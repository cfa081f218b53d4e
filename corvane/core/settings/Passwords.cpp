#include "core/settings/Passwords.h"

#include "corvane_default_passwords.h"
#include "db/passwords.h"

#include <optional>

namespace corvane {
namespace {

std::optional<db::Passwords>& store() {
    static std::optional<db::Passwords> p;
    return p;
}

const char* keyName(PasswordKey key) {
    switch (key) {
    case PasswordKey::Settings:
        return "settings";
    case PasswordKey::Work:
        return "work";
    case PasswordKey::Teams:
        return "teams";
    case PasswordKey::Columns:
        return "columns";
    }
    return "";
}

const db::Passwords& passwords() {
    // Before start-up has read the program folder only the built-in defaults count.
    if (!store()) store() = db::Passwords::load("/dev/null/", defaultPasswords());
    return *store();
}

} // namespace

void load_passwords(const std::string& app_path) {
    store() = db::Passwords::load(app_path, defaultPasswords());
}

std::string password(PasswordKey key) {
    return passwords().get(keyName(key));
}

std::string connect(PasswordKey key) {
    return passwords().connect(keyName(key));
}

} // namespace corvane
