#pragma once
// The developed columns on Totosei bet slips, without windows: the sign codes of a developed
// column, decoded with the base that produced it, and the places of a slip's marks from the slip
// geometry of the settings. A slip holds three columns; the grouping of a range into slips and
// the single-slip presses are the shared rules of print/slips.h.

#include "print/slips.h"
#include "vendaro/core/Module1.h"

#include <array>
#include <vector>

namespace vendaro {

inline constexpr int kSlipColumns = 3;

// The sign codes (1 "0", 2 "1", 3 "2", 4 "M") of positions 1..12, position 1 at index 0; 0 where
// the number names no sign of the base (a number beyond the integral system).
using ColumnSigns = std::array<Byte, 12>;

// Column number n of the integral system of `base`: position by position the k-th chosen sign,
// the signs in code order.
ColumnSigns column_signs(const Arr2<Byte, 12, 4>& base, Long n);

// The columns of a development as the display shows them: the base of the development (its
// snapshot, so that a base changed since decodes nothing of its own into them).
ColumnSigns developed_signs(const Module1& m, Long position); // position 1..n_col

// The slip geometry of the settings, in twips.
struct SlipLayout {
    int x = 0; // the "0" mark of position 1 of the slip's first column
    int y = 0;
    int dist = 0;  // between neighbouring signs of a position, and between positions
    int dist0 = 0; // between the "0" marks of neighbouring columns of the slip
    bool contest = false;
};
SlipLayout slip_layout(const Module1& m);

// The top-left corner of the mark of slip column k (0 for the first), position i (1..12) and
// sign code c (1..4).
print::TwPoint mark_position(const SlipLayout& l, int k, int i, int c);
// Every mark of a slip of `columns`, column by column, position 1 first; a position without a
// sign has no mark.
std::vector<print::TwPoint> slip_marks(const SlipLayout& l, const std::vector<ColumnSigns>& columns);

} // namespace vendaro
