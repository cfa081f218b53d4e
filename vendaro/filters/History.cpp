/*
 * Counts statistics over the archive of winning columns, each history adding one kind of measure
 * to a table of the model. The histories at the end hand count_history a clearing step and a
 * counting step; it clears first, then reads the archive through history_columns, then counts
 * column by column. A failed read therefore leaves the cleared entries and a zero n_col_arc, not
 * the previous results. Presences and distances share st_pres, so running one overwrites entries
 * of the other.
 */
#include "vendaro/filters/History.h"

#include "db/database.h"
#include "db/statement.h"
#include "vendaro/core/settings/Passwords.h"

#include <cstddef>

namespace vendaro {

namespace {

constexpr std::string_view kSigns = "012M";

// Empty text is refused too, so number() is not left to turn it into 0.
bool is_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Expects digits only and at most the four of a year, so the sum cannot overflow an int: "2024"
// goes through 2, 20, 202, 2024.
int number(std::string_view s) {
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

ArchiveSource history_source(const Module1& m) {
    return {m.app_path + m.arc_nome, connect(PasswordKey::Columns), m.stag_ini};
}

bool is_history_column(std::string_view colonna) {
    if (colonna.size() != 12) return false;
    for (char c : colonna)
        if (kSigns.find(c) == std::string_view::npos) return false;
    return true;
}

bool is_history_date(std::string_view data) {
    // Length and dashes are checked first, which keeps the fixed offsets below within the text.
    if (data.size() != 10 || data[4] != '-' || data[7] != '-') return false;
    const std::string_view y = data.substr(0, 4), mo = data.substr(5, 2), d = data.substr(8, 2);
    if (!is_digits(y) || !is_digits(mo) || !is_digits(d)) return false;
    const int year = number(y), month = number(mo), day = number(d);
    // The month must be in range before it indexes kDays.
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is divisible by 100 but not by 400, so 1900-02-29 is refused, while 2000-02-29 passes.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::vector<std::string> history_columns(const ArchiveSource& src) {
    std::vector<std::string> out;
    try {
        db::Database d = db::Database::open(src.path, src.connect);
        // The year as the number the date's four leading digits make, compared with a bound value.
        db::Statement st =
            d.prepare("SELECT data, colonna FROM col WHERE data GLOB '[0-9][0-9][0-9][0-9]-*' "
                      "AND CAST(substr(data, 1, 4) AS INTEGER) >= ? AND colonna NOT LIKE '%-%'");
        st.bindInt64(1, src.firstYear);
        while (st.step()) {
            if (st.columnIsNull(0) || st.columnIsNull(1)) continue;
            std::string colonna = st.columnText(1);
            // The query filters only coarsely: "2023-02-30" matches its pattern and is dropped
            // here.
            if (is_history_date(st.columnTextView(0)) && is_history_column(colonna))
                out.push_back(std::move(colonna));
        }
    } catch (const db::Error&) {
        throw HistoryError("Impossibile leggere l'archivio delle colonne vincenti \"arc_vd.mdb\".");
    }
    return out;
}

int pair_count(std::string_view colonna, Pairs kind) {
    return charts::pairCount(colonna, kind, 12);
}

int filter_points(std::string_view colonna, const FilterSigns& filter) {
    int points = 0;
    // The filter counts positions from 1 and the text from 0. With "1M" at entry 1, a column
    // starting with "M" scores there.
    for (std::size_t i = 1; i <= 12 && i <= colonna.size(); ++i)
        if (filter[i].find(colonna[i - 1]) != std::string::npos) ++points;
    return points;
}

Long presences_history(Module1& m, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_pres.fill(0); },
        [&](std::string_view c) { charts::addPresences(m.st_pres, c, kSigns); });
}

Long distances_history(Module1& m, const ArchiveSource& src) {
    return count_history(
        m, src,
        [&] {
            // Two signs within 12 positions are at most 11 apart, so these rows take every
            // distance.
            for (std::size_t s = 1; s <= 4; ++s)
                for (std::size_t d = 1; d <= 11; ++d)
                    m.st_pres(d, s) = 0;
        },
        [&](std::string_view c) { charts::addDistances(m.st_pres, c, kSigns); });
}

// Six pairs are compared, so the index runs from 0 to 6.
Long pairs_history(Module1& m, Pairs kind, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_parsim.fill(0); },
        [&](std::string_view c) { ++m.st_parsim(static_cast<std::size_t>(pair_count(c, kind))); });
}

// Each column lands in one entry from 0 to 12, so the entries add up to n_col_arc.
Long points_history(Module1& m, const FilterSigns& filter, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_pti.fill(0); },
        [&](std::string_view c) { ++m.st_pti(static_cast<std::size_t>(filter_points(c, filter))); });
}

} // namespace vendaro
