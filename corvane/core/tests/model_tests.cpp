// Corvane system model: defaults, shared procedures and the elaborated snapshot.

#include "corvane/core/ColumnNumber.h"
#include "corvane/core/Module1.h"

#include "vb/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Exercises the one shared system model that model() returns. SetUp puts it back to its state
// before start-up, so no test depends on what an earlier one left behind. Most tests then call
// reset_all, which loads the defaults and also leaves the elaborated copies (the _el fields) equal
// to the live values. From there a test edits live values and calls a shared procedure, or
// compares live and elaborated values: sist_snap copies the live side over, and sist_cmp answers 0
// for equal and -1 for changed.
class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The comma is the decimal sign here, so texts such as "33,5" in the tests below read as
        // 33.5. With other settings their expected roundings would not hold.
        vb::setRegional(vb::Regional{U',', U'.'}); // Italian
        resetModelForTests();
    }
    // Bound when the fixture object is built, before SetUp runs. It stays valid because the reset
    // clears the model in place instead of replacing it.
    Module1& m = model();
};

// Brings a Variant to a double, so an expected whole number matches whichever kind of number the
// box holds.
double num(const Variant& v) {
    return v.toDouble();
}

// ------------------------------------------------------------------ start and reset

TEST_F(ModelTest, BeforeStartUpEverythingIsZeroOrEmpty) {
    // Dirty a few values of different kinds first, otherwise the zeros below could simply be left
    // from SetUp.
    m.nsegni(5) = 2;
    m.sqd(1, 1) = 7;
    m.annulla = true;
    Module1* before = &m;
    resetModelForTests();
    // The reset must keep the object's address, since references such as the fixture's m outlive
    // it.
    EXPECT_EQ(&model(), before);
    EXPECT_EQ(m.nsegni(5), 0);
    EXPECT_EQ(m.sqd(1, 1), 0);
    EXPECT_FALSE(m.annulla);
    EXPECT_EQ(m.k, 0);
    EXPECT_TRUE(m.segni(1).empty());
    // These are zero only before start-up: reset_all later gives int_max 12 and distc_simm 1.
    EXPECT_EQ(m.int_max, 0);
    EXPECT_EQ(m.distc_simm, 0);
    EXPECT_EQ(m.col_cap, 0);
    EXPECT_EQ(m.rid_col.columns(), 0u);
}

TEST_F(ModelTest, ResetAllForecastDefaultsAndNoChange) {
    m.reset_all();
    for (std::size_t i = 1; i <= 13; ++i) {
        for (std::size_t side = 1; side <= 2; ++side) {
            EXPECT_EQ(num(m.sqd(i, side)), 1);
            EXPECT_EQ(num(m.sqd_el(i, side)), 1);
        }
        for (std::size_t s = 1; s <= 3; ++s) {
            EXPECT_EQ(num(m.pron(i, s)), 0);
            EXPECT_EQ(num(m.picc(i, s)), 0);
            EXPECT_EQ(m.pron_el(i, s), 0);
            EXPECT_EQ(m.picc_el(i, s), 0);
        }
        EXPECT_EQ(m.nsegni(i), 0);
        EXPECT_EQ(m.col_vinc(i), "");
    }
    EXPECT_EQ(num(m.picc_on), 0);
    EXPECT_EQ(num(m.n_int), 0);
    EXPECT_EQ(num(m.n_fissi), 0);
    // No sist_snap was called, so reset_all itself must bring the elaborated copies in line with
    // the defaults.
    EXPECT_EQ(m.sist_cmp(), 0);

    EXPECT_EQ((std::vector<std::string>{m.segni(1), m.segni(2), m.segni(3)}),
              (std::vector<std::string>{"1", "X", "2"}));
    // The column codes are powers of two, so a sum of them tells which signs it holds: 1 and 4
    // give 5, which no other choice of signs gives.
    EXPECT_EQ((std::vector<std::string>{m.segni_col(1), m.segni_col(2), m.segni_col(3)}),
              (std::vector<std::string>{"1", "2", "4"}));
    std::vector<std::string> serie;
    for (std::size_t i = 1; i <= 7; ++i)
        serie.push_back(m.serie(i));
    EXPECT_EQ(serie, (std::vector<std::string>{"A", "B", "C1A", "C1B", "C2A", "C2B", "C2C"}));
}

TEST_F(ModelTest, ResetAllFilterDefaults) {
    m.reset_all();
    // Picchetto: range 1 (0..100) on, 2..5 off, mode "per fasce".
    for (std::size_t r = 1; r <= 5; ++r) {
        // Entries 1 and 2 of a range are its ends and entry 3 is its switch. The ranges that are
        // off still carry 0 and 100.
        EXPECT_EQ(m.prange(r, 1), 0.0f);
        EXPECT_EQ(m.prange(r, 2), 100.0f);
        EXPECT_EQ(m.prange(r, 3), r == 1 ? 1.0f : 0.0f);
        EXPECT_EQ(m.prange_el(r, 3), m.prange(r, 3));
    }
    EXPECT_EQ(num(m.picc_mfasce), 1);
    EXPECT_EQ(num(m.picc_mfasce_el), 1);
    EXPECT_EQ(num(m.picc_mprime), 0);
    EXPECT_EQ(m.picc_n, 0);
    EXPECT_EQ(num(m.picc_n_el), 0);

    // Interruptions: 1-3, 4-6, 7-9 at most 2; 10-13 at most 3; all off; general 0..12.
    const int bands[4][5] = {{1, 3, 0, 2, 0}, {4, 6, 0, 2, 0}, {7, 9, 0, 2, 0}, {10, 13, 0, 3, 0}};
    for (std::size_t b = 1; b <= 4; ++b)
        for (std::size_t i = 1; i <= 5; ++i) {
            // The tables count from 1 and the C++ array from 0, so int_fasce(4, 4) is checked
            // against bands[3][3], which is 3.
            EXPECT_EQ(num(m.int_fasce(b, i)), bands[b - 1][i - 1]) << b << "," << i;
            EXPECT_EQ(num(m.int_fasce_el(b, i)), bands[b - 1][i - 1]);
        }
    EXPECT_EQ(m.int_max, 12);
    EXPECT_EQ(m.int_max_el, 12);
    EXPECT_EQ(num(m.int_min), 0);

    // Consecutiveness bands.
    const int cb[4][2] = {{1, 3}, {4, 6}, {7, 9}, {10, 13}};
    for (std::size_t b = 1; b <= 4; ++b)
        for (std::size_t i = 1; i <= 2; ++i) {
            EXPECT_EQ(num(m.cons_fasce(b, i)), cb[b - 1][i - 1]);
            EXPECT_EQ(num(m.cons_fasce_el(b, i)), cb[b - 1][i - 1]);
        }

    // This option starts at 1 even though its filter, distc_on, starts off.
    EXPECT_EQ(m.distc_simm, 1);
    EXPECT_EQ(m.distc_simm_el, 1);

    // No filter enabled, every "allowed" table empty.
    for (Byte b : {m.picc_on, m.pres_on, m.fder_on, m.qand_on, m.qor_on, m.int_gen})
        EXPECT_EQ(b, 0);
    // The elements of a braced range must all have one type, so a flag of a different type cannot
    // simply be added to either list.
    for (Byte b : {m.int_on, m.cons_on, m.seq_on, m.par_on, m.simm_on, m.dists_on, m.distc_on})
        EXPECT_EQ(b, 0);
    // The indexes from here on are mostly the high corners of the tables, so a reset loop that
    // stops one short is more likely to show.
    EXPECT_EQ(num(m.qand(13, 20, 2)), 0);
    EXPECT_EQ(m.qand_pti(20, 15), 0);
    EXPECT_EQ(m.qand_ltxt(50), "");
    EXPECT_EQ(num(m.fder(105, 4)), 0);
    EXPECT_EQ(m.par(0), 0);
}

TEST_F(ModelTest, InitAutoKeepsTheReturnOptions) {
    // Set beforehand to tell apart what init_auto clears (campo_chk, auto_arc) from what it must
    // leave alone (the two auto_solo options).
    m.auto_solosegni = -1;
    m.auto_solopicc = -1;
    m.campo_chk(13) = 1;
    m.auto_arc = 1;
    m.init_auto();
    for (Byte p : {m.peso_cls, m.peso_reti, m.peso_vps, m.peso_arccol, m.peso_arcsqd, m.peso_campo})
        EXPECT_EQ(p, 100);
    EXPECT_EQ(num(m.auto_cls), 0);
    EXPECT_EQ(num(m.auto_reti), 0);
    EXPECT_EQ(num(m.auto_vps), 0);
    EXPECT_EQ(m.auto_arc, 0);
    EXPECT_EQ(m.campo_chk(13), 0);
    EXPECT_EQ(m.auto_rest, -1);
    // Both keep the value given above, so a caller that wants them cleared has to do it itself.
    EXPECT_EQ(m.auto_solosegni, -1);
    EXPECT_EQ(m.auto_solopicc, -1);
}

TEST_F(ModelTest, StartFlags) {
    m.set_start_flags();
    EXPECT_EQ(m.col_cap, 3000);
    // The reset in SetUp leaves annulla false, so the true seen here comes from set_start_flags.
    EXPECT_TRUE(m.annulla);
    EXPECT_EQ(m.rid_fatta, 0);
    EXPECT_EQ(m.upd_lock, 0);
    EXPECT_EQ(m.stampa_ok, 0);
}

// ------------------------------------------------------------------ shared procedures

TEST_F(ModelTest, CalcFdtCountsMatchesAndIntegralColumns) {
    // One forecast with its expected counts. The number of integral columns is the product of the
    // signs of the 13 matches, held as a double.
    struct Case {
        const char* name;
        std::vector<Byte> nsegni; // matches 1..13
        int fissi, doppie, triple;
        double n_int;
    };
    // In the third case 2^9 * 81 gives 41472 columns. In the last, 7 fixed, 2 doubles and 3
    // triples make only 12 matches: match 7 has no sign, belongs to no count and brings the
    // product to 0.
    const std::vector<Case> cases = {
        {"all fixed", std::vector<Byte>(13, 1), 13, 0, 0, 1},
        {"all triple", std::vector<Byte>(13, 3), 0, 0, 13, std::pow(3.0, 13)},
        {"9 doubles 4 triples", {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3}, 0, 9, 4, std::pow(2.0, 9) * 81},
        {"one match without sign", {1, 2, 3, 1, 1, 1, 0, 1, 1, 1, 2, 3, 3}, 7, 2, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale value that calc_fdt must overwrite, also when the result is 0.
        m.n_int = 99;
        for (std::size_t i = 1; i <= 13; ++i)
            m.nsegni(i) = c.nsegni[i - 1];
        m.calc_fdt();
        EXPECT_EQ(num(m.n_fissi), c.fissi);
        EXPECT_EQ(num(m.n_doppie), c.doppie);
        EXPECT_EQ(m.n_triple, c.triple);
        EXPECT_EQ(num(m.n_int), c.n_int);
    }
}

TEST_F(ModelTest, SignAndPercentageListsFollowTheChosenSigns) {
    m.reset_all();
    for (std::size_t i = 1; i <= 13; ++i)
        m.pron(i, 1) = 1; // "1" everywhere ...
    m.pron(4, 1) = 0;     // ... but match 4 plays X and 2
    m.pron(4, 2) = 1;
    m.pron(4, 3) = 1;
    m.picc(4, 1) = "50"; // not chosen: ignored
    m.picc(4, 2) = "33,5";
    m.picc(4, 3) = "34,5";
    m.picc(1, 1) = 100.0; // a number from the automatic percentages

    m.mk_lsegni();
    m.mk_lperc();
    // Chosen signs are packed to the front in sign order and a 0 follows them. Match 4 plays signs
    // 2 and 3, so its list is 2, 3, 0 with no gap for the missing sign 1.
    EXPECT_EQ((std::vector<int>{m.lsegni(4, 1), m.lsegni(4, 2), m.lsegni(4, 3)}),
              (std::vector<int>{2, 3, 0}));
    // Halves round to the even number: 33.5 goes up to 34 and 34.5 goes down to 34. The 50 of the
    // sign that is not chosen takes no slot.
    EXPECT_EQ((std::vector<int>{m.lperc(4, 1), m.lperc(4, 2), m.lperc(4, 3)}), (std::vector<int>{34, 34, 0}));
    EXPECT_EQ((std::vector<int>{m.lsegni(1, 1), m.lsegni(1, 2)}), (std::vector<int>{1, 0}));
    EXPECT_EQ(m.lperc(1, 1), 100);
    // Match 2 does play sign 1, but its percentage is still the default 0. A 0 in lperc therefore
    // does not by itself mark the end of the list, which lsegni does.
    EXPECT_EQ(m.lperc(2, 1), 0);

    // Dropping a sign clears the stale entry behind it.
    m.pron(4, 3) = 0;
    // Only X is left, so the lists shrink from two entries to one. Slot 2 must be written with 0,
    // or a reader would still find the old sign 3.
    m.mk_lsegni();
    m.mk_lperc();
    EXPECT_EQ(m.lsegni(4, 2), 0);
    EXPECT_EQ(m.lperc(4, 2), 0);
}

TEST_F(ModelTest, PercentageThatCannotBeConvertedLeavesListWhole) {
    m.reset_all();
    for (std::size_t i = 1; i <= 13; ++i) {
        m.pron(i, 1) = 1;
        m.picc(i, 1) = 100;
    }
    // Builds a good list first, with 100 for sign 1 of each match. mk_lperc takes the chosen signs
    // from pron, so it needs no mk_lsegni before it.
    m.mk_lperc();
    // An empty text, a word, a number just above the 255 a Byte can hold, and a malformed number.
    for (const Variant& bad : {Variant(""), Variant("abc"), Variant(256), Variant("33.5.1")}) {
        m.picc(7, 1) = bad;
        EXPECT_THROW(m.mk_lperc(), vb::ConversionError);
        // The list built before the failure must still stand. Match 13 comes after the bad match
        // 7, so it would read 0 if the list were cleared before the conversions succeed.
        EXPECT_EQ(m.lperc(1, 1), 100);
        EXPECT_EQ(m.lperc(13, 1), 100);
    }
}

TEST_F(ModelTest, ColumnNumberWeights) {
    for (std::size_t i = 1; i <= 13; ++i)
        m.nsegni(i) = 1;
    m.nsegni(1) = 3;
    m.nsegni(2) = 2;
    // The weight of a match is the product of the sign counts of the matches after it. Match 1 is
    // followed by one double and eleven fixed matches, so it weighs 2, and its own three signs do
    // not count.
    auto w = weights(m.nsegni);
    EXPECT_EQ(w(1), 2);
    for (std::size_t i = 2; i <= 13; ++i)
        EXPECT_EQ(w(i), 1);

    for (std::size_t i = 1; i <= 13; ++i)
        m.nsegni(i) = 3;
    w = weights(m.nsegni);
    // With triples throughout, the weight is 3 for each later match: 1 for match 13, 3 for match
    // 12 and 531441 for match 1. The index is unsigned, but 13 - i does not wrap because i stops
    // at 13.
    for (std::size_t i = 1; i <= 13; ++i)
        EXPECT_EQ(w(i), static_cast<Long>(std::pow(3.0, 13 - i)));
}

TEST_F(ModelTest, ReductionArraysGrowWithAndWithoutPreserve) {
    m.redim_rid(3000, false);
    EXPECT_EQ(m.col_cap, 3000);
    // Columns are numbered from 1 up to the capacity and slot 0 is allocated too, hence one more
    // than the 3000 asked for.
    EXPECT_EQ(m.rid_col.columns(), 3001u);
    EXPECT_EQ(m.rid_pos.size(), 3001u);
    EXPECT_EQ(m.rid_perc.size(), 3001u);
    m.rid_col(13, 3000) = 3;
    m.rid_col(1, 2) = 2;
    // 1594323 is 3^13, the number of columns of thirteen triples. It needs more than 16 bits, so a
    // narrower element type would lose it.
    m.rid_pos[3000] = 1594323;
    m.rid_perc[3000] = 1300;
    // column(c)[i] and rid_col(i, c) must reach the same cell: match first in the call, column
    // first here. Code that walks whole columns depends on it.
    EXPECT_EQ(m.rid_col.column(3000)[13], 3);
    EXPECT_EQ(m.rid_col.column(2)[1], 2);

    // Growing with preserve keeps old cells at the same match and column, and the columns added
    // behind them read 0.
    m.redim_rid(6000, true);
    EXPECT_EQ(m.col_cap, 6000);
    EXPECT_EQ(m.rid_col(13, 3000), 3);
    EXPECT_EQ(m.rid_col(1, 2), 2);
    EXPECT_EQ(m.rid_col(13, 6000), 0);
    EXPECT_EQ(m.rid_pos[3000], 1594323);
    EXPECT_EQ(m.rid_perc[3000], 1300);

    m.redim_rid(10, false);
    EXPECT_EQ(m.rid_col.columns(), 11u);
    // Column 2 still fits in the smaller array, so its 0 shows that a resize without preserve
    // drops the contents and does not merely cut the end.
    EXPECT_EQ(m.rid_col(1, 2), 0);
}

// ------------------------------------------------------------------ elaborated snapshot

struct Edit {
    // Names the row in the failure trace, since all rows run through the same assertions.
    const char* what;
    // Must move the value away from its reset_all default, or the comparison has nothing to
    // detect.
    std::function<void(Module1&)> change;
    std::function<void(Module1&)> undo; // back to the reset default
};

// One value of every compared variable, at the far end of its range where that matters.
const std::vector<Edit>& comparedEdits() {
    // Built once and shared. The lambdas capture nothing and work on the model they are given, so
    // the table carries no state between runs. A variable newly added to the comparison needs a
    // row here, with an undo that restores its default, which is not 0 for sqd, prange,
    // picc_mfasce, int_max, cons_fasce and distc_simm.
    static const std::vector<Edit> edits = {
        {"sqd", [](Module1& m) { m.sqd(13, 2) = 42; }, [](Module1& m) { m.sqd(13, 2) = 1; }},
        {"pron", [](Module1& m) { m.pron(13, 3) = 1; }, [](Module1& m) { m.pron(13, 3) = 0; }},
        {"picc", [](Module1& m) { m.picc(13, 3) = "40"; }, [](Module1& m) { m.picc(13, 3) = "0"; }},
        {"picc_on", [](Module1& m) { m.picc_on = 1; }, [](Module1& m) { m.picc_on = 0; }},
        {"prange", [](Module1& m) { m.prange(5, 2) = 99.5f; }, [](Module1& m) { m.prange(5, 2) = 100; }},
        {"picc_mfasce", [](Module1& m) { m.picc_mfasce = 0; }, [](Module1& m) { m.picc_mfasce = 1; }},
        {"picc_n", [](Module1& m) { m.picc_n = 1000000; }, [](Module1& m) { m.picc_n = 0; }},
        {"picc_mprime", [](Module1& m) { m.picc_mprime = 1; }, [](Module1& m) { m.picc_mprime = 0; }},
        {"picc_escl", [](Module1& m) { m.picc_escl = 1; }, [](Module1& m) { m.picc_escl = 0; }},
        {"int_fasce", [](Module1& m) { m.int_fasce(4, 5) = 1; }, [](Module1& m) { m.int_fasce(4, 5) = 0; }},
        {"int_min", [](Module1& m) { m.int_min = 3; }, [](Module1& m) { m.int_min = 0; }},
        {"int_max", [](Module1& m) { m.int_max = 11; }, [](Module1& m) { m.int_max = 12; }},
        {"int_gen", [](Module1& m) { m.int_gen = 1; }, [](Module1& m) { m.int_gen = 0; }},
        {"int_on", [](Module1& m) { m.int_on = 1; }, [](Module1& m) { m.int_on = 0; }},
        {"pres", [](Module1& m) { m.pres(3, 15) = 1; }, [](Module1& m) { m.pres(3, 15) = 0; }},
        {"pres_on", [](Module1& m) { m.pres_on = 1; }, [](Module1& m) { m.pres_on = 0; }},
        {"fder", [](Module1& m) { m.fder(105, 4) = 1; }, [](Module1& m) { m.fder(105, 4) = 0; }},
        {"fder_on", [](Module1& m) { m.fder_on = 1; }, [](Module1& m) { m.fder_on = 0; }},
        {"qand slot 1", [](Module1& m) { m.qand(1, 1, 1) = 2; }, [](Module1& m) { m.qand(1, 1, 1) = 0; }},
        {"qand slot 2", [](Module1& m) { m.qand(13, 20, 2) = 3; }, [](Module1& m) { m.qand(13, 20, 2) = 0; }},
        {"qand_pti", [](Module1& m) { m.qand_pti(20, 15) = 1; }, [](Module1& m) { m.qand_pti(20, 15) = 0; }},
        {"qand_ltxt", [](Module1& m) { m.qand_ltxt(50) = "F1 F2"; },
         [](Module1& m) { m.qand_ltxt(50) = ""; }},
        {"qand_on", [](Module1& m) { m.qand_on = 1; }, [](Module1& m) { m.qand_on = 0; }},
        {"qor", [](Module1& m) { m.qor(13, 20, 2) = 1; }, [](Module1& m) { m.qor(13, 20, 2) = 0; }},
        {"qor_pti", [](Module1& m) { m.qor_pti(20, 15) = 1; }, [](Module1& m) { m.qor_pti(20, 15) = 0; }},
        {"qor_on", [](Module1& m) { m.qor_on = 1; }, [](Module1& m) { m.qor_on = 0; }},
        {"cons_gen", [](Module1& m) { m.cons_gen(3, 15) = 1; }, [](Module1& m) { m.cons_gen(3, 15) = 0; }},
        {"cons_fasce", [](Module1& m) { m.cons_fasce(4, 2) = 12; },
         [](Module1& m) { m.cons_fasce(4, 2) = 13; }},
        {"cons_pti", [](Module1& m) { m.cons_pti(12, 15) = 1; }, [](Module1& m) { m.cons_pti(12, 15) = 0; }},
        {"cons_on", [](Module1& m) { m.cons_on = 1; }, [](Module1& m) { m.cons_on = 0; }},
        {"distc_rif", [](Module1& m) { m.distc_rif(13) = "X"; }, [](Module1& m) { m.distc_rif(13) = ""; }},
        {"distc_d", [](Module1& m) { m.distc_d = 0.5f; }, [](Module1& m) { m.distc_d = 0; }},
        {"distc_sx", [](Module1& m) { m.distc_sx = 1.25f; }, [](Module1& m) { m.distc_sx = 0; }},
        {"distc_dx", [](Module1& m) { m.distc_dx = 2; }, [](Module1& m) { m.distc_dx = 0; }},
        {"distc_simm", [](Module1& m) { m.distc_simm = 0; }, [](Module1& m) { m.distc_simm = 1; }},
        {"distc_on", [](Module1& m) { m.distc_on = 1; }, [](Module1& m) { m.distc_on = 0; }},
        {"seq", [](Module1& m) { m.seq(13, 20) = 2; }, [](Module1& m) { m.seq(13, 20) = 0; }},
        {"seq_pti", [](Module1& m) { m.seq_pti(20, 15) = 1; }, [](Module1& m) { m.seq_pti(20, 15) = 0; }},
        {"seq_on", [](Module1& m) { m.seq_on = 1; }, [](Module1& m) { m.seq_on = 0; }},
        {"par", [](Module1& m) { m.par(0) = 1; }, [](Module1& m) { m.par(0) = 0; }},
        {"par_on", [](Module1& m) { m.par_on = 1; }, [](Module1& m) { m.par_on = 0; }},
        {"simm", [](Module1& m) { m.simm(6) = 1; }, [](Module1& m) { m.simm(6) = 0; }},
        {"simm_on", [](Module1& m) { m.simm_on = 1; }, [](Module1& m) { m.simm_on = 0; }},
        {"dists", [](Module1& m) { m.dists(3, 13) = 1; }, [](Module1& m) { m.dists(3, 13) = 0; }},
        {"dists_on", [](Module1& m) { m.dists_on = 1; }, [](Module1& m) { m.dists_on = 0; }},
    };
    return edits;
}

TEST_F(ModelTest, EveryComparedValueIsSnapshottedAndCompared) {
    m.reset_all();
    ASSERT_EQ(m.sist_cmp(), 0);
    for (const auto& e : comparedEdits()) {
        SCOPED_TRACE(e.what);
        // First half: only the live side moves, which proves that sist_cmp looks at this variable.
        e.change(m);
        EXPECT_EQ(m.sist_cmp(), -1) << "change not detected";
        e.undo(m);
        EXPECT_EQ(m.sist_cmp(), 0) << "change back not recognised";
        // Second half: the edit goes into the snapshot. Undoing it afterwards must count as a
        // change, because the snapshot now holds the edited value.
        e.change(m);
        m.sist_snap();
        EXPECT_EQ(m.sist_cmp(), 0) << "snapshot did not take the change";
        e.undo(m);
        EXPECT_EQ(m.sist_cmp(), -1);
        m.sist_snap();
        // Each row relies on starting from equal sides. An assertion that stops the test here
        // keeps one bad undo from failing all the rows after it.
        ASSERT_EQ(m.sist_cmp(), 0);
    }
}

TEST_F(ModelTest, ValuesWithoutSnapshotNeverCountAsChange) {
    m.reset_all();
    m.sist_snap();
    // The values from here on are ones sist_cmp must ignore. Some are results of the shared
    // procedures, such as lsegni, lperc and n_int. Note that qand_lfil and qand_lpti are ignored
    // while qand_ltxt is compared.
    m.qand_lfil(50, 21) = 4;
    m.qand_lpti(1, 1) = 1;
    m.distc_sum = 1300;
    m.nsegni(1) = 3;
    m.lsegni(1, 1) = 2;
    m.lperc(1, 1) = 50;
    m.n_int = 3;
    m.n_fissi = 1;
    m.peso_cls = 50;
    m.auto_rest = 0;
    m.campo_chk(1) = 1;
    m.conc_n = "12";
    m.conc_data = "01/02/2003";
    m.n_fin(0) = 10;
    m.rid_tipo = 2;
    m.arc_sqd = "Squad2.mdb";
    m.prezzo = 1000;
    EXPECT_EQ(m.sist_cmp(), 0);
}

TEST_F(ModelTest, NumbersCompareByValueWhateverTheirKind) {
    m.reset_all();
    m.pron(1, 1) = 1;
    m.picc_on = 1;
    m.int_min = 2;
    m.sist_snap();
    m.pron(1, 1) = 1.0; // a real against the Byte snapshot
    m.picc_on = 1.0;    // a real against the Long snapshot
    m.int_min = 2.0;    // a real against a whole number
    m.sqd(1, 1) = 1.0;
    EXPECT_EQ(m.sist_cmp(), 0);
    m.qand_ltxt(1) = "a";
    // Taken again so that only the case of the text can make the next comparison differ.
    m.sist_snap();
    m.qand_ltxt(1) = "A"; // texts compare with their case
    EXPECT_EQ(m.sist_cmp(), -1);
}

TEST_F(ModelTest, PercentageComparesAsTheWholeNumberDeveloped) {
    m.reset_all();
    m.picc(1, 1) = "33,5";
    m.picc(2, 2) = 34.5;
    m.sist_snap();
    // The snapshot stores the rounded whole number: 33.5 and 34.5 both become 34, halves going to
    // even.
    EXPECT_EQ(m.picc_el(1, 1), 34);
    EXPECT_EQ(m.picc_el(2, 2), 34);
    // The live box still holds 33.5, so sist_cmp must round it the same way before comparing it
    // with 34.
    EXPECT_EQ(m.sist_cmp(), 0); // not refused for ever after its development

    struct Case {
        Variant box;
        Integer expected;
    };
    // All are compared with the stored 34. "34,4" rounds to 34 and is equal, "35" and "33" differ,
    // and texts that give no number count as changed instead of raising an error.
    for (const Case& c : {Case{"34", 0}, Case{34, 0}, Case{"33,5", 0}, Case{"34,4", 0}, Case{"35", -1},
                          Case{"33", -1}, Case{"", -1}, Case{"abc", -1}}) {
        SCOPED_TRACE(c.box.isText() ? c.box.toString() : std::to_string(num(c.box)));
        m.picc(1, 1) = c.box;
        EXPECT_EQ(m.sist_cmp(), c.expected);
    }
}

TEST_F(ModelTest, SnapshotOfUnreadablePercentageIsTakenAndReportedChanged) {
    m.reset_all();
    m.picc(5, 2) = "abc";
    m.picc(6, 1) = 300;
    // Unlike mk_lperc, the snapshot accepts a percentage it cannot convert, here a word and a
    // number beyond a Byte, and stores 0 for it.
    EXPECT_NO_THROW(m.sist_snap());
    EXPECT_EQ(m.picc_el(5, 2), 0);
    EXPECT_EQ(m.picc_el(6, 1), 0);
    // The stored 0 must not make an unreadable box look equal, so the comparison reports a change
    // until a real 0 is entered below.
    EXPECT_EQ(m.sist_cmp(), -1);
    m.picc(5, 2) = "0";
    m.picc(6, 1) = 0;
    EXPECT_EQ(m.sist_cmp(), 0);
}

} // namespace
} // namespace corvane
