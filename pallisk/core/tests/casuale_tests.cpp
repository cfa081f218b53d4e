// The random choice's rules: the checks of its three boxes and draws with a fixed seed.

#include "pallisk/core/Casuale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using pallisk::EsitoConteggio;

TEST(CasualeTest, TheBoxChecksRefuseCountsAndRangesThatCannotBeDrawn) {
    struct Case {
        const char* count;
        int low, high;
        EsitoConteggio esito;
        bool lowRefused, highRefused;
    };
    // The last two columns tell whether the lowest and the highest box are refused, apart from the
    // verdict on the count. Count 6 with 0..90 is valid although the 0 is refused. Count 5 with
    // 10..13 fails in all three, as the range holds 13 - 10 + 1 = 4 numbers.
    const Case cases[] = {
        {"6", 1, 90, EsitoConteggio::Valido, false, false},
        {"90", 1, 90, EsitoConteggio::Valido, false, false},
        {"4", 10, 13, EsitoConteggio::Valido, false, false}, // exactly four numbers
        {"5", 10, 13, EsitoConteggio::Svuota, true, true},   // the range holds four
        {"0", 1, 90, EsitoConteggio::Svuota, false, false},
        {"91", 1, 90, EsitoConteggio::Svuota, true, true},      // more than the range too
        {"", 1, 90, EsitoConteggio::NonNumerico, false, false}, // an empty box counts 0
        {"6", 0, 90, EsitoConteggio::Valido, true, true},
        {"6", 95, 90, EsitoConteggio::Svuota, true, true},
        {"6", 1, 95, EsitoConteggio::Valido, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " in " + std::to_string(c.low) + ".." + std::to_string(c.high));
        const QString count = QString::fromLatin1(c.count);
        EXPECT_EQ(pallisk::controllaConteggio(count, c.low, c.high), c.esito);
        // The range checks take the count as a number, and an empty box gives 0 here.
        const int n = pallisk::valoreCasella(count);
        EXPECT_EQ(pallisk::minimoRifiutato(n, c.low, c.high), c.lowRefused);
        EXPECT_EQ(pallisk::massimoRifiutato(n, c.low, c.high), c.highRefused);
    }
    EXPECT_TRUE(pallisk::casellaNumerica(QStringLiteral("07")));
    EXPECT_FALSE(pallisk::casellaNumerica(QStringLiteral("  ")));
    // Text that is no number also counts as 0.
    EXPECT_EQ(pallisk::valoreCasella(QStringLiteral("x")), 0);
}

TEST(CasualeTest, DrawsWithAFixedSeedAreDistinctWithinTheRangeAndRepeatable) {
    struct Case {
        int count, low, high;
    };
    // Includes the tight cases: four of exactly four numbers, and a range of the single number 90.
    const Case cases[] = {{6, 1, 90}, {4, 10, 13}, {1, 90, 90}, {30, 41, 70}, {12, 1, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.low) + ".." +
                     std::to_string(c.high));
        for (std::uint32_t seed : {1u, 7u, 20261227u}) {
            std::mt19937 rng(seed);
            const std::vector<int> drawn = pallisk::estraiCasuali(c.count, c.low, c.high, rng);
            // Must stop the test on failure, because the minimum and maximum below are
            // dereferenced and need a list that is not empty.
            ASSERT_EQ(static_cast<int>(drawn.size()), c.count);
            EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
            EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), c.low);
            EXPECT_LE(*std::max_element(drawn.begin(), drawn.end()), c.high);
            // A second generator with the same seed must give the same numbers in the same order.
            std::mt19937 again(seed);
            EXPECT_EQ(pallisk::estraiCasuali(c.count, c.low, c.high, again), drawn);
        }
    }
    std::mt19937 rng(3);
    // Drawing 90 of 90 leaves no choice but the whole range, so one repeat or gap breaks the
    // comparison.
    const std::vector<int> all = pallisk::estraiCasuali(90, 1, 90, rng);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), [] {
        std::set<int> s;
        for (int n = 1; n <= 90; ++n)
            s.insert(n);
        return s;
    }());
}

TEST(CasualeTest, ImpossibleDrawsDrawNothingAndTheSeedCanBeFixed) {
    std::mt19937 rng(1);
    // Four ways to be impossible: a count of 0, five out of four numbers, a lowest below 1 and a
    // highest above 90.
    EXPECT_TRUE(pallisk::estraiCasuali(0, 1, 90, rng).empty());
    EXPECT_TRUE(pallisk::estraiCasuali(5, 10, 13, rng).empty());
    EXPECT_TRUE(pallisk::estraiCasuali(3, 0, 90, rng).empty());
    EXPECT_TRUE(pallisk::estraiCasuali(3, 1, 99, rng).empty());

    pallisk::fissaSemeCasuale(42u);
    std::mt19937 a = pallisk::generatoreCasuale();
    std::mt19937 b = pallisk::generatoreCasuale();
    // With the seed fixed, each generator handed out starts from the same state.
    EXPECT_EQ(a(), b());
    // Releases the seed again, so it does not carry over into later tests.
    pallisk::fissaSemeCasuale(std::nullopt);
}

} // namespace
