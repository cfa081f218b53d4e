#pragma once
// Support for the tests of the programs' settings tables (header only; include it from test
// sources, which link GoogleTest).

#include "db/database.h"
#include "vb/variant.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace db::testing {

using TableRows = std::vector<std::pair<int, vb::Variant>>;

// Writes a fresh settings database at `path` (made with `connect`) whose table tab_ini holds
// `rows` (ID_param, param) in the order given.
inline void writeSettingsTable(const std::string& path, const std::string& connect, const TableRows& rows) {
    std::filesystem::remove(path);
    Database d = Database::create(path, connect);
    d.execute("CREATE TABLE tab_ini (ID_param INTEGER, param TEXT)");
    for (const auto& [id, v] : rows)
        d.execute("INSERT INTO tab_ini VALUES (?, ?)", {vb::Variant(id), v});
}

// The rows of `shipped` in the order of their ID_param, with the values of `overrides` in place.
inline TableRows withOverrides(const std::map<int, std::string>& shipped,
                               const std::map<int, std::string>& overrides) {
    TableRows rows;
    for (auto [id, v] : shipped) {
        if (auto it = overrides.find(id); it != overrides.end()) v = it->second;
        rows.emplace_back(id, vb::Variant(v));
    }
    return rows;
}

} // namespace db::testing
