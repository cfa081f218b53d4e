#pragma once
// The rules of the main window's sign grid, without a window: what a percentage box may hold, the
// total of a position, when the percentages switch may be turned on, and the count and cost of
// the integral system. The window applies them to what its controls show.

#include "vb/model.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendaro {

using namespace vb::modeltypes;

struct Module1;

// The texts of the four percentage boxes of a position, signs "0", "1", "2", "M" in that order.
using PositionTexts = std::array<std::string, 4>;
// The totals of the 12 positions: [p - 1] for position p.
using PositionTotals = std::array<std::int64_t, 12>;

// A percentage box keeps a text that is empty or reads as a number under the regional settings;
// any other text is refused.
bool perc_text_ok(std::string_view text);

// The total of a position: the leading number of each box (decimal point ".", an empty box or one
// without a number counts 0) added in sign order, rounded half to even to a whole number after
// each addition ("2,5" and "1,5" give 2 + 1 = 3). Throws vb::ConversionError for a total past
// 64 bits, which a box of three characters cannot reach.
std::int64_t position_total(const PositionTexts& texts);

// The caption of a position's total: "100%".
std::string total_caption(std::int64_t total);

// The percentages switch is turned on only when every position totals exactly 100: the first
// position (1..12) whose total is not 100, or 0 when there is none.
int first_wrong_total(const PositionTotals& totals);

// The columns of the integral system: the product over the 12 positions of the number of signs
// played; 0 while any position has none (the largest system, 4^12, fits).
Long integral_columns(const Module1& m);
// Its cost at `price` lire a column, in 64 bits: the largest system at the largest price passes
// 32 bits.
std::int64_t integral_cost(Long columns, Long price);

} // namespace vendaro
