/*
 * Turns percentage texts into totals to test against 100, and counts the integral system's columns
 * from the signs marked in base, a count system files also use as their limit.
 */
#include "vendaro/core/PercBoxes.h"

#include "numbering/numbering.h"
#include "vb/number.h"
#include "vb/variant.h"
#include "vendaro/core/Module1.h"

namespace vendaro {

bool perc_text_ok(std::string_view text) {
    return text.empty() || vb::Variant(std::string(text)).isNumeric();
}

std::int64_t position_total(const PositionTexts& texts) {
    std::int64_t total = 0;
    for (const std::string& text : texts) {
        double v = 0;
        try {
            v = vb::val(text);
        } catch (const vb::ConversionError&) {
            v = 0; // past the range of a double: no number a box can hold
        }
        // Rounding at each step can lose fractions: "0.5" and "0.5" give 0, then 0 again, not 1.
        total = vb::roundHalfEven(static_cast<double>(total) + v);
    }
    return total;
}

std::string total_caption(std::int64_t total) {
    return std::to_string(total) + "%";
}

int first_wrong_total(const PositionTotals& totals) {
    for (std::size_t p = 1; p <= totals.size(); ++p)
        if (totals[p - 1] != 100) return static_cast<int>(p);
    return 0;
}

Long integral_columns(const Module1& m) {
    return numbering::total<12, Long>([&m](std::size_t p) {
        Long played = 0;
        for (std::size_t s = 1; s <= 4; ++s)
            played += m.base(p, s) == 1 ? 1 : 0;
        return played;
    });
}

std::int64_t integral_cost(Long columns, Long price) {
    // Widening before multiplying matters: 16777216 columns at 200 make 3355443200, past a signed
    // 32-bit product.
    return static_cast<std::int64_t>(columns) * price;
}

} // namespace vendaro
