#pragma once
// The column filter test: decides whether a developed column survives the enabled filters. The
// filters are applied in their fixed order (interruptions, presences, derived formulas, AND
// filters with links, OR filters, consecutiveness, sequences, parallels, symmetries, sign
// distances, column distance, percentage ranges) and the first failure rejects the column.
//
// The test works on the column's sign masks: 16 bits per sign (lane s - 1 at bit 16 * (s - 1)),
// match m at bit m - 1 of its sign's lane. Counting signs, points of an AND or OR filter, equal
// pairs and sequence hits are then a few bit operations; run lengths and sign distances are
// looked up in tables that prepare() built over every 13-bit mask.

#include "corvane/core/ColumnNumber.h"
#include "corvane/engine/Prepared.h"

#include <cstdint>

namespace corvane {

using ColumnMask = std::uint64_t;

// The bit of match m (1..13) carrying sign s (1..3); 0 for a sign outside 1..3.
constexpr ColumnMask column_bit(int m, int s) {
    return s >= 1 && s <= 3 ? ColumnMask{1} << (16 * (s - 1) + m - 1) : 0;
}
// The masks of a column of sign codes (index 1..13). A sign outside 1..3 sets no bit; the
// development only builds columns of signs 1..3 (make_shape refuses anything else).
ColumnMask column_mask(const Column& col);

// True when the column passes every enabled filter. `perc` is the column's percentage sum.
bool vercond(ColumnMask col, int perc, const Prepared& p);
inline bool vercond(const Column& col, int perc, const Prepared& p) {
    return vercond(column_mask(col), perc, p);
}

} // namespace corvane
