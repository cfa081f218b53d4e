/*
 * Checks that a sestina's rank, counted from 1, and its six positions convert into each other.
 * Small cases are compared with nested loops that count the sestine in lexicographic order; for 90
 * numbers the ends and a spread of ranks are checked by going there and back.
 */
#include "pallisk/engine/Sestine.h"

#include <gtest/gtest.h>

namespace pallisk {
namespace {

// Every rank of n = 7 to 12 against the sestine counted out in nested loops, and back.
TEST(Sestine, RanksFollowTheLexicographicOrderOfPositions) {
    for (int n = 7; n <= 12; ++n) {
        std::int64_t rank = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    for (int d = c + 1; d <= n; ++d)
                        for (int e = d + 1; e <= n; ++e)
                            for (int f = e + 1; f <= n; ++f) {
                                ++rank;
                                const Posizioni p{a, b, c, d, e, f};
                                ASSERT_EQ(TrovaSest(n, rank), p) << "n " << n << " rank " << rank;
                                ASSERT_EQ(rangoDi(n, p), rank);
                            }
        EXPECT_EQ(rank, binomiale(n, 6));
    }
}

TEST(Sestine, ExamplesAtBothEnds) {
    EXPECT_EQ(TrovaSest(7, 1), (Posizioni{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(TrovaSest(7, 3), (Posizioni{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(TrovaSest(7, 7), (Posizioni{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(binomiale(90, 6), 622614630);
    EXPECT_EQ(TrovaSest(90, 622614630), (Posizioni{85, 86, 87, 88, 89, 90}));
    EXPECT_EQ(TrovaSest(90, 1), (Posizioni{1, 2, 3, 4, 5, 6}));
    // The first five positions 1 to 5 leave 85 choices, 6 to 90, for the sixth, so rank 85 is the
    // last of them and rank 86 moves the fifth position on.
    EXPECT_EQ(TrovaSest(90, 85), (Posizioni{1, 2, 3, 4, 5, 90}));
    EXPECT_EQ(TrovaSest(90, 86), (Posizioni{1, 2, 3, 4, 6, 7}));
    // Round trips over the whole range of 90 numbers.
    for (std::int64_t r = 1; r <= 622614630; r += 9876541)
        EXPECT_EQ(rangoDi(90, TrovaSest(90, r)), r);
}

} // namespace
} // namespace pallisk
