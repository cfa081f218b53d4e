// The automatic percentages against hand-worked cases, on a small teams archive and a small
// winning-columns archive written for these tests.

#include "corvane/engine/AutoPerc.h"
#include "corvane/engine/tests/engine_test_util.h"

#include "db/database.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Series "A": points 40 (leader) to 0 (last), so the series range is 40. Every team of A has the
// same goals (30 scored at home, 10 away, 10 conceded at home, 30 away: a goals difference of
// 0.75 x 0.75 - 0.25 x 0.25 = 0.5) and the same results (10 wins, 0 draws, 10 losses at home,
// 0 wins, 10 draws, 10 losses away: a results difference of 0.5 x 0.5 - 0 x 0.5 = 0.25).
enum Team : int {
    LEAD = 2,
    LAST = 3,
    MID1 = 4,
    MID2 = 5,
    P30 = 6,
    P10 = 7,   // series A
    BTEAM = 8, // series B
    SOLO = 9,  // only team of C1A: range 0
    ODD = 10,  // series "Z", none of the seven
    NOGOAL = 11,
    NOHOME = 12, // series B, empty figures
};

const fs::path& dir() {
    static const fs::path d = fs::temp_directory_path() / ("autoperc_" + std::to_string(::getpid()));
    return d;
}

void writeArchives() {
    fs::remove_all(dir());
    fs::create_directories(dir());
    db::Database t = db::Database::create((dir() / "teams.mdb").string());
    t.executeScript("CREATE TABLE teams (ID_squadra INTEGER, nome TEXT, serie TEXT, pti INTEGER, rfc "
                    "INTEGER, rsc INTEGER,"
                    " rff INTEGER, rsf INTEGER, vc INTEGER, pc INTEGER, sc INTEGER, vf INTEGER, pf INTEGER, "
                    "sf INTEGER);");
    auto add = [&](int id, const char* nome, const char* serie, int pti, std::array<int, 10> f) {
        std::vector<vb::Variant> p{id, nome, serie, pti};
        for (int v : f)
            p.emplace_back(v);
        t.execute("INSERT INTO teams VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)", p);
    };
    const std::array<int, 10> std_fig{30, 10, 10, 30, 10, 0, 10, 0, 10, 10};
    add(1, "", "", 0, {});
    add(LEAD, "LEAD", "A", 40, std_fig);
    add(LAST, "LAST", "A", 0, std_fig);
    add(MID1, "MID1", "A", 20, std_fig);
    add(MID2, "MID2", "A", 20, std_fig);
    add(P30, "P30", "A", 30, std_fig);
    add(P10, "P10", "A", 10, std_fig);
    add(BTEAM, "BTEAM", "B", 50, std_fig);
    add(SOLO, "SOLO", "C1A", 12, std_fig);
    add(ODD, "ODD", "Z", 12, std_fig);
    add(NOGOAL, "NOGOAL", "B", 20, {0, 10, 0, 30, 10, 0, 10, 0, 10, 10});
    add(NOHOME, "NOHOME", "B", 20, {30, 10, 10, 30, 0, 0, 0, 0, 10, 10});

    db::Database c = db::Database::create((dir() / "colonne.mdb").string());
    c.executeScript("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT);");
    // From 2000 on, match 1 holds 1, 1, X, 2; match 2 always 1; match 3 always 2.
    for (const char* row : {"2000-2001|1|1122222222222", "2000-2001|2|1122222222222",
                            "2001-2002|1|X122222222222", "2001-2002|2|2122222222222",
                            "2001-2002|3|11-2222222222",    // a void match: not read
                            "1995-1996|1|XXXXXXXXXXXXX"}) { // before the first season
        const std::string s = row;
        const auto a = s.find('|'), b = s.rfind('|');
        c.execute("INSERT INTO col VALUES (?,?,?)",
                  {s.substr(0, a), std::stoi(s.substr(a + 1, b - a - 1)), s.substr(b + 1)});
    }

    // Eight columns: match 1 holds X three times and 2 once (shares 0.375 and 0.125), match 2
    // X seven times (0.875), match 3 holds 2 three times. Times 100 the shares 0.375 and 0.875
    // are halves that round up (38, 88); times 99.9 they round down.
    db::Database e = db::Database::create((dir() / "colonne8.mdb").string());
    e.executeScript("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT);");
    int conc = 0;
    for (const char* col : {"XX21111111111", "XX21111111111", "XX21111111111", "2X11111111111",
                            "1X11111111111", "1X11111111111", "1X11111111111", "1111111111111"})
        e.execute("INSERT INTO col VALUES (?,?,?)", {std::string("2003-2004"), ++conc, std::string(col)});
}

class AutoPercTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { writeArchives(); }
    static void TearDownTestSuite() { fs::remove_all(dir()); }

    void SetUp() override {
        m = testing::fresh_model();
        m->stag_in = 2000;
        ar = {(dir() / "teams.mdb").string(), "", (dir() / "colonne.mdb").string(), ""};
        matches(std::vector<std::pair<int, int>>(13, {MID1, MID2}));
    }
    void matches(const std::vector<std::pair<int, int>>& pairs) {
        for (int i = 1; i <= 13; ++i) {
            const auto& p = pairs.at(static_cast<std::size_t>(i - 1));
            m->sqd(i, 1) = p.first;
            m->sqd(i, 2) = p.second;
        }
    }
    void bases(int cls, int reti, int vps, int arc) {
        m->auto_cls = static_cast<Byte>(cls);
        m->auto_reti = static_cast<Byte>(reti);
        m->auto_vps = static_cast<Byte>(vps);
        m->auto_arc = static_cast<Byte>(arc);
    }
    std::array<int, 3> perc(int i) const { return {a.picc_auto(i, 1), a.picc_auto(i, 2), a.picc_auto(i, 3)}; }
    AutoOutcome run(bool teamsMissing = false) { return a.calcola(*m, ar, teamsMissing); }

    std::unique_ptr<Module1> m;
    AutoArchives ar;
    AutoPerc a;
};

TEST_F(AutoPercTest, StandingsStrengthDifferences) {
    bases(1, 0, 0, 0);
    struct Case {
        Team home, away;
        std::array<int, 3> want;
    };
    const Case cases[] = {
        {MID1, MID2, {34, 33, 33}}, // 0
        {LEAD, LAST, {100, 0, 0}},  // 1
        {LAST, LEAD, {0, 0, 100}},  // -1
        {P30, P10, {63, 25, 12}},   // 0.5
        {P10, P30, {13, 25, 62}},   // -0.5: sign 1 takes the remainder
        {LEAD, P10, {80, 15, 5}},   // 0.75
        {P30, MID1, {47, 31, 22}},  // 0.25
    };
    std::vector<std::pair<int, int>> pairs(13, {MID1, MID2});
    for (std::size_t k = 0; k < std::size(cases); ++k)
        pairs[k] = {cases[k].home, cases[k].away};
    matches(pairs);
    ASSERT_EQ(run(), AutoOutcome::Done);
    EXPECT_EQ(a.delta_serie(1), 40);
    EXPECT_EQ(a.delta_serie(2), 30); // series B: 50 - 20
    EXPECT_EQ(a.delta_serie(3), 0);  // a single team
    EXPECT_EQ(a.delta_serie(4), 0);  // no team
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(perc(static_cast<int>(k) + 1), cases[k].want);
    }
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(a.pas_mat(i, 1) + a.pas_mat(i, 2) + a.pas_mat(i, 3), 1.0, 1e-6);
        EXPECT_EQ(a.picc_auto(i, 1) + a.picc_auto(i, 2) + a.picc_auto(i, 3), 100);
    }
    // At the ends of the range the single-precision residues are cleared.
    EXPECT_EQ(a.pas_mat(2, 2), 0.0f);
    EXPECT_EQ(a.pas_mat(2, 3), 0.0f);
}

TEST_F(AutoPercTest, GoalsResultsAndTheirWeightedMix) {
    struct Case {
        int cls, reti, vps;
        Byte w_cls, w_reti, w_vps;
        Team home, away;
        std::array<int, 3> want;
    };
    const Case cases[] = {
        {0, 1, 0, 100, 100, 100, MID1, MID2, {63, 25, 12}}, // goals: 0.5
        {0, 0, 1, 100, 100, 100, MID1, MID2, {47, 31, 22}}, // results: 0.25
        {1, 1, 0, 100, 100, 100, LEAD, LAST, {80, 15, 5}},  // (1 + 0.5) / 2
        {1, 1, 0, 100, 100, 100, MID1, MID2, {47, 31, 22}}, // (0 + 0.5) / 2
        {1, 0, 0, 50, 100, 150, LAST, LEAD, {0, 0, 100}},   // -1 alone: weights of bases off unused
        {1, 1, 1, 1, 1, 2, MID1, MID2, {47, 31, 22}},       // (0 + 0.5 + 2 x 0.25) / 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.want));
        bases(c.cls, c.reti, c.vps, 0);
        m->peso_cls = c.w_cls;
        m->peso_reti = c.w_reti;
        m->peso_vps = c.w_vps;
        matches(std::vector<std::pair<int, int>>(13, {c.home, c.away}));
        ASSERT_EQ(run(), AutoOutcome::Done);
        EXPECT_EQ(perc(1), c.want);
        EXPECT_EQ(perc(13), c.want);
    }
}

TEST_F(AutoPercTest, HeavyPitchMovesPointsToTheDraw) {
    struct Case {
        std::array<int, 3> in;
        int K;
        std::array<int, 3> want;
    };
    const Case cases[] = {
        {{34, 33, 33}, 20, {24, 53, 23}},
        {{34, 33, 33}, 1, {34, 34, 32}},
        {{34, 33, 33}, 3, {32, 36, 32}},
        {{34, 33, 33}, 5, {32, 38, 30}},
        {{34, 33, 33}, 66, {1, 99, 0}},
        {{34, 33, 33}, 67, {0, 100, 0}},
        {{0, 30, 70}, 10, {0, 40, 60}},
        {{70, 30, 0}, 10, {60, 40, 0}},
        {{1, 9, 90}, 10, {0, 19, 81}},
        {{90, 8, 2}, 10, {82, 18, 0}},
        {{34, 33, 33}, 100, {0, 100, 0}},
        {{98, 0, 2}, 3, {96, 3, 1}}, // sign 2 holds exactly half of K rounded up: it gives the rest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in) + " K=" + std::to_string(c.K));
        std::array<int, 3> p = c.in;
        AutoPerc::campo_pesante(p[0], p[1], p[2], c.K);
        EXPECT_EQ(p, c.want);
    }
    // Through the whole computation, on the marked matches only.
    bases(1, 0, 0, 0);
    m->campo_chk(4) = 1;
    m->peso_campo = 20;
    ASSERT_EQ(run(), AutoOutcome::Done);
    EXPECT_EQ(perc(4), (std::array<int, 3>{24, 53, 23}));
    EXPECT_EQ(perc(5), (std::array<int, 3>{34, 33, 33}));
}

TEST_F(AutoPercTest, WinningColumnsArchiveAndTheMeanOfTheTwo) {
    // The columns archive alone: no team is needed, none checked.
    bases(0, 0, 0, 1);
    matches(std::vector<std::pair<int, int>>(13, {1, 1}));
    ASSERT_EQ(run(/*teamsMissing=*/true), AutoOutcome::Done);
    EXPECT_EQ(a.ncol_arc(1), 4); // the void column and the 1995 season are not read
    EXPECT_EQ(perc(1), (std::array<int, 3>{50, 25, 25}));
    EXPECT_EQ(perc(2), (std::array<int, 3>{100, 0, 0}));
    EXPECT_EQ(perc(3), (std::array<int, 3>{0, 0, 100}));

    // Both archives: sign 1 certain from the standings, sign 2 certain from the columns.
    bases(1, 0, 0, 1);
    matches(std::vector<std::pair<int, int>>(13, {LEAD, LAST}));
    struct Case {
        Byte sqd, col;
        std::array<int, 3> match1, match3;
    };
    const Case cases[] = {
        {100, 100, {76, 12, 12}, {50, 0, 50}}, // plain means: (1 + 0.5) / 2, 0.25 / 2, 0.25 / 2 at match 1
        {100, 1, {100, 0, 0}, {99, 0, 1}},     // the columns weigh 1/101
        {1, 100, {50, 25, 25}, {1, 0, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sqd) + "/" + std::to_string(c.col));
        m->peso_arcsqd = c.sqd;
        m->peso_arccol = c.col;
        ASSERT_EQ(run(), AutoOutcome::Done);
        EXPECT_EQ(perc(1), c.match1);
        EXPECT_EQ(perc(3), c.match3);
    }
}

TEST_F(AutoPercTest, PercentagesAreTheProbabilitiesTimes99Point9) {
    bases(0, 0, 0, 1);
    ar.columnsPath = (dir() / "colonne8.mdb").string();
    ASSERT_EQ(run(/*teamsMissing=*/true), AutoOutcome::Done);
    EXPECT_EQ(perc(1), (std::array<int, 3>{51, 37, 12}));
    EXPECT_EQ(perc(2), (std::array<int, 3>{13, 87, 0}));
    EXPECT_EQ(perc(3), (std::array<int, 3>{63, 0, 37}));
}

TEST_F(AutoPercTest, RefusalsLeaveTheResultAsItWas) {
    bases(1, 0, 0, 0);
    ASSERT_EQ(run(), AutoOutcome::Done);
    const auto before = a.picc_auto.d;

    struct Case {
        const char* what;
        int cls, reti, vps, arc;
        bool teamsMissing;
        int match;
        Team home, away;
        int stag_in;
        AutoOutcome want;
    };
    const Case cases[] = {
        {"missing team", 1, 0, 0, 0, true, 1, MID1, MID2, 2000, AutoOutcome::NoTeams},
        {"missing team, columns too", 0, 0, 1, 1, true, 1, MID1, MID2, 2000, AutoOutcome::NoTeams},
        {"different series at 13", 0, 1, 0, 0, false, 13, MID1, BTEAM, 2000, AutoOutcome::MixedSeries},
        {"unknown series", 1, 0, 0, 0, false, 7, ODD, ODD, 2000, AutoOutcome::BadSeries},
        {"unknown series, goals only", 0, 1, 0, 0, false, 7, ODD, ODD, 2000, AutoOutcome::Done},
        {"series range 0", 1, 0, 0, 0, false, 2, SOLO, SOLO, 2000, AutoOutcome::ShortData},
        {"no goals", 0, 1, 0, 0, false, 5, BTEAM, NOGOAL, 2000, AutoOutcome::ShortData},
        {"no goals, results only", 0, 0, 1, 0, false, 5, BTEAM, NOGOAL, 2000, AutoOutcome::Done},
        {"no home results", 0, 0, 1, 0, false, 5, NOHOME, BTEAM, 2000, AutoOutcome::ShortData},
        {"no home results as away team", 0, 0, 1, 0, false, 5, BTEAM, NOHOME, 2000, AutoOutcome::Done},
        {"team not in the archive", 0, 1, 0, 0, false, 5, MID1, static_cast<Team>(99), 2000,
         AutoOutcome::ShortData},
        {"no column from that season", 0, 0, 0, 1, false, 1, MID1, MID2, 2002, AutoOutcome::NoColumns},
        {"no base", 0, 0, 0, 0, false, 1, MID1, MID2, 2000, AutoOutcome::NoBase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoPerc probe = a;
        bases(c.cls, c.reti, c.vps, c.arc);
        matches(std::vector<std::pair<int, int>>(13, {MID1, MID2}));
        m->sqd(c.match, 1) = static_cast<int>(c.home);
        m->sqd(c.match, 2) = static_cast<int>(c.away);
        m->stag_in = static_cast<Integer>(c.stag_in);
        EXPECT_EQ(probe.calcola(*m, ar, c.teamsMissing), c.want);
        if (c.want != AutoOutcome::Done) {
            EXPECT_EQ(probe.picc_auto.d, before);
        }
    }
    EXPECT_FALSE(autoMessage(AutoOutcome::NoBase).empty());

    // An archive that cannot be opened is reported, and changes nothing either.
    bases(0, 1, 0, 0);
    ar.teamsPath = (dir() / "nessuno.mdb").string();
    EXPECT_EQ(run(), AutoOutcome::ArchiveError);
    EXPECT_FALSE(a.error.empty());
    EXPECT_EQ(a.picc_auto.d, before);
}

} // namespace
} // namespace corvane
