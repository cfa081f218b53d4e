/*
 * Turns the row table of a system into rows of selected numbers and stores them in the work
 * database. develop is the entry: readSchemeRows loads positions from the library, developRows
 * replaces each position by a selected number, and the result is held in memory until both have
 * succeeded. Only then is `tsw` emptied and refilled. Database errors leave develop as
 * DevelopmentError, so a caller has one failure type to show.
 */
#include "fendril/engine/Development.h"

#include "db/database.h"
#include "db/statement.h"
#include "fendril/core/Library.h"
#include "fendril/core/settings/Passwords.h"

#include <cmath>

namespace fendril {

namespace {

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// After a failed development `tsw` holds nothing; a work database that cannot even be emptied
// is what the failure's message reports already.
void emptyDevelopmentQuietly(const std::string& percorso) {
    try {
        emptyDevelopment(percorso);
    } catch (const db::Error&) {
    }
}

} // namespace

std::vector<PlayRow> readSchemeRows(db::Database& library, const Sistema& s) {
    if (s.righe < 1 || s.righe > kMaxDevelopedRows)
        throw DevelopmentError("Il sistema dichiara " + std::to_string(s.righe) +
                               " righe: le righe di uno sviluppo sono da 1 a 32767.");
    // The name is joined into the SQL text below, because a table name cannot be a bound
    // parameter, so it must be a plain identifier before it is used. The limit on `tipo` keeps the
    // field index inside the five entries of a PlayRow.
    if (s.tipo < 1 || s.tipo > 5 || !db::isPlainIdentifier(s.nome_tab) || !library.hasTable(s.nome_tab))
        throw DevelopmentError("Lo schema " + quoted(s.nome_tab) +
                               " non si trova nella libreria dei sistemi.");
    std::string fields;
    for (int f = 1; f <= s.tipo; ++f)
        fields += (f > 1 ? ", pos" : "pos") + std::to_string(f);
    std::vector<PlayRow> rows;
    try {
        db::Statement q =
            library.prepare("SELECT " + fields + " FROM " + s.nome_tab + " ORDER BY rowid LIMIT ?");
        // The limit caps the result at `righe`, so the size test after the loop can only meet too
        // few rows, never too many.
        q.bindInt64(1, s.righe);
        while (q.step()) {
            PlayRow r{};
            for (int f = 0; f < s.tipo; ++f) {
                // A value that is not a number becomes NAN, which fails both comparisons and is
                // refused by the negated test. The range 0..255 only makes the conversion to
                // uint8_t exact: position 0 passes here and is refused later by developRows.
                const double p = q.columnIsNumber(f) ? q.columnDouble(f) : NAN;
                if (!(p >= 0 && p <= 255) || p != std::floor(p))
                    throw DevelopmentError("Riga " + std::to_string(rows.size() + 1) + " dello schema " +
                                           quoted(s.nome_tab) + ": il campo pos" + std::to_string(f + 1) +
                                           " non è una posizione.");
                r[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(p);
            }
            rows.push_back(r);
        }
    } catch (const db::Error&) {
        throw DevelopmentError("Lo schema " + quoted(s.nome_tab) + " non ha i campi " + fields + ".");
    }
    if (rows.size() < static_cast<std::size_t>(s.righe))
        throw DevelopmentError("Lo schema " + quoted(s.nome_tab) + " ha " + std::to_string(rows.size()) +
                               " righe: il sistema ne dichiara " + std::to_string(s.righe) + ".");
    return rows;
}

std::vector<PlayRow> developRows(const std::vector<PlayRow>& positions, const Sistema& s,
                                 const std::array<std::uint8_t, 90>& compattati) {
    std::vector<PlayRow> out;
    out.reserve(positions.size());
    for (std::size_t r = 0; r < positions.size(); ++r) {
        PlayRow row{};
        for (int f = 0; f < s.tipo; ++f) {
            const int p = positions[r][static_cast<std::size_t>(f)];
            if (p < 1 || p > s.numeri)
                throw DevelopmentError("Riga " + std::to_string(r + 1) + " dello schema " +
                                       quoted(s.nome_tab) + ": la posizione " + std::to_string(p) +
                                       " non è tra 1 e " + std::to_string(s.numeri) + ".");
            // Positions count from 1 and the array from 0. With the selection 5, 17, 40, 88, the
            // positions 2 and 4 read entries 1 and 3 and give 17 and 88.
            row[static_cast<std::size_t>(f)] = compattati[static_cast<std::size_t>(p - 1)];
        }
        out.push_back(row);
    }
    return out;
}

void develop(const std::string& percorso, const Sistema& s, const std::array<std::uint8_t, 90>& compattati) {
    std::vector<PlayRow> rows;
    try {
        db::Database library = db::Database::open(percorso + kSchemiFile, connect(PasswordKey::Schemi));
        rows = developRows(readSchemeRows(library, s), s, compattati);
    } catch (const db::Error&) {
        emptyDevelopmentQuietly(percorso);
        throw DevelopmentError("Il file " + std::string(kSchemiFile) + " non può essere aperto.");
    } catch (const DevelopmentError&) {
        // The message already names the row or the scheme at fault, so the same exception goes on
        // unchanged once the old rows are gone.
        emptyDevelopmentQuietly(percorso);
        throw;
    }
    try {
        // The emptying comes before the transaction begins, so the transaction covers just the
        // inserts.
        emptyDevelopment(percorso);
        db::Database work = db::Database::open(percorso + kSviluppoFile);
        work.beginTransaction();
        db::Statement ins =
            work.prepare("INSERT INTO tsw (\"1\", \"2\", \"3\", \"4\", \"5\") VALUES (?, ?, ?, ?, ?)");
        for (const PlayRow& r : rows) {
            for (int f = 0; f < 5; ++f) {
                if (f < s.tipo) {
                    ins.bindInt64(f + 1, r[static_cast<std::size_t>(f)]);
                } else {
                    // Unused columns are stored as NULL, since the zeros that fill the rest of a
                    // PlayRow would read as numbers. A system of `tipo` 2 leaves columns 3 to 5
                    // null.
                    ins.bindNull(f + 1);
                }
            }
            ins.run();
            ins.reset();
        }
        work.commit();
    } catch (const db::Error&) {
        // `ins` and `work` belong to the try block and are already destroyed here, so the emptying
        // does not run beside the half-filled transaction.
        emptyDevelopmentQuietly(percorso);
        throw DevelopmentError("Il file " + std::string(kSviluppoFile) + " non può essere scritto.");
    }
}

} // namespace fendril
