// The filter histories over a small fixture archive: which rows a history reads, the presences,
// the weighted sign distances and the pairs, each checked against a plain transcription of the
// counting it stands for on many columns, and an archive that cannot be read.

#include "corvane/filters/History.h"
#include "corvane/outputs/Checking.h"
#include "corvane/outputs/tests/outputs_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using corvane::ArchiveSource;
using corvane::Arr;
using corvane::Arr2;
using corvane::FormulaCount;
using corvane::Long;
using corvane::Pairs;
using corvane::testing::ArchiveRow;
using corvane::testing::make_archive;
using corvane::testing::TempFolder;

// ---- Plain transcriptions of the counting each history stands for.

// The counter, previous and current position of the sign distances history.
void distances_by_counter(Arr2<Long, 13, 3>& st, const std::string& col) {
    const char signs[] = {'1', 'X', '2'};
    for (int s = 1; s <= 3; ++s) {
        int counter = 0, previous = 0, current = 0;
        for (int i = 1; i <= 13; ++i) {
            if (col[static_cast<std::size_t>(i - 1)] != signs[s - 1]) continue;
            ++counter;
            previous = current;
            current = i;
            if (counter == 2) {
                const int d = current - previous;
                st(static_cast<std::size_t>(d), static_cast<std::size_t>(s)) += d;
                counter = 1;
            }
        }
    }
}

int pairs_by_loop(const std::string& col, Pairs kind) {
    int n = 0;
    for (int i = 1; i <= 6; ++i) {
        const int partner = kind == Pairs::Parallels ? i + 7 : 14 - i;
        if (col.substr(static_cast<std::size_t>(i - 1), 1) ==
            col.substr(static_cast<std::size_t>(partner - 1), 1))
            n = n + 1;
    }
    return n;
}

std::vector<std::string> random_columns(int n) {
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> sign(0, 2);
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        std::string c;
        for (int i = 0; i < 13; ++i)
            c += "1X2"[sign(gen)];
        out.push_back(c);
    }
    return out;
}

class HistoryTest : public ::testing::Test {
  protected:
    ArchiveSource source(const std::vector<ArchiveRow>& rows, int firstYear = 2000) {
        return {make_archive(folder, rows), db::connectString("arc"), firstYear};
    }
    TempFolder folder;
    corvane::Module1 m;
};

TEST_F(HistoryTest, ReadsTheValidColumnsFromTheFirstSeasonOnWithoutVoidMatches) {
    const std::vector<ArchiveRow> rows = {
        {"1999-2000", 1, "1111111111111", {}, {}}, // an earlier season
        {"2000-2001", 1, "111112222XXXX", {}, {}}, {"2000-2001", 2, "11111-222XXXX", {}, {}}, // a void match
        {"2000-2001", 3, "111112222XXX", {}, {}},                                             // 12 signs
        {"2000-2001", 4, "111112222XXXx", {}, {}},                                            // not a sign
        {"anno 2001", 5, "1X21X21X21X21", {}, {}}, // no year in front
        {"2001", 6, "2222222222222", {}, {}},      {"2010-2011", 1, "XXXXXXXXXXXXX", {}, {}},
    };
    const ArchiveSource src = source(rows);
    EXPECT_EQ(corvane::history_columns(src),
              (std::vector<std::string>{"111112222XXXX", "2222222222222", "XXXXXXXXXXXXX"}));
    EXPECT_TRUE(corvane::history_columns(source(rows, 2011)).empty()) << "a first season past the archive";
}

TEST_F(HistoryTest, PresencesCountEachSignOncePerColumn) {
    m.st_segni(3, 1) = 99; // the last computation is cleared first
    m.st_ps(2) = 7;
    EXPECT_EQ(corvane::presences_history(m, source({{"2003-2004", 1, "11111XXXX2222", {}, {}}})), 1);
    EXPECT_EQ(m.st_ncol, 1);
    for (std::size_t c = 0; c <= 13; ++c)
        for (std::size_t s = 1; s <= 3; ++s) {
            const Long want = (c == 5 && s == 1) || (c == 4 && s > 1) ? 1 : 0;
            EXPECT_EQ(m.st_segni(c, s), want) << c << ", " << s;
        }
    EXPECT_EQ(m.st_ps(2), 7) << "another histogram stays as it was";
}

TEST_F(HistoryTest, SignDistancesAreWeightedByTheirLength) {
    // "X" at matches 2, 3 and 7: distance 1 adds 1, distance 4 adds 4.
    EXPECT_EQ(corvane::distances_history(m, source({{"2003-2004", 1, "1XX111X111111", {}, {}}})), 1);
    for (std::size_t d = 0; d <= 13; ++d)
        EXPECT_EQ(m.st_segni(d, 2), d == 1 ? 1 : d == 4 ? 4 : 0) << d;
    // "1" at 1, 4, 5, 6, 8 .. 13: seven gaps of 1, one of 2, one of 3; twelve matches in all.
    EXPECT_EQ(m.st_segni(1, 1), 7);
    EXPECT_EQ(m.st_segni(2, 1), 2);
    EXPECT_EQ(m.st_segni(3, 1), 3);
    EXPECT_EQ(m.st_segni(1, 3), 0) << "no \"2\"";
}

TEST_F(HistoryTest, EachCountingAgreesWithItsTranscription) {
    for (const std::string& col : random_columns(2000)) {
        Arr2<Long, 13, 3> mine{}, plain{};
        corvane::add_distances(mine, col);
        distances_by_counter(plain, col);
        ASSERT_EQ(mine.d, plain.d) << col;
        for (Pairs kind : {Pairs::Parallels, Pairs::Symmetries})
            ASSERT_EQ(corvane::pair_count(col, kind), pairs_by_loop(col, kind)) << col;
        int total = 0;
        for (char s : {'1', 'X', '2'})
            total += corvane::sign_count(col, s);
        ASSERT_EQ(total, 13);
    }
}

TEST_F(HistoryTest, PairsOfTheSameSignSkipMatchSeven) {
    const ArchiveSource src = source({
        {"2003-2004",
         1,
         "1X21X2"
         "2"
         "1X21X2",
         {},
         {}}, // 8..13 repeat 1..6
        {"2003-2004",
         2,
         "1X21X2"
         "1"
         "2X12X1",
         {},
         {}},                                      // reads the same from both ends
        {"2003-2004", 3, "1X1X1X1X1X1X1", {}, {}}, // partners of equal, then of unequal parity
    });
    // Parallels 6, 2 and 0; symmetries 2 (2-12, 5-9), 6 and 6.
    EXPECT_EQ(corvane::pairs_history(m, Pairs::Parallels, src), 3);
    EXPECT_EQ(m.st_ps, (Arr<Long, 6>{{1, 0, 1, 0, 0, 0, 1}}));
    EXPECT_EQ(corvane::pairs_history(m, Pairs::Symmetries, src), 3);
    EXPECT_EQ(m.st_ps, (Arr<Long, 6>{{0, 0, 1, 0, 0, 0, 2}}));
}

TEST_F(HistoryTest, AnArchiveThatCannotBeReadLeavesTheHistogramEmpty) {
    const ArchiveSource good = source({{"2003-2004", 1, "1111111111111", {}, {}}});
    m.st_segni(13, 1) = 5;
    m.st_ncol = 4;
    const ArchiveSource wrong{good.path, db::connectString("not the password"), 2000};
    EXPECT_THROW(corvane::presences_history(m, wrong), corvane::OutputError);
    EXPECT_EQ(m.st_segni(13, 1), 0);
    EXPECT_EQ(m.st_ncol, 0);
    EXPECT_THROW(corvane::presences_history(m, {folder.file("none.mdb"), {}, 2000}), corvane::OutputError);
}

TEST_F(HistoryTest, FormulasCountEachColumnIntoItsFormulaAndKeepTheTableOrder) {
    std::vector<FormulaCount> t = corvane::formula_table();
    ASSERT_EQ(t.size(), 105u);
    std::reverse(t.begin(), t.end()); // an order a previous computation left
    const std::vector<FormulaCount> order = t;
    t[3].count = 9;
    const ArchiveSource src = source({{"2003-2004", 1, "1111111111111", {}, {}},
                                      {"2004-2005", 2, "11111XXXX2222", {}, {}},
                                      {"2004-2005", 3, "2222XXXX11111", {}, {}},
                                      {"2004-2005", 4, "11111X-XX2222", {}, {}}});
    EXPECT_EQ(corvane::formulas_history(m, t, src), 3);
    EXPECT_EQ(m.st_ncol, 3);
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k].ones, order[k].ones);
        EXPECT_EQ(t[k].draws, order[k].draws);
        const Long expected = t[k].ones == 13 ? 1 : t[k].ones == 5 && t[k].draws == 4 ? 2 : 0;
        EXPECT_EQ(t[k].count, expected) << t[k].ones << " " << t[k].draws;
    }
}

TEST(FormulaOrderTest, ExchangesLeaveTiesInTheOrderTheyGiveAndSettleOnlyTheFirstPositions) {
    // Counts 2, 1, 2, 3 for the formulas a, b, c, d (told apart by their number of "1").
    const auto table = [] { return std::vector<FormulaCount>{{0, 0, 2}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}}; };
    const auto names = [](const std::vector<FormulaCount>& t) {
        std::string s;
        for (const FormulaCount& f : t)
            s += static_cast<char>('a' + f.ones);
        return s;
    };
    struct Case {
        std::size_t settled;
        const char* order;
    };
    // A stable sort would give "dacb": the exchanges put c before a.
    const Case cases[] = {{4, "dcab"}, {3, "dcab"}, {2, "dcba"}, {1, "dbca"}, {0, "abcd"}};
    for (const Case& c : cases) {
        std::vector<FormulaCount> t = table();
        corvane::order_formulas(t, c.settled);
        EXPECT_EQ(names(t), c.order) << c.settled;
    }
    // The next ordering starts from the order the previous one left.
    std::vector<FormulaCount> t = table();
    corvane::order_formulas(t, 1);
    corvane::order_formulas(t, 4);
    EXPECT_EQ(names(t), "dcab");
    std::swap(t[1], t[2]); // a tie seen the other way round stays so
    corvane::order_formulas(t, 4);
    EXPECT_EQ(names(t), "dacb");
}

} // namespace
