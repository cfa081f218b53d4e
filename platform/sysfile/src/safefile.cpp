/*
 * Moves system files, which are databases, in and out through temporary copies. For opening,
 * copyForReading hands out a copy, checkSchema holds its schema against the one templateSchema
 * took from the template, and readRows and checkFinale read the tables, throwing BadData on
 * contents that do not fit. For saving, writeThroughTemp copies a source, lets the caller fill and
 * verify the copy, and only then renames it over the target.
 */
#include "sysfile/safefile.h"

#include "db/database.h"
#include "db/statement.h"
#include <cmath>
#include <filesystem>

namespace sysfile {

namespace fs = std::filesystem;

// `ext` is compared with the tail as given, dot included, and only A-Z are folded: "A.CV2" has the
// extension ".cv2". The size test comes first so that the subtraction cannot wrap.
bool hasExtension(std::string_view path, std::string_view ext) {
    if (path.size() < ext.size()) return false;
    const std::string_view end = path.substr(path.size() - ext.size());
    for (std::size_t i = 0; i < ext.size(); ++i) {
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (low(end[i]) != low(ext[i])) return false;
    }
    return true;
}

std::string fileTitle(const std::string& path) {
    return fs::path(path).filename().string();
}

vb::TempFile copyForReading(const std::string& path, const std::string& beside, std::uintmax_t maxBytes) {
    std::error_code ec;
    // With the error code a missing path does not throw here; it skips both tests below and fails
    // in copyTemplate instead. The kind is tested before the copy because reading a pipe could
    // block.
    const fs::file_status st = fs::status(path, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) throw BadData("non è un file ordinario");
    if (fs::is_regular_file(st)) {
        const std::uintmax_t size = fs::file_size(path, ec);
        // A file of exactly maxBytes is accepted.
        if (!ec && size > maxBytes) throw BadData("è troppo grande per un file di sistema");
    }
    // What an opening killed before it was done left there goes first.
    vb::removeStaleTempsBeside(beside);
    vb::TempFile copy(beside);
    db::copyTemplate(path, copy.path());
    return copy;
}

// Takes in all of sqlite_master, so an extra trigger, view or index changes the result as much as
// a table does. The sorting makes the order of creation irrelevant.
Schema schemaOf(db::Database& d) {
    Schema out;
    db::Statement st = d.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    while (st.step()) {
        std::string entry;
        // A null column becomes \x01, which keeps it apart from an empty text, and \x1F closes
        // each field, so that "ab","c" and "a","bc" give different entries.
        for (int c = 0; c < 4; ++c)
            (entry += st.columnIsNull(c) ? std::string("\x01") : st.columnText(c)) += '\x1F';
        out.push_back(std::move(entry));
    }
    return out;
}

Schema templateSchema(const std::string& path, const std::string& connect) {
    db::Database t = db::Database::open(path, connect);
    return schemaOf(t);
}

// The tables are looked up first so that the message can name a missing one; the comparison after
// it can only say that something differs.
void checkSchema(db::Database& d, const Schema& schema, std::initializer_list<const char*> tables) {
    for (const char* t : tables)
        if (!d.hasTable(t)) throw BadData(std::string("manca la tabella ") + t);
    if (schemaOf(d) != schema) throw BadData("le sue tabelle non sono quelle di un sistema");
}

// Element i is the (i+1)th row by rowid, with null kept apart from an empty text. Rows beyond
// `count` are ignored, fewer throw. Both names go into the SQL as they are, since identifiers
// cannot be bound, and `count` must not be negative.
std::vector<std::optional<std::string>> readRows(db::Database& d, const char* table, const char* field,
                                                 int count) {
    std::vector<std::optional<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    {
        db::Statement st = d.prepare(std::string("SELECT ") + field + " FROM " + table +
                                     " ORDER BY rowid LIMIT " + std::to_string(count));
        while (st.step())
            rows.push_back(st.columnIsNull(0) ? std::nullopt : std::optional(st.columnText(0)));
    }
    if (rows.size() < static_cast<std::size_t>(count))
        throw BadData(std::string("la tabella ") + table + " ha " + std::to_string(rows.size()) +
                      " righe invece di " + std::to_string(count));
    return rows;
}

// `take` runs while the rows are still being read, so a caller may have received some of them when
// a later row or the final count throws.
void checkFinale(db::Database& d, long long integral, double maxPerc, long long rows,
                 const std::function<void(long long pos, long long perc)>& take) {
    db::Statement st = d.prepare("SELECT pos, perc FROM finale ORDER BY rowid");
    long long n = 0;
    while (st.step()) {
        ++n;
        const std::string which = "la colonna " + std::to_string(n) + " della tabella finale";
        if (st.columnIsNull(0) || st.columnIsNull(1)) throw BadData(which + " è incompleta");
        // A cell must hold a number: read as one, a text such as "5abc" would give 5.
        if (!st.columnIsNumber(0) || !st.columnIsNumber(1))
            throw BadData(which + " non ha un valore numerico");
        const double pos = st.columnDouble(0), perc = st.columnDouble(1);
        // Written as a negated range so that NaN is refused too. With `integral` 81, positions 1
        // to 81 pass.
        if (!(pos >= 1 && pos <= static_cast<double>(integral) && pos == std::floor(pos)))
            throw BadData(which + " non appartiene al sistema");
        if (!(perc >= 0 && perc <= maxPerc && perc == std::floor(perc)))
            throw BadData(which + " ha una percentuale non valida");
        // Never hands over more than `rows` columns, though the loop reads on so that the message
        // below gives the true count.
        if (take && n <= rows) take(static_cast<long long>(pos), static_cast<long long>(perc));
    }
    if (n != rows)
        throw BadData("la tabella finale ha " + std::to_string(n) + " colonne invece di " +
                      std::to_string(rows));
}

// The emptied table is filled in the order of `rows`, the order in which readRows reads it back by
// rowid.
void writeRows(db::Database& d, const char* table, const char* field, const std::vector<std::string>& rows) {
    d.execute(std::string("DELETE FROM ") + table);
    db::Statement ins = d.prepare(std::string("INSERT INTO ") + table + " (" + field + ") VALUES (?)");
    for (const std::string& r : rows) {
        ins.bindText(1, r);
        ins.run();
    }
}

void writeThroughTemp(const std::string& source, const std::string& target, std::string_view suffix,
                      const std::function<void(const std::string& temp)>& fill,
                      const std::function<void(const std::string& temp)>& verify) {
    // What a save killed before its rename left in that folder goes first.
    const fs::path folder = fs::path(target).parent_path();
    // A bare file name has an empty parent path, which stands for the current folder.
    vb::removeStaleTemps(folder.empty() ? std::string(".") : folder.string(), suffix);
    // Declared outside the try because the rename below still needs it.
    vb::TempFile copy(target);
    try {
        db::copyTemplate(source, copy.path());
        // Both callbacks may be empty, and each gets only the path. Exceptions other than
        // db::Error and BadData leave this function unchanged.
        if (fill) fill(copy.path());
        // The copy must open as the system it holds before it takes the target's place.
        if (verify) verify(copy.path());
    } catch (const db::Error& e) {
        throw WriteFailed(e.what());
    } catch (const BadData& e) {
        throw WriteFailed(e.what());
    }
    if (!copy.renameTo(target)) throw WriteFailed("il file non può essere scritto in quella cartella");
}

} // namespace sysfile
