/*
 * Turns the model's filter settings into the tables that vercond reads for each column. The pack
 * functions first gather the switched-on entries into dense tables counted from 1, and
 * copy_settings takes over the switches and limits. build_fast then condenses both into bit masks,
 * allowed-count sets and lookup tables over the 8192 masks of one sign. It reads what the other
 * steps leave in Prepared, so prepare has to call it last. The bit layout and the average
 * percentage must agree with those used by the column test.
 */
#include "corvane/engine/Prepared.h"

#include "vb/number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvane {

namespace {

bool is_one(double v) {
    return v == 1.0;
}
bool not_zero(double v) {
    return v != 0.0;
}

// Nearest whole number, a half to the even neighbour, as storing into a whole-number type does.
long whole(double d) noexcept {
    // 2.5 gives 2 and 3.5 gives 4. The clamp comes first because converting a double too large for
    // long is undefined.
    return static_cast<long>(std::nearbyint(std::clamp(d, -1e6, 1e6)));
}
Integer small(double v) {
    return static_cast<Integer>(std::clamp(whole(v), -32768L, 32767L));
}
// A count stored into a Byte table; a value outside 0..255 becomes 255, which no count equals.
Byte count_byte(double v) {
    const long w = whole(v);
    return w >= 0 && w <= 255 ? static_cast<Byte>(w) : Byte{255};
}
// A band end, kept within matches 1..13 (a band "from 0" covers the matches of "from 1").
int band_end(double v) {
    return static_cast<int>(std::clamp(whole(v), 1L, 13L));
}

// A value rounded through a number format and read back, as the settings windows' numbers are.
double through_format(double v, const char* pattern) {
    // Infinities and NaN skip the text round trip, and a text that cannot be read back leaves the
    // value unrounded.
    if (!std::isfinite(v)) return v;
    try {
        return vb::cdblRegional(vb::format(v, pattern));
    } catch (const vb::ConversionError&) {
        return v;
    }
}

// Must give the same layout as column_bit: match 3 with sign 2 is bit 18. An absent sign, 0, gives
// no bit, so callers can OR both signs of a cell without testing them.
constexpr std::uint64_t sign_bit(int match, int sign) {
    return sign >= 1 && sign <= 3 ? std::uint64_t{1} << (16 * (sign - 1) + match - 1) : 0;
}

// Each switched-on filter n takes two rows of pk. Row 2n - 1 holds the number of cells in column 1
// and the two signs of each cell from column 2 on; row 2n holds the match numbers below them. With
// cells on matches 2 and 5 the count is 2, and the match numbers 2 and 5 stand in columns 2 and 3.
void pack_grid(const Arr3<Byte, 13, 20, 2>& grid, const Arr2<Byte, 20, 15>& pti, Arr3<Integer, 14, 40, 2>& pk,
               Arr2<Byte, 20, 15>& pti_pk, Integer& n) {
    pk.fill(0);
    pti_pk.fill(0);
    n = 0;
    for (int f = 1; f <= 20; ++f) {
        // Switched-off filters take no ordinal, so n is the position among the active ones, and
        // that is the number the links are resolved against in build_fast.
        if (pti(f, 15) != 1) continue;
        ++n;
        const int row = 2 * n - 1;
        int cells = 0;
        for (int p = 1; p <= 13; ++p) {
            // a cell with only its second sign set is no member of the filter
            if (!not_zero(grid(p, f, 1))) continue;
            ++cells;
            pk(cells + 1, row, 1) = small(grid(p, f, 1));
            pk(cells + 1, row, 2) = small(grid(p, f, 2));
            pk(cells + 1, row + 1, 1) = static_cast<Integer>(p);
        }
        pk(1, row, 1) = static_cast<Integer>(cells);
        for (int k = 1; k <= 14; ++k)
            pti_pk(n, k) = pti(f, k);
    }
}

// Column bits that score a point for the n-th prepared AND or OR filter.
std::uint64_t grid_mask(const Arr3<Integer, 14, 40, 2>& pk, int n) {
    // A cell on match 5 with signs 1 and 3 sets bits 4 and 36. A column carries one sign per
    // match, so such a cell still scores at most one point.
    std::uint64_t mask = 0;
    const int row = 2 * n - 1;
    const int cells = std::clamp<int>(pk(1, row, 1), 0, 13);
    for (int t = 2; t <= cells + 1; ++t) {
        const int match = pk(t, row + 1, 1);
        if (match < 1 || match > 13) continue;
        mask |= sign_bit(match, pk(t, row, 1)) | sign_bit(match, pk(t, row, 2));
    }
    return mask;
}

// Checks each run of set bits within from..to; a run that crosses an edge counts only with its
// part inside. Matches 1, 2, 3, 5, 6 seen through 2..5 give runs of 2 and 1. A stretch without the
// sign is judged as length 0.
template <class Allowed> bool runs_ok(unsigned mask, int from, int to, Allowed allowed) {
    bool any = false;
    int len = 0;
    for (int j = from; j <= to; ++j) {
        if ((mask >> (j - 1)) & 1u) {
            ++len;
            any = true;
        } else if (len > 0) {
            if (!allowed(len)) return false;
            len = 0;
        }
    }
    // A run that reaches the last match has no gap after it to close it, so it is checked here.
    if (len > 0 && !allowed(len)) return false;
    return any || allowed(0);
}

void copy_settings(const Module1& m, Prepared& p) {
    p.int_on = m.int_on == 1;
    for (int b = 1; b <= 4; ++b) {
        auto& band = p.int_fasce[b];
        band.on = is_one(m.int_fasce(b, 5));
        band.from = band_end(m.int_fasce(b, 1));
        band.to = band_end(m.int_fasce(b, 2));
        band.min = m.int_fasce(b, 3);
        band.max = m.int_fasce(b, 4);
    }
    p.int_gen = is_one(m.int_gen);
    p.int_min = m.int_min;
    p.int_max = m.int_max;

    p.pres_on = is_one(m.pres_on);
    for (int s = 1; s <= 3; ++s)
        p.pres_sign_on[s] = m.pres(s, 15) == 1;
    p.fder_on = is_one(m.fder_on);

    p.qand_on = is_one(m.qand_on);
    p.link_fil.fill(0);
    for (int l = 1; l <= 50; ++l) {
        // Column 1 is the number of filters in the link and the ordinals start at column 2. The
        // cap also bounds the copy below.
        const int n = std::min<int>(m.qand_lfil(l, 1), 20);
        p.link_fil(l, 1) = static_cast<Byte>(n);
        for (int k = 2; k <= n + 1; ++k)
            p.link_fil(l, k) = m.qand_lfil(l, k);
    }
    p.qor_on = is_one(m.qor_on);

    p.cons_on = m.cons_on == 1;
    for (int s = 1; s <= 3; ++s) {
        // Column k stands for a run of length k - 1, and column 15 is the switch of the sign's
        // general test.
        for (int k = 1; k <= 14; ++k)
            p.cons_gen(s, k) = not_zero(m.cons_gen(s, k)) ? 1 : 0;
        p.cons_gen(s, 15) = is_one(m.cons_gen(s, 15)) ? 1 : 0;
    }
    // Any nonzero value switches the sequences on, whereas the neighbouring switches need exactly
    // 1.
    p.seq_on = m.seq_on != 0;
    p.par_on = m.par_on == 1;
    p.par = m.par;
    p.simm_on = m.simm_on == 1;
    p.simm = m.simm;
    p.dists_on = m.dists_on == 1;
    p.dists = m.dists;
    p.distc_on = m.distc_on == 1;
    p.picc_on = is_one(m.picc_on);
    p.picc_mfasce = is_one(m.picc_mfasce);
}

// Both limits are inclusive and may be fractional: 1.5 to 3 allows counts 2 and 3, bits 1100. With
// lo above hi no bit is set and no count is accepted.
std::uint32_t count_bits(double lo, double hi, int last) {
    std::uint32_t bits = 0;
    for (int c = 0; c <= last; ++c)
        if (!(c < lo || c > hi)) bits |= 1u << c;
    return bits;
}

void build_fast(Prepared& p) {
    FastTest& f = p.fast;
    // The steps below only add bits and advance counters, so they need a cleared start.
    f = FastTest{};

    // 1. Interruptions: equal-pair bit j - 2 stands for the pair (j - 1, j).
    f.int_on = p.int_on;
    for (int b = 1; b <= 4; ++b) {
        const auto& band = p.int_fasce[b];
        if (!band.on) continue;
        FastTest::IntBand& ib = f.int_band[f.int_nb++];
        // A band over matches 3..6 has the pairs (3,4), (4,5) and (5,6): bits 2, 3, 4 and pairs =
        // 3. vercond subtracts the equal pairs from that number to get the interruptions. A band
        // of a single match has no pairs, so its count is 0.
        for (int j = band.from + 1; j <= band.to; ++j) {
            ib.pairs_mask |= 1u << (j - 2);
            ++ib.pairs;
        }
        ib.allowed = count_bits(band.min, band.max, 12);
    }
    f.int_gen = p.int_gen;
    f.int_gen_allowed = count_bits(p.int_min, p.int_max, 12);

    // 2. Presences.
    f.pres_on = p.pres_on;
    const Integer pres_n[3] = {p.pres_n1, p.pres_nx, p.pres_n2};
    for (int s = 1; s <= 3; ++s) {
        f.pres_sign[s - 1] = p.pres_sign_on[s];
        for (int k = 1; k <= pres_n[s - 1]; ++k)
            f.pres_allowed[s - 1] |= 1u << p.pres_pk(s, k);
    }

    // 3. Derived formulas.
    f.fder_on = p.fder_on;
    for (int k = 1; k <= p.fder_n; ++k) {
        const int ones = p.fder_pk(k, 1), draws = p.fder_pk(k, 2);
        // Only two of the three counts are stored, because in a column of 13 signs the third
        // follows from them. The limit also drops the 255 that count_byte returns for an
        // impossible count.
        if (ones <= 13 && draws <= 13) f.fder_allowed[ones] |= 1u << draws;
    }

    // 4. AND filters through their links.
    f.qand_on = p.qand_on;
    f.points.and_n = p.qand_n;
    for (int n = 1; n <= p.qand_n; ++n) {
        f.points.and_mask[n - 1] = grid_mask(p.qand_pk, n);
        for (int pts = 0; pts <= 13; ++pts)
            if (p.qand_pti_pk(n, pts + 1) != 0) f.points.and_pts[n - 1] |= 1u << pts;
    }
    f.points.link_n = p.link_n;
    for (int l = 1; l <= p.link_n; ++l) {
        pointfilters::PointFilters::Link& link = f.points.links[l - 1];
        link.n = p.link_fil(l, 1);
        for (int k = 0; k < link.n; ++k) {
            // an ordinal past the switched-on filters names a filter that is never satisfied
            const int o = p.link_fil(l, k + 2);
            link.fil[k] = static_cast<std::int8_t>(o >= 1 && o <= p.qand_n ? o - 1 : -1);
        }
        for (int v = 0; v <= 21; ++v)
            if (p.link_pk(l, v + 1) != 0) link.allowed |= 1u << v;
    }

    // 5. OR filters.
    f.qor_on = p.qor_on;
    f.points.or_n = p.qor_n;
    for (int n = 1; n <= p.qor_n; ++n) {
        f.points.or_mask[n - 1] = grid_mask(p.qor_pk, n);
        for (int pts = 0; pts <= 13; ++pts)
            if (p.qor_pti_pk(n, pts + 1) == 1) f.points.or_pts[n - 1] |= 1u << pts;
    }

    // 6. Consecutiveness: one table per sign over the sign's 13-bit mask, general and bands.
    f.cons_on = p.cons_on;
    if (f.cons_on) {
        for (int s = 1; s <= 3; ++s) {
            const bool general = p.cons_gen(s, 15) == 1;
            bool any_row = false;
            for (int o = 1; o <= p.cons_n; ++o)
                any_row |= p.cons_pk(o, 3) == s;
            f.cons_sign[s - 1] = general || any_row;
            if (!f.cons_sign[s - 1]) continue;
            // Tabulating the 8192 masks once turns the run scan into a single bit lookup per
            // column. A mask is accepted only if the general test, when on, and each band row of
            // this sign all pass.
            for (unsigned mask = 0; mask < 8192; ++mask) {
                bool ok =
                    !general || runs_ok(mask, 1, 13, [&](int len) { return p.cons_gen(s, len + 1) != 0; });
                for (int o = 1; ok && o <= p.cons_n; ++o) {
                    if (p.cons_pk(o, 3) != s) continue;
                    ok = runs_ok(mask, p.cons_pk(o, 1), p.cons_pk(o, 2),
                                 [&](int len) { return p.cons_pti_pk(o, len + 1) != 0; });
                }
                if (ok) f.cons_ok[s - 1].set(mask);
            }
        }
    }

    // 7. Sequences.
    f.seq_on = p.seq_on;
    f.seq_n = p.seq_n;
    for (int n = 1; n <= p.seq_n; ++n) {
        pointfilters::Sequence& q = f.seqs[n - 1];
        q.len = p.seq_pk(14, n);
        for (int t = 1; t <= q.len; ++t) {
            const int s = p.seq_pk(t, n);
            // Lane 3 is the one vercond fills with 0, so a position with an unknown sign can match
            // nothing.
            q.lane[t - 1] = static_cast<std::uint8_t>(s >= 1 && s <= 3 ? s - 1 : 3);
        }
        // A sequence of 5 signs can start at matches 1..9, which gives 0x1FF. pack_seq guarantees
        // a length of at least 1.
        q.starts = (1u << (14 - q.len)) - 1; // start positions 1..14 - len
        for (int c = 0; c <= 13; ++c)
            if (p.seq_pti_pk(n, c + 1) != 0) q.allowed |= 1u << c;
    }

    // 8, 9. Parallels and symmetries.
    f.par_on = p.par_on;
    f.simm_on = p.simm_on;
    // There are six pairs for either filter, hence counts 0..6, and these arrays are indexed by
    // the count itself.
    for (int c = 0; c <= 6; ++c) {
        if (p.par[c] != 0) f.par_allowed |= 1u << c;
        if (p.simm[c] != 0) f.simm_allowed |= 1u << c;
    }

    // 10. Sign distances: one table per switched-on sign.
    f.dists_on = p.dists_on;
    if (f.dists_on) {
        for (int s = 1; s <= 3; ++s) {
            f.dists_sign[s - 1] = p.dists(s, 13) == 1;
            if (!f.dists_sign[s - 1]) continue;
            // Only gaps between neighbouring occurrences count: the sign on matches 2, 5 and 6 has
            // distances 3 and 1. With fewer than two occurrences there is no distance and the mask
            // passes. Distances end at 12, which leaves column 13 for the switch.
            for (unsigned mask = 0; mask < 8192; ++mask) {
                bool ok = true;
                int last = 0;
                for (int q = 1; ok && q <= 13; ++q) {
                    if (!((mask >> (q - 1)) & 1u)) continue;
                    if (last != 0) ok = p.dists(s, q - last) != 0;
                    last = q;
                }
                if (ok) f.dists_ok[s - 1].set(mask);
            }
        }
    }

    // 11, 12. Column distance and percentage ranges, over every possible sum.
    f.distc_on = p.distc_on;
    f.ranges_on = p.picc_on && p.picc_mfasce;
    // Value 1 marks a sum inside the column distance, value 2 a sum inside at least one range,
    // limits included. vercond repeats this calculation for sums outside the table, so both must
    // change together. With ranges_on but no active range, value 2 is never set and each column is
    // rejected.
    for (int perc = 0; perc <= kMaxPerc; ++perc) {
        const Single avg = average_percentage(perc);
        std::uint8_t bits = 0;
        if (p.distc_lo <= avg && avg <= p.distc_hi) bits |= 1;
        for (int o = 1; o <= p.prange_n; ++o)
            if (p.prange_pk(o, 1) <= avg && avg <= p.prange_pk(o, 2)) {
                bits |= 2;
                break;
            }
        f.perc_ok[perc] = bits;
    }
}

} // namespace

bool sys_int(const Module1& m) {
    const double sum = m.int_on + m.fder_on + m.picc_on + m.pres_on + m.qand_on + m.qor_on + m.cons_on +
                       m.seq_on + m.par_on + m.simm_on + m.dists_on + m.distc_on;
    return sum == 0;
}

void pack_pres(const Module1& m, Prepared& p) {
    p.pres_pk.fill(0);
    Integer n[3] = {0, 0, 0};
    // Column c + 1 is the flag of count c. Flags for 3 and 5 become the list 3, 5 with n = 2.
    for (int s = 1; s <= 3; ++s)
        for (int c = 0; c <= 13; ++c)
            if (m.pres(s, c + 1) == 1) p.pres_pk(s, ++n[s - 1]) = static_cast<Integer>(c);
    p.pres_n1 = n[0];
    p.pres_nx = n[1];
    p.pres_n2 = n[2];
}

void pack_fder(const Module1& m, Prepared& p) {
    p.fder_pk.fill(0);
    p.fder_n = 0;
    for (int f = 1; f <= 105; ++f) {
        if (!is_one(m.fder(f, 4))) continue;
        ++p.fder_n;
        for (int i = 1; i <= 3; ++i)
            p.fder_pk(p.fder_n, i) = count_byte(m.fder(f, i));
    }
}

void pack_qand(const Module1& m, Prepared& p) {
    pack_grid(m.qand, m.qand_pti, p.qand_pk, p.qand_pti_pk, p.qand_n);
    p.link_pk.fill(0);
    p.link_n = 0;
    for (int l = 1; l <= 50; ++l) {
        const int values = std::min<int>(m.qand_lpti(l, 1), 21);
        for (int k = 2; k <= values + 1; ++k) {
            const int v = m.qand_lpti(l, k);
            if (v <= 21) p.link_pk(l, v + 1) = 1;
        }
        // Links keep their own row number here, while build_fast reads rows 1..link_n, so the
        // links in use have to fill the first rows without a gap.
        if (m.qand_lfil(l, 1) != 0) ++p.link_n;
    }
}

void pack_qor(const Module1& m, Prepared& p) {
    pack_grid(m.qor, m.qor_pti, p.qor_pk, p.qor_pti_pk, p.qor_n);
}

void pack_cons(const Module1& m, Prepared& p) {
    p.cons_pk.fill(0);
    p.cons_pti_pk.fill(0);
    p.cons_n = 0;
    for (int r = 1; r <= 12; ++r) {
        if (m.cons_pti(r, 15) != 1) continue;
        const int n = ++p.cons_n;
        for (int k = 1; k <= 14; ++k)
            p.cons_pti_pk(n, k) = m.cons_pti(r, k);
        // The 12 rows are four bands of three signs each: row 8 is band 3, sign 2.
        const int band = (r - 1) / 3 + 1;
        p.cons_pk(n, 1) = static_cast<Integer>(band_end(m.cons_fasce(band, 1)));
        p.cons_pk(n, 2) = static_cast<Integer>(band_end(m.cons_fasce(band, 2)));
        p.cons_pk(n, 3) = static_cast<Integer>((r - 1) % 3 + 1);
    }
}

void pack_seq(const Module1& m, Prepared& p) {
    p.seq_pk.fill(0);
    p.seq_pti_pk.fill(0);
    p.seq_n = 0;
    for (int s = 1; s <= 20; ++s) {
        if (m.seq_pti(s, 15) != 1) continue;
        Integer signs[14] = {};
        int len = 0;
        // Empty positions are closed up, so 1, 0, 2 becomes the sequence 1, 2 of length 2. The
        // length goes to row 14, after the 13 possible signs.
        for (int q = 1; q <= 13; ++q)
            if (not_zero(m.seq(q, s))) signs[++len] = small(m.seq(q, s));
        // a switched-on sequence with no sign is left out: its scan could never advance
        if (len == 0) continue;
        const int n = ++p.seq_n;
        for (int t = 1; t <= len; ++t)
            p.seq_pk(t, n) = signs[t];
        p.seq_pk(14, n) = static_cast<Integer>(len);
        for (int k = 1; k <= 14; ++k)
            p.seq_pti_pk(n, k) = m.seq_pti(s, k);
    }
}

void pack_prange(const Module1& m, Prepared& p) {
    p.prange_pk.fill(0);
    p.prange_n = 0;
    if (!is_one(m.picc_on) || !is_one(m.picc_mfasce)) return;
    for (int r = 1; r <= 5; ++r) {
        if (m.prange(r, 3) != 1.0f) continue;
        const int n = ++p.prange_n;
        // Limits are rounded to three decimals, as the averages they are compared with are, so
        // that an average equal to a limit counts as inside.
        p.prange_pk(n, 1) = static_cast<Single>(through_format(m.prange(r, 1), "0.###"));
        p.prange_pk(n, 2) = static_cast<Single>(through_format(m.prange(r, 2), "0.###"));
    }
}

void pack_distc(const Module1& m, Prepared& p) {
    // The reference is the average of distc_sum over 13 matches. A sum of 650 gives 50, and with
    // distc_sx 5 and distc_dx 10 the accepted averages run from 45 to 60; the symmetric form uses
    // distc_d on both sides.
    const Single ref_single = static_cast<Single>(m.distc_sum) / 13.0f;
    const double ref = through_format(ref_single, "00.###");
    if (m.distc_simm == 1) {
        p.distc_lo = static_cast<Single>(ref - m.distc_d);
        p.distc_hi = static_cast<Single>(ref + m.distc_d);
    } else {
        p.distc_lo = static_cast<Single>(ref - m.distc_sx);
        p.distc_hi = static_cast<Single>(ref + m.distc_dx);
    }
}

Prepared prepare(const Module1& m) {
    Prepared p;
    pack_pres(m, p);
    pack_fder(m, p);
    pack_qand(m, p);
    pack_qor(m, p);
    pack_cons(m, p);
    pack_seq(m, p);
    pack_prange(m, p);
    pack_distc(m, p);
    copy_settings(m, p);
    build_fast(p);
    return p;
}

Single average_percentage(int perc) {
    // perc / 13 to the nearest thousandth; the quotient is never exactly halfway
    const long long thousandths = std::llabs(static_cast<long long>(perc)) * 1000;
    // Integer form of rounding to nearest, exact where a float division might not be. For 651 it
    // is 1302013 / 26 = 50077, so the average is 50.077. The sign is put back afterwards because
    // integer division truncates toward zero.
    long long n = (2 * thousandths + 13) / 26;
    if (perc < 0) n = -n;
    return static_cast<Single>(static_cast<double>(n) / 1000.0);
}

} // namespace corvane
