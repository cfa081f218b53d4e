// The preparation of the filter tables: enabled rows only, in the settings' order, with their
// layouts; and the refusal of values that would index outside a table, while their filter is on.
#include "vendaro/engine/Development.h"
#include "vendaro/engine/Prepared.h"
#include "vendaro/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

#include <functional>

namespace vendaro {
namespace {

using testing::fresh_model;

class Prepare : public testing::Italian {};

TEST_F(Prepare, PresencesListTheAdmittedCounts) {
    auto m = fresh_model();
    m->pres_on = 1;
    m->pres(14, 1) = 1; // "0" switched on with no count admitted
    m->pres(14, 4) = 1;
    m->pres(1, 4) = 1; // "M": 0 and 3 occurrences
    m->pres(4, 4) = 1;
    m->pres(13, 2) = 1; // "1": 12 occurrences, its test switched off
    const Prepared p = prepare(*m);
    EXPECT_EQ(p.pres_pk(14, 1), 0);
    EXPECT_EQ(p.pres_pk(14, 4), 2);
    EXPECT_EQ(p.pres_pk(1, 4), 0);
    EXPECT_EQ(p.pres_pk(2, 4), 3);
    EXPECT_EQ(p.pres_pk(14, 2), 1);
    EXPECT_EQ(p.pres_pk(1, 2), 12);
}

TEST_F(Prepare, PicchettoBandsRoundThroughThreeDecimals) {
    auto m = fresh_model();
    m->picc_fasce(1, 3) = 0; // band 1 off
    m->picc_fasce(2, 1) = 32.5f;
    m->picc_fasce(2, 2) = 67.5f;
    m->picc_fasce(2, 3) = 1;
    m->picc_fasce(5, 1) = 33.5f;
    m->picc_fasce(5, 2) = 40.0004f; // "40"
    m->picc_fasce(5, 3) = 1;
    EXPECT_EQ(prepare(*m).n_fasce, 0) << "percentages off";
    m->picc_on = 1;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.n_fasce, 2);
    EXPECT_EQ(p.fasce_pk(1, 1), 32);
    EXPECT_EQ(p.fasce_pk(1, 2), 68);
    EXPECT_EQ(p.fasce_pk(2, 1), 34);
    EXPECT_EQ(p.fasce_pk(2, 2), 40);
}

TEST_F(Prepare, ConsecutivenessRowsCarryTheirBandAndSign) {
    auto m = fresh_model();
    m->cons_fasce(2, 1) = 0;      // a bound of 0 covers position 1
    m->cons_fasce(4, 2) = 13;     // band 4 of an older system ends past the last position
    m->cons_ptifasce(6, 14) = 1;  // band 2, sign "1"
    m->cons_ptifasce(6, 3) = 1;   // value 2
    m->cons_ptifasce(16, 14) = 1; // band 4, sign "M"
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.n_consf, 2);
    EXPECT_EQ(p.consf_pk(1, 1), 1);
    EXPECT_EQ(p.consf_pk(1, 2), 6);
    EXPECT_EQ(p.consf_pk(1, 3), 2);
    EXPECT_EQ(p.consf_pti(1, 3), 1);
    EXPECT_EQ(p.consf_pk(2, 1), 10);
    EXPECT_EQ(p.consf_pk(2, 2), 12);
    EXPECT_EQ(p.consf_pk(2, 3), 4);
}

TEST_F(Prepare, AndFiltersTwoRowsEachAndTheirLinks) {
    auto m = fresh_model();
    m->ptiand_mat(2, 14) = 1; // filter 2 on, without signs
    m->ptiand_mat(5, 14) = 1; // filter 5 on: positions 3 ("0" or "M") and 9 ("2")
    m->ptiand_mat(5, 2) = 1;
    m->qand_mat(3, 5, 1) = 1;
    m->qand_mat(3, 5, 2) = 4;
    m->qand_mat(9, 5, 1) = 3;
    m->qand_mat(11, 5, 2) = 2; // no first sign: the position is not part of the filter
    m->qand_mat(4, 7, 1) = 2;  // filter 7 is off
    m->link_mat(1, 1) = 2;
    m->link_mat(1, 2) = 1;
    m->link_mat(1, 3) = 2;
    m->ptilink_mat(1, 1) = 2;
    m->ptilink_mat(1, 2) = 0;
    m->ptilink_mat(1, 3) = 2;
    m->link_mat(2, 1) = 1;
    m->link_mat(2, 2) = 2;
    const Prepared p = prepare(*m);
    ASSERT_EQ(p.n_and, 2);
    EXPECT_EQ(p.qand_pk(1, 1, 1), 0) << "filter 2 has no position";
    EXPECT_EQ(p.qand_pk(1, 3, 1), 2);
    EXPECT_EQ(p.qand_pk(2, 3, 1), 1);
    EXPECT_EQ(p.qand_pk(2, 3, 2), 4);
    EXPECT_EQ(p.qand_pk(2, 4, 1), 3);
    EXPECT_EQ(p.qand_pk(3, 3, 1), 3);
    EXPECT_EQ(p.qand_pk(3, 4, 1), 9);
    EXPECT_EQ(p.ptiand_pk(2, 2), 1);
    EXPECT_EQ(p.ptiand_pk(2, 14), 1);
    EXPECT_EQ(p.n_link, 2);
    EXPECT_EQ(p.ptilink_pk(1, 1), 1);
    EXPECT_EQ(p.ptilink_pk(1, 2), 0);
    EXPECT_EQ(p.ptilink_pk(1, 3), 1);
}

TEST_F(Prepare, FormulasResultsSequencesAndDistance) {
    auto m = fresh_model();
    for (size_t r = 1; r <= 455; ++r) {
        m->fder(r, 1) = static_cast<Byte>(r % 13);
        m->fder(r, 5) = 1;
    }
    m->exp_ris(2, 2) = 0; // "1-0" of match 2
    m->seq_pres(4, 14) = 1;
    m->seq(2, 4) = 2;
    m->seq(5, 4) = 4;
    m->seq(9, 4) = 1;
    m->seq_pres(4, 3) = 1;
    m->distc_rifperc = 450; // 37.5
    m->distc_modo = 1;
    m->distc_sim = 0.1f;
    Prepared p = prepare(*m);
    EXPECT_EQ(p.n_fder, 455);
    EXPECT_EQ(p.fder_pk(455, 1), 455 % 13);
    ASSERT_EQ(p.n_twcut, 1);
    EXPECT_EQ(p.twcut_pk(1, 1), 2);
    EXPECT_EQ(p.twcut_pk(2, 1), 1);
    EXPECT_EQ(p.twcut_pk(3, 1), 3);
    ASSERT_EQ(p.n_seq, 1);
    EXPECT_EQ(p.seq_pk(13, 1), 3);
    EXPECT_EQ(p.seq_pk(1, 1), 2);
    EXPECT_EQ(p.seq_pk(2, 1), 4);
    EXPECT_EQ(p.seq_pk(3, 1), 1);
    EXPECT_EQ(p.seq_pres_pk(1, 3), 1);
    EXPECT_EQ(p.distc_min, static_cast<Single>(37.5 - static_cast<double>(0.1f)));
    EXPECT_EQ(p.distc_max, static_cast<Single>(37.5 + static_cast<double>(0.1f)));
    m->distc_modo = 0;
    m->distc_rifperc = 449; // 37.41666.. written as 37.417
    m->distc_sx = 2;
    m->distc_dx = 0.5f;
    p = prepare(*m);
    EXPECT_EQ(p.distc_min, static_cast<Single>(37.417 - 2));
    EXPECT_EQ(p.distc_max, static_cast<Single>(37.417 + 0.5));
}

// A bad value of a switched-on filter refuses the run; the same value in a switched-off filter
// is never read.
TEST_F(Prepare, BadValuesRefuseOnlyWhileTheirFilterIsOn) {
    struct Case {
        const char* name;
        std::function<void(Module1&)> spoil;
        std::function<void(Module1&)> on;
        const char* text;
    };
    auto and_filter = [](Module1& m) {
        m.ptiand_mat(1, 14) = 1;
        m.qand_mat(1, 1, 1) = 1;
        m.link_mat(1, 1) = 1;
        m.link_mat(1, 2) = 1;
    };
    const Case cases[] = {
        {"AND sign", [&](Module1& m) { and_filter(m), m.qand_mat(1, 1, 3) = 5; },
         [](Module1& m) { m.qand_on = 1; },
         "Filtri AND: il filtro n. 1 contiene un segno non ammesso alla posizione 1."},
        {"link names filter 0", [&](Module1& m) { and_filter(m), m.link_mat(1, 2) = 0; },
         [](Module1& m) { m.qand_on = 1; },
         "Filtri AND: il collegamento n. 1 contiene un valore non ammesso."},
        {"link names filter 21", [&](Module1& m) { and_filter(m), m.link_mat(1, 2) = 21; },
         [](Module1& m) { m.qand_on = 1; },
         "Filtri AND: il collegamento n. 1 contiene un valore non ammesso."},
        {"link of 21 filters", [&](Module1& m) { and_filter(m), m.link_mat(1, 1) = 21; },
         [](Module1& m) { m.qand_on = 1; },
         "Filtri AND: il collegamento n. 1 contiene un valore non ammesso."},
        {"link admits 21 filters",
         [&](Module1& m) { and_filter(m), m.ptilink_mat(1, 1) = 1, m.ptilink_mat(1, 2) = 21; },
         [](Module1& m) { m.qand_on = 1; },
         "Filtri AND: il collegamento n. 1 contiene un valore non ammesso."},
        {"link admits 22 counts", [&](Module1& m) { and_filter(m), m.ptilink_mat(1, 1) = 22; },
         [](Module1& m) { m.qand_on = 1; },
         "Filtri AND: il collegamento n. 1 contiene un valore non ammesso."},
        {"OR sign", [](Module1& m) { m.ptior_mat(3, 14) = 1, m.qor_mat(12, 3, 1) = 9; },
         [](Module1& m) { m.qor_on = 1; },
         "Filtri OR: il filtro n. 3 contiene un segno non ammesso alla posizione 12."},
        {"sequence sign", [](Module1& m) { m.seq_pres(2, 14) = 1, m.seq(7, 2) = 5; },
         [](Module1& m) { m.seq_on = 1; },
         "Sequele: la sequela n. 2 contiene un segno non ammesso alla posizione 7."},
        {"sequence text", [](Module1& m) { m.seq_pres(2, 14) = 1, m.seq(3, 2) = Variant("x"); },
         [](Module1& m) { m.seq_on = 1; },
         "Sequele: la sequela n. 2 contiene un segno non ammesso alla posizione 3."},
        {"interruption bound", [](Module1& m) { m.int_fasce(3, 5) = 1, m.int_fasce(3, 2) = Variant("x"); },
         [](Module1& m) { m.int_on = 1; }, "Interruzioni: la fascia n. 3 contiene un valore non ammesso."},
        {"consecutiveness band backwards",
         [](Module1& m) { m.cons_ptifasce(5, 14) = 1, m.cons_fasce(2, 1) = 7, m.cons_fasce(2, 2) = 5; },
         [](Module1& m) { m.cons_on = 1; },
         "Consecutività: la fascia n. 2 inizia dopo la sua ultima posizione."},
        {"picchetto bound", [](Module1& m) { m.picc_fasce(1, 2) = 1e9f; }, [](Module1& m) { m.picc_on = 1; },
         "Picchetto: la fascia n. 1 ha un limite non ammesso."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fresh_model();
        c.spoil(*m);
        EXPECT_NO_THROW(prepare(*m));
        c.on(*m);
        try {
            prepare(*m);
            ADD_FAILURE() << "not refused";
        } catch (const DevelopmentRefused& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

// A refused run changes nothing of the model: the earlier result, its state and the derived
// tables stay as they were.
TEST_F(Prepare, RefusedRunLeavesTheModel) {
    struct Case {
        const char* name;
        std::function<void(Module1&)> spoil;
        const char* text;
    };
    const Case cases[] = {
        {"position without signs", [](Module1& m) { m.base(7, 2) = 0; },
         "Ogni posizione deve avere almeno un segno."},
        {"guarantee", [](Module1& m) { m.rid_on = 1, m.rid_gar = 4; },
         "Riduzione: la garanzia scelta non è ammessa."},
        {"filter", [](Module1& m) { m.seq_on = 1, m.seq_pres(1, 14) = 1, m.seq(1, 1) = 9; },
         "Sequele: la sequela n. 1 contiene un segno non ammesso alla posizione 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fresh_model();
        testing::set_base(*m, {"0", "1", "2", "M", "01", "0", "1", "2", "M", "0", "1", "2"});
        m->picchetto(5, 1) = 40;
        m->picc_on = 1;
        ASSERT_FALSE(elab_esegui(*m, {}).stopped);
        const auto before = testing::list_of(*m);
        const auto nsegni = m->nsegni;
        const auto lperc = m->lperc;
        m->base(5, 2) = 0; // a new base, not yet developed
        c.spoil(*m);
        try {
            elab_esegui(*m, {});
            ADD_FAILURE() << "not refused";
        } catch (const DevelopmentRefused& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_FALSE(m->da_elab);
        EXPECT_EQ(m->n_col, 2);
        EXPECT_EQ(testing::list_of(*m).num, before.num);
        EXPECT_EQ(m->nsegni, nsegni);
        EXPECT_EQ(m->lperc.d, lperc.d);
    }
}

} // namespace
} // namespace vendaro
