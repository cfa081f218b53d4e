// The sign-grid rules both programs share: typing into a cell for a two-sign and a three-sign
// alphabet, cell texts and codes, the link lines, the counts list and the rebuilt link tables.

#include "pointfilters/signgrid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using pointfilters::ListItem;
using pointfilters::SignAlphabet;

// entered() is 4 here and 3 for kTwo, the state from which the next sign replaces the cell.
constexpr SignAlphabet kThree{"012M", 3};
constexpr SignAlphabet kTwo{"1X2", 2};

// Runs each key string through type_sign on a cell just entered and compares only the final text.
TEST(SignGrid, KeySequencesGiveTheCellText) {
    struct Case {
        const SignAlphabet* a;
        std::string start, keys, text;
    };
    // "0120M" fills the cell with "012", restarts it at "0" and ends as "0M". In "a9X1" the first
    // three keys are no signs of "012M", so the state stays at entered() and "1" still replaces
    // the "2".
    const std::vector<Case> cases = {
        {&kThree, "12", "0", "0"},   {&kThree, "", "01", "01"},    {&kThree, "", "012", "012"},
        {&kThree, "", "012M", "M"},  {&kThree, "", "m", "M"},      {&kThree, "", "11", "11"},
        {&kThree, "2", "a9X1", "1"}, {&kThree, "", "0120M", "0M"}, {&kTwo, "", "1x2", "2"},
        {&kTwo, "1X", "X", "X"},     {&kTwo, "", "12", "12"},
    };
    for (const Case& c : cases) {
        std::string cell = c.start;
        int state = c.a->entered();
        for (char k : c.keys)
            pointfilters::type_sign(*c.a, cell, state, k);
        EXPECT_EQ(cell, c.text) << c.start << " + " << c.keys;
    }
}

TEST(SignGrid, CellCodesAndTexts) {
    // '1' is the second sign of "012M", hence code 2, and the unused third slot stays 0.
    EXPECT_EQ(pointfilters::cell_codes(kThree, "11"), (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(pointfilters::cell_codes(kThree, "0M2"), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(pointfilters::cell_codes(kThree, "X"), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pointfilters::sign_text(kThree, 4), "M");
    // One past the last code, which for four signs is 4.
    EXPECT_EQ(pointfilters::sign_text(kThree, 5), "");
    EXPECT_EQ(pointfilters::sign_text(kTwo, 0), "");
    EXPECT_EQ(pointfilters::sign_code(kTwo, 'X'), 2);
}

TEST(SignGrid, LinkLinesFormattedAndParsed) {
    EXPECT_EQ(pointfilters::link_line({3, 7, 12}, {2, 3}), "Filtri: 3 7 12 Punti: 2 3 ");
    const auto p = pointfilters::parse_link("Filtri: 3 7 12 Punti: 2 3 ", 20);
    EXPECT_EQ(p.filters, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(p.counts, (std::vector<int>{2, 3}));
    // What a damaged file may hold: out of range, no number, no "P".
    const auto bad = pointfilters::parse_link("Filtri: 0 21 a 5 Punti: 22 x 1 ", 20);
    // 0 and 21 lie outside 1..20 and "a" is no number, so 5 alone is left; among the counts 22 is
    // above 20 and "x" is dropped.
    EXPECT_EQ(bad.filters, std::vector<int>{5});
    EXPECT_EQ(bad.counts, std::vector<int>{1});
    // Without a "P" the line is given up whole, although 1 and 2 would be valid filter numbers.
    EXPECT_TRUE(pointfilters::parse_link("Filtri: 1 2 ", 20).filters.empty());
    EXPECT_TRUE(pointfilters::line_names("Filtri: 12 Punti: 1 ", 12, 20));
    // 2 appears both as a digit of 12 and as an admitted count, and neither makes it a named
    // filter.
    EXPECT_FALSE(pointfilters::line_names("Filtri: 12 Punti: 2 ", 2, 20));
}

TEST(SignGrid, CountsListFollowsTheTickedFilters) {
    std::vector<ListItem> counts;
    // Writes the list as one string, with "*" after a ticked item, so order and ticks are compared
    // together.
    const auto texts = [&] {
        std::string s;
        for (const ListItem& c : counts)
            s += c.text + (c.ticked ? "*" : "") + ' ';
        return s;
    };
    // The ticked number moves by one from call to call, as it does when a user changes one box at
    // a time.
    pointfilters::follow_filters(counts, 1);
    EXPECT_EQ(texts(), "0 1 ");
    counts[1].ticked = true;
    pointfilters::follow_filters(counts, 2);
    EXPECT_EQ(texts(), "0 1* 2 ");
    // Only the last item goes, so the tick on "1" survives.
    pointfilters::follow_filters(counts, 1);
    EXPECT_EQ(texts(), "0 1* ");
    // With no filter ticked the list empties, even though "1" still carries its tick.
    pointfilters::follow_filters(counts, 0);
    EXPECT_EQ(texts(), "");
}

TEST(SignGrid, TickedLinkNeedsBothLists) {
    // All 20 filters start unticked, so the ticked "1" among the counts makes no line by itself.
    std::vector<ListItem> fil(20), cnt = {{"0", false}, {"1", true}, {"2", false}};
    EXPECT_EQ(pointfilters::ticked_link(fil, cnt), "");
    fil[0].ticked = fil[2].ticked = true;
    EXPECT_EQ(pointfilters::ticked_link(fil, cnt), "Filtri: 1 3 Punti: 1 ");
    cnt[1].ticked = false;
    EXPECT_EQ(pointfilters::ticked_link(fil, cnt), "");
}

// A small model of link tables over 20 filters and 50 rows.
struct Tables {
    // 21 entries let filters 1..20 index directly; entry 0 is unused.
    std::vector<int> on = std::vector<int>(21, 0);
    std::map<std::pair<int, int>, int> fil, cnt;
    std::map<int, std::string> txt;
    // The callbacks capture `this`, so the view must not outlive its Tables. The values follow the
    // field order of LinkTables.
    pointfilters::LinkTables view(bool pack) {
        return {20,
                50,
                [this](int f) { return on[static_cast<std::size_t>(f)]; },
                [this](int f, int v) { on[static_cast<std::size_t>(f)] = v; },
                [this] {
                    fil.clear();
                    cnt.clear();
                    txt.clear();
                },
                [this](int l, const std::string& t) { txt[l] = t; },
                [this](int l, int c, int v) {
                    fil[{l, c}] = v;
                },
                [this](int l, int c, int v) {
                    cnt[{l, c}] = v;
                },
                pack};
    }
    // Reads columns 1..n of row l, giving 0 for a cell never written, so expected rows can run
    // past the stored ones.
    std::vector<int> row(const std::map<std::pair<int, int>, int>& t, int l, int n) {
        std::vector<int> r;
        for (int c = 1; c <= n; ++c) {
            const auto it = t.find({l, c});
            r.push_back(it == t.end() ? 0 : it->second);
        }
        return r;
    }
};

// Filters 1 and 3 are linked and 2 is left free. Row 1 is therefore two filters with ordinals 1
// and 3, and row 2 one filter with ordinal 2 and the single admitted count 1.
TEST(SignGrid, RebuildGivesOrdinalsAndTheFreeFiltersLink) {
    Tables t;
    t.on[1] = t.on[2] = t.on[3] = 1;
    pointfilters::rebuild_links(t.view(true), {{"Filtri: 1 3 Punti: 1 2 ", true}});
    EXPECT_EQ(t.row(t.fil, 1, 3), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(t.row(t.cnt, 1, 3), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(t.row(t.fil, 2, 3), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(t.row(t.cnt, 2, 3), (std::vector<int>{1, 1, 0}));
    // A sum of 3 shows that the marks of 2 on filters 1 and 3 went back to 1.
    EXPECT_EQ(t.on[1] + t.on[2] + t.on[3], 3);

    // Filters 4 and 9 alone, both in one link: their ordinals are 1 and 2.
    Tables u;
    u.on[4] = u.on[9] = 1;
    pointfilters::rebuild_links(u.view(true), {{"Filtri: 4 9 Punti: 2 ", true}});
    EXPECT_EQ(u.row(u.fil, 1, 3), (std::vector<int>{2, 1, 2}));
    // Both filters are named, so the row after the link holds no filter.
    EXPECT_EQ(u.row(u.fil, 2, 1), std::vector<int>{0});
}

TEST(SignGrid, RebuildStoresTheTickedTexts) {
    const std::vector<ListItem> links = {
        {"Filtri: 1 Punti: 1 ", true}, {"Filtri: 2 Punti: 1 ", false}, {"Filtri: 3 Punti: 0 ", true}};
    Tables packed, placed;
    for (Tables* t : {&packed, &placed})
        t->on[1] = t->on[2] = t->on[3] = 1;
    pointfilters::rebuild_links(packed.view(true), links);
    pointfilters::rebuild_links(placed.view(false), links);
    // Packed, the third line's text moves up to entry 2; placed, it keeps entry 3 and entry 2
    // stays empty.
    EXPECT_EQ(packed.txt, (std::map<int, std::string>{{1, links[0].text}, {2, links[2].text}}));
    EXPECT_EQ(placed.txt, (std::map<int, std::string>{{1, links[0].text}, {3, links[2].text}}));
    // The unticked line is no link: filter 2 is a free filter.
    EXPECT_EQ(packed.row(packed.fil, 3, 2), (std::vector<int>{1, 2}));
}

// Ticks 50 lines, one more than the 49 that fit beside the free filters' row.
TEST(SignGrid, RebuildKeepsRoomForTheFreeFiltersLink) {
    Tables t;
    t.on[1] = t.on[2] = 1;
    std::vector<ListItem> links(50, {"Filtri: 1 Punti: 1 ", true});
    pointfilters::rebuild_links(t.view(true), links);
    EXPECT_EQ(t.row(t.fil, 49, 2), (std::vector<int>{1, 1}));
    // Row 50 belongs to filter 2, the free one, and not to the fiftieth line, which would have put
    // ordinal 1 here.
    EXPECT_EQ(t.row(t.fil, 50, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.txt.size(), 49u);
}

} // namespace
