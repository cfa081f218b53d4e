// The column filter test, one table of columns per filter; every case is also decided by the
// plain transcription of the test, which must agree.
#include "vendaro/engine/ColumnTest.h"
#include "vendaro/engine/Prepared.h"
#include "vendaro/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace vendaro {
namespace {

using testing::column_of;
using testing::fresh_model;

using Row = testing::ColumnCase;

class Filters : public testing::Italian {
  protected:
    static void check(const Module1& m, std::initializer_list<Row> rows) { testing::expect_columns(m, rows); }
    std::unique_ptr<Module1> m = fresh_model();
};

TEST_F(Filters, Presences) {
    m->pres_on = 1;
    m->pres(14, 4) = 1; // "M": only 0 occurrences
    m->pres(1, 4) = 1;
    check(*m, {{"000000000000", true}, {"00000000000M", false}, {"M1111111111M", false}});
    m->pres(14, 1) = 1; // "0" on, no count admitted
    check(*m, {{"111111111111", false}, {"000000000000", false}});
    m->pres_on = 0;
    check(*m, {{"111111111111", true}});
}

TEST_F(Filters, Interruptions) {
    m->int_on = 1;
    m->int_fasce(1, 5) = 1; // positions 1 to 3, at most 0
    m->int_fasce(1, 4) = 0;
    check(*m, {{"000111111111", true}, {"001111111111", false}, {"100000000000", false}});
    m->int_fasce(1, 5) = 0;
    m->int_fasce(4, 5) = 1; // 10 to 13 covers 10 to 12
    m->int_fasce(4, 2) = 13;
    m->int_fasce(4, 4) = 0;
    check(*m, {{"000000000111", true}, {"000000000112", false}});
    m->int_fasce(4, 5) = 0;
    m->int_gen = 1; // 11 changes exactly
    m->int_min = 11;
    m->int_max = 11;
    check(*m, {{"010101010101", true}, {"010101010100", false}, {"0M2M1M0M1M2M", true}});
}

TEST_F(Filters, Consecutiveness) {
    m->cons_on = 1;
    m->cons_ptigen(1, 14) = 1; // "0": only runs of two
    m->cons_ptigen(1, 3) = 1;
    check(*m, {{"001001111100", true},
               {"011111111111", false},
               {"000111111111", false},
               {"111111111111", false},
               {"111111111100", true}});
    m->cons_ptigen(1, 1) = 1; // value 0 admitted too
    check(*m, {{"111111111111", true}});
    m->cons_ptigen(1, 14) = 0;
    m->cons_ptifasce(8, 14) = 1; // band 2 (positions 4 to 6), "M": runs of one only
    m->cons_ptifasce(8, 2) = 1;
    check(*m, {{"000M0M000000", true},
               {"000MM0000000", false},
               {"000000M00000", false},
               {"00MM00000000", true}}); // the run over 3 and 4 counts 1 inside the band
}

TEST_F(Filters, AndFiltersThroughLinks) {
    m->qand_on = 1;
    m->ptiand_mat(1, 14) = 1; // filter 1: "1" or "M" at position 1, one point
    m->qand_mat(1, 1, 1) = 2;
    m->qand_mat(1, 1, 2) = 4;
    m->ptiand_mat(1, 2) = 1;
    m->ptiand_mat(2, 14) = 1; // filter 2: "2" at position 2, one point
    m->qand_mat(2, 2, 1) = 3;
    m->ptiand_mat(2, 2) = 1;
    m->link_mat(1, 1) = 2; // both satisfied
    m->link_mat(1, 2) = 1;
    m->link_mat(1, 3) = 2;
    m->ptilink_mat(1, 1) = 1;
    m->ptilink_mat(1, 2) = 2;
    check(*m,
          {{"120000000000", true}, {"M20000000000", true}, {"100000000000", false}, {"020000000000", false}});
    // A link naming a filter past the enabled ones: that filter is never satisfied.
    m->link_mat(1, 3) = 3;
    m->ptilink_mat(1, 2) = 1;
    check(*m, {{"120000000000", true}, {"020000000000", false}});
    // Links are tested wherever they stand: an empty row before a link in use is skipped.
    m->link_mat(2, 1) = m->link_mat(1, 1);
    m->link_mat(2, 2) = m->link_mat(1, 2);
    m->link_mat(2, 3) = m->link_mat(1, 3);
    m->ptilink_mat(2, 1) = 1;
    m->ptilink_mat(2, 2) = 1;
    m->link_mat(1, 1) = 0;
    m->ptilink_mat(1, 1) = 0;
    const Prepared p = prepare(*m);
    EXPECT_TRUE(vercond(column_signs(column_of("120000000000")), 0, p, ValueSet{}));
    EXPECT_FALSE(vercond(column_signs(column_of("020000000000")), 0, p, ValueSet{}));
}

TEST_F(Filters, OrFilters) {
    m->qor_on = 1;
    check(*m, {{"000000000000", true}}); // nothing enabled: nothing to satisfy
    m->ptior_mat(1, 14) = 1;
    m->qor_mat(1, 1, 1) = 2;
    m->ptior_mat(1, 2) = 1;
    m->ptior_mat(4, 14) = 1;
    m->qor_mat(2, 4, 1) = 3;
    m->ptior_mat(4, 2) = 1;
    check(*m,
          {{"100000000000", true}, {"020000000000", true}, {"120000000000", true}, {"000000000000", false}});
}

TEST_F(Filters, DerivedFormulas) {
    m->fder_on = 1;
    check(*m, {{"000000000000", false}, {"0120M0120M01", false}});
    m->fder(17, 1) = 3; // three of each sign
    m->fder(17, 2) = 3;
    m->fder(17, 3) = 3;
    m->fder(17, 4) = 3;
    m->fder(17, 5) = 1;
    check(*m, {{"012M012M012M", true}, {"012M012M0120", false}});
}

TEST_F(Filters, SignDistances) {
    m->dists_on = 1;
    m->dists(2, 12) = 1; // "1": only distance 3
    m->dists(2, 3) = 1;
    check(*m, {{"010010000000", true},
               {"010010010010", true},
               {"011000000000", false},
               {"010000000000", true},
               {"000000000000", true}});
}

TEST_F(Filters, ExactResults) {
    m->exp_on = 1;
    m->exp_ris(1, 2) = 0;  // "1-0" of match 1
    m->exp_ris(6, 16) = 0; // "M-M" of match 6
    check(*m, {{"100000000000", false},
               {"010000000000", true},
               {"001000000000", true},
               {"0000000000MM", false},
               {"000000000MM0", true}});
}

TEST_F(Filters, ParallelsAndSymmetries) {
    m->par_on = 1;
    m->par(6) = 1;
    check(*m, {{"000000000000", true}, {"100000000000", false}});
    m->par(6) = 0;
    m->par(5) = 1;
    check(*m, {{"000000000000", false}, {"100000000000", true}});
    m->par_on = 0;
    m->simm_on = 1;
    m->simm(6) = 1;
    check(*m, {{"000000000000", true}, {"100000000000", false}, {"012M2112M210", true}});
}

TEST_F(Filters, Sequences) {
    m->seq_on = 1;
    m->seq_pres(1, 14) = 1; // "1", "1": exactly two occurrences
    m->seq(5, 1) = 2;
    m->seq(9, 1) = 2;
    m->seq_pres(1, 3) = 1;
    m->seq_pres(2, 14) = 1; // switched on without signs: nothing to find, never fails
    check(*m,
          {{"111100000000", true}, {"111000000000", false}, {"111110000000", true}, {"000000001111", true}});
}

TEST_F(Filters, ColumnDistanceKeepsItsThreeDecimals) {
    m->distc_on = 1;
    m->distc_modo = 1;
    m->distc_rifperc = 449; // 37.417
    m->distc_sim = 0.416f;  // 37.001 .. 37.833
    // 454 / 12 = 37.8333.. is above 37.833, yet written with three decimals it is 37.833.
    check(*m, {{"000000000000", true, 454},
               {"000000000000", false, 455},
               {"000000000000", true, 445},
               {"000000000000", false, 444}});
    // No distance around 445 / 12 = 37.083: the bounds are that number in single precision, which
    // the average meets only when it is compared in single precision too.
    m->distc_modo = 0;
    m->distc_rifperc = 445;
    m->distc_sx = 0;
    m->distc_dx = 0;
    check(*m, {{"000000000000", true, 445}, {"000000000000", false, 446}, {"000000000000", false, 444}});
}

TEST_F(Filters, PicchettoBands) {
    m->picc_on = 1;
    m->picc_fasce(1, 3) = 0;
    check(*m, {{"000000000000", false, 0}, {"000000000000", false, 600}}); // no band enabled
    m->picc_fasce(3, 1) = 30;
    m->picc_fasce(3, 2) = 32.5f; // stored as 32
    m->picc_fasce(3, 3) = 1;
    check(*m, {{"000000000000", true, 384},
               {"000000000000", false, 390},
               {"000000000000", true, 360},
               {"000000000000", false, 359}});
    // Equal values: a value already in the list fails.
    m->picc_nouguali = 1;
    const Prepared p = prepare(*m);
    ValueSet taken;
    taken.set(370);
    EXPECT_FALSE(vercond(column_signs(column_of("000000000000")), 370, p, taken));
    EXPECT_TRUE(vercond(column_signs(column_of("000000000000")), 371, p, taken));
}

} // namespace
} // namespace vendaro
