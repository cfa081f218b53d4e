/*
 * Turns the model's filter settings into compact tables, then into bit masks and lookup tables, so
 * that testing a column needs few steps. Each packing step clears its own table, copies the
 * enabled rows to the front and counts them; from then on a row is known by its packed number, not
 * by its place in the settings. The fast form is derived last, because it reads those tables and
 * counts along with the model's switches. The model is only read, and a bad value leaves by
 * exception, so a refused preparation yields no half-filled result.
 */
#include "vendaro/engine/Prepared.h"

#include "vb/number.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vendaro {

namespace {

using std::size_t;

// Being noreturn lets whole, number and band_percent end in a refusal without a return value after
// it.
[[noreturn]] void refuse(const std::string& text) {
    throw DevelopmentRefused(text);
}

std::string num(size_t n) {
    return std::to_string(n);
}

// A band end, kept within positions 1..12 (the fourth bands of older systems end at 13).
int position(long v) {
    return static_cast<int>(std::clamp(v, 1L, 12L));
}

// A whole number of a variant band setting; a value that is no number refuses the run.
long whole(const Variant& v, const std::string& where) {
    try {
        return v.toInteger();
    } catch (const vb::ConversionError&) {
        refuse(where);
    }
}
double number(const Variant& v, const std::string& where) {
    try {
        // An infinite or NaN value falls through to the refusal. A NaN limit would make both
        // comparisons in count_bits false and so admit every count.
        const double d = v.toDouble();
        if (std::isfinite(d)) return d;
    } catch (const vb::ConversionError&) {
    }
    refuse(where);
}

// The picchetto band bound: written with at most three decimals and stored into a short,
// rounding half to even (32.5 gives 32, 33.5 gives 34).
Integer band_percent(Single v, size_t band) {
    try {
        // The text step comes before the rounding and can change the result: 32.5004 is written as
        // 32.5 and gives 32, while rounding it directly would give 33.
        return vb::toInteger(vb::cdblRegional(vb::formatSingle(v, "0.###")));
    } catch (const vb::ConversionError&) {
        refuse("Picchetto: la fascia n. " + num(band) + " ha un limite non ammesso.");
    }
}

bool is_one(const Variant& v) {
    return v == Variant(1);
}

// The AND or OR grid: the n-th enabled filter in rows 2n-1 (count, then the sign slots of each
// position) and 2n (the positions).
void pack_grid(const Arr3<Byte, 12, 20, 3>& mat, const Arr2<Byte, 20, 14>& pti, Arr3<Byte, 14, 40, 3>& pk,
               Arr2<Byte, 20, 15>& pti_pk, Byte& n) {
    pk.fill(0);
    pti_pk.fill(0);
    n = 0;
    for (size_t f = 1; f <= 20; ++f) {
        if (pti(f, 14) != 1) continue;
        ++n;
        // The third enabled filter takes rows 5 and 6, so twenty filters fill exactly the 40 rows.
        const size_t row = 2u * n - 1;
        size_t used = 0;
        for (size_t i = 1; i <= 12; ++i) {
            // The first slot alone decides whether a position takes part; with a 0 there, the
            // other two slots are ignored. check_grid skips the same positions, so both must keep
            // the same rule.
            if (mat(i, f, 1) == 0) continue;
            ++used;
            for (size_t k = 1; k <= 3; ++k)
                pk(used + 1, row, k) = mat(i, f, k);
            // Positions are packed without gaps from slot 2, since slot 1 of the upper row holds
            // their count; twelve positions end at slot 13.
            pk(used + 1, row + 1, 1) = static_cast<Byte>(i);
        }
        pk(1, row, 1) = static_cast<Byte>(used);
        for (size_t k = 1; k <= 14; ++k)
            pti_pk(n, k) = pti(f, k);
    }
}

// The sign codes of an enabled AND or OR filter must be 0..4 ("0", "1", "2", "M" or none).
void check_grid(const Arr3<Byte, 12, 20, 3>& mat, const Arr2<Byte, 20, 14>& pti, const char* name) {
    for (size_t f = 1; f <= 20; ++f) {
        if (pti(f, 14) != 1) continue;
        for (size_t i = 1; i <= 12; ++i) {
            if (mat(i, f, 1) == 0) continue;
            for (size_t k = 1; k <= 3; ++k)
                if (mat(i, f, k) > 4)
                    refuse(std::string(name) + ": il filtro n. " + num(f) +
                           " contiene un segno non ammesso alla posizione " + num(i) + ".");
        }
    }
}

// The sign-lane bits (lane s - 1 at bit 16 (s - 1), position p at bit p - 1) that score a point
// for the n-th prepared filter.
std::uint64_t grid_mask(const Arr3<Byte, 14, 40, 3>& pk, size_t n) {
    std::uint64_t mask = 0;
    const size_t row = 2 * n - 1;
    const size_t used = std::min<size_t>(pk(1, row, 1), 12);
    for (size_t t = 2; t <= used + 1; ++t) {
        const unsigned p = pk(t, row + 1, 1);
        for (size_t k = 1; k <= 3; ++k) {
            const unsigned s = pk(t, row, k);
            // Sign 3 at position 5 sets bit 16 * 2 + 4 = 36. Unused slots hold 0 and must be
            // skipped, because s - 1 would wrap around and give an invalid shift. A sign repeated
            // in two slots sets the same bit and scores once.
            if (s >= 1 && s <= 4 && p >= 1 && p <= 12) mask |= std::uint64_t{1} << (16 * (s - 1) + p - 1);
        }
    }
    return mask;
}

// The masks and admitted points of the n prepared AND or OR filters.
template <class Admits>
void fast_grid(const Arr3<Byte, 14, 40, 3>& pk, const Arr2<Byte, 20, 15>& pti, size_t n,
               std::array<std::uint64_t, 20>& masks, std::array<std::uint32_t, 20>& pts, Admits admits) {
    for (size_t k = 1; k <= n; ++k) {
        masks[k - 1] = grid_mask(pk, k);
        // Entry v + 1 stands for v points, so the loop reads columns 1 to 13 and leaves out column
        // 14, the switch. Bits are only added, which relies on pts starting at zero.
        for (size_t v = 0; v <= 12; ++v)
            if (admits(pti(k, v + 1))) pts[k - 1] |= 1u << v;
    }
}

// The consecutiveness walk over positions from..to of a 12-bit sign mask: a run of length L
// needs entry L + 1 admitted, a range without the sign entry 1 (value 0).
template <class Admit> bool runs_ok(unsigned mask, int from, int to, Admit admit) {
    // r is the current run length plus one, which is directly the entry to look up; g counts the
    // positions without the sign. With the sign at 1, 2, 3, 5 and 6 of range 1..6, entry 4 is
    // asked at position 4 and entry 3 after the loop.
    int r = 1, g = 0;
    for (int j = from; j <= to; ++j) {
        if ((mask >> (j - 1)) & 1u) {
            ++r;
        } else {
            if (r >= 2 && !admit(r)) return false;
            r = 1;
            ++g;
        }
    }
    // A run that reaches the end of the range has no following position to close it, so it is
    // tested here.
    if (r >= 2 && !admit(r)) return false;
    return !(g == to - from + 1 && !admit(1));
}

// Both limits are inclusive and may be fractional: 1.5 to 3 sets bits 2 and 3, value 12. A lower
// limit above the upper one gives 0, which admits no count.
std::uint32_t count_bits(double lo, double hi, int last) {
    std::uint32_t bits = 0;
    for (int c = 0; c <= last; ++c)
        if (!(c > hi || c < lo)) bits |= 1u << c;
    return bits;
}

void build_fast(const Module1& m, Prepared& p) {
    FastTest& f = p.fast;
    // The masks below are built by adding bits and the counters by incrementing, so everything
    // must start from zero.
    f = FastTest{};

    // 1. Presences.
    f.pres_on = m.pres_on == 1;
    if (f.pres_on) {
        for (size_t s = 1; s <= 4; ++s) {
            f.pres_sign[s - 1] = m.pres(14, s) == 1;
            for (size_t k = 1; k <= p.pres_pk(14, s); ++k)
                f.pres_allowed[s - 1] |= 1u << p.pres_pk(k, s);
        }
    }

    // 2. Interruptions.
    f.int_on = m.int_on == 1;
    if (f.int_on) {
        for (size_t b = 1; b <= 4; ++b) {
            // The switch is read before the other cells, so an unreadable value in a band that is
            // off does not refuse the run.
            if (!is_one(m.int_fasce(b, 5))) continue;
            const std::string where =
                "Interruzioni: la fascia n. " + num(b) + " contiene un valore non ammesso.";
            const int from = position(whole(m.int_fasce(b, 1), where));
            const int to = position(whole(m.int_fasce(b, 2), where));
            const double lo = number(m.int_fasce(b, 3), where);
            const double hi = number(m.int_fasce(b, 4), where);
            FastTest::IntBand& band = f.int_band[static_cast<size_t>(f.int_nb++)];
            // A band 3..6 has the pairs 3-4, 4-5 and 5-6: bits 2, 3 and 4, mask 28, pairs 3. A
            // band of one position, or one whose end comes before its start, has no pairs.
            for (int j = from + 1; j <= to; ++j) {
                band.pairs_mask |= 1u << (j - 2);
                ++band.pairs;
            }
            band.allowed = count_bits(lo, hi, 11);
        }
        f.int_gen = m.int_gen == 1;
        f.int_gen_allowed = count_bits(m.int_min, m.int_max, 11);
    }

    // 3. Consecutiveness: one table per sign over its 12-bit mask, general row and band rows.
    f.cons_on = m.cons_on == 1;
    if (f.cons_on) {
        for (size_t s = 1; s <= 4; ++s) {
            const bool general = m.cons_ptigen(s, 14) == 1;
            bool any_row = false;
            for (size_t q = 1; q <= p.n_consf; ++q)
                any_row |= p.consf_pk(q, 3) == s;
            // A sign with neither a general row nor a band row is left untested, and its table
            // stays empty; cons_sign must therefore be checked before cons_ok is read.
            f.cons_sign[s - 1] = general || any_row;
            if (!f.cons_sign[s - 1]) continue;
            // Every possible placement of the sign is judged once here. A placement passes only if
            // the general row, when on, and all band rows of this sign admit it.
            for (unsigned mask = 0; mask < 4096; ++mask) {
                bool ok = !general || runs_ok(mask, 1, 12, [&](int r) {
                    return m.cons_ptigen(s, static_cast<size_t>(r)) != 0;
                });
                for (size_t q = 1; ok && q <= p.n_consf; ++q) {
                    if (p.consf_pk(q, 3) != s) continue;
                    ok = runs_ok(mask, p.consf_pk(q, 1), p.consf_pk(q, 2),
                                 [&](int r) { return p.consf_pti(q, static_cast<size_t>(r)) != 0; });
                }
                f.cons_ok[s - 1][mask] = ok;
            }
        }
    }

    // 4. AND filters through the links in use.
    f.qand_on = m.qand_on == 1;
    if (f.qand_on) {
        f.points.and_n = p.n_and;
        fast_grid(p.qand_pk, p.ptiand_pk, p.n_and, f.points.and_mask, f.points.and_pts,
                  [](Byte v) { return v != 0; });
        // Links keep their own number l in both link_mat and ptilink_pk, unlike the filters, while
        // the fast list holds only those in use, one after another.
        for (size_t l = 1; l <= 50; ++l) {
            if (m.link_mat(l, 1) == 0) continue;
            pointfilters::PointFilters::Link& link = f.points.links[static_cast<size_t>(f.points.link_n++)];
            link.n = m.link_mat(l, 1);
            // pack_qand has already refused sizes above 20 and filter numbers outside 1..20 while
            // the filter is on, which keeps these indexes within range.
            for (size_t k = 0; k < static_cast<size_t>(link.n); ++k) {
                // a filter past the enabled ones has no positions and no admitted points
                const int o = m.link_mat(l, k + 2);
                // The number counts enabled filters: with only filters 1 and 5 on, a 2 in the link
                // means filter 5, whose mask is at index 1.
                link.fil[k] = static_cast<std::int8_t>(o <= p.n_and ? o - 1 : -1);
            }
            for (size_t v = 0; v <= 20; ++v)
                if (p.ptilink_pk(l, v + 1) != 0) link.allowed |= 1u << v;
        }
    }

    // 5. OR filters.
    f.qor_on = m.qor_on == 1;
    if (f.qor_on) {
        f.points.or_n = p.n_or;
        // kept as the program always did: an OR filter admits its points only with a 1
        fast_grid(p.qor_pk, p.ptior_pk, p.n_or, f.points.or_mask, f.points.or_pts,
                  [](Byte v) { return v == 1; });
    }

    // 6. Derived formulas: the counts of "0", "1" and "2" of an admitted row.
    f.fder_on = m.fder_on == 1;
    for (size_t r = 1; f.fder_on && r <= static_cast<size_t>(p.n_fder); ++r) {
        const unsigned a = p.fder_pk(r, 1), b = p.fder_pk(r, 2), c = p.fder_pk(r, 3);
        // A row with counts 5, 4 and 3 sets bit 3 of entry [5][4]. Counts above 12 would index
        // outside the table, and no column of 12 signs can reach them.
        if (a <= 12 && b <= 12 && c <= 12) f.fder_allowed[a][b] |= static_cast<std::uint16_t>(1u << c);
    }

    // 7. Sign distances: one table per switched-on sign.
    f.dists_on = m.dists_on == 1;
    if (f.dists_on) {
        for (size_t s = 1; s <= 4; ++s) {
            f.dists_sign[s - 1] = m.dists(s, 12) == 1;
            if (!f.dists_sign[s - 1]) continue;
            for (unsigned mask = 0; mask < 4096; ++mask) {
                bool ok = true;
                int last = 0;
                for (int q = 1; ok && q <= 12; ++q) {
                    if (!((mask >> (q - 1)) & 1u)) continue;
                    // Only neighbouring occurrences are compared: with the sign at 1, 4 and 5,
                    // distances 3 and 1 must both be admitted. A sign that occurs once or not at
                    // all passes. The largest distance is 11, so entry 12 is free to be the
                    // switch.
                    if (last != 0) ok = m.dists(s, static_cast<size_t>(q - last)) == 1;
                    last = q;
                }
                f.dists_ok[s - 1][mask] = ok;
            }
        }
    }

    // 8. Exclusion of exact results: per match the excluded results.
    f.exp_on = m.exp_on == 1;
    for (size_t e = 1; f.exp_on && e <= p.n_twcut; ++e) {
        const unsigned h = p.twcut_pk(1, e), a = p.twcut_pk(2, e), home = p.twcut_pk(3, e);
        // Home position 3 is match index 1; home code 3 with away code 2 gives bit 2 + 4 = 6, the
        // result number 7 that pack_twcut split up.
        f.exp_forbid[(home - 1) / 2] |= static_cast<std::uint16_t>(1u << ((h - 1) + 4 * (a - 1)));
    }

    // 9, 10. Parallels and symmetries.
    f.par_on = m.par_on == 1;
    f.simm_on = m.simm_on == 1;
    // These settings are indexed by the count itself from 0, without the shift by one used in the
    // other tables.
    for (size_t c = 0; c <= 6; ++c) {
        if (m.par(c) != 0) f.par_allowed |= 1u << c;
        if (m.simm(c) != 0) f.simm_allowed |= 1u << c;
    }

    // 11. Sequences. One without signs has no occurrence to find and is skipped.
    f.seq_on = m.seq_on != 0;
    for (size_t n = 1; f.seq_on && n <= p.n_seq; ++n) {
        const int len = p.seq_pk(13, n);
        if (len == 0) continue;
        pointfilters::Sequence& q = f.seqs[static_cast<size_t>(f.seq_n++)];
        q.len = len;
        for (size_t t = 1; t <= static_cast<size_t>(len); ++t)
            q.lane[t - 1] = static_cast<std::uint8_t>(p.seq_pk(t, n) - 1);
        // A sequence of 3 signs can start at positions 1 to 10, mask 1023; one of 12 signs only at
        // position 1, mask 1.
        q.starts = (1u << (13 - len)) - 1; // start positions 1..13 - len
        for (size_t c = 0; c <= 12; ++c)
            if (p.seq_pres_pk(n, c + 1) != 0) q.allowed |= 1u << c;
    }

    // 12, 13. Column distance and picchetto bands over every column value.
    f.distc_on = m.distc_on == 1;
    f.picc_on = m.picc_on == 1;
    f.nouguali = f.picc_on && m.picc_nouguali == 1;
    if (f.distc_on || f.picc_on) {
        for (int v = 0; v <= kMaxVal; ++v) {
            const double avg = media_col(v);
            // The distance limits are stored in single precision, so the average is narrowed too;
            // otherwise a value equal to a limit, such as 8.333, could compare as different.
            const Single s = static_cast<Single>(avg);
            std::uint8_t bits = 0;
            if (s >= p.distc_min && s <= p.distc_max) bits |= 1;
            // Band limits are whole and inclusive, but the average keeps its decimals: value 390
            // averages 32.5 and passes a band 32..40, yet fails a band that ends at 32.
            for (size_t b = 1; b <= p.n_fasce; ++b)
                if (p.fasce_pk(b, 1) <= avg && avg <= p.fasce_pk(b, 2)) {
                    bits |= 2;
                    break;
                }
            f.val_ok[static_cast<size_t>(v)] = bits;
        }
    }
}

} // namespace

void pack_pres(const Module1& m, Prepared& p) {
    p.pres_pk.fill(0);
    for (size_t s = 1; s <= 4; ++s) {
        size_t k = 1;
        for (size_t j = 1; j <= 13; ++j)
            if (m.pres(j, s) == 1) p.pres_pk(k++, s) = static_cast<Byte>(j - 1);
        p.pres_pk(14, s) = static_cast<Byte>(k - 1);
    }
}

void pack_prange(const Module1& m, Prepared& p) {
    p.fasce_pk.fill(0);
    p.n_fasce = 0;
    // With the filter off the table stays empty, so limits that cannot be read do not refuse the
    // run.
    if (m.picc_on != 1) return;
    for (size_t b = 1; b <= 10; ++b) {
        if (m.picc_fasce(b, 3) != 1.0f) continue;
        ++p.n_fasce;
        p.fasce_pk(p.n_fasce, 1) = band_percent(m.picc_fasce(b, 1), b);
        p.fasce_pk(p.n_fasce, 2) = band_percent(m.picc_fasce(b, 2), b);
    }
}

void pack_cons(const Module1& m, Prepared& p) {
    p.consf_pk.fill(0);
    p.consf_pti.fill(0);
    p.n_consf = 0;
    for (size_t r = 1; r <= 16; ++r) {
        if (m.cons_ptifasce(r, 14) != 1) continue;
        // The 16 rows are four bands of four signs each: row 7 is band 2, sign 3.
        const size_t band = (r - 1) / 4 + 1;
        const size_t n = ++p.n_consf;
        for (size_t k = 1; k <= 13; ++k)
            p.consf_pti(n, k) = m.cons_ptifasce(r, k);
        p.consf_pk(n, 1) = static_cast<Byte>(position(m.cons_fasce(band, 1)));
        p.consf_pk(n, 2) = static_cast<Byte>(position(m.cons_fasce(band, 2)));
        p.consf_pk(n, 3) = static_cast<Byte>((r - 1) % 4 + 1);
        // A band that starts after its end holds no position: refused while the filter is on.
        if (m.cons_on == 1 && p.consf_pk(n, 1) > p.consf_pk(n, 2))
            refuse("Consecutività: la fascia n. " + num(band) + " inizia dopo la sua ultima posizione.");
    }
}

void pack_qand(const Module1& m, Prepared& p) {
    pack_grid(m.qand_mat, m.ptiand_mat, p.qand_pk, p.ptiand_pk, p.n_and);
    p.ptilink_pk.fill(0);
    p.n_link = 0;
    const bool on = m.qand_on == 1;
    if (on) check_grid(m.qand_mat, m.ptiand_mat, "Filtri AND");
    for (size_t l = 1; l <= 50; ++l) {
        const bool used = m.link_mat(l, 1) != 0;
        if (used) ++p.n_link;
        const std::string bad =
            "Filtri AND: il collegamento n. " + num(l) + " contiene un valore non ammesso.";
        if (on && used) {
            // The size is checked first because it sets how many columns the next loop reads.
            if (m.link_mat(l, 1) > 20) refuse(bad);
            for (size_t k = 2; k <= m.link_mat(l, 1) + 1u; ++k)
                if (m.link_mat(l, k) < 1 || m.link_mat(l, k) > 20) refuse(bad);
            if (m.ptilink_mat(l, 1) > 21) refuse(bad);
        }
        // The count of a link that is unused, or whose filter is off, has not been checked, so it
        // is capped to keep the reads inside the row.
        const size_t values = std::min<size_t>(m.ptilink_mat(l, 1), 21);
        for (size_t j = 2; j <= values + 1; ++j) {
            const size_t v = m.ptilink_mat(l, j);
            if (v > 20) {
                if (on && used) refuse(bad);
                continue;
            }
            p.ptilink_pk(l, v + 1) = 1;
        }
    }
}

void pack_qor(const Module1& m, Prepared& p) {
    pack_grid(m.qor_mat, m.ptior_mat, p.qor_pk, p.ptior_pk, p.n_or);
    if (m.qor_on == 1) check_grid(m.qor_mat, m.ptior_mat, "Filtri OR");
}

void pack_fder(const Module1& m, Prepared& p) {
    p.fder_pk.fill(0);
    // The count needs more than a Byte, since up to 455 rows can be enabled.
    p.n_fder = 0;
    for (size_t r = 1; r <= 455; ++r) {
        if (m.fder(r, 5) != 1) continue;
        ++p.n_fder;
        for (size_t k = 1; k <= 4; ++k)
            p.fder_pk(static_cast<size_t>(p.n_fder), k) = m.fder(r, k);
    }
}

void pack_twcut(const Module1& m, Prepared& p) {
    p.twcut_pk.fill(0);
    p.n_twcut = 0;
    for (size_t k = 1; k <= 6; ++k)
        for (size_t r = 1; r <= 16; ++r) {
            // A 0 marks an excluded result. Row 7 of match 2 becomes home code 3, away code 2,
            // home position 3; six matches of 16 results give at most 96 entries.
            if (m.exp_ris(k, r) != 0) continue;
            const size_t e = ++p.n_twcut;
            p.twcut_pk(1, e) = static_cast<Byte>((r - 1) % 4 + 1);
            p.twcut_pk(2, e) = static_cast<Byte>((r - 1) / 4 + 1);
            p.twcut_pk(3, e) = static_cast<Byte>(2 * k - 1);
        }
}

void pack_seq(const Module1& m, Prepared& p) {
    p.seq_pk.fill(0);
    p.seq_pres_pk.fill(0);
    p.n_seq = 0;
    const bool on = m.seq_on != 0;
    for (size_t q = 1; q <= 20; ++q) {
        if (m.seq_pres(q, 14) != 1) continue;
        const size_t n = ++p.n_seq;
        size_t len = 0;
        for (size_t i = 1; i <= 12; ++i) {
            const Variant& cell = m.seq(i, q);
            // Empty cells are dropped and the signs close up: signs at positions 1 and 4 alone
            // become a sequence of two adjacent signs.
            if (cell == Variant(0)) continue;
            // The starting value is not a sign code, so a cell that cannot be converted ends in
            // the same branch as a wrong number.
            double code = -1;
            try {
                code = cell.toDouble();
            } catch (const vb::ConversionError&) {
            }
            if (code != 1 && code != 2 && code != 3 && code != 4) {
                if (on)
                    refuse("Sequele: la sequela n. " + num(q) +
                           " contiene un segno non ammesso alla posizione " + num(i) + ".");
                continue;
            }
            p.seq_pk(++len, n) = static_cast<Byte>(code);
        }
        p.seq_pk(13, n) = static_cast<Byte>(len);
        for (size_t k = 1; k <= 14; ++k)
            p.seq_pres_pk(n, k) = m.seq_pres(q, k);
    }
}

void pack_distc(const Module1& m, Prepared& p) {
    const double ref = media_col(m.distc_rifperc);
    // Mode 1 uses one tolerance on both sides, any other mode a separate one for each side. A
    // reference value of 390 averages 32.5, so a tolerance of 5 gives 27.5 to 37.5.
    if (m.distc_modo == 1) {
        p.distc_min = static_cast<Single>(ref - static_cast<double>(m.distc_sim));
        p.distc_max = static_cast<Single>(ref + static_cast<double>(m.distc_sim));
    } else {
        p.distc_min = static_cast<Single>(ref - static_cast<double>(m.distc_sx));
        p.distc_max = static_cast<Single>(ref + static_cast<double>(m.distc_dx));
    }
}

Prepared prepare(const Module1& m) {
    Prepared p;
    if (m.pres_on == 1) pack_pres(m, p);
    pack_prange(m, p);
    pack_cons(m, p);
    pack_qand(m, p);
    pack_qor(m, p);
    pack_fder(m, p);
    pack_twcut(m, p);
    pack_seq(m, p);
    pack_distc(m, p);
    // Must stay last: it reads the tables and counts filled above, and it can still refuse a bad
    // interruption band.
    build_fast(m, p);
    return p;
}

double media_col(int col_val) {
    // Value 400 gives 33.3333, written and read back as 33.333. The reference and the column
    // values both pass through here, so equal values still match with a tolerance of 0.
    const Single avg = static_cast<Single>(col_val) / 12.0f;
    return vb::cdblRegional(vb::formatSingle(avg, "00.###"));
}

} // namespace vendaro
