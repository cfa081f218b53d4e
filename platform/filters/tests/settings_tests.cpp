// The settings rules the filter windows share: a counts filter that admits no count is switched
// off on closing (a count stored as anything but 1 does not admit it), and the lookup of a
// window's row refuses a name the table does not hold.

#include "filters/countswitch.h"
#include "filters/windowtable.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace {

TEST(CountSwitchTest, ClosingKeepsTheSwitchOnlyWhileACountIsAdmitted) {
    struct Case {
        std::array<unsigned char, 4> counts;
        unsigned char onAfter;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},
        {{0, 0, 0, 1}, 1},
        {{1, 0, 0, 0}, 1},
        {{2, 255, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        unsigned char on = 1;
        filters::offWithoutCounts(c.counts, on);
        EXPECT_EQ(on, c.onAfter);
    }
    // A filter already off stays off.
    unsigned char off = 0;
    filters::offWithoutCounts(std::array<unsigned char, 2>{1, 1}, off);
    EXPECT_EQ(off, 0);
}

TEST(CountSwitchTest, ResetEmptiesTheCountsAndSwitchesOff) {
    std::array<unsigned char, 3> counts{1, 1, 0};
    unsigned char on = 1;
    filters::clearCounts(counts, on);
    EXPECT_EQ(counts, (std::array<unsigned char, 3>{0, 0, 0}));
    EXPECT_EQ(on, 0);
}

TEST(WindowTableTest, FindsTheNamedRowAndRefusesAnUnknownName) {
    struct Row {
        QString window;
        int width;
    };
    const std::vector<Row> table = {{QStringLiteral("frmpar"), 1}, {QStringLiteral("frmsimm"), 2}};
    EXPECT_EQ(filters::windowRow(table, QStringLiteral("frmsimm")).width, 2);
    EXPECT_EQ(&filters::windowRow(table, QStringLiteral("frmpar")), &table[0]);
    EXPECT_THROW(filters::windowRow(table, QStringLiteral("frmPar")), std::out_of_range);
}

} // namespace
