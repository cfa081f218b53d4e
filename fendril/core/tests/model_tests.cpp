// The play model's rules: packing the selection, the wheel boxes and the stakes with their
// amounts.

#include "fendril/core/Module1.h"
#include "testing/vb.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fendril {
namespace {

// Checks the rules of the play model without a window: packing the selected numbers, the effect of
// one wheel box on the others, and stakes from typed text to totals. The functions are fed plain
// values and their results compared with tables. The wheel tests write the eleven boxes as short
// strings, so a whole state can be read and compared at a glance. The stake tests depend on the
// regional signs set before each of them.
TEST(CompattanumeriTest, PacksTheSelectionInAscendingOrder) {
    struct Case {
        std::vector<int> selected; // in the order of clicking
        std::vector<int> packed;
    };
    std::vector<int> all;
    for (int n = 1; n <= 90; ++n)
        all.push_back(n);
    const Case cases[] = {{{}, {}}, {{88, 7, 3}, {3, 7, 88}}, {all, all}};
    for (const Case& c : cases) {
        Module1 m;
        m.Compattati.fill(99); // whatever an earlier packing left
        // Selezione stores the number itself in its slot, not a 1: 88 goes into slot 87. The
        // clicking order therefore leaves no trace, and {88, 7, 3} packs to 3, 7, 88.
        for (int n : c.selected)
            m.Selezione[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(n);
        m.Compattanumeri();
        // Starts as zeros, so the slots after the packed numbers must have been cleared of the 99
        // put there before.
        std::array<std::uint8_t, 90> want{};
        for (std::size_t i = 0; i < c.packed.size(); ++i)
            want[i] = static_cast<std::uint8_t>(c.packed[i]);
        EXPECT_EQ(m.Compattati, want);
        EXPECT_EQ(m.packedCount(), static_cast<int>(c.packed.size()));
    }
}

// The boxes as a text: one character a box, "Tutte" first: 'x' ticked, '.' not, '-' disabled.
std::string show(const WheelBoxes& b) {
    std::string s;
    // Disabled is looked at first, so a box that is ticked and disabled at once still reads as
    // '-'.
    for (int i = 0; i < kWheelBoxes; ++i)
        s += !b.enabled[static_cast<std::size_t>(i)] ? '-'
             : b.ticked[static_cast<std::size_t>(i)] ? 'x'
                                                     : '.';
    return s;
}
// The reverse of show(). The text needs one character for each box, and '-' gives a box that is
// disabled and not ticked.
WheelBoxes boxes(const std::string& s) {
    WheelBoxes b;
    for (int i = 0; i < kWheelBoxes; ++i) {
        b.ticked[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)] == 'x';
        b.enabled[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)] != '-';
    }
    return b;
}

TEST(WheelRuleTest, TenSingleWheelsBecomeTutteAndTutteFreesThemAgain) {
    struct Case {
        const char* what;
        const char* before; // after the change of box `index`
        int index;
        const char* after;
    };
    // Ten ticked wheels turn into "Tutte" whichever of them was clicked last, hence the same row
    // with index 10 and with index 1. Ticking "Tutte" clears and disables the single wheels;
    // unticking it frees them unticked.
    const Case cases[] = {
        {"one wheel ticked", ".x.........", 1, ".x........."},
        {"the tenth wheel ticked", ".xxxxxxxxxx", 10, "x----------"},
        {"the tenth wheel, ticked first", ".xxxxxxxxxx", 1, "x----------"},
        {"Tutte ticked over some wheels", "xx.x.......", 0, "x----------"},
        {"Tutte unticked", ".----------", 0, "..........."},
        {"a wheel unticked", ".x.........", 3, ".x........."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(wheelRule(boxes(c.before), c.index)), c.after) << c.what;
}

TEST(WheelRuleTest, CountedWheelsIsOneForTutte) {
    std::array<std::uint8_t, 11> r{};
    EXPECT_EQ(countedWheels(r), 0);
    r[kTutte] = 1;
    EXPECT_EQ(countedWheels(r), 1);
    // The slots not listed become 0, so exactly three wheels are set.
    r = {0, 1, 0, 1, 0, 1};
    EXPECT_EQ(countedWheels(r), 3);
}

class StakeTest : public ::testing::Test {
  protected:
    // Decimal comma and thousands point: with these "1.000" is a thousand and "150,5" is cut to
    // 150.
    void SetUp() override { vb::setRegional({U',', U'.'}); }
};

TEST_F(StakeTest, TypedStakesAreAcceptedFlooredOrRefused) {
    struct Case {
        const char* typed;
        std::int64_t stake;
        const char* shown;
    };
    // A stake goes down to a multiple of 50, so 49999 gives 49950 and 49 gives 0. The limit is
    // tested before that: 50049 is refused, although rounding down would have made it 50000. The
    // pound sign is written by formatLire but not accepted when typed.
    const Case cases[] = {
        {"abc", 0, "£0"},
        {"-50", 0, "£0"},
        {"50001", 0, "£0"},
        {"", 0, "£0"},
        {"50000", 50000, "£50.000"},
        {"50049", 0, "£0"},
        {"49999", 49950, "£49.950"},
        {"120", 100, "£100"},
        {"49", 0, "£0"},
        {"£1.000", 0, "£0"},
        {"1.000", 1000, "£1.000"},
        {"150,5", 150, "£150"},
        {" 200 ", 200, "£200"},
    };
    for (const Case& c : cases) {
        const std::int64_t stake = acceptStake(c.typed);
        EXPECT_EQ(stake, c.stake) << c.typed;
        EXPECT_EQ(formatLire(stake), c.shown) << c.typed;
    }
}

TEST_F(StakeTest, PartialAndTotalFollowStakesWheelsAndRows) {
    std::array<std::int64_t, 7> imp{};
    imp[Estratto] = acceptStake("1000");
    imp[Ambo] = acceptStake("520");
    // Three wheels, a system of 10 rows.
    computeTotals(imp, 3, 10);
    // 520 is taken as 500, so the stakes sum to 1500; three wheels make 4500, and ten rows make
    // 45000.
    EXPECT_EQ(imp[Parziale], 4500);
    EXPECT_EQ(imp[Totale], 45000);
    EXPECT_EQ(formatLire(imp[Parziale]), "£4.500");
    // No wheel: nothing is played. "Tutte": the sum of the stakes.
    computeTotals(imp, 0, 10);
    EXPECT_EQ(imp[Parziale], 0);
    EXPECT_EQ(imp[Totale], 0);
    computeTotals(imp, 1, 10);
    EXPECT_EQ(imp[Parziale], 1500);
}

TEST_F(StakeTest, TotalAbove32BitsIsExact) {
    std::array<std::int64_t, 7> imp{};
    for (int k = Estratto; k <= Cinquina; ++k)
        imp[static_cast<std::size_t>(k)] = 50000;
    // Nine single wheels over 32767 rows: far beyond 2^31.
    computeTotals(imp, 9, 32767);
    // Five stakes of 50000 on nine wheels give 2250000, still within 32 bits; only the product
    // with 32767 rows goes beyond.
    EXPECT_EQ(imp[Parziale], 2250000);
    EXPECT_EQ(imp[Totale], 73725750000LL);
    EXPECT_GT(imp[Totale], 2147483647LL);
    EXPECT_EQ(formatLire(imp[Totale]), "£73.725.750.000");
}

} // namespace
} // namespace fendril
