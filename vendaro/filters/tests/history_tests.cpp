// The histories over a small archive fixture: which rows they read (the first season, columns
// with "-", short or foreign columns, dates that are no dates), what one column adds to each
// distribution, the entries a pass leaves to an earlier one, and an archive that cannot be read.

#include "db/database.h"
#include "vendaro/core/Module1.h"
#include "vendaro/filters/History.h"
#include "vendaro/filters/RunHistories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vendaro::ArchiveSource;
using vendaro::Long;
using vendaro::Module1;
using vendaro::Pairs;

class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vendaro_history_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // An archive of (data, colonna) rows with the password "pw", read from `firstYear` on.
    ArchiveSource archive(const std::vector<std::pair<std::string, std::string>>& rows,
                          int firstYear = 2000) {
        const std::string path = (dir_ / "arc_vd.mdb").string();
        fs::remove(path);
        db::Database d = db::Database::create(path, ";pwd=pw");
        d.execute("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT, quota6 NUMERIC, quota5 NUMERIC, "
                  "quota4 NUMERIC)");
        int conc = 0;
        for (const auto& [data, col] : rows)
            d.execute("INSERT INTO col (data, conc, colonna) VALUES (?, ?, ?)", {data, ++conc, col});
        return {path, ";pwd=pw", firstYear};
    }

    fs::path dir_;
};

// Only complete columns of 12 signs dated in the first season or later are read.
TEST_F(HistoryTest, ReadsTheCompleteColumnsFromTheFirstSeasonOn) {
    const ArchiveSource src = archive({
        {"1999-12-26", "000000000000"}, // before the first season
        {"2000-01-09", "0112M0120M12"},
        {"2000-01-16", "0112M-120M12"}, // a void match
        {"2000-01-23", "0112M0120M1"},  // short
        {"2000-01-30", "0112M0120M1X"}, // a sign Vendaro has not
        {"2000-02-31", "0112M0120M12"}, // no such day
        {"2000-x1-06", "0112M0120M12"}, // no date
        {"2001-03-04", "MMMMMMMMMMMM"},
        {"2000-02-29", "111111111111"}, // a leap day
    });
    EXPECT_EQ(vendaro::history_columns(src),
              (std::vector<std::string>{"0112M0120M12", "MMMMMMMMMMMM", "111111111111"}));
    ArchiveSource later = src;
    later.firstYear = 2002; // after the last contest
    EXPECT_TRUE(vendaro::history_columns(later).empty());
}

TEST_F(HistoryTest, AnArchiveThatCannotBeOpenedIsAnError) {
    ArchiveSource src = archive({{"2000-01-09", "0112M0120M12"}});
    src.connect = ";pwd=wrong";
    Module1 m;
    m.n_col_arc = 7;
    EXPECT_THROW(vendaro::presences_history(m, src), vendaro::HistoryError);
    src.path = (dir_ / "missing.mdb").string();
    EXPECT_THROW(vendaro::history_columns(src), vendaro::HistoryError);
}

// What one column adds to each distribution (value, sign) -> increment; every other entry
// stays 0.
TEST_F(HistoryTest, OneColumnAddsToEachDistribution) {
    struct Entry {
        std::size_t v, s;
        Long add;
    };
    struct Case {
        const char* colonna;
        std::vector<Entry> presences;
        std::vector<Entry> distances;
    };
    const Case cases[] = {
        {"MMMMMMMMMMMM", {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {12, 4, 1}}, {{1, 4, 11}}},
        {"000000000000", {{12, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}}, {{1, 1, 11}}},
        // "0" at 1 and 12 only, "2" elsewhere: one gap of 11, then ten gaps of 1.
        {"022222222220", {{2, 1, 1}, {0, 2, 1}, {10, 3, 1}, {0, 4, 1}}, {{11, 1, 11}, {1, 3, 9}}},
        // "1" at 3, 4 and 9 only: a gap of 1 and one of 5; "M" once adds no distance.
        {"00110000100M",
         {{8, 1, 1}, {3, 2, 1}, {0, 3, 1}, {1, 4, 1}},
         {{1, 1, 5}, {2, 1, 2}, {3, 1, 3}, {1, 2, 1}, {5, 2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colonna);
        const ArchiveSource src = archive({{"2000-05-07", c.colonna}});
        Module1 m;
        ASSERT_EQ(vendaro::presences_history(m, src), 1);
        Module1 expected;
        for (const Entry& e : c.presences)
            expected.st_pres(e.v, e.s) = e.add;
        EXPECT_EQ(m.st_pres.d, expected.st_pres.d);
        Long total = 0;
        for (std::size_t s = 1; s <= 4; ++s)
            for (std::size_t v = 0; v <= 12; ++v)
                total += m.st_pres(v, s) * static_cast<Long>(v);
        EXPECT_EQ(total, 12) << "the four counts make up the 12 positions";

        m.st_pres.fill(0);
        ASSERT_EQ(vendaro::distances_history(m, src), 1);
        expected.st_pres.fill(0);
        for (const Entry& e : c.distances)
            expected.st_pres(e.v, e.s) = e.add;
        EXPECT_EQ(m.st_pres.d, expected.st_pres.d);
    }
}

// The distances pass fills the entries 1 to 11: 0, 12 and 13 keep what the presences left.
TEST_F(HistoryTest, TheDistancesLeaveThePresenceEntriesTheyDoNotFill) {
    const ArchiveSource src = archive({{"2000-05-07", "MMMMMMMMMMMM"}, {"2000-05-14", "000000000000"}});
    Module1 m;
    vendaro::presences_history(m, src);
    m.st_pres(13, 2) = 5; // an entry no pass fills
    vendaro::distances_history(m, src);
    EXPECT_EQ(m.st_pres(0, 1), 1);
    EXPECT_EQ(m.st_pres(12, 1), 1);
    EXPECT_EQ(m.st_pres(12, 4), 1);
    EXPECT_EQ(m.st_pres(0, 2), 2);
    EXPECT_EQ(m.st_pres(13, 2), 5);
    EXPECT_EQ(m.st_pres(1, 1), 11);
    EXPECT_EQ(m.st_pres(1, 4), 11);
    EXPECT_EQ(m.n_col_arc, 2);
}

TEST_F(HistoryTest, PairsCountParallelsAndSymmetries) {
    struct Case {
        const char* colonna;
        int parallels, symmetries;
    };
    const Case cases[] = {
        {"000000000000", 6, 6},
        {"012012012012", 6, 2}, // pairs (2, 11) and (5, 8)
        {"012M012M012M", 0, 0},
        {"MMM000000MMM", 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colonna);
        EXPECT_EQ(vendaro::pair_count(c.colonna, Pairs::Parallels), c.parallels);
        EXPECT_EQ(vendaro::pair_count(c.colonna, Pairs::Symmetries), c.symmetries);
    }

    // Each pass replaces the whole distribution.
    const ArchiveSource src = archive(
        {{"2000-05-07", "000000000000"}, {"2000-05-14", "012012012012"}, {"2000-05-21", "012M012M012M"}});
    Module1 m;
    ASSERT_EQ(vendaro::pairs_history(m, Pairs::Parallels, src), 3);
    EXPECT_EQ(m.st_parsim, (vendaro::Arr<Long, 6>{1, 0, 0, 0, 0, 0, 2}));
    ASSERT_EQ(vendaro::pairs_history(m, Pairs::Symmetries, src), 3);
    EXPECT_EQ(m.st_parsim, (vendaro::Arr<Long, 6>{1, 0, 1, 0, 0, 0, 1}));
}

// The points of a filter: the positions whose sign it admits there; an empty filter gives every
// column 0 points.
TEST_F(HistoryTest, PointsCountThePositionsAFilterAdmits) {
    const ArchiveSource src = archive(
        {{"2000-05-07", "0112M0120M12"}, {"2000-05-14", "1M0000000000"}, {"2000-05-21", "2MMMMMMMMMMM"}});
    Module1 m;
    vendaro::FilterSigns none;
    ASSERT_EQ(vendaro::points_history(m, none, src), 3);
    EXPECT_EQ(m.st_pti(0), 3);

    vendaro::FilterSigns f;
    f[1] = "01"; // position 1: "0" or "1"
    f[2] = "M";
    f[12] = "2";
    EXPECT_EQ(vendaro::filter_points("0112M0120M12", f), 2);
    EXPECT_EQ(vendaro::filter_points("1M0000000000", f), 2);
    EXPECT_EQ(vendaro::filter_points("2MMMMMMMMMMM", f), 1);
    vendaro::points_history(m, f, src);
    EXPECT_EQ(m.st_pti, (vendaro::Arr<Long, 12>{0, 1, 2}));
}

// The runs' histories, over the Part-worked column 0 0 1 1 0 0 2 2 0 0 1 1 and two more: the
// consecutiveness values of each sign (a value once a column however many runs show it, 0 for a
// sign absent), the interruptions of a band, the presences of a sequence.
TEST_F(HistoryTest, RunHistoriesCountEachColumnOnceAValue) {
    const ArchiveSource src = archive(
        {{"2000-05-07", "001100220011"}, {"2000-05-14", "000000000000"}, {"2000-05-21", "110022MMM012"}});
    Module1 m;
    ASSERT_EQ(vendaro::consecutiveness_band_history(m, 1, 12, src), 3);
    // (value, sign code) -> columns: "0", "1", "2" runs of 2 in the first column, "0" of 12 in
    // the second, and in the third "0" 2 and 1, "1" 2 and 1, "2" 2 and 1, "M" 3.
    vendaro::Arr2<Long, 12, 4> ud;
    for (std::size_t s = 1; s <= 3; ++s) {
        ud(2, s) = 2;
        ud(1, s) = 1;
    }
    ud(0, 4) = 2;
    ud(12, 1) = 1;
    ud(0, 2) = 1;
    ud(0, 3) = 1;
    ud(3, 4) = 1;
    EXPECT_EQ(m.st_consud.d, ud.d);

    ASSERT_EQ(vendaro::interruptions_band_history(m, 1, 12, src), 3);
    EXPECT_EQ(m.st_intud, (vendaro::Arr<Long, 11>{1, 0, 0, 0, 0, 1, 1})); // 0, 5 and 6 changes
    ASSERT_EQ(vendaro::interruptions_band_history(m, 2, 6, src), 3);
    EXPECT_EQ(m.st_intud, (vendaro::Arr<Long, 11>{1, 0, 2}));
    // One position holds no pair: every column counts 0.
    ASSERT_EQ(vendaro::interruptions_band_history(m, 7, 7, src), 3);
    EXPECT_EQ(m.st_intud, (vendaro::Arr<Long, 11>{3}));
    ASSERT_EQ(vendaro::consecutiveness_band_history(m, 7, 7, src), 3);
    EXPECT_EQ(m.st_consud(1, 3), 1); // "2" at position 7 of the first column
    EXPECT_EQ(m.st_consud(0, 3), 2);

    // The fixed bands 1-3 ... 10-12: the run of "0" over positions 3 and 4 of the third column
    // is cut at the bands' border.
    ASSERT_EQ(vendaro::consecutiveness_bands_history(m, src), 3);
    EXPECT_EQ(m.st_cons1(2, 1), 1); // "001"
    EXPECT_EQ(m.st_cons1(3, 1), 1); // "000"
    EXPECT_EQ(m.st_cons1(1, 1), 1); // "110"
    EXPECT_EQ(m.st_cons2(1, 1), 1); // "022"
    EXPECT_EQ(m.st_cons2(2, 1), 1); // "100"
    EXPECT_EQ(m.st_cons3(3, 4), 1); // "MMM"
    EXPECT_EQ(m.st_cons3(0, 1), 1);
    EXPECT_EQ(m.st_cons4(3, 1), 1);
    ASSERT_EQ(vendaro::interruptions_bands_history(m, src), 3);
    EXPECT_EQ(m.st_int1, (vendaro::Arr<Long, 2>{1, 2, 0})); // "001", "000", "110"
    EXPECT_EQ(m.st_int4, (vendaro::Arr<Long, 2>{1, 1, 1})); // "011", "000", "012"

    ASSERT_EQ(vendaro::sequence_history(m, "00", src), 3);
    EXPECT_EQ(m.st_seq, (vendaro::Arr<Long, 12>{0, 1, 0, 1, 0, 0, 1})); // 3, 6 and 1 presences
    ASSERT_EQ(vendaro::sequence_history(m, "", src), 3);                // only counts: its window refuses it
    EXPECT_EQ(m.st_seq, (vendaro::Arr<Long, 12>{}));
}

// A sign distance adds its distance: the entries pass 16 bits long before the 32-bit counters.
TEST_F(HistoryTest, DistanceEntriesHoldLargeArchives) {
    std::vector<std::pair<std::string, std::string>> rows(3000, {"2000-05-07", "000000000000"});
    const ArchiveSource src = archive(rows);
    Module1 m;
    ASSERT_EQ(vendaro::distances_history(m, src), 3000);
    EXPECT_EQ(m.st_pres(1, 1), 33000);
}

} // namespace
