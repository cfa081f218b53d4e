// The rules of the sign grid without a window: what a percentage box keeps, the total of a
// position, the percentages switch, and the count and cost of the integral system.

#include "vb/number.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/PercBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using vendaro::PositionTexts;
using vendaro::PositionTotals;

// The boxes are typed on an Italian machine: "," is the decimal separator, "." groups thousands.
class PercBoxes : public ::testing::Test {
  protected:
    void SetUp() override { vb::setRegional({U',', U'.'}); }
    void TearDown() override { vb::setRegionalFromLocale("C"); }
};

TEST_F(PercBoxes, ABoxKeepsNothingOrANumber) {
    const std::pair<const char*, bool> table[] = {
        {"", true},     {"5", true},  {"50", true},  {"100", true},   {"3,5", true},
        {"-5", true},   {" 7", true}, {"1e2", true}, {"50x", false},  {"x", false},
        {"2.5", false}, {",", false}, {"-", false},  {"Vero", false},
    };
    for (const auto& [text, ok] : table)
        EXPECT_EQ(vendaro::perc_text_ok(text), ok) << '"' << text << '"';
}

TEST_F(PercBoxes, APositionTotalsTheLeadingNumbersRoundingAfterEachAddition) {
    struct Case {
        const char* what;
        PositionTexts texts;
        std::int64_t total;
    };
    const Case table[] = {
        {"nothing typed", {"", "", "", ""}, 0},
        {"a complete position", {"60", "40", "", ""}, 100},
        {"every sign", {"10", "20", "30", "40"}, 100},
        {"a decimal comma stops the number", {"3,5", "", "", ""}, 3},
        {"a decimal point does not", {"2.5", "", "", ""}, 2},
        {"halves to the even number after each addition", {"", "", "2.5", "1.5"}, 4},
        {"a half goes down to 0, then up to 2", {"0.5", "1.5", "", ""}, 2},
        {"a text without a number counts 0", {"x", "50", "", ""}, 50},
        {"a negative box lowers the total", {"110", "-10", "", ""}, 100},
        {"past the box's three characters", {"1e3", "", "", ""}, 1000},
    };
    for (const Case& c : table)
        EXPECT_EQ(vendaro::position_total(c.texts), c.total) << c.what;
    // A total the whole-number type cannot hold is an error, not a wrong total.
    EXPECT_THROW((void)vendaro::position_total({"9e18", "9e18", "", ""}), vb::ConversionError);
    EXPECT_EQ(vendaro::total_caption(100), "100%");
    EXPECT_EQ(vendaro::total_caption(0), "0%");
}

TEST_F(PercBoxes, TheSwitchGoesOnOnlyWhenEveryPositionTotals100) {
    PositionTotals all{};
    all.fill(100);
    EXPECT_EQ(vendaro::first_wrong_total(all), 0);
    struct Case {
        int position;
        std::int64_t total;
    };
    for (const Case c : {Case{1, 0}, Case{9, 99}, Case{12, 101}, Case{6, -100}}) {
        PositionTotals t = all;
        t[static_cast<std::size_t>(c.position - 1)] = c.total;
        EXPECT_EQ(vendaro::first_wrong_total(t), c.position) << c.total;
    }
    PositionTotals two = all;
    two[2] = 50;
    two[7] = 0;
    EXPECT_EQ(vendaro::first_wrong_total(two), 3) << "the first one found";
}

TEST_F(PercBoxes, TheIntegralSystemCountsThePlayedSignsOfEveryPosition) {
    struct Case {
        const char* what;
        int signs[12]; // signs played in each position, the first ones in sign order
        vendaro::Long columns;
    };
    const Case table[] = {
        {"nothing played", {}, 0},
        {"one sign everywhere", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {"one position empty", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0}, 0},
        {"the first position empty", {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 0},
        {"mixed", {2, 3, 1, 4, 1, 1, 1, 1, 1, 1, 1, 2}, 2 * 3 * 4 * 2},
        {"every sign everywhere", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 16777216},
    };
    for (const Case& c : table) {
        auto m = std::make_unique<vendaro::Module1>();
        for (std::size_t p = 1; p <= 12; ++p)
            for (std::size_t s = 1; s <= static_cast<std::size_t>(c.signs[p - 1]); ++s)
                m->base(p, s) = 1;
        EXPECT_EQ(vendaro::integral_columns(*m), c.columns) << c.what;
    }
    // A sign played only in the last slot counts as well.
    auto m = std::make_unique<vendaro::Module1>();
    for (std::size_t p = 1; p <= 12; ++p)
        m->base(p, 4) = 1;
    EXPECT_EQ(vendaro::integral_columns(*m), 1);

    EXPECT_EQ(vendaro::integral_cost(16777216, 2147483647), 16777216LL * 2147483647LL);
    EXPECT_EQ(vendaro::integral_cost(5, 0), 0);
}

} // namespace
