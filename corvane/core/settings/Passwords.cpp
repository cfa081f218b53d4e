#include "core/settings/Passwords.h"

#include "corvane_default_passwords.h"
#include "db/passwords.h"

namespace corvane {
namespace {

db::ProgramPasswords& store() {
    static db::ProgramPasswords p(defaultPasswords());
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
    case PasswordKey::Report:
        return "report";
    }
    return "";
}

} // namespace

void load_passwords(const std::string& app_path) {
    store().load(app_path);
}

std::string password(PasswordKey key) {
    return store().get(keyName(key));
}

std::string connect(PasswordKey key) {
    return store().connect(keyName(key));
}

} // namespace corvane
