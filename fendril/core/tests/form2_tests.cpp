// The main window as the user works it: start-up, the number grid and its buttons, the wheel
// boxes, the stake boxes, the system list, the development and its refusals, and the exit.

#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/core/ui/Form1.h"
#include "fendril/core/ui/Form2.h"
#include "fendril/core/ui/Main.h"
#include "fendril/core/ui/PressedPointer.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// No system is chosen yet, so the five stake boxes are closed. The first count is " 0" with a
// leading blank, unlike the plain "0" shown after Command2_Click in the grid test.
TEST_F(Form2Test, StartsWithAnEmptyPlay) {
    Form2& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fendril v1.0: Nuova Giocata"));
    EXPECT_EQ(f.Label7->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(f.DBCombo1->currentText().isEmpty());
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.Text2[k]->isEnabled()) << k;
    EXPECT_EQ(f.Text2[Totale]->text(), QStringLiteral("£0"));
    // The list ascends by the count of numbers.
    int last = 0;
    // Equal counts may stand side by side, since several systems can share one count; only a drop
    // fails.
    for (const SchemeEntry& e : f.systems()) {
        EXPECT_GE(e.sistema.numeri, last) << e.giocata;
        last = e.sistema.numeri;
    }
    EXPECT_EQ(f.DBCombo1->count(), static_cast<int>(f.systems().size()));
}

// Main is called directly because start() expects a window and no message. The library must be
// removed after SetUp has made the folder and before Main looks for it.
TEST_F(Form2Test, MissingLibraryEndsTheProgramWithItsMessage) {
    std::filesystem::remove(folder / "dbschemi.mdb");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    EXPECT_FALSE(Main(QString::fromStdString(folder.string())));
    ASSERT_EQ(r.shown().size(), 1u);
    expectError(r.last(),
                QStringLiteral("Alcuni File necessari al programma sono stati spostati o danneggiati."));
    // A refused start must leave no main window behind.
    EXPECT_EQ(windows().frmbase, nullptr);
}

// Follows one selection through single clicks, select all and clear. The play is developed first,
// so that the loss of the development on the next change can be seen in both the flag and the
// table.
TEST_F(Form2Test, TheGridTogglesNumbersAndEveryChangeEmptiesTheDevelopment) {
    Form2& f = start();
    Module1& m = model();
    choose(f, "Integrale 4 numeri - ambi");
    select(f, {5, 17, 40, 88});
    f.Command1_Click();
    ASSERT_TRUE(m.Sviluppato);
    // Four numbers taken two at a time give 4 * 3 / 2 = 6 rows.
    EXPECT_EQ(developedRows(), 6);

    f.Label1_MouseDown(16, vbRightButton); // a right click changes nothing
    EXPECT_EQ(f.Label7->text(), QStringLiteral("4"));
    EXPECT_TRUE(m.Sviluppato);
    // Label indexes start at 0, so index 16 is number 17. Both arrays must drop it together.
    f.Label1_MouseDown(16, vbLeftButton); // 17 unselected
    EXPECT_EQ(f.Label7->text(), QStringLiteral("3"));
    EXPECT_EQ(m.Selezione[16], 0);
    EXPECT_EQ(m.Segnati[16], 0);
    EXPECT_EQ(forms::backColor(f.Label1[16]), QColor(192, 192, 192));
    EXPECT_FALSE(m.Sviluppato);
    EXPECT_EQ(developedRows(), 0);

    // Starts from three selected numbers and must end at 90, so it selects the rest instead of
    // toggling each number.
    f.Command34_Click();
    EXPECT_EQ(f.Label7->text(), QStringLiteral("90"));
    EXPECT_EQ(m.Selezione[89], 90);
    EXPECT_EQ(forms::backColor(f.Label1[0]), QColor(255, 255, 0));
    // Number 1 is already selected, so this click takes it away and leaves 89.
    f.Label1_MouseDown(0, vbLeftButton);
    EXPECT_EQ(f.Label7->text(), QStringLiteral("89"));
    f.Command2_Click();
    EXPECT_EQ(f.Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(m.Segnati, (std::array<std::uint8_t, 90>{}));
}

// Drives wheelRule through the real check boxes, in both directions: ten single wheels fold into
// "Tutte", and unticking "Tutte" opens the ten again without ticking them.
TEST_F(Form2Test, TheTenthWheelBecomesTutteAndUntickingTutteFreesTheWheels) {
    Form2& f = start();
    for (int j = 1; j <= 10; ++j)
        f.Check1[j]->setChecked(true);
    EXPECT_TRUE(f.Check1[kTutte]->isChecked());
    for (int j = 1; j <= 10; ++j) {
        EXPECT_FALSE(f.Check1[j]->isChecked()) << j;
        EXPECT_FALSE(f.Check1[j]->isEnabled()) << j;
    }
    // The braces set entry 0 and leave the other ten at zero, so the whole array is compared.
    EXPECT_EQ(model().RuoteScelte, (std::array<std::uint8_t, 11>{1}));
    f.Check1[kTutte]->setChecked(false);
    for (int j = 1; j <= 10; ++j)
        EXPECT_TRUE(f.Check1[j]->isEnabled() && !f.Check1[j]->isChecked()) << j;
    EXPECT_EQ(model().RuoteScelte, (std::array<std::uint8_t, 11>{}));
}

// Changes stake, wheels and system one after the other and checks that the amounts follow. The
// later figures build on the earlier steps, so the order matters.
TEST_F(Form2Test, StakesFollowTheSystemAndTheWheels) {
    Form2& f = start();
    choose(f, "Integrale 5 numeri - ambi"); // 10 rows of 2
    EXPECT_TRUE(f.Text2[Estratto]->isEnabled() && f.Text2[Ambo]->isEnabled());
    for (int k = Terno; k <= Cinquina; ++k) {
        EXPECT_FALSE(f.Text2[k]->isEnabled()) << k;
        EXPECT_EQ(f.Text2[k]->text(), QStringLiteral("£0")) << k;
    }
    // Indexes into kWheelNames; three wheels make the factor 3.
    for (int j : {10, 5, 3}) // Bari, Napoli, Roma
        f.Check1[j]->setChecked(true);
    type(f, Estratto, "1000");
    // 520 is lowered to 500, so Parziale is (1000 + 500) * 3 = 4500 and Totale is 4500 * 10 rows =
    // 45000.
    type(f, Ambo, "520");
    EXPECT_EQ(f.Text2[Ambo]->text(), QStringLiteral("£500"));
    EXPECT_EQ(f.Text2[Parziale]->text(), QStringLiteral("£4.500"));
    EXPECT_EQ(f.Text2[Totale]->text(), QStringLiteral("£45.000"));
    // Entering a stake box shows the amount plainly.
    f.Text2_GotFocus(Estratto);
    EXPECT_EQ(f.Text2[Estratto]->text(), QStringLiteral("1000"));
    f.Text2_LostFocus(Estratto);
    // One wheel less: the amounts follow at once.
    f.Check1[5]->setChecked(false);
    EXPECT_EQ(model().Importi[Parziale], 3000);
    EXPECT_EQ(model().Importi[Totale], 30000);
    // A system of terzine keeps the two stakes and enables the Terno.
    choose(f, "Integrale 5 numeri - terzine");
    EXPECT_TRUE(f.Text2[Terno]->isEnabled());
    EXPECT_EQ(model().Importi[Ambo], 500);
    EXPECT_EQ(model().Importi[Totale], 30000);
}

// Five stakes of 50000 on nine wheels make 250000 * 9 = 2250000, and 2250000 * 26334 =
// 59251500000, which needs more than 32 bits.
TEST_F(Form2Test, TotaleAbove32BitsShowsEveryDigit) {
    Form2& f = start();
    choose(f, "Integrale 22 numeri - cinquine"); // 26334 rows
    // Stops at nine: a tenth wheel would fold them into "Tutte", which counts as one wheel.
    for (int j = 1; j <= 9; ++j)
        f.Check1[j]->setChecked(true);
    for (int k = Estratto; k <= Cinquina; ++k)
        type(f, k, "50000");
    EXPECT_EQ(model().Importi[Parziale], 2250000);
    EXPECT_EQ(model().Importi[Totale], 59251500000LL);
    EXPECT_EQ(f.Text2[Totale]->text(), QStringLiteral("£59.251.500.000"));
}

// Parziale and Totale are results, so the focus must not stay in them.
TEST_F(Form2Test, TheAmountBoxesPassTheFocusOn) {
    Form2& f = start();
    f.activateWindow();
    // Qt gives a widget the keyboard focus only in an active window, so the test waits for that
    // before any focus check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (int box : {Parziale, Totale}) {
        f.Text2[box]->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.Text1->hasFocus()) << box;
    }
    // Enter leaves a stake box, which takes the stake.
    choose(f, "Integrale 5 numeri - ambi");
    // "Tutte" counts as one wheel, so Totale below is 250 * 1 * 10 = 2500.
    f.Check1[kTutte]->setChecked(true);
    f.Text2[Ambo]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Text2[Ambo]->text(), QStringLiteral("0"));
    QTest::keyClicks(f.Text2[Ambo], QStringLiteral("270"));
    // Return moves the focus to Text1, and leaving the box is what takes the stake: 270 is lowered
    // to 250.
    QTest::keyClick(f.Text2[Ambo], Qt::Key_Return);
    EXPECT_TRUE(f.Text1->hasFocus());
    EXPECT_EQ(f.Text2[Ambo]->text(), QStringLiteral("£250"));
    EXPECT_EQ(model().Importi[Totale], 2500);
}

TEST_F(Form2Test, TheLeftButtonHeldDownShowsThePressedPointer) {
    Form2& f = start();
    // Compares the window's own cursor by the cache key of its pixmap, which identifies the image
    // without comparing pixels.
    auto shows = [&](const QCursor& c) { return f.cursor().pixmap().cacheKey() == c.pixmap().cacheKey(); };
    // A null pixmap has the key 0 and would match any cursor without a pixmap, so the comparisons
    // below would prove nothing.
    ASSERT_FALSE(PressedPointer::pressed().pixmap().isNull());
    const std::vector<QWidget*> controls = {f.Command3, f.Label2[3], f.Text2[1], f.Check1[4]};
    for (QWidget* w : controls) {
        // The right button goes first to show that it leaves the normal pointer in place.
        QTest::mousePress(w, Qt::RightButton);
        EXPECT_TRUE(shows(PressedPointer::normal())) << w->objectName().toStdString();
        QTest::mouseRelease(w, Qt::RightButton);
        QTest::mousePress(w, Qt::LeftButton);
        EXPECT_TRUE(shows(PressedPointer::pressed())) << w->objectName().toStdString();
        QTest::mouseRelease(w, Qt::LeftButton);
        EXPECT_TRUE(shows(PressedPointer::normal())) << w->objectName().toStdString();
    }
    // On the grid the press selects the number too.
    QTest::mousePress(f.Label1[6], Qt::LeftButton);
    EXPECT_TRUE(shows(PressedPointer::pressed()));
    EXPECT_EQ(model().Selezione[6], 7);
    QTest::mouseRelease(f.Label1[6], Qt::LeftButton);
    EXPECT_TRUE(shows(PressedPointer::normal()));
}

// The numbers are picked out of order on purpose. Packing sorts them to 5, 17, 40, 88, and the
// scheme's positions count in that order, not in the order of the clicks.
TEST_F(Form2Test, TheDevelopmentMapsTheSchemeOntoTheSelection) {
    Form2& f = start();
    choose(f, "Integrale 4 numeri - ambi");
    select(f, {88, 40, 5, 17});
    f.Command1_Click();
    ASSERT_TRUE(model().Sviluppato);
    // Positions 1 and 3, the scheme's second row, give 5 and 40.
    db::Database d = db::Database::open(folder.string() + "/sviluppo.mdb");
    db::Recordset rs = d.table("tsw");
    // The recordset opens on the first row, so one step reaches the second.
    rs.moveNext();
    EXPECT_EQ(rs.field("1").toDouble(), 5);
    EXPECT_EQ(rs.field("2").toDouble(), 40);
    // A system of ambi fills two columns, and the third must stay null instead of holding 0.
    EXPECT_TRUE(rs.field("3").isNull());
    // The grid shows two columns and the six rows.
    EXPECT_EQ(f.DBGrid1->model()->rowCount(), 6);
    // Grid columns count from 0, so column 1 is the second number and column 2 the first unused
    // one.
    EXPECT_FALSE(f.DBGrid1->isColumnHidden(1));
    EXPECT_TRUE(f.DBGrid1->isColumnHidden(2));
    // The row index starts at 0 while the caption counts from 1.
    f.Data2->moveTo(1);
    EXPECT_EQ(f.Data2->Caption(), QStringLiteral("Giocata N. 2"));
    // Another system empties the development and keeps the numbers.
    choose(f, "Integrale 4 numeri - terzine");
    EXPECT_FALSE(model().Sviluppato);
    EXPECT_EQ(developedRows(), 0);
    EXPECT_EQ(f.Label7->text(), QStringLiteral("4"));
}

// A missing system is reported before the count of numbers matters. After that both too few and
// too many numbers are refused, and the table stays empty.
TEST_F(Form2Test, TheDevelopmentRefusesWithoutSystemOrWithAnotherCount) {
    Form2& f = start();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.Command1_Click();
        expectError(r.last(), QStringLiteral("Scegliere il sistema nella schermata principale."));
    }
    choose(f, "Integrale 10 numeri - ambi");
    select(f, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int extra : {0, 2}) { // 9 numbers, then 11
        if (extra) select(f, {10, 11});
        // A new responder for each round starts with an empty list, so the count of 1 below covers
        // this round's message only.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.Command1_Click();
        ASSERT_EQ(r.shown().size(), 1u);
        expectError(r.last(), QStringLiteral("Selezionare 10 numeri dalla tabella principale."));
        EXPECT_FALSE(model().Sviluppato);
        EXPECT_EQ(developedRows(), 0);
    }
}

// Develops successfully first, so that six rows exist. The failed second attempt must leave none
// of them, or an old development would pass for the current one.
TEST_F(Form2Test, ABrokenSchemeIsAFailedDevelopment) {
    Form2& f = start();
    choose(f, "Integrale 4 numeri - ambi");
    select(f, {5, 17, 40, 88});
    f.Command1_Click();
    ASSERT_EQ(developedRows(), 6);
    // A position above the system's numbers in the row table.
    {
        db::Database lib =
            db::Database::open(folder.string() + "/dbschemi.mdb", connect(PasswordKey::Schemi));
        // Position 5 does not exist in a system of four numbers. The surrounding block closes the
        // library before the program reads it again.
        lib.execute("UPDATE i4k2 SET pos2 = 5 WHERE rowid = 3");
    }
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    f.Command1_Click();
    // This box is titled "Errore" without the full stop of the fixture's default title, so the
    // title is passed explicitly.
    expectError(r.last(), QStringLiteral("Riga 3 dello schema \"i4k2\": la posizione 5 non è tra 1 e 4."),
                "Errore");
    EXPECT_FALSE(model().Sviluppato);
    EXPECT_EQ(developedRows(), 0);
    // The window must be usable again after the failure.
    EXPECT_TRUE(f.isEnabled());
}

// Answering No must cancel the close, and answering Yes must end the program. The fixture's
// callback counts the end in `ended`, so the test process itself keeps running.
TEST_F(Form2Test, LeavingAsksFirst) {
    Form2& f = start();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        EXPECT_FALSE(f.close());
        forms::testing::expectMessage(r.last(), QStringLiteral("Sicuro di voler uscire ?"),
                                      QStringLiteral("Fendril"), dialogs::vbQuestion, dialogs::vbYesNo);
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ended, 0);
    // The first responder's block has ended, so this one answers the second question.
    DialogResponder r{Answer::ofButton(dialogs::vbYes)};
    f.Command4_Click();
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace fendril
