// The statistics of a developed system: shares, presences, the formula table and the historical
// yield, whose lookup is checked against the plain comparison of every developed column with
// every archive column.

#include "corvane/outputs/Statistics.h"
#include "corvane/outputs/tests/outputs_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using corvane::ColumnSet;
using corvane::Contest;
using corvane::FormulaTable;
using corvane::Score;
using corvane::YieldCells;
using corvane::YieldOption;

// The result is a whole number cut, never rounded up: 2 of 3 is 66.67 and gives 66, and 1 of
// 1594323 gives 0. A total of zero gives 0 instead of a division.
TEST(Statistics, WholePercentTruncatesTheSinglePrecisionShare) {
    struct Case {
        long long count, total;
        int percent;
    };
    const Case cases[] = {
        {7, 7, 100},     {7, 28, 25}, {1, 3, 33}, {2, 3, 66}, {0, 9, 0}, {1, 1, 100}, {1594323, 1594323, 100},
        {1, 1594323, 0}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(corvane::whole_percent(c.count, c.total), c.percent) << c.count << " of " << c.total;
}

// A row stands for one split of the 13 matches into n1 ones, nX draws and n2 twos. Each n1 opens a
// block of 14 - n1 rows in which nX climbs from 0, so n1 = 0 fills rows 1 to 14, n1 = 1 starts at
// row 15, and the blocks end at 14 + 13 + ... + 1 = 105.
TEST(Statistics, FormulaRowsRunByOnesThenDraws) {
    const FormulaTable t;
    struct Case {
        int row, n1, nX, n2;
    };
    const Case cases[] = {{1, 0, 0, 13}, {2, 0, 1, 12}, {14, 0, 13, 0}, {15, 1, 0, 12}, {105, 13, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(t.row(c.row).n1, c.n1) << c.row;
        EXPECT_EQ(t.row(c.row).nX, c.nX) << c.row;
        EXPECT_EQ(t.row(c.row).n2, c.n2) << c.row;
    }
    // The round trip over the whole table proves that rowOf, which computes the row from n1 and
    // nX, agrees with the stored order in every block, not just at the edges listed above.
    for (int k = 1; k <= FormulaTable::kRows; ++k)
        EXPECT_EQ(FormulaTable::rowOf(t.row(k).n1, t.row(k).nX), k);
}

TEST(Statistics, PresencesAndFormulasCountEveryColumn) {
    corvane::Presences p;
    FormulaTable f;
    for (const char* c : {"1111111111111", "1X2XXXXXXXXXX", "2X21111111111"}) {
        p.add(c);
        f.add(c);
    }
    // The arguments are the match, from 1, and the sign code, 1 for "1", 2 for "X" and 3 for "2".
    // Two of the three columns open with "1", hence 2 here.
    EXPECT_EQ(p.count(1, 1), 2);
    EXPECT_EQ(p.count(1, 3), 1);
    EXPECT_EQ(p.count(2, 2), 2);
    EXPECT_EQ(p.count(3, 3), 2);
    EXPECT_EQ(p.count(13, 2), 1);
    EXPECT_EQ(f.row(FormulaTable::rowOf(13, 0)).columns, 1);
    // "1X2XXXXXXXXXX" has one "1", eleven "X" and one "2"; n2 is not passed because it follows as
    // 13 - 1 - 11.
    EXPECT_EQ(f.row(FormulaTable::rowOf(1, 11)).columns, 1);
    EXPECT_EQ(f.row(FormulaTable::rowOf(10, 1)).columns, 1);
    corvane::Long total = 0;
    for (int k = 1; k <= FormulaTable::kRows; ++k)
        total += f.row(k).columns;
    // A column falls in exactly one row, so the rows add up to the number of columns added.
    EXPECT_EQ(total, 3);
}

// ---------------------------------------------------------------------------------------------
// The yield's lookup against the literal comparison.

Score literal(const std::vector<std::string>& developed, const std::string& archive) {
    // Both strings must hold at least 13 characters. A void match, written "-", equals no
    // developed sign and so costs a hit: with one void the best score is a twelve, with two voids
    // nothing can score.
    Score s;
    for (const std::string& col : developed) {
        int h = 0;
        for (std::size_t i = 0; i < 13; ++i)
            if (col[i] == archive[i]) ++h;
        if (h == 13) ++s.t13;
        if (h == 12) ++s.t12;
    }
    return s;
}

TEST(Statistics, TheLookupScoresAsTheLiteralComparisonOnRandomSystems) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 rng(20240611);
    const char signs[] = "1X2";
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int with13 = 0, with12 = 0, oneVoid = 0, twoVoids = 0;
    for (int round = 0; round < 60; ++round) {
        // A random forecast of at most a few thousand columns, thinned as filters would.
        std::vector<std::string> forecast(13);
        long size = 1;
        for (std::string& m : forecast) {
            int n = 1 + pick(3);
            // The product of the sign counts never passes 4000: at 2187 columns a second sign
            // would make 4374, so the match is cut to one sign.
            if (size * n > 4000) n = 1;
            size *= n;
            std::string all = "1X2";
            // Shuffling varies which signs are taken and their order, but they stay distinct, so
            // the integral holds no column twice.
            std::shuffle(all.begin(), all.end(), rng);
            m = all.substr(0, static_cast<std::size_t>(n));
        }
        const std::vector<std::string> developed = corvane::testing::integral(forecast);
        std::vector<std::string> kept;
        // About three columns in ten are dropped. The archive columns below are drawn from the
        // whole integral, so a dropped column can still come up and must then miss its thirteen.
        for (const std::string& c : developed)
            if (pick(10) < 7) kept.push_back(c);
        ColumnSet set;
        for (const std::string& c : kept)
            set.add(c);
        // Holds because the kept columns are valid and distinct.
        ASSERT_EQ(set.size(), static_cast<corvane::Long>(kept.size()));

        for (int a = 0; a < 40; ++a) {
            // Near a developed column, or anywhere; then zero, one or two void matches.
            std::string col = developed[static_cast<std::size_t>(pick(static_cast<int>(developed.size())))];
            // Up to two signs are redrawn; the same place or the same sign may come up again, so
            // the real distance from the developed column is 0, 1 or 2.
            for (int k = pick(3); k > 0; --k)
                col[static_cast<std::size_t>(pick(13))] = signs[pick(3)];
            if (pick(8) == 0)
                for (char& c : col)
                    c = signs[pick(3)];
            // Two voids come up in a quarter of the cases, one in another quarter, none in the
            // rest.
            const int voids = pick(4) == 0 ? 2 : pick(3) == 0 ? 1 : 0;
            // The step of 5 keeps two voids on different matches: a = 10 gives places 10 and 2.
            for (int v = 0; v < voids; ++v)
                col[static_cast<std::size_t>((a + v * 5) % 13)] = '-';
            const Score fast = corvane::score(set, col);
            const Score slow = literal(kept, col);
            ASSERT_EQ(fast, slow) << col << " round " << round;
            // The columns are distinct, so t13 is 0 or 1 and this counts contests, like the sums
            // below.
            with13 += fast.t13;
            with12 += fast.t12 > 0;
            oneVoid += voids == 1 && fast.t12 > 0;
            // Counted without asking for a score, since two voids leave at most 11 hits.
            twoVoids += voids == 2;
        }
    }
    // The random cases reached every kind of contest.
    EXPECT_GT(with13, 50);
    // These floors keep the 2400 comparisons from agreeing merely because both sides score zero.
    EXPECT_GT(with12, 200);
    EXPECT_GT(oneVoid, 20);
    EXPECT_GT(twoVoids, 100);
}

TEST(Statistics, AColumnThatBreaksTheArchiveRulesScoresNothing) {
    ColumnSet set;
    set.add("1111111111111");
    set.add("x111111111111"); // not a developed column: ignored
    EXPECT_EQ(set.size(), 1);
    EXPECT_EQ(corvane::score(set, "1111111111111"), (Score{1, 0}));
    // Twelve signs that all agree with the developed column still score nothing, as the length is
    // wrong.
    EXPECT_EQ(corvane::score(set, "111111111111"), Score{});
    // A literal comparison would find twelve hits here; the lowercase sign, neither a sign nor a
    // void, rules the whole column out.
    EXPECT_EQ(corvane::score(set, "x111111111111"), Score{});
}

// ---------------------------------------------------------------------------------------------
// The cells of a listed contest.

TEST(Statistics, YieldCellsFollowTheOptionWithNullPrizesCountingNothing) {
    // The last two values are the prizes for thirteen and twelve. Somma adds the prizes the option
    // counts, and ricavo is somma less the cost: {1, 5} gives 1000000 + 5 * 20000 = 1100000, then
    // 950000. No cells come back when the option's own score is zero, while a null prize still
    // lists the contest.
    const Contest both{"1999-2000", "3", "", 1000000, 20000};
    const Contest no12{"1999-2000", "3", "", 1000000, std::nullopt};
    const Contest no13{"1999-2000", "3", "", std::nullopt, 20000};
    const std::int64_t cost = 150000;
    struct Case {
        YieldOption option;
        Score s;
        const Contest* c;
        std::optional<YieldCells> cells;
    };
    const Case cases[] = {
        {YieldOption::Both, {0, 0}, &both, std::nullopt},
        {YieldOption::Both, {1, 0}, &both, YieldCells{"Tredici ", "1000000", "850000"}},
        {YieldOption::Both, {1, 5}, &both, YieldCells{"Tredici + 5 dodici", "1100000", "950000"}},
        {YieldOption::Both, {0, 3}, &both, YieldCells{"3 dodici", "60000", "-90000"}},
        {YieldOption::Both, {0, 3}, &no12, YieldCells{"3 dodici", "0", "-150000"}},
        {YieldOption::Both, {1, 2}, &no13, YieldCells{"Tredici + 2 dodici", "40000", "-110000"}},
        {YieldOption::Only13, {0, 4}, &both, std::nullopt},
        {YieldOption::Only13, {1, 4}, &both, YieldCells{"Tredici ", "1000000", "850000"}},
        {YieldOption::Only13, {1, 4}, &no13, YieldCells{"Tredici ", "0", "-150000"}},
        {YieldOption::Only12, {1, 0}, &both, std::nullopt},
        {YieldOption::Only12, {1, 4}, &both, YieldCells{"4 dodici", "80000", "-70000"}},
        {YieldOption::Only12, {0, 4}, &no12, YieldCells{"4 dodici", "0", "-150000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corvane::yield_cells(c.option, c.s, *c.c, cost), c.cells)
            << static_cast<int>(c.option) << " " << c.s.t13 << "/" << c.s.t12;
}

TEST(Statistics, AmountsAreSixtyFourBit) {
    // 26 twelves of 200 million lire, and the cost of a full integral at 800 lire a column.
    const Contest big{"1999-2000", "1", "", 5000000000LL, 200000000};
    // 5000000000 + 26 * 200000000 = 10200000000, past 32 bits; less the cost of 1275458400 it
    // leaves 8924541600.
    const auto cells = corvane::yield_cells(YieldOption::Both, {1, 26}, big, 1594323LL * 800);
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(cells->somma, "10200000000");
    EXPECT_EQ(cells->ricavo, "8924541600");
}

} // namespace
