/*
 * Turns developed column numbers into the points where their marks are printed on a slip.
 * developed_signs decodes an entry of the model's list into twelve sign codes, and slip_marks lays
 * several such columns side by side by the measures in SlipLayout.
 */
#include "vendaro/outputs/Slips.h"

#include "numbering/numbering.h"

namespace vendaro {

ColumnSigns column_signs(const Arr2<Byte, 12, 4>& base, Long n) {
    Arr<Byte, 12> count{};
    Arr2<Byte, 12, 4> chosen;
    for (std::size_t i = 1; i <= 12; ++i)
        for (std::size_t j = 1; j <= 4; ++j)
            if (base(i, j) == 1) chosen(i, ++count(i)) = static_cast<Byte>(j);
    Arr<Long, 12> weights{};
    numbering::fill_weights<12>(weights, [&](std::size_t i) { return count(i); });
    ColumnSigns out{};
    numbering::digits<12>(weights, n, [&](std::size_t i, long long d) {
        // A digit outside the chosen signs leaves 0, which slip_marks skips.
        if (d >= 1 && d <= count(i)) out[i - 1] = chosen(i, static_cast<std::size_t>(d));
    });
    return out;
}

ColumnSigns developed_signs(const Module1& m, Long position) {
    // The number is decoded with base_snap, not base, as it means other signs under another base.
    return column_signs(m.base_snap, m.col_num.at(static_cast<std::size_t>(position)));
}

SlipLayout slip_layout(const Module1& m) {
    return SlipLayout{m.sch_x, m.sch_y, m.sch_dist, m.sch_dist0, m.sch_conc == 1};
}

print::TwPoint mark_position(const SlipLayout& l, int k, int i, int c) {
    // k counts from 0, i and c from 1.
    return print::TwPoint{l.x + (c - 1) * l.dist + k * l.dist0, l.y + (i - 1) * l.dist};
}

std::vector<print::TwPoint> slip_marks(const SlipLayout& l, const std::vector<ColumnSigns>& columns) {
    std::vector<print::TwPoint> out;
    out.reserve(columns.size() * 12);
    for (std::size_t k = 0; k < columns.size(); ++k)
        for (int i = 1; i <= 12; ++i)
            if (const Byte c = columns[k][static_cast<std::size_t>(i - 1)]; c >= 1 && c <= 4)
                out.push_back(mark_position(l, static_cast<int>(k), i, c));
    return out;
}

} // namespace vendaro
