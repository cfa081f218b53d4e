// The fills over a small invented archive: the exchange ranking with its order of ties, the
// counts on the wheels ticked, the two delays, and the dates of the range moved back to a draw.

#include "fendril/filters/Fills.h"

#include <gtest/gtest.h>

namespace fendril {
namespace {

Keys keysOf(std::initializer_list<std::pair<int, int>> set) {
    Keys k{};
    for (auto [n, v] : set)
        k[static_cast<std::size_t>(n)] = v;
    return k;
}

std::vector<int> head(const std::array<int, 90>& ranked, std::size_t n) {
    return {ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(Fills, ExchangeRankingOrdersTiesAsTheExchangeLeavesThem) {
    struct Case {
        const char* what;
        Keys keys;
        bool descending;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"all equal, both ways", Keys{}, true, {1, 2, 3, 4, 5}},
        {"all equal, ascending", Keys{}, false, {1, 2, 3, 4, 5}},
        {"5 for 3, 2 for 1 and 2", keysOf({{3, 5}, {1, 2}, {2, 2}}), true, {3, 2, 1, 4, 5}},
        {"1 for 10, 20, 30", keysOf({{10, 1}, {20, 1}, {30, 1}}), true, {10, 20, 30, 4, 5}},
        {"1 for 1, 2, 3, least first", keysOf({{1, 1}, {2, 1}, {3, 1}}), false, {4, 5, 6, 7, 8}},
        // Ties do not come out in number order: 2 before 1, 4 before 3.
        {"2 for 1 and 4, 1 for 2 and 3", keysOf({{1, 2}, {2, 1}, {3, 1}, {4, 2}}), true, {1, 4, 3, 2, 5, 6}},
        {"1 for 1 and 5, least first", keysOf({{1, 1}, {5, 1}}), false, {2, 3, 4, 6}},
        {"a key past 16 bits", keysOf({{90, 70000}, {1, 32767}}), true, {90, 1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(head(exchangeRanking(c.keys, c.descending), c.expected.size()), c.expected) << c.what;
}

// Three draws; field f of draw d holds its own value so that the wheels can be told apart.
std::vector<Draw> archive() {
    std::vector<Draw> a(4);
    const QDate first(1999, 9, 4);
    for (std::size_t d = 0; d < a.size(); ++d) {
        a[d].data = first.addDays(static_cast<int>(d) * 3); // 4, 7, 10, 13 September
        a[d].ruota.fill(90);
    }
    // Bari is fields 0..4, Venezia fields 45..49.
    a[0].ruota[0] = 7;  // Bari
    a[1].ruota[1] = 7;  // Bari
    a[1].ruota[45] = 8; // Venezia
    a[2].ruota[46] = 8; // Venezia
    a[2].ruota[47] = 8; // drawn twice on one wheel of one draw
    a[3].ruota[2] = 9;  // Bari
    return a;
}

WheelFlags only(int k) {
    WheelFlags w{};
    w[static_cast<std::size_t>(k)] = true;
    return w;
}

TEST(Fills, FrequenciesCountTheFieldsOfTheWheelsTicked) {
    const auto a = archive();
    const Keys bari = frequencies(a, 0, 3, only(1));
    EXPECT_EQ(bari[7], 2);
    EXPECT_EQ(bari[8], 0);
    EXPECT_EQ(bari[9], 1);
    const Keys tutte = frequencies(a, 1, 2, only(0));
    EXPECT_EQ(tutte[7], 1);
    EXPECT_EQ(tutte[8], 3);
    EXPECT_EQ(tutte[90], 100 - 4);
    EXPECT_EQ(frequencies(a, 3, 3, only(1))[9], 1) << "a range of one draw";
    EXPECT_EQ(frequencies(a, 2, 1, only(0)), Keys{}) << "an end before the start reads nothing";
    // The main window's boxes: box 1 Venezia is archive wheel 10, box 10 Bari wheel 1.
    std::array<bool, 11> boxes{};
    boxes[1] = boxes[10] = true;
    EXPECT_EQ(wheelFlags(boxes),
              (WheelFlags{false, true, false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(chooseNumbers(Fill::MostFrequent, a, 0, 3, wheelFlags(boxes), 3), (std::vector<int>{90, 8, 7}));
    EXPECT_EQ(chooseNumbers(Fill::LeastFrequent, a, 2, 1, only(0), 3), (std::vector<int>{1, 2, 3}));
}

TEST(Fills, DelaysWithTheirTies) {
    const auto a = archive();
    const Keys current = currentDelays(a, 0, 3, only(1));
    EXPECT_EQ(current[7], 1);
    EXPECT_EQ(current[9], 3);
    // Never drawn (0) first, in the exchange's order (1 is moved behind 6 by the exchanges with
    // the drawn 7), then the oldest last draw.
    EXPECT_EQ(chooseNumbers(Fill::CurrentDelay, a, 0, 3, only(1), 6), (std::vector<int>{2, 3, 4, 5, 6, 1}));
    const std::vector<int> all = chooseNumbers(Fill::CurrentDelay, a, 0, 3, only(1), 90);
    EXPECT_EQ(std::vector<int>(all.end() - 3, all.end()), (std::vector<int>{7, 9, 90}));

    // Venezia: 8 at positions 1 and 2 (twice in 2): a gap of 1 from the start, then 1.
    EXPECT_EQ(largestDelays(a, 0, 3, only(10))[8], 1);
    // Drawn only in the first draw of the range: 0; first at relative 3 and never again: 3.
    EXPECT_EQ(largestDelays(a, 0, 3, only(1))[7], 1);
    EXPECT_EQ(largestDelays(a, 1, 3, only(1))[7], 0);
    EXPECT_EQ(largestDelays(a, 0, 3, only(1))[9], 3);
    EXPECT_EQ(chooseNumbers(Fill::LargestDelay, a, 0, 3, only(1), 3), (std::vector<int>{9, 7, 90}));
}

TEST(Fills, BadPositionsAndFieldsFail) {
    auto a = archive();
    EXPECT_THROW(frequencies(a, -1, 2, only(0)), FillError);
    EXPECT_THROW(frequencies(a, 0, 4, only(0)), FillError);
    EXPECT_THROW(currentDelays(a, 4, 4, only(0)), FillError);
    a[2].ruota[30] = -1; // an empty field of Palermo
    EXPECT_THROW(frequencies(a, 0, 3, only(0)), FillError);
    EXPECT_THROW(largestDelays(a, 0, 3, only(7)), FillError);
    EXPECT_NO_THROW(frequencies(a, 0, 3, only(1))) << "a field of a wheel not read";
}

TEST(Fills, DatesMoveBackToTheNearestDraw) {
    const auto a = archive();
    struct Case {
        const char* text;
        int position;
        QDate moved;
    };
    const Case cases[] = {
        {"07/09/1999", 1, {1999, 9, 7}},  {"7/9/1999", 1, {1999, 9, 7}},   {"09/09/1999", 1, {1999, 9, 7}},
        {"13/09/1999", 3, {1999, 9, 13}}, {"04/09/1999", 0, {1999, 9, 4}}, {"03/09/1999", -1, {}},
    };
    for (const Case& c : cases) {
        QDate moved;
        EXPECT_EQ(positionOnOrBefore(a, parseShortDate(QString::fromLatin1(c.text)), &moved), c.position)
            << c.text;
        if (c.position >= 0) {
            EXPECT_EQ(moved, c.moved) << c.text;
        }
    }
    for (const char* bad : {"31/02/1999", "abc", "", "32/01/2000"})
        EXPECT_FALSE(parseShortDate(QString::fromLatin1(bad)).isValid()) << bad;
    EXPECT_EQ(shortDate(QDate(1999, 9, 7)), QStringLiteral("07/09/1999"));
}

TEST(Fills, ProgressLineOfTheWheels) {
    std::array<bool, 11> boxes{};
    boxes[0] = true;
    EXPECT_EQ(wheelsLine(boxes), "Su tutte le ruote");
    boxes = {};
    boxes[3] = true; // Roma
    EXPECT_EQ(wheelsLine(boxes), "Sulla ruota di Roma");
    boxes[10] = true; // Bari
    EXPECT_EQ(wheelsLine(boxes), "Sulle ruote di Bari , Roma ");
}

} // namespace
} // namespace fendril
