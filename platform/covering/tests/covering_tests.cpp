/*
 * Checks the covering library against a slow reference that compares a word with the words kept
 * before it. Random lists go through the reference, through covering::greedy and through a
 * CoverSet fed word by word with either method, and the kept indices must agree exactly, order
 * included. Further tests count what one taken word covers, probe the method choice and the
 * refusals, and stop a run early. Words lie end to end in one byte vector, one byte per position.
 */
#include "covering/cover_set.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// The pairwise greedy: a candidate is dropped when some kept word differs from it in fewer than
// `threshold` positions.
std::vector<std::size_t> pairwise(int length, int threshold, const std::vector<std::uint8_t>& words) {
    std::vector<std::size_t> kept;
    const std::size_t n = words.size() / static_cast<std::size_t>(length);
    // Order decides the outcome, because a dropped word covers nothing. With threshold 2 the list
    // 1111, 1112, 1122 keeps indices 0 and 2: 1112 is one position from 1111, while 1122 is two
    // away from it and its closeness to the dropped 1112 does not count.
    for (std::size_t i = 0; i < n; ++i) {
        bool covered = false;
        for (std::size_t k : kept) {
            int diff = 0;
            for (int p = 0; p < length && diff < threshold; ++p)
                diff += words[i * length + p] != words[k * length + p];
            if (diff < threshold) {
                covered = true;
                break;
            }
        }
        if (!covered) kept.push_back(i);
    }
    return kept;
}

TEST(CoverSet, MatchesPairwiseGreedyOnRandomLists) {
    struct Case {
        int length, q, threshold;
    };
    // Includes the edges: threshold 1 drops only exact repeats, and a threshold above the length,
    // as in {1, 3, 2} and {3, 3, 5}, lets the first word cover everything, so only index 0 stays.
    const Case cases[] = {{1, 3, 1}, {1, 3, 2}, {4, 2, 1}, {4, 2, 2}, {6, 2, 3}, {6, 2, 4},
                          {5, 3, 2}, {5, 3, 3}, {5, 4, 3}, {7, 3, 4}, {3, 3, 5}};
    std::mt19937 rng(20261221);
    for (const Case& c : cases) {
        for (int round = 0; round < 40; ++round) {
            const int n = 1 + static_cast<int>(rng() % 120);
            std::vector<std::uint8_t> words(static_cast<std::size_t>(n * c.length));
            for (auto& w : words)
                w = static_cast<std::uint8_t>(1 + rng() % c.q);
            const auto fast = covering::greedy(c.length, c.q, c.threshold, words.data(), c.length, n);
            ASSERT_FALSE(fast.stopped);
            ASSERT_EQ(fast.kept, pairwise(c.length, c.threshold, words))
                << "length " << c.length << " q " << c.q << " threshold " << c.threshold;
        }
    }
}

std::vector<std::size_t> offered(int length, int q, int threshold, covering::CoverSet::Method method,
                                 const std::vector<std::uint8_t>& words) {
    covering::CoverSet set(length, q, threshold, method);
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i * static_cast<std::size_t>(length) < words.size(); ++i)
        if (set.offer(words.data() + i * static_cast<std::size_t>(length))) kept.push_back(i);
    return kept;
}

// Both methods, on spaces of powers of two where the projections apply.
TEST(CoverSet, BallsAndProjectionsKeepTheSameWords) {
    using Method = covering::CoverSet::Method;
    struct Case {
        int length, q, threshold;
    };
    // Keep q a power of two here: with q 3 a set asked for projections reports balls, and both
    // assertions below would then exercise the same method.
    const Case cases[] = {{6, 16, 2}, {6, 16, 3}, {5, 4, 3}, {4, 2, 2}, {7, 2, 4}, {3, 8, 3}, {8, 4, 3}};
    std::mt19937 rng(5133);
    for (const Case& c : cases) {
        for (int round = 0; round < 30; ++round) {
            // Few codes per position on most rounds, so that the words lie close to each other.
            const int codes = round % 2 == 0 ? c.q : std::min(c.q, 3);
            const int n = 1 + static_cast<int>(rng() % 400);
            std::vector<std::uint8_t> words(static_cast<std::size_t>(n * c.length));
            for (auto& w : words)
                w = static_cast<std::uint8_t>(1 + rng() % codes);
            const auto want = pairwise(c.length, c.threshold, words);
            ASSERT_EQ(offered(c.length, c.q, c.threshold, Method::balls, words), want)
                << "balls, length " << c.length << " q " << c.q << " threshold " << c.threshold;
            ASSERT_EQ(offered(c.length, c.q, c.threshold, Method::projections, words), want)
                << "projections, length " << c.length << " q " << c.q << " threshold " << c.threshold;
        }
    }
    // With no method requested the set picks one itself; a request for projections that do not
    // apply falls back to balls instead of throwing.
    EXPECT_EQ(covering::CoverSet(6, 16, 3).method(), Method::projections);
    EXPECT_EQ(covering::CoverSet(6, 16, 2).method(), Method::projections);
    EXPECT_EQ(covering::CoverSet(13, 3, 3).method(), Method::balls);
    EXPECT_EQ(covering::CoverSet(13, 3, 3, Method::projections).method(), Method::balls)
        << "3 is no power of two";
    EXPECT_EQ(covering::CoverSet(6, 16, 1, Method::projections).method(), Method::balls);
}

TEST(CoverSet, BallSizesAndRefusals) {
    // Length 13, q 3: the ball of radius 1 holds 1 + 26 words, of radius 2 also 312 more.
    for (auto [threshold, ball] : {std::pair{1, 1}, {2, 27}, {3, 339}}) {
        // A taken word covers the words up to distance threshold - 1. The 26 is 13 positions times
        // 2 other codes and the 312 is 78 pairs of positions times 4, so threshold 3 gives 1 + 26
        // + 312 = 339.
        covering::CoverSet s(13, 3, threshold);
        std::vector<std::uint8_t> w(13, 2);
        s.take(w.data());
        int covered = 0;
        // Count the covered words among every word within distance 3 of w.
        std::vector<std::uint8_t> v(13);
        // 1594323 is 3^13, so x numbers every word of the space once. Its base 3 digits, lowest
        // first, become the codes: x = 5 gives 3, 2, 1, 1 and so on.
        for (std::uint32_t x = 0; x < 1594323u; ++x) {
            std::uint32_t r = x;
            for (int p = 0; p < 13; ++p) {
                v[p] = static_cast<std::uint8_t>(1 + r % 3);
                r /= 3;
            }
            covered += s.covered(v.data());
        }
        EXPECT_EQ(covered, ball) << threshold;
    }
    EXPECT_THROW(covering::CoverSet(0, 3, 2), std::invalid_argument);
    EXPECT_THROW(covering::CoverSet(33, 2, 2), std::invalid_argument);
    covering::CoverSet s(3, 3, 2);
    const std::uint8_t bad[3] = {1, 4, 1};
    EXPECT_THROW(s.offer(bad), std::invalid_argument);
}

TEST(CoverSet, StopLeavesTheWordsKeptSoFar) {
    std::vector<std::uint8_t> words;
    // The words alternate between 1111 and 1112, so at threshold 1 everything from index 2 on is a
    // repeat.
    for (int i = 0; i < 100; ++i) {
        words.insert(words.end(), {1, 1, 1});
        words.push_back(static_cast<std::uint8_t>(1 + i % 2));
    }
    std::size_t asked = 0;
    const auto r = covering::greedy(
        4, 2, 1, words.data(), 4, 100,
        [&](std::size_t done) {
            asked = done;
            return done >= 20;
        },
        10);
    EXPECT_TRUE(r.stopped);
    // The callback stores each count it gets, so this also proves that no call followed the one
    // that asked to stop.
    EXPECT_EQ(asked, 20u);
    EXPECT_EQ(r.kept, (std::vector<std::size_t>{0, 1}));
}

} // namespace
