// The slips of a range: the grouping into slips of three and of four columns, the presses of
// single-slip mode with the caption each leaves, and the range check.

#include "print/slips.h"

#include "vb/number.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using print::SlipRange;

TEST(SlipsTest, ARangeGroupsIntoFullSlipsThenTheRest) {
    struct Case {
        SlipRange range;
        int perSlip;
        std::vector<SlipRange> slips;
    };
    const Case cases[] = {
        {{1, 7}, 3, {{1, 3}, {4, 6}, {7, 7}}}, {{1, 6}, 3, {{1, 3}, {4, 6}}},           {{5, 5}, 3, {{5, 5}}},
        {{2, 9}, 3, {{2, 4}, {5, 7}, {8, 9}}}, {{1, 10}, 4, {{1, 4}, {5, 8}, {9, 10}}},
    };
    for (const Case& c : cases) {
        std::vector<SlipRange> got;
        for (std::int32_t k = 0; k < print::slip_count(c.range, c.perSlip); ++k)
            got.push_back(print::slip_of(c.range, k, c.perSlip));
        EXPECT_EQ(got, c.slips) << c.range.from << "-" << c.range.to << " by " << c.perSlip;
    }
}

// Each press prints the next slip; "further" is the caption "S&uccessiva", and the press that
// prints the last slip gives "&Stampa" back with the counter at 0, so the next press restarts.
TEST(SlipsTest, SingleSlipPressesRunThroughTheRangeAndStartAgain) {
    struct Step {
        SlipRange slip;
        bool further;
    };
    struct Case {
        SlipRange range;
        std::vector<Step> presses;
    };
    const Case cases[] = {
        {{1, 6}, {{{1, 3}, true}, {{4, 6}, false}, {{1, 3}, true}}},
        {{1, 7}, {{{1, 3}, true}, {{4, 6}, true}, {{7, 7}, false}, {{1, 3}, true}}},
        {{4, 5}, {{{4, 5}, false}, {{4, 5}, false}}},
        {{1, 3}, {{{1, 3}, false}, {{1, 3}, false}}},
    };
    for (const Case& c : cases) {
        std::int32_t counter = 0;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const print::SinglePress p = print::single_press(c.range, counter, 3);
            ASSERT_TRUE(p.slip) << "press " << i;
            EXPECT_EQ(*p.slip, c.presses[i].slip) << c.range.from << "-" << c.range.to << " press " << i;
            EXPECT_EQ(p.further, c.presses[i].further) << "press " << i;
            if (!p.further) {
                EXPECT_EQ(p.counter, 0);
            }
            counter = p.counter;
        }
    }
}

TEST(SlipsTest, ARangeIsTwoWholeColumnsInOrderWithinTheList) {
    vb::setRegional({U',', U'.'});
    struct Case {
        const char* da;
        const char* a;
        std::optional<SlipRange> expected;
    };
    const Case cases[] = {
        {" 1", " 7", SlipRange{1, 7}}, {"3", "3", SlipRange{3, 3}}, {"5", "3", std::nullopt},
        {"0", "4", std::nullopt},      {"1", "8", std::nullopt},    {"", "4", std::nullopt},
        {"a", "4", std::nullopt},      {"1", "2,5", std::nullopt},  {"-1", "4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print::check_slip_range(c.da, c.a, 7), c.expected) << c.da << " / " << c.a;
    EXPECT_EQ(print::slip_range_text({10, 12}), " 10- 12");
}

} // namespace
