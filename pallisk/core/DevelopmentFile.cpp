/*
 * Saves a development as a database file and reads one back. scriviSviluppo fills a temporary file
 * in one transaction, reopens it to count the rows and renames it over the target as the last
 * step, so every earlier return or exception leaves the target untouched. Database errors on the
 * way reach the caller as sysfile::WriteFailed.
 */
#include "pallisk/core/DevelopmentFile.h"

#include "db/database.h"
#include "db/statement.h"
#include "sysfile/safefile.h"
#include "vb/textfile.h"

namespace pallisk {

namespace {

// Rows between two calls of the caller's progress: short enough for the wait window to answer
// "&Annulla" at once, long enough that yielding costs nothing.
constexpr long long kBatch = 2000;

// The INSERT in scriviSviluppo names no columns, so its seven values depend on this column order.
const char* const kCreate = "CREATE TABLE Sviluppo(num1 INTEGER, num2 INTEGER, num3 INTEGER, num4 INTEGER, "
                            "num5 INTEGER, num6 INTEGER, Sestina INTEGER);";

} // namespace

SviluppoTroppoGrande::SviluppoTroppoGrande(long long rows)
    : std::runtime_error("development too large"), rows_(rows) {}

EsitoSalvataggio scriviSviluppo(const std::string& path, const std::string& connect,
                                const RigheSviluppo& righe,
                                const std::function<bool(long long done)>& avanti) {
    if (righe.n > kMaxRigheSviluppo) throw SviluppoTroppoGrande(righe.n);
    // A negative count is written as an empty development: the table is there, with no rows.
    const long long n = std::max(righe.n, 0LL);
    vb::removeStaleTempsBeside(path);
    vb::TempFile temp(path);
    try {
        {
            // The inner block destroys the statement and the writing connection before the file is
            // opened again for the count and then renamed.
            db::Database d = db::Database::create(temp.path(), connect);
            d.execute(kCreate);
            d.beginTransaction();
            db::Statement ins = d.prepare("INSERT INTO Sviluppo VALUES (?, ?, ?, ?, ?, ?, ?)");
            for (long long k = 0; k < n; ++k) {
                // The first call comes before any row is written. For 5000 rows the calls are 0,
                // 2000 and 4000, then 5000 after the commit.
                if (k % kBatch == 0 && avanti && !avanti(k)) {
                    d.rollback();
                    return EsitoSalvataggio::Annullato;
                }
                const std::array<int, 6> row = righe.riga(k);
                for (int c = 0; c < 6; ++c) {
                    const int v = row[static_cast<std::size_t>(c)];
                    if (v < 1 || v > 90)
                        throw sysfile::WriteFailed("la sestina " + std::to_string(k + 1) +
                                                   " ha un numero fuori da 1..90");
                    ins.bindInt64(c + 1, v);
                }
                // Sestina counts from 1 while k counts from 0. It records the row order, which
                // leggiSviluppo restores by sorting on it.
                ins.bindInt64(7, k + 1);
                ins.run();
            }
            d.commit();
            // A stop is still honoured after the commit, because only the temporary file has been
            // filled so far.
            if (avanti && !avanti(n)) return EsitoSalvataggio::Annullato;
        }
        // Read back: the file holds every row.
        db::Database check = db::Database::open(temp.path(), connect);
        if (static_cast<long long>(check.scalar("SELECT COUNT(*) FROM Sviluppo").toDouble()) != n)
            throw sysfile::WriteFailed("il file scritto non contiene tutte le sestine");
    } catch (const db::Error& e) {
        throw sysfile::WriteFailed(e.what());
    }
    if (!temp.renameTo(path)) throw sysfile::WriteFailed("il file non può essere sostituito");
    return EsitoSalvataggio::Scritto;
}

std::vector<std::array<int, 7>> leggiSviluppo(const std::string& path, const std::string& connect) {
    db::Database d = db::Database::open(path, connect);
    db::Statement q =
        d.prepare("SELECT num1, num2, num3, num4, num5, num6, Sestina FROM Sviluppo ORDER BY Sestina");
    std::vector<std::array<int, 7>> out;
    while (q.step()) {
        std::array<int, 7> r{};
        for (int c = 0; c < 7; ++c)
            r[static_cast<std::size_t>(c)] = static_cast<int>(q.columnInt64(c));
        out.push_back(r);
    }
    return out;
}

} // namespace pallisk
