/*
 * Scores the developed columns of the column list against a winning column, and reads or extends
 * the archive of past contests. A check flows from ColumnListReader, which steps through table
 * colonne, into add_to_check, which rates each row with hits and files it in a CheckResult. On the
 * archive side, read_contests and save_contest each open the database for one call, while
 * archive_list_query only supplies SQL text; both queries for reading share the filter kValidRows.
 * A db::Error caught here leaves as an OutputError with an Italian text.
 */
#include "corvane/outputs/Checking.h"

#include "db/database.h"
#include "db/statement.h"

#include <cmath>

namespace corvane {

namespace {

// Looks at the first four characters only, so "2001-2002" passes. The length test has to come
// first because the loop indexes up to s[3].
bool digits4(std::string_view s) {
    if (s.size() < 4) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// A prize as whole lire: Null, and a value that is no number, count as no prize.
std::optional<std::int64_t> quota(const db::Statement& st, int col) {
    if (st.columnIsNull(col)) return std::nullopt;
    const vb::Variant v = st.column(col);
    // Integers are read directly as 64 bits; a detour through double would lose digits above 2^53.
    if (v.kind() == vb::Variant::Kind::Integer) return st.columnInt64(col);
    if (!v.isNumeric()) return std::nullopt;
    const double d = v.toDouble();
    // llround needs a result that fits 64 bits, so NaN, infinities and magnitudes above 9.0e18
    // (the limit is about 9.22e18) are dropped before the conversion.
    if (!std::isfinite(d) || std::fabs(d) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(std::llround(d));
}

// Null becomes an empty string; a Null colonna in the column list therefore scores 0 hits instead
// of stopping the check.
std::string text(const db::Statement& st, int col) {
    return st.columnIsNull(col) ? std::string() : st.columnText(col);
}

// The archive rows every reader accepts: a season starting with four digits and a column of 13
// signs or "-".
constexpr const char* kValidRows = "length(colonna) = 13 AND colonna NOT GLOB '*[^1X2-]*' "
                                   "AND Left(data, 4) GLOB '[0-9][0-9][0-9][0-9]'";

db::Database openArchive(const std::string& path, const std::string& connect) {
    try {
        return db::Database::open(path, connect);
    } catch (const db::Error&) {
        throw OutputError("Impossibile aprire l'archivio delle colonne vincenti.");
    }
}

} // namespace

bool is_developed_column(std::string_view s) {
    if (s.size() != 13) return false;
    for (char c : s)
        if (sign_index(c) < 0) return false;
    return true;
}

bool is_archive_column(std::string_view s) {
    if (s.size() != 13) return false;
    for (char c : s)
        if (c != '-' && sign_index(c) < 0) return false;
    return true;
}

bool is_season(std::string_view data) {
    return digits4(data);
}

int date_year(std::string_view text) {
    int part[3] = {0, 0, 0};
    int len[3] = {0, 0, 0};
    int k = 0;
    char sep = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t end = text.size();
    while (end > i && text[end - 1] == ' ')
        --end;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Capping each part at four digits also keeps the int accumulation below from
            // overflowing.
            if (++len[k] > 4) return 0;
            part[k] = part[k] * 10 + (c - '0');
        } else if ((c == '/' || c == '-' || c == '.') && k < 2 && len[k] > 0 && (sep == 0 || sep == c)) {
            // The first separator fixes the one to use: "12/05-2002" is refused at the "-". A
            // separator also needs a digit before it, and k stays within the three parts.
            sep = c;
            ++k;
        } else {
            return 0;
        }
    }
    if (k != 2 || len[0] > 2 || len[1] > 2 || (len[2] != 2 && len[2] != 4)) return 0;
    int year = part[2];
    // Only a two-digit year gets a century: 29 becomes 2029, 30 becomes 1930.
    if (len[2] == 2) year += year < 30 ? 2000 : 1900;
    const int day = part[0], month = part[1];
    if (month < 1 || month > 12 || day < 1) return 0;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = days[month - 1] + (month == 2 && leap ? 1 : 0);
    // 29/02/1900 gives 0, since 1900 is divisible by 100 but not by 400 and February ends at 28. A
    // four-digit year below 100, such as "0050", gives 0 as well.
    return day <= last && year >= 100 ? year : 0;
}

// vinc counts from 1 and the text from 0, hence i + 1. A text shorter than 13 is compared as far
// as it goes, and anything past 13 is ignored.
int hits(std::string_view colonna, const Arr<String, 13>& vinc) {
    int n = 0;
    const std::size_t len = colonna.size() < 13 ? colonna.size() : 13;
    for (std::size_t i = 0; i < len; ++i) {
        const String& v = vinc[i + 1];
        if (v.size() == 1 && v[0] != '-' && v[0] == colonna[i]) ++n;
    }
    return n;
}

void add_to_check(CheckResult& r, Long idcol, std::string_view colonna, const Arr<String, 13>& vinc) {
    const int h = hits(colonna, vinc);
    ++r.count[static_cast<std::size_t>(h)];
    // Should several columns reach 13 hits, id13 keeps the last one, while count[13] holds their
    // number.
    if (h == 13)
        r.id13 = idcol;
    else if (h == 12)
        r.id12.push_back(idcol);
}

// st is declared after d so that it is destroyed first, while its database still exists. col owns
// the text that the reader's col_ points into.
struct ColumnListReader::Impl {
    db::Database d;
    db::Statement st;
    std::string col;
};

ColumnListReader::ColumnListReader(const std::string& stampaPath) : d_(nullptr) {
    try {
        db::Database d = db::Database::open(stampaPath);
        db::Statement st = d.prepare("SELECT IDcol, colonna FROM colonne ORDER BY IDcol");
        // The allocation comes last: if opening or preparing throws, the locals clean up and no
        // Impl is left behind, which matters because the destructor does not run for a failed
        // constructor.
        d_ = new Impl{std::move(d), std::move(st), {}};
    } catch (const db::Error&) {
        throw OutputError("Impossibile leggere il database delle colonne \"stampa.mdb\".");
    }
}

ColumnListReader::~ColumnListReader() {
    delete d_;
}

bool ColumnListReader::next() {
    try {
        if (!d_->st.step()) {
            col_ = {};
            return false;
        }
        id_ = static_cast<Long>(d_->st.columnInt64(0));
        d_->col = text(d_->st, 1);
        // The view is taken again for each row because assigning to col may move its buffer.
        col_ = d_->col;
        return true;
    } catch (const db::Error&) {
        throw OutputError("Impossibile leggere il database delle colonne \"stampa.mdb\".");
    }
}

// Only the view is cleared; idcol() keeps its old value until next() is called.
void ColumnListReader::rewind() {
    d_->st.reset();
    col_ = {};
}

CheckResult check_column_list(const std::string& stampaPath, const Arr<String, 13>& vinc) {
    CheckResult r;
    ColumnListReader rd(stampaPath);
    while (rd.next())
        add_to_check(r, rd.idcol(), rd.colonna(), vinc);
    return r;
}

std::string archive_list_query() {
    return std::string("SELECT data, conc, colonna FROM col WHERE ") + kValidRows + " ORDER BY data, conc";
}

std::vector<Contest> read_contests(const std::string& archivePath, const std::string& connect, int firstYear,
                                   int lastYear) {
    db::Database d = openArchive(archivePath, connect);
    std::vector<Contest> out;
    try {
        // Both year bounds are inclusive, so equal years select one season and a reversed pair
        // selects nothing.
        db::Statement st = d.prepare(
            std::string("SELECT data, conc, colonna, quota13, quota12 FROM col WHERE ") + kValidRows +
            " AND CAST(Left(data, 4) AS INTEGER) >= ? AND CAST(Left(data, 4) AS "
            "INTEGER) <= ? ORDER BY data, conc");
        st.bindInt64(1, firstYear);
        st.bindInt64(2, lastYear);
        while (st.step())
            out.push_back({text(st, 0), text(st, 1), text(st, 2), quota(st, 3), quota(st, 4)});
    } catch (const db::Error&) {
        throw OutputError("Impossibile leggere l'archivio delle colonne vincenti.");
    }
    return out;
}

std::optional<SaveRefusal> save_contest(const std::string& archivePath, const std::string& connect,
                                        const std::string& colonna, int year, int conc) {
    // The entry is checked before the archive is opened, so a malformed one is refused even when
    // the database is unavailable.
    if (!is_archive_column(colonna)) return SaveRefusal::Column;
    // The upper limit keeps year + 1 at four digits: 9998 is stored as "9998-9999".
    if (year < 1000 || year > 9998) return SaveRefusal::Season;
    if (conc < 1) return SaveRefusal::Contest;
    db::Database d = openArchive(archivePath, connect);
    try {
        // Compares only the season's starting year and does not apply kValidRows, so a row the
        // readers skip still blocks its contest number.
        const vb::Variant n = d.scalar("SELECT count(*) FROM col WHERE Left(data, 4) = ? AND conc = ?",
                                       {vb::Variant(std::to_string(year)), vb::Variant(conc)});
        if (n.toLong() > 0) return SaveRefusal::Exists;
        d.execute("INSERT INTO col (data, conc, colonna) VALUES (?, ?, ?)",
                  {vb::Variant(std::to_string(year) + "-" + std::to_string(year + 1)), vb::Variant(conc),
                   vb::Variant(colonna)});
    } catch (const db::Error&) {
        throw OutputError("Impossibile salvare la colonna nell'archivio delle colonne vincenti.");
    }
    return std::nullopt;
}

} // namespace corvane
