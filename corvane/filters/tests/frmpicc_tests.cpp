// The percentage-range window "Picchetto" off-screen, opened from the main window of a started
// Corvane: its controls, the lowest and highest averages, the boxes with their ranges and the
// modes they select, the modes kept through refills, reset and closing, the settings through a
// saved system, and developments with ranges, "Prime N" and the exclusion of equal percentages
// compared with a direct count.

#include "corvane/core/SystemFile.h"
#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/frmpicc.h"
#include "vb/number.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using corvane::frmpicc;
using corvane::Long;
using corvane::model;
using corvane::Module1;
using corvane::Variant;
using corvane::testing::FilterWindowsFixture;
using corvane::testing::kFilterForecast;
using dialogs::Answer;
using dialogs::DialogResponder;

const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");

// The percentages of kFilterForecast's signs "1", "X", "2", match by match.
const std::vector<std::array<int, 3>> kPerc = {
    {50, 30, 20}, {60, 40, 0}, {40, 35, 25}, {55, 45, 0}, {70, 30, 0}, {50, 50, 0},  {65, 35, 0},
    {45, 30, 25}, {80, 20, 0}, {58, 42, 0},  {52, 48, 0}, {75, 25, 0}, {34, 33, 33},
};

// Adds up, over the 13 matches, the percentage of the sign the column carries there. Any character
// other than "1" and "X" is read as "2", and the column must have at least 13 signs. The first
// column, all "1", gives 50 + 60 + 40 + ... + 34 = 734; an "X" at match 1 instead would give 714 -
// 10 + 10 = 714, as 30 replaces 50.
int percentage_sum(const std::string& col) {
    int sum = 0;
    for (std::size_t m = 0; m < 13; ++m)
        sum += kPerc[m][col[m] == '1' ? 0 : col[m] == 'X' ? 1 : 2];
    return sum;
}

// A column's average as the range test compares it: three decimals, in single precision.
float average(int sum) {
    // Rounding comes before the narrowing to float, so the result can be compared with a bound
    // typed with three decimals. A sum of 734 gives 734000 / 13 = 56461.54, rounded to 56462,
    // hence 56.462.
    return static_cast<float>(std::round(sum * 1000.0 / 13.0) / 1000.0);
}

// Adds to the shared fixture what the tests of this window need: opening it, a forecast with known
// percentages, typing as a user would, and the ranked list of columns from which the expected
// results are taken.
class FrmpiccTest : public FilterWindowsFixture {
  protected:
    frmpicc* openPicc() { return open<frmpicc>(main_->cmdpicc, "frmpicc"); }
    // kFilterForecast with kPerc, the percentages switched on.
    void percentages() {
        // The forecast is chosen first, then its percentages are typed, and only then is the
        // switch clicked.
        chooseForecast();
        typePercentages(kPerc);
        main_->Checkpicc->click();
        // A fatal assertion inside a helper leaves only the helper: the failure is recorded, but
        // the calling test goes on.
        ASSERT_EQ(model().picc_on, Variant(1));
    }
    // Replaces the whole text of a box that has the focus. The focus events must run before the
    // text changes, because a refused number is replaced by the value the box held when it took
    // the focus.
    static void type(forms::TextBox* box, const char* text) {
        box->setFocus();
        QApplication::processEvents();
        box->setText(QString::fromUtf8(text));
    }
    // Columns of kFilterForecast in the order the list options read them: highest sum first, equal
    // sums by position.
    static std::vector<std::pair<int, Long>> bySum() {
        const std::vector<std::string> all = corvane::testing::integral(kFilterForecast);
        std::vector<std::pair<int, Long>> out;
        // Positions count from 1, as do the column numbers that elaborate() returns and the
        // expected sets are compared with.
        for (std::size_t i = 0; i < all.size(); ++i)
            out.emplace_back(percentage_sum(all[i]), static_cast<Long>(i + 1));
        // Equal sums need the second key: std::sort keeps no order among equals, and both the cut
        // after N columns and the choice of one column for each sum depend on the lowest position
        // coming first.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        return out;
    }
};

TEST_F(FrmpiccTest, OpensFromItsButtonAndItsEntryWithItsControls) {
    DialogResponder none;
    // The first round opens the window by the button, the second by the menu entry. Place, size
    // and the locking of the main window are checked both times, the controls and their initial
    // values only the first time.
    for (int way = 0; way < 2; ++way) {
        if (way == 0)
            main_->cmdpicc->click();
        else
            main_->mnucondpicc->trigger();
        auto* w = shown<frmpicc>(QStringLiteral("frmpicc"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Picchetto"));
        EXPECT_EQ(w->pos(), main_->pos() + QPoint(forms::twipsToPx(1500), forms::twipsToPx(1400)));
        EXPECT_EQ(forms::formOuterSizePx(w), forms::twipsSize(6975, 4095));
        // The main window is disabled as long as this one is open, and closing must enable it
        // again; the second round could not start from a disabled button or entry.
        EXPECT_FALSE(main_->isEnabled());
        if (way == 0) {
            EXPECT_EQ(w->Option1->text(), QStringLiteral("Estrai per fasce di percentuale"));
            EXPECT_EQ(w->Option2->text(), QStringLiteral("Prime N"));
            EXPECT_EQ(w->Check2->text(), QStringLiteral(" Escludi percentuali uguali"));
            EXPECT_EQ(w->Text1.count(), 5);
            EXPECT_EQ(w->Text2[4]->maxLength(), 6);
            EXPECT_EQ(w->Text3->maxLength(), 7);
            EXPECT_EQ(w->Check1[4]->text(), QStringLiteral("On"));
            EXPECT_FALSE(w->Check1[0]->isVisible()) << "a fixed picture stands in its place";
            EXPECT_TRUE(w->Picture1->isVisible());
            EXPECT_EQ(w->Command3->text(), QStringLiteral("?"));
            EXPECT_EQ(w->Command2->toolTip(), QStringLiteral("Ripristina impostazioni iniziali"));
            EXPECT_EQ(w->Command1->text(), QStringLiteral("&Chiudi"));
            EXPECT_EQ(w->findChild<QCheckBox*>(QStringLiteral("Check12")), nullptr) << "no enable box";
            // The initial settings: range 1 from 0 to 100, the others off.
            EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("0"));
            EXPECT_EQ(w->Text2[3]->text(), QStringLiteral("100"));
            EXPECT_FALSE(w->Check1[1]->isChecked());
            EXPECT_TRUE(w->Option1->isChecked());
            EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
            for (QWidget* c : w->SSPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(corvane::testing::inside_client(c, w)) << c->objectName().toStdString();
            corvane::testing::save_screenshot(w, "frmpicc");
        }
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(main_->isEnabled());
    }
    EXPECT_TRUE(none.shown().empty());
}

// Each average is the sum over the 13 matches divided by 13, taking at each match the lowest or
// the highest percentage among the forecast signs. In the first case twelve matches give 1200 and
// the first adds 30 or 70: 1230 / 13 = 94.615 and 1270 / 13 = 97.692. With equal percentages, or a
// single sign at each match, both labels agree.
TEST_F(FrmpiccTest, LabelsShowTheLowestAndHighestAverageOfTheForecast) {
    struct Case {
        std::vector<std::string> forecast;
        std::vector<std::array<int, 3>> perc;
        const char* low;
        const char* high;
    };
    std::vector<std::array<int, 3>> one(13, {100, 0, 0});
    one[0] = {70, 30, 0};
    const std::vector<std::string> ones(13, "1");
    std::vector<std::string> first = ones;
    first[0] = "1X";
    const Case cases[] = {
        {first, one, "94,615 %", "97,692 %"},
        {std::vector<std::string>(13, "1X"), std::vector<std::array<int, 3>>(13, {50, 50, 0}), "50,000 %",
         "50,000 %"},
        {ones, std::vector<std::array<int, 3>>(13, {100, 0, 0}), "100,000 %", "100,000 %"},
    };
    DialogResponder none;
    for (const Case& c : cases) {
        chooseForecast(c.forecast);
        typePercentages(c.perc);
        frmpicc* w = openPicc();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label4->text(), QString::fromUtf8(c.low));
        EXPECT_EQ(w->Label3->text(), QString::fromUtf8(c.high));
        w->close();
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmpiccTest, APercentageThatIsNoNumberKeepsTheWindowClosed) {
    main_->percBox(4, 2)->setText(QString());
    Module1& m = model();
    // Read after the box was emptied and before the click, so the comparison at the end covers
    // just the attempt to open the window.
    const Variant before = m.picc(4, 2);
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    main_->cmdpicc->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(
        r.last().text,
        QStringLiteral("La percentuale del segno X della partita 4 non è un numero intero da 0 a 255."));
    EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    EXPECT_EQ(shown(QStringLiteral("frmpicc")), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(m.picc(4, 2), before) << "the model is left as it was";
}

// Typing in the N box selects "Prime N", typing in a range box selects the ranges, and the two
// mode settings are never both on afterwards. Decimals are typed with a comma.
TEST_F(FrmpiccTest, BoxesStoreNumbersOfTheirRangeAndSelectTheirMode) {
    Module1& m = model();
    frmpicc* w = openPicc();
    ASSERT_NE(w, nullptr);
    DialogResponder none;
    type(w->Text3, "5");
    EXPECT_EQ(m.picc_n, 5);
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(m.picc_mprime, Variant(1));
    EXPECT_EQ(m.picc_mfasce, Variant(0));
    type(w->Text1[2], "34,5");
    // The boxes count from 0 and the rows of prange from 1: Text1[2] is row 3. Column 1 holds the
    // lower bound, column 2 the upper bound and column 3 the "On" switch.
    EXPECT_EQ(m.prange(3, 1), 34.5f);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(m.picc_mfasce, Variant(1));
    EXPECT_EQ(m.picc_mprime, Variant(0));
    type(w->Text2[0], "100");
    EXPECT_EQ(m.prange(1, 2), 100.0f);
    // Leaving a box writes its number plainly.
    type(w->Text2[1], "05,50");
    w->Text1[0]->setFocus();
    QApplication::processEvents();
    // The number is stored while it is typed, but its text is tidied only when the focus moves on:
    // "05,50" becomes "5,5".
    EXPECT_EQ(w->Text2[1]->text(), QStringLiteral("5,5"));
    EXPECT_EQ(m.prange(2, 2), 5.5f);
    EXPECT_TRUE(none.shown().empty());

    // Refused numbers: the value the box held when it took the focus comes back and is stored.
    struct Refused {
        forms::TextBox* box;
        const char* text;
        std::function<double()> setting;
        const char* back;
    };
    const Refused refused[] = {
        {w->Text1[2], "100,5", [&] { return m.prange(3, 1); }, "34,5"},
        {w->Text1[2], "-1", [&] { return m.prange(3, 1); }, "34,5"},
        {w->Text3, "1594324", [&] { return m.picc_n; }, "5"}, // the integral of "Seleziona tutto" + 1
    };
    for (const Refused& c : refused) {
        // The focus comes before the refused text, so that the box has a value to go back to. The
        // third case is one more than 3^13 = 1594323, the number of columns with all three signs
        // at all 13 matches.
        c.box->setFocus();
        QApplication::processEvents();
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        c.box->setText(QString::fromUtf8(c.text));
        ASSERT_EQ(r.shown().size(), 1u) << c.text;
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.back)) << c.text;
        // The restored text and the setting must agree; checking the box alone would miss a
        // refused number that stayed in the model.
        EXPECT_EQ(c.setting(), vb::cdblRegional(c.back)) << c.text;
    }
    // A lone minus sign stores nothing and shows nothing until the box loses the focus.
    type(w->Text1[4], "-");
    EXPECT_EQ(m.prange(5, 1), 0.0f);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // Asking for the focus elsewhere makes the first box check its text. The message appears
        // and the focus goes back to the box with the minus sign, although another box was meant
        // to get it.
        w->Text2[4]->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore numerico!"));
        EXPECT_TRUE(w->Text1[4]->hasFocus());
    }
    // A number replaces the minus sign before the test goes on, so leaving the box no longer gives
    // a reason for the message.
    w->Text1[4]->setText(QStringLiteral("0"));
    // The "On" boxes and the exclusion follow their settings at once.
    w->Check1[3]->click();
    w->Check2->click();
    EXPECT_EQ(m.prange(4, 3), 1.0f);
    EXPECT_EQ(m.picc_escl, Variant(1));
    w->Check1[3]->click();
    EXPECT_EQ(m.prange(4, 3), 0.0f);
    w->close();
}

TEST_F(FrmpiccTest, FillingKeepsTheModeAndAnNAboveTheIntegralFallsBack) {
    Module1& m = model();
    // The settings are put straight into the model before the window opens. Filling the boxes
    // changes their texts just as typing does, yet it must not select a mode: otherwise the range
    // boxes would switch "Prime N" off.
    m.picc_mfasce = 0;
    m.picc_mprime = 1;
    m.picc_n = 12;
    m.prange(2, 1) = 7.25f;
    DialogResponder none;
    frmpicc* w = openPicc();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Option2->isChecked()) << "the range boxes were filled after N";
    EXPECT_EQ(m.picc_mprime, Variant(1));
    EXPECT_EQ(m.picc_mfasce, Variant(0));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("7,25"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("12"));
    // Back from the help window: the mode stays, also after a click on its option button.
    w->Command3->click();
    QWidget* help = shown(QStringLiteral("frmhelp"));
    ASSERT_NE(help, nullptr);
    help->close();
    w->activate();
    w->Option2->click();
    EXPECT_EQ(m.picc_mprime, Variant(1));
    EXPECT_TRUE(w->Option2->isChecked());
    // The close box stores the mode of the option selected.
    w->Option1->click();
    m.picc_mfasce = 0; // as no handler would leave it
    // Option1 is still selected while its setting was cleared behind the window's back, so a 1
    // afterwards can only come from the closing itself.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m.picc_mfasce, Variant(1));
    EXPECT_EQ(m.picc_mprime, Variant(0));
    EXPECT_TRUE(none.shown().empty());

    // The forecast narrowed after N was set: the opening refuses N, which falls back to the
    // value the window remembered (0, from range 1's lower bound or from no box at all).
    m.picc_n = 50000;
    // Four matches with three signs and nine with two give 81 * 512 = 41472 columns, so an N of
    // 50000 that the full integral of 1594323 would allow is now too high.
    chooseForecast(); // 41472 columns
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w = openPicc();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    EXPECT_EQ(m.picc_n, 0);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
    w->close();
}

// Changes one setting of each kind, then answers the question first with Cancel, which must leave
// them all, and then with OK, which must bring back the initial ones. N is typed after the ranges,
// so "Prime N" is the mode at stake.
TEST_F(FrmpiccTest, ResetAsksAndLeavesThePercentagesSwitchOn) {
    Module1& m = model();
    m.picc_on = 1;
    frmpicc* w = openPicc();
    ASSERT_NE(w, nullptr);
    type(w->Text1[0], "12");
    type(w->Text2[2], "40");
    w->Check1[2]->click();
    type(w->Text3, "3");
    w->Check2->click();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w->reset_Click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kResetAll);
        EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
    }
    EXPECT_EQ(m.prange(1, 1), 12.0f);
    EXPECT_EQ(m.prange(3, 3), 1.0f);
    EXPECT_EQ(m.picc_n, 3);
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
    }
    for (std::size_t r = 1; r <= 5; ++r) {
        EXPECT_EQ(m.prange(r, 1), 0.0f);
        EXPECT_EQ(m.prange(r, 2), 100.0f);
        // Only range 1 is switched on after a reset; the other four get the same bounds, 0 to 100,
        // but stay off.
        EXPECT_EQ(m.prange(r, 3), r == 1 ? 1.0f : 0.0f);
    }
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text2[2]->text(), QStringLiteral("100"));
    EXPECT_FALSE(w->Check1[2]->isChecked());
    EXPECT_EQ(m.picc_n, 0);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(m.picc_mfasce, Variant(1));
    EXPECT_EQ(m.picc_mprime, Variant(0));
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(m.picc_escl, Variant(0));
    // The switch for the percentages belongs to the main window and was set before the opening;
    // the reset must not touch it.
    EXPECT_EQ(m.picc_on, Variant(1));
    w->close();
}

TEST_F(FrmpiccTest, SettingsComeBackThroughASavedSystem) {
    Module1& m = model();
    percentages();
    DialogResponder none;
    frmpicc* w = openPicc();
    type(w->Text1[3], "48,125");
    type(w->Text2[3], "52");
    w->Check1[3]->click();
    // N is typed after the bounds because each box selects its own mode: in the other order the
    // ranges would be the mode saved.
    type(w->Text3, "250");
    w->Check2->click();
    w->close();
    m.sist_snap();
    m.annulla = false;
    const std::string file = (folder_ / "picchetto.cv2").string();
    corvane::save_system(m, file);
    corvane::new_system(m);
    // Shows that the new system has cleared the setting, so the 250 found later comes from the
    // file and not from what was left in the model.
    EXPECT_EQ(m.picc_n, 0);
    corvane::open_system(m, file);
    typePercentages(kPerc);
    w = openPicc();
    EXPECT_EQ(w->Text1[3]->text(), QStringLiteral("48,125"));
    EXPECT_EQ(w->Text2[3]->text(), QStringLiteral("52"));
    EXPECT_TRUE(w->Check1[3]->isChecked());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("250"));
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Developments through the elaboration window, compared with a direct count.

TEST_F(FrmpiccTest, RangesKeepTheColumnsWhoseRoundedAverageLiesInAnEnabledRange) {
    percentages();
    // The first column has "1" at all matches. Its sum is fixed here because the bounds typed
    // below are its rounded average.
    const int first = percentage_sum(corvane::testing::integral(kFilterForecast)[0]); // 734: 56,462
    ASSERT_EQ(first, 734);
    DialogResponder none;
    frmpicc* w = openPicc();
    // Range 1 holds exactly the rounded average of the first column; range 3 from 50 to 51.
    type(w->Text1[0], "56,462");
    type(w->Text2[0], "56,462");
    type(w->Text1[2], "50");
    type(w->Text2[2], "51");
    w->Check1[2]->click();
    w->close();
    std::set<Long> expected;
    // Both bounds belong to the range, and the comparison is made in single precision on the
    // rounded average. From 50 to 51 this admits the sums 650 to 663, as 649 gives 49.923 and 664
    // gives 51.077.
    const auto in = [](int sum, float lo, float hi) { return lo <= average(sum) && average(sum) <= hi; };
    for (const auto& [sum, pos] : bySum())
        if (in(sum, 56.462f, 56.462f) || in(sum, 50.0f, 51.0f)) expected.insert(pos);
    std::set<Long> got = elaborate();
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(got.count(1)) << "a bound equal to the rounded average is inside";

    // With the exclusion, one column for each percentage sum: the first of them.
    w = openPicc();
    w->Check2->click();
    w->close();
    expected.clear();
    // emplace leaves an existing key alone, and bySum() lists equal sums by position, so each sum
    // keeps its lowest position.
    std::map<int, Long> firstOfSum;
    for (const auto& [sum, pos] : bySum())
        if (in(sum, 56.462f, 56.462f) || in(sum, 50.0f, 51.0f)) firstOfSum.emplace(sum, pos);
    for (const auto& [sum, pos] : firstOfSum)
        expected.insert(pos);
    got = elaborate();
    EXPECT_EQ(got, expected);
    // Guards against an agreement that proves little: a single column left over would not show
    // that the exclusion works sum by sum.
    EXPECT_GT(got.size(), 1u);
    EXPECT_TRUE(none.shown().empty());
}

// Runs the same N first on columns and then on distinct sums, and last with an N that the sums
// cannot fill. Typing N is enough to select the mode, and the exclusion ticked for the second run
// stays on for the third.
TEST_F(FrmpiccTest, FirstNKeepTheHighestSumsAndSayWhenTheyCannotBeFilled) {
    percentages();
    const std::vector<std::pair<int, Long>> order = bySum();
    frmpicc* w = openPicc();
    type(w->Text3, "40");
    w->close();
    std::set<Long> expected;
    // Where the 40th place falls among columns of equal sum, those with the lowest positions get
    // in.
    for (std::size_t i = 0; i < 40; ++i)
        expected.insert(order[i].second);
    DialogResponder none;
    EXPECT_EQ(elaborate(), expected);
    EXPECT_TRUE(none.shown().empty());

    // With the exclusion N distinct sums, one column each; more than there are sums is said.
    std::map<int, Long> firstOfSum;
    for (const auto& [sum, pos] : order)
        firstOfSum.emplace(sum, pos);
    w = openPicc();
    w->Check2->click();
    w->close();
    expected.clear();
    // The map is sorted by rising sum, so it is read backwards to take the 40 highest sums.
    for (auto it = firstOfSum.rbegin(); it != firstOfSum.rend() && expected.size() < 40; ++it)
        expected.insert(it->second);
    EXPECT_EQ(elaborate(), expected);
    w = openPicc();
    // The box accepts 9999, which is below the 41472 columns, but there cannot be that many
    // distinct sums, since none exceeds 734. The shortage therefore shows up only during the
    // elaboration.
    type(w->Text3, "9999");
    w->close();
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    const std::set<Long> all = elaborate();
    // All the sums there are still come out, one column each; the message tells of the shortage
    // and does not stop the extraction.
    EXPECT_EQ(all.size(), firstOfSum.size());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text,
              QString::fromStdString(
                  "Attenzione: per l'impostazione attuale del sistema non è possibile estrarre le "
                  "prime 9999 colonne ma solamente le prime " +
                  std::to_string(firstOfSum.size())));
    EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
}

} // namespace
