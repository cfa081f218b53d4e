// The system file ".se8" and the development file ".svi" without windows: the text of every line,
// the round trip of a full system and of cleared and never-set conditions, the refusal of a bad
// file as a whole, the safe replacement of a file, and the development file's rows, its stop and
// a writer killed part-way.

#include "db/database.h"
#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/SystemFile.h"
#include "sysfile/safefile.h"
#include "vb/textfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace pallisk;

namespace {

// Checks both file formats by writing, reading back and comparing, inside a temporary directory
// that each test creates and removes. System files go through two layers: righeSistema and
// leggiRighe turn a model into lines and back, while scriviSistema and leggiSistema do the same
// with a file on disk, so most content rules are tried on lines alone. Development files are
// database tables opened with this connection text and filled from a row function. For both
// formats the tests also look for temporary files left beside the target, which tell whether a
// save cleaned up after itself.
const std::string kConnect = ";pwd=prova";

class SystemFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("pallisk-sysfile-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string at(const char* name) const { return (dir_ / name).string(); }
    // Collects the names containing ".tmp" that stand directly in the test directory;
    // subdirectories are not searched.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".tmp") != std::string::npos)
                v.push_back(e.path().filename().string());
        return v;
    }
    static void spit(const std::string& path, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes are on disk for the next step.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

// A system with every condition set: 12 played numbers, two fixed, two groups.
Module1 fullSystem() {
    Module1 m;
    // Tells the writer that zeros are real values; with false, unset pairs are written as ","
    // instead of "0,0".
    m.condImpostate = true;
    m.garanzia = 4;
    Condizioni& c = m.cond;
    c.nFissi = 2;
    // Fixed numbers keep the order they were given in: the file gets "33,5", not "5,33".
    c.fissi(1) = 33;
    c.fissi(2) = 5;
    c.consMin = 1;
    c.consMax = 3;
    c.intMin = 2;
    c.intMax = 5;
    c.sommaMin(1) = 100;
    c.sommaMax(1) = 200;
    // Only the maximum of the second sum and the minimum of the third are set, so each half of a
    // pair is tried with the other at 0: "0,250" and "90,0".
    c.sommaMax(2) = 250;
    c.sommaMin(3) = 90;
    c.pariMin = 2;
    // The model holds one more than the real maximum, and the file holds the maximum itself, so 4
    // is written as 3.
    c.pariMax = 4; // at most 3 even numbers
    c.distPariMin = 1;
    c.distPariMax = 5;
    c.distMin = 2;
    c.distMax = 40;
    c.nSezioni = 2;
    // Group 1 becomes 10, 20, 30. Groups and positions both count from 1, and the positions after
    // the last number stay 0.
    for (std::size_t p = 1; p <= 3; ++p)
        c.sezioni(1, p) = static_cast<Long>(p * 10);
    c.sezioni(2, 1) = 5;
    c.sezioni(2, 2) = 90;
    c.sezMin(1) = 1;
    c.sezMax(1) = 2;
    c.sezMin(2) = 0;
    c.sezMax(2) = 1;
    return m;
}
// Must contain every fixed and group number of fullSystem(), since the reader refuses one that is
// not played. It is ascending and without repeats because the reader returns the numbers that way.
const std::vector<int> kPlayed{1, 5, 10, 20, 30, 33, 44, 55, 66, 77, 88, 90};

// Here a is what was read back and b is the original; the order matters for the fixed numbers and
// groups, whose loops go by a's counts.
void expectSameConditions(const Condizioni& a, const Condizioni& b) {
    EXPECT_EQ(a.nFissi, b.nFissi);
    // Slots past the count must be 0 in the read-back value, whatever the original holds there.
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(a.fissi(i), i <= static_cast<std::size_t>(a.nFissi) ? b.fissi(i) : 0) << i;
    EXPECT_EQ(std::tie(a.consMin, a.consMax, a.intMin, a.intMax),
              std::tie(b.consMin, b.consMax, b.intMin, b.intMax));
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_EQ(std::tie(a.sommaMin(k), a.sommaMax(k)), std::tie(b.sommaMin(k), b.sommaMax(k))) << k;
    EXPECT_EQ(std::tie(a.pariMin, a.pariMax, a.distPariMin, a.distPariMax, a.distMin, a.distMax),
              std::tie(b.pariMin, b.pariMax, b.distPariMin, b.distPariMax, b.distMin, b.distMax));
    // Ends this helper when the counts differ, because comparing the groups one by one would then
    // say nothing useful.
    ASSERT_EQ(a.nSezioni, b.nSezioni);
    for (std::size_t g = 1; g <= static_cast<std::size_t>(a.nSezioni); ++g) {
        EXPECT_EQ(std::tie(a.sezMin(g), a.sezMax(g)), std::tie(b.sezMin(g), b.sezMax(g))) << g;
        // All 90 positions are compared, so a stray number after the end of a group is caught too.
        for (std::size_t p = 1; p <= 90; ++p)
            EXPECT_EQ(a.sezioni(g, p), b.sezioni(g, p)) << g << "," << p;
    }
}

} // namespace

TEST_F(SystemFileTest, AFullSystemIsWrittenLineByLineAndReadsBackWithEveryValue) {
    const Module1 m = fullSystem();
    const std::vector<std::string> lines = righeSistema(kPlayed, m);
    const std::vector<std::string> expected = {
        "[Numeri giocati]",
        "1,5,10,20,30,33,44,55,66,77,88,90",
        "[Garanzia]",
        " 4",
        "[Numeri fissi]",
        "33,5",
        "[Consecutivita`]",
        "1,3",
        "[Interruzioni]",
        "2,5",
        "[Somme]",
        "100,200",
        "0,250",
        "90,0",
        "[Pari e dispari]",
        "2,3",
        "[Distanze]",
        "1,5",
        "2,40",
        "[Sezioni]",
        "10,20,30",
        "1,2",
        "5,90",
        "0,1",
    };
    EXPECT_EQ(lines, expected);
    const std::string path = at("estate.se8");
    scriviSistema(path, lines);
    // Opened in binary so that the line ends reach the check as they are on disk.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header takes 16 characters and the CR LF two more, so 20 bytes cover the first line end
    // and the start of the numbers. They also show that nothing precedes the header.
    EXPECT_EQ(bytes.substr(0, 20), "[Numeri giocati]\r\n1,");
    const Sistema s = leggiSistema(path);
    EXPECT_EQ(s.giocati, kPlayed);
    EXPECT_EQ(s.garanzia, 4);
    expectSameConditions(s.cond, m.cond);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(SystemFileTest, ClearedAndNeverSetConditionsReadBackAsNotSet) {
    struct Case {
        const char* what;
        bool set;
        const char* pair;
        const char* even;
    };
    // A cleared model and one that was never set differ in the file but must mean the same once
    // read. The even maximum is -1 in both, because the writer takes one from the stored 0.
    for (const Case& t : {Case{"after Azzera", true, "0,0", "0,-1"}, Case{"never set", false, ",", ",-1"}}) {
        SCOPED_TRACE(t.what);
        Module1 m;
        m.condImpostate = t.set;
        const std::vector<std::string> lines = righeSistema({}, m);
        // Without groups only the 20 fixed lines are written; each group adds two more, its
        // numbers and its hits.
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[3], " 6"); // the guarantee before any development
        const std::vector<std::string> golden(lines.begin() + 7, lines.begin() + 19);
        EXPECT_EQ(golden, (std::vector<std::string>{t.pair, "[Interruzioni]", t.pair, "[Somme]", t.pair,
                                                    t.pair, t.pair, "[Pari e dispari]", t.even, "[Distanze]",
                                                    t.pair, t.pair}));
        const Sistema s = leggiRighe(lines);
        EXPECT_TRUE(s.giocati.empty());
        EXPECT_EQ(condTotOf(s.cond), 0);
        // The -1 in the file gets its one back on reading and becomes 0 again, the value for not
        // set.
        EXPECT_EQ(s.cond.pariMax, 0);
    }
}

TEST_F(SystemFileTest, ABadFileIsRefusedWholeNamingItsLine) {
    const Module1 m = fullSystem();
    const std::vector<std::string> good = righeSistema(kPlayed, m);
    struct Case {
        int line; // 1-based; 0 = cut the file there
        const char* text;
        const char* detail;
    };
    const Case cases[] = {
        {6, ",5", "riga 6"},                       // an empty fixed number
        {6, "1,5,10,20,30,33", "più di 5 numeri"}, // six fixed numbers
        {6, "2", "non giocato"},                   // a fixed number not played
        {2, "1,5,91", "riga 2"},                   // beyond 90
        {2, "1,x", "valore non valido"},
        {4, " 7", "riga 4"}, // a guarantee of 7
        {8, "1", "non ha due valori"},
        {8, "6,0", "fuori dall'intervallo"}, // 6 consecutive pairs
        {12, "100,1000", "riga 12"},         // a sum of four digits
        {16, "0,", "riga 16"},               // the even maximum missing
        {16, "0,7", "riga 16"},
        {18, "0,8", "riga 18"},
        {19, "0,90", "riga 19"},
        {21, "10,20,31", "non giocato"}, // a group number not played
        {22, "1,7", "riga 22"},          // more hits than a sestina has
        {21, "", "non ha numeri"},
        {7, "[Consecutivita]", "riga 7"}, // another header
        {0, "19", "finisce alla riga 19"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(t.line) + ": " + t.text);
        // A fresh copy each time, so exactly one fault is present.
        std::vector<std::string> lines = good;
        // For a cut, the text is the number of lines to keep: 19 drops the groups' header and
        // everything after it.
        if (t.line == 0)
            lines.resize(static_cast<std::size_t>(std::stoi(t.text)));
        else
            lines[static_cast<std::size_t>(t.line - 1)] = t.text;
        try {
            leggiRighe(lines);
            // Reached only when the reader returned without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const sysfile::BadData& e) {
            EXPECT_NE(std::string(e.what()).find(t.detail), std::string::npos) << e.what();
        }
    }
    // Seven groups, or a group without its hits line.
    std::vector<std::string> seven = good;
    // 20 fixed lines and seven groups of two lines make 34. The good system has 24, so five pairs
    // are added to its two groups.
    while (seven.size() < 20 + 14) {
        seven.push_back("5");
        seven.push_back("1,0");
    }
    EXPECT_THROW(leggiRighe(seven), sysfile::BadData);
    std::vector<std::string> odd = good;
    odd.push_back("5");
    EXPECT_THROW(leggiRighe(odd), sysfile::BadData);
}

TEST_F(SystemFileTest, RepeatsCountOnceAndTrailingEmptyLinesAreIgnored) {
    std::vector<std::string> lines = righeSistema(kPlayed, fullSystem());
    // Thirteen entries with 90 in front and 5 twice; reading sorts them and drops the repeat,
    // giving back the twelve of kPlayed.
    lines[1] = "90,1,5,10,20,30,33,44,55,66,77,88,5";
    lines[5] = "33,33,5";
    // An empty line after the last group is skipped, although an empty numbers line inside a group
    // is refused in the test above.
    lines.emplace_back("");
    const Sistema s = leggiRighe(lines);
    EXPECT_EQ(s.giocati, kPlayed);
    EXPECT_EQ(s.cond.nFissi, 2);
}

TEST_F(SystemFileTest, SavingReplacesAnOldFileOnlyWhenTheNewOneIsWhole) {
    const std::string path = at("estate.se8");
    // The target already holds something that is not a system, so reading kPlayed back shows that
    // it was replaced and not appended to.
    spit(path, "old");
    scriviSistema(path, righeSistema(kPlayed, fullSystem()));
    EXPECT_EQ(leggiSistema(path).giocati, kPlayed);
    // The folder does not exist, so the save has nowhere to put its file.
    EXPECT_THROW(scriviSistema(at("no/such/folder.se8"), {"x"}), sysfile::WriteFailed);
    EXPECT_TRUE(leftovers().empty());
    // A file that cannot be opened is reported differently from one whose content is bad, which
    // gives sysfile::BadData.
    EXPECT_THROW(leggiSistema(at("missing.se8")), vb::FileError);
    EXPECT_THROW(leggiSistema(dir_.string()), vb::FileError);
}

// ------------------------------------------------------------------ development files

namespace {

// Builds n rows that can be worked out again from their number alone, so a test can compare the
// file without keeping a copy. Column c of row k is (k + 13c) mod 90 + 1: row 0 is 1, 14, 27, 40,
// 53, 66, and row 25 is 26, 39, 52, 65, 78, 1. The six numbers of a row differ because their
// offsets, 0 to 65, stay below 90.
RigheSviluppo rows(long long n) {
    return {n, [](long long k) {
                std::array<int, 6> r{};
                for (int c = 0; c < 6; ++c)
                    r[static_cast<std::size_t>(c)] = static_cast<int>((k + c * 13) % 90) + 1;
                return r;
            }};
}

} // namespace

TEST_F(SystemFileTest, ADevelopmentFileHoldsOneRowASestinaInOrder) {
    // The same path serves all three sizes, so each save must replace the rows of the one before.
    for (long long n : {0LL, 1LL, 4321LL}) {
        SCOPED_TRACE(n);
        const std::string path = at("sviluppo.svi");
        std::vector<long long> calls;
        // The callback receives the number of rows done, and returning true lets the save go on.
        ASSERT_EQ(scriviSviluppo(path, kConnect, rows(n),
                                 [&](long long done) {
                                     calls.push_back(done);
                                     return true;
                                 }),
                  EsitoSalvataggio::Scritto);
        const auto got = leggiSviluppo(path, kConnect);
        ASSERT_EQ(static_cast<long long>(got.size()), n);
        const RigheSviluppo src = rows(n);
        for (long long k = 0; k < n; ++k) {
            const auto r = src.riga(k);
            const auto& g = got[static_cast<std::size_t>(k)];
            EXPECT_EQ((std::array<int, 6>{g[0], g[1], g[2], g[3], g[4], g[5]}), r);
            // The seventh value is the row's own number counted from 1, which shows that the order
            // was kept.
            EXPECT_EQ(g[6], k + 1);
        }
        // The last report must equal the total, and there must be one even for zero rows, since
        // back() needs an element.
        EXPECT_EQ(calls.back(), n);
        EXPECT_THROW(leggiSviluppo(path, ";pwd=other"), db::Error);
    }
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(SystemFileTest, AStoppedOrRefusedDevelopmentSaveLeavesThePreviousFile) {
    const std::string path = at("sviluppo.svi");
    ASSERT_EQ(scriviSviluppo(path, kConnect, rows(3), {}), EsitoSalvataggio::Scritto);
    // The callback turns false at the first report of 4000 rows or more, so the save stops after
    // part of the 10000 rows has been produced.
    EXPECT_EQ(scriviSviluppo(path, kConnect, rows(10000), [](long long done) { return done < 4000; }),
              EsitoSalvataggio::Annullato);
    EXPECT_EQ(leggiSviluppo(path, kConnect).size(), 3u);
    // Only the declared count is too large; the row function is the ordinary one. The refusal has
    // its own exception type, apart from a failed write.
    EXPECT_THROW(scriviSviluppo(path, kConnect, {622614630, rows(1).riga}, {}), SviluppoTroppoGrande);
    RigheSviluppo bad = rows(5);
    // The first three rows are good and the fourth, k = 3, holds 91, so the failure comes when
    // rows have already been accepted.
    bad.riga = [](long long k) { return std::array<int, 6>{1, 2, 3, 4, 5, k == 3 ? 91 : 6}; };
    EXPECT_THROW(scriviSviluppo(path, kConnect, bad, {}), sysfile::WriteFailed);
    // Still the three rows of the first save, after a stop, a refusal and a failure.
    EXPECT_EQ(leggiSviluppo(path, kConnect).size(), 3u);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(SystemFileTest, AWriterKilledPartWayLeavesTheOldFileWholeAndTheNextSaveClearsItsTraces) {
    const std::string path = at("sviluppo.svi");
    ASSERT_EQ(scriviSviluppo(path, kConnect, rows(3), {}), EsitoSalvataggio::Scritto);
    // The writer runs in a child process so that it can die while the test lives on to look at the
    // files.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        scriviSviluppo(path, kConnect, rows(20000), [](long long done) {
            // SIGKILL cannot be caught, so no destructor or clean-up runs in the child. At 10000
            // of 20000 rows the new file is still incomplete.
            if (done >= 10000) ::raise(SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the child had finished the save, it would have left through _exit without a signal, and
    // the checks below would prove nothing about a killed writer.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The killed writer's temporary file must still be there; otherwise the last check could not
    // show that the next save removes it.
    EXPECT_FALSE(leftovers().empty());
    EXPECT_EQ(leggiSviluppo(path, kConnect).size(), 3u);
    // An ordinary save to the same path has to succeed despite the abandoned file, and clear it
    // away.
    ASSERT_EQ(scriviSviluppo(path, kConnect, rows(7), {}), EsitoSalvataggio::Scritto);
    EXPECT_EQ(leggiSviluppo(path, kConnect).size(), 7u);
    EXPECT_TRUE(leftovers().empty());
}
