/*
 * Checks the condition test against hand-made cases with known answers, against a board whose
 * fixed number was moved to the front, and against literal::condizioniOk on random sets. Each test
 * fills a condition set, brings condTot up to date with condTotOf and then asks for the verdict on
 * sestine, in stored, reversed or shuffled order.
 */
#include "pallisk/core/Board.h"
#include "pallisk/engine/TestCondizioni.h"
#include "pallisk/engine/tests/literal.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace pallisk {
namespace {

using Sestina = std::array<int, 6>;

// One row of the case table: `set` changes a fresh condition set, and `passes` is the verdict
// expected for `numeri`. The numbers are listed ascending, so that reversing them gives a really
// different order.
struct Caso {
    const char* name;
    std::function<void(Condizioni&)> set;
    Sestina numeri;
    bool passes;
};

// Fills group g from its first entry and writes no closing zero. The tester reads a list up to its
// first zero, so the group must be empty before the call, or older entries behind the new ones
// would count too. A `max` of 0 sets no upper limit.
void sections(Condizioni& c, int g, std::initializer_list<int> numbers, int min, int max) {
    std::size_t p = 1;
    for (int v : numbers)
        c.sezioni(static_cast<std::size_t>(g), p++) = v;
    // Only ever raises the count, so groups can be filled in any order.
    c.nSezioni = std::max<Long>(c.nSezioni, g);
    c.sezMin(static_cast<std::size_t>(g)) = static_cast<Byte>(min);
    c.sezMax(static_cast<std::size_t>(g)) = static_cast<Byte>(max);
}

// Upper bounds for even numbers and even differences are stored one higher than the count they
// allow, so pariMax = 3 admits two. The other upper bounds are the count itself.
const Caso kCasi[] = {
    {"fixed number present", [](Condizioni& c) { c.nFissi = 1, c.fissi(1) = 3; }, {1, 2, 3, 4, 5, 6}, true},
    {"fixed number missing fails alone",
     [](Condizioni& c) { c.nFissi = 1, c.fissi(1) = 7; },
     {1, 2, 3, 4, 5, 6},
     false},
    {"second fixed number missing",
     [](Condizioni& c) { c.nFissi = 2, c.fissi(1) = 1, c.fissi(2) = 9; },
     {1, 2, 3, 4, 5, 6},
     false},
    {"sum in both ranges",
     [](Condizioni& c) {
         // The numbers add up to 145, which lies in the overlap 140..150 of the two ranges.
         c.sommaMin(1) = 100, c.sommaMax(1) = 150, c.sommaMin(2) = 140, c.sommaMax(2) = 200;
     },
     {10, 20, 25, 28, 30, 32},
     true},
    {"sum in the first range only",
     [](Condizioni& c) {
         // The sum is 120: inside 100..150 but below 140, and one failed range is enough to
         // refuse.
         c.sommaMin(1) = 100, c.sommaMax(1) = 150, c.sommaMin(2) = 140, c.sommaMax(2) = 200;
     },
     {10, 15, 20, 22, 25, 28},
     false},
    {"only a least sum: at it", [](Condizioni& c) { c.sommaMin(1) = 150; }, {10, 20, 25, 30, 32, 33}, true},
    {"only a least sum: far above",
     [](Condizioni& c) { c.sommaMin(1) = 150; },
     {80, 81, 82, 83, 84, 85},
     true},
    {"only a least sum: below", [](Condizioni& c) { c.sommaMin(1) = 150; }, {10, 20, 25, 29, 32, 33}, false},
    {"no even number allowed: one even", [](Condizioni& c) { c.pariMax = 1; }, {1, 3, 5, 7, 9, 12}, false},
    {"no even number allowed: none", [](Condizioni& c) { c.pariMax = 1; }, {1, 3, 5, 7, 9, 11}, true},
    {"at most two even numbers: three", [](Condizioni& c) { c.pariMax = 3; }, {2, 4, 6, 7, 9, 11}, false},
    {"at least two even numbers: two", [](Condizioni& c) { c.pariMin = 2; }, {2, 4, 5, 7, 9, 11}, true},
    {"at least two even numbers: six", [](Condizioni& c) { c.pariMin = 2; }, {2, 4, 6, 8, 10, 12}, true},
    {"at least two even numbers: one", [](Condizioni& c) { c.pariMin = 2; }, {2, 3, 5, 7, 9, 11}, false},
    {"distance at most 10: a gap of 11",
     [](Condizioni& c) { c.distMax = 10; },
     {1, 5, 10, 20, 31, 40},
     false},
    {"distance at most 10: gaps up to 10",
     [](Condizioni& c) { c.distMax = 10; },
     {1, 5, 10, 20, 30, 40},
     true},
    {"distance at least 3: a gap of 2", [](Condizioni& c) { c.distMin = 3; }, {1, 5, 10, 12, 30, 40}, false},
    {"section 1..10 at least 2: one number",
     [](Condizioni& c) {
         sections(c, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 0);
     },
     {5, 20, 30, 40, 50, 60},
     false},
    {"section 1..10 at least 2: four numbers",
     [](Condizioni& c) {
         sections(c, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 0);
     },
     {1, 2, 3, 10, 50, 60},
     true},
    {"second section at most 1: two",
     [](Condizioni& c) {
         // Group 1 has no bounds and accepts any count. Group 2 finds both 50 and 60, and 2 is
         // above its maximum of 1, so the failure must come from the second group's own bits.
         sections(c, 1, {1, 2}, 0, 0), sections(c, 2, {50, 60}, 0, 1);
     },
     {1, 2, 3, 10, 50, 60},
     false},
    {"consecutive pairs 2 to 3: five",
     [](Condizioni& c) { c.consMin = 2, c.consMax = 3; },
     {1, 2, 3, 4, 5, 6},
     false},
    {"consecutive pairs 2 to 3: two",
     [](Condizioni& c) { c.consMin = 2, c.consMax = 3; },
     {1, 2, 10, 11, 30, 50},
     true},
    {"interruptions at least 4: three", [](Condizioni& c) { c.intMin = 4; }, {1, 2, 10, 11, 30, 50}, false},
    {"interruptions at most 1: one", [](Condizioni& c) { c.intMax = 1; }, {1, 2, 3, 4, 5, 50}, true},
    {"no even difference: one", [](Condizioni& c) { c.distPariMax = 1; }, {1, 2, 3, 4, 5, 7}, false},
    {"at least 3 even differences: three",
     [](Condizioni& c) { c.distPariMin = 3; },
     {1, 3, 5, 7, 8, 9},
     true},
};

class ConditionCases : public ::testing::TestWithParam<Caso> {};

TEST_P(ConditionCases, FollowTheEightTests) {
    const Caso& k = GetParam();
    Condizioni c;
    k.set(c);
    c.condTot = condTotOf(c);
    const TestCondizioni test(c, true);
    EXPECT_EQ(test.CondizioniOk(k.numeri), k.passes);
    // The stored order of the six numbers changes nothing.
    Sestina reversed = k.numeri;
    // Descending input makes each number after the first smaller than those before it, so aggiungi
    // takes its insertion branch and recounts the pairs, which ascending input never does.
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(test.CondizioniOk(reversed), k.passes);
    // Without isCond every sestina passes, whatever the set holds.
    EXPECT_TRUE(TestCondizioni(c, false).CondizioniOk(k.numeri));
}

// Test names may hold no spaces or punctuation, so these become underscores. Two case names that
// differ only in such characters would collide.
INSTANTIATE_TEST_SUITE_P(Conditions, ConditionCases, ::testing::ValuesIn(kCasi), [](const auto& p) {
    std::string s = p.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
});

// With the fixed number moved to the front of giocati, the positions (1..6) hold 5 2 3 4 1 6: in
// ascending order five consecutive pairs, in the stored order only two.
TEST(Conditions, PairTestsLookAtTheNumbersInAscendingOrder) {
    Module1 m;
    Tabellone t;
    for (int k = 0; k < 8; ++k)
        CliccaNumero(m, t, k);
    m.cond.nFissi = 1;
    m.cond.fissi(1) = 5;
    // Six numbers have five pairs of neighbours, so a minimum of 5 lets only an unbroken run pass.
    m.cond.consMin = 5;
    m.cond.condTot = condTotOf(m.cond);
    // The order matters: the played numbers are gathered from the board first, then the fixed
    // number, already set above, is moved to the front.
    RaccogliGiocati(m, t);
    FissiInTesta(m);
    const Sestina stored = {m.giocati(1), m.giocati(2), m.giocati(3),
                            m.giocati(4), m.giocati(5), m.giocati(6)};
    ASSERT_EQ(stored, (Sestina{5, 2, 3, 4, 1, 6}));
    // Reading the pairs in stored order gives the opposite verdict, which proves that this set-up
    // can tell the two readings apart.
    EXPECT_FALSE(literal::condizioniOk(m.cond, true, stored, /*ascending=*/false));
    EXPECT_TRUE(CondizioniOk(m, true, {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(CondizioniOk(m, true, {1, 2, 3, 4, 5, 7})); // 5 2 3 4 1 7: four pairs
}

// Random condition sets and sestine in random order against the transcription of the tests.
TEST(Conditions, AgreeWithThePlainTestsOnRandomSets) {
    // A constant seed repeats the same sets on each run with the same standard library, so a
    // reported set and sestina can be found again.
    std::mt19937 rng(4711);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int set = 0; set < 300; ++set) {
        Condizioni c;
        // Sets a bound about one time in four and otherwise leaves it as it was. Minimum and
        // maximum are drawn apart and may cross, for example 3 and 1; both versions must then
        // refuse alike.
        auto maybe = [&](Long& v, int lo, int hi) {
            if (pick(0, 3) == 0) v = pick(lo, hi);
        };
        c.nFissi = pick(0, 3) == 0 ? pick(1, 2) : 0;
        // Fills all five entries although nFissi is at most 2, so a version that read beyond
        // nFissi would disagree.
        for (std::size_t f = 1; f <= 5; ++f)
            c.fissi(f) = static_cast<Integer>(pick(1, 30));
        maybe(c.consMin, 0, 3), maybe(c.consMax, 0, 4), maybe(c.intMin, 0, 5), maybe(c.intMax, 0, 5);
        for (std::size_t r = 1; r <= 3; ++r)
            maybe(c.sommaMin(r), 0, 120), maybe(c.sommaMax(r), 0, 200);
        maybe(c.pariMin, 0, 4), maybe(c.pariMax, 0, 7), maybe(c.distPariMin, 0, 4),
            maybe(c.distPariMax, 0, 6);
        maybe(c.distMin, 0, 4), maybe(c.distMax, 0, 20);
        const int groups = pick(0, 2);
        // Entries can repeat within a group. With 7, 7, 12, 20 a sestina holding 7 but neither 12
        // nor 20 counts 2, not 1.
        for (int g = 1; g <= groups; ++g)
            sections(c, g, {pick(1, 30), pick(1, 30), pick(1, 30), pick(1, 30)}, pick(0, 2), pick(0, 3));
        c.condTot = condTotOf(c);
        const bool isCond = c.condTot > 0;
        const TestCondizioni test(c, isCond);
        for (int s = 0; s < 200; ++s) {
            // The first six of a shuffled 1..30 are distinct, as aggiungi requires. Fixed numbers
            // and section entries come from the same range, so matches do occur.
            std::vector<int> pool(30);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), rng);
            Sestina x{};
            std::copy_n(pool.begin(), 6, x.begin());
            ASSERT_EQ(test.CondizioniOk(x), literal::condizioniOk(c, isCond, x))
                << "set " << set << " sestina " << s;
        }
    }
}

} // namespace
} // namespace pallisk
