#pragma once
// The histories of the filter windows over the winning-columns archive "arc_vd.mdb": which
// archive columns a history reads, and what the presences, sign distances, parallels,
// symmetries and the points of an AND or OR filter count on one column. Each history clears the
// entries of its histogram that it fills and n_col_arc, reads the columns and adds each of them.
// Plain C++, no widgets.

#include "charts/columncounts.h"
#include "vendaro/core/Module1.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro {

// An archive that cannot be opened or read; what() is the text for the user.
class HistoryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where a history reads: the archive file, its connect string and the first season (a year).
struct ArchiveSource {
    std::string path;
    std::string connect;
    int firstYear = 0;
};
// The model's archive: app_path + arc_nome with the archive password, from stag_ini on.
ArchiveSource history_source(const Module1& m);

// A winning column a history counts: 12 signs "0", "1", "2", "M" (a column with "-", a void
// match, is incomplete).
bool is_history_column(std::string_view colonna);
// A contest date as the archive keeps it: "yyyy-mm-dd", a day that exists.
bool is_history_date(std::string_view data);

// The columns every history reads: the archive rows dated in firstYear or later (the year is a
// bound value), less the rows whose date is no date and whose column is not complete. Throws
// HistoryError when the archive cannot be read.
std::vector<std::string> history_columns(const ArchiveSource& src);

// The frame of every history: `clear` zeroes its entries and n_col_arc goes to 0, then each
// column of history_columns(src) is counted into n_col_arc and given to `add`; returns
// n_col_arc. On HistoryError nothing is counted.
template <class Clear, class Add>
Long count_history(Module1& m, const ArchiveSource& src, Clear clear, Add add) {
    clear();
    m.n_col_arc = 0;
    for (const std::string& col : history_columns(src)) {
        ++m.n_col_arc;
        add(std::string_view(col));
    }
    return m.n_col_arc;
}

using charts::Pairs;
// The pairs of positions (i, i + 6) or (i, 13 - i), i = 1..6, that carry the same sign.
int pair_count(std::string_view colonna, Pairs kind);

// The admitted signs of an AND or OR filter at each position 1..12 (entry 0 unused), as sign
// characters; an empty text admits none.
using FilterSigns = std::array<std::string, 13>;
// The points of a column on a filter: the positions whose sign the filter admits there.
int filter_points(std::string_view colonna, const FilterSigns& filter);

// The histories; each returns n_col_arc.
// - presences: st_pres(c, s) += 1 for the count c of each sign s (all of st_pres zeroed first);
// - sign distances: st_pres(d, s) += d for every two consecutive occurrences of s d positions
//   apart; only the entries 1..11 are zeroed, so 0, 12 and 13 keep an earlier pass's counts;
// - parallels or symmetries: st_parsim(n) += 1 for the n pairs of a column;
// - points: st_pti(p) += 1 for the p points of a column on `filter`.
Long presences_history(Module1& m, const ArchiveSource& src);
Long distances_history(Module1& m, const ArchiveSource& src);
Long pairs_history(Module1& m, Pairs kind, const ArchiveSource& src);
Long points_history(Module1& m, const FilterSigns& filter, const ArchiveSource& src);

} // namespace vendaro
