#pragma once
// The bet slips of a print command, without windows: the range of columns typed in "Da:" and
// "A:", its grouping into slips of a fixed number of columns (the last slip holding the rest),
// the presses of the print button in single-slip mode and the range text printed on a slip.
// Columns are 1-based positions in the program's list of columns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace print {

// The columns first..last of a range or of one slip.
struct SlipRange {
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool operator==(const SlipRange&) const = default;
};

// The range typed in "Da:" and "A:": both boxes hold whole numbers (regional, surrounding blanks
// allowed) with 1 <= Da <= A <= columns. Empty when the range is refused.
std::optional<SlipRange> check_slip_range(std::string_view da, std::string_view a, std::int32_t columns);

// A range's number of full slips of `perSlip` columns and the columns left for a last, partial
// slip (0 .. perSlip - 1).
struct SlipPlan {
    std::int32_t full = 0;
    std::int32_t remaining = 0;
};
SlipPlan plan_slips(const SlipRange& range, int perSlip);
// Every slip of the range in order: the full slips from the range's start, then the partial one.
std::int32_t slip_count(const SlipRange& range, int perSlip);
SlipRange slip_of(const SlipRange& range, std::int32_t index, int perSlip); // 0 .. slip_count - 1

// One press of the print button in single-slip mode, given the slip counter (the number of full
// slips printed in the run): the slip it prints, the counter after it, and whether a further
// press is expected (the caption "S&uccessiva"). A press after the last full slip prints the
// partial slip and starts again; a run that ends leaves the counter at 0.
struct SinglePress {
    std::optional<SlipRange> slip;
    std::int32_t counter = 0;
    bool further = false;
};
SinglePress single_press(const SlipRange& range, std::int32_t counter, int perSlip);

// The range text of a slip: both numbers with the blank of their sign place (" 1- 4").
std::string slip_range_text(const SlipRange& slip);

// A place on the slip, in twips from the top-left corner of the printable area.
struct TwPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TwPoint&) const = default;
};
// The places of the slip's texts, measured from its first mark (x, y): the contest number and
// date, the title and the range text.
TwPoint contest_number_at(int x, int y);
TwPoint contest_date_at(int x, int y);
TwPoint title_at(int x, int y);
TwPoint range_at(int x, int y);

} // namespace print
