#pragma once
// The filter settings prepared once per development, so that the test of each column walks only
// what is switched on.
//
// Prepared holds two layers:
// - the prepared tables under their usual names (pres_pk, fasce_pk, consf_pk, qand_pk, ...),
//   indexed from 1 like the model, built by the pack_* procedures from the enabled rows only, in
//   the order of the settings;
// - the test's own fast form (`fast`), derived from those tables and the settings the test reads
//   in place: bit masks over the column's sign lanes, tables over every 12-bit sign mask, and a
//   table over every column value for the column-distance and percentage-band tests, computed
//   with their own single-precision and three-decimal steps.
//
// Every setting that would index a table, or that the test compares with a sign code, is checked
// here while its filter is on: sign codes 0..4, AND and OR filters 1..20, the filters and the
// admitted counts of a link, sequences of signs 1..4, band bounds that read as numbers. A bad
// value refuses the development (DevelopmentRefused, with the text for the user); a filter that is
// off is packed without reading outside its tables and never refuses. Band ends of the
// interruptions and of the consecutiveness are kept within positions 1..12.

#include "pointfilters/point_filters.h"
#include "vendaro/core/Module1.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <stdexcept>

namespace vendaro {

// A development that cannot start. what() is the Italian text for the user.
class DevelopmentRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Largest column value: 12 signs of at most 255 percent each.
inline constexpr int kMaxVal = 12 * 255;

// A set of 12-bit sign masks (position p at bit p - 1).
using Mask12Set = std::bitset<4096>;

struct FastTest {
    struct IntBand {
        std::uint32_t pairs_mask = 0; // equal-pair bits (bit j - 2: positions j - 1 and j)
        int pairs = 0;
        std::uint32_t allowed = 0; // bit c: c interruptions within the band's limits
    };

    bool pres_on = false;
    std::array<bool, 4> pres_sign{};
    std::array<std::uint32_t, 4> pres_allowed{};

    bool int_on = false;
    int int_nb = 0;
    std::array<IntBand, 4> int_band{};
    bool int_gen = false;
    std::uint32_t int_gen_allowed = 0;

    bool cons_on = false;
    std::array<bool, 4> cons_sign{}; // a general row or a band row tests the sign
    std::array<Mask12Set, 4> cons_ok{};

    bool qand_on = false;
    bool qor_on = false;
    pointfilters::PointFilters points; // the AND filters with their links, the OR filters

    bool fder_on = false;
    std::array<std::array<std::uint16_t, 13>, 13> fder_allowed{}; // [count "0"][count "1"] bit count "2"

    bool dists_on = false;
    std::array<bool, 4> dists_sign{};
    std::array<Mask12Set, 4> dists_ok{};

    bool exp_on = false;
    std::array<std::uint16_t, 6> exp_forbid{}; // match k - 1: bit r - 1 excludes result r

    bool par_on = false;
    std::uint32_t par_allowed = 0;
    bool simm_on = false;
    std::uint32_t simm_allowed = 0;

    bool seq_on = false;
    int seq_n = 0;
    std::array<pointfilters::Sequence, 20> seqs{};

    bool distc_on = false;
    bool picc_on = false;
    bool nouguali = false;
    // For every column value 0..kMaxVal: bit 0 the column distance holds, bit 1 a band holds.
    std::array<std::uint8_t, kMaxVal + 1> val_ok{};
};

struct Prepared {
    // ---- prepared tables (index 0 unused)
    Arr2<Byte, 14, 4> pres_pk; // (k, s): the admitted counts of sign s; (14, s): how many
    Arr2<Integer, 10, 2> fasce_pk;
    Byte n_fasce = 0;
    Arr2<Byte, 16, 3> consf_pk;   // (q, 1..3): from position, to position (1..12), sign code
    Arr2<Byte, 16, 13> consf_pti; // (q, v + 1): value v admitted
    Byte n_consf = 0;
    Arr3<Byte, 14, 40, 3> qand_pk; // (slot, row, layer): two rows per enabled filter
    Arr2<Byte, 20, 15> ptiand_pk;  // (n, p + 1): p points admitted; (n, 14): the filter's switch
    Byte n_and = 0;
    Arr2<Byte, 50, 22> ptilink_pk; // (l, v + 1) = 1: v satisfied filters admitted
    Byte n_link = 0;
    Arr3<Byte, 14, 40, 3> qor_pk;
    Arr2<Byte, 20, 15> ptior_pk;
    Byte n_or = 0;
    Arr2<Byte, 455, 4> fder_pk;
    Integer n_fder = 0;
    Arr2<Byte, 3, 96> twcut_pk; // (1..3, e): home sign code, away sign code, home position
    Byte n_twcut = 0;
    Arr2<Byte, 13, 20> seq_pk;      // (1..L, n): the signs; (13, n): L
    Arr2<Byte, 20, 14> seq_pres_pk; // (n, c + 1): c occurrences admitted
    Byte n_seq = 0;
    Single distc_min = 0, distc_max = 0;

    // ---- the test's fast form
    FastTest fast;
};

// The preparation procedures, each rebuilding its own tables from the model. pack_pres runs only
// while pres_on is 1 (the test reads its table only then).
void pack_pres(const Module1& m, Prepared& p);
void pack_prange(const Module1& m, Prepared& p);
void pack_cons(const Module1& m, Prepared& p);
void pack_qand(const Module1& m, Prepared& p);
void pack_qor(const Module1& m, Prepared& p);
void pack_fder(const Module1& m, Prepared& p);
void pack_twcut(const Module1& m, Prepared& p);
void pack_seq(const Module1& m, Prepared& p);
void pack_distc(const Module1& m, Prepared& p);

// Everything the test needs, in the development's order: the presences (when on), pack_prange,
// pack_cons, pack_qand, pack_qor, pack_fder, pack_twcut, pack_seq, pack_distc, then the fast form.
// Throws DevelopmentRefused for a bad value of a filter that is on.
Prepared prepare(const Module1& m);

// The average percentage the column-distance and band tests compare: the value divided by 12 in
// single precision, written with at most three decimals ("00.###") and read back.
double media_col(int col_val);

} // namespace vendaro
