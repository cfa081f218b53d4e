// The column-distance window "Distanza colonne" off-screen, opened from the main window of a
// started Corvane: its controls, the reference typed in the grid or taken by "Col. &Base", the
// labels and their timer, the distance boxes, reset, what unloading stores, the unseen pass before
// every development, and developments in both modes compared with a direct count.

#include "corvane/core/SystemFile.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/frmdistc.h"
#include "forms/flexgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

using corvane::Frmbase;
using corvane::frmdistc;
using corvane::Long;
using corvane::model;
using corvane::Module1;
using corvane::testing::FilterWindowsFixture;
using dialogs::Answer;
using dialogs::DialogResponder;

const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");

// Six columns: matches 1 to 11 on "1" at 40, match 12 on "1" 7 and "X" 93, match 13 on "1" 73,
// "X" 13 and "2" 14. The reference "1" everywhere sums 520 (average 40); the columns sum 520,
// 460, 461, 606, 546 and 547 in development order.
const std::vector<std::string> kSmall = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1X", "1X2"};
// Each array holds the percentages of "1", "X" and "2" in that order, and the vector counts from
// 0, so p[11] is match 12 and p[12] is match 13. The first column gives 11 * 40 + 7 + 73 = 520.
// The second changes only match 13 to "X" and gives 440 + 7 + 13 = 460, so the last match varies
// fastest.
std::vector<std::array<int, 3>> smallPercentages() {
    std::vector<std::array<int, 3>> p(13, {40, 0, 0});
    p[11] = {7, 93, 0};
    p[12] = {73, 13, 14};
    return p;
}

// Adds to the shared window fixture what the distance tests need: opening the window, filling and
// reading its reference, and an independent count of the columns a development should keep. The
// main window, the forecast and percentage helpers and elaborate() are inherited.
class FrmdistcTest : public FilterWindowsFixture {
  protected:
    // Goes through the main window's own button, so the window comes up on whatever the model and
    // the main window hold at that moment. Tests that depend on a forecast or on percentages enter
    // them before calling this.
    frmdistc* openDistc() { return open<frmdistc>(main_->cmddistc, "frmdistc"); }
    // Types `signs` into the "Rif." cells of matches 1, 2, ...
    static void typeReference(frmdistc* w, const std::string& signs) {
        // Row 0 holds the headings, so sign i belongs in row i + 1. The current cell is set before
        // each key, so the result doesn't depend on whether the grid moves on after a key. A short
        // string leaves the remaining matches as they were: "X2" touches matches 1 and 2 only.
        for (std::size_t i = 0; i < signs.size(); ++i) {
            w->Grid2->setCurrent(static_cast<int>(i + 1), 3);
            QTest::keyClick(w->Grid2, signs[i]);
        }
    }
    // Reads the sign shown in the grid, which can differ from m.distc_rif while the window is
    // open, because the reference reaches the model when the window unloads.
    static QString rif(frmdistc* w, int match) { return w->Grid2->textMatrix(match, 3); }
    // The columns of kSmall whose average, rounded to three decimals, lies in lo..hi.
    static std::set<Long> direct(float lo, float hi) {
        // Works from the constants alone and not from the model, so a wrong sum in the program
        // can't also spoil the expected set. It holds only for the unchanged smallPercentages(); a
        // test that types other percentages must list its columns by hand.
        const auto p = smallPercentages();
        const std::vector<std::string> all = corvane::testing::integral(kSmall);
        std::set<Long> out;
        for (std::size_t i = 0; i < all.size(); ++i) {
            int sum = 0;
            for (std::size_t m = 0; m < 13; ++m)
                sum += p[m][all[i][m] == '1' ? 0 : all[i][m] == 'X' ? 1 : 2];
            // Rounding to thousandths and narrowing to float puts the average at the precision of
            // the bounds, and both bounds are inclusive. Sum 546 gives exactly 42.0 and passes an
            // upper bound of 42, while 547 gives 42.077 and fails it.
            const auto avg = static_cast<float>(std::round(sum * 1000.0 / 13.0) / 1000.0);
            // Columns are numbered from 1 in development order, the numbering that the sets
            // returned by elaborate() are compared in.
            if (lo <= avg && avg <= hi) out.insert(static_cast<Long>(i + 1));
        }
        return out;
    }
};

// Opens the window twice, first by the button and then by the menu action, since both must lead to
// the same centred window and block the main window until it closes. The contents are checked only
// on the first round.
TEST_F(FrmdistcTest, OpensCentredOverTheMainWindowWithItsControls) {
    main_->teamPicker(13, 1)->chooseFromList(2);
    main_->teamPicker(13, 2)->chooseFromList(5);
    const QString home = main_->teamPicker(13, 1)->currentText(),
                  away = main_->teamPicker(13, 2)->currentText();
    // Without two real names, the later comparison of the grid with the pickers could succeed on
    // empty strings.
    ASSERT_FALSE(home.isEmpty() || away.isEmpty());
    // Created without an answer and checked at the end of the test, where its empty list shows
    // that no message box came up along the way. The other tests use the same pattern.
    DialogResponder none;
    for (int way = 0; way < 2; ++way) {
        if (way == 0)
            main_->cmddistc->click();
        else
            main_->mnudistc->trigger();
        auto* w = shown<frmdistc>(QStringLiteral("frmdistc"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Distanza colonne"));
        EXPECT_EQ(forms::formOuterSizePx(w), forms::twipsSize(7275, 5025));
        // The two pixels of slack allow for halving odd widths and heights to whole pixels.
        EXPECT_LE((w->frameGeometry().center() - main_->frameGeometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(main_->isEnabled());
        if (way == 0) {
            forms::FlexGrid* g = w->Grid2;
            EXPECT_EQ(g->rows(), 14);
            EXPECT_EQ(g->cols(), 4);
            EXPECT_EQ(g->textMatrix(0, 0), QStringLiteral("In casa"));
            EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("Ospite"));
            EXPECT_EQ(g->textMatrix(0, 2), QStringLiteral("*"));
            EXPECT_EQ(g->textMatrix(0, 3), QStringLiteral("Rif."));
            EXPECT_EQ(g->textMatrix(13, 2), QStringLiteral("13"));
            EXPECT_EQ(g->textMatrix(13, 0), home) << "the teams as the main window shows them";
            EXPECT_EQ(g->textMatrix(13, 1), away);
            EXPECT_EQ(g->textMatrix(1, 0), QString());
            EXPECT_EQ(g->row(), 1);
            EXPECT_EQ(g->col(), 3);
            EXPECT_EQ(w->Frame1->title(), QStringLiteral("Scegli colonne con:"));
            EXPECT_EQ(w->Optsimm->text(), QStringLiteral("Distanza dal riferimento simmetrica"));
            EXPECT_EQ(w->Optasimm->text(), QStringLiteral("Distanza dal riferimento asimmetrica"));
            EXPECT_TRUE(w->Optsimm->isChecked());
            EXPECT_EQ(w->text1[2]->text(), QStringLiteral("0"));
            EXPECT_EQ(w->text1[1]->maxLength(), 6);
            EXPECT_EQ(w->Check1->text(), QStringLiteral("Abilita"));
            EXPECT_EQ(w->Command4->text(), QStringLiteral("Col. &Base"));
            EXPECT_EQ(w->Command4->toolTip(), QStringLiteral("Colonna a massima probabilità"));
            EXPECT_EQ(w->Command7->toolTip(), QStringLiteral("Guida in linea"));
            EXPECT_EQ(w->Command2->text(), QStringLiteral("C&ancella"));
            EXPECT_EQ(w->Command1->text(), QStringLiteral("&Chiudi"));
            EXPECT_EQ(w->Label4->text(), QStringLiteral("0,000"));
            EXPECT_EQ(w->Label3->text(), QString());
            // Only direct children of the panel are tested here, and the panel itself just after,
            // so a control cut off by the window's edge is reported by its object name.
            for (QWidget* c : w->SSPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(corvane::testing::inside_client(c, w)) << c->objectName().toStdString();
            EXPECT_TRUE(corvane::testing::inside_client(w->SSPanel1, w)) << "the panel keeps its edges";
            corvane::testing::save_screenshot(w, "frmdistc");
        }
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(main_->isEnabled());
    }
    EXPECT_TRUE(none.shown().empty());
}

// With 60 and 40 the base column takes "1" everywhere, averages 60 and lies 60 - 40 = 20 above the
// lowest column. The unchosen "2" at 0 doesn't count towards that lowest column, or the distance
// would be 60. With 50 and 50 the signs tie, "1" wins as the first, and highest and lowest
// coincide.
TEST_F(FrmdistcTest, ColumnOfTheHighestPercentagesKeepsTheFirstOfEqualSigns) {
    Module1& m = model();
    struct Case {
        int one, draw;
        const char* max;
        const char* fromMin;
    };
    const Case cases[] = {{60, 40, "60,000", "20,000"}, {50, 50, "50,000", "0,000"}};
    DialogResponder none;
    for (const Case& c : cases) {
        chooseForecast(std::vector<std::string>(13, "1X"));
        typePercentages(std::vector<std::array<int, 3>>(13, {c.one, c.draw, 0}));
        frmdistc* w = openDistc();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label2->text(), QString::fromUtf8(c.max));
        w->Command4->click();
        for (int i = 1; i <= 13; ++i)
            EXPECT_EQ(rif(w, i), QStringLiteral("1"));
        // The model's sum follows the reference at once, while the window is still open; the signs
        // themselves are checked after close(). The sum is a plain total over the 13 matches, not
        // an average: 13 * 60 = 780.
        EXPECT_EQ(m.distc_sum, 13 * c.one);
        EXPECT_EQ(w->Label4->text(), w->Label2->text());
        EXPECT_EQ(w->Label5->text(), QStringLiteral("0"));
        EXPECT_EQ(w->Label3->text(), QString::fromUtf8(c.fromMin));
        w->close();
        EXPECT_EQ(m.distc_rif(13), "1") << "the reference is stored when the window unloads";
    }
    EXPECT_TRUE(none.shown().empty());
}

// Match 1 has three signs worth 60, 25 and 15, the others "1" at 60 and "X" at 40, so each
// replacement shifts the sum by an amount that tells which cell changed. Typing "1x" gives 60 + 40
// = 100.
TEST_F(FrmdistcTest, GridKeysChangeTheReferenceAndItsSum) {
    Module1& m = model();
    std::vector<std::string> forecast(13, "1X");
    forecast[0] = "1X2";
    chooseForecast(forecast);
    std::vector<std::array<int, 3>> perc(13, {60, 40, 0});
    perc[0] = {60, 25, 15};
    typePercentages(perc);
    DialogResponder none;
    frmdistc* w = openDistc();
    ASSERT_NE(w, nullptr);
    typeReference(w, "1x");
    EXPECT_EQ(rif(w, 2), QStringLiteral("X")) << "a lower-case x is stored as X";
    EXPECT_EQ(m.distc_sum, 100);
    // Other keys change nothing.
    for (char k : {'3', 'a', ' '})
        QTest::keyClick(w->Grid2, k);
    EXPECT_EQ(rif(w, 2), QStringLiteral("X"));
    // Overwriting "1" (60) with "2" (15) lowers the sum by 45.
    w->Grid2->setCurrent(1, 3);
    QTest::keyClick(w->Grid2, '2');
    // The old sign must be taken off before the new one is added: 100 - 60 + 15 = 55. The label
    // shows the sum over all 13 matches even while most are empty, so 55 / 13 gives 4,231.
    EXPECT_EQ(m.distc_sum, 55);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("4,231"));
    // Complete, the timer shows both distances within a tick.
    typeReference(w, "21111111111111");
    EXPECT_EQ(m.distc_sum, 15 + 12 * 60);
    QTest::qWait(40);
    // The reference sums 735 and averages 56.538. The highest column sums 780 and the lowest 15 +
    // 12 * 40 = 495, so Label5 shows 45 / 13 = 3,462 above the reference and Label3 shows 240 / 13
    // = 18,462 below it.
    const double ref = (15 + 12 * 60) / 13.0;
    EXPECT_EQ(w->Label5->text(), QString::fromStdString(vb::format((12 * 60 + 60) / 13.0 - ref, "###0.000")));
    EXPECT_EQ(w->Label3->text(), QString::fromStdString(vb::format(ref - (15 + 12 * 40) / 13.0, "###0.000")));
    // Delete empties the cell and both distances; they come back once the column is complete.
    w->Grid2->setCurrent(7, 3);
    QTest::keyClick(w->Grid2, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(rif(w, 7), QStringLiteral("1")) << "not with Shift";
    QTest::keyClick(w->Grid2, Qt::Key_Delete);
    EXPECT_EQ(rif(w, 7), QString());
    EXPECT_EQ(m.distc_sum, 15 + 11 * 60);
    EXPECT_EQ(w->Label3->text(), QString());
    // The wait gives the timer a chance to fill the labels again. Checking straight after the key
    // would only prove that Delete cleared them, not that the timer leaves an incomplete column
    // alone.
    QTest::qWait(40);
    EXPECT_EQ(w->Label5->text(), QString()) << "an incomplete column leaves them empty";
    // No cell is set first: Delete leaves match 7 current, so this key completes the column there,
    // as the stored reference confirms after closing.
    QTest::keyClick(w->Grid2, 'X');
    QTest::qWait(40);
    EXPECT_FALSE(w->Label5->text().isEmpty());
    w->close();
    EXPECT_EQ(m.distc_rif(7), "X");
    EXPECT_EQ(m.distc_rif(1), "2");
    EXPECT_TRUE(none.shown().empty());
}

// Box 0 is the symmetric distance and ends in distc_d; boxes 1 and 2 are the left and right
// distances and end in distc_sx and distc_dx. The test follows focus, refusal and storage in one
// window, so each block starts from the texts and focus left by the one before.
TEST_F(FrmdistcTest, DistanceBoxesSelectTheirModeAndUnloadingStoresThemRounded) {
    Module1& m = model();
    DialogResponder none;
    frmdistc* w = openDistc();
    ASSERT_NE(w, nullptr);
    // Clicking "DX:" selects the asymmetric mode; releasing the mouse on the symmetric option
    // moves the focus into its box.
    w->text1[2]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(w->Optasimm->isChecked());
    QTest::mouseClick(w->Optsimm, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w->text1[0]->hasFocus());
    EXPECT_TRUE(w->Optsimm->isChecked());
    w->text1[0]->setText(QStringLiteral("2,12345"));
    // A refused number brings back the value the box had when it took the focus.
    w->text1[1]->setFocus();
    QApplication::processEvents();
    w->text1[1]->setText(QStringLiteral("3,5"));
    // Leaving the box and coming back makes "3,5" the value held on taking the focus, and so the
    // one a refusal restores. Without this round trip the earlier text would come back instead.
    w->text1[0]->setFocus();
    w->text1[1]->setFocus();
    QApplication::processEvents();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->text1[1]->setText(QStringLiteral("150"));
        // Putting the old text back also changes the box, so a count of exactly one shows that the
        // restored value doesn't raise a second message.
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    }
    EXPECT_EQ(w->text1[1]->text(), QStringLiteral("3,5"));
    // A letter, or "2.5" (under Italian settings "." groups thousands), is refused and the value
    // the box had when it took the focus comes back; leaving an emptied box asks for a number.
    w->text1[2]->setFocus();
    QApplication::processEvents();
    w->text1[2]->setText(QStringLiteral("4,5"));
    w->text1[0]->setFocus();
    w->text1[2]->setFocus();
    QApplication::processEvents();
    for (const char* refused : {"a", "2.5", "4,5x"}) {
        SCOPED_TRACE(refused);
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->text1[2]->setText(QString::fromUtf8(refused));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(w->text1[2]->text(), QStringLiteral("4,5"));
    }
    // An empty box is accepted while editing, or the user could not clear it to type a new number.
    // The question comes only when the focus moves on, and the focus then returns to the emptied
    // box.
    w->text1[2]->clear();
    EXPECT_EQ(w->text1[2]->text(), QString());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->text1[0]->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore numerico!"));
        EXPECT_TRUE(w->text1[2]->hasFocus());
    }
    EXPECT_EQ(m.distc_d, 0.0f) << "the distances reach the model when the window unloads";
    // The boxes just visited belong to the asymmetric mode, so the symmetric one is set explicitly
    // before the stored mode is checked.
    w->Optsimm->setChecked(true);
    w->Check1->click();
    EXPECT_EQ(m.distc_on, 0);
    // Box 2 is still empty here. Closing must not ask for a number again, which the untouched
    // outer responder confirms at the end, and the distance is stored as 0.
    w->Command1->click();
    EXPECT_FALSE(w->isVisible()) << "the window always closes";
    EXPECT_EQ(m.distc_d, 2.123f);
    EXPECT_EQ(m.distc_sx, 3.5f);
    EXPECT_EQ(m.distc_dx, 0.0f) << "an empty box counts 0";
    EXPECT_EQ(m.distc_simm, 1);
    EXPECT_EQ(m.distc_on, 1);
    EXPECT_TRUE(none.shown().empty());
}

// Moving the focus by mouse into a distance box selects that box's mode, but moving it by Tab must
// not. Otherwise keyboard users would switch the mode merely by passing through the window.
TEST_F(FrmdistcTest, TabWalksOnlyTheBoxesOfTheModeSelectedAndNeverChangesIt) {
    DialogResponder none;
    frmdistc* w = openDistc();
    ASSERT_NE(w, nullptr);
    for (const bool symmetric : {true, false}) {
        SCOPED_TRACE(symmetric ? "symmetric" : "asymmetric");
        QRadioButton* mode = symmetric ? w->Optsimm : w->Optasimm;
        QTest::mouseClick(mode, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(mode->isChecked());
        ASSERT_EQ(QApplication::focusWidget(), w->text1[symmetric ? 0 : 1]);
        // Round the whole window and back into the box: the boxes of the other mode are passed
        // by, and leaving the box lands on a control that changes nothing.
        std::vector<QWidget*> walked;
        // Ends on returning to the starting box; the limit of 20 steps keeps a broken tab order
        // from looping endlessly and leaves the final check to report it.
        for (int i = 0; i < 20 && (walked.empty() || walked.back() != w->text1[symmetric ? 0 : 1]); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            walked.push_back(QApplication::focusWidget());
            EXPECT_TRUE(mode->isChecked()) << i;
        }
        ASSERT_FALSE(walked.empty());
        // From the symmetric box the next stop is the other option button, which must take the
        // focus without becoming checked. From box 1 it is box 2, the second box of the same mode.
        EXPECT_EQ(walked.front(), symmetric ? static_cast<QWidget*>(w->Optasimm) : w->text1[2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(std::count(walked.begin(), walked.end(), w->text1[k]), (k == 0) == symmetric ? 1 : 0)
                << k;
        EXPECT_EQ(walked.back(), w->text1[symmetric ? 0 : 1]);
    }
    // A click on a box of the other mode still selects that mode.
    w->text1[0]->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(w->Optsimm->isChecked());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Runs the reset twice on the same settings, first cancelled and then confirmed, so the first half
// proves that nothing is cleared before the answer is known.
TEST_F(FrmdistcTest, ResetAsksThenEmptiesTheReferenceAndSwitchesTheFilterOff) {
    Module1& m = model();
    DialogResponder none;
    frmdistc* w = openDistc();
    ASSERT_NE(w, nullptr);
    w->Command4->click();
    w->Optasimm->setChecked(true);
    w->text1[1]->setText(QStringLiteral("4"));
    w->Check1->click();
    // Kept as found, since this test types no percentages of its own and only needs to show that
    // Cancel leaves the sum unchanged.
    const int sum = m.distc_sum;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w->reset_Click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kResetAll);
        EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
    }
    EXPECT_EQ(m.distc_sum, sum);
    EXPECT_EQ(rif(w, 5), QStringLiteral("1"));
    EXPECT_TRUE(w->Optasimm->isChecked() && w->Check1->isChecked());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
    }
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(rif(w, i), QString());
    EXPECT_EQ(m.distc_rif(3), "");
    EXPECT_EQ(m.distc_sum, 0);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("0,000"));
    EXPECT_EQ(w->Label3->text(), QString());
    EXPECT_EQ(w->Label5->text(), QString());
    EXPECT_EQ(w->text1[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->Optsimm->isChecked());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(m.distc_simm, 1);
    EXPECT_EQ(m.distc_on, 0);
    // Lets pending focus changes take effect before the focus is read; after a reset the user
    // should be back in the grid at match 1, ready to type.
    QApplication::processEvents();
    EXPECT_TRUE(w->Grid2->hasFocus());
    EXPECT_EQ(w->Grid2->row(), 1);
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Only two signs are entered, so an incomplete reference must survive as well. The distances are
// compared as text, which also shows that they return in the short form, "1,5" and not "1,500".
TEST_F(FrmdistcTest, SettingsComeBackThroughASavedSystem) {
    Module1& m = model();
    DialogResponder none;
    frmdistc* w = openDistc();
    typeReference(w, "X2");
    w->Optasimm->setChecked(true);
    w->text1[1]->setText(QStringLiteral("1,5"));
    w->text1[2]->setText(QStringLiteral("2,25"));
    w->Check1->click();
    w->close();
    m.sist_snap();
    m.annulla = false;
    const std::string file = (folder_ / "distanza.cv2").string();
    corvane::save_system(m, file);
    // Clears the model between saving and loading, and the check that follows proves it, so
    // whatever the reopened window shows comes from the file and not from values left in memory.
    corvane::new_system(m);
    EXPECT_EQ(m.distc_rif(1), "");
    corvane::open_system(m, file);
    w = openDistc();
    EXPECT_EQ(rif(w, 1), QStringLiteral("X"));
    EXPECT_EQ(rif(w, 2), QStringLiteral("2"));
    EXPECT_TRUE(w->Optasimm->isChecked());
    EXPECT_EQ(w->text1[1]->text(), QStringLiteral("1,5"));
    EXPECT_EQ(w->text1[2]->text(), QStringLiteral("2,25"));
    EXPECT_TRUE(w->Check1->isChecked());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- The unseen pass and developments.

TEST_F(FrmdistcTest, TheUnseenPassRecomputesTheSumFromTheReferenceBeforeADevelopment) {
    Module1& m = model();
    chooseForecast(kSmall);
    typePercentages(smallPercentages());
    DialogResponder none;
    frmdistc* w = openDistc();
    typeReference(w, "1111111111111");
    w->text1[0]->setText(QStringLiteral("2"));
    w->Check1->click();
    w->close();
    ASSERT_EQ(m.distc_sum, 520);
    // The bounds are 38 and 42: the sum 546 (average 42) passes, 547 (42,077) does not.
    EXPECT_EQ(elaborate(), (std::set<Long>{1, 5}));
    EXPECT_EQ(elaborate(), direct(38.0f, 42.0f));

    // Percentages changed since the window closed: the development sees the new sum (519, the
    // bounds 37,923 and 41,923), so neither 546 nor 547 passes any more.
    auto p = smallPercentages();
    // The reference now sums 440 + 7 + 72 = 519. Columns 5 and 6 both sum 440 + 93 + 14 = 547,
    // average 42.077, and lie above the upper bound, while columns 2 and 3 at 461 average 35.462
    // and lie below the lower one.
    p[12] = {72, 14, 14};
    typePercentages(p);
    EXPECT_EQ(elaborate(), (std::set<Long>{1}));
    EXPECT_EQ(m.distc_sum, 519);

    // A reference sign no longer chosen adds nothing at the next pass.
    QTest::mousePress(main_->signLabel(1, 1), Qt::LeftButton); // match 1 without signs
    QTest::mousePress(main_->signLabel(1, 2), Qt::LeftButton); // match 1 on "X"
    // Runs the pass on its own, without a development. Match 1 no longer has "1", so its 40 drops
    // out: 519 - 40 = 479. The stored sign is kept, and the main window must not stay disabled as
    // it does under a visible window.
    Frmbase::open(corvane::Command::frmdistc_unseen);
    EXPECT_EQ(m.distc_sum, 479);
    EXPECT_EQ(m.distc_rif(1), "1") << "the reference itself stays";
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(none.shown().empty());
}

// An unreadable percentage must stop the unseen pass quietly, leaving model and filter as they
// were, so that the user gets one message, from the development, and not two.
TEST_F(FrmdistcTest, AnEmptiedPercentageLeavesTheUnseenPassToTheDevelopmentsRefusal) {
    Module1& m = model();
    chooseForecast(kSmall);
    typePercentages(smallPercentages());
    frmdistc* w = openDistc();
    typeReference(w, "1111111111111");
    w->Check1->click();
    w->close();
    main_->percBox(12, 2)->setText(QString());
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // A copy taken before the pass, so the comparison below can detect percentages that were only
    // partly taken over from the boxes.
    const auto before = m.picc;
    Frmbase::open(corvane::Command::frmdistc_unseen);
    EXPECT_TRUE(r.shown().empty());
    for (std::size_t i = 1; i <= 13; ++i)
        for (std::size_t k = 1; k <= 3; ++k)
            EXPECT_EQ(m.picc(i, k), before(i, k)) << i << " " << k;
    EXPECT_EQ(m.distc_sum, 520);
    EXPECT_EQ(m.distc_on, 1);
    EXPECT_TRUE(main_->isEnabled());
    // The development then refuses the run with its own message.
    main_->cmdelab->click();
    corvane::frmelab* e = corvane::frmelab_window();
    ASSERT_NE(e, nullptr);
    e->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
    // The responder has been active since before the unseen pass, so one entry in total means that
    // the pass stayed silent and the development refused exactly once.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text,
              QStringLiteral("La percentuale del segno X della partita 12 non è un numero intero da 0 "
                             "a 255: impossibile elaborare il sistema."));
    EXPECT_EQ(m.distc_sum, 520);
    e->findChild<QPushButton*>(QStringLiteral("cmdexit"))->click();
}

// Box 1 limits how far below the reference average a column may lie and box 2 how far above. With
// 0 and 6,1 around 40 the range is 40 to 46.1: 42 and 42.077 pass, 46.615 is too high, and the two
// averages near 35 are too low.
TEST_F(FrmdistcTest, TheAsymmetricDistanceWithThePercentagesOffTakesItsTwoBounds) {
    Module1& m = model();
    chooseForecast(kSmall);
    typePercentages(smallPercentages());
    // The distance filter must work from the typed percentages even with the percentage filter
    // switched off, so this state is asserted before the window opens.
    ASSERT_EQ(m.picc_on, corvane::Variant(0));
    DialogResponder none;
    frmdistc* w = openDistc();
    typeReference(w, "1111111111111");
    w->Optasimm->setChecked(true);
    w->text1[1]->setText(QStringLiteral("0"));
    w->text1[2]->setText(QStringLiteral("6,1"));
    w->Check1->click();
    w->close();
    ASSERT_EQ(m.distc_simm, 0);
    const std::set<Long> got = elaborate();
    EXPECT_EQ(got, direct(40.0f, 46.1f));
    EXPECT_EQ(got, (std::set<Long>{1, 5, 6}));
    EXPECT_TRUE(none.shown().empty());
}

} // namespace
