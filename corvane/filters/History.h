#pragma once
// The histories of the filter windows over the winning-columns archive: which archive columns a
// history reads, and what the presences, sign distances, parallels and symmetries count on one
// column. Each history clears its histogram of the model and st_ncol, reads the columns and adds
// each of them. Plain C++, no widgets.

#include "charts/columncounts.h"
#include "corvane/core/Module1.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Where a history reads: the archive file, its connect string and the first season (the starting
// year the season's text begins with).
struct ArchiveSource {
    std::string path;
    std::string connect;
    int firstYear = 0;
};
// The model's archive: app_path + arc_col with the archive password, from stag_in on.
ArchiveSource history_source(const Module1& m);

// The columns every history reads: the archive rows whose season starts in firstYear or later,
// less the rows that break the archive's rules and the rows holding "-" (a void match). Each is
// 13 signs "1", "X", "2". Throws OutputError when the archive cannot be read.
std::vector<std::string> history_columns(const ArchiveSource& src);

// The frame of every history: `clear` sets its histogram to zero and st_ncol goes to 0, then
// each column of history_columns(src) is counted into st_ncol and given to `add`; returns
// st_ncol. On OutputError nothing is counted.
template <class Clear, class Add>
Long count_history(Module1& m, const ArchiveSource& src, Clear clear, Add add) {
    clear();
    m.st_ncol = 0;
    for (const std::string& col : history_columns(src)) {
        ++m.st_ncol;
        add(std::string_view(col));
    }
    return m.st_ncol;
}

// The matches of a column that hold `sign` ('1', 'X' or '2').
int sign_count(std::string_view colonna, char sign);

// Pairs of matches that carry the same sign: parallels are matches i and i + 7, symmetries
// matches i and 14 - i, for i = 1..6 (match 7 belongs to no pair).
using charts::Pairs;
int pair_count(std::string_view colonna, Pairs kind);

// The histories. Each sets its histogram to zero and st_ncol to 0 first, then counts every column
// of history_columns(src) into them; it returns st_ncol. On OutputError both stay zero.
// - presences: st_segni(c, s) += 1 for the count c of each sign s in a column;
// - sign distances: st_segni(d, s) += d for every two consecutive occurrences of s d matches
//   apart (d = 1..12; entries 0 and 13 stay 0);
// - parallels or symmetries: st_ps(n) += 1 for the n pairs of a column.
Long presences_history(Module1& m, const ArchiveSource& src);
Long distances_history(Module1& m, const ArchiveSource& src);
Long pairs_history(Module1& m, Pairs kind, const ArchiveSource& src);

// What one column adds to each histogram.
void add_presences(Arr2<Long, 13, 3>& st_segni, std::string_view colonna);
void add_distances(Arr2<Long, 13, 3>& st_segni, std::string_view colonna);
void add_pairs(Arr<Long, 6>& st_ps, std::string_view colonna, Pairs kind);

// The derived formulas over the archive: each of the 105 formulas (its numbers of "1" and "X";
// its number of "2" is 13 less both) with the archive columns that had it.
struct FormulaCount {
    int ones = 0;
    int draws = 0;
    Long count = 0;
    bool operator==(const FormulaCount&) const = default;
};
// The 105 formulas in enumeration order, every count 0: for a = 0..13 "1", b = 0..13 - a "X".
std::vector<FormulaCount> formula_table();
// Sets every count and st_ncol to 0, then counts every column of history_columns(src) into the
// formula with its numbers of "1" and "X"; returns st_ncol. The table keeps its order.
Long formulas_history(Module1& m, std::vector<FormulaCount>& table, const ArchiveSource& src);
// Orders the table by count, highest first, by exchanges: for each position i of the first
// `settled`, every later position j in turn is exchanged with i when its count is strictly
// greater. Kept exactly so (no library sort): equal counts end in the order this gives from the
// order the table had, and only the first `settled` positions are settled.
void order_formulas(std::vector<FormulaCount>& table, std::size_t settled);

} // namespace corvane
