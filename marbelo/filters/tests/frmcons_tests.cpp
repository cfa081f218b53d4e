// "CONSECUTIVITA'": the pattern boxes written from the model on opening without toggling a
// pattern, MIN. and MAX., the switches on leaving, a development and Salva then Apri.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/frmcons.h"

#include "forms/twips.h"

#include <QTest>

#include <algorithm>

namespace marbelo::testing {
namespace {

class FrmconsTest : public MarbeloWindowTest {
  protected:
    // Presses the main window's button, so the dialog opens the way a user would open it. The
    // tests open it again without taking the result, and so count on the window keeping one dialog
    // object, with the first pointer still good.
    frmcons* open(Form1* f) {
        press(f, "cmdcons");
        return finestre().cons;
    }
    static QCheckBox* box(frmcons* d, const std::string& name) { return child<QCheckBox>(d, name.c_str()); }
    static forms::TextBox* text(frmcons* d, const char* name) { return child<forms::TextBox>(d, name); }
};

TEST_F(FrmconsTest, OpeningWritesThePatternsWithoutTogglingThemAndLeavingSwitchesOff) {
    Form1* f = start();
    tick(f, 9);
    // Written to the model behind the dialog's back and before it opens, so the boxes can show
    // patterns 4 and 21 only if opening reads the model.
    m().condizioni.pcons(8, 4) = 1;
    m().condizioni.pcons(8, 21) = 1;
    frmcons* d = open(f);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(1035, 915));
    EXPECT_EQ(box(d, "cons10")->text(), QStringLiteral("10:  2   1   _   _   _   _   _"));
    // Box and model are both compared because ticking a box from code can run its click handler: a
    // toggle would turn the stored 1 into 0 while the box still showed a tick.
    for (std::size_t r = 1; r <= 21; ++r) {
        EXPECT_EQ(box(d, "cons" + std::to_string(r))->isChecked(), r == 4 || r == 21) << r;
        EXPECT_EQ(m().condizioni.pcons(8, r), r == 4 || r == 21 ? 1 : 0) << r;
    }
    // Unticks the two patterns set above and ticks pattern 1, which then is the only reason for
    // ccenable to survive the OK below.
    box(d, "cons4")->click();
    box(d, "cons21")->click();
    box(d, "cons1")->click();
    box(d, "ccenable")->click();
    box(d, "consenable")->click();
    text(d, "cgenmin")->setFocus();
    // 0 is below what the minimum accepts, so the model stays at 1; the Up key then steps from
    // that stored 1 to 2.
    QTest::keyClicks(text(d, "cgenmin"), QStringLiteral("0"));
    EXPECT_EQ(m().condizioni.cgenmin, 1);
    QTest::keyClick(text(d, "cgenmin"), Qt::Key_Up);
    EXPECT_EQ(m().condizioni.cgenmin, 2);
    ok(d, "cmdconsok");
    EXPECT_TRUE(box(d, "ccenable")->isChecked());
    EXPECT_TRUE(box(d, "consenable")->isChecked());

    // Pattern 1 unticked again, the general part off: both switches go.
    open(f);
    EXPECT_TRUE(box(d, "cons1")->isChecked());
    EXPECT_FALSE(box(d, "cons4")->isChecked());
    // Without pattern 1 no pattern is left, so ccenable goes off; cgenable was never ticked, so
    // consenable has no part left to stand on and follows it.
    box(d, "cons1")->click();
    ok(d, "cmdconsok");
    EXPECT_FALSE(box(d, "ccenable")->isChecked());
    EXPECT_FALSE(box(d, "consenable")->isChecked());
    EXPECT_EQ(m().condizioni.ccon, 0);
    EXPECT_EQ(m().condizioni.conson, 0);
    // The general part alone, at 2 and 8, keeps the condition on.
    open(f);
    box(d, "cgenable")->click();
    box(d, "consenable")->click();
    ok(d, "cmdconsok");
    EXPECT_TRUE(box(d, "cgenable")->isChecked());
    EXPECT_EQ(m().condizioni.conson, 1);
}

TEST_F(FrmconsTest, ADevelopmentKeepsTheColumnsWithAdmittedRunsAndApriBringsThemBack) {
    Form1* f = start();
    tick(f, 12);
    frmcons* d = open(f);
    box(d, "cons2")->click(); // two runs of 2, nothing longer
    text(d, "cgenmax")->setText(QStringLiteral("3"));
    for (const char* s : {"ccenable", "cgenable", "consenable"})
        box(d, s)->click();
    ok(d, "cmdconsok");
    EXPECT_EQ(develop(f), direct(12, [](const std::array<int, 8>& c) {
                  int runs2 = 0, longer = 0, longest = 1, len = 1;
                  // The numbers are in ascending order and k goes one past the last index so that
                  // the final run is closed too. The k < 8 test comes first and keeps c[8] from
                  // being read.
                  for (std::size_t k = 1; k <= 8; ++k) {
                      if (k < 8 && c[k] == c[k - 1] + 1) {
                          ++len;
                          continue;
                      }
                      // A run has ended: the comparisons add 1 or 0. For 1 2 5 6 8 10 12 14 this
                      // ends with runs2 at 2, longer at 0 and longest at 2.
                      runs2 += len == 2;
                      longer += len > 2;
                      longest = std::max(longest, len);
                      len = 1;
                  }
                  // The ticked pattern names what is thrown out, so the column above is dropped. 1
                  // 2 3 4 6 8 10 12 is dropped as well, by its run of 4 against the maximum of 3.
                  return !(runs2 == 2 && longer == 0) && longest <= 3;
              }));
    salvaNuovoApri(f, "consec.ttg");
    // Read before the dialog is opened again, so loading alone must have set these three; the
    // pattern and the maximum are read after opening.
    for (const char* s : {"ccenable", "cgenable", "consenable"})
        EXPECT_TRUE(box(d, s)->isChecked()) << s;
    open(f);
    EXPECT_TRUE(box(d, "cons2")->isChecked());
    EXPECT_EQ(text(d, "cgenmax")->text(), QStringLiteral("3"));
}

} // namespace
} // namespace marbelo::testing
