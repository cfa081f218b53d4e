// The draw archive on a fixture of twenty draws: every statistics view against a count made here,
// the working table rebuilt from the start year (a draw of 1 January of that year left out), a
// draw added with the next number, and a failed rebuild that keeps the old table.

#include "db/statement.h"
#include "pallisk/core/Archivio.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// The date is year-month-day text, so comparing texts compares dates. The six numbers are written
// ascending, which the counts of distances below rely on.
struct Draw {
    const char* data;
    std::array<int, 6> n;
    int jolly;
};

// Twenty draws from December 1998; the fourth is dated 1 January 1999.
const Draw kDraws[] = {
    {"1998-12-19", {3, 4, 17, 40, 41, 88}, 9},    {"1998-12-23", {1, 2, 3, 50, 70, 90}, 5},
    {"1998-12-30", {6, 12, 18, 24, 30, 36}, 1},   {"1999-01-01", {5, 6, 7, 8, 9, 10}, 11},
    {"1999-01-02", {11, 22, 33, 44, 55, 66}, 7},  {"1999-01-06", {2, 9, 16, 23, 30, 37}, 4},
    {"1999-01-09", {1, 45, 46, 47, 80, 81}, 2},   {"1999-01-13", {14, 28, 42, 56, 70, 84}, 3},
    {"1999-01-16", {7, 8, 20, 21, 60, 61}, 90},   {"1999-01-20", {13, 26, 39, 52, 65, 78}, 6},
    {"1999-01-23", {4, 10, 15, 27, 33, 89}, 71},  {"1999-01-27", {19, 20, 21, 22, 23, 24}, 25},
    {"1999-01-30", {31, 35, 49, 57, 63, 77}, 8},  {"1999-02-03", {2, 4, 6, 8, 10, 12}, 14},
    {"1999-02-06", {50, 51, 70, 71, 88, 89}, 1},  {"1999-02-10", {3, 29, 38, 64, 72, 86}, 18},
    {"1999-02-13", {17, 18, 43, 59, 75, 90}, 30}, {"1999-02-17", {5, 25, 45, 65, 85, 87}, 60},
    {"1999-02-20", {9, 32, 34, 48, 53, 67}, 40},  {"1999-02-24", {12, 13, 14, 58, 62, 73}, 76},
};

// Each test works on its own run folder, with the archive's draws replaced by kDraws and the
// working table built from 1999. The connection stays open in `d_` for the whole test.
class ArchivioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("archivio");
        d_.emplace(db::Database::open((folder_ / "estraz.mdb").string(),
                                      pallisk::connect(pallisk::PasswordKey::Archive)));
        // The draws already in the archive go first, so that the ids 1 to 20 are free and every
        // expected count comes from kDraws alone.
        d_->execute("DELETE FROM tblTutto");
        long long id = 1;
        for (const Draw& w : kDraws) {
            // Nine values in the table's column order: id, date, the six numbers, the jolly.
            std::vector<vb::Variant> p{vb::Variant(id++), vb::Variant(w.data)};
            for (int n : w.n)
                p.emplace_back(n);
            p.emplace_back(w.jolly);
            d_->execute("INSERT INTO tblTutto VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", p);
        }
        // Must follow the inserts, since the working table is filled from tblTutto when it is
        // rebuilt.
        pallisk::creaSenal8(*d_, 1999);
    }
    void TearDown() override {
        // The connection is closed before its file is removed.
        d_.reset();
        fs::remove_all(folder_);
    }
    // The draws of the working table: those after 1 January 1999.
    static std::vector<Draw> lavoro() {
        std::vector<Draw> v;
        // The strict comparison drops the three draws of 1998 and the one of 1 January 1999, which
        // leaves 16 of the 20.
        for (const Draw& w : kDraws)
            if (std::string(w.data) > "1999-01-01") v.push_back(w);
        return v;
    }
    // Reads a view's first two columns as key and count. The map loses the row order, so order has
    // to be checked by a separate query.
    std::map<long long, long long> view(const std::string& name) {
        std::map<long long, long long> out;
        db::Statement st = d_->prepare("SELECT * FROM " + name);
        while (st.step())
            out[st.columnInt64(0)] = st.columnInt64(1);
        return out;
    }
    fs::path folder_;
    std::optional<db::Database> d_;
};

// Recomputes all eight statistics from the draws in plain loops and compares whole maps, so a
// missing row, an extra row or a wrong count in a view fails the test.
TEST_F(ArchivioTest, EveryStatisticsViewAgreesWithACountOfTheWorkingTable) {
    const std::vector<Draw> draws = lavoro();
    ASSERT_EQ(draws.size(), 16u);
    std::map<long long, long long> freq, rit, cons, interr, somme, pari, distPari, distFreq;
    // Every number gets an entry, as the views must also list numbers that were not drawn:
    // frequency 0 and a delay of all 16 draws.
    for (int n = 1; n <= 90; ++n) {
        freq[n] = 0;
        rit[n] = static_cast<long long>(draws.size());
    }
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const auto& n = draws[k].n;
        int c = 0, i = 0, s = 0, p = 0, dp = 0;
        for (std::size_t j = 0; j < 6; ++j) {
            ++freq[n[j]];
            // Later draws overwrite earlier ones, so the delay counts the draws since the last
            // appearance: 0 for a number of the last draw, 15 for one seen only in the first.
            rit[n[j]] = static_cast<long long>(draws.size() - 1 - k);
            s += n[j];
            p += n[j] % 2 == 0;
            if (j > 0) {
                // The numbers ascend without repeats, so each difference is at least 1. The draw
                // 19 to 24 has five differences of 1: five consecutive pairs, no interruption and
                // no even distance; its sum is 129, with three even numbers.
                const int diff = n[j] - n[j - 1];
                c += diff == 1;
                i += diff > 1;
                dp += diff % 2 == 0;
                ++distFreq[diff];
            }
        }
        // Only values that occur get an entry here, so these views must not list rows with a count
        // of zero.
        ++cons[c];
        ++interr[i];
        ++somme[s];
        ++pari[p];
        ++distPari[dp];
    }
    EXPECT_EQ(view("qryFrequenze"), freq);
    EXPECT_EQ(view("qryRitardi"), rit);
    EXPECT_EQ(view("qryConsecutivita"), cons);
    EXPECT_EQ(view("qryInterruzioni"), interr);
    EXPECT_EQ(view("qrySomme"), somme);
    EXPECT_EQ(view("qryPari"), pari);
    EXPECT_EQ(view("qryDistanzePari"), distPari);
    EXPECT_EQ(view("qryDistFreq"), distFreq);
    // The frequency and delay views give the number first, the most frequent and longest first.
    db::Statement top = d_->prepare("SELECT Numero, Frequenza FROM qryFrequenze LIMIT 1");
    ASSERT_TRUE(top.step());
    // Several numbers can share the highest frequency, so the count is compared and not the
    // number.
    EXPECT_EQ(top.columnInt64(1), std::max_element(freq.begin(), freq.end(), [](auto a, auto b) {
                                      return a.second < b.second;
                                  })->second);
    // 12 was also drawn on 3 February; the view must show the later date.
    db::Statement last = d_->prepare("SELECT [Ultima estrazione] FROM qryRitardi WHERE Numero = 12");
    ASSERT_TRUE(last.step());
    EXPECT_EQ(last.columnText(0), "1999-02-24");
}

TEST_F(ArchivioTest, TheWorkingTableHoldsTheDrawsAfterTheFirstOfJanuaryAndAnAddedDrawJoinsIt) {
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblSenal8"), vb::Variant(16));
    EXPECT_EQ(d_->scalar("SELECT MIN(Data) FROM tblSenal8"), vb::Variant("1999-01-02"));
    // With 1998 as start year all twenty draws lie after 1 January, so none is left out.
    pallisk::creaSenal8(*d_, 1998);
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblSenal8"), vb::Variant(20));

    // Numbers in any order are stored ascending, with the next number after the highest.
    pallisk::NuovaEstrazione e{2000, 1, 1, {12, 5, 90, 33, 1, 47}, 8};
    // The highest id is 20, so the new draw becomes 21.
    EXPECT_EQ(pallisk::aggiungiEstrazione(*d_, e), 21);
    e.anno = 1999;
    e.mese = 3;
    EXPECT_EQ(pallisk::aggiungiEstrazione(*d_, e), 22); // the same draw again: a second row
    // Draw 21 is the only one of 2000 and falls on 1 January, so the table becomes empty while
    // tblTutto keeps all 22 rows.
    pallisk::creaSenal8(*d_, 2000);
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblTutto"), vb::Variant(22));
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblSenal8"), vb::Variant(0)); // 1 January 2000 is left out
    pallisk::creaSenal8(*d_, 1999);
    db::Statement st = d_->prepare("SELECT numero1, numero2, numero3, numero4, numero5, numero6, jolly FROM "
                                   "tblSenal8 WHERE id_estrazione = 22");
    ASSERT_TRUE(st.step());
    std::vector<long long> row;
    for (int c = 0; c < 7; ++c)
        row.push_back(st.columnInt64(c));
    EXPECT_EQ(row, (std::vector<long long>{1, 5, 12, 33, 47, 90, 8}));
    // The same draw of 1 January 2000 belongs to a table started in 1999: only the first day of
    // the start year itself is left out.
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblSenal8 WHERE id_estrazione = 21"), vb::Variant(1));
}

TEST_F(ArchivioTest, UnsoundDrawsAreRefusedBeforeTheArchiveIsTouched) {
    // One fault each: 30 February, a number above 90, a repeated number, a jolly equal to one of
    // the six, and a jolly of 0.
    const pallisk::NuovaEstrazione bad[] = {
        {1999, 2, 30, {1, 2, 3, 4, 5, 6}, 7}, {1999, 2, 3, {1, 2, 3, 4, 5, 91}, 7},
        {1999, 2, 3, {1, 2, 3, 4, 5, 5}, 7},  {1999, 2, 3, {1, 2, 3, 4, 5, 6}, 3},
        {1999, 2, 3, {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const auto& e : bad)
        EXPECT_THROW(pallisk::aggiungiEstrazione(*d_, e), std::invalid_argument);
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblTutto"), vb::Variant(20));
}

// Renaming the source table makes the rebuild fail when it reads the draws. A rebuild from 1998
// would have given 20 rows, so finding 16 shows that the old table is still whole.
TEST_F(ArchivioTest, ARebuildThatFailsKeepsTheOldTable) {
    d_->execute("ALTER TABLE tblTutto RENAME TO tblAltro");
    EXPECT_THROW(pallisk::creaSenal8(*d_, 1998), db::Error);
    EXPECT_EQ(d_->scalar("SELECT COUNT(*) FROM tblSenal8"), vb::Variant(16));
    // A transaction left open would carry over into the next statements on this connection.
    EXPECT_FALSE(d_->inTransaction());
}

} // namespace
