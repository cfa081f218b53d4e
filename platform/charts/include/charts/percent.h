#pragma once
// Whole-number shares of a count, as the charts and the statistics windows show them. Plain C++.

#include <cmath>

namespace charts {

// count / (total x 0.01 x factor), computed in double precision, rounded to single precision and
// then cut to its whole part. The rounding to single precision matters: 7 of 28 gives a double just
// below 25, which shows 25, and 7 of 7 shows 100. `factor` scales the base (a chart of the gaps
// between equal signs divides by 12 gaps a column). 0 when the base is 0.
inline int whole_percent(long long count, long long total, double factor = 1.0) {
    const double base = static_cast<double>(total) * 0.01 * factor;
    if (base == 0) return 0;
    return static_cast<int>(std::floor(static_cast<float>(static_cast<double>(count) / base)));
}

} // namespace charts
