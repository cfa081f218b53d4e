// Filter preparation: each rule as the columns the prepared filter test passes or rejects, the
// rounding of its bounds, sys_int.
#include "corvane/engine/ColumnTest.h"
#include "corvane/engine/Prepared.h"
#include "corvane/engine/tests/engine_test_util.h"

#include "vb/number.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corvane {
namespace {

using testing::fresh_model;

class PrepareTest : public ::testing::Test {
  protected:
    // setRegional is a free function, so the separators live outside the fixture; setting them
    // before each test keeps a test from depending on what ran earlier.
    void SetUp() override { vb::setRegional(vb::Regional{U',', U'.'}); }
    std::unique_ptr<Module1> m = fresh_model();
};

TEST_F(PrepareTest, FreshSystemPreparesNothingAndIsIntegral) {
    EXPECT_TRUE(sys_int(*m));
    const Prepared p = prepare(*m);
    EXPECT_EQ(p.pres_n1 + p.pres_nx + p.pres_n2, 0);
    EXPECT_EQ(p.fder_n, 0);
    EXPECT_EQ(p.qand_n, 0);
    EXPECT_EQ(p.link_n, 0);
    EXPECT_EQ(p.qor_n, 0);
    EXPECT_EQ(p.cons_n, 0);
    EXPECT_EQ(p.seq_n, 0);
    EXPECT_EQ(p.prange_n, 0); // the percentages are disabled

    // The switch alone makes the system non-integral, although the default range runs from 0 to
    // 100: sys_int goes by the flag.
    m->picc_on = 1;
    EXPECT_FALSE(sys_int(*m));
    EXPECT_EQ(prepare(*m).prange_n, 1); // range 1, 0 to 100, is on by default
    // With picc_on still set, these two settings leave no range prepared, so prange_n depends on
    // the mode as well as on the switch.
    m->picc_mfasce = 0;
    m->picc_mprime = 1;
    EXPECT_EQ(prepare(*m).prange_n, 0);
}

// A rule of the preparation, stated by what the prepared test then does: the columns (with their
// sum of percentages) it passes and those it rejects.
struct Rule {
    const char* what;
    std::function<void(Module1&)> setup;
    struct Column {
        const char* signs;
        bool passes;
        int perc = 0;
    };
    std::vector<Column> columns;
};

// AND filter `filter`, switched on: a point for sign `sign` of match `match`, `points` points admitted.
void one_cell_filter(Module1& m, int filter, int match, int sign, int points) {
    // Point counts start at 0 and the index at 1, so a count of n sits at n + 1: 0 to 13 fill
    // places 1 to 14, and place 15 switches the filter on. For one point the call sets places 2
    // and 15.
    m.qand(match, filter, 1) = static_cast<Byte>(sign);
    m.qand_pti(filter, points + 1) = 1;
    m.qand_pti(filter, 15) = 1;
}

TEST_F(PrepareTest, EachRuleDecidesTheColumnsOfTheFilterTest) {
    const Rule rules[] = {
        {"presences admit the counts listed, in any order",
         [](Module1& sys) {
             // Row 2 counts the X signs. The counts 7, 2 and 5 land at places 8, 3 and 6, so
             // columns with 2, 5 or 7 X pass while 3, 0 and 13 are refused.
             sys.pres_on = 1;
             for (int c : {7, 2, 5})
                 sys.pres(2, c + 1) = 1;
             sys.pres(2, 15) = 1;
         },
         {{"XX11111111111", true},
          {"XXXXX11111111", true},
          {"XXXXXXX111111", true},
          {"XXX1111111111", false},
          {"1111111111111", false},
          {"XXXXXXXXXXXXX", false}}},
        {"an AND filter scores its cells with a first sign, and a link names the switched-on ones",
         [](Module1& sys) {
             sys.qand_on = 1;
             // Filter 1 stays off: the link's first filter is filter 2, one point of match 3
             // ("1" or "2") and match 9 ("X"); match 5 has only a second sign.
             sys.qand(1, 1, 1) = 1;
             // Filter 1 admits 0 points but place 15 is not set, so it stays off. The last column,
             // with 1 at match 1, would score a point there and be refused if the filter counted.
             sys.qand_pti(1, 1) = 1;
             sys.qand(3, 2, 1) = 1;
             sys.qand(3, 2, 2) = 3;
             sys.qand(9, 2, 1) = 2;
             sys.qand(5, 2, 2) = 1;
             sys.qand_pti(2, 2) = 1;
             sys.qand_pti(2, 15) = 1;
             // Place 1 of a link's lists holds the length and the entries follow. Here one filter
             // is named, ordinal 1 among the switched-on ones, hence filter 2, and one satisfied
             // filter is asked for.
             sys.qand_lfil(1, 1) = 1;
             sys.qand_lfil(1, 2) = 1;
             sys.qand_lpti(1, 1) = 1;
             sys.qand_lpti(1, 2) = 1;
         },
         {{"XXXXXXXXXXXXX", true},
          {"XX1XXXXX1XXXX", true},
          {"XX2XXXXX1XXXX", true},
          {"XX2XXXXXXXXXX", false},
          {"XXXXXXXX1XXXX", false},
          {"XXXX1XXX1XXXX", false},
          {"1XXXXXXXXXXXX", true}}},
        {"a link names at most 20 filters and reads 21 counts, a count past 21 dropped",
         [](Module1& sys) {
             sys.qand_on = 1;
             // Each filter is met by a 1 at its own match. A filter named in a link is not
             // demanded by itself: thirteen X satisfy neither filter and still pass, since the
             // link admits 0.
             one_cell_filter(sys, 1, 1, 1, 1);
             one_cell_filter(sys, 2, 2, 1, 1);
             sys.qand_lfil(1, 1) = 255; // filters 1 and 2, then 18 ordinals 0: never satisfied
             sys.qand_lfil(1, 2) = 1;
             sys.qand_lfil(1, 3) = 2;
             sys.qand_lpti(1, 1) = 255; // 2, 200 and 19 zeros: 0 or 2 satisfied
             sys.qand_lpti(1, 2) = 2;
             sys.qand_lpti(1, 3) = 200;
         },
         {{"11XXXXXXXXXXX", true}, {"1XXXXXXXXXXXX", false}, {"XXXXXXXXXXXXX", true}}},
        {"a link that admits no count rejects every column",
         [](Module1& sys) {
             // qand_lpti is left alone, so the link's list of counts is empty. An empty list means
             // that no count fits, not that there is no condition: the column that satisfies
             // filter 1 is refused too.
             sys.qand_on = 1;
             one_cell_filter(sys, 1, 1, 1, 1);
             sys.qand_lfil(1, 1) = 1;
             sys.qand_lfil(1, 2) = 1;
         },
         {{"1XXXXXXXXXXXX", false}, {"XXXXXXXXXXXXX", false}}},
        {"a sequence keeps its signs without the empty cells; one without signs is left out",
         [](Module1& sys) {
             sys.seq_on = 1;
             // Sequence 4 has signs in cells 2 and 5 alone; dropping the gaps gives the pair 1X in
             // neighbouring matches. Place 1 admits zero occurrences, so 11111X1111111, with the
             // pair at matches 5 and 6, is refused.
             sys.seq(2, 4) = 1; // "1" then "X": never
             sys.seq(5, 4) = 2;
             sys.seq_pti(4, 1) = 1;
             sys.seq_pti(4, 15) = 1;
             sys.seq_pti(6, 3) = 1; // switched on with no sign
             sys.seq_pti(6, 15) = 1;
         },
         {{"1111111111111", true},
          {"X2X2X2X2X2X21", true},
          {"11111X1111111", false},
          {"X1111111111X1", false}}},
        {"a consecutiveness row pairs with its band and sign; band ends stay inside 1 to 13",
         [](Module1& sys) {
             sys.cons_on = 1;
             // Rows run three to a band, so row = 3 * (band - 1) + sign: 3 * 1 + 2 = 5 for X in
             // band 2, 3 * 3 + 3 = 12 for sign 2 in band 4. In 11XX111111111 the run covers
             // matches 3 and 4, and band 2 sees just one X of it, so the column fails.
             sys.cons_pti(5, 15) = 1; // band 2 (matches 4 to 6), sign X: one run of two
             sys.cons_pti(5, 3) = 1;
             sys.cons_pti(12, 15) = 1; // band 4 from 0 to 14, sign 2: none
             sys.cons_pti(12, 1) = 1;
             sys.cons_fasce(4, 1) = 0;
             sys.cons_fasce(4, 2) = 14;
         },
         {{"111XX11111111", true},
          {"111XX11111XXX", true},
          {"111X111111111", false},
          {"111XXX1111111", false},
          {"11XX111111111", false},
          {"211XX11111111", false},
          {"111XX11111112", false}}},
        {"derived formulas admit their counts of 1 and X",
         [](Module1& sys) {
             sys.fder_on = 1;
             // Five 1, four X and four 2, with place 4 as the switch. The formulas are
             // alternatives: 5-4-4 passes through formula 3 and thirteen 1 through formula 1,
             // while 6-3-4 fits just the formula that is off.
             sys.fder(3, 1) = 5;
             sys.fder(3, 2) = 4;
             sys.fder(3, 3) = 4;
             sys.fder(3, 4) = 1;
             sys.fder(1, 1) = 13;
             sys.fder(1, 4) = 1;
             sys.fder(2, 1) = 6; // switched off
             sys.fder(2, 2) = 3;
         },
         {{"11111XXXX2222", true},
          {"1111111111111", true},
          {"1111XXXXX2222", false},
          {"11111XXX22222", false},
          {"111111XXX2222", false}}},
        {"percentage ranges: only the switched-on ones, on the average percentage",
         [](Module1& sys) {
             sys.picc_on = 1;
             sys.prange(1, 3) = 0;
             sys.prange(3, 1) = 40.12345f;
             sys.prange(3, 2) = 60.0625f;
             sys.prange(3, 3) = 1;
         },
         // 521 to 781 of 1300: averages 40.077, 40.154, 60 and 60.077.
         {{"1111111111111", false, 521},
          {"1111111111111", true, 522},
          {"1111111111111", true, 780},
          {"1111111111111", false, 781}}},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.what);
        // A new model per rule keeps one rule's switches out of the next. vercond is given the
        // Prepared and no model, so prepare has to carry over whatever the rule needs.
        auto model = fresh_model();
        r.setup(*model);
        const Prepared p = prepare(*model);
        for (const Rule::Column& c : r.columns)
            EXPECT_EQ(vercond(testing::column_of(c.signs), c.perc, p), c.passes)
                << c.signs << " perc " << c.perc;
    }
}

TEST_F(PrepareTest, RangeBoundsAreRoundedToThreeDecimals) {
    m->picc_on = 1;
    m->prange(1, 3) = 0;
    m->prange(3, 1) = 40.12345f;
    m->prange(3, 2) = 60.0625f; // an exact half goes away from zero
    m->prange(3, 3) = 1;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.prange_n, 1);
    EXPECT_EQ(p.prange_pk(1, 1), 40.123f);
    // 60.0625 is 60 + 1/16, exact in binary, so the tie is real: rounding halves to even would
    // give 60.062. The range was number 3 in the model and is number 1 here, because the ranges
    // that are off take no place.
    EXPECT_EQ(p.prange_pk(1, 2), 60.063f);
}

TEST_F(PrepareTest, ColumnDistanceBounds) {
    // 800 / 13 = 61.538 is the centre; the symmetric form subtracts and adds distc_d, giving
    // 59.038 and 64.038. distc_on is not set, so prepare works out the bounds without it.
    m->distc_sum = 800;
    m->distc_simm = 1;
    m->distc_d = 2.5f;
    Prepared p = prepare(*m);
    EXPECT_EQ(p.distc_lo, 59.038f);
    EXPECT_EQ(p.distc_hi, 64.038f);

    // The other form takes distc_sx below and distc_dx above the same centre: 61.538 - 1.5 and
    // 61.538 + 0.25. distc_d still holds 2.5 and no longer counts.
    m->distc_simm = 0;
    m->distc_sx = 1.5f;
    m->distc_dx = 0.25f;
    p = prepare(*m);
    EXPECT_EQ(p.distc_lo, 60.038f);
    EXPECT_EQ(p.distc_hi, 61.788f);
}

TEST_F(PrepareTest, AveragePercentageHasThreeDecimals) {
    EXPECT_EQ(average_percentage(800), 61.538f);
    EXPECT_EQ(average_percentage(0), 0.0f);
    EXPECT_EQ(average_percentage(1300), 100.0f);
    EXPECT_EQ(average_percentage(1), 0.077f);
    EXPECT_EQ(average_percentage(kMaxPerc), 255.0f);
}

TEST_F(PrepareTest, SysIntCountsEveryEnableFlag) {
    auto flag = [&](int i, int v) {
        switch (i) {
        case 0:
            m->int_on = static_cast<Byte>(v);
            break;
        case 1:
            m->fder_on = static_cast<Byte>(v);
            break;
        case 2:
            m->picc_on = static_cast<Byte>(v);
            break;
        case 3:
            m->pres_on = static_cast<Byte>(v);
            break;
        case 4:
            m->qand_on = static_cast<Byte>(v);
            break;
        case 5:
            m->qor_on = static_cast<Byte>(v);
            break;
        case 6:
            m->cons_on = static_cast<Byte>(v);
            break;
        case 7:
            m->seq_on = static_cast<Byte>(v);
            break;
        case 8:
            m->par_on = static_cast<Byte>(v);
            break;
        case 9:
            m->simm_on = static_cast<Byte>(v);
            break;
        case 10:
            m->dists_on = static_cast<Byte>(v);
            break;
        case 11:
            m->distc_on = static_cast<Byte>(v);
            break;
        }
    };
    // Each flag is cleared before the next is set, so a failure names the one flag concerned. A
    // new flag needs a case and a higher bound; an index without a case changes nothing and fails
    // the first expectation.
    for (int i = 0; i < 12; ++i) {
        flag(i, 1);
        EXPECT_FALSE(sys_int(*m)) << "flag " << i;
        flag(i, 0);
        EXPECT_TRUE(sys_int(*m)) << "flag " << i;
    }
}

} // namespace
} // namespace corvane
