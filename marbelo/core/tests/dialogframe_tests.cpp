// The frame of the dialogs: the refused close box and the modality made by hand, the switches
// and the numeric boxes with their spin buttons.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "forms/twips.h"

#include <QTest>

namespace marbelo::testing {
namespace {

class DialogFrameTest : public MarbeloWindowTest {};

TEST_F(DialogFrameTest, AConditionDialogRefusesItsCloseBoxAndOnlyOkHandsTheMainWindowBack) {
    Form1* f = start();
    tick(f, 9);
    child<QPushButton>(f, "cmdprid")->click();
    Form8* d = finestre().form8;
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("RIDUZIONE"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(3945, 1305));
    d->close();
    forms::testing::settle();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    child<QPushButton>(d, "cmdridok")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(f->isEnabled());
    // Hidden, not destroyed: its boxes keep their state for the next opening.
    EXPECT_EQ(finestre().form8, d);
}

TEST_F(DialogFrameTest, ASwitchTogglesItsFlagOnEveryChangeAndSetSwitchLandsOnTheValue) {
    start();
    QCheckBox box;
    Integer flag = 0;
    DialogFrame::bindSwitch(&box, flag);
    box.click();
    EXPECT_EQ(flag, 1);
    box.setChecked(false); // a change by code toggles as a click does
    EXPECT_EQ(flag, 0);
    for (const bool on : {true, true, false, false}) {
        DialogFrame::setSwitch(&box, flag, on);
        EXPECT_EQ(box.isChecked(), on);
        EXPECT_EQ(flag, on ? 1 : 0);
    }
}

TEST_F(DialogFrameTest, ANumericBoxStoresOnlyValuesWithinItsBoundsAndShowsTheStoredOneWhenLeft) {
    start();
    QWidget host;
    Integer stored = 5;
    Integer partner = 8;
    SpinNumber n(
        &host, QStringLiteral("num"), QStringLiteral("spin"), 0, 0, 600, 285, 2, stored, [] { return 1; },
        [&partner] { return static_cast<int>(partner); });
    n.show();
    EXPECT_EQ(n.box()->text(), QStringLiteral("5"));
    struct Case {
        const char* text;
        int stored;
    };
    for (const Case c : {Case{"9", 5}, Case{"", 5}, Case{"7", 7}, Case{"3.9", 3}, Case{"0", 3}, Case{"x", 3},
                         Case{"8abc", 8}}) {
        n.box()->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(stored, c.stored) << c.text;
    }
    // Up at the bound does nothing; below it adds one, by the arrow key as by the spin.
    n.spinUp();
    EXPECT_EQ(stored, 8);
    partner = 9;
    QTest::keyClick(n.box(), Qt::Key_Up);
    EXPECT_EQ(stored, 9);
    EXPECT_EQ(n.box()->text(), QStringLiteral("9"));
    stored = 1;
    QTest::keyClick(n.box(), Qt::Key_Down);
    EXPECT_EQ(stored, 1);
    // A refused text goes when the box is left.
    n.box()->setText(QStringLiteral("12"));
    emit n.box()->lostFocus();
    EXPECT_EQ(n.box()->text(), QStringLiteral("1"));
}

} // namespace
} // namespace marbelo::testing
