#include "corvane/filters/History.h"

#include "corvane/core/settings/Passwords.h"
#include "corvane/outputs/Checking.h"

#include <limits>
#include <utility>

namespace corvane {

namespace {

constexpr char kSigns[3] = {'1', 'X', '2'};

} // namespace

ArchiveSource history_source(const Module1& m) {
    return {m.app_path + m.arc_col, connect(PasswordKey::Columns), m.stag_in};
}

std::vector<std::string> history_columns(const ArchiveSource& src) {
    // The season is compared as the number its four leading digits make, bound, never spliced.
    std::vector<std::string> out;
    for (Contest& c : read_contests(src.path, src.connect, src.firstYear, std::numeric_limits<int>::max()))
        if (is_developed_column(c.colonna)) out.push_back(std::move(c.colonna));
    return out;
}

int sign_count(std::string_view colonna, char sign) {
    int n = 0;
    for (char c : colonna)
        if (c == sign) ++n;
    return n;
}

int pair_count(std::string_view colonna, Pairs kind) {
    int n = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        const std::size_t partner = kind == Pairs::Parallels ? i + 7 : 14 - i;
        if (colonna[i - 1] == colonna[partner - 1]) ++n;
    }
    return n;
}

void add_presences(Arr2<Long, 13, 3>& st_segni, std::string_view colonna) {
    for (std::size_t s = 1; s <= 3; ++s)
        ++st_segni(static_cast<std::size_t>(sign_count(colonna, kSigns[s - 1])), s);
}

void add_distances(Arr2<Long, 13, 3>& st_segni, std::string_view colonna) {
    for (std::size_t s = 1; s <= 3; ++s) {
        std::size_t last = 0; // the match of the previous occurrence, 0 before the first
        for (std::size_t i = 1; i <= 13; ++i) {
            if (colonna[i - 1] != kSigns[s - 1]) continue;
            if (last != 0) st_segni(i - last, s) += static_cast<Long>(i - last);
            last = i;
        }
    }
}

void add_pairs(Arr<Long, 6>& st_ps, std::string_view colonna, Pairs kind) {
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
            const int ones = sign_count(c, '1'), draws = sign_count(c, 'X');
            for (FormulaCount& f : table)
                if (f.ones == ones && f.draws == draws) {
                    ++f.count;
                    break;
                }
        });
}

void order_formulas(std::vector<FormulaCount>& table, std::size_t settled) {
    for (std::size_t i = 0; i < settled && i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (table[j].count > table[i].count) std::swap(table[i], table[j]);
}

} // namespace corvane
