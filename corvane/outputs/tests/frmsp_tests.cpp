// The checking window and its progress window, off-screen: the gate through frmbar3, typing and
// taking the winning column, the counts of a check, the archive list and the save frame.

#include "corvane/core/ui/frmbar.h"
#include "corvane/outputs/tests/output_windows.h"
#include "corvane/outputs/ui/Outputs.h"
#include "corvane/outputs/ui/frmsp.h"
#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "forms/flexgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace {

using corvane::frmsp;
using dialogs::Answer;
using dialogs::DialogResponder;

// Drives the checking window with clicks and key presses and compares what it shows with the
// shared model and the archive database. A test develops a system first, then opens the window
// through cmdfind, and the first opening passes through the progress window frmbar3. The expected
// numbers depend on the order of the developed columns. result_ counts from 0 while the window
// numbers columns from 1, so result_[0] is shown as "colonna  1".
class FrmspTest : public corvane::testing::OutputWindowsTest {
  protected:
    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    frmsp* openChecking() {
        main_->cmdfind->click();
        frmsp* w = corvane::frmsp_window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Enters the column by key presses, so the window's own key handling fills both the grid and
    // the model. A space stands for Delete and empties the cell. The string needs 13 characters,
    // one for each match.
    void type(frmsp* w, const std::string& col) {
        for (int i = 1; i <= 13; ++i) {
            // A typed sign leaves the current row where it is, so the row has to be set before
            // every key.
            w->Grid2->setCurrent(i, 3);
            const char c = col[static_cast<std::size_t>(i - 1)];
            if (c == ' ')
                QTest::keyClick(w->Grid2, Qt::Key_Delete);
            else
                QTest::keyClicks(w->Grid2, QString(QLatin1Char(c)));
        }
    }
    // Keeps the order of the list, so a comparison also checks how it is sorted.
    QStringList list12(frmsp* w) {
        QStringList out;
        for (int i = 0; i < w->List1->count(); ++i)
            out << w->List1->item(i)->text();
        return out;
    }
};

TEST_F(FrmspTest, TheGateRebuildsTheColumnListOnceThenOpensTheWindowDirectly) {
    develop();
    DialogResponder none;
    frmsp* w = openChecking();
    corvane::frmbar* bar = corvane::progress_window(corvane::Command::frmbar3);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isLoaded());
    // With 54 columns the range goes up to 55, so a finished rebuild leaves the bar one short of
    // its end.
    EXPECT_EQ(bar->bar()->maximum(), 55);
    EXPECT_EQ(bar->bar()->value(), 54);
    EXPECT_EQ(corvane::model().stampa_ok, -1);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Spoglio"));
    EXPECT_FALSE(main_->isEnabled());
    screenshot(w, "frmsp");
    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(main_->isEnabled());

    // Current now: no rebuild the second time.
    corvane::model().prog_cnt = -5;
    // The returned pointer is dropped and w is checked below: closing only hid the window, and the
    // same object is shown again. The marker -5 in prog_cnt stays only if no rebuild counts
    // columns meanwhile.
    openChecking();
    EXPECT_EQ(corvane::model().prog_cnt, -5);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmspTest, AProgressWindowLoadedAgainShowsAnEmptyBar) {
    // The first result of 10 columns leaves the bar at 10; the next rebuild (of 54 columns, in
    // the same range) must not start by showing that 10.
    develop(corvane::testing::kForecast, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    DialogResponder none;
    openChecking()->Command2->click();
    corvane::frmbar* bar = corvane::progress_window(corvane::Command::frmbar3);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->bar()->value(), 10);
    // Loaded directly, without a rebuild, so the value read next is the one the load itself sets.
    bar->load();
    EXPECT_EQ(bar->bar()->value(), 0);
    bar->unload();
}

TEST_F(FrmspTest, AFailedRebuildIsReportedAndGivesTheMainWindowBack) {
    develop();
    // Removed after the development, so that the failure falls in the rebuild started by cmdfind.
    std::filesystem::remove(folder_ / "stampa.bak");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    main_->cmdfind->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.last().text.contains(QStringLiteral("stampa.mdb"))) << r.last().text.toStdString();
    EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(corvane::model().stampa_ok, 0);
    // Both outcomes are accepted: a window that was not created, or one that exists but stays
    // hidden.
    EXPECT_TRUE(corvane::frmsp_window() == nullptr || !corvane::frmsp_window()->isVisible());
}

TEST_F(FrmspTest, TheWinningColumnOfTheSystemScoresOneThirteenAndListsItsNeighboursAsText) {
    develop();
    DialogResponder none;
    frmsp* w = openChecking();
    type(w, result_[0]);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(corvane::model().col_vinc(static_cast<std::size_t>(i)),
                  std::string(1, result_[0][static_cast<std::size_t>(i - 1)]));
    w->Command1->click();
    // Row r counts the columns with 13 - r hits: row 0 is thirteen, row 1 is twelve and row 13 is
    // zero.
    EXPECT_EQ(w->Grid1->textMatrix(0, 0), QStringLiteral("1^ categoria"));
    EXPECT_EQ(w->Grid1->textMatrix(0, 1), QStringLiteral(" 1"));
    // The system has one double and three triples, 2 * 3 * 3 * 3 = 54 columns. Changing one sign
    // of the winning column gives 1 column through the double and 2 through each triple: 1 + 3 * 2
    // = 7.
    EXPECT_EQ(w->Grid1->textMatrix(1, 1), QStringLiteral(" 7"));
    EXPECT_EQ(w->Grid1->textMatrix(13, 0), QStringLiteral("zero"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("colonna  1"));
    // The columns one sign away: 2 (the double), 3 and 5, 7 and 13, 19 and 37, sorted as text.
    EXPECT_EQ(list12(w), (QStringList{QStringLiteral("colonna  13"), QStringLiteral("colonna  19"),
                                      QStringLiteral("colonna  2"), QStringLiteral("colonna  3"),
                                      QStringLiteral("colonna  37"), QStringLiteral("colonna  5"),
                                      QStringLiteral("colonna  7")}));
    screenshot(w, "frmsp_checked");

    // No winning sign: every column scores 0.
    type(w, std::string(13, ' '));
    w->Command1->click();
    EXPECT_EQ(w->Grid1->textMatrix(13, 1), QStringLiteral(" 54"));
    EXPECT_EQ(w->Grid1->textMatrix(0, 1), QStringLiteral(" 0"));
    EXPECT_TRUE(w->Label3->text().isEmpty());
    EXPECT_EQ(w->List1->count(), 0);
}

TEST_F(FrmspTest, OnlyOneXAndTwoAreSignsAndDeleteEmptiesACell) {
    develop();
    DialogResponder none;
    frmsp* w = openChecking();
    w->Grid2->setCurrent(4, 3);
    // The lower case letter is stored as "X", in the grid and in the model alike.
    QTest::keyClicks(w->Grid2, QStringLiteral("x"));
    EXPECT_EQ(w->Grid2->textMatrix(4, 3), QStringLiteral("X"));
    // Refused keys must leave the earlier sign in place and not move the current row.
    QTest::keyClicks(w->Grid2, QStringLiteral("3a"));
    EXPECT_EQ(w->Grid2->textMatrix(4, 3), QStringLiteral("X"));
    EXPECT_EQ(w->Grid2->row(), 4);
    EXPECT_EQ(corvane::model().col_vinc(4), "X");
    QTest::keyClick(w->Grid2, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(corvane::model().col_vinc(4), "X") << "Shift+Delete is not Delete";
    QTest::keyClick(w->Grid2, Qt::Key_Delete);
    EXPECT_TRUE(w->Grid2->textMatrix(4, 3).isEmpty());
    EXPECT_EQ(corvane::model().col_vinc(4), "");
    // Only the sign column can be current.
    w->Grid2->setCurrent(5, 0);
    EXPECT_EQ(w->Grid2->col(), 3);
}

TEST_F(FrmspTest, AColumnTakenFromTheArchiveIsMarkedAndKeptBetweenOpenings) {
    develop();
    {
        // An archive column with a void match.
        db::Database d = db::Database::open((folder_ / "colonne.mdb").string(),
                                            corvane::connect(corvane::PasswordKey::Columns));
        d.execute("DELETE FROM col");
        // Match 1 becomes "-" and the other twelve signs stay those of the first developed column.
        d.execute("INSERT INTO col (data, conc, colonna) VALUES ('1990-1991', 1, ?)",
                  {"-" + result_[0].substr(1)});
        d.execute("INSERT INTO col (data, conc, colonna) VALUES ('1990-1991', 2, '111')"); // not listed
    }
    DialogResponder none;
    frmsp* w = openChecking();
    EXPECT_FALSE(w->DBGrid1->isVisible());
    w->Command3->click();
    EXPECT_TRUE(w->DBGrid1->isVisible());
    EXPECT_TRUE(w->Label5->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("C&hiudi archivio"));
    // Two records were inserted, but the one with three signs instead of 13 is left out of the
    // list.
    ASSERT_EQ(w->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data"));
    screenshot(w, "frmsp_archive");
    w->Command4->click(); // no save frame while the list is open
    EXPECT_FALSE(w->Frame1->isVisible());
    // The handler is called directly, without a mouse event, so the row has to be made current
    // beforehand.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 0));
    w->DBGrid1_DblClick();
    EXPECT_FALSE(w->DBGrid1->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Ca&rica da archivio"));
    EXPECT_EQ(w->Grid2->textMatrix(1, 3), QStringLiteral("-"));
    EXPECT_EQ(w->Grid2->cellBackColor(1, 3), QColor(0, 255, 255));
    EXPECT_EQ(corvane::model().vinc_colore(1), 11);
    w->Command1->click();
    EXPECT_EQ(w->Grid1->textMatrix(0, 1), QStringLiteral(" 0")) << "a void match never hits";
    // With match 1 void the best score is 12. Match 1 is a triple, so three columns share the
    // other twelve signs and differ only there.
    EXPECT_EQ(w->Grid1->textMatrix(1, 1), QStringLiteral(" 3"));

    // Closed and opened again: the column and its colours stay, the results are empty.
    w->Command2->click();
    // The sign and its colour have to come back from the model, while the counts of the last check
    // are not restored.
    openChecking();
    EXPECT_EQ(w->Grid2->textMatrix(1, 3), QStringLiteral("-"));
    EXPECT_EQ(w->Grid2->cellBackColor(1, 3), QColor(0, 255, 255));
    EXPECT_EQ(w->Grid2->textMatrix(2, 3), QString::fromStdString(result_[0].substr(1, 1)));
    EXPECT_TRUE(w->Grid1->textMatrix(0, 1).isEmpty());
    // A typed sign takes the normal background again.
    w->Grid2->setCurrent(1, 3);
    QTest::keyClicks(w->Grid2, QStringLiteral("1"));
    EXPECT_EQ(w->Grid2->cellBackColor(1, 3), QColor(Qt::white));
    // The mark is cleared in the model too; otherwise the cell would be coloured again at the next
    // opening.
    EXPECT_EQ(corvane::model().vinc_colore(1), 0);
}

TEST_F(FrmspTest, AfterNuovoTheEmptiedWinningColumnCarriesNoArchiveMark) {
    develop();
    DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
    frmsp* w = openChecking();
    w->Command3->click();
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 0));
    w->DBGrid1_DblClick();
    // Stops the test if the archive column brought no mark, because the white cells expected at
    // the end would then prove nothing.
    ASSERT_EQ(w->Grid2->cellBackColor(1, 3), QColor(0, 255, 255));
    w->Command2->click();

    main_->cmdnew->click();
    develop();
    openChecking();
    // w still points to the window of the first opening, so this also shows that its old cells
    // were emptied.
    for (int i = 1; i <= 13; ++i) {
        EXPECT_TRUE(w->Grid2->textMatrix(i, 3).isEmpty()) << i;
        EXPECT_EQ(w->Grid2->cellBackColor(i, 3), QColor(Qt::white)) << i;
    }
}

TEST_F(FrmspTest, SaveWritesACompleteColumnOnceAndRefreshesTheList) {
    develop();
    // Contest and date are set before the opening, because the save boxes are expected to be
    // filled from them: contest 7 and the year 2002.
    main_->Text4->setText(QStringLiteral("7"));
    main_->Text5->setText(QStringLiteral("12/05/2002"));
    DialogResponder none;
    frmsp* w = openChecking();
    EXPECT_EQ(w->MaskEdBox1->text(), QStringLiteral("2002"));
    EXPECT_EQ(w->MaskEdBox2->text(), QStringLiteral("7"));
    w->Command4->click();
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Command4->isEnabled());
    // The label completes the season with the year after the one in the box, 2002 giving 2003.
    EXPECT_EQ(w->Label1->text(), QStringLiteral(" 2003"));
    screenshot(w, "frmsp_save");
    w->Command3->click(); // the list cannot open over the save frame
    EXPECT_FALSE(w->DBGrid1->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Ca&rica da archivio"));

    // Twelve signs and an empty last cell, to be refused as incomplete with the save frame still
    // open.
    type(w, result_[5].substr(0, 12) + " ");
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command5->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text,
                  QStringLiteral("La colonna vincente deve avere tutti i 13 segni (1, X, 2 oppure -)."));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_TRUE(w->Frame1->isVisible());
    }
    type(w, result_[5]);
    // Counted after the refused save, so the difference of one belongs to the complete column
    // alone.
    const int before = w->DBGrid1->model()->rowCount();
    w->Command5->click();
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Command4->isEnabled());
    // The list is hidden at this point, yet its model must already contain the new record.
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), before + 1);
    {
        db::Database d = db::Database::open((folder_ / "colonne.mdb").string(),
                                            corvane::connect(corvane::PasswordKey::Columns));
        // Read through a separate connection, so the record is checked in the database and not
        // just in the grid. The season is stored as "2002-2003", built from both years.
        db::Recordset rs = d.query("SELECT * FROM col WHERE data = '2002-2003' AND conc = 7");
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.field("colonna").toString(), result_[5]);
    }
    // The same season and contest again.
    w->Command4->click();
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // The typed column is still complete, so the season and contest already present are the reason
    // for this refusal.
    w->Command5->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text,
              QStringLiteral("Il concorso n. 7 del campionato 2002-2003 è già nell'archivio."));
    w->Command6->click();
    EXPECT_FALSE(w->Frame1->isVisible());
}

TEST_F(FrmspTest, AReducedSystemIsCheckedOnItsReducedColumns) {
    develop();
    reduce({0, 1, 2, 20, 53});
    DialogResponder none;
    frmsp* w = openChecking();
    // The rebuild counts the five reduced columns, not the 54 developed ones.
    EXPECT_EQ(corvane::progress_window(corvane::Command::frmbar3)->bar()->value(), 5);
    type(w, result_[3]);
    w->Command1->click();
    // Index 3 is shown as number 4, since the window counts from 1.
    EXPECT_EQ(w->Label3->text(), QStringLiteral("colonna  4"));
    long total = 0;
    for (int r = 0; r < 14; ++r)
        total += w->Grid1->textMatrix(r, 1).trimmed().toLong();
    // A column falls into exactly one of the 14 categories, so the counts must add up to the five
    // columns checked.
    EXPECT_EQ(total, 5);
    screenshot(w, "frmsp_reduced");
}

} // namespace
