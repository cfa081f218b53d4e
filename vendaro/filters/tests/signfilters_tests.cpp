// Vendaro's AND and OR filters without windows: the cells stored as codes, the closing rules of
// the switches, the column of highest probability, the insertion of a link and the rebuilding of
// the link tables, with a link that names a filter switched off.

#include "vendaro/core/Module1.h"
#include "vendaro/filters/SignFilters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vendaro::Byte;
using vendaro::GridCells;
using vendaro::ListItem;
using vendaro::Module1;

std::vector<int> row(const auto& table, std::size_t l, std::size_t n) {
    std::vector<int> r;
    for (std::size_t c = 1; c <= n; ++c)
        r.push_back(table(l, c));
    return r;
}

std::vector<int> codes(const Module1& m, std::size_t i, std::size_t f) {
    return {m.qand_mat(i, f, 1), m.qand_mat(i, f, 2), m.qand_mat(i, f, 3)};
}

// Filter f given the sign "0" at position 1 and 1 point admitted, switched on.
void give(Module1& m, GridCells& cells, std::size_t f) {
    cells(1, f) = "0";
    m.ptiand_mat(f, 2) = 1;
    m.ptiand_mat(f, 14) = 1;
}

TEST(SignFilters, CellsAreStoredAsCodesAndShownBack) {
    Module1 m;
    GridCells cells;
    cells(1, 1) = "11";
    cells(12, 20) = "0M2";
    cells(5, 3) = "M";
    m.qand_mat(2, 2, 1) = 3; // a cell the grid shows empty is cleared
    vendaro::store_cells(vendaro::and_filters(m), cells);
    EXPECT_EQ(codes(m, 1, 1), (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(codes(m, 12, 20), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(codes(m, 5, 3), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(codes(m, 2, 2), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(vendaro::cell_text(vendaro::and_filters(m), 12, 20), "0M2");
}

TEST(SignFilters, ClosingSwitchesOffWhatAdmitsNothing) {
    struct Case {
        const char* what;
        bool signs, points, on;
        bool onAfter;
    };
    const Case cases[] = {
        {"signs and points", true, true, true, true},
        {"signs, no points", true, false, true, false},
        {"points, no signs", false, true, true, false},
        {"off stays off", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1 m;
        GridCells cells;
        if (c.signs) cells(4, 7) = "2";
        m.ptior_mat(7, 5) = c.points ? 1 : 0;
        m.ptior_mat(7, 14) = c.on ? 1 : 0;
        m.qor_on = 1;
        vendaro::close_or(m, cells);
        EXPECT_EQ(m.ptior_mat(7, 14) == 1, c.onAfter);
        // The master switch goes off with the last filter and is never set.
        EXPECT_EQ(m.qor_on == 1, c.onAfter);
    }
}

TEST(SignFilters, BaseColumnTakesTheHighestPercentageAndTheLowerCodeOnTies) {
    Module1 m;
    for (std::size_t i = 1; i <= 12; ++i) {
        m.nsegni(i) = 1;
        m.lsegni(i, 1) = 3;
    }
    // Position 1: "0" 40, "1" 40, "M" 20; position 2: "1" 10, "2" 70; position 3: all 0.
    m.nsegni(1) = 3;
    m.lsegni(1, 1) = 1, m.lsegni(1, 2) = 2, m.lsegni(1, 3) = 4;
    m.lperc(1, 1) = 40, m.lperc(1, 2) = 40, m.lperc(1, 3) = 20;
    m.nsegni(2) = 2;
    m.lsegni(2, 1) = 2, m.lsegni(2, 2) = 3;
    m.lperc(2, 1) = 10, m.lperc(2, 2) = 70;
    m.nsegni(3) = 2;
    m.lsegni(3, 1) = 2, m.lsegni(3, 2) = 4;
    const auto best = vendaro::base_column(m);
    EXPECT_EQ(best(1), 1);
    EXPECT_EQ(best(2), 3);
    EXPECT_EQ(best(3), 2);
    EXPECT_EQ(best(4), 3); // one chosen sign
}

TEST(SignFilters, InsertingALinkIsRefusedForAnOffFilterAndBeyondTheLimit) {
    Module1 m;
    m.ptiand_mat(1, 14) = 1;
    std::vector<ListItem> fil(20), cnt = {{"0", false}, {"1", true}};
    std::vector<ListItem> links;
    EXPECT_EQ(vendaro::insert_link(m, fil, cnt, links), vendaro::Insert::Nothing);
    fil[0].ticked = true;
    EXPECT_EQ(vendaro::insert_link(m, fil, cnt, links), vendaro::Insert::Added);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].text, "Filtri: 1 Punti: 1 ");
    EXPECT_FALSE(links[0].ticked);
    fil[1].ticked = true;
    EXPECT_EQ(vendaro::insert_link(m, fil, cnt, links), vendaro::Insert::FilterOff);
    fil[1].ticked = false;
    links.resize(vendaro::kMaxLinks, links[0]);
    EXPECT_EQ(vendaro::insert_link(m, fil, cnt, links), vendaro::Insert::Full);
    EXPECT_EQ(links.size(), 49u);
}

TEST(SignFilters, ClosingRebuildsTheLinkTables) {
    Module1 m;
    GridCells cells;
    for (std::size_t f : {1u, 2u, 3u})
        give(m, cells, f);
    m.qand_on = 1;
    std::vector<ListItem> links = {{"Filtri: 1 3 Punti: 1 2 ", true}, {"Filtri: 2 Punti: 0 ", false}};
    EXPECT_FALSE(vendaro::close_and(m, cells, links));
    EXPECT_EQ(row(m.link_mat, 1, 3), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(row(m.ptilink_mat, 1, 3), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(row(m.link_mat, 2, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(row(m.ptilink_mat, 2, 2), (std::vector<int>{1, 1}));
    EXPECT_EQ(m.link_txt(1), links[0].text);
    EXPECT_EQ(m.link_txt(2), "");
    EXPECT_EQ(m.qand_on, 1);
    ASSERT_EQ(vendaro::stored_links(m).size(), 1u);
    EXPECT_TRUE(vendaro::stored_links(m)[0].ticked);
}

TEST(SignFilters, AFilterSwitchedOffLeavesTheLinksAndIsNotSwitchedOnAgain) {
    Module1 m;
    GridCells cells;
    for (std::size_t f : {1u, 2u, 3u})
        give(m, cells, f);
    m.ptiand_mat(2, 14) = 0; // switched off in its points window after the links were made
    std::vector<ListItem> links = {{"Filtri: 1 2 Punti: 2 ", true},       // only 1 is left, 2 of 1 goes
                                   {"Filtri: 1 2 3 Punti: 0 2 3 ", true}, // 1 and 3, counts 0 and 2
                                   {"Filtri: 2 Punti: 1 ", false}};       // unticked: not a link
    EXPECT_TRUE(vendaro::close_and(m, cells, links));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].text, "Filtri: 1 3 Punti: 0 2 ");
    EXPECT_EQ(m.ptiand_mat(2, 14), 0);
    // Filters 1 and 3 are the first and second on.
    EXPECT_EQ(row(m.link_mat, 1, 3), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(row(m.ptilink_mat, 1, 3), (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(row(m.link_mat, 2, 1), std::vector<int>{0});
    EXPECT_EQ(m.link_txt(1), "Filtri: 1 3 Punti: 0 2 ");
    EXPECT_EQ(m.link_txt(2), "");

    // With every filter of the links off the master switch goes off too.
    Module1 n;
    GridCells none;
    n.qand_on = 1;
    std::vector<ListItem> only = {{"Filtri: 4 Punti: 1 ", true}};
    EXPECT_TRUE(vendaro::close_and(n, none, only));
    EXPECT_TRUE(only.empty());
    EXPECT_EQ(n.ptiand_mat(4, 14), 0);
    EXPECT_EQ(n.qand_on, 0);
}

} // namespace
