// The rules of the game without a window: the rating, the drawing of the code, the keypad, the
// counter and the log up to a win or a loss, and the clock of the music loop.

#include "mindvault/core/Game.h"
#include "mindvault/core/MusicClock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace mindvault;

namespace {

// Digits from a fixed list, over and over.
DigitSource sequence(std::vector<int> digits) {
    auto at = std::make_shared<std::size_t>(0);
    return [digits, at] { return digits[(*at)++ % digits.size()]; };
}

DigitSource code(const std::string& c) {
    std::vector<int> d;
    for (char ch : c)
        d.push_back(ch - '0');
    return sequence(d);
}

void enter(Game& g, const std::string& digits, bool duplicate = true) {
    for (char c : digits)
        g.addDigit(c - '0', duplicate);
}

} // namespace

TEST(Rating, RightNumbersCountEachCodeDigitOnceAndRightPlacesByPosition) {
    struct Case {
        const char* code;
        const char* guess;
        int numbers;
        int places;
    };
    const Case cases[] = {
        {"1123", "1312", 4, 1},   {"1234", "1111", 1, 1},     {"1234", "1234", 4, 4},
        {"1234", "5678", 0, 0},   {"0427", "7240", 4, 0},     {"1111", "1234", 1, 1},
        {"12345", "54321", 5, 1}, {"112233", "332211", 6, 2}, {"123456", "111111", 1, 1},
    };
    for (const Case& c : cases) {
        const Rating r = rate(c.code, c.guess);
        EXPECT_EQ(r, (Rating{c.numbers, c.places})) << c.code << " against " << c.guess;
    }
    EXPECT_EQ((Rating{2, 1}).text(), "2/1");
}

TEST(DrawCode, WithoutRepeatsEveryDigitIsNewWithRepeatsEveryDrawCounts) {
    const DigitSource repeats = sequence({3, 3, 0, 3, 7, 0, 9, 1, 5, 2, 8, 4, 6});
    for (int length : {4, 5, 6}) {
        const std::string distinct = drawCode(length, false, repeats);
        ASSERT_EQ(static_cast<int>(distinct.size()), length);
        EXPECT_EQ(std::set<char>(distinct.begin(), distinct.end()).size(), distinct.size()) << distinct;
    }
    EXPECT_EQ(drawCode(4, false, sequence({0, 0, 4, 2, 2, 7})), "0427"); // a code may begin with 0
    EXPECT_EQ(drawCode(6, true, sequence({1, 1, 2, 3})), "112311");
    // More digits than exist without repeats: the drawing still ends, with all ten.
    EXPECT_EQ(drawCode(11, false, sequence({9, 8, 7, 6, 5, 4, 3, 2, 1, 0})).size(), 10u);
}

TEST(Keypad, RepeatsFullCellsAndBack) {
    Game g;
    g.newGame(4, false, code("1234"));
    EXPECT_EQ(g.addDigit(5, false), Game::Key::Added);
    EXPECT_EQ(g.addDigit(5, false), Game::Key::Repeated);
    EXPECT_EQ(g.addDigit(5, true), Game::Key::Added); // the option as it stands now rules the keypad
    enter(g, "67");
    EXPECT_EQ(g.entry(), "5567");
    EXPECT_EQ(g.addDigit(8, true), Game::Key::Full);
    g.back();
    EXPECT_EQ(g.entry(), "556");
    g.clear();
    EXPECT_EQ(g.entered(), 0);
    g.back(); // nothing to take back
    EXPECT_EQ(g.entry(), "");
    EXPECT_EQ(g.guess(), Game::Outcome::Incomplete);
    EXPECT_EQ(g.guessesLeft(), 11);
}

TEST(Play, CounterAndLogUpToTheLoss) {
    struct Case {
        int digits;
        const char* secret;
        const char* wrong;
        int allowed;
        int rows;
    };
    const Case cases[] = {
        {4, "1234", "1243", 11, 10},
        {5, "12345", "54321", 16, 15},
        {6, "123456", "654321", 21, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        Game g;
        g.newGame(c.digits, false, code(c.secret));
        EXPECT_EQ(g.code(), c.secret);
        EXPECT_EQ(g.codeLength(), c.digits);
        EXPECT_EQ(g.guessesLeft(), c.allowed);
        EXPECT_EQ(g.logRows(), c.rows);
        const std::string rating = rate(c.secret, c.wrong).text();
        for (int n = 1; n < c.allowed; ++n) {
            enter(g, c.wrong);
            ASSERT_EQ(g.guess(), Game::Outcome::Wrong);
            EXPECT_EQ(g.guessesLeft(), c.allowed - n);
            EXPECT_EQ(g.entered(), 0);
        }
        ASSERT_EQ(g.guessCount(), c.rows);
        EXPECT_EQ(g.log().back().guess, c.wrong);
        EXPECT_EQ(g.log().back().rating, rating);
        EXPECT_EQ(g.guessesLeft(), 1);
        // The last guess allowed is rated but not logged, and loses.
        enter(g, c.wrong);
        EXPECT_EQ(g.guess(), Game::Outcome::Lost);
        EXPECT_EQ(g.guessCount(), c.rows);
        EXPECT_EQ(g.guessesLeft(), 0);
        EXPECT_EQ(g.lastRating().text(), rating);
        EXPECT_EQ(g.entry(), c.wrong); // the board still shows it
    }
}

TEST(Play, ARightGuessWinsWhateverIsLeftAndANewGameStartsAfresh) {
    Game g;
    g.newGame(4, false, code("0427"));
    enter(g, "0472");
    EXPECT_EQ(g.guess(), Game::Outcome::Wrong);
    EXPECT_EQ(g.log().front().rating, "4/2");
    enter(g, "0427");
    EXPECT_EQ(g.guess(), Game::Outcome::Won);
    EXPECT_EQ(g.lastRating(), (Rating{4, 4}));
    EXPECT_EQ(g.guessCount(), 1); // a win writes no row

    g.newGame(5, true, code("99999"));
    EXPECT_EQ(g.code(), "99999");
    EXPECT_EQ(g.guessCount(), 0);
    EXPECT_EQ(g.entered(), 0);
    EXPECT_EQ(g.guessesLeft(), 16);
}

TEST(MusicClock, RestartsAfterThePeriodOfPlayingTimeAlsoAcrossTheCounterWrap) {
    for (std::uint32_t start : {1000u, 0xFFFFF000u}) {
        MusicClock c;
        c.started(start);
        EXPECT_FALSE(c.due(start + kMusicPeriodMs));
        EXPECT_TRUE(c.due(start + kMusicPeriodMs + 1));
        // Paused for 30 s: the restart comes 30 s later.
        c.paused(start + 40000);
        c.resumed(start + 70000);
        EXPECT_FALSE(c.due(start + kMusicPeriodMs + 30000));
        EXPECT_TRUE(c.due(start + kMusicPeriodMs + 30001));
        c.started(start + 200000);
        EXPECT_EQ(c.PausedTotal, 0u);
    }
}
