/*
 * Checks a grid at two levels: its cell model alone, with no window, and the widget driven by
 * code, keys, mouse and scroll bar, plus a list of tickable items. Signal spies count the events a
 * caller would receive, while screen grabs and column positions show what is drawn. Steps within a
 * test build on each other: the current cell, the left column and the spy counts carry over, so
 * moving a step changes the numbers expected after it.
 */
#include "forms/flexgrid.h"
#include "forms/ticklist.h"
#include "testing/testapp.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using forms::FlexGrid;
using forms::FlexGridModel;

TEST(FlexGridModelTest, CellsHoldTextAlignmentAndColourWithoutAWindow) {
    // Three rows and four columns, of which row 0 and columns 0 and 1 are fixed, so (1, 2) is the
    // first scrollable cell.
    FlexGridModel m(3, 4, 1, 2);
    m.setText(1, 2, QStringLiteral("1X"));
    m.setText(5, 5, QStringLiteral("outside")); // ignored
    EXPECT_EQ(m.text(1, 2), QStringLiteral("1X"));
    EXPECT_TRUE(m.text(5, 5).isEmpty());
    EXPECT_TRUE(m.text(-1, 0).isEmpty());

    EXPECT_EQ(m.alignment(1, 3), Qt::AlignLeft);
    m.setCellAlignment(1, 3, Qt::AlignRight);
    m.setColAlignment(2, Qt::AlignHCenter);
    EXPECT_EQ(m.alignment(1, 3), Qt::AlignRight) << "a cell's own alignment holds";
    EXPECT_EQ(m.alignment(2, 2), Qt::AlignHCenter);
    // The later call wins: column 3 replaces the right alignment that cell (1, 3) was given above,
    // so the order of these calls matters.
    m.setColAlignment(3, Qt::AlignHCenter);
    EXPECT_EQ(m.alignment(1, 3), Qt::AlignHCenter) << "a column alignment set later covers the column";

    EXPECT_EQ(m.backColor(1, 2), QColor(Qt::white));
    m.setBackColor(1, 2, QColor(0, 255, 255));
    EXPECT_EQ(m.backColor(1, 2), QColor(0, 255, 255));
    m.setBackColor(1, 2, QColor());
    EXPECT_EQ(m.backColor(1, 2), QColor(Qt::white)) << "an invalid colour gives the normal one back";
    EXPECT_TRUE(m.isFixed(0, 3) && m.isFixed(2, 1) && !m.isFixed(1, 2));

    m.setRows(5);
    EXPECT_EQ(m.rows(), 5);
    EXPECT_EQ(m.text(1, 2), QStringLiteral("1X")) << "kept rows keep their cells";
    EXPECT_TRUE(m.text(4, 2).isEmpty());
    // Shrinking to one row must discard row 1, not just hide it, or "1X" would come back when the
    // grid grows to three.
    m.setRows(1);
    m.setRows(3);
    EXPECT_TRUE(m.text(1, 2).isEmpty()) << "a row removed and added again is empty";
}

class FlexGridTest : public forms::testing::FormsTest {};

TEST_F(FlexGridTest, ACellShowsItsPictureCentredUntilANullOneTakesItsPlace) {
    FlexGrid g(nullptr, QStringLiteral("Grid1"), 3, 3, 1, 1);
    for (int c = 0; c < 3; ++c)
        g.setColWidthTw(c, 600);
    g.setRowHeightTw(300);
    g.resize(200, 100);
    QPixmap red(6, 6);
    red.fill(Qt::red);
    g.setCellPicture(1, 2, red);
    g.setTextMatrix(1, 1, QStringLiteral("13"));
    EXPECT_EQ(g.cellPicture(1, 2).toImage(), red.toImage());
    EXPECT_TRUE(g.cellPicture(1, 1).isNull());
    EXPECT_TRUE(g.cellPicture(7, 7).isNull());
    // visualRect gives viewport coordinates, so the viewport is grabbed, not the whole grid, and
    // the sampled pixel is the middle of the cell. The picture is only 6 pixels wide, so red there
    // means it is centred.
    const auto centre = [&g](int r, int c) {
        const QImage shot = g.viewport()->grab().toImage();
        return shot.pixelColor(g.visualRect(g.cells()->index(r, c)).center());
    };
    g.show();
    EXPECT_EQ(centre(1, 2), QColor(Qt::red));
    g.setCellPicture(1, 2, QPixmap());
    EXPECT_TRUE(g.cellPicture(1, 2).isNull());
    EXPECT_EQ(centre(1, 2), QColor(Qt::white));
}

TEST_F(FlexGridTest, OnlyScrollableCellsBecomeCurrentAndEachIsEntered) {
    FlexGrid g(nullptr, QStringLiteral("Grid1"), 4, 5, 1, 2);
    QSignalSpy entered(&g, &FlexGrid::enterCell);
    g.setCurrent(2, 3);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(entered.count(), 1) << "a cell made current by code is entered too";
    // Cell (0, 0) is fixed, so the current cell becomes (1, 2), which differs from (2, 3) and
    // counts as a second entry.
    g.setCurrent(0, 0);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2) << "a fixed cell hands over to the first scrollable one";
    EXPECT_EQ(entered.count(), 2);
    g.setCurrent(1, 2);
    EXPECT_EQ(entered.count(), 2) << "the same cell again is no new entry";
    g.setCurrent(9, 9); // outside: nothing
    EXPECT_EQ(g.row(), 1);
}

TEST_F(FlexGridTest, KeysAndMouseReachTheWindowAsTheClassicEvents) {
    FlexGrid g(nullptr, QStringLiteral("Grid1"), 4, 5, 1, 2);
    g.resize(300, 200);
    g.show();
    g.setCurrent(1, 2);
    QSignalSpy typed(&g, &FlexGrid::keyPress);
    QSignalSpy down(&g, &FlexGrid::keyDown);
    QSignalSpy clicks(&g, &FlexGrid::click);
    QSignalSpy doubles(&g, &FlexGrid::dblClick);
    QTest::keyClicks(&g, QStringLiteral("x"));
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.at(0).at(0).toString(), QStringLiteral("x"));
    EXPECT_TRUE(g.textMatrix(1, 2).isEmpty()) << "typing never edits by itself";
    QTest::keyClick(&g, Qt::Key_Delete, Qt::ShiftModifier);
    // At least two, because the simulated Shift may arrive as a key of its own; the last one is
    // Delete.
    ASSERT_GE(down.count(), 2);
    EXPECT_EQ(down.last().at(0).toInt(), int(Qt::Key_Delete));
    EXPECT_EQ(down.last().at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(typed.count(), 1);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.col(), 3) << "the arrows still move the current cell";

    const QPoint cell = g.visualRect(g.cells()->index(2, 3)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(g.row(), 2);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(FlexGridTest, FixedColumnsStayWhileTheGridScrollsByWholeColumns) {
    FlexGrid g(nullptr, QStringLiteral("Grid1"), 4, 12, 1, 2);
    for (int c = 0; c < 12; ++c)
        g.setColWidthTw(c, 600); // 40 px each: the grid shows the two fixed and five more
    g.setRowHeightTw(225);
    // Room for seven columns of 40 pixels, with 3 pixels over that are too few for an eighth.
    g.resize(2 + 7 * 40 + 1, 200);
    g.show();
    ASSERT_TRUE(g.hScrollBar()->isVisible());
    EXPECT_FALSE(g.vScrollBar()->isVisible()) << "the rows fit";
    EXPECT_EQ(g.hScrollBar()->maximum(), 5) << "ten scrollable columns, five shown";
    // Column 11 is the last, and five scrollable columns fit, so 7 to 11 are shown. Columns 2 to 6
    // are hidden, column 7 starts after the two fixed ones at 2 * 40 = 80, and the bar stands at 7
    // - 2 = 5.
    g.setCurrent(1, 11);
    EXPECT_EQ(g.leftCol(), 7) << "the current cell is brought into view";
    EXPECT_FALSE(g.isColumnHidden(0));
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(g.columnViewportPosition(0), 0) << "the fixed columns keep their place";
    EXPECT_EQ(g.columnViewportPosition(7), 80);
    EXPECT_EQ(g.hScrollBar()->value(), 5);
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.col(), 10);
    EXPECT_EQ(g.leftCol(), 7) << "a cell in view scrolls nothing";
    g.setCurrent(1, 3);
    EXPECT_EQ(g.leftCol(), 3);
    // The first key goes from column 3 to 2; the other two have nowhere to go.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.col(), 2) << "the arrows stop at the fixed columns";
    EXPECT_EQ(g.leftCol(), 2);
    // The bar counts from the first scrollable column: 4 + 2 fixed gives left column 6.
    g.hScrollBar()->setValue(4);
    EXPECT_EQ(g.leftCol(), 6);
    EXPECT_EQ(g.col(), 2) << "scrolling leaves the current cell where it is";

    g.setScrollBars(FlexGrid::ScrollBars::None);
    EXPECT_FALSE(g.hScrollBar()->isVisible());
    g.setCurrent(2, 10);
    // With five columns shown, 6 is the smallest left column that still has column 10 in view.
    EXPECT_GE(g.leftCol(), 6) << "without scroll bars the current cell still comes into view";
    EXPECT_FALSE(g.isColumnHidden(10));
}

TEST_F(FlexGridTest, ATickListReportsEveryChangeOfATickButNoAddition) {
    forms::TickList l(nullptr, QStringLiteral("List1"), 0, 0, 1000, 1000);
    QSignalSpy checks(&l, &forms::TickList::itemCheck);
    l.addItem(QStringLiteral("1"));
    l.addItem(QStringLiteral("2"), true);
    EXPECT_EQ(checks.count(), 0);
    EXPECT_FALSE(l.ticked(0));
    EXPECT_TRUE(l.ticked(1));
    l.setTicked(0, true);
    l.setTicked(0, true); // no change
    l.setTicked(1, false);
    // One report for item 0 and one for item 1; setting item 0 to the state it already had adds
    // none.
    ASSERT_EQ(checks.count(), 2);
    EXPECT_EQ(checks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(checks.at(1).at(0).toInt(), 1);
    EXPECT_EQ(l.itemText(1), QStringLiteral("2"));
    EXPECT_EQ(l.highlighted(), -1);
    l.setCurrentRow(1);
    EXPECT_EQ(l.highlighted(), 1);
    l.clearSelection();
    EXPECT_EQ(l.highlighted(), -1) << "a current item that is not selected is no highlighted one";
}

} // namespace
