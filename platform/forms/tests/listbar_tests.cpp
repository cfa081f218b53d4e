// The list bar: groups and items numbered from 1, the current group shown, and a click on an
// item reporting its group and item.

#include "forms/listbar.h"
#include "testing/testapp.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using forms::testing::FormsTest;

// One bar goes through the whole test, so each step builds on the one before: groups and items are
// added, then the bar is shown, clicked and recoloured. Item numbers start again at 1 in each
// group. An unknown group gives 0 and an unknown item a null button.
TEST_F(FormsTest, ListBarReportsTheGroupAndItemOfAClickAndShowsOnlyTheCurrentGroup) {
    forms::ListBar bar;
    bar.setObjectName(QStringLiteral("lbarMenu1"));
    EXPECT_EQ(bar.addGroup(QStringLiteral("PRINCIPALE")), 1);
    EXPECT_EQ(bar.addGroup(QStringLiteral("STAMPA")), 2);
    EXPECT_EQ(bar.addItem(1, QStringLiteral("Uno"), QIcon()), 1);
    EXPECT_EQ(bar.addItem(1, QStringLiteral("Due"), QIcon()), 2);
    EXPECT_EQ(bar.addItem(2, QStringLiteral("Foglio"), QIcon()), 1);
    EXPECT_EQ(bar.addItem(3, QStringLiteral("nessuno"), QIcon()), 0) << "no such group";
    EXPECT_EQ(bar.itemCount(1), 2);
    EXPECT_EQ(bar.itemCount(3), 0);
    EXPECT_EQ(bar.itemButton(1, 2)->text(), QStringLiteral("Due"));
    EXPECT_EQ(bar.itemButton(1, 2)->objectName(), QStringLiteral("lbarMenu1_item1_2"));
    EXPECT_EQ(bar.itemButton(1, 3), nullptr);
    EXPECT_EQ(bar.groupButton(2)->text(), QStringLiteral("STAMPA"));

    bar.resize(136, 400);
    // A child widget counts as visible only once its window is shown, so this must come before the
    // visibility checks.
    bar.show();
    EXPECT_EQ(bar.currentGroup(), 1);
    EXPECT_TRUE(bar.itemButton(1, 1)->isVisible());
    EXPECT_FALSE(bar.itemButton(2, 1)->isVisible());

    QSignalSpy clicks(&bar, &forms::ListBar::itemClick);
    bar.itemButton(1, 2)->click();
    // The group click changes the current group but adds no record to the spy, which ends with
    // two: (1, 2) and (2, 1).
    bar.groupButton(2)->click();
    EXPECT_EQ(bar.currentGroup(), 2);
    EXPECT_FALSE(bar.itemButton(1, 1)->isVisible());
    EXPECT_TRUE(bar.itemButton(2, 1)->isVisible());
    bar.itemButton(2, 1)->click();
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[0][1].toInt(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 2);
    EXPECT_EQ(clicks[1][1].toInt(), 1);

    bar.setColors(Qt::red, Qt::black, Qt::yellow);
    // The first colour reads back as topColor, the third as textColor.
    EXPECT_EQ(bar.topColor(), QColor(Qt::red));
    EXPECT_EQ(bar.textColor(), QColor(Qt::yellow));
}

} // namespace
