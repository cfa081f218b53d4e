// The development run: the list passes, the writing into "sist.mdb", the abort, the progress.
#include "corvane/core/ColumnNumber.h"
#include "corvane/engine/Development.h"
#include "corvane/engine/tests/engine_test_util.h"

#include "db/database.h"
#include "db/statement.h"
#include "vb/number.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::fresh_model;
using testing::set_forecast;

// ---- list passes over a fixture with tied sums

struct PassCase {
    const char* name;
    ListPass pass;
    // Counts distinct sums for pass B and rows for pass C. Pass A ignores it: its case passes 0
    // and still keeps four rows.
    Long picc_n;
    std::vector<Row> kept;
};

// googletest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class ListPasses : public ::testing::TestWithParam<PassCase> {};

// Developed rows in pos order; sums 70, 60 (twice) and 50 (twice) are tied.
const std::vector<Row> kDeveloped = {{1, 50}, {2, 60}, {3, 50}, {4, 70}, {5, 60}, {6, 40}, {7, 60}};

TEST_P(ListPasses, KeepRowsInDescendingSumsTiesByAscendingPos) {
    const PassCase& c = GetParam();
    EXPECT_EQ(postelab(c.pass, c.picc_n, kDeveloped), c.kept);
}

// Positions 2, 5 and 7 share the sum 60. A keeps the lowest of them; B with 2 stops after the sums
// 70 and 60, one row each; C with 3 counts rows, so it takes 2 and 5 and leaves 7 out.
INSTANTIATE_TEST_SUITE_P(
    Postelab, ListPasses,
    ::testing::Values(PassCase{"NoPass", ListPass::none, 3, {}},
                      PassCase{"AOnePerSum", ListPass::A, 0, {{4, 70}, {2, 60}, {1, 50}, {6, 40}}},
                      PassCase{"BFirstTwoSums", ListPass::B, 2, {{4, 70}, {2, 60}}},
                      PassCase{"BMoreThanSums", ListPass::B, 10, {{4, 70}, {2, 60}, {1, 50}, {6, 40}}},
                      PassCase{"CCutsInsideTies", ListPass::C, 3, {{4, 70}, {2, 60}, {5, 60}}},
                      PassCase{"CZero", ListPass::C, 0, {}},
                      PassCase{"CMoreThanRows",
                               ListPass::C,
                               99,
                               {{4, 70}, {2, 60}, {5, 60}, {7, 60}, {1, 50}, {3, 50}, {6, 40}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ListPass, FollowsThePercentageOptions) {
    auto m = fresh_model();
    EXPECT_EQ(list_pass(*m), ListPass::none); // percentages disabled
    m->picc_on = 1;
    EXPECT_EQ(list_pass(*m), ListPass::none); // ranges straight into finale
    // The settings build up from one check to the next. picc_escl selects A while the ranges are
    // in use, and B in place of C under picc_mprime.
    m->picc_escl = 1;
    EXPECT_EQ(list_pass(*m), ListPass::A);
    m->picc_mfasce = 0;
    m->picc_mprime = 1;
    EXPECT_EQ(list_pass(*m), ListPass::B);
    m->picc_escl = 0;
    EXPECT_EQ(list_pass(*m), ListPass::C);
    m->picc_mprime = 0; // neither mode: nothing to pass, the rows go straight into finale
    EXPECT_EQ(list_pass(*m), ListPass::none);
}

// ---- the whole run on a temporary program folder

constexpr const char* kPassword = "work-secret";

class DevelopmentRun : public ::testing::Test {
  protected:
    void SetUp() override {
        vb::setRegional(vb::Regional{U',', U'.'});
        char tmpl[] = "/tmp/corvane_engine_XXXXXX";
        // mkdtemp writes the generated name into tmpl, so it has to be a writable array, not a
        // pointer to a literal.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        // Ends in a slash because file names are appended by plain concatenation.
        dir_ = std::string(tmpl) + "/";
        // sist.bak is the template: a run makes sist.mdb from it. The password must be the one
        // that run() and the readers below use.
        db::Database d = db::Database::create(dir_ + "sist.bak", db::connectString(kPassword));
        d.execute("CREATE TABLE prospetto (prosp TEXT)");
        d.execute("CREATE TABLE sviluppo (pos INTEGER, perc INTEGER)");
        d.execute("CREATE TABLE finale (pos INTEGER, perc INTEGER)");
        d.close();
        m->app_path = dir_;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A result of an earlier development, which every run must replace.
    void leave_old_result() {
        db::copyTemplate(dir_ + "sist.bak", dir_ + "sist.mdb");
        db::Database d = db::Database::open(dir_ + "sist.mdb", db::connectString(kPassword));
        d.execute("INSERT INTO finale (pos, perc) VALUES (99, 99)");
        d.execute("INSERT INTO prospetto (prosp) VALUES ('old')");
    }

    std::vector<Row> read(const std::string& table) {
        db::Database d = db::Database::open(dir_ + "sist.mdb", db::connectString(kPassword));
        // rowid gives the order of insertion, so a comparison with postelab checks the order in
        // which the rows were written as well.
        db::Statement q = d.prepare("SELECT pos, perc FROM " + table + " ORDER BY rowid");
        std::vector<Row> rows;
        while (q.step())
            rows.push_back(Row{static_cast<Long>(q.columnInt64(0)), static_cast<Integer>(q.columnInt64(1))});
        return rows;
    }
    long long count(const std::string& table) {
        db::Database d = db::Database::open(dir_ + "sist.mdb", db::connectString(kPassword));
        return d.scalar("SELECT COUNT(*) FROM " + table).toLong();
    }

    // 3^7 * 2^2 = 8748 columns, with percentages that differ between signs.
    void forecast() {
        set_forecast(*m, {"1X2", "1X2", "X2", "1X2", "1", "1X2", "1X", "1X2", "2", "1X2", "X", "1", "1X2"},
                     {5, 12, 20, 0, 33, 7, 15, 9, 40, 11, 25, 30, 2});
    }

    RunResult run(const RunControl& ctl = {}) { return run_development(*m, RunOptions{{}, kPassword}, ctl); }

    // "Prime N" with the percentages on, with or without "Escludi percentuali uguali".
    void prime_n(Long n, bool escl = false) {
        m->picc_on = 1;
        m->picc_mfasce = 0;
        m->picc_mprime = 1;
        m->picc_escl = escl ? 1 : 0;
        m->picc_n = n;
    }

    std::string dir_;
    // Created once per test. Tests that call TearDown and SetUp again get a new folder, but the
    // model keeps its settings apart from app_path.
    std::unique_ptr<Module1> m = fresh_model();
};

TEST_F(DevelopmentRun, NoFilterWritesTheWholeIntegralIntoFinale) {
    forecast();
    leave_old_result();
    ASSERT_TRUE(sys_int(*m));
    int calls = 0;
    double last_value = -1, last_max = -1;
    RunControl ctl;
    ctl.progress = [&](int pass, double value, double maximum) {
        if (pass != 1) return;
        ++calls;
        last_value = value;
        last_max = maximum;
    };
    const RunResult r = run(ctl);

    const Long n = 8748;
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(r.n_int, n);
    EXPECT_EQ(r.n_fin0, n);
    EXPECT_EQ(m->n_fin[0], n);
    EXPECT_FALSE(m->annulla);
    EXPECT_EQ(m->stampa_ok, 0);
    EXPECT_FALSE(r.prime_warning);
    EXPECT_EQ(last_value, n);
    EXPECT_EQ(last_max, n);
    EXPECT_GE(calls, 22);
    EXPECT_LE(calls, 26);

    // the percentage sums are real (distc_simm is 1 by default) and follow the Column number
    const std::vector<Row> finale = read("finale");
    ASSERT_EQ(static_cast<Long>(finale.size()), n);
    for (Long i = 0; i < n; ++i) {
        ASSERT_EQ(finale[i].pos, i + 1);
        const auto k = *decode_indexes(finale[i].pos, m->nsegni);
        int sum = 0;
        for (int mm = 1; mm <= 13; ++mm)
            sum += m->lperc(mm, k[mm]);
        ASSERT_EQ(finale[i].perc, sum);
    }
    // With no list pass the rows go straight into finale. The old row in prospetto is gone because
    // the work file is replaced.
    EXPECT_EQ(count("sviluppo"), 0);
    EXPECT_EQ(count("prospetto"), 0);
}

TEST_F(DevelopmentRun, PercentagesOffAndSymmetricDistanceOffGiveZeroSums) {
    forecast();
    // With the symmetric distance off as well, nothing needs the percentages, so perc is written
    // as 0 while the number of columns stays the same.
    m->distc_simm = 0;
    const RunResult r = run();
    EXPECT_EQ(r.n_fin0, 8748);
    for (const Row& row : read("finale"))
        ASSERT_EQ(row.perc, 0);
}

TEST_F(DevelopmentRun, StopDuringTheLoopsLeavesAnEmptyCopyOfTheTemplate) {
    forecast();
    leave_old_result();
    RunControl ctl;
    // A zero interval lets the first opportunity to yield go through, so the stop arrives at a
    // fixed column and not after a time that varies by machine.
    ctl.yield_interval = std::chrono::milliseconds(0);
    int yields = 0;
    ctl.yield = [&]() {
        if (++yields == 1) m->annulla = true; // the window's "&Annulla"
    };
    const RunResult r = run(ctl);

    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(yields, 1);
    EXPECT_TRUE(m->annulla);
    // No filter is on, so columns visited and accepted are equal: the first yield comes after 4096
    // of them. Changing how often the loops check for it changes this number. The count survives
    // the stop although finale stays empty.
    EXPECT_EQ(m->n_fin[0], 4096); // the columns accepted up to the stop
    EXPECT_EQ(r.n_fin0, 4096);
    EXPECT_EQ(count("finale"), 0);
    EXPECT_EQ(count("sviluppo"), 0);
    EXPECT_EQ(count("prospetto"), 0);
}

TEST_F(DevelopmentRun, StopDuringTheWritesDiscardsTheResult) {
    // false has to come first: the model outlives SetUp, so the settings of prime_n would still be
    // in force in a later round without it.
    for (const bool primeN : {false, true}) { // rows into finale, or into sviluppo first
        SCOPED_TRACE(primeN ? "Prime N" : "no list pass");
        TearDown();
        SetUp();
        forecast();
        leave_old_result();
        if (primeN) prime_n(25);
        RunControl ctl;
        // Pass 1 counts the rows written once the loops are over: "&Annulla" comes meanwhile.
        ctl.progress = [&](int pass, double value, double) {
            // value > 0 passes over a report made before any row is written, so the stop falls
            // among the writes.
            if (pass == 1 && value > 0) m->annulla = true;
        };
        const RunResult r = run(ctl);
        EXPECT_TRUE(r.aborted);
        EXPECT_TRUE(m->annulla);
        EXPECT_EQ(count("finale"), 0);
        EXPECT_EQ(count("sviluppo"), 0);
        EXPECT_EQ(count("prospetto"), 0);
    }
}

TEST_F(DevelopmentRun, CallersStopRequestAlsoDiscardsTheResult) {
    forecast();
    RunControl ctl;
    // The test leaves annulla alone here, so the run itself must set it when the callback asks to
    // stop.
    ctl.stop = [] { return true; };
    const RunResult r = run(ctl);
    EXPECT_TRUE(r.aborted);
    EXPECT_TRUE(m->annulla);
    EXPECT_EQ(count("finale"), 0);
}

TEST_F(DevelopmentRun, PrimeNKeepsTheBestColumnsAndSviluppoKeepsAll) {
    forecast();
    prime_n(25);
    const RunResult r = run();

    const std::vector<Row> sviluppo = read("sviluppo");
    ASSERT_EQ(sviluppo.size(), 8748u);
    EXPECT_EQ(read("finale"), postelab(ListPass::C, 25, sviluppo));
    EXPECT_EQ(r.n_fin0, 25);
    EXPECT_EQ(r.developed, 8748);
    EXPECT_EQ(m->n_fin[0], 25);
    EXPECT_FALSE(r.prime_warning);
}

TEST_F(DevelopmentRun, PrimeNThatCannotBeFilledWarns) {
    forecast();
    // With escl the pass is B, which needs 5000 different sums. The 8748 columns share fewer than
    // that, so finale ends short and the warning names the number found.
    prime_n(5000, true);
    const RunResult r = run();

    const std::vector<Row> finale = read("finale");
    EXPECT_EQ(finale, postelab(ListPass::B, 5000, read("sviluppo")));
    EXPECT_LT(finale.size(), 5000u);
    EXPECT_EQ(r.n_fin0, static_cast<Long>(finale.size()));
    EXPECT_TRUE(r.prime_warning);
    EXPECT_EQ(r.warning,
              "Attenzione: per l'impostazione attuale del sistema non è possibile estrarre le prime "
              "5000 colonne ma solamente le prime " +
                  std::to_string(finale.size()));
}

TEST_F(DevelopmentRun, FilteredColumnsOnlyAreWritten) {
    forecast();
    m->pres_on = 1;
    m->pres(1, 15) = 1;
    m->pres(1, 4) = 1; // exactly three "1"
    const RunResult r = run();
    const std::vector<Row> finale = read("finale");
    EXPECT_EQ(r.n_fin0, static_cast<Long>(finale.size()));
    ASSERT_FALSE(finale.empty());
    for (const Row& row : finale) {
        const Column c = *decode(row.pos, m->nsegni, m->lsegni);
        ASSERT_EQ(std::count(c.begin() + 1, c.end(), 1), 3);
    }
}

TEST_F(DevelopmentRun, ARunThatCannotStartIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        // The folder is a parameter because SetUp makes a new one for each case.
        std::function<void(Module1&, const std::string&)> spoil;
        const char* message;
    };
    // Match 5 has the single sign "1", so a count of 2 contradicts it. picc takes the sign plus
    // one as its second index: (4, 3) is sign 2 of match 4.
    const Case cases[] = {
        {"counts and signs disagree", [](Module1& spoilt, const std::string&) { spoilt.nsegni(5) = 2; },
         "Il pronostico della partita 5 non è completo: impossibile elaborare il sistema."},
        {"an emptied percentage box",
         [](Module1& spoilt, const std::string&) { spoilt.picc(4, 3) = std::string(); },
         "La percentuale del segno 2 della partita 4 non è un numero intero da 0 a 255: impossibile "
         "elaborare il sistema."},
        {"no template", [](Module1&, const std::string& dir) { std::filesystem::remove(dir + "sist.bak"); },
         "Il modello del database di lavoro \"sist.bak\" non è presente nella cartella del programma: "
         "impossibile elaborare il sistema."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        forecast();
        ASSERT_FALSE(run().aborted); // a result in force
        // Copied before the model is spoilt. A refusal must come before these tables are rebuilt,
        // or the rows in finale would no longer fit them.
        const auto lsegni = m->lsegni;
        const auto lperc = m->lperc;
        c.spoil(*m, dir_);
        try {
            run();
            // Reached only if no exception came. ADD_FAILURE does not end the test, so the checks
            // below and the remaining cases still run.
            ADD_FAILURE() << "ran";
        } catch (const DevelopmentRefused& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(m->annulla);
        EXPECT_EQ(m->n_fin[0], 8748);
        EXPECT_EQ(count("finale"), 8748);
        EXPECT_EQ(m->lsegni.d, lsegni.d);
        EXPECT_EQ(m->lperc.d, lperc.d);
    }
    // The percentages are not read while nothing needs them.
    TearDown();
    SetUp();
    forecast();
    m->distc_simm = 0;
    m->picc(4, 3) = std::string();
    EXPECT_FALSE(run().aborted);
}

TEST_F(DevelopmentRun, AFailureDuringTheRunLeavesNoValidResult) {
    forecast();
    ASSERT_FALSE(run().aborted);
    // The file still exists, so the run is not refused for a missing template and fails later, at
    // the database. The temporary stream closes at the end of the statement, before run() opens
    // the file.
    std::ofstream(dir_ + "sist.bak", std::ios::trunc) << "no database";
    EXPECT_THROW(run(), db::Error);
    EXPECT_TRUE(m->annulla);
    // Unlike a refusal, a failure under way also drops the count of the earlier result.
    EXPECT_EQ(m->n_fin[0], 0);
}

} // namespace
} // namespace corvane
