/*
 * Reads the winning columns out of the archive and counts their signs, distances, pairs and
 * formulas. Each history hands count_history a clearing step and a step for one column, and the
 * latter mostly calls the charts functions. Presences and distances share st_segni, and all
 * histories share st_ncol, so a run replaces what an earlier one left there.
 */
#include "corvane/filters/History.h"

#include "filters/formulas.h"

#include "corvane/core/settings/Passwords.h"
#include "corvane/outputs/Checking.h"

#include <limits>
#include <utility>

namespace corvane {

namespace {

constexpr std::string_view kSigns = "1X2";

} // namespace

ArchiveSource history_source(const Module1& m) {
    // Path and file name are joined as they stand, so any separator must already be in one of
    // them.
    return {m.app_path + m.arc_col, connect(PasswordKey::Columns), m.stag_in};
}

std::vector<std::string> history_columns(const ArchiveSource& src) {
    // The season is compared as the number its four leading digits make, bound, never spliced.
    std::vector<std::string> out;
    // The largest int as last year leaves the range open at the end. The column is tested before
    // it is moved out, as a moved-from string has no dependable content.
    for (Contest& c : read_contests(src.path, src.connect, src.firstYear, std::numeric_limits<int>::max()))
        if (is_developed_column(c.colonna)) out.push_back(std::move(c.colonna));
    return out;
}

int sign_count(std::string_view colonna, char sign) {
    return charts::signCount(colonna, sign);
}

int pair_count(std::string_view colonna, Pairs kind) {
    return charts::pairCount(colonna, kind, 13);
}

void add_presences(Arr2<Long, 13, 3>& st_segni, std::string_view colonna) {
    charts::addPresences(st_segni, colonna, kSigns);
}

void add_distances(Arr2<Long, 13, 3>& st_segni, std::string_view colonna) {
    charts::addDistances(st_segni, colonna, kSigns);
}

void add_pairs(Arr<Long, 6>& st_ps, std::string_view colonna, Pairs kind) {
    // Six pairs give an index of 0..6. "1X21X21X21X21" has no equal parallels but two symmetries,
    // matches 1 and 13 and matches 4 and 10.
    ++st_ps(static_cast<std::size_t>(pair_count(colonna, kind)));
}

Long presences_history(Module1& m, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_segni.fill(0); }, [&](std::string_view c) { add_presences(m.st_segni, c); });
}

Long distances_history(Module1& m, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_segni.fill(0); }, [&](std::string_view c) { add_distances(m.st_segni, c); });
}

Long pairs_history(Module1& m, Pairs kind, const ArchiveSource& src) {
    return count_history(
        m, src, [&] { m.st_ps.fill(0); }, [&](std::string_view c) { add_pairs(m.st_ps, c, kind); });
}

std::vector<FormulaCount> formula_table() {
    std::vector<FormulaCount> t;
    // The inner bound keeps a + b within 13, which gives 14 + 13 + ... + 1 = 105 entries.
    for (int a = 0; a <= 13; ++a)
        for (int b = 0; b <= 13 - a; ++b)
            t.push_back({a, b, 0});
    return t;
}

Long formulas_history(Module1& m, std::vector<FormulaCount>& table, const ArchiveSource& src) {
    return count_history(
        m, src,
        [&] {
            for (FormulaCount& f : table)
                f.count = 0;
        },
        [&](std::string_view c) {
            // Ones and draws are enough to find the formula: with 7 and 4 of them, the other 2
            // signs must be "2".
            const int ones = sign_count(c, '1'), draws = sign_count(c, 'X');
            for (FormulaCount& f : table)
                if (f.ones == ones && f.draws == draws) {
                    ++f.count;
                    // A pair of numbers stands only once in the table, so the search can end here.
                    break;
                }
        });
}

void order_formulas(std::vector<FormulaCount>& table, std::size_t settled) {
    // With counts 2, 5, 7 and settled = 1, the exchanges give 5, 2, 7 and then 7, 2, 5: the tail
    // stays unsorted.
    filters::exchangeSort(table, settled, [](const FormulaCount& f) { return f.count; });
}

} // namespace corvane
