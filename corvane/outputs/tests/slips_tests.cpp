// Bet slips without windows: the range check, the slips a range makes, the presses of the print
// button in single-slip mode, and reading a slip's columns from the column list database.

#include "corvane/outputs/Slips.h"

#include "db/database.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace corvane {
namespace {

TEST(SlipRange, TypedRangeIsCheckedAgainstTheColumns) {
    vb::setRegional({U',', U'.'});
    struct Case {
        const char* da;
        const char* a;
        Long columns;
        std::optional<SlipRange> expected;
    };
    const Case cases[] = {
        {" 1", " 9", 9, SlipRange{1, 9}},                // as the window writes them
        {"3", "3", 9, SlipRange{3, 3}},                  // one column
        {" 2 ", "9", 9, SlipRange{2, 9}},                // blanks around
        {"1.000", "1.500", 2000, SlipRange{1000, 1500}}, // regional grouping
        {"0", "5", 9, std::nullopt},                     // before the first column
        {"6", "5", 9, std::nullopt},                     // start after end
        {"1", "10", 9, std::nullopt},                    // beyond the last column
        {"10", "10", 9, std::nullopt},
        {"-1", "3", 9, std::nullopt},
        {"a", "5", 9, std::nullopt},        // not a number
        {"1", "", 9, std::nullopt},         // empty
        {"2,5", "4", 9, std::nullopt},      // not a whole number
        {"1", "4,0", 9, SlipRange{1, 4}},   // a whole number written with decimals
        {"1", "99999999", 9, std::nullopt}, // far beyond, no overflow
        {"1", "1", 0, std::nullopt},        // no columns at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_range(c.da, c.a, c.columns), c.expected)
            << c.da << " / " << c.a << " / " << c.columns;
}

TEST(SlipRange, SlipsHoldFourColumnsFromTheRangeStartThenTheRest) {
    struct Case {
        SlipRange range;
        std::vector<SlipRange> slips;
    };
    const Case cases[] = {
        {{1, 10}, {{1, 4}, {5, 8}, {9, 10}}},
        {{1, 8}, {{1, 4}, {5, 8}}},
        {{3, 3}, {{3, 3}}},
        {{2, 9}, {{2, 5}, {6, 9}}},
        {{7, 13}, {{7, 10}, {11, 13}}},
        {{1594321, 1594323}, {{1594321, 1594323}}},
    };
    for (const Case& c : cases) {
        std::vector<SlipRange> got;
        for (Long k = 0; k < slip_count(c.range); ++k)
            got.push_back(slip_of(c.range, k));
        EXPECT_EQ(got, c.slips) << c.range.from << ".." << c.range.to;
    }
    EXPECT_EQ(plan({1, 10}).full, 2);
    EXPECT_EQ(plan({1, 10}).remaining, 2);
}

// The presses of single-slip mode, from a counter of 0, one row a press: the slip printed (none:
// {0, 0}) and whether a further press is expected.
TEST(SlipRange, SingleSlipPressesWalkTheRangeAndStartAgain) {
    struct Press {
        SlipRange slip;
        bool further;
    };
    struct Case {
        SlipRange range;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {{1, 9}, {{{1, 4}, true}, {{5, 8}, true}, {{9, 9}, false}, {{1, 4}, true}}},
        {{1, 8}, {{{1, 4}, true}, {{5, 8}, false}, {{1, 4}, true}}},
        {{1, 4}, {{{1, 4}, false}, {{1, 4}, false}}},
        {{3, 3}, {{{3, 3}, false}, {{3, 3}, false}}},
        {{5, 11}, {{{5, 8}, true}, {{9, 11}, false}}},
    };
    for (const Case& c : cases) {
        Long counter = 0;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const SinglePress p = single_press(c.range, counter);
            ASSERT_TRUE(p.slip) << c.range.from << ".." << c.range.to << " press " << i + 1;
            EXPECT_EQ(*p.slip, c.presses[i].slip) << c.range.from << ".." << c.range.to << " press " << i + 1;
            EXPECT_EQ(p.further, c.presses[i].further)
                << c.range.from << ".." << c.range.to << " press " << i + 1;
            counter = p.counter;
        }
    }
    // After the last full slip of a range without rest, the counter is back at 0.
    EXPECT_EQ(single_press({1, 8}, 1).counter, 0);
}

TEST(SlipRange, RangeTextHasTheBlankOfTheSignPlaceBeforeEachNumber) {
    EXPECT_EQ(range_text({1, 4}), " 1- 4");
    EXPECT_EQ(range_text({3, 3}), " 3- 3");
    EXPECT_EQ(range_text({1594321, 1594323}), " 1594321- 1594323");
}

TEST(SlipColumn, ThirteenSignsBecomeCodesAnythingElseIsRefused) {
    const std::optional<SlipColumn> c = slip_column("1X2111111111X");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, (SlipColumn{0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    for (const char* bad : {"1X211111111", "1X21111111111X", "1x2111111111X", "1-2111111111X", ""})
        EXPECT_FALSE(slip_column(bad)) << bad;
}

class SlipReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() / ("slips-" + std::to_string(::getpid()) + ".mdb");
        fs::remove(path_);
        db_.emplace(db::Database::create(path_.string()));
        db_->execute("CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY AUTOINCREMENT, posizione INTEGER, "
                     "colonna TEXT, percentuale TEXT)");
        for (const char* col : {"1111111111111", "X111111111111", "2111111111111", "1X11111111111",
                                "XX11111111111", "2X11111111111"})
            db_->execute("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (1, ?, '0,000')",
                         {vb::Variant(col)});
    }
    void TearDown() override {
        db_.reset();
        fs::remove(path_);
    }
    fs::path path_;
    std::optional<db::Database> db_;
};

TEST_F(SlipReaderTest, ReadsTheSlipsColumnsInOrderAndRefusesMissingOrBadRows) {
    SlipReader reader(*db_);
    const std::vector<SlipColumn> cols = reader.read({4, 6});
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_EQ(cols[0][0], 0);
    EXPECT_EQ(cols[0][1], 1);
    EXPECT_EQ(cols[1][0], 1);
    EXPECT_EQ(cols[2][0], 2);
    EXPECT_EQ(reader.read({1, 1}).size(), 1u); // the statement is used again

    EXPECT_THROW(reader.read({6, 7}), SlipError); // past the last row
    db_->execute("DELETE FROM colonne WHERE IDcol = 2");
    EXPECT_THROW(reader.read({2, 3}), SlipError); // its first row is missing
    db_->execute("UPDATE colonne SET colonna = '1X2' WHERE IDcol = 5");
    try {
        reader.read({4, 5});
        ADD_FAILURE() << "a bad column was read";
    } catch (const SlipError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "La colonna n. 5 del database delle colonne \"stampa.mdb\" non è valida.");
    }
}

} // namespace
} // namespace corvane
