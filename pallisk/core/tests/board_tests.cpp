// The number board's rules: marking and unmarking against the enabling table and the counts, the
// fixed numbers and section groups an unmarked number leaves, the conditions' total and check
// marks after that, clearing, and the played numbers handed on with the fixed numbers first.

#include "pallisk/core/Board.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using pallisk::Abilitazioni;
using pallisk::CondMenu;

// A fresh model and board for one test. click() takes the numbers as printed, 1 to 90, and passes
// on the index, which is one less.
struct Board {
    std::unique_ptr<pallisk::Module1> model = std::make_unique<pallisk::Module1>();
    pallisk::Tabellone t;
    pallisk::Module1& m() { return *model; }
    void click(std::initializer_list<int> numbers) {
        for (int n : numbers)
            pallisk::CliccaNumero(m(), t, n - 1);
    }
};

// Section group g gets `numbers` with the bounds lo..hi.
void setGroup(pallisk::Condizioni& c, std::size_t g, const std::vector<int>& numbers, int lo, int hi) {
    // Fills places from 1 and clears nothing behind them, so it suits a group that is still empty.
    for (std::size_t p = 0; p < numbers.size(); ++p)
        c.sezioni(g, p + 1) = numbers[p];
    c.sezMin(g) = static_cast<std::uint8_t>(lo);
    c.sezMax(g) = static_cast<std::uint8_t>(hi);
}

// Reads a group back up to its first 0, or to place 90 when the list is full.
std::vector<int> group(const pallisk::Condizioni& c, std::size_t g) {
    std::vector<int> v;
    for (std::size_t p = 1; p <= 90 && c.sezioni(g, p) != 0; ++p)
        v.push_back(c.sezioni(g, p));
    return v;
}

TEST(BoardTest, MarkAndUnmarkSequencesFollowTheEnablingTableAndTheCounts) {
    struct Case {
        const char* what;
        std::vector<int> clicks;
        int marked;
        Abilitazioni abil;
        const char* integral;
    };
    // A number clicked twice is unmarked again. The last column is the number of ways to choose 6
    // of the marked numbers: 7 give 7 and 12 give 924, while fewer than 6 give an empty text.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, {false, false}, ""},
        {"one number", {40}, 1, {true, false}, ""},
        {"five numbers", {1, 2, 3, 4, 5}, 5, {true, false}, ""},
        {"six numbers", {1, 2, 3, 4, 5, 6}, 6, {true, false}, "1"},
        {"seven numbers", {1, 2, 3, 4, 5, 6, 7}, 7, {true, true}, "7"},
        {"the seventh unmarked again", {1, 2, 3, 4, 5, 6, 7, 7}, 6, {true, false}, "1"},
        {"the only number unmarked", {90, 90}, 0, {false, false}, ""},
        {"seven of eight after an unmark", {1, 2, 3, 4, 5, 6, 7, 8, 1}, 7, {true, true}, "7"},
        {"twelve numbers", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, {true, true}, "924"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        for (int n : c.clicks)
            pallisk::CliccaNumero(b.m(), b.t, n - 1);
        EXPECT_EQ(b.m().nGiocati, c.marked);
        EXPECT_EQ(b.t.abil, c.abil);
        // The enabling is reached in two ways, click by click and straight from the count, and
        // both must agree after each sequence.
        EXPECT_EQ(b.t.abil, pallisk::abilitazioniPer(c.marked)) << "the table and the click rules agree";
        EXPECT_EQ(pallisk::testoIntegrale(b.m().nGiocati), QString::fromLatin1(c.integral));
        // Counts the marks themselves, so a counter that drifted away from the board would show.
        int count = 0;
        for (bool s : b.t.segnato)
            count += s ? 1 : 0;
        EXPECT_EQ(count, c.marked);
    }
    // Out of the board nothing changes.
    Board b;
    // Valid indexes run from 0 to 89, so 90 and -1 are the nearest ones outside.
    EXPECT_FALSE(pallisk::CliccaNumero(b.m(), b.t, 90).marked);
    EXPECT_FALSE(pallisk::CliccaNumero(b.m(), b.t, -1).marked);
    EXPECT_EQ(b.m().nGiocati, 0);
}

TEST(BoardTest, TheCountsReadAsTheBoardShowsThem) {
    EXPECT_EQ(pallisk::testoGiocati(0), QString());
    EXPECT_EQ(pallisk::testoGiocati(7), QStringLiteral("7"));
    // The default locale belongs to the whole process. It is kept here and put back below, so
    // later tests do not get Italian separators.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(pallisk::testoIntegrale(90), QStringLiteral("622.614.630"));
    EXPECT_EQ(pallisk::testoIntegrale(20), QStringLiteral("38.760"));
    QLocale::setDefault(before);

    Board b;
    b.click({1, 2, 3, 4, 5, 6, 7, 8});
    // Choosing 6 of 8 gives 28.
    EXPECT_EQ(b.m().nIntegrale, 28);
}

TEST(BoardTest, UnmarkingAFixedNumberRemovesItAndTheConditionsFollowWhatIsLeft) {
    Board b;
    b.click({10, 20, 30, 40, 50, 60, 70});
    pallisk::Condizioni& c = b.m().cond;
    c.nFissi = 3;
    c.fissi(1) = 10;
    c.fissi(2) = 20;
    c.fissi(3) = 30;
    c.condTot = pallisk::condTotOf(c);

    b.click({20});
    // The 20 stood in place 2, so the 30 moves from place 3 to 2 and place 3 goes back to 0.
    EXPECT_EQ(c.nFissi, 2);
    EXPECT_EQ(c.fissi(1), 10);
    EXPECT_EQ(c.fissi(2), 30);
    EXPECT_EQ(c.fissi(3), 0);
    EXPECT_EQ(c.condTot, 2);
    EXPECT_TRUE(b.m().condCambiate);

    // The last fixed numbers gone, nothing is conditioned any more.
    b.click({10, 30});
    EXPECT_EQ(c.nFissi, 0);
    EXPECT_EQ(c.condTot, 0);
    EXPECT_FALSE(pallisk::condMenuChecks(c)[static_cast<std::size_t>(CondMenu::Fissi)]);
    // An unmarked number that is neither fixed nor in a group leaves the set alone.
    c.consMin = 2;
    // No fixed number is left at this point, so the total of 2 comes from consMin alone.
    c.condTot = pallisk::condTotOf(c);
    const auto e = pallisk::CliccaNumero(b.m(), b.t, 40 - 1);
    EXPECT_FALSE(e.condizioni);
    EXPECT_EQ(c.condTot, 2);
}

TEST(BoardTest, EmptiedSectionGroupsCollapseAndTheOthersMoveForwardWithTheirBounds) {
    Board b;
    b.click({5, 11, 12, 13, 21, 22, 23});
    pallisk::Condizioni& c = b.m().cond;
    // This group holds a single number, so one click on 5 empties it and groups 2 and 3 become 1
    // and 2.
    setGroup(c, 1, {5}, 1, 1);
    setGroup(c, 2, {11, 12, 13}, 1, 2);
    setGroup(c, 3, {21, 22, 23}, 0, 3);
    c.nSezioni = 3;
    c.condTot = pallisk::condTotOf(c);

    b.click({5});
    EXPECT_EQ(c.nSezioni, 2);
    EXPECT_EQ(group(c, 1), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(c.sezMin(1), 1);
    EXPECT_EQ(c.sezMax(1), 2);
    EXPECT_EQ(group(c, 2), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(c.sezMin(2), 0);
    EXPECT_EQ(c.sezMax(2), 3);
    // The place left free at the end must be wiped together with its bounds, or group 3 would
    // still show its old list.
    EXPECT_TRUE(group(c, 3).empty());
    EXPECT_EQ(c.sezMin(3), 0);
    EXPECT_EQ(c.sezMax(3), 0);
    EXPECT_EQ(c.condTot, 2);

    // A number from the middle of a list: the later numbers move forward.
    b.click({12});
    EXPECT_EQ(group(c, 1), (std::vector<int>{11, 13}));
    // Both groups emptied in turn: no section condition is left.
    b.click({11, 13, 21, 22, 23});
    // Group 1 empties first, so the second list has moved to its place by the time its own numbers
    // are unmarked.
    EXPECT_EQ(c.nSezioni, 0);
    EXPECT_EQ(c.condTot, 0);
    EXPECT_EQ(pallisk::condMenuChecks(c), pallisk::CondMenuChecks{});
}

TEST(BoardTest, AClickSetsConditionsChangedOnlyWhileConditionsAreSet) {
    Board b;
    b.click({1, 2});
    // The first clicks are made with a total of 0, so the flag stays down. The click on 3 comes
    // with a total of 3 and raises it.
    EXPECT_FALSE(b.m().condCambiate);
    b.m().cond.consMax = 3;
    b.m().cond.condTot = 3;
    b.click({3});
    EXPECT_TRUE(b.m().condCambiate);
}

TEST(BoardTest, ClearingUnmarksEverythingAndClearsTheConditionsButNotTheirChangedFlag) {
    Board b;
    b.click({3, 1, 4, 15, 9, 26, 53, 58});
    b.m().cond.nFissi = 1;
    b.m().cond.fissi(1) = 3;
    b.m().cond.condTot = 1;
    b.m().condCambiate = true;
    // A leftover value in the handed-on list, to see that clearing reaches that too.
    b.m().giocati(2) = 7;
    pallisk::Azzera(b.m(), b.t);
    EXPECT_EQ(b.m().nGiocati, 0);
    EXPECT_EQ(b.t.abil, (Abilitazioni{false, false}));
    for (bool s : b.t.segnato)
        EXPECT_FALSE(s);
    EXPECT_EQ(b.m().giocati(2), 0);
    EXPECT_EQ(b.m().cond.condTot, 0);
    EXPECT_EQ(b.m().cond.nFissi, 0);
    // Raised before the clearing and still raised after it.
    EXPECT_TRUE(b.m().condCambiate);
}

TEST(BoardTest, PlayedNumbersAreHandedOnAscendingWithTheFixedNumbersSwappedToTheFront) {
    struct Case {
        const char* what;
        std::vector<int> clicks;
        std::vector<int> fixed;
        std::vector<int> handed;
    };
    // Each fixed number changes places with whatever stands at its target. For 7 and 2, the 7
    // swaps with the 1 in front and gives 7,2,3,4,5,6,1,8; the 2 is then already second.
    const std::vector<Case> cases = {
        {"no fixed number", {8, 3, 5, 1, 2, 7, 6, 4}, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"the fixed 5", {8, 7, 6, 5, 4, 3, 2, 1}, {5}, {5, 2, 3, 4, 1, 6, 7, 8}},
        {"the fixed 7 and 2", {1, 2, 3, 4, 5, 6, 7, 8}, {7, 2}, {7, 2, 3, 4, 5, 6, 1, 8}},
        {"fixed already in front", {1, 2, 3, 4, 5, 6, 7}, {1, 2}, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        for (int n : c.clicks)
            pallisk::CliccaNumero(b.m(), b.t, n - 1);
        b.m().cond.nFissi = static_cast<pallisk::Long>(c.fixed.size());
        for (std::size_t i = 0; i < c.fixed.size(); ++i)
            b.m().cond.fissi(i + 1) = static_cast<pallisk::Integer>(c.fixed[i]);
        // The order matters: the first call fills the list in ascending order from the marks, and
        // the second swaps within it.
        pallisk::RaccogliGiocati(b.m(), b.t);
        pallisk::FissiInTesta(b.m());
        std::vector<int> handed;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(b.m().nGiocati); ++i)
            handed.push_back(b.m().giocati(i));
        EXPECT_EQ(handed, c.handed);
    }
}

} // namespace
