#pragma once
// The Column number: a developed column's 1-based ordinal in development order. The development
// runs 13 nested loops, match 1 outermost; the loop of match m runs k = 1..nsegni(m) over the
// chosen signs in the order of lsegni. With w(m) = product of nsegni(j) for j = m+1..13
// (w(13) = 1), pos = 1 + sum over m of (k(m) - 1) * w(m).

#include "core/Module1.h"

#include <array>
#include <optional>

namespace corvane {

using Weights = Arr<Long, 13>;           // index 1..13, index 0 unused
using SignIndexes = std::array<int, 14>; // k(1..13), 1-based, index 0 unused
using Column = std::array<Byte, 14>;     // sign codes of matches 1..13, index 0 unused

// Weights of the Column number for the given sign counts (a count outside 0..3 counts as 0).
Weights weights(const Arr<Byte, 13>& nsegni);
// Number of columns of the integral system: the product of the counts (0 when a match has none).
Long integral_size(const Arr<Byte, 13>& nsegni);

// pos of the column whose sign indexes are k(1..13).
Long encode(const SignIndexes& k, const Weights& w);

// Sign indexes k(1..13) of column `pos`; nothing when pos lies outside 1..integral_size.
std::optional<SignIndexes> decode_indexes(Long pos, const Arr<Byte, 13>& nsegni);
// Sign codes of column `pos`, lsegni(m, k(m)) for every match; nothing when pos lies outside
// 1..integral_size. A pos means something only with the forecast that produced it.
std::optional<Column> decode(Long pos, const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni);

} // namespace corvane
