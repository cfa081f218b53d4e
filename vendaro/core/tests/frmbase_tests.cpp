// Vendaro's main window, off-screen and driven as a user drives it: the sign grid by its boxes and
// labels, the percentages and their switch, the reduction block, the team lists, the contest, the
// output gates, the check marks of "&Condizioni", "Nuovo", leaving the program and the
// activation. Dialogs are answered by the responder.

#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "testing/program.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/main_window.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;
using vendaro::Command;
using vendaro::Frmbase;
using vendaro::testing::MainWindowTest;

namespace {

// Yellow marks the sign label under the mouse, and all four before the first move; white is a
// label at rest and cyan a pressed one. Light blue marks a switch that is on.
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kLightBlue(192, 192, 255);

// Adds the steps shared by the tests below to MainWindowTest, whose f() is used as the window and
// m() as its model. Positions and signs count from 1 in these helpers, while control arrays such
// as Label4 count from 0: the total of position 4 is Label4[3].
class FrmbaseTest : public MainWindowTest {
  protected:
    static void type(int p, int s, const QString& keys) { QTest::keyClicks(f().percBox(p, s), keys); }
    static QString total(int p) { return f().Label4[p - 1]->text(); }
    // The percentages switch pressed with the mouse.
    static void pressSwitch() { QTest::mouseClick(f().Chkpicc, Qt::LeftButton); }
    // Positions 1..12 each on the signs "0" and "1" with 60 and 40.
    void fullPercentages() {
        // The two labels play their signs in all 12 positions first. That opens the boxes: the box
        // of a sign that is not played is disabled and cannot be typed into.
        clickLabel(1);
        clickLabel(2);
        for (int p = 1; p <= 12; ++p) {
            type(p, 1, QStringLiteral("60"));
            type(p, 2, QStringLiteral("40"));
        }
    }
    // The state a completed development leaves: the snapshot of the current settings, columns,
    // the outputs enabled.
    void developed(vendaro::Long columns) {
        // Call this after the system is set up: cond_snap keeps the settings as they stand, and an
        // edit made later then counts as a change. Only the count is written, no column numbers,
        // so a test that reads the columns themselves needs more than this.
        m().n_col = columns;
        m().da_elab = false;
        vendaro::cond_snap();
        vendaro::out_on();
    }
    // Every sign box agrees with base.
    void expectBaseFollowsTheBoxes() {
        for (int p = 1; p <= 12; ++p)
            for (int s = 1; s <= 4; ++s)
                EXPECT_EQ(m().base(p, s), f().signBox(p, s)->isChecked() ? 1 : 0) << p << "," << s;
    }
};

// ---------------------------------------------------------------------------------------------
// The sign grid.

TEST_F(FrmbaseTest, TheGridFollowsTheBoxesAndLabelsTheUserReleases) {
    struct Scenario {
        const char* what;
        std::function<void()> act;
        const char* count; // after "Combinazioni integrali: "
        const char* cost;  // after "Costo integrale: "
        bool commands;     // the filter and development commands
    };
    // The count is the product of the signs played in each position. One sign everywhere gives 1,
    // a second sign in one position 2, all four signs 4^12 = 16.777.216. The right click takes the
    // sign "0" out of every position, which leaves 3^12 = 531.441. The costs expected here are
    // 1.000 for each combination.
    const Scenario scenarios[] = {
        {"a box ticked in every position",
         [] {
             for (int p = 1; p <= 12; ++p)
                 click(p, 2);
         },
         "1", "1.000", true},
        {"a second sign in position 12",
         [] {
             oneSignEverywhere();
             click(12, 4);
         },
         "2", "2.000", true},
        {"a left click on M with an empty grid", [] { clickLabel(4); }, "1", "1.000", true},
        {"Tutto", [] { QTest::mouseClick(f().Command7, Qt::LeftButton); }, "16.777.216", "16.777.216.000",
         true},
        {"Tutto, then a right click on 0",
         [] {
             QTest::mouseClick(f().Command7, Qt::LeftButton);
             clickLabel(1, Qt::RightButton);
         },
         "531.441", "531.441.000", true},
        {"a label whose sign is ticked in some positions",
         [] {
             // Signs in positions 1 and 7 only. The label must fill the other ten and leave these
             // two ticked: if it turned each box over, positions 1 and 7 would end empty and the
             // count would be 0.
             click(1, 3);
             click(7, 3);
             clickLabel(3);
         },
         "1", "1.000", true},
        {"the only sign of a position unticked",
         [] {
             // oneSignEverywhere plays sign 2, so this click leaves position 5 without a sign. A
             // factor of 0 makes the count and the cost 0, and the commands close.
             oneSignEverywhere();
             click(5, 2);
         },
         "0", "0", false},
        {"Cancella base after Tutto",
         [] {
             QTest::mouseClick(f().Command7, Qt::LeftButton);
             QTest::mouseClick(f().Command8, Qt::LeftButton);
         },
         "0", "0", false},
        {"the middle button on a label", [] { clickLabel(2, Qt::MiddleButton); }, "0", "0", false},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.what);
        // Each scenario needs a new window and model. The framework has already called SetUp for
        // the test and will call TearDown after it, so the pair in the loop runs the other way
        // round and the calls stay balanced.
        TearDown();
        SetUp();
        start();
        sc.act();
        EXPECT_EQ(f().Label5->text(),
                  QStringLiteral("Combinazioni integrali: ") + QString::fromLatin1(sc.count));
        EXPECT_EQ(f().Label9->text(), QStringLiteral("Costo integrale: ") + QString::fromLatin1(sc.cost));
        EXPECT_EQ(m().comb_int, QString::fromLatin1(sc.count).remove(QLatin1Char('.')).toLongLong());
        expectGroup(baseGroup, sc.commands);
        expectGroup(outputGroup, false); // only a development enables them
        expectBaseFollowsTheBoxes();
        // A box is open for a percentage exactly while its sign is played.
        for (int p = 1; p <= 12; ++p)
            for (int s = 1; s <= 4; ++s)
                EXPECT_EQ(f().percBox(p, s)->isEnabled(), f().signBox(p, s)->isChecked()) << p << "," << s;
        EXPECT_EQ(m().da_elab, true);
    }
}

TEST_F(FrmbaseTest, TheCostShowsEveryDigitAtAnyPrice) {
    // The costs go past 32 bits: 99999999 x 16777216 has 16 digits, and (2^31 - 1) x 2^24 =
    // 36.028.797.002.186.752 has 17. A product taken in a 32-bit int would overflow, and a text
    // limited to 15 digits would lose the last ones.
    const struct {
        int price;
        bool all; // every sign, else one sign in every position
        const char* cost;
    } cases[] = {
        {0, false, ""}, // zero formatted with "#,###" is empty
        {99999999, true, "1.677.721.583.222.784"},
        {2147483647, true, "36.028.797.002.186.752"},
        {2147483647, false, "2.147.483.647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        TearDown();
        SetUp();
        start();
        // The price is changed before the grid, because the clicks that follow make the window
        // work out the cost again.
        m().prezzo = c.price;
        if (c.all)
            QTest::mouseClick(f().Command7, Qt::LeftButton);
        else
            oneSignEverywhere();
        EXPECT_EQ(f().Label9->text(), QStringLiteral("Costo integrale: ") + QString::fromLatin1(c.cost));
    }
}

TEST_F(FrmbaseTest, UntickingASignEmptiesItsBoxAndSwitchesThePercentagesOff) {
    start();
    fullPercentages();
    pressSwitch();
    ASSERT_EQ(m().picc_on, 1);
    // Position 3 loses the 40 of its second sign and is left with 60. An edit like this must turn
    // the switch off by itself, in the button, its caption and the model, since the percentages no
    // longer total 100.
    click(3, 2);
    EXPECT_EQ(f().percBox(3, 2)->text(), QString());
    EXPECT_FALSE(f().percBox(3, 2)->isEnabled());
    EXPECT_EQ(total(3), QStringLiteral("60%"));
    EXPECT_FALSE(f().Chkpicc->isChecked());
    // The caption has the access key mark when a change to the grid or to a percentage turns the
    // switch off. Pressing the switch, clearing the percentages or starting a new system leaves it
    // without the mark, as other tests check.
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("&Disabilitato"));
    EXPECT_EQ(m().picc_on, 0);
    // "Cancella base" leaves every box empty and disabled; "Tutto" opens them all, empty.
    QTest::mouseClick(f().Command8, Qt::LeftButton);
    QTest::mouseClick(f().Command7, Qt::LeftButton);
    // TxtPic holds the 12 x 4 boxes row by row from 0: position 7, sign 2 is 4 * 6 + 1 = 25.
    for (int k = 0; k <= 47; ++k) {
        EXPECT_TRUE(f().TxtPic[k]->isEnabled()) << k;
        EXPECT_EQ(f().TxtPic[k]->text(), QString()) << k;
    }
}

TEST_F(FrmbaseTest, TheSignLabelsLightUpUnderTheMouse) {
    start();
    const auto colours = [] {
        std::vector<QColor> c;
        for (int s = 0; s <= 3; ++s)
            c.push_back(forms::backColor(f().lblsegno[s]));
        return c;
    };
    EXPECT_EQ(colours(), (std::vector<QColor>{kYellow, kYellow, kYellow, kYellow})); // as designed
    QTest::mouseMove(f().lblsegno[2]);
    EXPECT_EQ(colours(), (std::vector<QColor>{kWhite, kWhite, kYellow, kWhite}));
    // The labels lie over the picture, and a point near its corner is clear of them. A move over
    // the picture itself must take the highlight away.
    QTest::mouseMove(f().ImgScheda, QPoint(5, 5));
    EXPECT_EQ(colours(), (std::vector<QColor>{kWhite, kWhite, kWhite, kWhite}));
    QTest::mousePress(f().lblsegno[1], Qt::LeftButton);
    EXPECT_EQ(forms::backColor(f().lblsegno[1]), kCyan);
    EXPECT_FALSE(f().signBox(4, 2)->isChecked()); // the release plays the sign, not the press
    QTest::mouseRelease(f().lblsegno[1], Qt::LeftButton);
    EXPECT_TRUE(f().signBox(4, 2)->isChecked());
    EXPECT_EQ(forms::backColor(f().lblsegno[1]), kCyan); // until the mouse moves again
}

TEST_F(FrmbaseTest, SettingABoxFromCodeChangesNothingUntilItsHandlerRuns) {
    start();
    f().signBox(2, 3)->setChecked(true);
    EXPECT_EQ(m().base(2, 3), 0);
    EXPECT_FALSE(f().percBox(2, 3)->isEnabled());
    // The handler takes the number of the box, counted from 1 with four to a row: position 2, sign
    // 3 is box 7. setChecked sends no mouse release, so nothing has told the model about the tick
    // before this call.
    f().check1_MouseUp(4 * (2 - 1) + 3);
    EXPECT_EQ(m().base(2, 3), 1);
    EXPECT_TRUE(f().percBox(2, 3)->isEnabled());
}

// Places in twips within the client area (left, top, width, height), as the bet-slip picture
// is drawn for them: each control over its cell, heading or panel.
TEST_F(FrmbaseTest, TheControlsLieOverThePictureAtTheirPlaces) {
    start();
    EXPECT_FALSE(f().ImgScheda->pixmap().isNull());
    EXPECT_EQ(f().centralWidget()->size(), forms::twipsSize(10590, 6780));
    struct Place {
        const char* name;
        int l, t, w, h;
    };
    // The rows are 345 twips apart, so the first and the last of them fix the step: 1230 + 11 *
    // 345 = 5025, and the sign boxes, 30 lower, go from 1260 to 5055. TxtPic_25 is a check in the
    // middle, row 7 and second box: 1230 + 6 * 345 = 3300 and 4620 + 450 = 5070.
    const Place places[] = {
        {"ImgScheda", 0, 0, 10590, 6780},
        // The contest, the headings and the percentages switch.
        {"TxtConcorso", 795, 150, 465, 330},
        {"txtnull", 825, 180, 60, 60},
        {"Label1", 1350, 150, 1110, 330},
        {"txtdata", 2475, 150, 930, 330},
        {"Label6", 795, 915, 2100, 270},
        {"Label10", 3030, 600, 1410, 270},
        {"Chkpicc", 4620, 150, 1770, 360},
        {"Label12", 4620, 600, 1770, 270},
        {"lblsegno_0", 3030, 915, 330, 270},
        {"lblsegno_3", 4110, 915, 330, 270},
        // The first and the last of the 12 rows: team, sign boxes, percentage boxes, total.
        {"Combo1_0", 795, 1230, 2100, 315},
        {"Combo1_11", 795, 5025, 2100, 315},
        {"Check1_1", 3105, 1260, 240, 255},
        {"Check1_4", 4185, 1260, 240, 255},
        {"Check1_48", 4185, 5055, 240, 255},
        {"TxtPic_0", 4620, 1230, 420, 315},
        {"TxtPic_25", 5070, 3300, 420, 315},
        {"TxtPic_47", 5970, 5025, 420, 315},
        {"Label4_0", 6510, 1230, 600, 315},
        {"Label4_11", 6510, 5025, 600, 315},
        // Under the grid.
        {"Command9", 2445, 5445, 450, 420},
        {"Command7", 3030, 5445, 870, 420},
        {"Command8", 3990, 5445, 450, 420},
        {"Command4", 5940, 5445, 450, 420},
        {"Label5", 795, 6030, 5700, 285},
        {"Label9", 795, 6360, 5700, 285},
        // The reduction block.
        {"Label8", 7350, 180, 1500, 285},
        {"chkrid", 8880, 135, 1470, 375},
        {"Option1", 7350, 600, 2900, 270},
        {"Option2", 7350, 870, 2900, 270},
        // The command panels: the ends of each row of six.
        {"CmdNew", 7290, 1395, 495, 495},
        {"Command3", 9915, 1395, 495, 495},
        {"Cmdcons", 7290, 2160, 495, 495},
        {"cmdpres", 9915, 2160, 495, 495},
        {"cmddists", 7290, 2685, 495, 495},
        {"cmdseq", 9915, 2685, 495, 495},
        {"Command1", 7290, 3210, 495, 495},
        {"cmdauto", 7815, 3210, 495, 495},
        {"CmdSviluppo", 7290, 3975, 495, 495},
        {"cmdtoxls", 9390, 3975, 495, 495},
        {"cmdhelp", 7290, 6090, 495, 495},
        {"Command6", 7815, 6090, 495, 495},
        {"Command2", 9240, 6090, 1170, 495},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // Only direct children are looked up, because a widget's geometry is measured from its
        // parent. A control put into a frame would be compared in the wrong coordinates, and is
        // reported as not found instead.
        auto* c =
            f().centralWidget()->findChild<QWidget*>(QString::fromLatin1(p.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), forms::twipsRect(p.l, p.t, p.w, p.h));
    }
    // Every button shows its picture; the two with a caption show it too.
    for (QPushButton* b : f().findChildren<QPushButton*>()) {
        if (b == f().Chkpicc || b == f().chkrid) continue;
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
    EXPECT_EQ(f().Command7->text(), QStringLiteral("Tutto"));
    EXPECT_EQ(f().Command2->text(), QStringLiteral("Esci"));
}

// ---------------------------------------------------------------------------------------------
// Percentages.

TEST_F(FrmbaseTest, EachPositionTotalsItsBoxesAsTheyAreTyped) {
    struct Case {
        const char* what;
        const char* before; // the box's value, written by code
        const char* keys;   // typed after it
        const char* box;    // the text the box keeps
        const char* total;  // the position's total
        bool refused;       // with "Valore non ammesso!"
    };
    // A refused key brings back the value the box had before the typing, not the last keys that
    // were accepted: 50x leaves the box empty, while x after a 40 set by code leaves 40. The
    // fourth digit of 1000 is no refusal: the box is full at three characters and drops it without
    // a message.
    const Case cases[] = {
        {"one digit", "", "5", "5", "5%", false},
        {"two digits", "", "50", "50", "50%", false},
        {"a letter after the digits", "", "50x", "", "0%", true},
        {"a letter after the box's value", "40", "x", "40", "40%", true},
        {"a decimal comma", "", "3,5", "3,5", "3%", false},
        // Under Italian settings "." groups thousands: "2.5" is no number, and nothing of it
        // stays (no "5").
        {"a decimal point", "", "2.5", "", "0%", true},
        {"a decimal point after the box's value", "3", ".5", "3", "3%", true},
        {"more than three characters", "", "1000", "100", "100%", false},
    };
    start();
    // Position 4 gets a second sign so that two boxes are open. The box of sign 1 stays empty
    // during the cases, so the total comes from the box under test alone.
    oneSignEverywhere(1);
    click(4, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f().percBox(4, 2)->setText(QString::fromLatin1(c.before));
        f().percBox(4, 2)->end(false);
        DialogResponder r{[](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); }};
        // The keys stop at the first refusal: a user meets the message there.
        QString keys = QString::fromLatin1(c.keys);
        // One key at a time, so that none is sent after the first message. A key typed after it
        // would replace the selected text and hide what the refusal left in the box.
        for (int k = 0; k < keys.size() && r.shown().empty(); ++k)
            type(4, 2, keys.mid(k, 1));
        EXPECT_EQ(f().percBox(4, 2)->text(), QString::fromLatin1(c.box));
        EXPECT_EQ(total(4), QString::fromLatin1(c.total));
        ASSERT_EQ(r.shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
            EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
            // After a refusal the text put back is selected, so the next key replaces it.
            EXPECT_EQ(f().percBox(4, 2)->selectedText(), QString::fromLatin1(c.box));
        }
    }
    // Halves are rounded to the even number after each addition.
    f().percBox(4, 2)->clear();
    type(4, 1, QStringLiteral("2,5"));
    EXPECT_EQ(total(4), QStringLiteral("2%"));
    type(4, 2, QStringLiteral("1,5"));
    EXPECT_EQ(total(4), QStringLiteral("3%"));
}

TEST_F(FrmbaseTest, ThePercentagesSwitchOnlyWhenEveryPositionTotals100) {
    start();
    fullPercentages();
    // 60 + 39 leaves position 9 at 99 while the other eleven total 100: one position off by one is
    // enough to keep the switch off.
    f().percBox(9, 2)->setText(QStringLiteral("39"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        pressSwitch();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Attenzione, c'è un errore nel picchetto."));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(r.last().buttons, dialogs::vbOKOnly);
    }
    EXPECT_FALSE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Disabilitato"));
    EXPECT_EQ(m().picc_on, 0);

    f().percBox(9, 2)->setText(QStringLiteral("40"));
    // This responder holds no answer. The presses from here on must bring up no dialog, which the
    // last line of the test checks.
    DialogResponder none;
    pressSwitch();
    EXPECT_TRUE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Abilitato"));
    EXPECT_EQ(forms::backColor(f().Chkpicc), kLightBlue);
    EXPECT_EQ(m().picc_on, 1);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(m().picchetto(p, 1), 60);
        EXPECT_EQ(m().picchetto(p, 2), 40);
        // An empty box counts as 0 in the model, so sign 3, which is not played, has no share.
        EXPECT_EQ(m().picchetto(p, 3), 0);
    }
    // The ticks in the menu are set when the menu is about to open. The handler is called here and
    // again below, since without it the entry would keep the state of the last time.
    f().mnucond_Click();
    EXPECT_TRUE(f().mnucondpicc->isChecked());

    // Any edit of a percentage turns it off, with the access key on its caption.
    type(1, 1, QStringLiteral("5"));
    EXPECT_FALSE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("&Disabilitato"));
    EXPECT_EQ(forms::backColor(f().Chkpicc), forms::vbColor(0x8000000Fu));
    EXPECT_EQ(m().picc_on, 0);
    f().mnucond_Click();
    EXPECT_FALSE(f().mnucondpicc->isChecked());

    // The space bar presses the switch as the mouse does; a press while it is on turns it off.
    f().percBox(1, 1)->setText(QStringLiteral("60"));
    // Position 1 totals 60 + 40 again. Without that the press would meet the message about the
    // percentages and not turn the switch on.
    QTest::keyClick(f().Chkpicc, Qt::Key_Space);
    EXPECT_EQ(m().picc_on, 1);
    pressSwitch();
    EXPECT_FALSE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Disabilitato"));
    EXPECT_EQ(m().picc_on, 0);
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmbaseTest, AnEmptyPlayedPositionBlocksTheSwitch) {
    start();
    fullPercentages();
    click(6, 3); // played, without a percentage: the position still totals 100
    pressSwitch();
    EXPECT_EQ(m().picc_on, 1);
    pressSwitch();
    // Unticking the signs empties their boxes, so the 60 and the 40 are gone and the total falls
    // from 100 to 0.
    click(6, 1);
    click(6, 2); // only "2" is left, with no percentage: 0%
    EXPECT_EQ(total(6), QStringLiteral("0%"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    pressSwitch();
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(m().picc_on, 0);
}

TEST_F(FrmbaseTest, ClearingThePercentagesKeepsTheBoxesOfPlayedSignsOpen) {
    start();
    fullPercentages();
    pressSwitch();
    // Clearing the percentages leaves the signs alone. Signs 1 and 2 are still played and their
    // boxes stay open, 3 and 4 stay closed.
    QTest::mouseClick(f().Command4, Qt::LeftButton);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(total(p), QStringLiteral("0%"));
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(f().percBox(p, s)->text(), QString());
            EXPECT_EQ(f().percBox(p, s)->isEnabled(), s <= 2);
            EXPECT_EQ(m().picchetto(p, s), 0);
        }
    }
    EXPECT_FALSE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Disabilitato"));
    EXPECT_EQ(m().picc_on, 0);
}

TEST_F(FrmbaseTest, TabGoesFromBoxToBoxAndSelectsTheText) {
    start();
    oneSignEverywhere(1);
    // Signs 1 and 2 are now played in every position. Boxes 3 and 4 of each row are disabled, so
    // Tab from position 2, sign 2 has to pass two boxes to reach position 3, sign 1.
    clickLabel(2);
    f().percBox(2, 2)->setText(QStringLiteral("45"));
    f().percBox(2, 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f().percBox(2, 1), Qt::Key_Tab);
    EXPECT_TRUE(f().percBox(2, 2)->hasFocus());
    EXPECT_EQ(f().percBox(2, 2)->selectedText(), QStringLiteral("45"));
    // The boxes of signs not played are passed over.
    QTest::keyClick(f().percBox(2, 2), Qt::Key_Tab);
    EXPECT_TRUE(f().percBox(3, 1)->hasFocus());
}

// ---------------------------------------------------------------------------------------------
// The reduction block, the contest and the date.

TEST_F(FrmbaseTest, TheReductionBlockSetsTheModel) {
    start();
    QTest::mouseClick(f().chkrid, Qt::LeftButton);
    EXPECT_EQ(f().chkrid->text(), QStringLiteral("Abilitata"));
    EXPECT_EQ(forms::backColor(f().chkrid), kLightBlue);
    EXPECT_EQ(m().rid_on, 1);
    QTest::mouseClick(f().chkrid, Qt::LeftButton);
    EXPECT_EQ(f().chkrid->text(), QStringLiteral("Disabilitata"));
    EXPECT_EQ(forms::backColor(f().chkrid), forms::vbColor(0x8000000Fu));
    EXPECT_EQ(m().rid_on, 0);
    // The reduction is off at this point, and the two options still set their value. Option2 comes
    // second, so its 3 has to replace the 2 of Option1 and cannot be a value from start-up.
    QTest::mouseClick(f().Option1, Qt::LeftButton);
    EXPECT_EQ(m().rid_gar, 2);
    QTest::mouseClick(f().Option2, Qt::LeftButton);
    EXPECT_EQ(m().rid_gar, 3);
}

TEST_F(FrmbaseTest, TheContestNumberIsANumberOrNothing) {
    struct Case {
        const char* keys; // typed over the contest 7
        const char* stored;
        bool refused; // with "Valore non ammesso!", the contest 7 staying
    };
    // A letter brings back the whole contest 7, even in 1a where the 1 had been accepted. The box
    // holds two characters, so the 3 of 123 is dropped without a message.
    const Case cases[] = {{"12", "12", false}, {"1a", "7", true}, {"a", "7", true}, {"123", "12", false}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        f().TxtConcorso->setText(QStringLiteral("7"));
        f().TxtConcorso->selectAll();
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::keyClicks(f().TxtConcorso, QString::fromLatin1(c.keys));
        EXPECT_EQ(f().TxtConcorso->text(), QString::fromLatin1(c.stored));
        EXPECT_EQ(m().concorso, c.stored);
        ASSERT_EQ(r.shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        }
    }
    f().TxtConcorso->clear();
    EXPECT_EQ(m().concorso, "");
    // Enter leaves the box for the hidden one under it.
    f().TxtConcorso->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f().TxtConcorso, Qt::Key_Return);
    EXPECT_TRUE(f().txtnull->hasFocus());

    // The date keeps its prompt characters.
    f().txtdata->setFocus(Qt::TabFocusReason);
    // The digits fill the mask from the cursor on and pass over the slashes, so the cursor must
    // start at the first place. The 99 typed later goes on from there into the year.
    f().txtdata->home(false);
    QTest::keyClicks(f().txtdata, QStringLiteral("0102"));
    EXPECT_EQ(m().data_conc, "01/02/__");
    QTest::keyClicks(f().txtdata, QStringLiteral("99"));
    EXPECT_EQ(m().data_conc, "01/02/99");
}

TEST_F(FrmbaseTest, ADateThatDoesNotExistIsRefusedWhenTheBoxIsLeft) {
    struct Case {
        const char* keys; // typed over the date 01/02/99
        const char* kept; // what the box shows once it is left
        bool refused;     // with "Data non valida!"
    };
    // The refused dates are 31 February, 29 February 30, a date without its year, day 32 and month
    // 13. Year 30 is no leap year in the 1900s or the 2000s. 290200 is kept, so 00 has to be read
    // as 2000, because 1900 was no leap year.
    const Case cases[] = {
        {"310299", "01/02/99", true},  {"290230", "01/02/99", true}, {"1203", "01/02/99", true},
        {"320199", "01/02/99", true},  {"291399", "01/02/99", true}, {"290200", "29/02/00", false},
        {"311299", "31/12/99", false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        f().txtdata->setText(QStringLiteral("01/02/99"));
        f().txtdata->setFocus(Qt::TabFocusReason);
        f().txtdata->selectAll();
        // Deleting the selection empties the mask first. Without this the four digits of 1203
        // would be typed over 01/02/99 and leave a complete date with the old year.
        QTest::keyClick(f().txtdata, Qt::Key_Delete);
        f().txtdata->home(false);
        QTest::keyClicks(f().txtdata, QString::fromLatin1(c.keys));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // Taking the focus away is what starts the check; the box accepts an impossible date while
        // it is being typed. The responder is in place just before, so it sees the message of this
        // step.
        f().TxtConcorso->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f().txtdata->displayText(), QString::fromLatin1(c.kept));
        EXPECT_EQ(m().data_conc, c.kept);
        ASSERT_EQ(r.shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(r.last().text, QStringLiteral("Data non valida!"));
            EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
            EXPECT_TRUE(f().txtdata->hasFocus()) << "the box takes the focus back";
        }
    }
    // An emptied date is no date at all, and is kept.
    f().txtdata->setFocus(Qt::TabFocusReason);
    f().txtdata->clear();
    DialogResponder none;
    f().TxtConcorso->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(m().data_conc, "__/__/__");
}

// ---------------------------------------------------------------------------------------------
// The team lists.

TEST_F(FrmbaseTest, TheTeamListsHoldNoTeamThenEveryTeamInSeriesAndNameOrder) {
    start();
    std::vector<std::pair<QString, qlonglong>> teams;
    {
        db::Database d = db::Database::open((folder / "Squadre.mdb").string(),
                                            vendaro::connect(vendaro::PasswordKey::Teams));
        db::Recordset rs = d.query("SELECT nome, ID_squadra FROM teams ORDER BY serie, nome");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            teams.emplace_back(QString::fromStdString(rs.field("nome").toString()),
                               static_cast<qlonglong>(rs.field("ID_squadra").toDouble()));
    }
    // Without enough teams the loops below would compare little or nothing and still pass.
    ASSERT_GT(teams.size(), 100u);
    for (int p = 1; p <= 12; ++p) {
        QComboBox* list = f().teamList(p);
        ASSERT_EQ(list->count(), static_cast<int>(teams.size()) + 1);
        EXPECT_EQ(list->itemText(0), QString());
        // Entry 0 has an empty text and the id 1, which stands for no team in the model. It moves
        // the teams on by one place: teams[0] is entry 1.
        EXPECT_EQ(list->itemData(0).toLongLong(), 1);
        for (int i = 0; i < static_cast<int>(teams.size()); ++i) {
            EXPECT_EQ(list->itemText(i + 1), teams[i].first);
            EXPECT_EQ(list->itemData(i + 1).toLongLong(), teams[i].second);
        }
        EXPECT_EQ(list->currentIndex(), -1);
    }

    // "Cancella squadre": no team anywhere, the snapshot kept.
    f().teamList(3)->setCurrentIndex(5);
    // The snapshot is taken while position 3 has a team: entry 5 of the list, which is teams[4].
    // Clearing then sets the current id to 1 and leaves the one in the snapshot, so cond_diff must
    // report a change.
    vendaro::cond_snap();
    ASSERT_EQ(m().sqd_id(3), teams[4].second);
    QTest::mouseClick(f().Command9, Qt::LeftButton);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(f().teamList(p)->currentIndex(), -1);
        EXPECT_EQ(m().sqd_id(p), 1);
    }
    EXPECT_EQ(m().sqd_id_snap(3), teams[4].second);
    EXPECT_TRUE(m().cond_diff());
}

TEST_F(FrmbaseTest, AMissingTeamsDatabaseGivesAMessageAndListsWithoutTeams) {
    fs::remove(folder / "Squadre.mdb");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // Main is called directly because a message is expected during the start, and the responder
    // has to exist before it. Main still returns true: the program runs without the teams
    // database.
    ASSERT_TRUE(vendaro::Main(QString::fromStdString(folder.string())));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.last().text.contains(QStringLiteral("\"Squadre.mdb\""))) << r.last().text.toStdString();
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    for (int p = 1; p <= 12; ++p) {
        ASSERT_EQ(f().teamList(p)->count(), 1);
        EXPECT_EQ(f().teamList(p)->itemData(0).toLongLong(), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// The output gates.

TEST_F(FrmbaseTest, EachGateRefusesAChangedSystemAndTwoOfThemAResultWithoutColumns) {
    struct Gate {
        const char* button;
        const char* changed;
        const char* noColumns; // empty: the command makes no such test
        Command window;
    };
    // The first text of a gate is for a system that differs from its snapshot, the second for a
    // result of 0 columns. cmdshow has no second text: its window opens on an empty result too.
    const Gate gates[] = {
        {"cmdshow", "Il sistema è stato cambiato. Per visualizzarlo è necessaria una nuova elaborazione.", "",
         Command::frmshow},
        {"cmdfind",
         "Il sistema è stato cambiato. Prima di eseguire lo spoglio è necessaria una nuova elaborazione.",
         "Spoglio impossibile, non ci sono colonne disponibili.", Command::frmsp},
        {"cmdstat",
         "Il sistema è stato cambiato. Prima di calcolare le statistiche è necessaria una nuova "
         "elaborazione.",
         "Statistiche impossibili, non ci sono colonne disponibili.", Command::frmstat},
    };
    struct Change {
        const char* what;
        std::function<void()> make, undo;
    };
    // Each undo puts back the very values of the snapshot: a second click unticks the sign, index
    // -1 is no team again and the box is emptied. The gate must then open, so a change is found by
    // comparing values and not by remembering that an edit was made.
    const Change changes[] = {
        {"one more sign", [] { click(8, 4); }, [] { click(8, 4); }},
        {"a team chosen", [] { f().teamList(2)->setCurrentIndex(3); },
         [] { f().teamList(2)->setCurrentIndex(-1); }},
        {"a percentage typed", [] { type(5, 2, QStringLiteral("7")); }, [] { f().percBox(5, 2)->clear(); }},
    };
    start();
    for (const Gate& g : gates)
        recordOpener(g.window);
    oneSignEverywhere();
    developed(1);
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.button);
        auto* button = f().findChild<QPushButton*>(QString::fromUtf8(g.button));
        ASSERT_TRUE(button->isEnabled());
        for (const Change& c : changes) {
            SCOPED_TRACE(c.what);
            opened.clear();
            c.make();
            {
                DialogResponder r{Answer::ofButton(dialogs::vbOK)};
                QTest::mouseClick(button, Qt::LeftButton);
                ASSERT_EQ(r.shown().size(), 1u);
                EXPECT_EQ(r.last().text, QString::fromUtf8(g.changed));
                EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
                EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
            }
            EXPECT_TRUE(opened.empty());
            // Back to the developed system: the window opens.
            c.undo();
            DialogResponder none;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(opened, std::vector<Command>{g.window});
        }
        // A development that kept no column.
        opened.clear();
        // The count is set straight in the model. The signs still agree with the snapshot and the
        // buttons stay enabled, so the press gets past the first test and reaches the one for
        // missing columns.
        m().n_col = 0;
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(button, Qt::LeftButton);
        if (*g.noColumns) {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.last().text, QString::fromUtf8(g.noColumns));
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_TRUE(r.shown().empty());
            EXPECT_EQ(opened, std::vector<Command>{g.window});
        }
        m().n_col = 1;
    }
    // The contest number and date are no change.
    opened.clear();
    QTest::keyClicks(f().TxtConcorso, QStringLiteral("7"));
    DialogResponder none;
    QTest::mouseClick(f().cmdfind, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<Command>{Command::frmsp});
}

// ---------------------------------------------------------------------------------------------
// Commands and menus.

TEST_F(FrmbaseTest, EveryButtonAndMenuEntryRunsItsCommand) {
    struct Wire {
        const char* control; // a button or a menu entry
        Command command;     // the opener it runs
    };
    // The button and the menu entry of a command stand next to each other and must run the same
    // opener. mnutarvelline is listed without a button.
    const Wire wires[] = {
        {"CmdOpen", Command::cmdopen},
        {"mnufileOpen", Command::cmdopen},
        {"cmdsave", Command::cmdsave},
        {"mnufilesave", Command::cmdsave},
        {"Cmdcons", Command::frmcons},
        {"mnucons", Command::frmcons},
        {"CmdFiltriAnd", Command::frmand},
        {"mnufiltand", Command::frmand},
        {"cmdor", Command::frmor},
        {"mnufiltor", Command::frmor},
        {"CmdPicc", Command::frmpicc},
        {"mnucondpicc", Command::frmpicc},
        {"cmdint", Command::frmint},
        {"mnucondint", Command::frmint},
        {"cmdpres", Command::FrmPres},
        {"mnucondpres", Command::FrmPres},
        {"cmddists", Command::frmdists},
        {"mnudists", Command::frmdists},
        {"cmddistc", Command::frmdistc},
        {"mnudistc", Command::frmdistc},
        {"cmdform", Command::frmfder2},
        {"mnucondfder", Command::frmfder2},
        {"cmdpar", Command::frmpar},
        {"mnucondpar", Command::frmpar},
        {"cmdsimm", Command::frmsimm},
        {"mnucondsim", Command::frmsimm},
        {"cmdseq", Command::frmseq},
        {"mnucondseq", Command::frmseq},
        {"Command1", Command::frmexp},
        {"mnutwincut", Command::frmexp},
        {"cmdauto", Command::frmauto},
        {"mnutoolspicc", Command::frmauto},
        {"cmdtoxls", Command::cmdtoxls},
        {"mnutoolsxls", Command::cmdtoxls},
        {"cmdsqd", Command::frmteams},
        {"mnutoolstm", Command::frmteams},
        {"cmdcol", Command::frmcol},
        {"mnutoolscol", Command::frmcol},
        {"Command3", Command::frmopt},
        {"mnutoolsopt", Command::frmopt},
        {"cmdhelp", Command::frmhelp},
        {"mnuhelp", Command::frmhelp},
        {"Command6", Command::frminfo},
        {"mnuinfo", Command::frminfo},
        {"mnutarvelline", Command::frmpromo},
        {"cmdshow", Command::frmshow},
        {"mnuvissvil", Command::frmshow},
        {"cmdfind", Command::frmsp},
        {"mnutoolsfind", Command::frmsp},
        {"cmdstat", Command::frmstat},
        {"mnutoolsstat", Command::frmstat},
    };
    start();
    for (const Wire& w : wires)
        recordOpener(w.command);
    // Each control has to be usable here: the filters and the development need a sign in every
    // position, and the outputs need a development with no change since. Without these a button
    // would be disabled or a gate would refuse.
    oneSignEverywhere();
    developed(1);
    DialogResponder none;
    for (const Wire& w : wires) {
        SCOPED_TRACE(w.control);
        opened.clear();
        const QString name = QString::fromLatin1(w.control);
        if (auto* a = f().findChild<QAction*>(name)) {
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
        } else {
            auto* b = f().findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // The list must hold this one command: an empty list means that the control ran nothing,
        // and two entries that it ran its command twice.
        EXPECT_EQ(opened, std::vector<Command>{w.command});
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmbaseTest, TheConditionsMenuTicksTheFiltersThatAreOn) {
    start();
    vendaro::Module1& md = m();
    struct Mark {
        const char* entry;
        vendaro::Byte* flag;
    };
    // Each entry goes with the address of its flag in the live model, so a write through the
    // pointer changes what the window reads. mnucondpicc has no row, because its tick follows the
    // percentages switch, which stays off here.
    const Mark marks[] = {
        {"mnucons", &md.cons_on},     {"mnucondfder", &md.fder_on}, {"mnucondint", &md.int_on},
        {"mnucondpres", &md.pres_on}, {"mnufiltand", &md.qand_on},  {"mnufiltor", &md.qor_on},
        {"mnucondseq", &md.seq_on},   {"mnucondpar", &md.par_on},   {"mnucondsim", &md.simm_on},
        {"mnudists", &md.dists_on},   {"mnutwincut", &md.exp_on},   {"mnudistc", &md.distc_on},
    };
    // Only a flag of exactly 1 puts a tick. With 2 every entry must stay clear, which a plain test
    // for non-zero would get wrong.
    for (const vendaro::Byte value : {vendaro::Byte{1}, vendaro::Byte{2}}) {
        for (const Mark& on : marks) {
            SCOPED_TRACE(on.entry);
            // All the flags of the table are cleared before one is set, so a tick on another entry
            // can only mean a wrong connection.
            for (const Mark& k : marks)
                *k.flag = 0;
            *on.flag = value;
            emit f().mnucond->aboutToShow();
            for (const Mark& k : marks)
                EXPECT_EQ(f().findChild<QAction*>(QString::fromLatin1(k.entry))->isChecked(),
                          k.flag == on.flag && value == 1)
                    << k.entry;
            EXPECT_FALSE(f().mnucondpicc->isChecked());
            // The entry of the submenu takes no tick of its own, even with qand_on or qor_on at 1.
            EXPECT_FALSE(f().mnucondfilt->menuAction()->isChecked());
        }
    }
}

TEST_F(FrmbaseTest, LeavingTheProgramAsksFirst) {
    struct Way {
        const char* what;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"Esci", [] { QTest::mouseClick(f().Command2, Qt::LeftButton); }},
        {"File > Esci", [] { f().mnufileclose->trigger(); }},
        {"the close box", [] { f().close(); }},
    };
    start();
    oneSignEverywhere();
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        {
            DialogResponder r{Answer::ofButton(dialogs::vbNo)};
            w.leave();
            ASSERT_EQ(r.shown().size(), 1u);
            program::testing::expectExitQuestion(r.last());
        }
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(f().isVisible());
        EXPECT_EQ(m().comb_int, 1);
    }
    DialogResponder r{Answer::ofButton(dialogs::vbYes)};
    f().close();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(r.shown().size(), 1u); // no second question on the way out
}

// ---------------------------------------------------------------------------------------------
// A new system.

TEST_F(FrmbaseTest, NuovoAnsweredCancelChangesNothing) {
    start();
    oneSignEverywhere();
    // The grid, a percentage and the contest are all filled, so a reset that began before the
    // answer would show in one of them.
    type(1, 2, QStringLiteral("100"));
    QTest::keyClicks(f().TxtConcorso, QStringLiteral("9"));
    DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
    QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    program::testing::expectNewSystemQuestion(r.last());
    EXPECT_EQ(m().comb_int, 1);
    EXPECT_EQ(m().base(1, 2), 1);
    EXPECT_EQ(f().percBox(1, 2)->text(), QStringLiteral("100"));
    EXPECT_EQ(m().concorso, "9");
    expectGroup(baseGroup, true);
}

TEST_F(FrmbaseTest, NuovoEmptiesTheSystemAndTakesTheTeamsDatabaseOfTheSettings) {
    start();
    // Another teams database is named in the settings after start-up.
    fs::copy_file(folder / "Squadre.mdb", folder / "Squadre2.mdb");
    // ZETA is added to the copy only. Finding it in the lists later shows that they were read from
    // Squadre2.mdb and not from the database of the start.
    db::Database::open((folder / "Squadre2.mdb").string(), vendaro::connect(vendaro::PasswordKey::Teams))
        .execute("INSERT INTO teams (ID_squadra, nome, serie) VALUES (900, 'ZETA', 'A')");
    db::Database::open((folder / "vds.ini").string())
        .execute("UPDATE tab_ini SET param = 'Squadre2.mdb' WHERE ID_param = 2");

    // A system with everything set.
    fullPercentages();
    pressSwitch();
    QTest::mouseClick(f().chkrid, Qt::LeftButton);
    QTest::mouseClick(f().Option1, Qt::LeftButton);
    f().teamList(1)->setCurrentIndex(2);
    QTest::keyClicks(f().TxtConcorso, QStringLiteral("31"));
    f().txtdata->home(false);
    QTest::keyClicks(f().txtdata, QStringLiteral("311299"));
    m().qand_on = 1;
    // This comes last, when the rest is set, and leaves a snapshot, a count of 5 columns and open
    // outputs for "Nuovo" to take back.
    developed(5);

    // One answer is enough for the question about the new system; the count of 1 below also shows
    // that the settings brought no notice.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    f().mnufileNuovo->trigger();
    EXPECT_EQ(r.shown().size(), 1u);

    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(f().Label4[p - 1]->text(), QStringLiteral("0%"));
        for (int s = 1; s <= 4; ++s) {
            EXPECT_FALSE(f().signBox(p, s)->isChecked());
            EXPECT_EQ(f().percBox(p, s)->text(), QString());
            EXPECT_FALSE(f().percBox(p, s)->isEnabled());
        }
        QComboBox* list = f().teamList(p);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->itemText(0), QString());
        // findText gives -1 for a missing text, and entry 0 is the empty one, so a real team is at
        // 1 or later.
        EXPECT_GE(list->findText(QStringLiteral("ZETA")), 1);
        EXPECT_EQ(m().sqd_id(p), 1);
    }
    EXPECT_EQ(m().sqd_file, "Squadre2.mdb");
    EXPECT_EQ(f().Label5->text(), QStringLiteral("Combinazioni integrali: 0"));
    EXPECT_EQ(f().Label9->text(), QStringLiteral("Costo integrale: 0"));
    EXPECT_EQ(f().TxtConcorso->text(), QString());
    EXPECT_EQ(f().txtdata->displayText(), QStringLiteral("__/__/__"));
    EXPECT_EQ(m().concorso, "");
    EXPECT_EQ(m().data_conc, "__/__/__");
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Disabilitato"));
    EXPECT_FALSE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().chkrid->text(), QStringLiteral("Disabilitata"));
    EXPECT_FALSE(f().chkrid->isChecked());
    EXPECT_TRUE(f().Option2->isChecked());
    EXPECT_EQ(m().rid_gar, 3);
    EXPECT_EQ(m().rid_on, 0);
    EXPECT_EQ(m().picc_on, 0);
    EXPECT_EQ(m().qand_on, 0);
    EXPECT_EQ(m().n_col, 0);
    EXPECT_EQ(m().comb_int, 0);
    EXPECT_TRUE(m().da_elab);
    // The snapshot is renewed with the settings: the empty system counts as unchanged although
    // da_elab says that it still needs a development.
    EXPECT_FALSE(m().cond_diff());
    EXPECT_EQ(m().sist_nome, "Nuovo.vdz");
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Vendaro+ v1.0: Nuovo.vdz"));
    expectGroup(baseGroup, false);
    expectGroup(outputGroup, false);
}

// "Nuovo" takes rows 2 and 3 as start-up does: a teams database of the program folder only.
TEST_F(FrmbaseTest, NuovoTakesTheShippedTeamsDatabaseForOneOutsideTheFolder) {
    start();
    fs::copy_file(folder / "Squadre.mdb", folder / "Squadre2.mdb");
    // The model gets another name first. Otherwise the Squadre.mdb expected at the end could
    // simply be the name from the start.
    m().sqd_file = "Squadre2.mdb";
    db::Database::open((folder / "vds.ini").string())
        .execute("UPDATE tab_ini SET param = '../Squadre2.mdb' WHERE ID_param = 2");
    // The first answer is for the question about the new system, the second for the notice about
    // the teams database.
    DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
    QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.last().text, QStringLiteral("L'archivio squadre \"../Squadre2.mdb\" indicato nel file delle "
                                            "impostazioni \"vds.ini\" non è utilizzabile: viene usato "
                                            "l'archivio \"Squadre.mdb\" fornito con il programma."));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(m().sqd_file, "Squadre.mdb");
    EXPECT_EQ(m().sqd_def, 0);
    EXPECT_GT(f().teamList(1)->count(), 1);
}

TEST_F(FrmbaseTest, NuovoWithUnreadableSettingsKeepsTheTeamsDatabaseInUse) {
    start();
    oneSignEverywhere();
    fs::remove(folder / "vds.ini");
    DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
    QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(r.last().text.contains(QStringLiteral("vds.ini"))) << r.last().text.toStdString();
    EXPECT_EQ(m().sqd_file, "Squadre.mdb");
    EXPECT_GT(f().teamList(1)->count(), 1);
    // The message does not stop the reset: the grid is emptied, the lists are filled from the
    // database in use and the snapshot agrees with the empty system.
    EXPECT_EQ(m().comb_int, 0);
    EXPECT_EQ(f().Label5->text(), QStringLiteral("Combinazioni integrali: 0"));
    EXPECT_FALSE(m().cond_diff());
}

// ---------------------------------------------------------------------------------------------
// Activation.

TEST_F(FrmbaseTest, AnotherProgramAndBackIsNoNewActivation) {
    start();
    oneSignEverywhere();
    developed(1);
    // The outputs are switched by each activation of the window; here they are off while a
    // development is present, so any activation would switch them on.
    vendaro::out_off();
    // The window loses and regains the activation without another window of the program taking
    // part, as when the user goes to another program.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&f());
    // Without this the next check would prove nothing: the outputs would stay off also if the
    // window had not become active again.
    ASSERT_TRUE(f().isActiveWindow());
    EXPECT_FALSE(enabled(QStringLiteral("cmdfind")));
    // A tool window of the program closing gives it a new activation.
    forms::Form tool;
    tool.load();
    forms::openToolWindow(&tool, &f(), 600, 600);
    EXPECT_FALSE(f().isEnabled());
    tool.unload();
    EXPECT_TRUE(f().isEnabled());
    // The unload has activated the window anew, and with a development present that turns the
    // outputs on.
    EXPECT_TRUE(enabled(QStringLiteral("cmdfind")));
}

} // namespace
