/*
 * Serves database passwords by key: defaults handed in by the caller, overlaid with the
 * "key=value" lines of a file in the program folder. load merges the two through parse; get and
 * connect then look keys up in the merged map, connect turning the password into a connect string.
 * ProgramPasswords keeps the defaults apart, so each load starts from them and not from what an
 * earlier file set.
 */
#include "program/passwords.h"

#include "db/database.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace program {

using db::connectString;
using db::Error;

namespace {

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const std::size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

} // namespace

std::map<std::string, std::string> Passwords::parse(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Only the first '=' splits: "work = nuova=1" gives the key "work" and the value
        // "nuova=1". An empty value is kept, and a later line with the same key wins.
        const std::size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = trim(t.substr(0, eq));
        if (key.empty()) continue;
        out[key] = trim(t.substr(eq + 1));
    }
    return out;
}

Passwords Passwords::load(const std::string& programFolder, std::map<std::string, std::string> defaults) {
    Passwords p;
    p.values_ = std::move(defaults);
    std::ifstream f(std::filesystem::path(programFolder) / kFileName, std::ios::binary);
    // A file that cannot be opened is no error: the defaults then stand alone.
    if (f) {
        std::ostringstream text;
        text << f.rdbuf();
        for (auto& [k, v] : parse(text.str()))
            p.values_[k] = v;
    }
    return p;
}

std::string Passwords::get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) throw Error("Nessuna password per la chiave \"" + key + "\".");
    return it->second;
}

std::string Passwords::connect(const std::string& key) const {
    return connectString(get(key));
}

bool Passwords::has(const std::string& key) const {
    return values_.count(key) != 0;
}

ProgramPasswords::ProgramPasswords(std::map<std::string, std::string> defaults)
    : defaults_(std::move(defaults)) {
    current_.values_ = defaults_;
}

void ProgramPasswords::load(const std::string& programFolder) {
    current_ = Passwords::load(programFolder, defaults_);
}

} // namespace program
