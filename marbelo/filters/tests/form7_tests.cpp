// "SOMME": the sums of the selection, the ranges typed and stepped, the switch on leaving, a
// development and Salva then Apri, also of a range above the arrows' 228.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/Form7.h"

#include "forms/twips.h"

#include <QTest>
#include <QToolButton>

#include <numeric>

namespace marbelo::testing {
namespace {

// Types and steps the bounds of five sum ranges, then checks that a development keeps a column
// whose sum lies in at least one active range. An accepted entry goes from the box to the model at
// once, while a refused one leaves the stored value alone, so the tests read both sides. A range
// counts only with its own switch on, and the whole condition only with the general one on as
// well.
class Form7Test : public MarbeloWindowTest {
  protected:
    Form7* open(Form1* f) {
        press(f, "cmdsum");
        return finestre().form7;
    }
    static forms::TextBox* box(Form7* d, const char* name) { return child<forms::TextBox>(d, name); }
};

TEST_F(Form7Test, TheDialogShowsTheSelectionsSumsAndTakesKeystrokesByTheRules) {
    Form1* f = start();
    tick(f, 9);
    Form7* d = open(f);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("SOMME"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(2070, 870));
    // The lowest and highest sums of eight numbers out of 1 to 9: 1 to 8 give 36, 2 to 9 give 44.
    EXPECT_EQ(child<QLabel>(d, "Label14")->text(), QStringLiteral(" 36"));
    EXPECT_EQ(child<QLabel>(d, "Label13")->text(), QStringLiteral(" 44"));
    // The ranges start from the limits for all 32 numbers, not for the selection: 1 to 8 sum to 36
    // and 25 to 32 to 228.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(box(d, ("sum" + std::to_string(r) + "min").c_str())->text(), QStringLiteral("36")) << r;
        EXPECT_EQ(box(d, ("sum" + std::to_string(r) + "max").c_str())->text(), QStringLiteral("228")) << r;
    }

    // 300 into a max; its Up does nothing and the box shows 300, its Down gives 299.
    box(d, "sum2max")->setFocus();
    QTest::keyClicks(box(d, "sum2max"), QStringLiteral("300"));
    // The first index picks the bound, 1 for the min and 2 for the max; the second picks the
    // range.
    EXPECT_EQ(m().condizioni.somme(2, 2), 300);
    QTest::keyClick(box(d, "sum2max"), Qt::Key_Up);
    EXPECT_EQ(box(d, "sum2max")->text(), QStringLiteral("300"));
    child<QWidget>(d, "spin2sum2")->findChildren<QToolButton*>().at(1)->click();
    EXPECT_EQ(m().condizioni.somme(2, 2), 299);
    // 30 typed and refused: Down rewrites the stored 36.
    box(d, "sum1min")->setFocus();
    QTest::keyClicks(box(d, "sum1min"), QStringLiteral("30"));
    EXPECT_EQ(m().condizioni.somme(1, 1), 36);
    QTest::keyClick(box(d, "sum1min"), Qt::Key_Down);
    EXPECT_EQ(box(d, "sum1min")->text(), QStringLiteral("36"));
    // A valid number followed by a letter is refused as a whole; the leading 40 is not stored.
    box(d, "sum1min")->setText(QStringLiteral("40x"));
    EXPECT_EQ(m().condizioni.somme(1, 1), 36);

    // No range has been switched on, so leaving turns the general switch off.
    child<QCheckBox>(d, "sumenable")->click();
    ok(d, "cmdsumok");
    EXPECT_FALSE(child<QCheckBox>(d, "sumenable")->isChecked());
    EXPECT_EQ(m().condizioni.sumenable, 0);
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(Form7Test, ADevelopmentKeepsTheColumnsInAnActiveRangeAndApriBringsEveryRangeBack) {
    Form1* f = start();
    tick(f, 12);
    Form7* d = open(f);
    box(d, "sum1min")->setText(QStringLiteral("45"));
    box(d, "sum1max")->setText(QStringLiteral("50"));
    box(d, "sum3max")->setText(QStringLiteral("70"));
    box(d, "sum3min")->setText(QStringLiteral("60"));
    for (const char* s : {"sum1enable", "sum3enable", "sumenable"})
        child<QCheckBox>(d, s)->click();
    ok(d, "cmdsumok");
    EXPECT_EQ(develop(f), direct(12, [](const std::array<int, 8>& c) {
                  const int s = std::accumulate(c.begin(), c.end(), 0);
                  // The ranges are alternatives: 1, 2, 3, 4, 5, 7, 11, 12 sums to 45 and stays,
                  // while 1, 2, 3, 7, 9, 10, 11, 12 sums to 55, between the two ranges, and goes.
                  return (s >= 45 && s <= 50) || (s >= 60 && s <= 70);
              }));
    salvaNuovoApri(f, "somme.ttg");
    open(f);
    EXPECT_EQ(box(d, "sum3min")->text(), QStringLiteral("60"));
    EXPECT_EQ(box(d, "sum3max")->text(), QStringLiteral("70"));
    for (const char* s : {"sum1enable", "sum3enable", "sumenable"})
        EXPECT_TRUE(child<QCheckBox>(d, s)->isChecked()) << s;
    // Leaves the dialog, as the main window is disabled while it is open and the next steps work
    // from there.
    ok(d, "cmdsumok");

    // A range wholly above 228 comes back too: its max goes in before its min.
    m().condizioni.somme(1, 5) = 250;
    // Written straight into the model, past the boxes and their rules. Range 5 is not switched on,
    // so it plays no part in the development and only its return from the saved file is tested.
    m().condizioni.somme(2, 5) = 300;
    m().condizioni.somme(2, 1) = 528;
    develop(f);
    salvaNuovoApri(f, "alte.ttg");
    EXPECT_EQ(m().condizioni.somme(1, 5), 250);
    EXPECT_EQ(m().condizioni.somme(2, 5), 300);
    EXPECT_EQ(m().condizioni.somme(2, 1), 528);
    open(f);
    EXPECT_EQ(box(d, "sum5min")->text(), QStringLiteral("250"));
    EXPECT_EQ(box(d, "sum5max")->text(), QStringLiteral("300"));
}

} // namespace
} // namespace marbelo::testing
