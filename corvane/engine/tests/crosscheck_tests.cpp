// A randomized cross-check of the filter test against a plain re-implementation of the filter
// rules that reads the model directly, with no prepared tables: random settings for every
// filter, random columns and sums. Then the development loops against decoding every pos and
// testing it with the plain rules.
#include "corvane/engine/ColumnTest.h"
#include "corvane/engine/Development.h"
#include "corvane/engine/Prepared.h"
#include "corvane/engine/tests/engine_test_util.h"

#include "vb/number.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace corvane {
namespace {

using testing::fresh_model;

double N(const Variant& v) {
    return v.toDouble();
}
// Band limits may be stored as 0 or 14: they are pulled to 1 and 13, so that loops over a band
// stay inside the column.
int band_end(const Variant& v) {
    return std::clamp(static_cast<int>(std::lround(N(v))), 1, 13);
}
// Goes through text and back, so the value keeps just the decimals of the pattern: 12.34567 under
// "0.###" becomes 12.346 before it is narrowed to float.
float read_single(double v, const char* pattern) {
    return static_cast<float>(vb::cdblRegional(vb::format(v, pattern)));
}

// Every run of `sign` within matches from..to must have an allowed length; an absent sign needs
// the length 0 allowed.
template <class Allowed> bool runs_allowed(const Column& col, int sign, int from, int to, Allowed allowed) {
    bool seen = false;
    int len = 0;
    // One step past the end closes a run that reaches `to`. The test j <= to comes first, so with
    // to = 13 the element col[14] is not read. For 1 1 X 1 and sign 1 the lengths checked are 2
    // and 1.
    for (int j = from; j <= to + 1; ++j) {
        if (j <= to && col[j] == sign) {
            ++len;
            seen = true;
            continue;
        }
        if (len > 0 && !allowed(len)) return false;
        len = 0;
    }
    // An absent sign, or a band whose start lies after its end, comes down to whether length 0 is
    // allowed.
    return seen || allowed(0);
}

// Points of AND/OR filter f: its matches whose column sign is the cell's first or second sign.
template <class Grid> int points(const Grid& grid, int f, const Column& col) {
    int pts = 0;
    for (int p = 1; p <= 13; ++p) {
        // The first cell decides whether the match belongs to the filter: a second sign alone is
        // ignored.
        if (N(grid(p, f, 1)) == 0) continue;
        if (col[p] == N(grid(p, f, 1)) || col[p] == N(grid(p, f, 2))) ++pts;
    }
    return pts;
}

bool plain_vercond(const Module1& m, const Column& col, int perc) {
    // 1. Interruptions
    if (m.int_on == 1) {
        for (int b = 1; b <= 4; ++b) {
            if (N(m.int_fasce(b, 5)) != 1) continue;
            int count = 0;
            // Counting starts one match after the band begins, so both matches of a pair lie
            // inside it: band 3..6 compares 3-4, 4-5 and 5-6. A reversed or one-match band counts
            // 0.
            for (int j = band_end(m.int_fasce(b, 1)) + 1; j <= band_end(m.int_fasce(b, 2)); ++j)
                if (col[j] != col[j - 1]) ++count;
            if (count < N(m.int_fasce(b, 3)) || count > N(m.int_fasce(b, 4))) return false;
        }
        if (N(m.int_gen) == 1) {
            int count = 0;
            for (int j = 2; j <= 13; ++j)
                if (col[j] != col[j - 1]) ++count;
            if (count < N(m.int_min) || count > m.int_max) return false;
        }
    }
    // 2. Presences
    if (N(m.pres_on) == 1) {
        for (int s = 1; s <= 3; ++s) {
            // Column 15 switches the row on; columns 1 to 14 hold the flags for 0 to 13
            // occurrences, hence count + 1.
            if (m.pres(s, 15) != 1) continue;
            const int count = static_cast<int>(std::count(col.begin() + 1, col.end(), s));
            if (m.pres(s, count + 1) != 1) return false;
        }
    }
    // 3. Derived formulas
    if (N(m.fder_on) == 1) {
        const auto ones = std::count(col.begin() + 1, col.end(), 1);
        const auto draws = std::count(col.begin() + 1, col.end(), 2);
        bool found = false;
        // Ones and draws fix the third count, because the signs of a column add up to 13. If no
        // formula is selected, nothing is found and the column is rejected.
        for (int f = 1; f <= 105 && !found; ++f)
            found = N(m.fder(f, 4)) == 1 && N(m.fder(f, 1)) == static_cast<double>(ones) &&
                    N(m.fder(f, 2)) == static_cast<double>(draws);
        if (!found) return false;
    }
    // 4. AND filters through the links
    if (N(m.qand_on) == 1) {
        std::vector<int> on;
        // Links name a filter by its place among the enabled ones, not by its own number. With
        // filters 3, 7 and 9 on, a link entry of 2 means filter 7.
        for (int f = 1; f <= 20; ++f)
            if (m.qand_pti(f, 15) == 1) on.push_back(f);
        int links = 0;
        // The count of non-empty rows is used as the last row to visit, so the links must fill the
        // table from row 1 without gaps.
        for (int l = 1; l <= 50; ++l)
            if (m.qand_lfil(l, 1) != 0) ++links;
        for (int l = 1; l <= links; ++l) {
            int satisfied = 0;
            // Cell 1 holds the number of entries that follow. An entry of 0 or beyond the enabled
            // filters adds nothing, and a filter named twice counts twice.
            for (int k = 2; k <= m.qand_lfil(l, 1) + 1; ++k) {
                const int o = m.qand_lfil(l, k);
                if (o < 1 || o > static_cast<int>(on.size())) continue;
                const int f = on[o - 1];
                if (m.qand_pti(f, points(m.qand, f, col) + 1) != 0) ++satisfied;
            }
            // The satisfied count must match one of the listed values exactly. An empty list
            // leaves allowed false, so such a link rejects each column.
            bool allowed = false;
            for (int k = 2; k <= m.qand_lpti(l, 1) + 1; ++k)
                allowed |= m.qand_lpti(l, k) == satisfied;
            if (!allowed) return false;
        }
    }
    // 5. OR filters
    if (N(m.qor_on) == 1) {
        // One satisfied filter is enough. any_on lets the column through when the group is on but
        // none of its filters is.
        bool any_on = false, satisfied = false;
        for (int f = 1; f <= 20 && !satisfied; ++f) {
            if (m.qor_pti(f, 15) != 1) continue;
            any_on = true;
            satisfied = m.qor_pti(f, points(m.qor, f, col) + 1) == 1;
        }
        if (any_on && !satisfied) return false;
    }
    // 6. Consecutiveness: general, then the band rows
    if (m.cons_on == 1) {
        for (int s = 1; s <= 3; ++s)
            if (N(m.cons_gen(s, 15)) == 1 &&
                !runs_allowed(col, s, 1, 13, [&](int len) { return N(m.cons_gen(s, len + 1)) != 0; }))
                return false;
        for (int r = 1; r <= 12; ++r) {
            if (m.cons_pti(r, 15) != 1) continue;
            // Three rows per band, one for each sign: row 5 gives band 2 and sign 2.
            const int band = (r - 1) / 3 + 1, s = (r - 1) % 3 + 1;
            if (!runs_allowed(col, s, band_end(m.cons_fasce(band, 1)), band_end(m.cons_fasce(band, 2)),
                              [&](int len) { return m.cons_pti(r, len + 1) != 0; }))
                return false;
        }
    }
    // 7. Sequences
    if (m.seq_on != 0) {
        for (int q = 1; q <= 20; ++q) {
            if (m.seq_pti(q, 15) != 1) continue;
            std::vector<int> signs;
            // Empty cells are dropped and the signs close up: 1, empty, 2 searches for 1 directly
            // followed by 2.
            for (int p = 1; p <= 13; ++p)
                if (N(m.seq(p, q)) != 0) signs.push_back(static_cast<int>(N(m.seq(p, q))));
            const int len = static_cast<int>(signs.size());
            // An empty sequence sets no condition. It also has to leave here, since it would match
            // at once and p += len would never advance.
            if (len == 0) continue;
            int count = 0, p = 1;
            while (p <= 14 - len) {
                bool hit = true;
                for (int t = 1; t <= len && hit; ++t)
                    hit = col[p + t - 1] == signs[t - 1];
                if (hit) {
                    ++count;
                    // Matches do not overlap: after a hit the search resumes behind it, so 1 1 is
                    // found once in 1 1 1 and twice in 1 1 1 1.
                    p += len;
                } else {
                    ++p;
                }
            }
            if (m.seq_pti(q, count + 1) == 0) return false;
        }
    }
    // 8. Parallels, 9. Symmetries
    if (m.par_on == 1) {
        // Compares matches 1..6 with 8..13; match 7 has no partner. The symmetry check below pairs
        // 1-13 through 6-8 instead, so both counts run from 0 to 6.
        int count = 0;
        for (int i = 1; i <= 6; ++i)
            count += col[i] == col[i + 7];
        if (m.par[count] == 0) return false;
    }
    if (m.simm_on == 1) {
        int count = 0;
        for (int i = 1; i <= 6; ++i)
            count += col[i] == col[14 - i];
        if (m.simm[count] == 0) return false;
    }
    // 10. Sign distances
    if (m.dists_on == 1) {
        for (int s = 1; s <= 3; ++s) {
            if (m.dists(s, 13) != 1) continue;
            // 0 means no earlier occurrence, so a sign that appears once or not at all passes.
            // Only neighbouring occurrences are measured: signs at 2, 5 and 6 give distances 3 and
            // 1.
            int last = 0;
            for (int q = 1; q <= 13; ++q) {
                if (col[q] != s) continue;
                if (last != 0 && m.dists(s, q - last) == 0) return false;
                last = q;
            }
        }
    }
    // 11. Column distance, 12. percentage ranges
    const float avg = read_single(perc / 13.0, "0.###");
    if (m.distc_on == 1) {
        const double ref = vb::cdblRegional(vb::format(static_cast<float>(m.distc_sum) / 13.0f, "00.###"));
        // One width serves both sides in symmetric mode, otherwise each side has its own. A
        // distc_sum of 650 gives 50; with distc_sx 2.5 and distc_dx 4 the accepted averages are
        // 47.5 to 54, ends included.
        const float lo = static_cast<float>(ref - (m.distc_simm == 1 ? m.distc_d : m.distc_sx));
        const float hi = static_cast<float>(ref + (m.distc_simm == 1 ? m.distc_d : m.distc_dx));
        if (!(lo <= avg && avg <= hi)) return false;
    }
    if (N(m.picc_on) == 1 && N(m.picc_mfasce) == 1) {
        bool inside = false;
        // The limits are rounded like the average, so a value on a limit compares equal. With no
        // range switched on, the column is rejected.
        for (int r = 1; r <= 5 && !inside; ++r)
            inside = m.prange(r, 3) == 1.0f && read_single(m.prange(r, 1), "0.###") <= avg &&
                     avg <= read_single(m.prange(r, 2), "0.###");
        if (!inside) return false;
    }
    return true;
}

// Random settings for every filter; each filter is enabled with probability `on`, every allowed
// flag is set with probability `allow`.
class RandomSettings {
  public:
    // A fixed seed repeats the run with the same library. Each draw moves the shared generator on,
    // so adding or reordering draws in fill changes the settings that follow.
    explicit RandomSettings(unsigned seed) : rng_(seed) {}

    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Byte flag(double p) { return chance(p) ? 1 : 0; }
    int sign_or_empty(double p_sign) { return chance(p_sign) ? pick(1, 3) : 0; }

    void fill(Module1& m, double on, double allow) {
        m.int_on = flag(on);
        for (int b = 1; b <= 4; ++b) {
            // 0 and 14 reach the clamping in band_end, and the start may come after the end.
            m.int_fasce(b, 1) = static_cast<Byte>(pick(0, 13));
            m.int_fasce(b, 2) = static_cast<Byte>(pick(0, 14));
            m.int_fasce(b, 3) = static_cast<Byte>(pick(0, 3));
            m.int_fasce(b, 4) = static_cast<Byte>(pick(1, 8));
            m.int_fasce(b, 5) = flag(0.5);
        }
        m.int_gen = flag(0.5);
        m.int_min = static_cast<Byte>(pick(0, 5));
        m.int_max = static_cast<Byte>(pick(3, 12));

        m.pres_on = flag(on);
        for (int s = 1; s <= 3; ++s) {
            for (int k = 1; k <= 14; ++k)
                m.pres(s, k) = flag(allow);
            m.pres(s, 15) = flag(0.5);
        }
        m.fder_on = flag(on);
        for (int f = 1; f <= 105; ++f) {
            const int ones = pick(0, 13), draws = pick(0, 13 - ones);
            m.fder(f, 1) = static_cast<Byte>(ones);
            m.fder(f, 2) = static_cast<Byte>(draws);
            m.fder(f, 3) = static_cast<Byte>(13 - ones - draws);
            m.fder(f, 4) = flag(allow);
        }

        auto grid = [&](auto& cells, auto& pti) {
            for (int f = 1; f <= 20; ++f) {
                for (int p = 1; p <= 13; ++p) {
                    cells(p, f, 1) = static_cast<Byte>(sign_or_empty(0.3));
                    cells(p, f, 2) = static_cast<Byte>(sign_or_empty(0.2));
                }
                for (int k = 1; k <= 14; ++k)
                    pti(f, k) = flag(allow * 0.6);
                pti(f, 15) = flag(0.3);
            }
        };
        m.qand_on = flag(on);
        grid(m.qand, m.qand_pti);
        // The rules count non-zero rows to find the links, so rows beyond `links` must hold 0.
        m.qand_lfil.fill(0);
        m.qand_lpti.fill(0);
        const int links = pick(0, 4);
        for (int l = 1; l <= links; ++l) {
            const int n = pick(1, 4);
            m.qand_lfil(l, 1) = static_cast<Byte>(n);
            // Includes 0 and may exceed the number of enabled filters, which reaches the skipped
            // entries of the plain rules.
            for (int k = 2; k <= n + 1; ++k)
                m.qand_lfil(l, k) = static_cast<Byte>(pick(0, 8));
            const int v = pick(0, 4);
            m.qand_lpti(l, 1) = static_cast<Byte>(v);
            for (int k = 2; k <= v + 1; ++k)
                m.qand_lpti(l, k) = static_cast<Byte>(pick(0, n));
        }
        m.qor_on = flag(on);
        grid(m.qor, m.qor_pti);

        m.cons_on = flag(on);
        for (int s = 1; s <= 3; ++s) {
            for (int k = 1; k <= 14; ++k)
                m.cons_gen(s, k) = flag(allow);
            m.cons_gen(s, 15) = flag(0.4);
        }
        for (int b = 1; b <= 4; ++b) {
            m.cons_fasce(b, 1) = static_cast<Byte>(pick(0, 13));
            m.cons_fasce(b, 2) = static_cast<Byte>(pick(0, 14));
        }
        for (int r = 1; r <= 12; ++r) {
            for (int k = 1; k <= 14; ++k)
                m.cons_pti(r, k) = flag(allow);
            m.cons_pti(r, 15) = flag(0.2);
        }

        m.seq_on = flag(on);
        for (int q = 1; q <= 20; ++q) {
            for (int p = 1; p <= 13; ++p)
                m.seq(p, q) = static_cast<Byte>(sign_or_empty(0.15));
            for (int k = 1; k <= 14; ++k)
                m.seq_pti(q, k) = flag(allow);
            m.seq_pti(q, 15) = flag(0.2);
        }
        m.par_on = flag(on);
        m.simm_on = flag(on);
        for (int c = 0; c <= 6; ++c) {
            m.par[c] = flag(allow);
            m.simm[c] = flag(allow);
        }
        m.dists_on = flag(on);
        for (int s = 1; s <= 3; ++s) {
            for (int d = 1; d <= 12; ++d)
                m.dists(s, d) = flag(allow);
            m.dists(s, 13) = flag(0.4);
        }

        m.distc_on = flag(on);
        m.distc_sum = static_cast<Integer>(pick(300, 1000));
        m.distc_simm = flag(0.5);
        m.distc_d = static_cast<float>(pick(0, 300)) / 10.0f;
        m.distc_sx = static_cast<float>(pick(0, 30000)) / 1000.0f;
        m.distc_dx = static_cast<float>(pick(0, 30000)) / 1000.0f;
        m.picc_on = flag(on);
        m.picc_mfasce = flag(0.7);
        // Complement of picc_mfasce, so one of the two modes is set, never both.
        m.picc_mprime = static_cast<Byte>(1 - N(m.picc_mfasce));
        for (int r = 1; r <= 5; ++r) {
            // Four decimals, one more than "0.###" keeps, so the rounding of the limits takes part
            // in the comparison.
            const float lo = static_cast<float>(pick(0, 600000)) / 10000.0f;
            m.prange(r, 1) = lo;
            m.prange(r, 2) = lo + static_cast<float>(pick(0, 400000)) / 10000.0f;
            m.prange(r, 3) = static_cast<float>(flag(0.5));
        }
    }

    Column column() {
        Column c{};
        for (int mm = 1; mm <= 13; ++mm)
            c[mm] = static_cast<Byte>(pick(1, 3));
        return c;
    }

  private:
    std::mt19937 rng_;
};

class CrossCheck : public ::testing::Test {
  protected:
    void SetUp() override { vb::setRegional(vb::Regional{U',', U'.'}); }
};

TEST_F(CrossCheck, VercondAgreesWithThePlainRulesOnRandomSettings) {
    RandomSettings rnd(20261221);
    int accepted = 0, rejected = 0;
    for (int trial = 0; trial < 400; ++trial) {
        auto m = fresh_model();
        // mostly a few filters at a time, so that many columns pass; sometimes all of them
        const double on = trial % 5 == 0 ? 0.9 : 0.25;
        rnd.fill(*m, on, 0.75);
        // vercond receives the prepared tables and not the model, so they are built after fill has
        // written the settings.
        const Prepared p = prepare(*m);
        for (int i = 0; i < 40; ++i) {
            const Column col = rnd.column();
            const int perc = rnd.pick(0, 1300);
            const bool expected = plain_vercond(*m, col, perc);
            ASSERT_EQ(vercond(col, perc, p), expected) << "trial " << trial << " column " << i;
            (expected ? accepted : rejected)++;
        }
    }
    // both outcomes occur often enough for the comparison to mean something
    EXPECT_GT(accepted, 2000);
    EXPECT_GT(rejected, 2000);
}

TEST_F(CrossCheck, DevelopmentAgreesWithDecodingAndThePlainRules) {
    RandomSettings rnd(7);
    for (int trial = 0; trial < 12; ++trial) {
        auto m = fresh_model();
        std::vector<std::string> signs;
        std::vector<int> perc;
        const char* choices[] = {"1", "X", "2", "1X", "X2", "12", "1X2"};
        for (int mm = 1; mm <= 13; ++mm) {
            // Six triples guarantee at least 3^6 = 729 columns whatever the other seven matches
            // draw.
            signs.push_back(mm <= 6 ? "1X2" : choices[rnd.pick(0, 6)]);
            perc.push_back(rnd.pick(0, 60));
        }
        testing::set_forecast(*m, signs, perc);
        rnd.fill(*m, 0.3, 0.8);
        // The expected sums read lperc, so the table is made before either side is computed.
        m->mk_lperc();
        const Prepared p = prepare(*m);
        std::vector<Row> rows;
        ASSERT_TRUE(svil(make_shape(*m), p, rows, RunControl{}));

        std::vector<Row> expected;
        const Long n = integral_size(m->nsegni);
        const Weights w = weights(m->nsegni);
        for (Long pos = 1; pos <= n; ++pos) {
            const auto k = *decode_indexes(pos, m->nsegni);
            Column col{};
            int sum = 0;
            for (int mm = 1; mm <= 13; ++mm) {
                col[mm] = m->lsegni(mm, k[mm]);
                sum += m->lperc(mm, k[mm]);
            }
            ASSERT_EQ(encode(k, w), pos);
            if (plain_vercond(*m, col, sum)) expected.push_back(Row{pos, static_cast<Integer>(sum)});
        }
        // Compares order, positions and sums at once: expected is built in ascending pos, so svil
        // must deliver its rows that way too.
        ASSERT_EQ(rows, expected) << "trial " << trial;
    }
}

} // namespace
} // namespace corvane
