#include "corvane/engine/ColumnTest.h"

#include <bit>

namespace corvane {

namespace {

constexpr std::uint32_t kLane = 0x1FFF;

// Folds the three sign lanes into one 13-bit mask.
inline std::uint32_t fold(std::uint64_t x) {
    return static_cast<std::uint32_t>((x | x >> 16 | x >> 32) & kLane);
}

inline int popcount(std::uint64_t x) {
    return std::popcount(x);
}

using pointfilters::allowed;

// Bit i - 1 of the result is bit 13 - i of the input (i = 1..13): match 14 - i onto match i.
struct Reverse13 {
    std::uint16_t r[8192];
    constexpr Reverse13() : r{} {
        for (unsigned v = 0; v < 8192; ++v) {
            unsigned out = 0;
            for (int b = 0; b < 13; ++b)
                if ((v >> b) & 1u) out |= 1u << (12 - b);
            r[v] = static_cast<std::uint16_t>(out);
        }
    }
};
const Reverse13 kReverse13{};

} // namespace

ColumnMask column_mask(const Column& col) {
    ColumnMask c = 0;
    for (int m = 1; m <= 13; ++m)
        c |= column_bit(m, col[m]);
    return c;
}

bool vercond(ColumnMask col, int perc, const Prepared& p) {
    const FastTest& f = p.fast;
    const std::uint32_t lane[4] = {static_cast<std::uint32_t>(col & kLane),
                                   static_cast<std::uint32_t>((col >> 16) & kLane),
                                   static_cast<std::uint32_t>((col >> 32) & kLane), 0};

    // 1. Interruptions: bands, then the general range. Bit i of `equal` is set when matches
    //    i + 1 and i + 2 carry the same sign.
    if (f.int_on && (f.int_nb != 0 || f.int_gen)) {
        const std::uint32_t equal = fold(col & (col >> 1));
        for (int b = 0; b < f.int_nb; ++b) {
            const auto& band = f.int_band[b];
            if (!allowed(band.allowed, band.pairs - popcount(equal & band.pairs_mask))) return false;
        }
        if (f.int_gen && !allowed(f.int_gen_allowed, 12 - popcount(equal & 0xFFF))) return false;
    }

    // 2. Presences.
    if (f.pres_on) {
        for (int s = 0; s < 3; ++s)
            if (f.pres_sign[s] && !allowed(f.pres_allowed[s], popcount(lane[s]))) return false;
    }

    // 3. Derived formulas: the numbers of "1" and of "X" of one allowed formula.
    if (f.fder_on && !allowed(f.fder_allowed[popcount(lane[0])], popcount(lane[1]))) return false;

    // 4. AND filters: every link needs an allowed number of satisfied filters.
    if (f.qand_on && !f.points.and_ok(col, popcount)) return false;

    // 5. OR filters: the first satisfied one ends the test.
    if (f.qor_on && !f.points.or_ok(col, popcount)) return false;

    // 6. Consecutiveness, general and bands, one table per sign.
    if (f.cons_on) {
        for (int s = 0; s < 3; ++s)
            if (f.cons_sign[s] && !f.cons_ok[s].test(lane[s])) return false;
    }

    // 7. Sequences, counted left to right without overlap.
    if (f.seq_on) {
        for (int n = 0; n < f.seq_n; ++n)
            if (!f.seqs[n].ok(lane)) return false;
    }

    // 8. Parallels: pairs (i, i + 7), i = 1..6.
    if (f.par_on && !allowed(f.par_allowed, popcount(fold(col & (col >> 7)) & 0x3F))) return false;

    // 9. Symmetries: pairs (i, 14 - i), i = 1..6.
    if (f.simm_on) {
        const std::uint32_t same = (lane[0] & kReverse13.r[lane[0]]) | (lane[1] & kReverse13.r[lane[1]]) |
                                   (lane[2] & kReverse13.r[lane[2]]);
        if (!allowed(f.simm_allowed, popcount(same & 0x3F))) return false;
    }

    // 10. Sign distances.
    if (f.dists_on) {
        for (int s = 0; s < 3; ++s)
            if (f.dists_sign[s] && !f.dists_ok[s].test(lane[s])) return false;
    }

    // 11, 12. Column distance, then the percentage ranges, on the average percentage.
    if (f.distc_on || f.ranges_on) {
        std::uint8_t ok;
        if (perc >= 0 && perc <= kMaxPerc) {
            ok = f.perc_ok[perc];
        } else {
            const Single avg = average_percentage(perc);
            ok = (p.distc_lo <= avg && avg <= p.distc_hi) ? 1 : 0;
            for (int o = 1; o <= p.prange_n; ++o)
                if (p.prange_pk(o, 1) <= avg && avg <= p.prange_pk(o, 2)) ok |= 2;
        }
        if (f.distc_on && !(ok & 1)) return false;
        if (f.ranges_on && !(ok & 2)) return false;
    }
    return true;
}

} // namespace corvane
