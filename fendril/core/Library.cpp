/*
 * Reads the playable systems from the scheme library and runs queries stored in the work database.
 * Each function opens its database for the one call and closes it on return, also when an error is
 * thrown, so no connection is shared between them.
 */
#include "fendril/core/Library.h"

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/settings/Passwords.h"

namespace fendril {

std::vector<SchemeEntry> readSchemes(const std::string& percorso) {
    db::Database d = db::Database::open(percorso + kSchemiFile, connect(PasswordKey::Schemi));
    db::Recordset rs = d.query("SELECT * FROM schemi ORDER BY numeri, id_giocata");
    std::vector<SchemeEntry> out;
    for (; !rs.eof(); rs.moveNext()) {
        const vb::Variant tipo = rs.field("tipo"), numeri = rs.field("numeri"), righe = rs.field("righe");
        // A null or a text in one of these fields drops only this row; the reading goes on with
        // the next.
        if (!tipo.isNumeric() || !numeri.isNumeric() || !righe.isNumeric()) continue;
        const double t = tipo.toDouble(), n = numeri.toDouble(), r = righe.toDouble();
        const std::string table = rs.field("nome_tab").toString();
        // The ranges are tested before the casts, so the values fit an int here and a byte below.
        // With tipo 3, numeri 2 is too small and 5.5 is not whole; both rows are left out.
        if (t < 1 || t > 5 || n < t || n > 90 || t != static_cast<int>(t) || n != static_cast<int>(n) ||
            !db::isPlainIdentifier(table))
            continue;
        SchemeEntry e;
        e.id_giocata = static_cast<std::int64_t>(rs.field("id_giocata").toDouble());
        e.giocata = rs.field("giocata").toString();
        e.sistema.nome_tab = table;
        e.sistema.tipo = static_cast<std::uint8_t>(t);
        e.sistema.numeri = static_cast<std::uint8_t>(n);
        // Rows beyond a Long are kept as its limit: the development refuses them either way.
        e.sistema.righe = r > 2147483647.0 ? 2147483647 : r < 0 ? -1 : static_cast<std::int32_t>(r);
        out.push_back(std::move(e));
    }
    return out;
}

void runStoredQuery(const std::string& path, const std::string& name) {
    db::Database d = db::Database::open(path);
    const vb::Variant sql = d.scalar("SELECT sql FROM querydefs WHERE name = ?", {vb::Variant(name)});
    // An empty result and a null sql are refused alike, before anything is executed.
    if (sql.isEmpty() || sql.isNull()) throw db::Error("stored query " + name + " not found in " + path);
    d.execute(sql.toString());
}

void emptyDevelopment(const std::string& percorso) {
    runStoredQuery(percorso + kSviluppoFile, "query1");
}

} // namespace fendril
