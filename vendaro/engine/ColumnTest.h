#pragma once
// The column filter test: decides whether a developed column enters the list. The filters apply
// in their fixed order (presences, interruptions, consecutiveness, AND filters with links, OR
// filters, derived formulas, sign distances, exclusion of exact results, parallels, symmetries,
// sequences, column distance, picchetto bands); the first failure rejects the column.
//
// The test works on two forms of the column, both built position by position by the development
// loops:
// - the sign lanes: 16 bits per sign code (lane s - 1 at bit 16 (s - 1)), position p at bit
//   p - 1 of its sign's lane, so counts, points and equal pairs are a few bit operations and run
//   lengths and sign distances are looked up in the tables prepare() built;
// - the code word: 2 bits per position (sign code - 1 at bit 2 (p - 1)), so the 4 bits of match
//   k are its result r - 1 = (home code - 1) + 4 (away code - 1).

#include "vendaro/engine/Prepared.h"

#include <array>
#include <cstdint>

namespace vendaro {

struct ColumnSigns {
    std::uint64_t lanes = 0;
    std::uint32_t word = 0;
};

// The bits position p (1..12) adds for sign code s (1..4).
constexpr std::uint64_t lane_bit(int p, int s) {
    return std::uint64_t{1} << (16 * (s - 1) + p - 1);
}
constexpr std::uint32_t word_bits(int p, int s) {
    return static_cast<std::uint32_t>(s - 1) << (2 * (p - 1));
}

// The two forms of a column of sign codes 1..4 (index 1..12).
ColumnSigns column_signs(const Arr<Byte, 12>& col_segni);

// The column values already in the list, for "Escludi percentuali uguali".
struct ValueSet {
    std::array<std::uint64_t, kMaxVal / 64 + 1> w{};
    bool test(int v) const { return (w[static_cast<unsigned>(v) >> 6] >> (v & 63)) & 1u; }
    void set(int v) { w[static_cast<unsigned>(v) >> 6] |= std::uint64_t{1} << (v & 63); }
};

// True when the column passes every enabled filter. col_val (0..kMaxVal) is the column's value;
// `taken` holds the values of the columns accepted so far.
bool vercond(ColumnSigns col, int col_val, const Prepared& p, const ValueSet& taken);

} // namespace vendaro
