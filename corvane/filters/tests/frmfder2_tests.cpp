// The derived formulas window "Formule derivate" off-screen, opened from the main window of a
// started Corvane: its controls, typing numbers and switching formulas with the sum check, the
// chart over a fixture archive with its coverage, scroll bar and duplicates question, "Top N",
// reset, closing, the settings through a saved system and a development compared with a direct
// count.

#include "charts/barchart.h"
#include "corvane/core/SystemFile.h"
#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/frmfder2.h"
#include "forms/flexgrid.h"
#include "forms/spinner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

using corvane::Byte;
using corvane::frmfder2;
using corvane::Long;
using corvane::model;
using corvane::Module1;
using corvane::Variant;
using corvane::testing::FilterWindowsFixture;
using dialogs::Answer;
using dialogs::DialogResponder;

// Both "Traccia grafico" and "Top N" are expected to show this same text when the archive yields
// no column to count.
const QString kNoColumns = QStringLiteral(
    "Calcolo impossibile. Le impostazioni per i calcoli basati sull'archivio colonne non sono corrette. "
    "Controllare il quadro \"Archivio colonne\" sotto la voce \"Opzioni\" del menu \"Strumenti\".");
const QString kResetFormulas =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le formule.   Continuare ?");
const QString kSum = QStringLiteral("La somma dei valori nelle tre caselle deve essere 13 !");

// std::count returns a signed difference type; the cast to int lets the result be compared with
// the plain numbers of a formula.
int count(const std::string& col, char s) {
    return static_cast<int>(std::count(col.begin(), col.end(), s));
}

// A column with `ones` "1" and `draws` "X", the rest "2".
std::string column(int ones, int draws) {
    // `ones` and `draws` together must not exceed 13: a negative rest cast to size_t becomes a
    // huge length and the string constructor throws. column(5, 4) gives "11111XXXX2222"; only the
    // totals matter to these tests, so the signs simply stand in blocks.
    return std::string(static_cast<std::size_t>(ones), '1') +
           std::string(static_cast<std::size_t>(draws), 'X') +
           std::string(static_cast<std::size_t>(13 - ones - draws), '2');
}

// Drives the window through its real grid, by key and mouse events, and builds archives from
// counts. The tests then compare the grid on screen with the values held in model(), which have to
// agree.
class Frmfder2Test : public FilterWindowsFixture {
  protected:
    frmfder2* openFormulas() { return open<frmfder2>(main_->cmdform, "frmfder2"); }
    // Types the digits of `text` into cell (row, col), entering the cell first.
    static void type(frmfder2* w, int row, int col, const char* text) {
        // Entering the cell makes the digits begin a new number. Typing "1" where "2" stands must
        // therefore leave 1 and not 21, which the sum check test relies on in row 3.
        w->MSFlexGrid1->setCurrent(row, col);
        for (const char* c = text; *c; ++c)
            QTest::keyClick(w->MSFlexGrid1, *c);
    }
    // Types a formula into a row and switches it on.
    static void formula(frmfder2* w, int row, int ones, int draws) {
        // The third number is derived, so the row sums to 13 and switching it on raises no
        // message: formula(w, 4, 5, 4) types 5, 4 and 4 into row 4. A number that comes out as 0
        // is typed as "0" and not left empty.
        type(w, row, 1, std::to_string(ones).c_str());
        type(w, row, 2, std::to_string(draws).c_str());
        type(w, row, 3, std::to_string(13 - ones - draws).c_str());
        // The space bar toggles the "On" cell rather than setting it, so call this helper on a row
        // that is still off.
        w->MSFlexGrid1->setCurrent(row, 4);
        QTest::keyClick(w->MSFlexGrid1, Qt::Key_Space);
    }
    // Looks at the tick picture the user sees, not at the model. Tests that need both also read
    // fder(row, 4).
    static bool ticked(frmfder2* w, int row) { return !w->MSFlexGrid1->cellPicture(row, 4).isNull(); }
    // Archive rows of the season 2010-2011, each column `times` times.
    void archiveOf(const std::vector<std::pair<std::string, int>>& columns) {
        // Expands each pair into single rows, so {column(5, 4), 30} becomes 30 equal rows. The
        // repeat counts set the percentages that the chart has to show.
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& [col, times] : columns)
            for (int k = 0; k < times; ++k)
                rows.emplace_back("2010-2011", col);
        archive(rows);
    }
};

// Opens the window twice, by the button and then by the menu entry, and each time checks the
// place, the size and that the main window is locked until the close. The contents are checked on
// the first pass only.
TEST_F(Frmfder2Test, OpensFromItsButtonAndItsEntryShowingTheFormulaList) {
    // Collects message boxes for the whole test; the last line requires that opening and closing
    // raised none.
    DialogResponder none;
    for (int way = 0; way < 2; ++way) {
        if (way == 0)
            main_->cmdform->click();
        else
            main_->mnucondfder->trigger();
        auto* w = shown<frmfder2>(QStringLiteral("frmfder2"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Formule derivate"));
        // Positions and sizes are given in twips, 1440 to the inch, and must be converted before
        // they are compared with Qt's pixels.
        EXPECT_EQ(w->pos(), main_->pos() + QPoint(forms::twipsToPx(1000), forms::twipsToPx(1300)));
        EXPECT_EQ(forms::formOuterSizePx(w), forms::twipsSize(4230, 4440));
        EXPECT_FALSE(w->widened());
        EXPECT_FALSE(main_->isEnabled());
        if (way == 0) {
            forms::FlexGrid* g = w->MSFlexGrid1;
            // One heading row plus 105 formulas: three numbers from 0 up that sum to 13 can be
            // chosen in 15 * 14 / 2 = 105 ways. The five columns are the row number, the three
            // counts and the switch.
            EXPECT_EQ(g->rows(), 106);
            EXPECT_EQ(g->cols(), 5);
            EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("1"));
            EXPECT_EQ(g->textMatrix(0, 2), QStringLiteral("X"));
            EXPECT_EQ(g->textMatrix(0, 3), QStringLiteral("2"));
            EXPECT_EQ(g->textMatrix(0, 4), QStringLiteral("On"));
            EXPECT_EQ(g->textMatrix(105, 0), QStringLiteral("105"));
            EXPECT_EQ(g->row(), 1);
            EXPECT_EQ(g->col(), 1);
            EXPECT_EQ(w->Check2->text(), QStringLiteral("Abilita"));
            EXPECT_EQ(w->Frame1->title(), QStringLiteral("Top N:"));
            EXPECT_EQ(w->Command4->text(), QStringLiteral("Ca&lcola"));
            EXPECT_EQ(w->Command4->toolTip(), QStringLiteral("Formule a probabilità maggiore"));
            EXPECT_EQ(w->Command8->text(), QStringLiteral("?"));
            EXPECT_EQ(w->Command2->toolTip(), QStringLiteral("Traccia grafico"));
            EXPECT_EQ(w->Command3->text(), QStringLiteral("C&ancella"));
            EXPECT_EQ(w->Command1->text(), QStringLiteral("&Chiudi"));
            EXPECT_EQ(w->Command5->text(), QStringLiteral("&Nascondi"));
            EXPECT_EQ(w->Command5->toolTip(), QStringLiteral("Nascondi grafico"));
            EXPECT_FALSE(w->HScroll1->isEnabled());
            const std::vector<corvane::FormulaCount>& t = w->formulas();
            // The size is asserted first because the lines below index up to 104. The table runs
            // by "1" and then by "X": with no "1" there are 14 entries, X = 0 to 13 at indexes 0
            // to 13, so 1-0-12 comes at index 14. The third field is the archive count, still 0
            // because nothing has been calculated.
            ASSERT_EQ(t.size(), 105u);
            EXPECT_EQ(t[0], (corvane::FormulaCount{0, 0, 0}));
            EXPECT_EQ(t[13], (corvane::FormulaCount{0, 13, 0}));
            EXPECT_EQ(t[14], (corvane::FormulaCount{1, 0, 0}));
            EXPECT_EQ(t[104], (corvane::FormulaCount{13, 0, 0}));
            corvane::testing::save_screenshot(w, "frmfder2");
        }
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(main_->isEnabled());
    }
    EXPECT_TRUE(none.shown().empty());
}

// Follows single rows through typing, switching, refusal, deletion and reopening. After each step
// the grid and fder have to agree, where columns 1 to 3 hold the numbers and column 4 the switch.
TEST_F(Frmfder2Test, CellsTakeTwoDigitsAndAFormulaSwitchesOnOnlyWhenItsNumbersSumTo13) {
    Module1& m = model();
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    forms::FlexGrid* g = w->MSFlexGrid1;
    DialogResponder none;
    type(w, 1, 1, "13");
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("13"));
    // The model follows each keystroke: the value is there while the cell is still current, with
    // no need to leave it or close the window.
    EXPECT_EQ(m.fder(1, 1), Variant(13));
    QTest::keyClick(g, '5');
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("5")) << "a third digit starts over";
    EXPECT_EQ(m.fder(1, 1), Variant(5));
    QTest::keyClick(g, 'a');
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("5"));
    // 13 in the "1" cell alone is the formula 13, 0, 0.
    type(w, 2, 1, "13");
    g->setCurrent(2, 4);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_TRUE(ticked(w, 2));
    EXPECT_EQ(m.fder(2, 4), Variant(1));
    EXPECT_TRUE(none.shown().empty());
    // 12 and 14 are refused and leave the formula off; a click switches as the space bar does.
    type(w, 3, 1, "6");
    type(w, 3, 2, "6");
    // The empty string leaves the third cell blank, giving 6 + 6 + 0 = 12; "2" gives 14. So the
    // check is tried on both sides of 13.
    for (const char* third : {"", "2"}) {
        if (*third) type(w, 3, 3, third);
        // Created anew in each round, so that the count of one message refers to this click alone.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // Item views take mouse events on their viewport, and visualRect gives viewport
        // coordinates. Sending the click to the grid itself would miss the cell.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->cells()->index(3, 4)).center());
        ASSERT_EQ(r.shown().size(), 1u) << third;
        EXPECT_EQ(r.last().text, kSum);
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_FALSE(ticked(w, 3));
        EXPECT_EQ(m.fder(3, 4), Variant(0));
    }
    // The 1 replaces the 2 typed before, so the row is now 6 + 6 + 1 = 13 and the same click is
    // accepted.
    type(w, 3, 3, "1");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->cells()->index(3, 4)).center());
    EXPECT_TRUE(ticked(w, 3));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->cells()->index(3, 4)).center());
    EXPECT_FALSE(ticked(w, 3)) << "a second click switches it off";
    // A digit typed into a row that is on, or Delete there, switches it off.
    g->setCurrent(2, 4);
    QTest::keyClick(g, Qt::Key_Space);
    type(w, 2, 2, "0");
    EXPECT_FALSE(ticked(w, 2));
    EXPECT_EQ(m.fder(2, 4), Variant(0));
    g->setCurrent(2, 4);
    QTest::keyClick(g, Qt::Key_Space);
    ASSERT_TRUE(ticked(w, 2));
    // Delete acts on the current cell, so the cursor has to leave the "On" column first. Removing
    // the 13 stores 0 and the row no longer sums to 13, hence the switch goes off with it.
    g->setCurrent(2, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->textMatrix(2, 1), QString());
    EXPECT_EQ(m.fder(2, 1), Variant(0));
    EXPECT_FALSE(ticked(w, 2));
    // Closing with "Abilita" ticked but no formula on clears it.
    w->Check2->click();
    // The flag is set at the click, even with no formula on; it is the closing that drops it.
    EXPECT_EQ(m.fder_on, Variant(1));
    w->close();
    EXPECT_EQ(m.fder_on, Variant(0));
    w = openFormulas();
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(3, 3), QStringLiteral("1"));
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(2, 1), QString()) << "a row with every number 0 shows empty";
    w->close();
}

// Each share is the formula's count over all archive columns, in percent, and the coverage is the
// sum of the shares of the rows switched on. 5-4-4 has 30 of 200 columns, so 15.
TEST_F(Frmfder2Test, TheChartShowsTheShareOfEachFormulaAndTheCoverage) {
    // 200 columns: 30 with 5 "1" and 4 "X", 170 with other formulas.
    archiveOf({{column(5, 4), 30}, {column(6, 4), 100}, {column(0, 0), 70}});
    DialogResponder none;
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    // No formula on: ten empty points and the coverage "0".
    w->Command2->click();
    EXPECT_TRUE(w->widened());
    // Only the width grows to make room for the chart; the height stays at 4440 twips.
    EXPECT_EQ(forms::formOuterSizePx(w), forms::twipsSize(4230 + 6000 + 100, 4440));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0"));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(w->MSChart1->rowLabel(k), QString());
        EXPECT_EQ(w->MSChart1->data(k, 1), 0);
    }
    EXPECT_FALSE(w->HScroll1->isEnabled());
    // Points follow the order of the rows and are labelled with the row number, so row 4 is point
    // 1 and row 9 point 2. 1-1-11 is in no archive column and still takes a point, with value 0.
    formula(w, 4, 5, 4);
    formula(w, 9, 1, 1);
    w->Command2->click();
    // The decimal comma stays even when no decimals follow it, unlike the bare "0" shown with no
    // formula on.
    EXPECT_EQ(w->Label6->text(), QStringLiteral("15,"));
    EXPECT_EQ(w->MSChart1->rowLabel(1), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(w->MSChart1->data(1, 1), 15.0);
    EXPECT_EQ(w->MSChart1->rowLabel(2), QStringLiteral("9"));
    EXPECT_EQ(w->MSChart1->data(2, 1), 0);
    EXPECT_EQ(w->MSChart1->rowLabel(3), QString());
    EXPECT_EQ(model().st_ncol, 200);
    // The whole table ordered by count: 6-4-3 first, then 0-0-13, then 5-4-4.
    EXPECT_EQ(w->formulas()[0], (corvane::FormulaCount{6, 4, 100}));
    EXPECT_EQ(w->formulas()[1], (corvane::FormulaCount{0, 0, 70}));
    EXPECT_EQ(w->formulas()[2], (corvane::FormulaCount{5, 4, 30}));
    corvane::testing::save_screenshot(w, "frmfder2_chart");
    w->Command5->click();
    EXPECT_FALSE(w->widened());
    EXPECT_EQ(w->Label6->text(), QStringLiteral("15,")) << "the chart keeps its content";
    EXPECT_TRUE(none.shown().empty());

    // The same formula in two rows asks once per pair; No leaves chart and coverage as they were,
    // Yes counts it twice.
    formula(w, 20, 5, 4);
    {
        // Rows 4 and 20 make a single pair, hence a single question.
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        w->Command2->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text,
                  QStringLiteral("Attenzione: ci sono delle formule duplicate. Il risultato del calcolo "
                                 "potrebbe non avere senso. Continuare?"));
        EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
        EXPECT_EQ(r.last().buttons, dialogs::vbYesNo);
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    }
    // The window was narrowed before this click and must still be narrow: refusing stops the work
    // before the chart is opened, and the busy pointer has to be taken back on this path too.
    EXPECT_EQ(w->Label6->text(), QStringLiteral("15,"));
    EXPECT_FALSE(w->widened());
    EXPECT_FALSE(forms::busyPointer());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        w->Command2->click();
        EXPECT_EQ(r.shown().size(), 1u);
    }
    // Rows 4 and 20 each add 15 and row 9 adds 0, so the doubled formula brings the coverage to
    // 30.
    EXPECT_EQ(w->Label6->text(), QStringLiteral("30,"));
    EXPECT_EQ(w->MSChart1->rowLabel(3), QStringLiteral("20"));
    w->close();
}

TEST_F(Frmfder2Test, TheScrollBarWalksTheFormulasSwitchedOnTenAtATime) {
    // Five columns, so one column is worth 20 percent: 2-2-9 has 80 and 3-0-10 has 20.
    archiveOf({{column(2, 2), 4}, {column(3, 0), 1}});
    Module1& m = model();
    // 25 formulas on: rows 1 to 25 hold a = 0..24 / 13, b = 0.
    for (std::size_t r = 1; r <= 25; ++r) {
        // The remainder keeps the number within 0 to 13: row 14 gets 13, row 15 starts again at 0
        // and row 25 gets 10. Filling the model before the window opens spares the typing, since
        // the window loads its list from there.
        const int a = static_cast<int>((r - 1) % 14);
        m.fder(r, 1) = static_cast<Byte>(a);
        m.fder(r, 2) = 0;
        m.fder(r, 3) = static_cast<Byte>(13 - a);
        m.fder(r, 4) = 1;
    }
    // Row 7 would be 6-0-7, the same as row 21. Changing it gives the archive's 2-2-9 a place in
    // the list and leaves row 21 without a partner, so 10 pairs remain of 11.
    m.fder(7, 1) = 2; // row 7: 2, 2, 9
    m.fder(7, 2) = 2;
    m.fder(7, 3) = 9;
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    // Rows 15 to 25 repeat rows 1 to 11, but for row 7.
    DialogResponder yes([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbYes); });
    w->Command2->click();
    EXPECT_EQ(yes.shown().size(), 10u) << "once for each pair of equal formulas";
    ASSERT_TRUE(w->HScroll1->isEnabled());
    EXPECT_EQ(w->HScroll1->minimum(), 0);
    // 25 formulas less the 10 on view: at 15 the last page is full and ends exactly at formula 25.
    EXPECT_EQ(w->HScroll1->maximum(), 15);
    EXPECT_EQ(w->HScroll1->value(), 0);
    EXPECT_EQ(w->MSChart1->rowLabel(7), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(w->MSChart1->data(7, 1), 80.0);
    // The bar's value is the number of formulas skipped, so 6 puts the seventh at point 1. Every
    // row from 1 to 25 is on, so position and row number coincide here.
    w->HScroll1->setValue(6);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(w->MSChart1->rowLabel(k), QString::number(6 + k));
    EXPECT_DOUBLE_EQ(w->MSChart1->data(1, 1), 80.0) << "entry 7 is row 7";
    w->HScroll1->setValue(15);
    EXPECT_EQ(w->MSChart1->rowLabel(1), QStringLiteral("16"));
    EXPECT_EQ(w->MSChart1->rowLabel(10), QStringLiteral("25"));
    // Point 3 after skipping 15 is row 18, where 17 % 14 = 3 gives 3-0-10: one column of five.
    EXPECT_DOUBLE_EQ(w->MSChart1->data(3, 1), 20.0) << "row 18: 3, 0, 10";
    w->close();
}

TEST_F(Frmfder2Test, AnArchiveWithoutColumnsShowsAQuestionMarkAndChangesNothing) {
    // The only row has a "-" among its signs, and the test expects st_ncol to remain 0.
    archive({{"2000-2001", "11111-XXX2222"}});
    model().stag_in = 2000;
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    formula(w, 1, 4, 4);
    // The order matters for the last check: "Traccia grafico" leaves "?" in the coverage, which
    // "Top N" then has to empty.
    for (QPushButton* b : {w->Command2, w->Command4}) {
        // Without a number from 1 to 105 the button would answer with its range message and never
        // get to the archive.
        if (b == w->Command4) w->msktopn->setText(QStringLiteral("5"));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        b->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kNoColumns);
        EXPECT_FALSE(forms::busyPointer());
        EXPECT_EQ(model().st_ncol, 0);
        // "Top N" replaces the list, so this also shows that it does not clear the old rows before
        // it has columns to count.
        EXPECT_TRUE(ticked(w, 1)) << "the list is unchanged";
        EXPECT_EQ(model().fder(1, 1), Variant(4));
        EXPECT_FALSE(w->widened());
        // "Traccia grafico" shows "?" as the coverage, "Top N" empties it.
        EXPECT_EQ(w->Label6->text(), b == w->Command2 ? QStringLiteral("?") : QString());
    }
    w->close();
}

TEST_F(Frmfder2Test, AnArchiveThatCannotBeOpenedIsReportedOnceAndTheListStays) {
    archiveOf({{column(4, 4), 2}});
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    formula(w, 1, 4, 4);
    // A half-typed row, to see that unfinished input outlives the failure as well as a formula
    // that is on.
    type(w, 2, 1, "7");
    // Removed only now, with the window already open, so the failure comes when a button reads the
    // archive.
    std::filesystem::remove(folder_ / "colonne.mdb");
    w->msktopn->setText(QStringLiteral("5"));
    for (QPushButton* b : {w->Command2, w->Command4}) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        b->click();
        // Exactly one message: the failure must not be followed by the one about an archive
        // without columns.
        ASSERT_EQ(r.shown().size(), 1u) << "the failure only";
        EXPECT_EQ(r.last().text, QStringLiteral("Impossibile aprire l'archivio delle colonne vincenti."));
        EXPECT_FALSE(forms::busyPointer());
        EXPECT_TRUE(ticked(w, 1)) << "the list is unchanged";
        EXPECT_EQ(model().fder(1, 1), Variant(4));
        EXPECT_EQ(w->MSFlexGrid1->textMatrix(2, 1), QStringLiteral("7"));
        EXPECT_EQ(model().fder(2, 1), Variant(7));
        EXPECT_FALSE(w->widened());
    }
    EXPECT_TRUE(w->isVisible());
    w->close();
}

TEST_F(Frmfder2Test, TopNReplacesTheListWithTheFormulasMostFrequentInTheArchive) {
    Module1& m = model();
    // Counts 5, 3, 3, 1 for four formulas; 3-3-7 and 4-2-7 tie, and the exchanges put 4-2-7
    // first although 3-3-7 comes first in the table.
    archiveOf({{column(6, 6), 5}, {column(3, 3), 3}, {column(4, 2), 3}, {column(0, 13), 1}});
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    // One row on and one only begun, both beyond the rows that "Top N" will fill: the refusals
    // must keep the first, the later success must wipe both.
    formula(w, 50, 1, 1);
    type(w, 60, 1, "7");
    for (const char* text : {"", "0"}) {
        w->msktopn->setText(QString::fromUtf8(text));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command4->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore tra 1 e 105 nella casella 'Top N'"));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_TRUE(ticked(w, 50));
    }
    DialogResponder none;
    w->msktopn->setText(QStringLiteral("3"));
    w->Command4->click();
    const std::vector<std::array<int, 3>> top = {{6, 6, 1}, {4, 2, 7}, {3, 3, 7}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(w->MSFlexGrid1->textMatrix(r, c), QString::number(top[r - 1][c - 1]));
            EXPECT_EQ(m.fder(r, c), Variant(top[r - 1][c - 1]));
        }
        EXPECT_TRUE(ticked(w, r));
        EXPECT_EQ(m.fder(r, 4), Variant(1));
    }
    // Row 4 is the first after the three results; 50 and 60 held the earlier entries. Grid and
    // model are both cleared.
    for (int r : {4, 50, 60}) {
        EXPECT_EQ(w->MSFlexGrid1->textMatrix(r, 1), QString());
        EXPECT_FALSE(ticked(w, r));
        EXPECT_EQ(m.fder(r, 1), Variant(0));
        EXPECT_EQ(m.fder(r, 4), Variant(0));
    }
    EXPECT_EQ(w->MSFlexGrid1->row(), 1);
    EXPECT_EQ(m.fder_on, Variant(0)) << "the enable flag is not changed";
    EXPECT_TRUE(none.shown().empty());

    // More than the archive had: only those rows, and the message names their number.
    w->msktopn->setText(QStringLiteral("999"));
    // 999 is cut to 105 and so passes the range check. Only four formulas occur in the archive,
    // and the one message expected is the one naming that number.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command4->click();
    EXPECT_EQ(w->msktopn->displayText(), QStringLiteral("105"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text,
              QStringLiteral(
                  "Attenzione: è stato possibile mostrare solo le prime 4 formule derivate più frequenti."));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    // The fourth and last row is 0-13-0, the formula with a single column; those never seen are
    // not used to fill up the list.
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(4, 2), QStringLiteral("13"));
    EXPECT_TRUE(ticked(w, 4));
    EXPECT_FALSE(ticked(w, 5));
    w->close();
    w = openFormulas();
    // The number in the box lasts only as long as the window, while the list it produced is kept
    // in the model.
    EXPECT_EQ(w->msktopn->value(), 0) << "opened again, the box is empty";
    EXPECT_TRUE(ticked(w, 4));
    w->close();
}

// Cancel must change nothing and OK must empty grid and model. The enable flag outlives the reset
// and falls only at closing, by the rule that it needs a formula switched on.
TEST_F(Frmfder2Test, ResetAsksAndEmptiesTheListButLeavesAbilita) {
    Module1& m = model();
    frmfder2* w = openFormulas();
    ASSERT_NE(w, nullptr);
    DialogResponder none;
    formula(w, 5, 4, 5);
    w->Check2->click();
    {
        // The inner responder receives the dialogs of its own block, which is why `none` can still
        // be required empty at the end.
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w->reset_Click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kResetFormulas);
        EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
    }
    EXPECT_TRUE(ticked(w, 5));
    EXPECT_EQ(m.fder(5, 2), Variant(5));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
    }
    EXPECT_FALSE(ticked(w, 5));
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(5, 2), QString());
    for (std::size_t f = 1; f <= 4; ++f)
        EXPECT_EQ(m.fder(5, f), Variant(0));
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(m.fder_on, Variant(1));
    EXPECT_EQ(w->MSFlexGrid1->row(), 1);
    EXPECT_EQ(w->MSFlexGrid1->col(), 1);
    w->close();
    EXPECT_EQ(m.fder_on, Variant(0)) << "closing clears it: no formula is on";
    EXPECT_TRUE(none.shown().empty());
}

// Saves two formulas that are on, one of them in the last row, and one incomplete row, then clears
// the model and loads the file.
TEST_F(Frmfder2Test, SettingsComeBackThroughASavedSystem) {
    Module1& m = model();
    DialogResponder none;
    frmfder2* w = openFormulas();
    formula(w, 2, 3, 4);
    formula(w, 105, 13, 0);
    type(w, 7, 2, "9");
    w->Check2->click();
    w->close();
    m.sist_snap();
    m.annulla = false;
    const std::string file = (folder_ / "formule.cv2").string();
    corvane::save_system(m, file);
    corvane::new_system(m);
    // Shows that the model really was emptied, so what follows can only come from the file.
    EXPECT_EQ(m.fder(2, 1), Variant(0));
    corvane::open_system(m, file);
    w = openFormulas();
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(2, 3), QStringLiteral("6"));
    EXPECT_TRUE(ticked(w, 2));
    EXPECT_TRUE(ticked(w, 105));
    // Row 7 has a number other than 0, so its remaining cells come back as "0"; a row holding
    // nothing but zeros is shown empty instead.
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(7, 1), QStringLiteral("0"));
    EXPECT_EQ(w->MSFlexGrid1->textMatrix(7, 2), QStringLiteral("9"));
    EXPECT_FALSE(ticked(w, 7));
    // The flag survived the closing before the save because formulas were on.
    EXPECT_TRUE(w->Check2->isChecked());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Compares the columns kept by a development with a set built by testing each column directly
// against the three formulas.
TEST_F(Frmfder2Test, ADevelopmentKeepsTheColumnsWithAFormulaSwitchedOn) {
    chooseForecast();
    DialogResponder none;
    frmfder2* w = openFormulas();
    formula(w, 1, 7, 4);
    formula(w, 2, 6, 7);
    formula(w, 3, 5, 5);
    // 8-5 would make a valid 8-5-0, so only the missing switch keeps it out; the direct count
    // leaves it out too.
    type(w, 4, 1, "8"); // typed but not switched on
    type(w, 4, 2, "5");
    w->Check2->click();
    w->close();
    const std::set<Long> accepted = elaborate();
    EXPECT_EQ(accepted, direct([](const std::string& c) {
                  // Two counts are enough, since a column has 13 signs and the third number
                  // follows. The formulas are alternatives: a column passes if it meets one of
                  // them.
                  const int ones = count(c, '1'), draws = count(c, 'X');
                  return (ones == 7 && draws == 4) || (ones == 6 && draws == 7) || (ones == 5 && draws == 5);
              }));
    // Two empty sets would also compare equal, so this makes sure that the comparison had
    // something to compare.
    EXPECT_FALSE(accepted.empty());
}

} // namespace
