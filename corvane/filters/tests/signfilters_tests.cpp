// The AND and OR filters without their windows: the typing of a cell, the closing rules of both
// windows with the AND links, the link lines and their parsing, the counts list, the limit of the
// user's links, the column of highest probability and the points of an archive column. The
// meaning of what the closing leaves in the model is checked through the column filter test.

#include "corvane/core/Module1.h"
#include "corvane/engine/ColumnTest.h"
#include "corvane/engine/Prepared.h"
#include "corvane/filters/AndLinks.h"
#include "corvane/filters/SignFilters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace corvane;

// The model's tables are indexed by std::size_t while the tests count in int. The argument must
// not be negative, or it would wrap to a huge index.
std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// A column of 13 signs "1", "X", "2" as sign codes.
Column column(const std::string& signs) {
    // Matches are numbered from 1 and characters from 0, so match m reads signs[m - 1] and entry 0
    // stays zero. The string must have at least 13 characters; further ones are ignored.
    Column c{};
    for (std::size_t m = 1; m <= 13; ++m)
        c[m] = static_cast<Byte>(sign_code(signs[m - 1]));
    return c;
}

// A model as start-up leaves it (too large for the stack).
std::unique_ptr<Module1> fresh() {
    auto m = std::make_unique<Module1>();
    m->reset_all();
    return m;
}

// The model is prepared anew on each call, so a change made between two calls counts in the
// second.
bool passes(const Module1& m, const std::string& signs) {
    return vercond(column(signs), 0, prepare(m));
}

// Filter f of `cells` gets `signs` on matches 1, 2, ... (one cell text a match).
void put(GridCells& cells, int f, const std::vector<std::string>& signs) {
    // An empty text skips a match: {"", "X"} leaves match 1 blank and puts "X" on match 2. Matches
    // beyond the list keep what they had.
    for (std::size_t i = 0; i < signs.size(); ++i)
        cells(i + 1, ix(f)) = signs[i];
}

void allow(Module1& m, int f, std::initializer_list<int> points, bool on = true) {
    // A number of points p is kept in entry p + 1, so 0 points is entry 1 and 13 points entry 14;
    // entry 15 is the filter's switch. Points are only added, while the switch is written on each
    // call.
    for (int p : points)
        m.qand_pti(ix(f), ix(p + 1)) = 1;
    m.qand_pti(ix(f), 15) = on ? 1 : 0;
}

TEST(CellTypingTest, KeySequencesOnACell) {
    // 'D' stands for Delete, 'S' for Shift+Delete (which does nothing).
    struct Case {
        // The text before the keys, the keys, and the text expected after them. A cell holds two
        // signs at most and a third key starts it over: "12X" goes "1", "12", "X". Small letters
        // become capitals, and keys that are no sign leave the cell alone.
        const char* start;
        const char* keys;
        const char* cell;
    } const cases[] = {
        {"", "1X2", "2"}, {"", "xx", "XX"},   {"1X", "2", "2"},   {"", "1", "1"},    {"", "1x", "1X"},
        {"", "12X", "X"}, {"", "x1x1", "X1"}, {"2", "a?3 ", "2"}, {"1X", "D", ""},   {"1X", "S", "1X"},
        {"", "1D2", "2"}, {"", "1DX2", "2"},  {"X", "1Dx", "X"},  {"12", "D1", "1"},
    };
    const auto model = fresh();
    Module1& m = *model;
    for (const Case& c : cases) {
        const SignFilters q = and_filters(m);
        std::string cell = c.start;
        // The start text goes into the model as well, so that a Delete finds filled slots to
        // clear.
        store_cells(q, [&] {
            GridCells g;
            g(4, 7) = cell;
            return g;
        }());
        // One state serves the whole key sequence, and delete_cell does not receive it. In "1DX2"
        // the X therefore still counts as the second key after the 1, and the 2 starts the cell
        // over: "2", not "X2".
        int state = kEntered;
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'D') {
                delete_cell(q, cell, 4, 7);
            } else if (*k != 'S') {
                type_sign(cell, state, *k);
            }
        }
        EXPECT_EQ(cell, c.cell) << c.start << " + " << c.keys;
        // type_sign knows only the text and the state, whereas delete_cell also gets the filters
        // and can clear the model. The slots are checked where the cell ends empty, as with "1X"
        // and D.
        if (std::string(c.keys).find('D') != std::string::npos && cell.empty()) {
            EXPECT_TRUE(m.qand(4, 7, 1) == 0 && m.qand(4, 7, 2) == 0) << "Delete clears both slots at once";
        }
    }
    std::string cell;
    int state = kEntered;
    // A refused key returns false and does not advance the state, so it does not count as one of
    // the cell's two signs.
    EXPECT_FALSE(type_sign(cell, state, '3'));
    EXPECT_EQ(state, kEntered);
}

TEST(CellTypingTest, CellsAndSlotsGoBothWays) {
    const auto model = fresh();
    Module1& m = *model;
    const SignFilters q = or_filters(m);
    GridCells cells;
    put(cells, 1, {"XX", "1", "", "12"});
    cells(13, 20) = "2";
    store_cells(q, cells);
    EXPECT_TRUE(m.qor(1, 1, 1) == 2 && m.qor(1, 1, 2) == 2) << "\"XX\" is slot 1 = 2 and slot 2 = 2";
    EXPECT_TRUE(m.qor(2, 1, 1) == 1 && m.qor(2, 1, 2) == 0);
    // An empty cell gives 0 in its slots. The sign "2" has the code 3, so "12" is stored as 1 and
    // 3.
    EXPECT_TRUE(m.qor(3, 1, 1) == 0 && m.qor(4, 1, 2) == 3);
    EXPECT_EQ(m.qor(13, 20, 1), 3);
    // Reading the slots back must rebuild the whole grid, the untouched cells and the far corner
    // at match 13, filter 20 included.
    EXPECT_EQ(grid_cells(q).d, cells.d);
    m.qor(5, 2, 1) = 7; // no sign code
    // Only the codes 1 to 3 have a text, so any other value in a slot is left out of the cell.
    EXPECT_EQ(cell_text(q, 5, 2), "");
}

// ---- Closing

// The AND window's cells and link lines over a model.
struct AndWindow {
    // The model must be declared before the reference, because members are initialised in the
    // order of declaration and m binds to *model.
    std::unique_ptr<Module1> model = fresh();
    Module1& m = *model;
    GridCells cells;
    std::vector<ListItem> links;

    // The closing works on the cells and lines as well as on the model, and it may untick lines: a
    // test can read the result in links afterwards.
    void close() { close_and(m, cells, links); }
    void line(const std::string& text, bool ticked = true) { links.push_back({text, ticked}); }
};
// The window is a separate base so that a table of cases can also make plain AndWindow objects,
// one for each case.
struct AndClosing : ::testing::Test, AndWindow {};

TEST_F(AndClosing, AFilterWithoutPointsIsSwitchedOffAndItsLinesDropped) {
    put(cells, 2, {"1", "X"});
    put(cells, 12, {"2"});
    // An empty list adds no points but still writes the switch: filter 2 is on with nothing it
    // could score.
    allow(m, 2, {}); // On, no points
    allow(m, 12, {1});
    allow(m, 9, {0});
    put(cells, 9, {"X"});
    m.qand_on = 1;
    line(link_line({2, 9}, {1}));
    line(link_line({9, 12}, {1, 2}));
    line(link_line({12}, {0}), false); // unticked: dropped anyway
    close();
    EXPECT_EQ(m.qand_pti(2, 15), 0);
    EXPECT_FALSE(links[0].ticked);
    EXPECT_TRUE(links[1].ticked) << "\"12\" does not name 2";
    EXPECT_EQ(m.qand_ltxt(1), "");
    // The text keeps the place of its line while the link tables close up: the second line is in
    // qand_ltxt(2), but its filters are in link 1.
    EXPECT_EQ(m.qand_ltxt(2), "Filtri: 9 12 Punti: 1 2 ");
    EXPECT_EQ(m.qand_ltxt(3), "");
    // Link 1: filters 9 and 12, ordinals 1 and 2; link 2, the remaining filters: none.
    EXPECT_EQ(m.qand_lfil(1, 1), 2);
    // Entry 1 of a link row counts the entries that follow it. With filter 2 off, 9 is the first
    // filter still on and 12 the second, hence 2, 1, 2.
    EXPECT_EQ(m.qand_lfil(1, 2), 1);
    EXPECT_EQ(m.qand_lfil(1, 3), 2);
    EXPECT_EQ(m.qand_lpti(1, 1), 2);
    EXPECT_EQ(m.qand_lpti(1, 3), 2);
    // No filter remains for the last link, which accepts the single count 0: none of no filters
    // holds, so this link rejects no column.
    EXPECT_EQ(m.qand_lfil(2, 1), 0);
    EXPECT_EQ(m.qand_lpti(2, 1), 1);
    EXPECT_EQ(m.qand_lpti(2, 2), 0);
    EXPECT_EQ(m.qand_lfil(3, 1) + m.qand_lpti(3, 1), 0);
    EXPECT_EQ(m.qand_on, 1);
}

TEST_F(AndClosing, ALinkSwitchesItsFiltersBackOnAndCountsThemInTheOrdinals) {
    put(cells, 3, {"1"});
    put(cells, 5, {"", "X"});
    put(cells, 8, {"", "", "2"});
    allow(m, 3, {1});
    allow(m, 5, {1}, false); // switched off after the line was inserted
    allow(m, 8, {1});
    allow(m, 11, {0}); // points but no signs, named by a line: kept, scores 0 points
    // The count 2 asks for both named filters at once, 5 and 11.
    line(link_line({5, 11}, {2}));
    m.qand_on = 1;
    close();
    EXPECT_EQ(m.qand_pti(5, 15), 1);
    EXPECT_EQ(m.qand_pti(11, 15), 1);
    // Ordinals: 3 -> 1, 5 -> 2, 8 -> 3, 11 -> 4.
    EXPECT_EQ(m.qand_lfil(1, 1), 2);
    EXPECT_EQ(m.qand_lfil(1, 2), 2);
    EXPECT_EQ(m.qand_lfil(1, 3), 4);
    // Filters 3 and 8 are in no line, so they form the closing link with their ordinals 1 and 3.
    EXPECT_EQ(m.qand_lfil(2, 1), 2);
    EXPECT_EQ(m.qand_lfil(2, 2), 1);
    EXPECT_EQ(m.qand_lfil(2, 3), 3);
    EXPECT_EQ(m.qand_lpti(2, 2), 2) << "the remaining filters must all be satisfied";
    // Filter 11 has no sign: it scores 0 points, which it allows.
    EXPECT_TRUE(passes(m, "1X2XXXX2XXXXX"));
    // The column accepted above has 1, X and 2 on its first three matches, one point each for
    // filters 3, 5 and 8. This one and the next change a single sign, so just one filter fails in
    // each.
    EXPECT_FALSE(passes(m, "112XXXX2XXXXX")) << "filter 5 fails";
    EXPECT_FALSE(passes(m, "XX2XXXX2XXXXX")) << "filter 3 fails";
}

TEST_F(AndClosing, FiltersWithoutSignsOrAnythingOnLeaveTheFilterDisabled) {
    struct Case {
        const char* what;
        std::function<void(AndWindow&)> set;
        int on; // qand_on after closing
    } const cases[] = {
        {"Abilita with no filter on", [](AndWindow& t) { put(t.cells, 1, {"1"}); }, 0},
        {"points without signs", [](AndWindow& t) { allow(t.m, 4, {2}); }, 0},
        {"a filter on with signs",
         [](AndWindow& t) {
             put(t.cells, 4, {"1"});
             allow(t.m, 4, {1});
         },
         1},
        {"C&ancella, then closing: every line dropped",
         [](AndWindow& t) {
             t.line(link_line({1}, {1}));
             t.line(link_line({2, 3}, {0, 1}));
         },
         0},
    };
    for (const Case& c : cases) {
        // Each case gets its own model, cells and lines, so nothing is carried over from the case
        // before.
        AndWindow t;
        // The switch starts at 1, so an expected 0 can only be the work of the closing.
        t.m.qand_on = 1;
        c.set(t);
        t.close();
        EXPECT_EQ(t.m.qand_on, c.on) << c.what;
        for (const ListItem& l : t.links)
            EXPECT_FALSE(l.ticked) << c.what;
        // All fifty texts are checked, so a dropped line may not leave its text behind anywhere.
        for (int i = 1; i <= 50; ++i)
            EXPECT_EQ(t.m.qand_ltxt(ix(i)), "") << c.what;
    }
}

TEST_F(AndClosing, ThePartsLinkExampleAgainstColumns) {
    // Filters 3 ("1" on match 1, one point) and 8 ("2" on match 2, one point), the line naming 8
    // with the count 0: filter 8 must fail and filter 3 hold.
    put(cells, 3, {"1"});
    put(cells, 8, {"", "2"});
    allow(m, 3, {1});
    allow(m, 8, {1});
    m.qand_on = 1;
    line(link_line({8}, {0}));
    close();
    // The ordinals are 3 -> 1 and 8 -> 2. Link 1 holds ordinal 2 with the count 0, link 2 the
    // remaining ordinal 1 with the count 1.
    EXPECT_EQ(m.qand_lfil(1, 1), 1);
    EXPECT_EQ(m.qand_lfil(1, 2), 2);
    EXPECT_EQ(m.qand_lpti(1, 1), 1);
    EXPECT_EQ(m.qand_lpti(1, 2), 0);
    EXPECT_EQ(m.qand_lfil(2, 1), 1);
    EXPECT_EQ(m.qand_lfil(2, 2), 1);
    EXPECT_EQ(m.qand_lpti(2, 2), 1);
    struct Col {
        const char* signs;
        bool pass;
    } const cols[] = {
        {"1X11111111111", true},   // 3 holds, 8 fails
        {"12111111111111", false}, // both hold
        {"X1XXXXXXXXXXX", false},  // neither
        {"X2XXXXXXXXXXX", false},  // only 8
    };
    // Both links must hold. With "12..." filter 8 scores its point, so link 1 counts 1 where only
    // 0 is allowed. With "X1..." filter 8 fails as wanted, but filter 3 fails too and link 2
    // rejects the column.
    for (const Col& c : cols)
        EXPECT_EQ(passes(m, c.signs), c.pass) << c.signs;
}

TEST(OrClosing, SwitchesOffWhatCannotHoldAndOnlyOneSatisfiedFilterIsNeeded) {
    const auto model = fresh();
    Module1& m = *model;
    GridCells cells;
    put(cells, 1, {"1", "1"});
    put(cells, 2, {"X2", "X"});
    put(cells, 3, {"2"});
    put(cells, 4, {"1"});         // no points
    for (int f : {1, 2, 3, 4, 6}) // 6: points but no signs
        m.qor_pti(ix(f), 15) = 1;
    // Entry 3 stands for two points: filters 1 and 2 need both of their matches, while filter 3
    // needs only its one.
    for (int f : {1, 2, 6})
        m.qor_pti(ix(f), 3) = 1; // two points
    m.qor_pti(3, 2) = 1;         // filter 3: one point
    m.qor_on = 1;
    close_or(m, cells);
    EXPECT_EQ(m.qor_pti(4, 15), 0);
    EXPECT_EQ(m.qor_pti(6, 15), 0);
    EXPECT_EQ(m.qor_on, 1);
    EXPECT_TRUE(passes(m, "XXXXXXXXXXXXX")) << "only the second filter holds";
    // The first 2 gives filter 2 one point through "X2", but the second is no X, so it stays below
    // two. Filter 3 has its one point and is enough.
    EXPECT_TRUE(passes(m, "22XXXXXXXXXXX")) << "only the third";
    // Filters 1 and 2 score one point each where two are needed, and filter 3 scores none.
    EXPECT_FALSE(passes(m, "1XXXXXXXXXXXX")) << "none holds";

    const auto other = fresh();
    other->qor_on = 1;
    // The same cells without points or switches: signs alone do not keep the OR filter enabled.
    close_or(*other, cells);
    EXPECT_EQ(other->qor_on, 0) << "Abilita with every filter off";
}

// ---- Link lines

TEST(LinkLines, FormatAndParseRoundTrip) {
    struct Case {
        std::vector<int> filters, counts;
        const char* text;
    } const cases[] = {
        {{3, 7, 12}, {2, 3}, "Filtri: 3 7 12 Punti: 2 3 "},
        {{2, 5}, {1}, "Filtri: 2 5 Punti: 1 "},
        {{8}, {0}, "Filtri: 8 Punti: 0 "},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {0, 20},
         "Filtri: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 Punti: 0 20 "},
    };
    for (const Case& c : cases) {
        // Every number is followed by a blank, the last one too, and the expected texts include
        // it. Filters run from 1 to 20, counts from 0 to 20.
        EXPECT_EQ(link_line(c.filters, c.counts), c.text);
        const LinkParts p = parse_link(c.text);
        EXPECT_EQ(p.filters, c.filters) << c.text;
        EXPECT_EQ(p.counts, c.counts) << c.text;
    }
    // A line read from a file keeps only what it can mean.
    const LinkParts bad = parse_link("Filtri: 0 3 x 21 4 Punti: 1 99 -2 5 ");
    // 0, x and 21 are no filters and are skipped without ending the list, so the 4 after them is
    // still read. The count 5 stays although only two filters are left: counts are not measured
    // against the filters named.
    EXPECT_EQ(bad.filters, (std::vector<int>{3, 4}));
    EXPECT_EQ(bad.counts, (std::vector<int>{1, 5}));
    EXPECT_TRUE(parse_link("rubbish").filters.empty());
}

TEST(LinkLines, NumbersAreComparedWhole) {
    const std::string line = "Filtri: 2 9 Punti: 12 ";
    EXPECT_TRUE(line_names(line, 2));
    EXPECT_TRUE(line_names(line, 9));
    EXPECT_FALSE(line_names(line, 12)) << "the counts are no filters";
    // The digit 2 occurs here inside 12 and as a count, and neither names filter 2.
    EXPECT_FALSE(line_names("Filtri: 12 Punti: 2 ", 2));
    EXPECT_FALSE(line_names("Filtri: 12 20 Punti: 1 ", 1));
    EXPECT_TRUE(line_names("Filtri: 12 20 Punti: 1 ", 20));
}

TEST(LinkLines, TheCountsListFollowsTheTickedFilters) {
    std::vector<ListItem> counts;
    // A star marks a ticked count, so one string shows the order, the numbers and the ticks
    // together.
    const auto texts = [&] {
        std::string s;
        for (const ListItem& c : counts)
            s += c.text + (c.ticked ? "*" : "") + " ";
        return s;
    };
    // The second argument is how many filters are ticked, not which one; the list then offers the
    // counts from 0 up to that number.
    follow_filters(counts, 1); // 1
    follow_filters(counts, 2); // 4
    follow_filters(counts, 3); // 9
    EXPECT_EQ(texts(), "0 1 2 3 ");
    counts[1].ticked = counts[3].ticked = true;
    // The list shrinks from its end: the 3 goes together with its tick.
    follow_filters(counts, 2); // 9 unticked
    EXPECT_EQ(texts(), "0 1* 2 ") << "the others keep their ticks";
    follow_filters(counts, 1);
    // With no filter ticked the list is empty; it does not keep a lone 0.
    follow_filters(counts, 0);
    EXPECT_EQ(texts(), "");
    // Twenty filters ticked and cleared at once, one item after the other.
    for (int s = 1; s <= 20; ++s)
        follow_filters(counts, s);
    EXPECT_EQ(counts.size(), 21u);
    EXPECT_EQ(counts.back().text, "20");
    for (int s = 19; s >= 0; --s)
        follow_filters(counts, s);
    EXPECT_TRUE(counts.empty());
}

TEST(LinkLines, InsertingNeedsTicksFiltersOnAndRoom) {
    const auto model = fresh();
    Module1& m = *model;
    const SignFilters q = and_filters(m);
    std::vector<ListItem> filters(20), counts, links;
    for (int i = 1; i <= 20; ++i)
        filters[ix(i - 1)].text = std::to_string(i);
    EXPECT_EQ(insert_link(q, filters, counts, links), Insert::Nothing);
    // The items count from 0, so these are filters 2 and 5.
    filters[1].ticked = filters[4].ticked = true;
    follow_filters(counts, 1);
    follow_filters(counts, 2);
    EXPECT_EQ(insert_link(q, filters, counts, links), Insert::Nothing) << "no count ticked";
    // The counts list begins with 0, so item 1 is the count 1.
    counts[1].ticked = true;
    m.qand_pti(2, 15) = 1;
    EXPECT_EQ(insert_link(q, filters, counts, links), Insert::FilterOff) << "filter 5 is off";
    m.qand_pti(5, 15) = 1;
    // The same line is accepted again and again: duplicates are not refused, only a full list is.
    for (int i = 1; i <= kMaxLinks; ++i)
        ASSERT_EQ(insert_link(q, filters, counts, links), Insert::Added) << i;
    EXPECT_EQ(links.front().text, "Filtri: 2 5 Punti: 1 ");
    EXPECT_FALSE(links.front().ticked) << "a line comes in unticked";
    EXPECT_EQ(insert_link(q, filters, counts, links), Insert::Full) << "the 50th line";
    EXPECT_EQ(links.size(), 49u);

    // Forty-nine ticked lines and the link of the remaining filters fill the fifty tables.
    for (ListItem& l : links)
        l.ticked = true;
    m.qand_pti(7, 15) = 1;
    // Called directly, since close_and would first switch off these filters, which have no points.
    build_links(m, links);
    EXPECT_EQ(m.qand_lfil(49, 1), 2);
    EXPECT_EQ(m.qand_lfil(50, 1), 1) << "filter 7 in the last entry";
    // Filter 7 is the only one in no line, and the one count accepted for it is 1: it must hold.
    EXPECT_EQ(m.qand_lpti(50, 2), 1);
    EXPECT_EQ(m.qand_ltxt(49), "Filtri: 2 5 Punti: 1 ");
    // The link of the remaining filters has no line of its own, so its text stays empty and
    // stored_links returns 49 lines, not 50.
    EXPECT_EQ(m.qand_ltxt(50), "");
    EXPECT_EQ(stored_links(m).size(), 49u);
}

TEST(LinkLines, StoredLinesComeBackTickedWithoutGaps) {
    const auto model = fresh();
    Module1& m = *model;
    // The gaps at 1, 3 and 4 are like those a closing leaves where it drops lines.
    m.qand_ltxt(2) = "Filtri: 1 Punti: 1 ";
    m.qand_ltxt(5) = "Filtri: 2 3 Punti: 0 2 ";
    const std::vector<ListItem> l = stored_links(m);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].text, m.qand_ltxt(2));
    EXPECT_EQ(l[1].text, m.qand_ltxt(5));
    EXPECT_TRUE(l[0].ticked && l[1].ticked);
    // A file holding fifty lines gives back the user's room of 49.
    for (int i = 1; i <= 50; ++i)
        m.qand_ltxt(ix(i)) = "Filtri: 1 Punti: 1 ";
    EXPECT_EQ(stored_links(m).size(), 49u);
}

// ---- "Col. Base" and the history points

TEST(BaseColumn, TheChosenSignOfHighestPercentageTiesKeepingTheEarlier) {
    Arr2<Byte, 13, 3> lsegni, lperc;
    // A percentage belongs to the chosen sign in the same position, not to a sign code: match 2
    // has its 50 and 50 in positions 1 and 2 for the codes 2 and 3.
    const auto set = [&](int m, std::vector<int> signs, std::vector<int> perc) {
        for (std::size_t k = 0; k < signs.size(); ++k) {
            lsegni(ix(m), k + 1) = static_cast<Byte>(signs[k]);
            lperc(ix(m), k + 1) = static_cast<Byte>(perc[k]);
        }
    };
    set(1, {1, 2, 3}, {40, 40, 20});
    set(2, {2, 3}, {50, 50});
    set(3, {1, 2, 3}, {20, 30, 50});
    set(4, {3}, {0});
    set(5, {1, 3}, {10, 90});
    const Arr<Byte, 13> base = base_column(lsegni, lperc);
    EXPECT_EQ(base(1), 1) << "40, 40, 20 puts \"1\"";
    EXPECT_EQ(base(2), 2) << "X and 2 at 50 and 50 put \"X\"";
    EXPECT_EQ(base(3), 3);
    // A lone sign counts even at 0 percent; only a match without a chosen sign gives 0.
    EXPECT_EQ(base(4), 3);
    EXPECT_EQ(base(5), 3);
    EXPECT_EQ(base(6), 0) << "no chosen sign";
}

TEST(HistoryPoints, EachMatchWhoseSignIsInItsCellScoresOne) {
    // Fourteen texts let the index be the match number; entry 0 is not used.
    std::array<std::string, 14> cells{};
    EXPECT_EQ(cell_points(cells, "1X21X21X21X21"), 0) << "empty cells never match";
    cells[1] = "1";
    cells[2] = "1X";
    cells[3] = "XX";
    cells[13] = "2";
    // Matches 1 and 2 score. Match 3 is a 2 against "XX" and match 13 a 1 against "2", so they do
    // not.
    EXPECT_EQ(cell_points(cells, "1X21X21X21X21"), 2);
    // Now match 3 is an X and match 13 a 2. The doubled "XX" still gives one point, so the total
    // is 4.
    EXPECT_EQ(cell_points(cells, "1XX1X21X21X22"), 4);
}

} // namespace
