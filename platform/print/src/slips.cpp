/*
 * Computes which columns go on which slip and where the slip's texts stand, by plain arithmetic
 * without stored state. A checked range feeds plan_slips(), on which the slip count and the single
 * presses rest; the caller keeps the press counter between calls. perSlip must be positive, since
 * it divides.
 */
#include "print/slips.h"

#include "vb/number.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

std::optional<std::int32_t> wholeNumber(std::string_view text, std::int32_t max) {
    double v = 0;
    if (!vb::tryRegional(text, v)) return std::nullopt;
    // The bounds are tested before the cast, so the value fits the integer. Zero passes here and
    // is refused by check_slip_range().
    if (v != std::floor(v) || v < 0 || v > max) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::string signPlace(std::int32_t n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

} // namespace

std::optional<SlipRange> check_slip_range(std::string_view da, std::string_view a, std::int32_t columns) {
    const std::optional<std::int32_t> from = wholeNumber(da, columns);
    const std::optional<std::int32_t> to = wholeNumber(a, columns);
    if (!from || !to || *from < 1 || *to < *from) return std::nullopt;
    return SlipRange{*from, *to};
}

SlipPlan plan_slips(const SlipRange& range, int perSlip) {
    // Both ends count: columns 3 to 12 are 10, which at 4 a slip gives 2 full slips and 2 columns
    // left.
    const std::int32_t n = range.to - range.from + 1;
    return SlipPlan{n / perSlip, n % perSlip};
}

std::int32_t slip_count(const SlipRange& range, int perSlip) {
    const SlipPlan p = plan_slips(range, perSlip);
    return p.full + (p.remaining > 0 ? 1 : 0);
}

SlipRange slip_of(const SlipRange& range, std::int32_t index, int perSlip) {
    const std::int32_t first = range.from + index * perSlip;
    // For columns 3 to 12 at 4 a slip, index 2 starts at 11 and is cut from 14 to 12.
    return SlipRange{first, std::min(first + perSlip - 1, range.to)};
}

SinglePress single_press(const SlipRange& range, std::int32_t counter, int perSlip) {
    const SlipPlan p = plan_slips(range, perSlip);
    SinglePress out;
    if (counter < p.full) {
        const std::int32_t first = counter * perSlip + range.from;
        out.slip = SlipRange{first, first + perSlip - 1};
        out.counter = counter + 1;
        // With 8 columns at 4 a slip, the second press brings the counter to 2, equal to the full
        // slips with nothing left over, so the run ends and the counter returns to 0.
        out.further = p.remaining > 0 || out.counter != p.full;
        if (!out.further) out.counter = 0;
        return out;
    }
    // Every full slip printed: the partial slip, if any, and the next press starts again.
    if (p.remaining > 0) {
        const std::int32_t first = p.full * perSlip + range.from;
        out.slip = SlipRange{first, first + p.remaining - 1};
    }
    out.counter = 0;
    out.further = false;
    return out;
}

std::string slip_range_text(const SlipRange& slip) {
    return signPlace(slip.from) + "-" + signPlace(slip.to);
}

TwPoint contest_number_at(int x, int y) {
    return TwPoint{x - 1950, y - 1150};
}

TwPoint contest_date_at(int x, int y) {
    return TwPoint{x - 1800, y - 520};
}

TwPoint title_at(int x, int y) {
    return TwPoint{x - 2120, y - 810};
}

// The only one of the four texts below the mark: y grows downwards.
TwPoint range_at(int x, int y) {
    return TwPoint{x - 2000, y + 300};
}

} // namespace print
