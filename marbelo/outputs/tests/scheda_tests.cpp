// Printing on the slip: the marks' places with and without the corrections, and the sequence of
// single slips through a range.

#include "marbelo/core/tests/marbelo_test.h"
#include "marbelo/outputs/Scheda.h"

#include <gtest/gtest.h>

namespace marbelo::testing {
namespace {

// Checks where a number's mark falls on the slip and how successive slips divide a range of
// columns. The places come from a direct calculation, while the slips are read from a work file
// written by the test. The read position is kept by the caller and passed again at each call,
// which is what makes the slips follow one another.
class SchedaTest : public MarbeloTest {};

TEST_F(SchedaTest, TheMarksOfAColumnLieOnItsSlotsTwoRows) {
    const int numbers[8] = {3, 5, 9, 17, 18, 20, 31, 32};
    // Numbers 1 to 16 lie on the upper row and 17 to 32 on the lower, 254 further down; each
    // number is 232 left of the one before. For 3 in slot 2: x = 5248 - 2 x 232 = 4784, y = 2440 +
    // 528 = 2968.
    const Punto expected[8] = {{4784, 2968}, {4320, 2968}, {3392, 2968}, {5256, 3222},
                               {5024, 3222}, {4560, 3222}, {2008, 3222}, {1776, 3222}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(segno_scheda(numbers[i], 2, 0, 0), expected[i]) << numbers[i];
        EXPECT_EQ(segno_scheda(numbers[i], 2, 100, -50), (Punto{expected[i].x + 100, expected[i].y - 50}))
            << numbers[i];
    }
    EXPECT_EQ(segno_scheda(1, 1, 0, 0), (Punto{5248, 2440}));
    EXPECT_EQ(segno_scheda(16, 6, 0, 0), (Punto{1768, 2440 + 5 * 528}));
}

TEST_F(SchedaTest, SingleSlipsGoThroughTheRangeSixColumnsAtATimeAndStartAgain) {
    seleziona(10); // 45 columns
    m_->conferma_cond();
    std::string text = scrivi_testa(m_->condizioni);
    const std::vector<Numeri> cols = [] {
        std::vector<Numeri> out;
        // Builds the 45 columns by leaving out two of the ten numbers, the smaller being skip.
        // Counting both down gives ascending order: first 1 to 8, then 1 to 7 with 9.
        for (int skip = 10; skip >= 1; --skip)
            for (int skip2 = 10; skip2 > skip; --skip2) {
                Numeri c{};
                std::size_t p = 0;
                for (int k = 1; k <= 10; ++k)
                    if (k != skip && k != skip2) c[p++] = k;
                out.push_back(c);
            }
        return out;
    }();
    for (const Numeri& c : cols)
        for (const int x : c)
            appendValueLine(text, x);
    scrivi(last(), text);
    std::int64_t pointer = 1;
    std::string why;
    struct Expected {
        std::int64_t first, count;
    };
    // The range 1 to 14 splits into 6, 6 and 2 columns. The fourth call finds the range used up
    // and starts again from 1.
    for (const Expected e : {Expected{1, 6}, Expected{7, 6}, Expected{13, 2}, Expected{1, 6}}) {
        Schedina s;
        ASSERT_TRUE(prossima_scheda(last(), pointer, 1, 14, s, why)) << why;
        EXPECT_EQ(s.prima, e.first);
        ASSERT_EQ(static_cast<std::int64_t>(s.colonne.size()), e.count) << e.first;
        EXPECT_EQ(s.colonne.front().first, e.first);
    }
    // On the slip's list the numbers are joined by commas without blanks, unlike the columns on
    // the sheet.
    EXPECT_EQ(riga_scheda(12, {1, 5, 7, 9, 12, 20, 21, 30}), " 12:   1,5,7,9,12,20,21,30");
}

} // namespace
} // namespace marbelo::testing
