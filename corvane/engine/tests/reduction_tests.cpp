// The reduction with guarantee: the greedy covering against the pairwise algorithm, the loading
// of the developed columns, the prepared tables and the states the reduction leaves.
#include "corvane/engine/Reduction.h"

#include "corvane/core/ColumnNumber.h"
#include "corvane/engine/tests/engine_test_util.h"
#include "db/statement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::column_of;
using testing::set_forecast;

// A model after start-up and a completed development: annulla false.
std::unique_ptr<Module1> fresh_model() {
    // The covering gives up when annulla is set, as the end of
    // ShowsEveryHundredKeptColumnsAndStops shows, so tests that call greedy_cover directly need it
    // cleared.
    auto m = testing::fresh_model();
    m->annulla = false;
    return m;
}

struct Listed {
    Long pos = 0;
    Integer perc = 0;
    Column col{};
};

// The greedy covering as the window's procedure states it: each candidate is compared with the
// kept columns from the most recently kept back to the first, counting differing matches until
// the count reaches t; a kept column closer than t drops the candidate.
std::vector<Listed> literal_greedy(const std::vector<Listed>& list, int t) {
    std::vector<Listed> kept;
    for (const Listed& c : list) {
        bool covered = false;
        // s-- > 0 tests before it decrements, so the unsigned index reaches 0 without wrapping,
        // and an empty kept list skips the loop, which keeps the first candidate. With t = 2 one
        // differing match means covered; the count stops at t because more cannot change the
        // answer.
        for (std::size_t s = kept.size(); s-- > 0 && !covered;) {
            int diff = 0;
            for (int m = 1; m <= 13 && diff < t; ++m)
                diff += c.col[m] != kept[s].col[m];
            covered = diff < t;
        }
        if (!covered) kept.push_back(c);
    }
    return kept;
}

void load_arrays(Module1& m, const std::vector<Listed>& list) {
    m.redim_rid(std::max<std::size_t>(list.size(), 1), false);
    for (std::size_t j = 1; j <= list.size(); ++j) {
        for (int mm = 1; mm <= 13; ++mm)
            m.rid_col(mm, j) = list[j - 1].col[mm];
        m.rid_pos[j] = list[j - 1].pos;
        m.rid_perc[j] = list[j - 1].perc;
    }
}

std::vector<Listed> arrays(const Module1& m, Long n) {
    std::vector<Listed> out;
    for (Long j = 1; j <= n; ++j) {
        Listed l;
        l.pos = m.rid_pos[j];
        l.perc = m.rid_perc[j];
        for (int mm = 1; mm <= 13; ++mm)
            l.col[mm] = m.rid_col(mm, j);
        out.push_back(l);
    }
    return out;
}

// The size check guards b[i] in the loop. As a fatal assertion in a helper it returns from here
// alone; the calling test is marked failed but runs on.
void expect_same(const std::vector<Listed>& a, const std::vector<Listed>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].pos, b[i].pos) << i;
        EXPECT_EQ(a[i].perc, b[i].perc) << i;
        EXPECT_EQ(a[i].col, b[i].col) << i;
    }
}

// A random forecast: each match gets 1, 2 or 3 signs.
void random_forecast(Module1& m, std::mt19937& rng, int max_signs) {
    static const char* const choices[] = {"1", "X", "2", "1X", "12", "X2", "1X2"};
    std::vector<std::string> f;
    for (int i = 0; i < 13; ++i) {
        const int n = 1 + static_cast<int>(rng() % max_signs);
        // Places 0 to 2 of choices hold one sign, 3 to 5 two, and 6 three. max_signs must lie
        // between 1 and 3: zero would be a remainder by zero, and an n above 3 falls through to
        // place 6.
        const auto pick = static_cast<int>(n == 1 ? rng() % 3 : n == 2 ? 3 + rng() % 3 : 6);
        f.push_back(choices[pick]);
    }
    set_forecast(m, f);
}

std::vector<Listed> random_list(const Module1& m, std::mt19937& rng, int n) {
    const Long total = integral_size(m.nsegni);
    std::vector<Listed> list;
    for (int i = 0; i < n; ++i) {
        Listed l;
        // Positions run from 1 to total and are drawn with replacement, so the same column can
        // appear more than once, with different perc; at total 1 the whole list is one column.
        // Staying in range is what makes dereferencing decode's result valid.
        l.pos = 1 + static_cast<Long>(rng() % static_cast<unsigned>(total));
        l.perc = static_cast<Integer>(rng() % 40);
        l.col = *decode(l.pos, m.nsegni, m.lsegni);
        list.push_back(l);
    }
    // What the covering keeps depends on the order of the list, so the list gets the order that
    // the Extract2 test expects from loading: larger perc first, then smaller pos.
    std::stable_sort(list.begin(), list.end(), [](const Listed& a, const Listed& b) {
        return a.perc != b.perc ? a.perc > b.perc : a.pos < b.pos;
    });
    return list;
}

TEST(GreedyCover, KeepsWhatThePairwiseAlgorithmKeepsOnRandomLists) {
    std::mt19937 rng(1312);
    for (int round = 0; round < 400; ++round) {
        auto m = fresh_model();
        // Small shapes give many columns within distance 1 or 2 of each other, large ones few.
        random_forecast(*m, rng, 1 + round % 3);
        const int n = 1 + static_cast<int>(rng() % 300);
        const std::vector<Listed> list = random_list(*m, rng, n);
        for (int t : {2, 3}) {
            // greedy_cover moves the kept columns to the front of the arrays, overwriting the
            // list, so each t needs a fresh load.
            load_arrays(*m, list);
            const CoverOutcome r = greedy_cover(*m, n, t, {});
            ASSERT_FALSE(r.aborted);
            const std::vector<Listed> want = literal_greedy(list, t);
            ASSERT_EQ(r.kept, static_cast<Long>(want.size())) << "round " << round << " t " << t;
            expect_same(arrays(*m, r.kept), want);
        }
    }
}

TEST(GreedyCover, EdgeCasesOfTwoColumns) {
    struct Case {
        const char* second;
        int t;
        Long kept;
    };
    // The cases sit on the threshold: a kept column covers at distance t - 1 and no longer at t.
    // Two matches apart therefore gives 2 kept at t 2 and 1 at t 3.
    const char* first = "1111111111111";
    const Case cases[] = {
        {"X111111111111", 2, 1}, {"X111111111111", 3, 1}, // one match apart
        {"X2X1111111111", 2, 2}, {"X2X1111111111", 3, 2}, // three matches apart
        {"X211111111111", 2, 2}, {"X211111111111", 3, 1}, // two matches apart
        {"1111111111111", 2, 1}, {"1111111111111", 3, 1}, // the same column twice
        {"2222222222222", 3, 2},
    };
    for (const Case& c : cases) {
        auto m = fresh_model();
        load_arrays(*m, {{1, 30, column_of(first)}, {2, 20, column_of(c.second)}});
        const CoverOutcome r = greedy_cover(*m, 2, c.t, {});
        EXPECT_EQ(r.kept, c.kept) << c.second << " t " << c.t;
        EXPECT_EQ(m->rid_pos[1], 1); // the larger perc stays first
    }
    auto m = fresh_model();
    load_arrays(*m, {{7, 3, column_of("1X21X21X21X21")}});
    EXPECT_EQ(greedy_cover(*m, 1, 3, {}).kept, 1);
    EXPECT_EQ(m->rid_pos[1], 7);
}

TEST(GreedyCover, ShowsEveryHundredKeptColumnsAndStops) {
    auto m = fresh_model();
    set_forecast(*m, {"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1", "1", "1", "1", "1"});
    std::vector<Listed> list;
    for (Long p = 1; p <= 6561; ++p)
        list.push_back({p, 0, *decode(p, m->nsegni, m->lsegni)});
    load_arrays(*m, list);
    std::vector<Long> shown;
    ReductionControl ctl;
    ctl.progress = [&](Long k) { shown.push_back(k); };
    const CoverOutcome r = greedy_cover(*m, 6561, 2, ctl);
    ASSERT_FALSE(r.aborted);
    // Eight matches with three signs give 3^8 = 6561 columns. At t 2 a kept one covers itself and
    // 8 * 2 = 16 neighbours, so at least 6561 / 17, rounded up to 386, must remain; the floor of
    // 300 makes sure several progress calls are compared.
    ASSERT_GE(r.kept, 300);
    std::vector<Long> want;
    for (Long k = 100; k <= r.kept; k += 100)
        want.push_back(k);
    EXPECT_EQ(shown, want);

    // The first covering rearranged the arrays, so they are loaded again. The control is empty
    // this time: the stop comes from annulla in the model.
    load_arrays(*m, list);
    m->annulla = true;
    EXPECT_TRUE(greedy_cover(*m, 6561, 2, {}).aborted);
}

// A folder of its own for the databases of one test.
class TempFolder {
  public:
    // The process id separates test programs running side by side and the counter separates
    // instances within one; a folder left by an earlier process with the same id is removed first.
    TempFolder() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("tarvel_red_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    // The trailing slash matters: callers append the file name directly, as in folder +
    // "sist.mdb".
    std::string folder() const { return path_.string() + "/"; }

  private:
    fs::path path_;
};

// Rows are inserted in the order given, unsorted, so the order seen after loading is extract2's
// own work.
void write_finale(const std::string& folder, const std::vector<std::pair<Long, Integer>>& rows) {
    db::Database d = db::Database::create(folder + "sist.mdb");
    d.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER);");
    d.beginTransaction();
    db::Statement ins = d.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
    for (auto [pos, perc] : rows) {
        ins.bindInt64(1, pos);
        ins.bindInt64(2, perc);
        ins.run();
    }
    d.commit();
}

void write_prepared(const std::string& folder, const std::string& table,
                    const std::vector<std::string>& rows) {
    const std::string path = folder + "sisridsw.mdb";
    // An existing file is opened instead of created, so a test can add several tables to it. The
    // table name is joined into the SQL because an identifier cannot be a bound parameter; the row
    // text is bound.
    db::Database d = fs::exists(path) ? db::Database::open(path) : db::Database::create(path);
    d.executeScript("CREATE TABLE " + table + " (N1 TEXT);");
    for (const auto& r : rows)
        d.execute("INSERT INTO " + table + " (N1) VALUES (?)", {Variant(r)});
}

const std::vector<std::string> kEightTriples = {"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2",
                                                "1X2", "X",   "1",   "2",   "1",   "1"};

TEST(Extract2, GrowsByTheStartingCapacityAndKeepsTheOrder) {
    for (const int n : {2999, 3000, 3001, 6000}) {
        TempFolder tmp;
        std::vector<std::pair<Long, Integer>> rows;
        // 37 shares no factor with 6561 = 3^8, so the positions are distinct and scattered (p = 1
        // gives 38, p = 2 gives 75), while perc repeats between 0 and 12. Ties in perc thus have
        // one right order, by pos.
        for (Long p = 1; p <= n; ++p)
            rows.emplace_back(1 + (p * 37) % 6561, static_cast<Integer>((p * 7) % 13));
        write_finale(tmp.folder(), rows);
        auto m = fresh_model();
        set_forecast(*m, kEightTriples);
        ASSERT_EQ(m->col_cap, 3000);
        db::Database d = db::Database::open(tmp.folder() + "sist.mdb");
        const LoadOutcome r = extract2(*m, d, {});
        EXPECT_FALSE(r.aborted);
        EXPECT_EQ(r.loaded, n);
        // An exactly full array grows too: 3000 rows end at 6000 and 6000 at 9000, while 2999 stay
        // at 3000. Growth comes in steps of 3000, the starting capacity.
        EXPECT_EQ(m->col_cap, n < 3000 ? 3000 : n < 6000 ? 6000 : 9000) << n;
        EXPECT_EQ(m->rid_pos.size(), static_cast<std::size_t>(m->col_cap) + 1);
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        for (Long j = 1; j <= n; ++j) {
            ASSERT_EQ(m->rid_pos[j], rows[j - 1].first) << j;
            ASSERT_EQ(m->rid_perc[j], rows[j - 1].second);
            const Column c = *decode(m->rid_pos[j], m->nsegni, m->lsegni);
            for (int mm = 1; mm <= 13; ++mm)
                ASSERT_EQ(m->rid_col(mm, j), c[mm]);
        }
        // A later load starts from the grown capacity.
        if (n == 3000) {
            const LoadOutcome again = extract2(*m, d, {});
            EXPECT_EQ(again.loaded, 3000);
            EXPECT_EQ(m->col_cap, 6000);
        }
    }
}

TEST(Extract2, RefusesAColumnNumberOfAnotherForecast) {
    TempFolder tmp;
    // 6562 is one past the 3^8 = 6561 columns of this forecast. The valid row beside it does not
    // rescue the load, which throws instead of skipping the bad row.
    write_finale(tmp.folder(), {{1, 0}, {6562, 0}});
    auto m = fresh_model();
    set_forecast(*m, kEightTriples);
    db::Database d = db::Database::open(tmp.folder() + "sist.mdb");
    EXPECT_THROW(extract2(*m, d, {}), ReductionError);
}

TEST(PreparedTable, EveryKeptColumnDecodesToItsSigns) {
    TempFolder tmp;
    // Doubles at matches 2 (1X) and 9 (X2), triples at 5 and 13.
    write_prepared(tmp.folder(), "d2t2g12", {"1111", "2124", "1242", "2244", "1214", "2131"});
    auto m = fresh_model();
    set_forecast(*m, {"2", "1X", "1", "1", "1X2", "X", "2", "1", "X2", "1", "X", "2", "1X2"});
    // The table's name has to fit the shape of the forecast, here two doubles and two triples. A
    // row holds one digit for each double, in match order, then one for each triple.
    const Long r = load_prepared(*m, tmp.folder() + "sisridsw.mdb");
    ASSERT_EQ(r, 6);
    EXPECT_EQ(m->rid_sel, 2);
    EXPECT_EQ(m->col_cap, 3000); // the prepared table does not change the load capacity
    EXPECT_EQ(m->rid_pos[1], 1);
    for (Long j = 1; j <= r; ++j) {
        EXPECT_EQ(m->rid_perc[j], 0);
        const auto c = decode(m->rid_pos[j], m->nsegni, m->lsegni);
        ASSERT_TRUE(c) << j;
        for (int mm = 1; mm <= 13; ++mm)
            EXPECT_EQ(m->rid_col(mm, j), (*c)[mm]) << j << " " << mm;
    }
    // "2124": match 2 its second sign (X), match 9 its first (X), match 5 "2" = X, match 13 "4" = 2.
    EXPECT_EQ(m->rid_col(2, 2), 2);
    EXPECT_EQ(m->rid_col(9, 2), 2);
    EXPECT_EQ(m->rid_col(5, 2), 2);
    EXPECT_EQ(m->rid_col(13, 2), 3);
    const auto g = mkgroup(m->nsegni);
    // A match's weight is the product of the sign counts of the matches after it, and 0 for a
    // match with one sign. Row 2 is therefore column 1 + 18 + 0 + 6 + 2 = 27 of the 2 * 2 * 3 * 3
    // = 36.
    EXPECT_EQ(m->rid_pos[2], 1 + 1 * g[2] + 0 * g[9] + 1 * g[5] + 2 * g[13]);
    EXPECT_EQ(g[13], 1);
    EXPECT_EQ(g[1], 0);
    EXPECT_EQ(g[9], 3);
    EXPECT_EQ(g[5], 2 * 3);
    EXPECT_EQ(g[2], 3 * 2 * 3);
}

TEST(PreparedTable, RefusesBadFilesTablesAndRows) {
    struct Case {
        const char* table; // nullptr: no file
        std::vector<std::string> rows;
        bool ok;
    };
    const Case cases[] = {
        {nullptr, {}, false},
        {"d1t1g12", {"11"}, false},       // only another shape
        {"d2t1g12", {}, false},           // empty
        {"d2t1g12", {"31", "11"}, false}, // a double's digit is 1 or 2; too short
        {"d2t1g12", {"311"}, false},
        {"d2t1g12", {"1124"}, false}, // too long
        {"d2t1g12", {"125"}, false},
        {"d2t1g12", {"113", "224"}, true}, // a triple's "3" is the sign code itself
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        if (c.table) write_prepared(tmp.folder(), c.table, c.rows);
        auto m = fresh_model();
        // Two doubles and one triple, so the loader needs table d2t1g12 with three digits in each
        // row.
        set_forecast(*m, {"1X", "1X", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
        const std::string path = tmp.folder() + "sisridsw.mdb";
        if (c.ok) {
            EXPECT_EQ(load_prepared(*m, path), 2);
            EXPECT_EQ(m->rid_col(3, 1), 3);
            EXPECT_EQ(m->rid_col(3, 2), 3);
        } else {
            EXPECT_THROW(load_prepared(*m, path), ReductionError) << (c.table ? c.table : "no file");
        }
    }
}

// ---------------------------------------------------------------- the whole reduction

struct Fixture {
    TempFolder tmp;
    std::unique_ptr<Module1> m = fresh_model();
    ReductionOptions opt;
    Fixture() { opt.folder = tmp.folder(); }
};

TEST(AutoRed, ReducesTheIntegralFromThePreparedTable) {
    Fixture f;
    // One double and no triple. The row's 2 picks the second sign of match 3, X, which is column 2
    // of the two. No filter is on, so the system is integral and the prepared table serves.
    write_prepared(f.tmp.folder(), "d1t0g12", {"2"});
    set_forecast(*f.m, {"1", "1", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    f.m->n_fin[0] = 2;
    f.m->stampa_ok = -1;
    const ReductionResult r = auto_red(*f.m, f.opt, {});
    ASSERT_EQ(r.status, ReductionStatus::completed) << r.message;
    EXPECT_TRUE(r.prepared);
    EXPECT_EQ(f.m->n_fin[1], 1);
    EXPECT_EQ(f.m->rid_fatta, -1);
    EXPECT_EQ(f.m->stampa_ok, 0);
    EXPECT_EQ(f.m->rid_pos[1], 2);
    EXPECT_EQ(f.m->rid_col(3, 1), 2);

    // Every match with one sign: the one column, without the file.
    Fixture g;
    set_forecast(*g.m, std::vector<std::string>(13, "X"));
    g.m->n_fin[0] = 1;
    const ReductionResult one = auto_red(*g.m, g.opt, {});
    ASSERT_EQ(one.status, ReductionStatus::completed) << one.message;
    EXPECT_EQ(g.m->n_fin[1], 1);
    EXPECT_EQ(g.m->rid_pos[1], 1);
    EXPECT_EQ(g.m->rid_col(7, 1), 2);
}

TEST(AutoRed, AFailedDirectReductionLeavesNoResult) {
    Fixture f;
    set_forecast(*f.m, {"1", "1", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    f.m->n_fin[0] = 2;
    f.m->annulla = false;
    // The list is the integral itself, and the folder holds no prepared table. With no earlier
    // reduction to fall back on, the failure sets rid_fatta and n_fin[0] to 0 and raises annulla,
    // so no result looks usable.
    f.opt.source = ListSource::integral;
    const ReductionResult r = auto_red(*f.m, f.opt, {});
    EXPECT_EQ(r.status, ReductionStatus::failed);
    EXPECT_NE(r.message.find("sisridsw.mdb"), std::string::npos);
    EXPECT_EQ(f.m->rid_fatta, 0);
    EXPECT_EQ(f.m->n_fin[0], 0);
    EXPECT_TRUE(f.m->annulla);

    // After a development the same failure leaves the earlier reduction in force: the table is
    // read before the arrays are touched.
    Fixture g;
    set_forecast(*g.m, {"1", "1", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    write_finale(g.tmp.folder(), {{1, 5}, {2, 9}});
    g.m->n_fin[0] = 2;
    // Kind 3 works from finale and needs no prepared file, so it succeeds in the same folder where
    // kind 2 fails. The two columns differ in one match, so one stays.
    g.opt.kind = 3;
    ASSERT_EQ(auto_red(*g.m, g.opt, {}).status, ReductionStatus::completed);
    const std::vector<Listed> before = arrays(*g.m, 1);
    g.opt.kind = 2; // the prepared table, which is missing
    const ReductionResult again = auto_red(*g.m, g.opt, {});
    EXPECT_EQ(again.status, ReductionStatus::failed);
    EXPECT_FALSE(again.restored);
    EXPECT_EQ(g.m->rid_fatta, -1);
    EXPECT_EQ(g.m->n_fin[1], 1);
    EXPECT_FALSE(g.m->annulla);
    expect_same(arrays(*g.m, 1), before);
}

TEST(AutoRed, GreedyAfterADevelopmentAndNothingWithoutOne) {
    Fixture f;
    set_forecast(*f.m, {"1", "1", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    write_finale(f.tmp.folder(), {{1, 5}, {2, 9}});
    // par_on makes sys_int false, so the greedy covering of finale runs instead of the prepared
    // table. The columns are one match apart; the one with perc 9 comes first and covers the
    // other.
    f.m->par_on = 1; // a filter enabled that accepted both columns
    f.m->n_fin[0] = 2;
    f.m->annulla = false;
    ReductionResult r = auto_red(*f.m, f.opt, {});
    ASSERT_EQ(r.status, ReductionStatus::completed) << r.message;
    EXPECT_FALSE(r.prepared);
    EXPECT_EQ(f.m->n_fin[1], 1);
    EXPECT_EQ(f.m->rid_pos[1], 2); // the larger perc
    EXPECT_EQ(f.m->rid_perc[1], 9);
    EXPECT_EQ(f.m->rid_sel, 2);

    // After a direct reduction of the integral finale holds no list: N-2 asks for a development.
    f.opt.source = ListSource::integral;
    f.opt.kind = 3;
    r = auto_red(*f.m, f.opt, {});
    EXPECT_EQ(r.status, ReductionStatus::needs_development);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(f.m->rid_fatta, -1);
    EXPECT_EQ(f.m->rid_pos[1], 2);

    // A finale that does not hold n_fin(0) rows is not reduced either.
    f.opt.source = ListSource::developed;
    // finale holds two rows, so a count of five means that the stored list and the model are out
    // of step; auto_red asks for a development instead of reducing the wrong list.
    f.m->n_fin[0] = 5;
    EXPECT_EQ(auto_red(*f.m, f.opt, {}).status, ReductionStatus::needs_development);

    f.m->n_fin[0] = 0;
    EXPECT_EQ(auto_red(*f.m, f.opt, {}).status, ReductionStatus::nothing_to_do);
}

TEST(AutoRed, AnAbortPutsTheEarlierReductionBack) {
    for (const bool during_cover : {false, true}) {
        Fixture f;
        set_forecast(*f.m, kEightTriples);
        std::vector<std::pair<Long, Integer>> rows;
        for (Long p = 1; p <= 6561; ++p)
            rows.emplace_back(p, static_cast<Integer>(p % 17));
        write_finale(f.tmp.folder(), rows);
        f.m->n_fin[0] = 6561;
        f.m->annulla = false;
        f.opt.kind = 3;
        ASSERT_EQ(auto_red(*f.m, f.opt, {}).status, ReductionStatus::completed);
        const Long kept = f.m->n_fin[1];
        const std::vector<Listed> before = arrays(*f.m, kept);
        // A completed reduction sets stampa_ok to 0, so finding -1 at the end shows that an
        // aborted one leaves the flag as it was.
        f.m->stampa_ok = -1;

        f.opt.kind = 2;
        // With par_on set, kind 2 covers finale greedily; with no filter on it would want the
        // prepared table, which this folder lacks.
        f.m->par_on = 1;
        int polls = 0;
        bool covering = false;
        ReductionControl ctl;
        // The loading polls every 1024 rows; the covering shows its first hundred kept columns.
        ctl.progress = [&](Long) { covering = true; };
        // The second poll stops the loading: the first comes at row 1024 and the next at row 2048,
        // before that row counts, hence 2047 loaded. In the other pass the stop waits for the
        // first progress call, by which time the 6561 rows are in.
        ctl.stop = [&]() { return during_cover ? covering : ++polls > 1; };
        const ReductionResult r = auto_red(*f.m, f.opt, ctl);
        EXPECT_EQ(r.status, ReductionStatus::aborted);
        EXPECT_TRUE(r.restored);
        EXPECT_EQ(r.loaded, during_cover ? 6561 : 2047);
        // annulla is down again after the abort, so the restored reduction counts as valid; left
        // up, it would make the next covering abort.
        EXPECT_FALSE(f.m->annulla);
        EXPECT_EQ(f.m->rid_fatta, -1);
        EXPECT_EQ(f.m->stampa_ok, -1);
        EXPECT_EQ(f.m->n_fin[1], kept);
        expect_same(arrays(*f.m, kept), before);
    }
}

} // namespace
} // namespace corvane
