#pragma once
// What the sequences, consecutiveness and interruptions filters count on a column written as
// text, one sign character a position (position 1 first), whatever the number of positions and
// of signs. Positions are numbered from 1; a..b is a band of positions, both ends included.
//
// - Consecutiveness values of a sign in a..b: the lengths of its runs there (a run is a maximal
//   stretch of positions holding the sign, cut at a and b), or the single value 0 when the sign
//   holds none of those positions.
// - Interruptions of a..b: the pairs j - 1, j with j = a + 1..b whose signs differ; the pair
//   across a belongs to no band, so a band of one position counts 0.
// - Presences of a sequence: scanned from position 1, a full match counts and the scan resumes
//   behind it, otherwise one position later; they never overlap ("11" occurs twice in "1111").
//   The count is the engine's (occurrences over the hits of the sequence).

#include "pointfilters/point_filters.h"

#include <cstdint>
#include <string_view>

namespace pointfilters {

// Bit L set for each consecutiveness value L of `sign` in a..b (1 <= a <= b <= size, size < 32).
inline std::uint32_t run_values(std::string_view column, char sign, int a, int b) {
    std::uint32_t values = 0;
    int run = 0, others = 0;
    for (int i = a; i <= b; ++i) {
        if (column[static_cast<std::size_t>(i - 1)] == sign) {
            ++run;
            continue;
        }
        if (run > 0) values |= 1u << run;
        run = 0;
        ++others;
    }
    if (run > 0) values |= 1u << run;
    if (others == b - a + 1) values |= 1u;
    return values;
}

inline int interruptions(std::string_view column, int a, int b) {
    int n = 0;
    for (int j = a + 1; j <= b; ++j)
        if (column[static_cast<std::size_t>(j - 1)] != column[static_cast<std::size_t>(j - 2)]) ++n;
    return n;
}

// The presences of a non-empty sequence in a column of fewer than 32 positions.
inline int sequence_count(std::string_view column, std::string_view sequence) {
    const std::size_t len = sequence.size();
    if (len == 0 || len > column.size()) return 0;
    std::uint32_t hits = 0;
    for (std::size_t p = 0; p + len <= column.size(); ++p)
        if (column.substr(p, len) == sequence) hits |= 1u << p;
    return occurrences(hits, static_cast<int>(len));
}

} // namespace pointfilters
