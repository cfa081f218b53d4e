#pragma once
// The keys of keyed databases, derived once a session. Opening a keyed file with its password
// makes the engine derive the file's key from the password and the salt the file starts with
// (tens of thousands of hash rounds, some 30 ms). Copies of a file (the work databases are
// copies of their templates) share its salt, and so its key: derived once, each later open of
// any of them costs no derivation.

#include <optional>
#include <string>

namespace db::detail {

// The engine's raw-key form of the key for `password` and the database file at `path` ("x'...'"
// with 64 hex digits), derived now or taken from the session's cache. Empty when the file has no
// salt to read (missing, shorter than a page header, or not yet written).
std::optional<std::string> rawKeyFor(const std::string& path, const std::string& password);
// Reports that a raw key from rawKeyFor did not open a file that its password opens: derived
// keys are then no longer used this session (the engine keys files otherwise than expected).
void rawKeysDisagree();

} // namespace db::detail
