// Pallisk's model: the small shared procedures, the condition menu rule and the reset of the
// conditions.

#include "pallisk/core/Module1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using pallisk::CondMenu;

// Each row goes through both functions, and the double one must match to the last unit, with no
// tolerance: 622614630 is far below 2^53, up to which a double holds every whole number exactly.
// Asking for more numbers than there are, as in 5 of 6, gives 0 rather than an error.
TEST(ModelTest, CombinationsAndFactorialsFromOneTable) {
    struct Case {
        int n, k;
        long long combinations;
    };
    const Case cases[] = {
        {90, 6, 622614630},                        // every sestina of the 90 numbers, exact
        {7, 6, 7},          {6, 6, 1},  {5, 6, 0}, // fewer numbers than a sestina
        {0, 6, 0},          {10, 0, 1}, {90, 1, 90}, {85, 5, 32801517}, // five fixed of six
        {20, 3, 1140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " of " + std::to_string(c.k));
        EXPECT_EQ(pallisk::Combinazioni(c.n, c.k), static_cast<double>(c.combinations));
        EXPECT_EQ(pallisk::CombinazioniLong(c.n, c.k), c.combinations);
    }
    // 12! = 479001600 is the largest factorial that still fits a signed 32-bit integer.
    const std::pair<int, double> factorials[] = {{0, 1}, {1, 1}, {6, 720}, {12, 479001600}};
    for (const auto& [n, f] : factorials)
        EXPECT_EQ(pallisk::Fattoriale(n), f) << n;
}

TEST(ModelTest, MinimoAndMassimoReturnTheFirstOfTwoEqualValues) {
    // The comparisons look at v alone and tag tells which object came back. Only <= and >= are
    // defined, so Minimo and Massimo stop compiling here if they start to use < or >.
    struct Tagged {
        int v, tag;
        bool operator<=(const Tagged& o) const { return v <= o.v; }
        bool operator>=(const Tagged& o) const { return v >= o.v; }
    };
    // a and b tie on v = 5. A strict comparison inside Minimo or Massimo would hand back the
    // second of them, tag 2. The other pairs are tried in both orders, so that always returning
    // the first argument fails too.
    const Tagged a{5, 1}, b{5, 2}, low{3, 3}, high{9, 4};
    EXPECT_EQ(pallisk::Minimo(a, b).tag, 1);
    EXPECT_EQ(pallisk::Massimo(a, b).tag, 1);
    EXPECT_EQ(pallisk::Minimo(high, low).tag, 3);
    EXPECT_EQ(pallisk::Minimo(low, high).tag, 3);
    EXPECT_EQ(pallisk::Massimo(low, high).tag, 4);
    EXPECT_EQ(pallisk::Massimo(high, low).tag, 4);
}

// An empty or null Variant counts as false instead of raising an error. Any nonzero number gives
// exactly 1, so callers can add results up: -3 gives 1, and so does true, although True converts
// to -1 in Visual Basic.
TEST(ModelTest, UnoSeVeroIsOneOnlyForATrueValue) {
    EXPECT_EQ(pallisk::UnoSeVero(vb::Variant()), 0);
    EXPECT_EQ(pallisk::UnoSeVero(vb::Variant::null()), 0);
    EXPECT_EQ(pallisk::UnoSeVero(vb::Variant(false)), 0);
    EXPECT_EQ(pallisk::UnoSeVero(vb::Variant(true)), 1);
    EXPECT_EQ(pallisk::UnoSeVero(vb::Variant(0)), 0);
    EXPECT_EQ(pallisk::UnoSeVero(vb::Variant(-3)), 1);
    EXPECT_EQ(pallisk::UnoSeVero(2 > 1), 1);
    EXPECT_EQ(pallisk::UnoSeVero(0LL), 0);
}

// Each entry of "&Condizioni..." is checked by the values of its own condition and by no other.
TEST(ModelTest, EachConditionMenuEntryFollowsItsOwnValues) {
    using Set = void (*)(pallisk::Condizioni&);
    // Lambdas without captures convert to plain function pointers, which lets each row carry its
    // own setter. Each setter changes a single value of a fresh set, so a minimum or a maximum
    // alone must be enough to check its entry.
    const std::pair<Set, CondMenu> cases[] = {
        {[](pallisk::Condizioni& c) { c.nFissi = 2; }, CondMenu::Fissi},
        {[](pallisk::Condizioni& c) { c.consMax = 1; }, CondMenu::Consecutivita},
        {[](pallisk::Condizioni& c) { c.consMin = 1; }, CondMenu::Consecutivita},
        {[](pallisk::Condizioni& c) { c.intMin = 2; }, CondMenu::Interruzioni},
        {[](pallisk::Condizioni& c) { c.sommaMax(3) = 300; }, CondMenu::Somme},
        {[](pallisk::Condizioni& c) { c.sommaMin(1) = 100; }, CondMenu::Somme},
        {[](pallisk::Condizioni& c) { c.pariMax = 1; }, CondMenu::Pari}, // "no even number" is set
        {[](pallisk::Condizioni& c) { c.distPariMin = 1; }, CondMenu::Distanze},
        {[](pallisk::Condizioni& c) { c.distMax = 30; }, CondMenu::Distanze},
        {[](pallisk::Condizioni& c) { c.nSezioni = 1; }, CondMenu::Sezioni},
    };
    EXPECT_EQ(pallisk::condMenuChecks(pallisk::Condizioni{}), pallisk::CondMenuChecks{});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        pallisk::Condizioni c;
        cases[i].first(c);
        // The array starts all false and gets one true. Comparing it whole also catches an entry
        // that is checked by a value belonging to another condition.
        pallisk::CondMenuChecks expected{};
        expected[static_cast<std::size_t>(cases[i].second)] = true;
        EXPECT_EQ(pallisk::condMenuChecks(c), expected);
        // The menu rule and the total must agree: a set that checks an entry may not count as
        // having no conditions.
        EXPECT_GT(pallisk::condTotOf(c), 0);
    }
}

TEST(ModelTest, AzzeraCondizioniClearsTheSetButKeepsTheBoardsFlagsAndTheFixedNumbers) {
    pallisk::Module1 m;
    pallisk::Condizioni& c = m.cond;
    c.nFissi = 2;
    c.fissi(1) = 17;
    c.fissi(2) = 44;
    c.consMin = 1;
    c.consMax = 2;
    c.intMin = 3;
    c.intMax = 4;
    for (std::size_t i = 1; i <= 3; ++i) {
        c.sommaMin(i) = 100;
        c.sommaMax(i) = 300;
    }
    c.pariMin = 2;
    c.pariMax = 5;
    c.distPariMin = 1;
    c.distPariMax = 3;
    c.distMin = 2;
    c.distMax = 40;
    c.nSezioni = 6;
    for (std::size_t g = 1; g <= 6; ++g) {
        c.sezioni(g, 1) = static_cast<pallisk::Long>(g);
        c.sezioni(g, 90) = 90;
        c.sezMin(g) = 1;
        c.sezMax(g) = 2;
    }
    // condTot is a stored copy that does not follow the fields by itself; condTotOf computes it
    // from them. The reset therefore has to clear both, and both are checked below.
    c.condTot = pallisk::condTotOf(c);
    // These two belong to Module1 and not to its cond member, so a reset that replaced the whole
    // model would lose them.
    m.condCambiate = true;
    m.tabCond = 5;

    pallisk::AzzeraCondizioni(m);

    pallisk::Condizioni expected;
    expected.fissi = c.fissi; // left as they were: with nFissi 0 nothing reads them
    // Comparing bytes covers the cells this test never wrote as well. It holds only while the
    // table keeps its cells inside itself and not behind a pointer.
    EXPECT_EQ(std::memcmp(&c.sezioni, &expected.sezioni, sizeof c.sezioni), 0);
    EXPECT_EQ(c.sezMin, expected.sezMin);
    EXPECT_EQ(c.sezMax, expected.sezMax);
    EXPECT_EQ(c.sommaMin, expected.sommaMin);
    EXPECT_EQ(c.sommaMax, expected.sommaMax);
    EXPECT_EQ(c.fissi(1), 17);
    EXPECT_EQ(c.fissi(2), 44);
    EXPECT_EQ(c.condTot, 0);
    // 17 and 44 are still in fissi at this point, so the total has to go by nFissi and not by what
    // the array contains.
    EXPECT_EQ(pallisk::condTotOf(c), 0);
    EXPECT_EQ(pallisk::condMenuChecks(c), pallisk::CondMenuChecks{});
    EXPECT_TRUE(m.condCambiate);
    EXPECT_EQ(m.tabCond, 5);
}

} // namespace
