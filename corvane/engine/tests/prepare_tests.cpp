// Filter preparation: the prepared tables, the checks on values that index arrays, sys_int.
#include "corvane/engine/Prepared.h"
#include "corvane/engine/tests/engine_test_util.h"

#include "vb/number.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::fresh_model;

class PrepareTest : public ::testing::Test {
  protected:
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

    m->picc_on = 1;
    EXPECT_FALSE(sys_int(*m));
    EXPECT_EQ(prepare(*m).prange_n, 1); // range 1, 0 to 100, is on by default
    m->picc_mfasce = 0;
    m->picc_mprime = 1;
    EXPECT_EQ(prepare(*m).prange_n, 0);
}

TEST_F(PrepareTest, PresenceCountsAreListedInIncreasingOrder) {
    for (int c : {7, 2, 5})
        m->pres(2, c + 1) = 1;
    m->pres(2, 15) = 1;
    const Prepared p = prepare(*m);
    EXPECT_EQ(p.pres_nx, 3);
    EXPECT_EQ(p.pres_pk(2, 1), 2);
    EXPECT_EQ(p.pres_pk(2, 2), 5);
    EXPECT_EQ(p.pres_pk(2, 3), 7);
    EXPECT_EQ(p.pres_n1, 0);
}

TEST_F(PrepareTest, AndFilterKeepsOnlyCellsWithAFirstSign) {
    // filter 2 is the first switched-on one; filter 1 stays off
    m->qand(3, 2, 1) = 1;
    m->qand(3, 2, 2) = 3;
    m->qand(9, 2, 1) = 2;
    m->qand(5, 2, 2) = 1; // second slot only: no member
    m->qand_pti(2, 2) = 1;
    m->qand_pti(2, 15) = 1;
    m->qand(1, 1, 1) = 1;
    m->qand_pti(1, 1) = 1;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.qand_n, 1);
    EXPECT_EQ(p.qand_pk(1, 1, 1), 2);
    EXPECT_EQ(p.qand_pk(2, 1, 1), 1);
    EXPECT_EQ(p.qand_pk(2, 1, 2), 3);
    EXPECT_EQ(p.qand_pk(3, 1, 1), 2);
    EXPECT_EQ(p.qand_pk(3, 1, 2), 0);
    EXPECT_EQ(p.qand_pk(2, 2, 1), 3);
    EXPECT_EQ(p.qand_pk(3, 2, 1), 9);
    EXPECT_EQ(p.qand_pti_pk(1, 2), 1);
    EXPECT_EQ(p.qand_pti_pk(1, 15), 0);
}

TEST_F(PrepareTest, LinkTablesAreCutToTheirBounds) {
    m->qand_lfil(1, 1) = 255; // more filters than a link can hold
    m->qand_lfil(1, 2) = 1;
    m->qand_lpti(1, 1) = 255; // more allowed counts than the table holds
    m->qand_lpti(1, 2) = 2;
    m->qand_lpti(1, 3) = 200; // no count of satisfied filters is that large
    m->qand_lfil(2, 1) = 1;
    m->qand_lfil(2, 2) = 1;
    const Prepared p = prepare(*m);
    EXPECT_EQ(p.link_n, 2);
    EXPECT_EQ(p.link_fil(1, 1), 20);
    // the 21 entries the table holds are read: 2, 200 (dropped) and zeros
    EXPECT_EQ(p.link_pk(1, 3), 1);
    EXPECT_EQ(p.link_pk(1, 1), 1);
    int allowed = 0;
    for (int k = 1; k <= 22; ++k)
        allowed += p.link_pk(1, k);
    EXPECT_EQ(allowed, 2);
}

TEST_F(PrepareTest, SequenceDropsEmptyCellsAndSkipsASequenceWithoutSigns) {
    m->seq(2, 4) = 1;
    m->seq(5, 4) = 2;
    m->seq_pti(4, 1) = 1;
    m->seq_pti(4, 15) = 1;
    m->seq_pti(6, 3) = 1; // switched on with no sign
    m->seq_pti(6, 15) = 1;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.seq_n, 1);
    EXPECT_EQ(p.seq_pk(14, 1), 2);
    EXPECT_EQ(p.seq_pk(1, 1), 1);
    EXPECT_EQ(p.seq_pk(2, 1), 2);
    EXPECT_EQ(p.seq_pti_pk(1, 1), 1);
}

TEST_F(PrepareTest, ConsecutivenessRowsPairWithTheirBandAndSignAndBandEndsStayInside) {
    m->cons_pti(5, 15) = 1; // band 2, sign X
    m->cons_pti(5, 3) = 1;
    m->cons_pti(12, 15) = 1; // band 4, sign 2
    m->cons_fasce(4, 1) = 0;
    m->cons_fasce(4, 2) = 14;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.cons_n, 2);
    EXPECT_EQ(p.cons_pk(1, 1), 4);
    EXPECT_EQ(p.cons_pk(1, 2), 6);
    EXPECT_EQ(p.cons_pk(1, 3), 2);
    EXPECT_EQ(p.cons_pti_pk(1, 3), 1);
    EXPECT_EQ(p.cons_pk(2, 1), 1);
    EXPECT_EQ(p.cons_pk(2, 2), 13);
    EXPECT_EQ(p.cons_pk(2, 3), 3);
}

TEST_F(PrepareTest, DerivedFormulasInModelOrder) {
    m->fder(3, 1) = 5;
    m->fder(3, 2) = 4;
    m->fder(3, 3) = 4;
    m->fder(3, 4) = 1;
    m->fder(1, 1) = 13;
    m->fder(1, 4) = 1;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.fder_n, 2);
    EXPECT_EQ(p.fder_pk(1, 1), 13);
    EXPECT_EQ(p.fder_pk(2, 1), 5);
    EXPECT_EQ(p.fder_pk(2, 2), 4);
    EXPECT_EQ(p.fder_pk(2, 3), 4);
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
    EXPECT_EQ(p.prange_pk(1, 2), 60.063f);
}

TEST_F(PrepareTest, ColumnDistanceBounds) {
    m->distc_sum = 800;
    m->distc_simm = 1;
    m->distc_d = 2.5f;
    Prepared p = prepare(*m);
    EXPECT_EQ(p.distc_lo, 59.038f);
    EXPECT_EQ(p.distc_hi, 64.038f);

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
            m->fder_on = v;
            break;
        case 2:
            m->picc_on = v;
            break;
        case 3:
            m->pres_on = v;
            break;
        case 4:
            m->qand_on = v;
            break;
        case 5:
            m->qor_on = v;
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
    for (int i = 0; i < 12; ++i) {
        flag(i, 1);
        EXPECT_FALSE(sys_int(*m)) << "flag " << i;
        flag(i, 0);
        EXPECT_TRUE(sys_int(*m)) << "flag " << i;
    }
}

} // namespace
} // namespace corvane
