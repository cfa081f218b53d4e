#pragma once
// The rules of the windows that show averages of the typed percentages (column distance,
// percentage ranges), for any game: the lowest and highest average a column of the base can have,
// how the averages are shown, and how a distance box's text becomes the number stored. Plain C++.

#include "vb/number.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace filters {

struct AverageBounds {
    double lowest = 0;
    double highest = 0;
};

// The mean over `positions` positions of the lowest (highest) percentage among each position's
// chosen signs: signsOf(i) is the number of chosen signs of position i (1-based), percOf(i, k) the
// percentage of its k-th. A position without chosen signs adds 0 to both.
template <class SignsOf, class PercOf>
AverageBounds averageBounds(int positions, SignsOf signsOf, PercOf percOf) {
    long long low = 0, high = 0;
    for (int i = 1; i <= positions; ++i) {
        const int n = static_cast<int>(signsOf(i));
        if (n <= 0) continue;
        long long lo = static_cast<long long>(percOf(i, 1)), hi = lo;
        for (int k = 2; k <= n; ++k) {
            lo = std::min<long long>(lo, static_cast<long long>(percOf(i, k)));
            hi = std::max<long long>(hi, static_cast<long long>(percOf(i, k)));
        }
        low += lo;
        high += hi;
    }
    return {static_cast<double>(low) / positions, static_cast<double>(high) / positions};
}

// An average as the windows' labels show it: "###0.000", regional decimal separator.
inline std::string averageText(double v) {
    return vb::format(v, "###0.000");
}

// A distance box's text as it is stored when the window closes: its number under the regional
// settings (an empty box, or one that holds no number, gives 0) with at most three decimals
// (the pattern "00.###", an exact half away from zero), as a single-precision number.
inline float roundedDistance(std::string_view text) {
    double v = 0;
    if (text.empty() || !vb::tryRegional(text, v)) v = 0;
    double r = 0;
    if (!(std::abs(v) <= 1e30) || !vb::tryRegional(vb::format(v, "00.###"), r)) r = 0;
    return static_cast<float>(r);
}

} // namespace filters
