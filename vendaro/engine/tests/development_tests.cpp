// The development run: numbering and values of the columns, the result labels, the growth of
// the lists, the snapshot, and the stop from every place where the run yields.
#include "vendaro/engine/Development.h"
#include "vendaro/engine/tests/engine_test_util.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace vendaro {
namespace {

using testing::fresh_model;
using testing::list_of;
using testing::set_base;

class Development : public testing::Italian {
  protected:
    std::unique_ptr<Module1> m = fresh_model();
};

TEST_F(Development, NumbersColumnsInDevelopmentOrder) {
    set_base(*m, {"2", "1", "0", "M", "1", "1", "0", "0", "2", "2", "M", "0"});
    ElabResult r = elab_esegui(*m, {});
    EXPECT_EQ(r.n_integr, 1);
    EXPECT_EQ(list_of(*m).num, std::vector<Long>{1});

    set_base(*m, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0M"});
    r = elab_esegui(*m, {});
    EXPECT_EQ(list_of(*m).num, (std::vector<Long>{1, 2}));
    m->col_pesi();
    EXPECT_EQ(m->col_str(2), "11111111111M");

    set_base(*m, {"01", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "01M"});
    r = elab_esegui(*m, {});
    EXPECT_EQ(r.n_integr, 6);
    EXPECT_EQ(m->n_integr, 6);
    EXPECT_EQ(list_of(*m).num, (std::vector<Long>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(m->da_elab);
}

TEST_F(Development, ColumnValuesFromThePercentages) {
    set_base(*m, {"01", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2M"});
    m->picchetto(1, 1) = 40;
    m->picchetto(1, 2) = 60;
    m->picchetto(12, 3) = 25;
    m->picchetto(12, 4) = 75;
    m->picchetto(5, 1) = 100;
    elab_esegui(*m, {});
    EXPECT_EQ(list_of(*m).perc, (std::vector<Integer>{0, 0, 0, 0})) << "percentages off";
    m->picc_on = 1; // band 1 covers 0 to 100
    elab_esegui(*m, {});
    EXPECT_EQ(list_of(*m).perc, (std::vector<Integer>{165, 215, 185, 235}));
    // The column distance uses the typed percentages as well.
    m->picc_on = 0;
    m->distc_on = 1;
    m->distc_modo = 1;
    m->distc_rifperc = 200;
    m->distc_sim = 1.5f;
    elab_esegui(*m, {});
    EXPECT_EQ(list_of(*m).perc, (std::vector<Integer>{215, 185})) << "16.667 +- 1.5";
}

TEST_F(Development, EqualValuesKeepTheFirstColumnOnly) {
    set_base(*m, {"01", "01", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    m->picchetto(1, 1) = 10;
    m->picchetto(1, 2) = 20;
    m->picchetto(2, 1) = 20;
    m->picchetto(2, 2) = 10;
    m->picc_on = 1;
    m->picc_nouguali = 1;
    elab_esegui(*m, {});
    EXPECT_EQ(list_of(*m).num, (std::vector<Long>{1, 2, 3}));
    EXPECT_EQ(list_of(*m).perc, (std::vector<Integer>{30, 20, 40}));
}

TEST_F(Development, ResultLabels) {
    struct Case {
        const char* name;
        std::vector<std::string> base;
        Long prezzo;
        void (*set)(Module1&);
        const char *colout, *rid, *riduzione, *msg;
    };
    const Case cases[] = {
        {"no filter, no reduction",
         {"01", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "01M"},
         1500,
         [](Module1&) {},
         "Colonne condizionate 6",
         "Colonne ridotte 6",
         "Riduzione del 0,00 %",
         "Costo finale £9.000"},
        {"every column rejected",
         {"01", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "01M"},
         1500,
         [](Module1& sys) { sys.fder_on = 1, sys.rid_on = 1; },
         "Colonne condizionate 0",
         "Colonne ridotte 0",
         "Riduzione del 100,00 %",
         "Costo finale £"},
        {"a cost past 32 bits",
         {"01", "01", "01", "01", "1", "1", "1", "1", "1", "1", "1", "1"},
         2147483647,
         [](Module1&) {},
         "Colonne condizionate 16",
         "Colonne ridotte 16",
         "Riduzione del 0,00 %",
         "Costo finale £34.359.738.352"},
        {"a cost past the 15 digits of a double",
         {"012M", "012M", "012M", "012M", "012M", "012M", "012M", "012M", "012M", "012M", "1", "1"},
         2147483647,
         [](Module1&) {},
         "Colonne condizionate 1048576",
         "Colonne ridotte 1048576",
         "Riduzione del 0,00 %",
         "Costo finale £2.251.799.812.636.672"},
        {"reduced N-1",
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "012M"},
         800,
         [](Module1& sys) { sys.rid_on = 1, sys.rid_gar = 2; },
         "Colonne condizionate 4",
         "Colonne ridotte 1",
         "Riduzione del 75,00 %",
         "Costo finale £800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mm = fresh_model();
        set_base(*mm, c.base);
        mm->prezzo = c.prezzo;
        c.set(*mm);
        std::vector<std::string> developed;
        ElabControl ctl;
        ctl.developed = [&](const std::string& in, const std::string& out) { developed = {in, out}; };
        const ElabResult r = elab_esegui(*mm, ctl);
        ASSERT_FALSE(r.stopped);
        EXPECT_EQ(r.reduced, mm->rid_on == 1 && r.n_cond > 0);
        EXPECT_EQ(developed, (std::vector<std::string>{r.lblcolin, c.colout}));
        EXPECT_EQ(r.lblcolin, "Colonne iniziali " + std::to_string(r.n_integr));
        EXPECT_EQ(r.lblcolout, c.colout);
        EXPECT_EQ(r.lblrid, c.rid);
        EXPECT_EQ(r.Lblriduzione, c.riduzione);
        EXPECT_EQ(r.lblmsg, c.msg);
        // The time is the run's own (a large case can pass a second on a loaded machine): only
        // its form is fixed.
        EXPECT_TRUE(
            std::regex_match(r.lbltime, std::regex("Tempo di elaborazione [0-9]{2}:[0-5][0-9]:[0-5][0-9]")))
            << r.lbltime;
        EXPECT_EQ(r.n_col, mm->n_col);
    }
}

// Matches 1 to 4 with every sign, results 11 to 16 excluded: 10 x 10 x 10 x 10 columns accepted
// out of 65536, the 10000th far from a multiple of 1000 columns.
TEST_F(Development, ListsGrowRightAfterTheTenThousandthColumn) {
    set_base(*m, {"012M", "012M", "012M", "012M", "012M", "012M", "012M", "012M", "0", "0", "0", "0"});
    m->exp_on = 1;
    for (size_t k = 1; k <= 4; ++k)
        for (size_t r = 11; r <= 16; ++r)
            m->exp_ris(k, r) = 0;
    elab_esegui(*m, {});
    EXPECT_EQ(m->n_col, 10000);
    EXPECT_EQ(m->col_num.size(), 20001u);
    EXPECT_EQ(m->col_perc.size(), 20001u);
    const Prepared p = prepare(*m);
    EXPECT_EQ(list_of(*m).num, testing::plain_develop(*m, p).num);

    m->exp_ris(1, 10) = 0; // 9000 columns
    elab_esegui(*m, {});
    EXPECT_EQ(m->n_col, 9000);
    EXPECT_EQ(m->col_num.size(), 10001u);
}

// What the window is told of a completed run with its reduction, in order (progress drawn with
// exact ends only at the start and at the ends of the enumeration and of the reduction).
TEST_F(Development, WindowSeesTheStagesInOrder) {
    set_base(*m, {"012M", "012M", "012M", "012M", "012M", "0", "0", "0", "0", "0", "0", "0"});
    m->rid_on = 1;
    std::vector<std::string> seen;
    ElabControl ctl;
    ctl.yield_interval = std::chrono::milliseconds(0);
    ctl.yield = [&] { seen.push_back("yield"); };
    ctl.message = [&](const std::string& t) { seen.push_back(t); };
    ctl.progress = [&](Single f, bool exact) {
        if (exact) seen.push_back("bar " + std::to_string(static_cast<int>(f * 100)));
    };
    ctl.developed = [&](const std::string& in, const std::string& out) { seen.push_back(in + ", " + out); };
    ctl.snapshot = [&] { seen.push_back("snapshot"); };
    const ElabResult r = elab_esegui(*m, ctl);
    std::erase(seen, std::string("yield")); // the yields within the loops come and go with their counts
    EXPECT_EQ(seen, (std::vector<std::string>{"Condizionamento in corso...", "bar 0", "bar 100",
                                              "Colonne iniziali 1024, Colonne condizionate 1024",
                                              "Riduzione in corso...", "bar 100", "snapshot"}));
    EXPECT_TRUE(r.reduced);
    EXPECT_EQ(r.n_col, m->n_col);
    EXPECT_LT(r.n_col, 1024);
}

TEST_F(Development, CompletedRunTakesTheSnapshot) {
    set_base(*m, {"01", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    m->par(3) = 1;
    m->link_txt(1) = "Filtri: 1";
    ASSERT_TRUE(m->cond_diff());
    elab_esegui(*m, {});
    EXPECT_FALSE(m->cond_diff());

    int snapshots = 0;
    ElabControl ctl;
    ctl.snapshot = [&] { ++snapshots; };
    m->simm(2) = 1;
    elab_esegui(*m, ctl);
    EXPECT_EQ(snapshots, 1);
    EXPECT_TRUE(m->cond_diff()) << "the window's snapshot replaces the model's own";
}

// Positions 1 to 6 with every sign: 4096 columns, reduced with N-1. With a yield at every
// chance the yields are: 1 at the start, 2 to 5 after 1000 to 4000 columns, 6 after the
// enumeration, 7 before the reduction, 8 after its first 1000 candidates.
TEST_F(Development, StopAtEveryYieldKeepsNoResultAndCallsNothingMore) {
    struct Case {
        int yield;
        Long n_col;
    };
    const Case cases[] = {{1, 0}, {2, 1000}, {3, 2000}, {6, 4096}, {7, 4096}, {8, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yield);
        auto mm = fresh_model();
        set_base(*mm, {"012M", "012M", "012M", "012M", "012M", "012M", "0", "0", "0", "0", "0", "0"});
        mm->rid_on = 1;
        mm->rid_gar = 2;
        mm->par(1) = 1; // a change since the last snapshot
        int yields = 0;
        int after = 0; // calls after the stopping yield
        ElabControl ctl;
        ctl.yield_interval = std::chrono::milliseconds(0);
        ctl.yield = [&] {
            after += mm->da_elab;
            if (++yields == c.yield) mm->da_elab = true; // the window is closed
        };
        ctl.progress = [&](Single, bool) { after += mm->da_elab; };
        ctl.message = [&](const std::string&) { after += mm->da_elab; };
        ctl.developed = [&](const std::string&, const std::string&) { after += mm->da_elab; };
        ctl.snapshot = [&] { ++after; };
        const ElabResult r = elab_esegui(*mm, ctl);
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(yields, c.yield);
        EXPECT_EQ(after, 0);
        EXPECT_TRUE(mm->da_elab);
        EXPECT_EQ(mm->n_col, c.n_col);
        EXPECT_EQ(mm->col_num.size(), 2u);
        EXPECT_EQ(mm->col_perc.size(), 2u);
        EXPECT_TRUE(mm->cond_diff());
        EXPECT_TRUE(r.lblrid.empty() && r.lblmsg.empty());
    }
}

} // namespace
} // namespace vendaro
