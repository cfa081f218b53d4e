#pragma once
// The two databases of a play: the scheme library "dbschemi.mdb" (read only, keyed with its
// password), whose table `schemi` lists the systems, and the work database "sviluppo.mdb" (no
// password), whose table `tsw` holds the development and whose stored query `query1` empties it.
// Stored queries live in the work database's table `querydefs` (name, sql).

#include "fendril/core/Module1.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fendril {

inline constexpr const char* kSchemiFile = "dbschemi.mdb";
inline constexpr const char* kSviluppoFile = "sviluppo.mdb";

// A row of table `schemi`.
struct SchemeEntry {
    std::int64_t id_giocata = 0;
    std::string giocata; // the display name
    Sistema sistema;
};

// The systems of the library at `percorso`, ascending by `numeri` (equal counts by
// `id_giocata`). A row whose `tipo` is not 1..5, whose `numeri` is not `tipo`..90 or whose
// `nome_tab` is no plain table name cannot be played and is left out. Throws db::Error when the
// library cannot be opened or read.
std::vector<SchemeEntry> readSchemes(const std::string& percorso);

// Runs the stored query `name` of the database at `path` (no password). Throws db::Error when
// the file cannot be opened or holds no such query.
void runStoredQuery(const std::string& path, const std::string& name);

// Empties the development: runs `query1` of "sviluppo.mdb". Throws db::Error.
void emptyDevelopment(const std::string& percorso);

} // namespace fendril
