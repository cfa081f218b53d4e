// The sequences, consecutiveness and interruptions windows off-screen, opened from the main window
// of a started Corvane: the grid's typing rules, the points windows following the row chosen, the
// band boxes with their caps and spinners, the closing rules (the windows that refuse to close
// with their bands inconsistent), the reset, the histories with their charts and the user's band
// charts, the settings through a saved system, and per filter a development whose accepted
// columns are counted directly.

#include "corvane/filters/RunHistories.h"
#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/GridPoints.h"
#include "corvane/filters/ui/frmcons.h"
#include "corvane/filters/ui/frmint.h"
#include "corvane/filters/ui/frmpti4.h"
#include "corvane/filters/ui/frmseq.h"
#include "corvane/outputs/ui/frmstcf.h"
#include "corvane/outputs/ui/frmstif.h"
#include "corvane/outputs/ui/frmstseq.h"
#include "forms/flexgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>

namespace {

using corvane::Long;
using corvane::model;
using corvane::Module1;
using corvane::Variant;
using dialogs::Answer;
using dialogs::DialogResponder;

// The consecutiveness and interruptions windows refuse to close with this same text, so both tests
// compare against it whole, accents and full stop included.
const QString kBadData = QStringLiteral("C'è un errore nei dati immessi.");
// Marks a sign in the forecast columns of the sequences grid and the header of a sequence whose
// "On" is set.
const QColor kCyan(0, 255, 255);
// The face of a consecutiveness button whose row has its "On" set; a row that merely has values
// allowed keeps the ordinary face.
const QColor kLightBlue(192, 192, 255);

class RunWindowsTest : public corvane::testing::FilterWindowsFixture {
  protected:
    // Keys typed into the grid at a cell.
    static void type(forms::FlexGrid* g, int row, int col, const char* keys) {
        // The keys go through the grid's own key handling, so a refused key leaves the cell as it
        // was, which the typing tests rely on. Rows are matches 1 to 13. A sequence n sits in grid
        // column n + 5: column 6 is sequence 1 and column 25 is sequence 20.
        g->setCurrent(row, col);
        QTest::keyClicks(g, QString::fromLatin1(keys));
    }
    // A text typed over the whole of a masked box.
    static void typeOver(QLineEdit* box, const char* text) {
        // Without the selection the digits would go in at the cursor, among those already there.
        // No Enter follows and no focus is moved, so a test that reads the model right after this
        // call also proves that the box stores while it is being typed in.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // Reads the colour from the palette's Button role, not from painted pixels, so a window must
    // set that role for these checks to see a change.
    static QColor face(QWidget* w) { return w->palette().color(QPalette::Button); }
};

// Lets model cells held as Variant be compared with plain integers. The cast drops a fraction, so
// a cell holding 2.7 would pass as 2.
int whole(const Variant& v) {
    return static_cast<int>(v.toDouble());
}

// ---- Sequences

TEST_F(RunWindowsTest, ASequenceIsTypedDownItsColumnFromMatchOne) {
    // A reference to the one shared model, so values the windows write are visible here at once,
    // and values written here are seen by the windows.
    Module1& m = model();
    // Holds no answers: the check at the end of the test that it was shown nothing proves that no
    // unexpected message came up. Where a message is expected, an inner responder with its own
    // answer takes it, and this one stays empty.
    DialogResponder none;
    auto* w = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    ASSERT_NE(w, nullptr);
    forms::FlexGrid* g = w->Grid1;
    // 14 rows are the header and 13 matches; 26 columns are the six fixed ones, 0 to 5, and 20
    // sequences.
    EXPECT_EQ(g->rows(), 14);
    EXPECT_EQ(g->cols(), 26);
    EXPECT_EQ(g->textMatrix(0, 0), QStringLiteral("In casa"));
    EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("Ospite"));
    EXPECT_EQ(g->textMatrix(0, 4), QStringLiteral("*"));
    EXPECT_EQ(g->textMatrix(0, 25), QStringLiteral("20"));
    EXPECT_EQ(g->textMatrix(13, 5).trimmed(), QStringLiteral("13"));
    // Every sign is chosen: the forecast columns show them on light cyan.
    EXPECT_EQ(g->textMatrix(4, 3), QStringLiteral("X"));
    EXPECT_EQ(g->cellBackColor(4, 3), kCyan);
    // The window opens with the current cell on the first match of sequence 1, ready for typing.
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->col(), 6);
    EXPECT_EQ(w->Check1->text(), QStringLiteral("&Abilita"));
    EXPECT_EQ(w->Command3->toolTip(), QStringLiteral("Imposta presenze sequela"));

    // A sequence must grow downwards from row 1 without gaps, so a sign in row 3 is refused while
    // the rows above it are empty.
    type(g, 3, 6, "X");
    EXPECT_TRUE(g->textMatrix(3, 6).isEmpty()) << "no sign above";
    type(g, 1, 6, "1");
    type(g, 2, 6, "x");
    // Row 3 may take a sign now that row 2 has one, so what refuses this key is the letter itself.
    // The small "x" typed just before was accepted and stored as a capital.
    type(g, 3, 6, "a");
    EXPECT_EQ(g->textMatrix(1, 6) + g->textMatrix(2, 6), QStringLiteral("1X"));
    EXPECT_TRUE(g->textMatrix(3, 6).isEmpty());
    // The model is indexed by match, then sequence, and holds a code in place of the sign: "1" is
    // 1, "X" is 2, "2" is 3, and 0 stands for an empty cell.
    EXPECT_EQ(whole(m.seq(1, 1)), 1);
    EXPECT_EQ(whole(m.seq(2, 1)), 2);
    type(g, 2, 6, "2");
    EXPECT_EQ(whole(m.seq(2, 1)), 3) << "a sign typed over another replaces it";

    // Clearing row 1 would leave the sign of row 2 hanging below a gap, so Delete works from the
    // bottom of the sequence upwards.
    g->setCurrent(1, 6);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->textMatrix(1, 6), QStringLiteral("1")) << "a sign below keeps it";
    g->setCurrent(2, 6);
    // With Shift held the key does nothing, even on the last sign, which could be cleared; the
    // plain Delete that follows clears it.
    QTest::keyClick(g, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(whole(m.seq(2, 1)), 3);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_TRUE(g->textMatrix(2, 6).isEmpty());
    EXPECT_EQ(whole(m.seq(2, 1)), 0);
    // A sequence of 13 signs; Delete in its last row.
    for (int r = 1; r <= 13; ++r)
        type(g, r, 25, "2");
    // Row 13 has no row beneath it to hold a sign, so the rule about a sign below must let this
    // Delete through without looking past the grid. Row 12 keeps its 3.
    g->setCurrent(13, 25);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(whole(m.seq(13, 20)), 0);
    EXPECT_EQ(whole(m.seq(12, 20)), 3);
    corvane::testing::save_screenshot(w, "frmseq");
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, ThePointsWindowOfASequenceFollowsTheGridsColumn) {
    Module1& m = model();
    DialogResponder none;
    // The second index is the number of occurrences plus one, so this allows sequence 1 to occur 3
    // times. Index 15 is the "On" of the sequence. Set before the window opens, it is what toggle
    // 3 must show later on.
    m.seq_pti(1, 4) = 1;
    auto* w = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    ASSERT_NE(w, nullptr);
    // Column 8 is sequence 3, as 8 - 5 = 3; the title of the points window and the row written in
    // the model both come from this current cell.
    w->Grid1->setCurrent(1, 8);
    w->Command3->click();
    corvane::GridPoints* p = w->points();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Presenze seq. n.3"));
    // The offset is given in twips relative to the sequences window and turned into pixels, so the
    // expected place follows the parent wherever it is.
    EXPECT_EQ(p->pos(), w->pos() + QPoint(forms::twipsToPx(5600), forms::twipsToPx(-270)));
    EXPECT_TRUE(w->isEnabled()) << "modeless";
    // Each click is stored at once, with no need to close the points window: toggle 2 sets index
    // 3, two occurrences, and Check2 sets index 15.
    p->toggle(2)->click();
    p->Check2->click();
    EXPECT_EQ(m.seq_pti(3, 3), 1);
    EXPECT_EQ(m.seq_pti(3, 15), 1);
    EXPECT_NE(w->Grid1->cellBackColor(0, 8), kCyan) << "painted when the points window is left";
    corvane::testing::save_screenshot(p, "frmpti5");
    // The model is already up to date, but the header is repainted when the sequences window
    // becomes active again. Without this call the next check would still find the old colour.
    w->activate();
    EXPECT_EQ(w->Grid1->cellBackColor(0, 8), kCyan);

    // Another column, then the points window again: it shows that sequence.
    w->Grid1->setCurrent(5, 6);
    // Activating the points window makes it read the grid's current column again. Column 6 gives
    // sequence 1, so toggle 3 comes from the value set at the start of the test, and the toggle 2
    // and "On" of sequence 3 must not linger.
    p->activate();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Presenze seq. n.1"));
    EXPECT_TRUE(p->toggle(3)->isChecked());
    EXPECT_FALSE(p->toggle(2)->isChecked());
    EXPECT_FALSE(p->Check2->isChecked());
    p->close();

    // A double click on a cell opens it on that column.
    const QPoint at = w->Grid1->visualRect(w->Grid1->model()->index(4, 10)).center();
    // The single click makes the cell current, as the first half of a real double click would.
    // Column 10 of the view is the grid's column 10, hence sequence 5.
    QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Presenze seq. n.5"));
    w->close();
    EXPECT_FALSE(p->isVisible()) << "closed with its window";
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, ClosingTheSequencesKeepsOnlySequencesWithSignsAndCounts) {
    Module1& m = model();
    DialogResponder none;
    auto* w = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    ASSERT_NE(w, nullptr);
    type(w->Grid1, 1, 6, "1");
    type(w->Grid1, 2, 6, "X");
    m.seq_pti(1, 3) = 1; // sequence 1: signs, a count and "On"
    m.seq_pti(1, 15) = 1;
    m.seq_pti(2, 15) = 1; // sequence 2: "On" and nothing else
    m.seq_pti(3, 2) = 1;  // sequence 3: a count and "On", no sign
    m.seq_pti(3, 15) = 1;
    // Ticks the filter as a whole, apart from the "On" of each sequence. Closing settles the two
    // together: a sequence keeps its "On" if it has both a sign and a count, and the filter stays
    // on if such a sequence is left.
    w->Check1->click();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m.seq_pti(1, 15), 1);
    // The flags are 0 or 1, so a zero sum means that both were cleared. Sequence 2 lacks signs and
    // counts, sequence 3 lacks signs.
    EXPECT_EQ(m.seq_pti(2, 15) + m.seq_pti(3, 15), 0);
    EXPECT_EQ(m.seq_on, 1);
    // The menu brings its check marks up to date on this signal. Nothing pops the menu up in an
    // off-screen test, so the signal has to be sent by hand before a mark is read.
    emit main_->mnucond->aboutToShow();
    EXPECT_TRUE(main_->mnucondseq->isChecked());

    // The header of the sequence left on is light cyan; a reset answered Cancel changes nothing.
    w = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    EXPECT_EQ(w->Grid1->cellBackColor(0, 6), kCyan);
    EXPECT_TRUE(w->Check1->isChecked());
    // The points window is opened here so that the reset can be judged by it too: Cancel must
    // leave it open, OK must close it.
    w->Command3->click();
    {
        // The answer is prepared before the click, because the question is asked and answered
        // inside it. The block ends this responder's life before the next one, with another
        // answer, is set up.
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Attenzione: questa operazione cancellerà tutte le sequele e "
                                                "le relative presenze. Continuare ?"));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    }
    EXPECT_EQ(w->Grid1->textMatrix(2, 6), QStringLiteral("X"));
    EXPECT_TRUE(w->points()->isVisible());
    EXPECT_EQ(m.seq_on, 1);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
    }
    EXPECT_TRUE(w->Grid1->textMatrix(1, 6).isEmpty());
    EXPECT_NE(w->Grid1->cellBackColor(0, 6), kCyan);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->points()->isVisible());
    // One sum covers the filter, the "On" of sequence 1 and a count each of sequences 1 and 3. The
    // count of sequence 3 had outlived the close, which cleared just its "On", so it takes the
    // reset to remove it.
    EXPECT_EQ(m.seq_on + m.seq_pti(1, 15) + m.seq_pti(1, 3) + m.seq_pti(3, 2), 0);
    EXPECT_EQ(whole(m.seq(2, 1)), 0);
    // Typing at once goes into row 1 of sequence 1.
    QTest::keyClicks(w->Grid1, QStringLiteral("2"));
    EXPECT_EQ(whole(m.seq(1, 1)), 3);
    w->close();
    emit main_->mnucond->aboutToShow();
    EXPECT_FALSE(main_->mnucondseq->isChecked());
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, TheSequenceHistoryCountsTheCurrentColumnsSequence) {
    Module1& m = model();
    m.stag_in = 2000;
    // For the sequence 11111 the three columns give different counts. Thirteen "1" hold it twice,
    // since occurrences do not overlap (13 / 5 = 2); the second column holds it once and the third
    // not at all. Each count from 0 to 2 therefore gets one column in three, 33 per cent with the
    // fraction dropped.
    archive({{"2000-2001", "1111111111111"}, {"2000-2001", "11111XXXXXXXX"}, {"2001-2002", "XXXXXXXXXXXXX"}});
    DialogResponder none;
    auto* w = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    ASSERT_NE(w, nullptr);
    for (int r = 1; r <= 5; ++r)
        type(w->Grid1, r, 7, "1");
    // Any row of the column will do for the history: the column picks the sequence, here 7 - 5 =
    // 2, and its length is taken from the signs typed, not from the current row.
    w->Grid1->setCurrent(3, 7);
    w->Command5->click();
    corvane::frmstseq* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(m.st_seqlen, 5);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Presenze storiche sequela n.2"));
    EXPECT_EQ(chart->pos(), w->pos() + QPoint(forms::twipsToPx(1800), forms::twipsToPx(-300)));
    // Unlike the points window, the chart blocks the sequences window, which must be enabled again
    // once the chart is closed.
    EXPECT_FALSE(w->isEnabled());
    // A sequence of five signs occurs at most twice: rows 0 to 2, the others empty.
    charts::BarChart* c = chart->MSChart1;
    // Chart rows count from 1 and occurrences from 0, so row k stands for k - 1 occurrences.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c->rowLabel(k), QString::number(k - 1));
        EXPECT_EQ(c->data(k, 1), 33) << k;
    }
    // The chart has 14 rows, enough for the 0 to 13 occurrences of a sequence of one sign. A
    // longer one leaves the rest without labels.
    for (int k = 4; k <= 14; ++k)
        EXPECT_TRUE(c->rowLabel(k).isEmpty()) << k;
    corvane::testing::save_screenshot(chart, "frmstseq");
    chart->Command2->click();
    EXPECT_TRUE(w->isEnabled());

    // An empty column: refused once the archive gives a column, by the frame's message before.
    w->Grid1->setCurrent(1, 12);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command5->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("La colonna prescelta non contiene nessuna sequela."));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    }
    EXPECT_FALSE(chart->isVisible());
    // The refusal comes after the calculation has begun, so the waiting pointer has to be put back
    // on this way out as well.
    EXPECT_FALSE(forms::busyPointer());
    // Both archived seasons start before 2002, so no column is left to count. The current column
    // of the grid is still empty, yet the message is now the one about the archive: that check
    // comes before the one on the sequence.
    m.stag_in = 2002;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command5->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Calcolo impossibile.")));
    }
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Consecutiveness

TEST_F(RunWindowsTest, BandBoxesStoreAsTheyChangeCappedAtThirteen) {
    Module1& m = model();
    DialogResponder none;
    auto* w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    ASSERT_NE(w, nullptr);
    // One row per band, its first and last match. The same table serves for the window as opened
    // and again after the reset, for boxes and model alike.
    const char* defaults[4][2] = {{"1", "3"}, {"4", "6"}, {"7", "9"}, {"10", "13"}};
    for (int b = 1; b <= 4; ++b)
        for (int f = 1; f <= 2; ++f)
            EXPECT_EQ(w->bandBox(b, f)->text(), QString::fromLatin1(defaults[b - 1][f - 1]));
    // The buttons run by band and, inside it, by the signs "1", "X", "2". Index 5 is the third
    // button of band 2, hence "2".
    EXPECT_EQ(w->Command2[5]->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Command2[5]->objectName(), QStringLiteral("Command2_5"));
    // The accessors count bands and ends from 1, while the object names count the ends from 0: the
    // "to" end of band 3 is box text3_1.
    EXPECT_EQ(w->bandBox(3, 2)->objectName(), QStringLiteral("text3_1"));
    EXPECT_EQ(w->bandSpin(3, 2)->objectName(), QStringLiteral("UpDown3_1"));

    // A number above 13 is brought down to 13 in the box and in the model while it is typed. There
    // is no such lift at the low end: the 0 typed further down is stored as it is.
    typeOver(w->bandBox(1, 1), "25");
    EXPECT_EQ(w->bandBox(1, 1)->text(), QStringLiteral("13"));
    EXPECT_EQ(whole(m.cons_fasce(1, 1)), 13);
    // Letters over a selected value are refused: the value stays, in the box and in the model.
    typeOver(w->bandBox(1, 2), "ab");
    // displayText includes the mask's blank, so "3_" shows that the old digit is still there and
    // the second place is empty; text() would leave the blank out.
    EXPECT_EQ(w->bandBox(1, 2)->displayText(), QStringLiteral("3_"));
    EXPECT_EQ(whole(m.cons_fasce(1, 2)), 3);
    typeOver(w->bandBox(2, 1), "0");
    EXPECT_EQ(whole(m.cons_fasce(2, 1)), 0);
    // The "to" spinner steps from its box and no lower than the "from" value.
    typeOver(w->bandBox(3, 1), "8");
    // The first step goes from 9 to 8 and reaches the "from" value just typed. The second one must
    // change nothing, or the band would end before it starts.
    w->bandSpin(3, 2)->stepDown();
    EXPECT_EQ(w->bandBox(3, 2)->text(), QStringLiteral("8"));
    w->bandSpin(3, 2)->stepDown();
    EXPECT_EQ(whole(m.cons_fasce(3, 2)), 8);
    w->bandSpin(4, 1)->stepUp();
    EXPECT_EQ(whole(m.cons_fasce(4, 1)), 11);
    // Raising the "from" of band 4 from 10 to 11 moves the minimum of its "to" spinner along with
    // it.
    EXPECT_EQ(w->bandSpin(4, 2)->minimum(), 11);
    corvane::testing::save_screenshot(w, "frmcons");

    // "C&ancella" brings the bands back, with the spinners' minimums.
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        EXPECT_EQ(
            r.last().text,
            QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?"));
    }
    for (int b = 1; b <= 4; ++b)
        for (int f = 1; f <= 2; ++f) {
            EXPECT_EQ(w->bandBox(b, f)->text(), QString::fromLatin1(defaults[b - 1][f - 1]));
            EXPECT_EQ(whole(m.cons_fasce(static_cast<std::size_t>(b), static_cast<std::size_t>(f))),
                      QString::fromLatin1(defaults[b - 1][f - 1]).toInt());
        }
    // The minimums had gone up to 8 and 11 during the test. The reset must bring them back to the
    // default "from" values 7 and 10, or the spinners would stop short of ranges the boxes allow.
    EXPECT_EQ(w->bandSpin(3, 2)->minimum(), 7);
    EXPECT_EQ(w->bandSpin(4, 2)->minimum(), 10);
    w->close();

    // Loaded again (as after "Nuovo"), every spinner spans 1 to 13 once more.
    w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    // The minimums of 7 and 10 seen a moment ago are gone although the stored bands are the same:
    // loading the window does not derive them from the bands, a later change of a "from" value
    // does.
    for (int b = 1; b <= 4; ++b)
        for (int f = 1; f <= 2; ++f) {
            EXPECT_EQ(w->bandSpin(b, f)->minimum(), 1) << b << f;
            EXPECT_EQ(w->bandSpin(b, f)->maximum(), 13) << b << f;
        }
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, APointsWindowFollowsTheButtonPressedLast) {
    Module1& m = model();
    DialogResponder none;
    // The row of a band and sign is (band - 1) * 3 + sign, with "1", "X", "2" as 1 to 3: (3 - 1) *
    // 3 + 3 = 9. The second index is the run length plus one, and 15 is the row's "On". The
    // buttons count from 0, so this row belongs to Command2[8].
    m.cons_pti(9, 2) = 1; // band 3, sign "2" allows the value 1
    auto* w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    ASSERT_NE(w, nullptr);
    w->Command2[0]->click();
    corvane::frmpti3* p = w->bandPoints();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Fascia 1: consec. '1'"));
    EXPECT_EQ(p->pos(), w->pos() + QPoint(forms::twipsToPx(3100), forms::twipsToPx(1400)));
    EXPECT_EQ(p->toggle(14)->objectName(), QStringLiteral("Check1_14"));
    // Toggle 3 allows a run of 3 and lands at index 4; toggle 14 is the "On" and lands at index
    // 15.
    p->toggle(3)->click();
    p->toggle(14)->click();
    EXPECT_EQ(m.cons_pti(1, 4), 1);
    EXPECT_EQ(m.cons_pti(1, 15), 1);
    corvane::testing::save_screenshot(p, "frmpti3");

    w->activate(); // back to the window, for its next button
    w->Command2[8]->click();
    // The same points window is filled anew, so the pointer taken earlier stays good. What it
    // shows now is row 9: the value set at the start and nothing of row 1.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Fascia 3: consec. '2'"));
    EXPECT_TRUE(p->toggle(1)->isChecked());
    EXPECT_FALSE(p->toggle(3)->isChecked());
    EXPECT_FALSE(p->toggle(14)->isChecked());
    EXPECT_EQ(face(w->Command2[0]), kLightBlue) << "left for the other row";
    // Row 9 has a value allowed but no "On", and the colour follows the "On" alone.
    EXPECT_NE(face(w->Command2[8]), kLightBlue);

    w->activate();
    w->Command3[1]->click();
    corvane::frmpti4* g = w->generalPoints();
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Generali  'X'"));
    EXPECT_EQ(g->pos(), w->pos() + QPoint(forms::twipsToPx(-700), forms::twipsToPx(-200)));
    // The general rows are indexed by sign, here 2 for "X", over the whole column rather than a
    // band. Toggle 0 is index 1, the sign being absent.
    g->toggle(0)->click();
    g->toggle(14)->click();
    EXPECT_EQ(whole(m.cons_gen(2, 1)), 1);
    EXPECT_EQ(whole(m.cons_gen(2, 15)), 1);
    g->close();
    EXPECT_EQ(face(w->Command3[1]), kLightBlue);
    EXPECT_NE(face(w->Command3[0]), kLightBlue);
    w->close();
    EXPECT_FALSE(p->isVisible());

    // Opened again, the buttons show their rows' "On".
    w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    // The colours have to be worked out from the model on loading, as no points window has been
    // left yet that would repaint a button.
    EXPECT_EQ(face(w->Command2[0]), kLightBlue);
    EXPECT_EQ(face(w->Command3[1]), kLightBlue);
    EXPECT_NE(face(w->Command2[1]), kLightBlue);
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, ConsecutivenessClosesOnlyWithBandsInOrder) {
    Module1& m = model();
    DialogResponder none;
    auto* w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    ASSERT_NE(w, nullptr);
    // These three go straight into the model, past the windows, to build rows that the close must
    // settle: two with "On" but no value, one with a value but no "On". Row 5 is band 2, "X".
    m.cons_gen(1, 15) = 1; // "On" without a value
    m.cons_gen(3, 4) = 1;  // a value, "On" off
    m.cons_pti(5, 15) = 1;
    w->Check12->click();
    // Band 2 now reads 7 to 6. Typing is let through although the order is wrong, because a user
    // has to be able to pass through such a state while changing both ends; the close is where it
    // is tested.
    typeOver(w->bandBox(2, 1), "7");
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(w->close());
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kBadData);
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_TRUE(w->isVisible());
    // The main window stays blocked, since the consecutiveness window is still open in front of
    // it.
    EXPECT_FALSE(main_->isEnabled());
    // The bands are tested before the rows are settled, so a refused close leaves the settings
    // exactly as the user had them.
    EXPECT_EQ(whole(m.cons_gen(1, 15)), 1) << "nothing settled";
    // A band of a single match, 7 to 7, is in order.
    typeOver(w->bandBox(2, 2), "7");
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(whole(m.cons_gen(1, 15)), 0);
    EXPECT_EQ(m.cons_pti(5, 15), 0);
    // Check12 was ticked, but both rows that were on had no value and lost their "On", so the
    // filter goes off too.
    EXPECT_EQ(m.cons_on, 0) << "no row left on";
    // A value without "On" is kept: settling clears flags, not the values the user has chosen.
    EXPECT_EQ(whole(m.cons_gen(3, 4)), 1);
    emit main_->mnucond->aboutToShow();
    EXPECT_FALSE(main_->mnucons->isChecked());

    w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    EXPECT_FALSE(w->Check12->isChecked());
    // Row 12 is band 4, "2": (4 - 1) * 3 + 3. It has a value and its "On", which is enough for the
    // filter to stay on after the close.
    m.cons_pti(12, 2) = 1;
    m.cons_pti(12, 15) = 1;
    w->Check12->click();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m.cons_on, 1);
    emit main_->mnucond->aboutToShow();
    EXPECT_TRUE(main_->mnucons->isChecked());
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, ConsecutivenessHistoriesUseTheFixedBandsAndTheUsersOwn) {
    Module1& m = model();
    m.stag_in = 2000;
    archive({{"2000-2001", "111222XXXX1XX"}, {"2000-2001", "1X21X21X21X21"}, {"2000-2001", "1111111111111"}});
    DialogResponder none;
    auto* w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    ASSERT_NE(w, nullptr);
    // The filter's band 1 becomes 2 to 5, so that a history wrongly taking it in place of the
    // fixed 1 to 3 would give other figures.
    typeOver(w->bandBox(1, 1), "2");
    typeOver(w->bandBox(1, 2), "5");
    w->Command6->click();
    corvane::frmstcf* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Consecutività storica a fasce"));
    EXPECT_EQ(chart->pos(), w->pos() + QPoint(forms::twipsToPx(-350), forms::twipsToPx(-800)));
    // Band 1-3, whatever the filter's band 1: "1" in a run of 3 in two columns, of 1 in one.
    charts::BarChart* b1 = chart->bandCharts[0];
    EXPECT_EQ(b1->rowCount(), 4);
    // Matches 1 to 3 read 111, 1X2 and 111. Row 4 is a run of 3, found in two columns of three:
    // 66, the fraction dropped. Row 2 is a run of 1, found in the second column. The chart's
    // second index is the sign.
    EXPECT_EQ(b1->data(4, 1), 66);
    EXPECT_EQ(b1->data(2, 1), 33);
    EXPECT_EQ(b1->data(1, 2), 66) << "no \"X\" in two columns";
    // Runs are cut at the band's edge. Matches 10 to 13 of the first column read X1XX, the first
    // "X" being the tail of a run begun at match 7, so it counts as a run of 1 and there is a run
    // of 2 besides. One column can thus enter two rows, and the rows of a sign may add up to more
    // than 100.
    charts::BarChart* b4 = chart->bandCharts[3];
    EXPECT_EQ(b4->rowCount(), 5);
    EXPECT_EQ(b4->rowLabel(5), QStringLiteral("4"));
    EXPECT_EQ(b4->data(2, 2), 66) << "\"X\" in a run of 1 in 10-13";
    EXPECT_EQ(b4->data(3, 2), 33);
    EXPECT_EQ(b4->data(5, 1), 33);
    EXPECT_EQ(chart->Text6->text(), QStringLiteral("1"));
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("13"));
    corvane::testing::save_screenshot(chart, "frmstcf");

    // The user's band: A is raised when Da passes it.
    for (int i = 0; i < 7; ++i)
        chart->UpDown6->stepDown();
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("6"));
    for (int i = 0; i < 7; ++i)
        chart->UpDown4->stepUp();
    // Seven steps up from 1 take Da to 8. A stood at 6, so it had to be pushed along from the
    // moment Da passed it, ending at 8 as well.
    EXPECT_EQ(chart->Text6->text(), QStringLiteral("8"));
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("8"));
    chart->UpDown6->stepDown();
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("8")) << "A spins no lower than Da";
    chart->Command1->click();
    corvane::frmstcud* band = chart->bandChart();
    ASSERT_NE(band, nullptr);
    ASSERT_TRUE(band->isVisible());
    EXPECT_FALSE(chart->isEnabled());
    EXPECT_EQ(band->windowTitle(), QStringLiteral(" Consecutività storica fascia 8-8"));
    EXPECT_EQ(band->pos(), chart->pos() + QPoint(forms::twipsToPx(480), forms::twipsToPx(800)));
    EXPECT_EQ(
        band->Label3->text(),
        QStringLiteral("Il grafico mostra quante volte in percentuale sono state presenti le consecutività "
                       "da 0 a 1 nelle colonne dell'archivio storico nella fascia 8-8 (a partire dalla data "
                       "impostata nelle opzioni del menu Strumenti)."));
    // Match 8 holds "X", "X" and "1": rows "0" and "1" only.
    EXPECT_EQ(band->MSChart1->rowLabel(2), QStringLiteral("1"));
    // A band of one match cannot hold a run longer than 1, so the user's chart labels just two of
    // its rows.
    EXPECT_TRUE(band->MSChart1->rowLabel(3).isEmpty());
    EXPECT_EQ(band->MSChart1->data(2, 2), 66);
    EXPECT_EQ(band->MSChart1->data(1, 2), 33);
    // No column has a "2" at match 8, so the sign is absent in all three.
    EXPECT_EQ(band->MSChart1->data(1, 3), 100);
    corvane::testing::save_screenshot(band, "frmstcud");
    band->close();
    EXPECT_TRUE(chart->isEnabled());
    chart->close();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(whole(m.cons_fasce(1, 1)), 2) << "the filter's bands are untouched";

    // Opened again, the chart starts at 1-13.
    w->Command6->click();
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("13"));
    // The step starts from 13, which shows that the spinner itself was set back along with the
    // box; one still at 8 would not give 12.
    chart->UpDown6->stepDown();
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("12"));
    chart->close();
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Interruptions

TEST_F(RunWindowsTest, InterruptionBoxesAreCappedAndTheirSpinnersKeepTheRangesInOrder) {
    Module1& m = model();
    DialogResponder none;
    auto* w = open<corvane::frmint>(main_->cmdint, "frmint");
    ASSERT_NE(w, nullptr);
    // Four boxes of band 4 joined: first match 10, last match 13, least count 0, greatest count 3.
    // The arrays count bands from 0, so index 3 is band 4.
    EXPECT_EQ(w->text4[3]->text() + w->text5[3]->text() + w->text7[3]->text() + w->text8[3]->text(),
              QStringLiteral("101303"));
    // Thirteen matches have twelve places where the sign can change, so 12 is the greatest number
    // of interruptions.
    EXPECT_EQ(w->text9->text(), QStringLiteral("12"));
    EXPECT_EQ(w->Frame4[0]->title(), QStringLiteral("A fasce"));
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* shown;
        // A function and not a value, because the model has to be read after the typing, while the
        // table is built before it.
        std::function<int()> stored;
    };
    const Case cases[] = {
        {w->text4[0], "25", "13", [&] { return whole(m.int_fasce(1, 1)); }},
        {w->text5[1], "14", "13", [&] { return whole(m.int_fasce(2, 2)); }},
        {w->text8[2], "14", "12", [&] { return whole(m.int_fasce(3, 4)); }},
        {w->text7[3], "5", "5", [&] { return whole(m.int_fasce(4, 3)); }},
        {w->text6, "30", "12", [&] { return whole(m.int_min); }},
        {w->text9, "7", "7", [&] { return static_cast<int>(m.int_max); }},
    };
    // Match numbers are capped at 13 and counts at 12. The cap on a count is the one for a whole
    // column, even in a band of three matches, where no more than 2 can occur.
    for (const Case& c : cases) {
        typeOver(c.box, c.typed);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(c.stored(), QString::fromLatin1(c.shown).toInt()) << c.typed;
    }
    // The minimums follow the first match, the least count and the general minimum.
    EXPECT_EQ(w->UpDown2[0]->minimum(), 13);
    EXPECT_EQ(w->UpDown5[3]->minimum(), 5);
    EXPECT_EQ(w->UpDown6->minimum(), 12);
    w->UpDown3[1]->stepUp();
    EXPECT_EQ(w->UpDown5[1]->minimum(), 1);
    EXPECT_EQ(whole(m.int_fasce(2, 3)), 1);
    // The greatest count of band 4 still reads 3, below the new minimum of 5, because typing a
    // least count leaves the other box alone. The spinner starts from that 3 and brings it within
    // its range, so a step down ends higher.
    w->UpDown5[3]->stepDown();
    EXPECT_EQ(whole(m.int_fasce(4, 4)), 5) << "from 3 up to the least count";
    corvane::testing::save_screenshot(w, "frmint");

    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command2->click();
    }
    // The four boxes joined are 1, 2, 0 and 12: first match of band 1, greatest count of band 3,
    // general minimum and maximum.
    EXPECT_EQ(w->text4[0]->text() + w->text8[2]->text() + w->text6->text() + w->text9->text(),
              QStringLiteral("12012"));
    EXPECT_EQ(whole(m.int_fasce(4, 3)) + whole(m.int_min), 0);
    EXPECT_EQ(m.int_max, 12);
    w->close();

    // Loaded again, the spinners have their design ranges: a band's last match spins down to 1
    // and its greatest count to 0, whatever the boxes held before.
    w = open<corvane::frmint>(main_->cmdint, "frmint");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w->UpDown2[k]->minimum(), 1) << k;
        EXPECT_EQ(w->UpDown5[k]->minimum(), 0) << k;
    }
    EXPECT_EQ(w->UpDown6->minimum(), 0);
    // The last match of band 1 is back at 3 and goes to 2. The minimum of 13 that this spinner had
    // before the reset would have prevented it.
    w->UpDown2[0]->stepDown();
    EXPECT_EQ(whole(m.int_fasce(1, 2)), 2);
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, TheInterruptionsWindowRefusesToCloseWithRangesOutOfOrder) {
    Module1& m = model();
    struct Case {
        const char* what;
        std::function<void(corvane::frmint*)> set;
        bool closes;
        // Read for the cases that close; a refused close is checked by its message and by the
        // windows staying as they are.
        int on; // int_on after a close
    };
    const Case cases[] = {
        {"a general maximum below the minimum, the general range off",
         [](corvane::frmint* w) {
             // Check4 is not clicked here, so the general range takes no part in the filter, and 5
             // to 4 still prevents the close.
             typeOver(w->text6, "5");
             typeOver(w->text9, "4");
         },
         false, 0},
        {"an inactive band ending before it starts", [](corvane::frmint* w) { typeOver(w->text5[2], "6"); },
         false, 0},
        {"a band's least count above its greatest, active",
         [](corvane::frmint* w) {
             typeOver(w->text7[0], "2");
             typeOver(w->text8[0], "1");
             w->Check5[0]->click();
             w->Check3->click();
         },
         true, 1},
        {"enabled with nothing on", [](corvane::frmint* w) { w->Check3->click(); }, true, 0},
        {"a band on, the filter not enabled", [](corvane::frmint* w) { w->Check5[1]->click(); }, true, 0},
        {"the general range on",
         [](corvane::frmint* w) {
             // The general range is enough by itself to keep the filter on: no band is active in
             // this case.
             w->Check4->click();
             w->Check3->click();
         },
         true, 1},
    };
    for (const Case& c : cases) {
        auto* w = open<corvane::frmint>(main_->cmdint, "frmint");
        ASSERT_NE(w, nullptr);
        c.set(w);
        // The OK is there for a refusal. When the close is accepted it must stay unused, which the
        // check that nothing was shown confirms.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_EQ(w->close(), c.closes) << c.what;
        if (!c.closes) {
            ASSERT_EQ(r.shown().size(), 1u) << c.what;
            EXPECT_EQ(r.last().text, kBadData);
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(main_->isEnabled()) << c.what;
        } else {
            EXPECT_TRUE(r.shown().empty()) << c.what;
            EXPECT_EQ(m.int_on, c.on) << c.what;
            emit main_->mnucond->aboutToShow();
            EXPECT_EQ(main_->mnucondint->isChecked(), c.on == 1) << c.what;
        }
        // Back to the defaults, and closed.
        {
            // The settings live in the model, not in the window, so a case would leak into the
            // next without this reset. After a refusal it also puts the ranges in order, so that
            // the close below can succeed. The reset asks for confirmation, hence a responder of
            // its own.
            DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
            w->Command2->click();
        }
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(main_->isEnabled());
    }
}

TEST_F(RunWindowsTest, InterruptionHistoriesUseTheFixedBandsAndTheUsersOwn) {
    Module1& m = model();
    m.stag_in = 2000;
    // An interruption is a change of sign between neighbouring matches. Over the whole columns
    // there are 5, 12, 0 and 12 of them. Over matches 1 to 3 there are 1, 2, 0 and 2, and over 10
    // to 13 there are 1, 3, 0 and 3.
    archive({{"2000-2001", "11X222111XXX2"},
             {"2000-2001", "1X21X21X21X21"},
             {"2000-2001", "1111111111111"},
             {"2000-2001", "1X1X1X1X1X1X1"}});
    DialogResponder none;
    auto* w = open<corvane::frmint>(main_->cmdint, "frmint");
    ASSERT_NE(w, nullptr);
    // The filter's own bands play no part in the history.
    typeOver(w->text4[0], "2");
    typeOver(w->text5[0], "9");
    typeOver(w->text4[3], "5");
    w->Command6->click();
    corvane::frmstif* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Interruzioni storiche a fasce"));
    EXPECT_EQ(chart->pos(), w->pos() + QPoint(forms::twipsToPx(120), forms::twipsToPx(-300)));
    // A band of n matches allows 0 to n - 1 interruptions, so it has as many chart rows as
    // matches: 3 for matches 1 to 3, 4 for matches 10 to 13.
    EXPECT_EQ(chart->bandCharts[0]->rowCount(), 3);
    EXPECT_EQ(chart->bandCharts[3]->rowCount(), 4);
    EXPECT_EQ(chart->bandCharts[0]->data(3, 1), 50);
    // Matches 4 to 6 read 222, 1X2, 111 and X1X: two columns of the four have no interruption
    // there.
    EXPECT_EQ(chart->bandCharts[1]->data(1, 1), 50);
    EXPECT_EQ(chart->bandCharts[3]->data(4, 1), 50);
    EXPECT_EQ(chart->bandCharts[3]->rowLabel(4), QStringLiteral("3"));
    // The raw counts behind the charts, indexed from 0 interruptions: in band 1 one column has
    // none, one has a single change and two have 2, which is the 50 per cent of row 3.
    EXPECT_EQ(m.st_intf1, (corvane::Arr<Long, 2>{{1, 1, 2}}));
    EXPECT_EQ(m.st_intf4, (corvane::Arr<Long, 3>{{1, 1, 0, 2}}));
    corvane::testing::save_screenshot(chart, "frmstif");

    // Da spins 1 to 12, A 2 to 13; over 1-13 the band is the general count, all 13 rows.
    chart->UpDown4->stepDown();
    EXPECT_EQ(chart->Text6->text(), QStringLiteral("1"));
    chart->Command1->click();
    corvane::frmstiud* band = chart->bandChart();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->windowTitle(), QStringLiteral(" Interruzioni storiche fascia 1-13"));
    EXPECT_EQ(band->pos(), chart->pos() + QPoint(forms::twipsToPx(350), forms::twipsToPx(370)));
    EXPECT_EQ(band->Label3->text(),
              QStringLiteral(
                  "Il grafico mostra in percentuale le interruzioni nell'intervallo 1-13 calcolate sulle "
                  "colonne dell'archivio storico (a partire dalla data impostata nelle opzioni del menu "
                  "Strumenti)."));
    EXPECT_EQ(band->MSChart1->rowLabel(13), QStringLiteral("12"));
    // Row 13 is 12 interruptions, reached by the second and fourth columns. Row 6 is the first
    // column with its 5, row 1 the third with none.
    EXPECT_EQ(band->MSChart1->data(13, 1), 50);
    EXPECT_EQ(band->MSChart1->data(6, 1), 25);
    EXPECT_EQ(band->MSChart1->data(1, 1), 25);
    corvane::testing::save_screenshot(band, "frmstiud");
    band->close();
    // Twelve steps from 1 would lead to 13, but Da stops at 12, because a band needs two matches
    // to have an interruption at all.
    for (int i = 0; i < 12; ++i)
        chart->UpDown4->stepUp();
    EXPECT_EQ(chart->Text6->text(), QStringLiteral("12"));
    chart->Command1->click();
    EXPECT_EQ(band->windowTitle(), QStringLiteral(" Interruzioni storiche fascia 12-13"));
    EXPECT_EQ(band->MSChart1->rowLabel(2), QStringLiteral("1"));
    EXPECT_TRUE(band->MSChart1->rowLabel(3).isEmpty());
    // Between matches 12 and 13 the columns read X2, 21, 11 and X1, so three of them change sign
    // once.
    EXPECT_EQ(m.st_int(1), 3);
    band->close();
    chart->close();

    // The single column left has a match without a sign, so it cannot be used, and the history
    // finds nothing to count.
    archive({{"2000-2001", "11X22-111XXX2"}});
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Calcolo impossibile.")));
    }
    EXPECT_FALSE(chart->isVisible());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Saved systems and developments

// Every setting of the three filters, as whole numbers.
std::vector<int> run_settings() {
    // The values are laid out in a fixed order, so two snapshots can be compared whole and a
    // setting lost or moved shows up as a difference. It reads the model and not the windows,
    // which the saved system test checks separately.
    const Module1& m = model();
    std::vector<int> out{m.seq_on, m.cons_on, m.int_on, whole(m.int_gen), whole(m.int_min), m.int_max};
    for (std::size_t n = 1; n <= 20; ++n) {
        for (std::size_t r = 1; r <= 13; ++r)
            out.push_back(whole(m.seq(r, n)));
        for (std::size_t k = 1; k <= 15; ++k)
            out.push_back(m.seq_pti(n, k));
    }
    for (std::size_t k = 1; k <= 15; ++k) {
        for (std::size_t s = 1; s <= 3; ++s)
            out.push_back(whole(m.cons_gen(s, k)));
        for (std::size_t r = 1; r <= 12; ++r)
            out.push_back(m.cons_pti(r, k));
    }
    for (std::size_t b = 1; b <= 4; ++b) {
        for (std::size_t f = 1; f <= 2; ++f)
            out.push_back(whole(m.cons_fasce(b, f)));
        for (std::size_t f = 1; f <= 5; ++f)
            out.push_back(whole(m.int_fasce(b, f)));
    }
    return out;
}

TEST_F(RunWindowsTest, SettingsComeBackThroughASavedSystem) {
    Module1& m = model();
    chooseForecast();
    // Taken after the forecast is chosen and before a filter window is opened: this is the state
    // that "Nuovo" must bring back.
    const std::vector<int> initial = run_settings();
    {
        DialogResponder none;
        auto* s = open<corvane::frmseq>(main_->cmdseq, "frmseq");
        type(s->Grid1, 1, 9, "X");
        type(s->Grid1, 2, 9, "2");
        s->Grid1->setCurrent(1, 9);
        s->Command3->click();
        // "X2" may occur 0 or 2 times. Column 9 is sequence 4, and it has signs, counts and "On",
        // so closing the window leaves it on.
        s->points()->toggle(0)->click();
        s->points()->toggle(2)->click();
        s->points()->Check2->click();
        s->Check1->click();
        s->close();
        auto* c = open<corvane::frmcons>(main_->cmdcons, "frmcons");
        typeOver(c->bandBox(2, 2), "8");
        c->Command2[4]->click();
        c->bandPoints()->toggle(2)->click();
        c->bandPoints()->toggle(14)->click();
        // The band points window is in front after the clicks; going back to its parent comes
        // before the next button, as a user would do it.
        c->activate();
        // A value is allowed for "2" but its "On" stays off, so that a setting not in force is
        // carried through the file as well.
        c->Command3[2]->click();
        c->generalPoints()->toggle(0)->click();
        c->Check12->click();
        c->close();
        auto* i = open<corvane::frmint>(main_->cmdint, "frmint");
        typeOver(i->text8[1], "1");
        typeOver(i->text9, "9");
        i->Check5[1]->click();
        i->Check3->click();
        i->close();
        ASSERT_TRUE(none.shown().empty());
    }
    const std::vector<int> set = run_settings();
    // If the windows had changed nothing, the comparisons after "Nuovo" and "Apri" would hold
    // without proving a thing.
    ASSERT_NE(set, initial);
    EXPECT_FALSE(elaborate().empty());

    // "Salva", "Nuovo", then "Apri" of the saved file, all from the main window.
    const QString file = QString::fromStdString((folder_ / "sequele.cv2").string());
    saveThenNew(file);
    EXPECT_EQ(run_settings(), initial);
    main_->Command3->click(); // every sign again, for the filter commands
    {
        // The model is already known to be back at its start; this pass makes sure the windows
        // show it, with no box, colour or tick left from before.
        DialogResponder none;
        auto* s = open<corvane::frmseq>(main_->cmdseq, "frmseq");
        EXPECT_TRUE(s->Grid1->textMatrix(1, 9).isEmpty());
        EXPECT_NE(s->Grid1->cellBackColor(0, 9), kCyan);
        EXPECT_FALSE(s->Check1->isChecked());
        s->close();
        auto* c = open<corvane::frmcons>(main_->cmdcons, "frmcons");
        EXPECT_EQ(c->bandBox(2, 2)->text(), QStringLiteral("6"));
        EXPECT_NE(face(c->Command2[4]), kLightBlue);
        EXPECT_FALSE(c->Check12->isChecked());
        c->close();
        auto* i = open<corvane::frmint>(main_->cmdint, "frmint");
        EXPECT_EQ(i->text8[1]->text(), QStringLiteral("2"));
        EXPECT_EQ(i->text9->text(), QStringLiteral("12"));
        EXPECT_FALSE(i->Check5[1]->isChecked());
        i->close();
        EXPECT_TRUE(none.shown().empty());
    }
    // The signs chosen since "Nuovo" changed the system: Open asks before replacing it.
    openOverChanged(file);
    // Compares the whole model first; the windows opened next show whether each of them reads the
    // loaded values into its controls.
    EXPECT_EQ(run_settings(), set);

    DialogResponder none;
    auto* s = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    EXPECT_EQ(s->Grid1->textMatrix(1, 9) + s->Grid1->textMatrix(2, 9), QStringLiteral("X2"));
    EXPECT_EQ(s->Grid1->cellBackColor(0, 9), kCyan);
    EXPECT_TRUE(s->Check1->isChecked());
    s->Grid1->setCurrent(1, 9);
    s->Command3->click();
    EXPECT_TRUE(s->points()->toggle(0)->isChecked());
    EXPECT_TRUE(s->points()->toggle(2)->isChecked());
    EXPECT_TRUE(s->points()->Check2->isChecked());
    s->close();
    auto* c = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    EXPECT_EQ(c->bandBox(2, 2)->text(), QStringLiteral("8"));
    EXPECT_EQ(face(c->Command2[4]), kLightBlue);
    EXPECT_NE(face(c->Command3[2]), kLightBlue) << "a value allowed, its \"On\" not set";
    EXPECT_TRUE(c->Check12->isChecked());
    c->close();
    auto* i = open<corvane::frmint>(main_->cmdint, "frmint");
    EXPECT_EQ(i->text8[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(i->text9->text(), QStringLiteral("9"));
    EXPECT_TRUE(i->Check5[1]->isChecked());
    EXPECT_TRUE(i->Check3->isChecked());
    EXPECT_FALSE(i->Check4->isChecked());
    i->close();
    // Closing settles the filters, so this also shows that settling a consistent state leaves it
    // as it is, including the value kept without its "On".
    EXPECT_EQ(run_settings(), set) << "opening and closing the windows changes nothing";
    EXPECT_EQ(m.sist_cmp(), 0);
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, SequencesLetColumnsWithAllowedOccurrencesOfEachTestedSequence) {
    chooseForecast();
    DialogResponder none;
    auto* w = open<corvane::frmseq>(main_->cmdseq, "frmseq");
    // The first sequence sits in column 6. Its points window must be opened with that column
    // current, as the clicks below go to whichever sequence the grid points at.
    type(w->Grid1, 1, 6, "1");
    type(w->Grid1, 2, 6, "X");
    w->Grid1->setCurrent(1, 6);
    w->Command3->click();
    w->points()->toggle(2)->click(); // "1X" two or three times
    w->points()->toggle(3)->click();
    w->points()->Check2->click();
    type(w->Grid1, 1, 7, "2");
    type(w->Grid1, 2, 7, "2");
    w->activate(); // from the grid back to the points window
    // Typing has made column 7 current, and the points window, still open, takes over sequence 2
    // when it is activated. Without this step the next clicks would change the counts of "1X".
    w->points()->activate();
    w->points()->toggle(0)->click(); // "22" never
    w->points()->Check2->click();
    type(w->Grid1, 1, 8, "X"); // a sequence without "On" is not tested
    w->activate();
    w->Check1->click();
    w->close();
    const std::set<Long> accepted = develop();
    // Both sides are sets of accepted columns, so the comparison catches a column wrongly refused
    // as well as one wrongly let through. The condition is worked out from the signs of each
    // column, without the filter's settings.
    EXPECT_EQ(accepted, direct([](const std::string& c) {
                  const int n = corvane::occurrences(c, "1X");
                  return (n == 2 || n == 3) && corvane::occurrences(c, "22") == 0;
              }));
    // Two empty sets would be equal too, so the test has to make sure that some columns pass.
    EXPECT_FALSE(accepted.empty());
}

TEST_F(RunWindowsTest, ConsecutivenessTestsEveryRunOverTheColumnAndInsideTheBands) {
    chooseForecast();
    DialogResponder none;
    auto* w = open<corvane::frmcons>(main_->cmdcons, "frmcons");
    w->Command3[0]->click(); // "1": runs of 1 or 2 only, never absent
    w->generalPoints()->toggle(1)->click();
    w->generalPoints()->toggle(2)->click();
    w->generalPoints()->toggle(14)->click();
    // Band 2 becomes 4 to 8. Button 4 is its "X", (2 - 1) * 3 + 1 counting from 0.
    typeOver(w->bandBox(2, 2), "8"); // band 2: 4 to 8, "X" absent or in runs of 3
    w->Command2[4]->click();
    w->bandPoints()->toggle(0)->click();
    w->bandPoints()->toggle(3)->click();
    w->bandPoints()->toggle(14)->click();
    w->Command2[8]->click(); // band 3, "2": values allowed but its "On" stays off
    w->bandPoints()->toggle(5)->click();
    w->Check12->click();
    w->close();
    const std::set<Long> accepted = develop();
    // Each bit stands for a run length, bit 0 for the sign being absent, so one run outside the
    // allowed lengths is enough to refuse a column. With 0b110, runs of 1 and 2, a column having
    // runs of 1 and 3 gives 0b1010, leaves 0b1000 and fails.
    const auto subset = [](std::uint32_t values, std::uint32_t allowed) { return (values & ~allowed) == 0; };
    // The "X" runs are measured inside matches 4 to 8, where 0b1001 allows 0 and 3. Band 3 has no
    // clause here: its "On" is off, so its value must have no effect.
    EXPECT_EQ(accepted, direct([&](const std::string& c) {
                  return subset(corvane::run_values(c, '1', 1, 13), 0b110) &&
                         subset(corvane::run_values(c, 'X', 4, 8), 0b1001);
              }));
    EXPECT_FALSE(accepted.empty());
}

TEST_F(RunWindowsTest, InterruptionsTestTheActiveBandsAndTheGeneralRange) {
    chooseForecast();
    DialogResponder none;
    auto* w = open<corvane::frmint>(main_->cmdint, "frmint");
    typeOver(w->text8[0], "1"); // band 1-3: at most one interruption
    w->Check5[0]->click();
    typeOver(w->text4[3], "9"); // band 9-13: two or three
    // The greatest count of band 4 is left at its default of 3, which gives the "two or three" of
    // the condition below.
    typeOver(w->text7[3], "2");
    w->Check5[3]->click();
    typeOver(w->text7[2], "2"); // band 7-9 is not active
    typeOver(w->text6, "4");    // four to eight in all
    typeOver(w->text9, "8");
    w->Check4->click();
    w->Check3->click();
    w->close();
    const std::set<Long> accepted = develop();
    EXPECT_EQ(accepted, direct([](const std::string& c) {
                  // The active band 1, the active band 4 and the general range must hold together.
                  // Nothing is asked of matches 7 to 9, so a filter that tested the inactive band
                  // would accept fewer columns than this count.
                  const int all = corvane::interruptions(c, 1, 13), last = corvane::interruptions(c, 9, 13);
                  return corvane::interruptions(c, 1, 3) <= 1 && last >= 2 && last <= 3 && all >= 4 &&
                         all <= 8;
              }));
    EXPECT_FALSE(accepted.empty());
}

} // namespace
