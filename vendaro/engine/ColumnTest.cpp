#include "vendaro/engine/ColumnTest.h"

#include <bit>

namespace vendaro {

namespace {

constexpr std::uint32_t kLane = 0xFFF;

// Folds the four sign lanes into one 12-bit mask.
inline std::uint32_t fold(std::uint64_t x) {
    return static_cast<std::uint32_t>((x | x >> 16 | x >> 32 | x >> 48) & kLane);
}

// Bit counts of 12-bit masks, looked up: the library's population count is a call on machines
// the build cannot assume to have the instruction.
struct Count12 {
    std::uint8_t n[4096];
    constexpr Count12() : n{} {
        for (unsigned v = 1; v < 4096; ++v)
            n[v] = static_cast<std::uint8_t>(n[v >> 1] + (v & 1u));
    }
};
constexpr Count12 kCount12{};

inline int count(std::uint32_t mask12) {
    return kCount12.n[mask12];
}
// Positions carry one sign each, so the lanes of a column never share a position: the bits of
// a column masked by anything count as the bits of their fold.
inline int count_lanes(std::uint64_t x) {
    return count(fold(x));
}

using pointfilters::allowed;

// Bit k of the result is bit 5 - k of the input: the mirror of six positions.
struct Mirror6 {
    std::uint8_t r[64];
    constexpr Mirror6() : r{} {
        for (unsigned v = 0; v < 64; ++v)
            for (unsigned b = 0; b < 6; ++b)
                r[v] = static_cast<std::uint8_t>(r[v] | (((v >> b) & 1u) << (5 - b)));
    }
};
constexpr Mirror6 kMirror6{};

} // namespace

ColumnSigns column_signs(const Arr<Byte, 12>& col_segni) {
    ColumnSigns c;
    for (int p = 1; p <= 12; ++p) {
        const int s = col_segni(static_cast<std::size_t>(p));
        if (s < 1 || s > 4) continue;
        c.lanes |= lane_bit(p, s);
        c.word |= word_bits(p, s);
    }
    return c;
}

bool vercond(ColumnSigns col, int col_val, const Prepared& p, const ValueSet& taken) {
    const FastTest& f = p.fast;
    const std::uint64_t x = col.lanes;
    const std::uint32_t lane[4] = {
        static_cast<std::uint32_t>(x & kLane), static_cast<std::uint32_t>((x >> 16) & kLane),
        static_cast<std::uint32_t>((x >> 32) & kLane), static_cast<std::uint32_t>((x >> 48) & kLane)};

    // 1. Presences.
    if (f.pres_on) {
        for (int s = 0; s < 4; ++s)
            if (f.pres_sign[s] && !allowed(f.pres_allowed[s], count(lane[s]))) return false;
    }

    // 2. Interruptions: bit j - 2 of `equal` is set when positions j - 1 and j hold one sign.
    if (f.int_on) {
        const std::uint32_t equal = fold(x & (x >> 1)) & 0x7FF;
        for (int b = 0; b < f.int_nb; ++b) {
            const auto& band = f.int_band[b];
            if (!allowed(band.allowed, band.pairs - count(equal & band.pairs_mask))) return false;
        }
        if (f.int_gen && !allowed(f.int_gen_allowed, 11 - count(equal))) return false;
    }

    // 3. Consecutiveness, general and by bands, one table per sign.
    if (f.cons_on) {
        for (int s = 0; s < 4; ++s)
            if (f.cons_sign[s] && !f.cons_ok[s][lane[s]]) return false;
    }

    // 4. AND filters: every link in use needs an admitted number of satisfied filters.
    if (f.qand_on && !f.points.and_ok(x, count_lanes)) return false;

    // 5. OR filters: the first satisfied one is enough. With none enabled there is nothing to
    //    satisfy and the test is passed.
    if (f.qor_on && !f.points.or_ok(x, count_lanes)) return false;

    // 6. Derived formulas.
    if (f.fder_on && !allowed(f.fder_allowed[count(lane[0])][count(lane[1])], count(lane[2]))) return false;

    // 7. Sign distances.
    if (f.dists_on) {
        for (int s = 0; s < 4; ++s)
            if (f.dists_sign[s] && !f.dists_ok[s][lane[s]]) return false;
    }

    // 8. Exclusion of exact results.
    if (f.exp_on) {
        for (int k = 0; k < 6; ++k)
            if (allowed(f.exp_forbid[k], static_cast<int>((col.word >> (4 * k)) & 15))) return false;
    }

    // 9. Parallels: pairs (i, i + 6).
    if (f.par_on && !allowed(f.par_allowed, count(fold(x & (x >> 6)) & 0x3F))) return false;

    // 10. Symmetries: pairs (i, 13 - i).
    if (f.simm_on) {
        // bit i - 1: positions i and 13 - i, the second reached by mirroring positions 7 to 12
        std::uint32_t same = 0;
        for (int s = 0; s < 4; ++s)
            same |= lane[s] & kMirror6.r[lane[s] >> 6];
        if (!allowed(f.simm_allowed, count(same))) return false;
    }

    // 11. Sequences, counted from the left without overlap.
    if (f.seq_on) {
        for (int n = 0; n < f.seq_n; ++n)
            if (!f.seqs[n].ok(lane)) return false;
    }

    // 12, 13. Column distance, then the picchetto bands and the equal values.
    if (f.distc_on || f.picc_on) {
        const std::uint8_t ok = f.val_ok[static_cast<unsigned>(col_val)];
        if (f.distc_on && !(ok & 1)) return false;
        if (f.picc_on) {
            if (f.nouguali && taken.test(col_val)) return false;
            if (!(ok & 2)) return false;
        }
    }
    return true;
}

} // namespace vendaro
