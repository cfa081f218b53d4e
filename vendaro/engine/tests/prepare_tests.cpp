// The preparation of the filter tables, each rule stated by the columns the filter test then
// passes or rejects; and the refusal of values that would index outside a table, while their
// filter is on.
#include "vendaro/engine/Development.h"
#include "vendaro/engine/Prepared.h"
#include "vendaro/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vendaro {
namespace {

using testing::fresh_model;

// Feeds small filter settings and bad values to the preparation and checks what comes out. The
// rules that shape the prepared tables are tested through their effect: a setup changes a fresh
// model, and the listed columns must then pass or fail. Refusals are tested by catching
// DevelopmentRefused and comparing its text, first through prepare alone and then through
// elab_esegui, where the result of an earlier completed run must also survive. Each case builds
// its own model, so a switch or bad value set by one cannot reach the next.
class Prepare : public testing::Italian {};

// Each rule of the preparation, stated by the columns (with their values) that the filter test
// and its plain transcription then pass or reject.
TEST_F(Prepare, EachRuleDecidesTheColumnsOfTheFilterTest) {
    struct Rule {
        const char* what;
        std::function<void(Module1&)> setup;
        // Twelve signs, the expected verdict and, for the percentage filters, the sum of the
        // column's twelve percentages; it is the sum divided by 12 that is compared, so 384 stands
        // for 32.
        std::vector<testing::ColumnCase> columns;
    };
    const Rule rules[] = {
        {"presences admit the counts listed of a switched-on sign",
         [](Module1& m) {
             m.pres_on = 1;
             // Row 14 switches the sign on and row k + 1 admits k occurrences, so rows 1 and 4
             // admit 0 and 3; "MMMM00000000" has four and fails.
             m.pres(14, 4) = 1; // "M": 0 and 3 occurrences
             m.pres(1, 4) = 1;
             m.pres(4, 4) = 1;
             m.pres(13, 2) = 1; // "1": 12 occurrences, its test switched off
         },
         {{"111111111111", true},
          {"MMM000000000", true},
          {"000000000000", true},
          {"M00000000000", false},
          {"MMMM00000000", false}}},
        {"with the percentages off no band is tested",
         [](Module1& m) { m.picc_fasce(1, 3) = 0; },
         {{"000000000000", true, 0}}},
        {"picchetto bands: the switched-on ones, bounds rounded half to even",
         [](Module1& m) {
             m.picc_on = 1;
             // A fresh model starts with band 1 on; left on, it could admit averages that the
             // cases expect to fail.
             m.picc_fasce(1, 3) = 0;     // band 1 off
             // A half goes to the even neighbour: 32.5 becomes 32 but 67.5 becomes 68. So 811 / 12
             // = 67.583 passes, which an upper bound cut down to 67 would reject.
             m.picc_fasce(2, 1) = 32.5f; // 32 to 68
             m.picc_fasce(2, 2) = 67.5f;
             m.picc_fasce(2, 3) = 1;
             m.picc_fasce(5, 1) = 73.5f; // 74 to 80
             m.picc_fasce(5, 2) = 80.0004f;
             m.picc_fasce(5, 3) = 1;
         },
         // Values of twelve percentages: averages 31.917, 32, 67.583, 68, 68.083, 73.5, 73.917,
         // 74, 80 and 80.083.
         {{"000000000000", false, 383},
          {"000000000000", true, 384},
          {"000000000000", true, 811},
          {"000000000000", true, 816},
          {"000000000000", false, 817},
          {"000000000000", false, 882},
          {"000000000000", false, 887},
          {"000000000000", true, 888},
          {"000000000000", true, 960},
          {"000000000000", false, 961}}},
        {"a consecutiveness row pairs with its band and sign; band bounds stay inside 1 to 12",
         [](Module1& m) {
             m.cons_on = 1;
             // The band still ends at 6, so it covers 1 to 6. The run of "000000110000" at 7 and 8
             // lies outside, which leaves length 0 in the band, and that is not admitted.
             m.cons_fasce(2, 1) = 0;     // a bound of 0 covers position 1
             m.cons_fasce(4, 2) = 13;    // band 4 of an older system ends past the last position
             // The row is (band - 1) * 4 + sign, here 4 + 2 = 6. Column 14 switches it on and
             // column n + 1 admits runs of length n.
             m.cons_ptifasce(6, 14) = 1; // band 2, sign "1": runs of two
             m.cons_ptifasce(6, 3) = 1;
             // Row 16 is 3 * 4 + 4. Admitting only length 0 bars "M" from the band, which starts
             // at 10: an "M" at position 9 passes, one at 10 or 12 fails.
             m.cons_ptifasce(16, 14) = 1; // band 4, sign "M": none
             m.cons_ptifasce(16, 1) = 1;
         },
         {{"110000000000", true},
          {"011000000000", true},
          {"110110000000", true},
          {"000110000000", true},
          {"11000000M000", true},
          {"100000000000", false},
          {"111000000000", false},
          {"000000110000", false},
          {"110000000M00", false},
          {"11000000000M", false}}},
        {"AND filters: the switched-on ones, their cells with a first sign, named by the links",
         [](Module1& m) {
             m.qand_on = 1;
             m.ptiand_mat(2, 14) = 1; // filter 2 on, without signs: never satisfied
             m.ptiand_mat(5, 14) = 1; // filter 5 on: one point of position 3 ("0" or "M") and 9 ("2")
             m.ptiand_mat(5, 2) = 1;
             m.qand_mat(3, 5, 1) = 1;
             m.qand_mat(3, 5, 2) = 4;
             m.qand_mat(9, 5, 1) = 3;
             // The last case has "1" at position 11 and no point from 3 or 9; it would pass if
             // this cell counted.
             m.qand_mat(11, 5, 2) = 2; // no first sign: the position is not part of the filter
             m.qand_mat(4, 7, 1) = 2;  // filter 7 is off
             // Links number the switched-on filters in order, not the table rows: 1 means filter 2
             // and 2 means filter 5. As filter 2 is never satisfied, the link holds exactly when
             // filter 5 has its one point; "000000002000" scores two and fails.
             m.link_mat(1, 1) = 2;     // filters 2 and 5, exactly one satisfied
             m.link_mat(1, 2) = 1;
             m.link_mat(1, 3) = 2;
             m.ptilink_mat(1, 1) = 1;
             m.ptilink_mat(1, 2) = 1;
         },
         {{"000000000000", true},
          {"00M000000000", true},
          {"001000002000", true},
          {"000000002000", false},
          {"001000000000", false},
          {"001000000010", false}}},
        {"a link that admits no count rejects every column",
         [](Module1& m) {
             m.qand_on = 1;
             m.ptiand_mat(1, 14) = 1;
             m.ptiand_mat(1, 2) = 1;
             m.qand_mat(1, 1, 1) = 1;
             // The number of admitted counts in ptilink_mat is not set. The first column satisfies
             // the filter and the second does not, so neither one nor zero satisfied filters is
             // accepted.
             m.link_mat(1, 1) = 1;
             m.link_mat(1, 2) = 1;
         },
         {{"000000000000", false}, {"111111111111", false}}},
        {"derived formulas: every switched-on row, the last too, with its counts of 0, 1 and 2",
         [](Module1& m) {
             m.fder_on = 1;
             // The count of "M" is left unset, as it follows from the others: 12 - 5 = 7.
             // "00000MMMMMM2" also has five "0" but fails on its "2".
             m.fder(455, 1) = 5;
             m.fder(455, 5) = 1;
             m.fder(200, 2) = 12;
             m.fder(200, 5) = 1;
             m.fder(100, 1) = 3; // switched off
         },
         {{"00000MMMMMMM", true},
          {"111111111111", true},
          {"000MMMMMMMMM", false},
          {"0000MMMMMMMM", false},
          {"00000MMMMMM2", false}}},
        {"an excluded result of a match rejects its two positions holding it",
         [](Module1& m) {
             m.exp_on = 1;
             m.exp_ris(2, 2) = 0; // "1-0" of match 2: positions 3 and 4
         },
         {{"100000000000", true},
          {"000100000000", true},
          {"001100000000", true},
          {"001000000000", false},
          {"MM10MMMMMMMM", false}}},
        {"a sequence keeps its signs without the empty cells",
         [](Module1& m) {
             m.seq_on = 1;
             m.seq_pres(4, 14) = 1; // "1", "M", "0": exactly twice
             // The signs in rows 2, 5 and 9 are sought side by side, as "1M0". "1M01M01M0000"
             // holds that three times and fails, since only two is admitted.
             m.seq(2, 4) = 2;
             m.seq(5, 4) = 4;
             m.seq(9, 4) = 1;
             m.seq_pres(4, 3) = 1;
         },
         {{"1M01M0000000", true},
          {"0001M01M0222", true},
          {"1M0000000000", false},
          {"000000000000", false},
          {"1M01M01M0000", false}}},
        {"column distance, symmetric: the reference value plus and minus the distance",
         [](Module1& m) {
             m.distc_on = 1;
             m.distc_rifperc = 450; // 37.5
             m.distc_modo = 1;
             m.distc_sim = 0.1f;
         },
         // Averages 37.333, 37.417, 37.583 and 37.667 about 37.4 to 37.6.
         {{"000000000000", false, 448},
          {"000000000000", true, 449},
          {"000000000000", true, 451},
          {"000000000000", false, 452}}},
        {"column distance, asymmetric: the reference through three decimals, then left and right",
         [](Module1& m) {
             m.distc_on = 1;
             m.distc_modo = 0;
             // The bounds become 35.417 and 37.917. The average must go through three decimals
             // too: 425 / 12 = 35.41666.. lies below the left bound, yet written as 35.417 it
             // passes.
             m.distc_rifperc = 449; // 37.41666.. written as 37.417
             m.distc_sx = 2;
             m.distc_dx = 0.5f;
         },
         {{"000000000000", false, 424},
          {"000000000000", true, 425},
          {"000000000000", true, 455},
          {"000000000000", false, 456}}},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.what);
        auto m = fresh_model();
        r.setup(*m);
        testing::expect_columns(*m, r.columns);
    }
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
    // Sets up filter 1 and a link of one filter that names it, so that each AND case has only its
    // own value to spoil. The cases capture this by reference, so it must outlive them.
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
        // Run while the filter is still off. Only the switch changes before the next call, so the
        // refusal there can come from nothing else.
        EXPECT_NO_THROW(prepare(*m));
        c.on(*m);
        try {
            prepare(*m);
            ADD_FAILURE() << "not refused";
        } catch (const DevelopmentRefused& e) {
            // The text also pins the row and position reported: qor_mat(12, 3, 1) must give filter
            // 3, position 12.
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
    // The cases cover the base, the reduction and a filter. Position 7 holds only "1", kept in
    // column 2, so clearing that one cell leaves it without signs.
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
        // Only position 5 has two signs, so the first run yields the 2 columns expected below.
        testing::set_base(*m, {"0", "1", "2", "M", "01", "0", "1", "2", "M", "0", "1", "2"});
        m->picchetto(5, 1) = 40;
        m->picc_on = 1;
        ASSERT_FALSE(elab_esegui(*m, {}).stopped);
        const auto before = testing::list_of(*m);
        const auto nsegni = m->nsegni;
        const auto lperc = m->lperc;
        // Changed after the copies are taken: position 5 keeps only its "0", so a run that derived
        // its tables from the new base before refusing would show in the comparisons.
        m->base(5, 2) = 0; // a new base, not yet developed
        c.spoil(*m);
        try {
            elab_esegui(*m, {});
            ADD_FAILURE() << "not refused";
        } catch (const DevelopmentRefused& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        // A completed run leaves this false. The refused one must not set it, since the earlier
        // columns are still the current result.
        EXPECT_FALSE(m->da_elab);
        EXPECT_EQ(m->n_col, 2);
        EXPECT_EQ(testing::list_of(*m).num, before.num);
        EXPECT_EQ(m->nsegni, nsegni);
        EXPECT_EQ(m->lperc.d, lperc.d);
    }
}

} // namespace
} // namespace vendaro
