#pragma once
// The filter settings prepared once per development, so that the per-column test walks only the
// switched-on filters, only the cells that carry a sign and short lists of allowed values.
//
// Prepared holds three layers:
// - the prepared tables under their usual names (pres_pk, qand_pk, link_pk, ...), indexed from 1
//   like the model, built by the eight pack_* procedures;
// - plain copies of the simple settings the test reads (enable flags, interruption bands, general
//   consecutiveness, parallels, symmetries, sign distances, the AND links), so the test reads no
//   variant;
// - the test's own fast form (`fast`), derived from the two above by prepare(): bit masks and
//   small lookup tables over the column's sign masks and over the percentage sum.
//
// Everything that would index an array is checked here: sign codes outside 1..3 match nothing,
// band ends are kept within matches 1..13, link counts and ordinals that point past the tables are
// cut or never satisfied, and a switched-on sequence without signs is left out (it would never let
// the scan advance). Preparing never throws: a setting that does not read as a number counts as 0.

#include "corvane/core/Module1.h"
#include "pointfilters/point_filters.h"

#include <array>
#include <cstdint>

namespace corvane {

// A set of 13-bit sign masks (one bit per match, match m at bit m - 1).
struct MaskSet {
    std::array<std::uint64_t, 128> w{};
    bool test(unsigned mask) const { return (w[mask >> 6] >> (mask & 63)) & 1u; }
    void set(unsigned mask) { w[mask >> 6] |= std::uint64_t{1} << (mask & 63); }
};

// Largest percentage sum a column can have: 13 signs of at most 255 each.
inline constexpr int kMaxPerc = 13 * 255;

struct FastTest {
    struct IntBand {
        std::uint32_t pairs_mask = 0; // equal-pair bits of the band's pairs
        int pairs = 0;                // number of pairs inside the band
        std::uint32_t allowed = 0;    // bit c: c interruptions allowed
    };

    bool int_on = false;
    int int_nb = 0;
    std::array<IntBand, 4> int_band{};
    bool int_gen = false;
    std::uint32_t int_gen_allowed = 0;

    bool pres_on = false;
    std::array<bool, 3> pres_sign{};
    std::array<std::uint32_t, 3> pres_allowed{};

    bool fder_on = false;
    std::array<std::uint32_t, 14> fder_allowed{}; // [count of "1"] bit count of "X"

    bool qand_on = false;
    bool qor_on = false;
    pointfilters::PointFilters points; // the AND filters with their links, the OR filters

    bool cons_on = false;
    std::array<bool, 3> cons_sign{}; // a general test or a band row concerns the sign
    std::array<MaskSet, 3> cons_ok{};

    bool seq_on = false;
    int seq_n = 0;
    std::array<pointfilters::Sequence, 20> seqs{};

    bool par_on = false;
    std::uint32_t par_allowed = 0;
    bool simm_on = false;
    std::uint32_t simm_allowed = 0;

    bool dists_on = false;
    std::array<bool, 3> dists_sign{};
    std::array<MaskSet, 3> dists_ok{};

    bool distc_on = false;
    bool ranges_on = false;
    // bit 0: the column-distance bounds hold, bit 1: a percentage range holds, for perc 0..kMaxPerc
    std::array<std::uint8_t, kMaxPerc + 1> perc_ok{};
};

struct Prepared {
    // ---- prepared tables (indexes from 1; index 0 unused)
    Arr2<Integer, 3, 14> pres_pk; // (s, k): allowed presence counts of sign s, increasing
    Integer pres_n1 = 0, pres_nx = 0, pres_n2 = 0;
    Arr2<Byte, 105, 3> fder_pk; // (n, 1..3): counts of 1, X, 2 of the n-th allowed formula
    Byte fder_n = 0;
    Arr3<Integer, 14, 40, 2> qand_pk; // (slot, row, plane), two rows per switched-on AND filter
    Arr2<Byte, 20, 15> qand_pti_pk;   // (n, points + 1): allowed points of the n-th filter
    Integer qand_n = 0;
    Arr2<Byte, 50, 22> link_pk; // (l, v + 1) = 1: v satisfied filters allowed in link l
    Byte link_n = 0;
    Arr3<Integer, 14, 40, 2> qor_pk;
    Arr2<Byte, 20, 15> qor_pti_pk;
    Integer qor_n = 0;
    Arr2<Integer, 12, 3> cons_pk;   // (n, 1..3): from match, to match, sign of a band row
    Arr2<Byte, 12, 14> cons_pti_pk; // (n, L + 1): allowed run lengths of that row
    Byte cons_n = 0;
    Arr2<Integer, 14, 20> seq_pk;  // (1..len, n): the signs; (14, n): len
    Arr2<Byte, 20, 15> seq_pti_pk; // (n, c + 1): allowed occurrence counts
    Integer seq_n = 0;
    Arr2<Single, 5, 2> prange_pk; // (n, 1..2): from and to, three decimals
    Byte prange_n = 0;
    Single distc_lo = 0, distc_hi = 0;

    // ---- plain copies of the settings read by the test
    struct IntBand {
        bool on = false;
        int from = 1, to = 1; // within 1..13
        double min = 0, max = 0;
    };
    bool int_on = false;
    std::array<IntBand, 5> int_fasce{}; // bands 1..4
    bool int_gen = false;
    double int_min = 0;
    int int_max = 0;
    bool pres_on = false;
    std::array<bool, 4> pres_sign_on{}; // signs 1..3
    bool fder_on = false;
    bool qand_on = false;
    Arr2<Byte, 50, 21> link_fil; // qand_lfil with each link's count kept within 0..20
    bool qor_on = false;
    bool cons_on = false;
    Arr2<Byte, 3, 15> cons_gen; // 1 where the setting is not 0; (s, 15): 1 when it is 1
    bool seq_on = false;
    bool par_on = false;
    Arr<Byte, 6> par{};
    bool simm_on = false;
    Arr<Byte, 6> simm{};
    bool dists_on = false;
    Arr2<Byte, 3, 13> dists;
    bool distc_on = false;
    bool picc_on = false;
    bool picc_mfasce = false;

    // ---- the test's fast form
    FastTest fast;
};

// True when no filter is enabled (the sum of the twelve enable flags, the percentages counting as
// a filter, is 0): the result is then the whole integral system.
bool sys_int(const Module1& m);

// The eight preparation procedures; each rebuilds its own tables from the model.
void pack_pres(const Module1& m, Prepared& p);
void pack_fder(const Module1& m, Prepared& p);
void pack_qand(const Module1& m, Prepared& p);
void pack_qor(const Module1& m, Prepared& p);
void pack_cons(const Module1& m, Prepared& p);
void pack_seq(const Module1& m, Prepared& p);
void pack_prange(const Module1& m, Prepared& p);
void pack_distc(const Module1& m, Prepared& p);

// Everything the test needs: the eight pack_* in the development's order, the plain copies and
// the fast form. vercond reads only what this builds.
Prepared prepare(const Module1& m);

// The average percentage the range and column-distance tests compare: perc / 13 rounded to three
// decimals, as a single-precision number.
Single average_percentage(int perc);

} // namespace corvane
