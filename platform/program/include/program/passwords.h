#pragma once
// The database passwords of a program as settings. The program folder may hold "passwords.conf"
// (lines "key=value", '#' starts a comment line, blanks around key and value ignored); a key it
// does not name takes the built-in default, which is the password the shipped file carries.
// Passwords are never shown, printed or logged: no method here formats one into a message.

#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace program {

class ProgramPasswords;

class Passwords {
  public:
    static constexpr const char* kFileName = "passwords.conf";

    // Reads `programFolder` + "passwords.conf" when it is there and readable; otherwise only
    // the defaults count. Lines that are not "key=value" are skipped.
    static Passwords load(const std::string& programFolder, std::map<std::string, std::string> defaults);
    // Parses the text of such a file (used by load and by the build tools).
    static std::map<std::string, std::string> parse(const std::string& text);

    // The password for `key`: the file's value, else the default. Throws db::Error naming the
    // key when neither has it.
    std::string get(const std::string& key) const;
    // The connect string for `key` (";pwd=" + password, or "" for an empty password).
    std::string connect(const std::string& key) const;
    bool has(const std::string& key) const;

  private:
    friend class ProgramPasswords;
    std::map<std::string, std::string> values_;
};

// The passwords of a running program: its built-in defaults until start-up loads the program
// folder's file; each start-up (a test runs several) loads it again.
class ProgramPasswords {
  public:
    explicit ProgramPasswords(std::map<std::string, std::string> defaults);

    void load(const std::string& programFolder);
    std::string get(const std::string& key) const { return current_.get(key); }
    std::string connect(const std::string& key) const { return current_.connect(key); }

  private:
    std::map<std::string, std::string> defaults_;
    Passwords current_;
};

// A program's passwords by its own keys: `Key` is the program's enum of them and `names` gives the
// name each has in "passwords.conf" and among the defaults.
template <class Key> class KeyedPasswords {
  public:
    KeyedPasswords(std::map<std::string, std::string> defaults, std::map<Key, std::string> names)
        : passwords_(std::move(defaults)), names_(std::move(names)) {}

    void load(const std::string& programFolder) { passwords_.load(programFolder); }
    std::string get(Key key) const { return passwords_.get(name(key)); }
    std::string connect(Key key) const { return passwords_.connect(name(key)); }

  private:
    std::string name(Key key) const {
        const auto it = names_.find(key);
        return it == names_.end() ? std::string() : it->second;
    }

    ProgramPasswords passwords_;
    std::map<Key, std::string> names_;
};

// A program's enum of password keys.
template <class Key>
concept PasswordKeys = std::is_enum_v<Key>;

// The passwords of the running program whose enum of keys is `Key`: each program defines this
// one function for its enum (with its defaults and names) and declares it beside the enum; its
// code reads them through password(), connect() and loadPasswords() below.
template <PasswordKeys Key> KeyedPasswords<Key>& keyedPasswords();

// Reads the program folder's "passwords.conf" (once per start-up; tests call it again).
template <PasswordKeys Key> void loadPasswords(const std::string& programFolder) {
    keyedPasswords<Key>().load(programFolder);
}
// The password for `key`, and its connect string (";pwd=" followed by the password).
template <PasswordKeys Key> std::string password(Key key) {
    return keyedPasswords<Key>().get(key);
}
template <PasswordKeys Key> std::string connect(Key key) {
    return keyedPasswords<Key>().connect(key);
}

} // namespace program
