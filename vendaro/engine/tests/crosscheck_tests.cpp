// A randomized cross-check of the whole engine against the plain transcriptions: random bases,
// percentages and settings of every filter (a few filters on at a time), developed by the engine
// and by the plain nested loops with the plain filter test, then reduced by both.
#include "vendaro/engine/Development.h"
#include "vendaro/engine/Prepared.h"
#include "vendaro/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vendaro {
namespace {

// Checks the fast engine against slow, plain versions of the same rules on random models. One
// generator with a fixed seed feeds every draw, so a round depends on all the draws before it, and
// adding or moving a draw changes the rounds that follow. Each round fills a small base, switches
// on one to three filters, runs the engine and compares its lists with the plain development and,
// when asked for, the plain reduction.
class CrossCheck : public testing::Italian {
  protected:
    std::mt19937 rng{5132};
    // Gives 0 to n - 1; n must not be 0, so callers keep their ranges at one value or more.
    unsigned below(unsigned n) { return static_cast<unsigned>(rng() % n); }
    bool chance(unsigned percent) { return below(100) < percent; }
    Byte bit(unsigned percent) { return chance(percent) ? 1 : 0; }

    void random_base(Module1& m) {
        // At most a few thousand columns.
        for (size_t p = 1; p <= 12; ++p) {
            // The first four positions get 2 to 4 signs and the other eight mostly one, so a base
            // has at least 16 columns and about 660 on average.
            const unsigned n = p <= 4 ? 2 + below(3) : chance(30) ? 2 : 1;
            std::vector<size_t> signs{1, 2, 3, 4};
            // Taking the first n of a shuffled list gives n different signs, which independent
            // draws would not ensure.
            std::shuffle(signs.begin(), signs.end(), rng);
            for (unsigned k = 0; k < n; ++k)
                m.base(p, signs[k]) = 1;
            for (size_t s = 1; s <= 4; ++s)
                m.picchetto(p, s) = static_cast<Integer>(below(101));
        }
    }

    // Fills AND and OR filters alike, as both tables have the same shape. Cells that are skipped
    // keep what they held, and with filters at 0 nothing is written.
    void grid(Arr3<Byte, 12, 20, 3>& mat, Arr2<Byte, 20, 14>& pti, int filters) {
        for (size_t f = 1; f <= static_cast<size_t>(filters); ++f) {
            pti(f, 14) = bit(85);
            for (size_t i = 1; i <= 12; ++i) {
                if (!chance(40)) continue;
                mat(i, f, 1) = static_cast<Byte>(1 + below(4));
                mat(i, f, 2) = static_cast<Byte>(below(5));
                mat(i, f, 3) = chance(30) ? static_cast<Byte>(below(5)) : 0;
            }
            if (chance(10)) mat(1 + below(12), f, 2) = static_cast<Byte>(1 + below(4)); // no first sign
            for (size_t k = 1; k <= 13; ++k)
                pti(f, k) = bit(40);
        }
    }

    // Switches on one filter and draws its settings without clearing earlier ones, so a filter
    // drawn twice in a round can keep cells from the first draw.
    void random_filter(Module1& m, unsigned which) {
        switch (which) {
        case 0: // presences
            m.pres_on = 1;
            for (size_t s = 1; s <= 4; ++s) {
                m.pres(14, s) = bit(60);
                for (size_t c = 1; c <= 13; ++c)
                    m.pres(c, s) = bit(60);
            }
            break;
        case 1: // interruptions, band ends 0..13 included
            m.int_on = 1;
            for (size_t b = 1; b <= 4; ++b) {
                // The ends are drawn independently, so a band may run backwards. The plain test
                // clamps them to 1..12: from 13 to 0 becomes 12 to 1, which counts no
                // interruptions and passes only when the minimum is 0.
                m.int_fasce(b, 1) = static_cast<Integer>(below(14));
                m.int_fasce(b, 2) = static_cast<Integer>(below(14));
                m.int_fasce(b, 3) = static_cast<Integer>(below(3));
                m.int_fasce(b, 4) = static_cast<Integer>(below(12));
                m.int_fasce(b, 5) = static_cast<Integer>(bit(50));
            }
            m.int_gen = bit(50);
            m.int_min = static_cast<Byte>(below(6));
            // The minimum can exceed the maximum, as with 5 and 3, and then no column passes.
            m.int_max = static_cast<Byte>(3 + below(9));
            break;
        case 2: // consecutiveness
            m.cons_on = 1;
            for (size_t s = 1; s <= 4; ++s) {
                m.cons_ptigen(s, 14) = bit(40);
                for (size_t v = 1; v <= 13; ++v)
                    m.cons_ptigen(s, v) = bit(70);
            }
            for (size_t b = 1; b <= 4; ++b) {
                const unsigned from = below(13);
                m.cons_fasce(b, 1) = static_cast<Byte>(from);
                // The upper end falls between the larger of from and 1, and 13: from 12 gives 12
                // or 13, from 0 gives 1 to 13. The argument of below is therefore at least 1.
                m.cons_fasce(b, 2) = static_cast<Byte>(std::max(from, 1u) + below(14 - std::max(from, 1u)));
            }
            for (size_t r = 1; r <= 16; ++r) {
                m.cons_ptifasce(r, 14) = bit(25);
                for (size_t v = 1; v <= 13; ++v)
                    m.cons_ptifasce(r, v) = bit(70);
            }
            break;
        case 3: { // AND filters with links written one after the other
            m.qand_on = 1;
            const int filters = 1 + static_cast<int>(below(5));
            grid(m.qand_mat, m.ptiand_mat, filters);
            const unsigned links = 1 + below(3);
            for (size_t l = 1; l <= links; ++l) {
                const unsigned n = 1 + below(3);
                m.link_mat(l, 1) = static_cast<Byte>(n);
                // The number can be one past the filters just filled, and the same filter can come
                // up twice in a link, in which case the plain test counts it twice.
                for (size_t k = 2; k <= n + 1; ++k)
                    m.link_mat(l, k) = static_cast<Byte>(1 + below(static_cast<unsigned>(filters) + 1));
                Byte values = 0;
                // Admitted totals are packed from entry 2 on, with their number in entry 1: for n
                // = 3 with 0 and 2 drawn, the entries become 2, 0, 2.
                for (unsigned v = 0; v <= n; ++v)
                    if (chance(60)) m.ptilink_mat(l, 2u + values++) = static_cast<Byte>(v);
                m.ptilink_mat(l, 1) = values;
            }
            break;
        }
        case 4: // OR filters, sometimes none enabled
            m.qor_on = 1;
            grid(m.qor_mat, m.ptior_mat, static_cast<int>(below(4)));
            break;
        case 5: { // derived formulas: every composition of 12 into four counts
            m.fder_on = 1;
            size_t r = 0;
            for (int a = 0; a <= 12; ++a)
                for (int b = 0; a + b <= 12; ++b)
                    for (int c = 0; a + b + c <= 12; ++c) {
                        // The loops give 455 rows, and the fourth count is whatever is left of 12,
                        // so each row adds up to 12.
                        ++r;
                        m.fder(r, 1) = static_cast<Byte>(a);
                        m.fder(r, 2) = static_cast<Byte>(b);
                        m.fder(r, 3) = static_cast<Byte>(c);
                        m.fder(r, 4) = static_cast<Byte>(12 - a - b - c);
                        m.fder(r, 5) = bit(30);
                    }
            break;
        }
        case 6: // sign distances
            m.dists_on = 1;
            for (size_t s = 1; s <= 4; ++s) {
                m.dists(s, 12) = bit(50);
                // Entries 1 to 11 cover every possible gap between two positions of a column;
                // entry 12 is the switch for the sign.
                for (size_t d = 1; d <= 11; ++d)
                    m.dists(s, d) = bit(75);
            }
            break;
        case 7: // exact results
            m.exp_on = 1;
            for (size_t k = 1; k <= 6; ++k)
                for (size_t r = 1; r <= 16; ++r)
                    m.exp_ris(k, r) = bit(80);
            break;
        case 8: // parallels and symmetries
            m.par_on = bit(70);
            m.simm_on = bit(70);
            for (size_t c = 0; c <= 6; ++c) {
                m.par(c) = bit(60);
                m.simm(c) = bit(60);
            }
            break;
        case 9: // sequences, one of them maybe without signs
            m.seq_on = 1;
            for (size_t q = 1; q <= 3; ++q) {
                m.seq_pres(q, 14) = bit(80);
                const unsigned cells = below(4);
                // Two draws can hit the same position, so the sequence may end up with fewer signs
                // than cells.
                for (unsigned k = 0; k < cells; ++k)
                    m.seq(1 + below(12), q) = static_cast<Integer>(1 + below(4));
                for (size_t c = 1; c <= 13; ++c)
                    m.seq_pres(q, c) = bit(50);
            }
            break;
        case 10: // column distance
            m.distc_on = 1;
            m.distc_modo = bit(50);
            // 1200 is the largest possible column value, twelve positions at 100 each.
            m.distc_rifperc = static_cast<Integer>(below(1201));
            m.distc_sim = static_cast<Single>(below(200)) / 8.0f;
            m.distc_sx = static_cast<Single>(below(300)) / 10.0f;
            // Tenths have no exact binary form, unlike the eighths above, so limits that need
            // rounding are tried too.
            m.distc_dx = static_cast<Single>(below(300)) * 0.1f;
            break;
        case 11: // picchetto bands and equal values
            m.picc_on = 1;
            // This setting makes the verdict depend on the values accepted earlier, so both runs
            // must visit columns in the same order.
            m.picc_nouguali = bit(40);
            for (size_t b = 1; b <= 10; ++b) {
                m.picc_fasce(b, 1) = static_cast<Single>(below(200)) / 2.0f;
                m.picc_fasce(b, 2) = m.picc_fasce(b, 1) + static_cast<Single>(below(80)) * 0.25f;
                m.picc_fasce(b, 3) = bit(30);
            }
            break;
        }
    }
};

TEST_F(CrossCheck, EngineAgreesWithThePlainRun) {
    long long accepted = 0, developed = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // A new model each round keeps settings and lists from leaking into the next one.
        auto m = testing::fresh_model();
        random_base(*m);
        const unsigned filters = 1 + below(3);
        for (unsigned k = 0; k < filters; ++k)
            random_filter(*m, below(12));
        m->rid_on = bit(40);
        m->rid_gar = static_cast<Byte>(2 + below(2));

        const ElabResult r = elab_esegui(*m, {});
        ASSERT_FALSE(r.stopped);
        const Prepared p = prepare(*m); // nsegni, lsegni and lperc are those of the run
        const testing::PlainList plain = testing::plain_develop(*m, p);
        // n_cond counts the columns accepted before any reduction, so it is compared with the
        // plain development even when the model's list has since been reduced.
        ASSERT_EQ(r.n_cond, static_cast<Long>(plain.num.size()));
        // The plain reduction decodes numbers with the weights that the engine's reduction
        // computed in this run. When nothing was accepted that step is skipped, but the plain
        // version returns on an empty list before it needs them.
        const testing::PlainList want =
            m->rid_on == 1 ? testing::plain_autored(*m, plain, m->rid_gar) : plain;
        const testing::PlainList got = testing::list_of(*m);
        ASSERT_EQ(got.num, want.num);
        ASSERT_EQ(got.perc, want.perc);
        accepted += r.n_cond;
        developed += r.n_integr;
    }
    // The rounds are worth something only when they accept a fair share, but not everything.
    EXPECT_GT(accepted, developed / 20);
    EXPECT_LT(accepted, developed / 2);
}

} // namespace
} // namespace vendaro
