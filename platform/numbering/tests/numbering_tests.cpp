/*
 * Checks the weights, the total, the numbering and its decoding against columns listed by plain
 * nested loops. Every listed column is numbered and decoded back, so both directions must agree
 * with the list and with each other. A second test covers numbers outside the system and a
 * position without signs.
 */
#include "numbering/numbering.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr std::size_t P = 3;
using Counts = std::array<int, P + 1>; // index 0 unused
using Indexes = std::array<int, P + 1>;
using Weights = std::array<long long, P + 1>;

// The development's nested loops, position 1 outermost: the sign indexes of every column in order.
std::vector<Indexes> plainCount(const Counts& n) {
    std::vector<Indexes> out;
    for (int a = 1; a <= n[1]; ++a)
        for (int b = 1; b <= n[2]; ++b)
            for (int c = 1; c <= n[3]; ++c)
                out.push_back({0, a, b, c});
    return out;
}

TEST(Numbering, NumbersAndDigitsFollowThePlainCountOfTheNestedLoops) {
    // For {0, 2, 3, 1} the weights are 3, 1, 1, so the last column (2, 3, 1) has number 1 + 1*3 +
    // 2*1 + 0 = 6, the total.
    const Counts cases[] = {{0, 1, 1, 1}, {0, 2, 3, 1}, {0, 3, 3, 3}, {0, 1, 4, 2}, {0, 4, 1, 3}};
    for (const Counts& n : cases) {
        const auto count = [&](std::size_t i) { return n[i]; };
        Weights w{};
        numbering::fill_weights<P>(w, count);
        EXPECT_EQ(w[3], 1);
        const std::vector<Indexes> columns = plainCount(n);
        ASSERT_EQ(numbering::total<P>(count), static_cast<long long>(columns.size()));
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const long long pos = static_cast<long long>(j) + 1;
            EXPECT_EQ(numbering::number<P>(w, columns[j]), pos);
            // Index 0 stays 0, as in the listed columns, so whole arrays can be compared.
            Indexes k{};
            numbering::digits<P>(w, pos, [&](std::size_t i, long long d) { k[i] = static_cast<int>(d); });
            EXPECT_EQ(k, columns[j]) << "column " << pos << " of " << n[1] << n[2] << n[3];
        }
    }
}

TEST(Numbering, NumbersOutsideTheSystemAndEmptyPositions) {
    const Counts n{0, 2, 3, 2}; // 12 columns, weights 6, 2, 1
    Weights w{};
    numbering::fill_weights<P>(w, [&](std::size_t i) { return n[i]; });
    const auto digitsOf = [&](const Weights& weights, long long pos) {
        Indexes k{};
        numbering::digits<P>(weights, pos, [&](std::size_t i, long long d) { k[i] = static_cast<int>(d); });
        return k;
    };
    EXPECT_EQ(digitsOf(w, 0), (Indexes{0, 0, 0, 0}));
    EXPECT_EQ(digitsOf(w, -5), (Indexes{0, 0, 0, 0}));
    // (13 - 1) / 6 + 1 = 3 for position 1, which leaves rank 1 and so index 1 in the others.
    EXPECT_EQ(digitsOf(w, 13), (Indexes{0, 3, 1, 1})) << "past the last: position 1 above its count";

    // A position without signs: no columns, and every position before it has weight 0.
    const Counts gap{0, 2, 0, 2};
    const auto gapCount = [&](std::size_t i) { return gap[i]; };
    EXPECT_EQ(numbering::total<P>(gapCount), 0);
    Weights wg{};
    numbering::fill_weights<P>(wg, gapCount);
    // Filled from the right: 1, then 2, then 2 * 0 = 0.
    EXPECT_EQ(wg, (Weights{0, 0, 2, 1}));
    // Position 1 has weight 0, so it gives 0 and leaves the rank at 3; position 2 gives (3 - 1) /
    // 2 + 1 = 2 and leaves rank 1.
    EXPECT_EQ(digitsOf(wg, 3), (Indexes{0, 0, 2, 1}));
}

} // namespace
