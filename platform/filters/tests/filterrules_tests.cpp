// The rules of the percentage and formula windows: the formula table in building order for games
// of three and four signs, the exchange order with ties, the typing of a count, the coverage text, the
// averages of the typed percentages and the distances as they are stored, under a decimal comma.

#include "filters/formulas.h"
#include "filters/percentages.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using filters::Formula;

class FilterRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = vb::regional();
        vb::setRegional({U',', U'.'});
    }
    void TearDown() override { vb::setRegional(saved_); }
    vb::Regional saved_;
};

TEST_F(FilterRulesTest, TheFormulaTableHoldsEveryFormulaOnceInBuildingOrder) {
    // Twelve positions over four signs: rows 1, 2, 13, 14 and 455 (1-based).
    const std::vector<Formula> four = filters::formulaTable(12, 4);
    ASSERT_EQ(four.size(), 455u);
    const std::pair<std::size_t, std::array<int, 4>> rows[] = {{1, {0, 0, 0, 12}},
                                                               {2, {0, 0, 1, 11}},
                                                               {13, {0, 0, 12, 0}},
                                                               {14, {0, 1, 0, 11}},
                                                               {455, {12, 0, 0, 0}}};
    for (const auto& [row, counts] : rows)
        EXPECT_EQ(four[row - 1].counts, counts) << row;
    for (std::size_t i = 0; i < four.size(); ++i) {
        EXPECT_EQ(four[i].counts[0] + four[i].counts[1] + four[i].counts[2] + four[i].counts[3], 12);
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_NE(four[i].counts, four[j].counts);
    }
    // Thirteen matches over three signs: 105 formulas, the fourth count unused.
    const std::vector<Formula> three = filters::formulaTable(13, 3);
    ASSERT_EQ(three.size(), 105u);
    EXPECT_EQ(three.front().counts, (std::array<int, 4>{0, 0, 13, 0}));
    EXPECT_EQ(three.back().counts, (std::array<int, 4>{13, 0, 0, 0}));
}

TEST_F(FilterRulesTest, ACountBeyondAByteAndTheFormulaOfAColumn) {
    std::vector<Formula> t = filters::formulaTable(12, 4);
    const std::array<int, 4> f = filters::formulaOf("0000111122MM-", "012M", 12);
    EXPECT_EQ(f, (std::array<int, 4>{4, 4, 2, 2}));
    for (int k = 0; k < 300; ++k)
        ASSERT_TRUE(filters::countFormula(t, f, 4));
    long long total = 0;
    for (const Formula& r : t)
        total += r.count;
    EXPECT_EQ(total, 300);
    // A formula whose first counts leave less than nothing matches no row.
    EXPECT_FALSE(filters::countFormula(t, {9, 9, 0, 0}, 4));
}

TEST_F(FilterRulesTest, TheExchangeOrderKeepsItsOwnOrderAmongTies) {
    // Counts by place 1, 5, 5, 9: the scan for place 1 takes the first 5, then 9, which pushes
    // that 5 back to place 4; the second 5 then comes first among the ties (no stable sort).
    const long long counts[] = {1, 5, 5, 9};
    std::vector<Formula> t;
    for (int i = 0; i < 4; ++i)
        t.push_back({{i, 0, 0, 0}, counts[i]});
    filters::orderFormulas(t, 3);
    std::vector<int> order;
    for (const Formula& f : t)
        order.push_back(f.counts[0]);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
    // Ordering again to the same depth leaves the table as it is.
    const std::vector<Formula> once = t;
    filters::orderFormulas(t, 3);
    EXPECT_EQ(t, once);
    // A shallow order settles only its places.
    std::vector<Formula> shallow;
    for (int i = 0; i < 4; ++i)
        shallow.push_back({{i, 0, 0, 0}, counts[i]});
    filters::orderFormulas(shallow, 1);
    EXPECT_EQ(shallow[0].count, 9);
    EXPECT_EQ(shallow[1].count, 1);
}

TEST_F(FilterRulesTest, TypingACountCellTakesTwoDigits) {
    struct Case {
        const char* keys;
        const char* cell;
        int offs; // how many of the keys switch the formula off
    };
    const Case cases[] = {
        {"1", "1", 1}, {"12", "12", 1}, {"123", "3", 2}, {"1234", "34", 2}, {"00", "00", 1}};
    for (const Case& c : cases) {
        std::string cell = "7";
        int state = filters::kCountEntered, offs = 0;
        for (const char* k = c.keys; *k; ++k)
            offs += filters::typeCount(cell, state, *k);
        EXPECT_EQ(cell, c.cell) << c.keys;
        EXPECT_EQ(offs, c.offs) << c.keys;
    }
}

TEST_F(FilterRulesTest, TheCoverageTextKeepsItsSeparator) {
    EXPECT_EQ(filters::coverageText(91, 200), "45,5");
    EXPECT_EQ(filters::coverageText(90, 200), "45,");
    EXPECT_EQ(filters::coverageText(1, 3), "33,33");
    EXPECT_EQ(filters::coverageText(0, 200), "0");
    EXPECT_EQ(filters::coverageText(400, 200), "200,");
}

TEST_F(FilterRulesTest, AveragesOfTheTypedPercentagesAndTheirText) {
    // Position 1: 20 and 70; position 2: 50 alone; position 3: no sign.
    const int signs[] = {2, 1, 0};
    const int perc[3][2] = {{20, 70}, {50, 0}, {0, 0}};
    const filters::AverageBounds b = filters::averageBounds(
        3, [&](int i) { return signs[i - 1]; }, [&](int i, int k) { return perc[i - 1][k - 1]; });
    EXPECT_DOUBLE_EQ(b.lowest, 70.0 / 3);
    EXPECT_DOUBLE_EQ(b.highest, 120.0 / 3);
    EXPECT_EQ(filters::averageText(b.lowest), "23,333");
    EXPECT_EQ(filters::averageText(100), "100,000");
    EXPECT_EQ(filters::averageText(0), "0,000");
}

TEST_F(FilterRulesTest, ADistanceIsStoredWithThreeDecimals) {
    const std::pair<const char*, float> cases[] = {
        {"2,3456", 2.346f}, {"100", 100.0f}, {"", 0.0f}, {"-", 0.0f}, {"05", 5.0f}, {"0,0005", 0.001f},
    };
    for (const auto& [text, stored] : cases)
        EXPECT_FLOAT_EQ(filters::roundedDistance(text), stored) << text;
}

} // namespace
