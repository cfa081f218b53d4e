// Checking a developed system against a winning column, and the readers of the column list and
// of the winning-columns archive.

#include "corvane/outputs/Checking.h"
#include "corvane/outputs/tests/outputs_test_util.h"

#include "db/database.h"
#include "db/recordset.h"

#include <gtest/gtest.h>

namespace {

using corvane::Arr;
using corvane::Long;
using corvane::String;
using corvane::testing::ArchiveRow;
using corvane::testing::TempFolder;

using corvane::testing::integral;

// Copies the text into slots 1 to 13, one sign each, since the result is counted from 1 and the
// text from 0. A blank becomes an empty string, so "1X21X2       " fills slots 1 to 6 with signs
// and 7 to 13 with nothing. A '-' is kept as it is.
Arr<String, 13> winning(const std::string& col) {
    Arr<String, 13> v;
    // Both bounds matter: a shorter text such as "1" leaves the later slots untouched, and signs
    // past the thirteenth are dropped instead of being written beyond the last slot.
    for (std::size_t i = 0; i < col.size() && i < 13; ++i)
        v[i + 1] = col[i] == ' ' ? std::string() : std::string(1, col[i]);
    return v;
}

// 3 x 3 x 3 x 2 = 54 columns.
const std::vector<std::string> kForecast = {"1X2", "1X2", "1X2", "1X", "1", "X", "2",
                                            "1",   "1",   "X",   "2",  "2", "1"};

TEST(Checking, HitsCountEqualPositionsOnly) {
    struct Case {
        const char* colonna;
        const char* vinc; // ' ' is a match without a winning sign
        int hits;
    };
    const Case cases[] = {
        {"1X21X21X21X21", "1X21X21X21X21", 13},
        {"1X21X21X21X21", "2X21X21X21X21", 12},
        {"1X21X21X21X21", "             ", 0},
        {"1X21X21X21X21", "1X21X2       ", 6},
        {"1X21X21X21X21", "-X21X21X21X21", 12}, // a void match never hits
        {"1X21X21X21X21", "--21X21X21X21", 11},
        {"1X2", "1X21X21X21X21", 3}, // a short text hits only where it has signs
    };
    for (const Case& c : cases)
        EXPECT_EQ(corvane::hits(c.colonna, winning(c.vinc)), c.hits) << c.colonna << " / " << c.vinc;
}

TEST(Checking, TheWinningColumnOfTheSystemScoresOneThirteenAndItsNeighboursTwelve) {
    TempFolder t;
    const std::vector<std::string> cols = integral(kForecast);
    // Stops the test here on a wrong size, because cols[win] is read further down without a bounds
    // check.
    ASSERT_EQ(cols.size(), 54u);
    const std::string path = corvane::testing::make_column_list(t, cols);
    // An index from 0 into cols. Every column of the full system has the same number of
    // neighbours, so another index below 54 would give the same counts.
    const std::size_t win = 40;
    const corvane::CheckResult r = corvane::check_column_list(path, winning(cols[win]));

    EXPECT_EQ(r.count[13], 1);
    // Positions in the list start at 1, so index 40 is reported as 41.
    EXPECT_EQ(r.id13, static_cast<Long>(win + 1));
    // The 12s are exactly the columns one sign away: two at each triple, one at the double.
    std::vector<Long> neighbours;
    // Works out the neighbours directly from the signs, without the checker, as an independent
    // answer to compare with. They are gathered in rising position.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        int diff = 0;
        for (int p = 0; p < 13; ++p)
            diff += cols[i][static_cast<std::size_t>(p)] != cols[win][static_cast<std::size_t>(p)];
        // A difference of 0 is the winning column itself, which belongs to the 13s and must stay
        // out of this list.
        if (diff == 1) neighbours.push_back(static_cast<Long>(i + 1));
    }
    // 2 + 2 + 2 for the three triples and 1 for the double. This tests the expected list itself
    // before it is used.
    EXPECT_EQ(neighbours.size(), 7u);
    // Vectors compare element by element, so the order of the 12s is checked along with their
    // positions.
    EXPECT_EQ(r.id12, neighbours);
    EXPECT_EQ(r.count[12], 7);
    Long total = 0;
    // Each column must fall under exactly one number of hits: 1 with 13, 7 with 12, and the other
    // 46 lower down.
    for (Long n : r.count)
        total += n;
    EXPECT_EQ(total, 54);
}

TEST(Checking, AnEmptyOrVoidWinningColumnScoresNoThirteen) {
    TempFolder t;
    const std::vector<std::string> cols = integral(kForecast);
    const std::string path = corvane::testing::make_column_list(t, cols);

    const corvane::CheckResult none = corvane::check_column_list(path, winning("             "));
    EXPECT_EQ(none.count[0], 54);
    // 0 stands for no thirteen; it cannot be mistaken for a column, as positions start at 1.
    EXPECT_EQ(none.id13, 0);
    EXPECT_TRUE(none.id12.empty());

    // The same column with a void first match: no column reaches 13, the three variants of the
    // void match reach 12.
    std::string voided = cols[40];
    // Match 1 is a triple, so three columns agree on the other twelve signs and differ only here;
    // '-' equals none of their signs.
    voided[0] = '-';
    const corvane::CheckResult v = corvane::check_column_list(path, winning(voided));
    EXPECT_EQ(v.count[13], 0);
    EXPECT_EQ(v.id13, 0);
    EXPECT_EQ(v.count[12], 3);
}

TEST(Checking, TheSeasonYearComesFromAValidContestDate) {
    struct Case {
        const char* text;
        int year;
    };
    // A result of 0 means no valid date. The separator may be '/', '-' or '.', but must be the
    // same twice. Days are checked against the month and leap year: 29 February passes in 2004 and
    // fails in 2003. Two-digit years land in either century, 05 as 2005 and 95 as 1995.
    const Case cases[] = {{"12/05/2002", 2002},
                          {"1-9-1999", 1999},
                          {"29.02.2004", 2004},
                          {"3/4/05", 2005},
                          {"3/4/95", 1995},
                          {"29/02/2003", 0},
                          {"31/04/2002", 0},
                          {"12/05", 0},
                          {"12/05/2002x", 0},
                          {"12/05-2002", 0},
                          {"", 0},
                          {"abc", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(corvane::date_year(c.text), c.year) << c.text;
}

TEST(Checking, AMissingColumnListIsReported) {
    TempFolder t;
    EXPECT_THROW(corvane::check_column_list(t.file("stampa.mdb"), winning("1")), corvane::OutputError);
}

// ---------------------------------------------------------------------------------------------
// The archive.

std::vector<ArchiveRow> fixtureArchive() {
    // Ten rows, deliberately out of order, of which three are invalid. The tests below rely on
    // these figures: 7 valid rows listed, and 11 rows in all after one save, so a row added here
    // changes them.
    return {
        {"2000-2001", 2, "1X21X21X21X21", 500, 20},
        {"1999-2000", 3, "2222222222222", std::nullopt, 15},
        {"1999-2000", 1, "1111111111111", 1000, std::nullopt},
        {"1998-1999", 7, "XXXXXXXXXXXXX", 1, 1},
        {"2001-2002", 1, "1111111111112", 1, 1},
        {"2000-2001", 1, "1-11111111111", 300, 30}, // a void match: kept
        {"abcd", 1, "1111111111111", 1, 1},         // no season year
        {"1999-2000", 4, "111111111111", 1, 1},     // 12 signs
        {"1999-2000", 5, "11111x1111111", 1, 1},    // a sign that is none
        {"2000-2001", 10, "1X21X21X21X2X", 5, 2},
    };
}

TEST(Checking, ContestsOfASeasonRangeComeInOrderWithoutTheRowsThatBreakTheRules) {
    TempFolder t;
    const std::string path = corvane::testing::make_archive(t, fixtureArchive());
    // The range applies to the year a season begins and includes both ends: 1999-2000 and
    // 2000-2001 stay, while 1998-1999 and 2001-2002 drop out.
    const auto rows = corvane::read_contests(path, db::connectString("arc"), 1999, 2000);
    std::vector<std::string> seen;
    for (const corvane::Contest& c : rows)
        seen.push_back(c.data + "/" + c.conc + "/" + c.colonna);
    // Contests sort as numbers, so 10 follows 2; sorted as text it would come between 1 and 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"1999-2000/1/1111111111111", "1999-2000/3/2222222222222",
                                              "2000-2001/1/1-11111111111", "2000-2001/2/1X21X21X21X21",
                                              "2000-2001/10/1X21X21X21X2X"}));
    EXPECT_EQ(rows[0].quota13, 1000);
    // A null quota in the archive comes back as an absent value, not as 0.
    EXPECT_FALSE(rows[0].quota12.has_value());
    EXPECT_FALSE(rows[1].quota13.has_value());
    EXPECT_EQ(rows[1].quota12, 15);

    // A range without contests is an ordinary empty result, whereas an archive that cannot be
    // opened with the given connect string throws.
    EXPECT_TRUE(corvane::read_contests(path, db::connectString("arc"), 2005, 2010).empty());
    EXPECT_THROW(corvane::read_contests(path, db::connectString("wrong"), 1999, 2000), corvane::OutputError);
}

TEST(Checking, TheArchiveListShowsOnlyValidRows) {
    TempFolder t;
    const std::string path = corvane::testing::make_archive(t, fixtureArchive());
    db::Database d = db::Database::open(path, db::connectString("arc"));
    db::Recordset rs = d.query(corvane::archive_list_query());
    // No season range applies here, so all rows but the three invalid ones count: 10 - 3 = 7.
    EXPECT_EQ(rs.recordCount(), 7);
    EXPECT_EQ(rs.field("data").toString(), "1998-1999");
    EXPECT_EQ(rs.fieldNames(), (std::vector<std::string>{"data", "conc", "colonna"}));
}

TEST(Checking, SavingAContestChecksItsEntriesAndRefusesOneAlreadyThere) {
    TempFolder t;
    const std::string path = corvane::testing::make_archive(t, fixtureArchive());
    const std::string cs = db::connectString("arc");
    using R = corvane::SaveRefusal;
    struct Case {
        const char* colonna;
        int year, conc;
        std::optional<R> refusal;
    };
    // Each refused row breaks a single rule, so the expected reason does not depend on which check
    // runs first. Only the last row is written.
    const Case cases[] = {
        {"1X21X21X21X2", 2003, 1, R::Column},   // 12 signs
        {"1X21X21X21X2 ", 2003, 1, R::Column},  // a match without a sign
        {"1x21X21X21X21", 2003, 1, R::Column},  // lower case is no sign
        {"1X21X21X21X21", 0, 1, R::Season},     // no year
        {"1X21X21X21X21", 203, 1, R::Season},   // not four digits
        {"1X21X21X21X21", 2003, 0, R::Contest}, // no contest number
        {"1X21X21X21X21", 1999, 3, R::Exists},  // "1999-2000" contest 3 is there
        {"1X2-X21X21X21", 2003, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corvane::save_contest(path, cs, c.colonna, c.year, c.conc), c.refusal)
            << c.colonna << " " << c.year << " " << c.conc;

    db::Database d = db::Database::open(path, cs);
    // The ten fixture rows plus the one accepted contest: a refusal must leave no row behind.
    EXPECT_EQ(d.scalar("SELECT count(*) FROM col").toLong(), 11);
    // The year 2003 is stored as the season text "2003-2004".
    db::Recordset rs = d.query("SELECT * FROM col WHERE data = '2003-2004'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("conc").toLong(), 1);
    EXPECT_EQ(rs.field("colonna").toString(), "1X2-X21X21X21");
    EXPECT_TRUE(rs.field("quota13").isNull());
    // Saved once, the same season and contest is refused.
    EXPECT_EQ(corvane::save_contest(path, cs, "1111111111111", 2003, 1), R::Exists);
}

} // namespace
