// "SEZIONI": opened from the main window, its boxes typed and stepped, the switch on leaving, a
// development under two sections and Salva then Apri.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/Form5.h"

#include "forms/twips.h"

#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace marbelo::testing {
namespace {

class Form5Test : public MarbeloWindowTest {
  protected:
    Form5* open(Form1* f) {
        press(f, "cmdsec");
        return finestre().form5;
    }
    static forms::TextBox* box(Form5* d, const char* name) { return child<forms::TextBox>(d, name); }
};

TEST_F(Form5Test, TheBoxesShowTheModelTakeKeystrokesByTheRulesAndLeavingSwitchesOff) {
    Form1* f = start();
    tick(f, 9);
    m().condizioni.sez(3, 2) = 20;
    Form5* d = open(f);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("SEZIONI"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(810, 855));
    EXPECT_EQ(box(d, "sez3end")->text(), QStringLiteral("20"));
    EXPECT_EQ(box(d, "sez6cons")->text(), QStringLiteral("8"));
    EXPECT_TRUE(box(d, "sez1start")->hasFocus());

    // "25" typed into an end whose start is 3: the 2 is refused, 25 taken.
    box(d, "sez2start")->setText(QStringLiteral("3"));
    box(d, "sez2end")->setFocus();
    QTest::keyClicks(box(d, "sez2end"), QStringLiteral("25"));
    EXPECT_EQ(m().condizioni.sez(2, 2), 25);
    // A refused 9 in a min shows the stored min again once the box is left.
    box(d, "sez2min")->setFocus();
    QTest::keyClicks(box(d, "sez2min"), QStringLiteral("9"));
    EXPECT_EQ(box(d, "sez2min")->text(), QStringLiteral("9"));
    box(d, "sez2max")->setFocus();
    EXPECT_EQ(box(d, "sez2min")->text(), QStringLiteral("0"));
    EXPECT_EQ(m().condizioni.sez(2, 3), 0);
    // The arrows start from the stored value: 40 pasted (refused) into a start of 1, then Up gives 2.
    box(d, "sez4start")->setFocus();
    box(d, "sez4start")->setText(QStringLiteral("40"));
    QTest::keyClick(box(d, "sez4start"), Qt::Key_Up);
    EXPECT_EQ(m().condizioni.sez(4, 1), 2);
    EXPECT_EQ(box(d, "sez4start")->text(), QStringLiteral("2"));
    QTest::keyClick(box(d, "sez4start"), Qt::Key_Down);
    EXPECT_EQ(box(d, "sez4start")->text(), QStringLiteral("1"));
    // At the bound no step is taken and the box keeps what it shows.
    box(d, "sez4start")->setText(QStringLiteral("0"));
    child<QWidget>(d, "Spin1sec4")->findChildren<QToolButton*>().at(1)->click();
    EXPECT_EQ(m().condizioni.sez(4, 1), 1);
    EXPECT_EQ(box(d, "sez4start")->text(), QStringLiteral("0"));

    // " ABILITA" with no section active goes off on leaving.
    child<QCheckBox>(d, "secenable")->click();
    ok(d, "cmdsecok");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(d, "secenable")->isChecked());
    EXPECT_EQ(m().condizioni.secenable, 0);
    open(f);
    child<QCheckBox>(d, "sec2enable")->click();
    child<QCheckBox>(d, "secenable")->click();
    ok(d, "cmdsecok");
    EXPECT_TRUE(child<QCheckBox>(d, "secenable")->isChecked());
    EXPECT_EQ(m().condizioni.sez(2, 6), 1);
}

TEST_F(Form5Test, ADevelopmentKeepsTheColumnsBothSectionsAdmitAndApriBringsThemBack) {
    Form1* f = start();
    tick(f, 12);
    Form5* d = open(f);
    // Section 1: numbers 1..6, at least 3 and at most 5 of them, runs of at most 2.
    box(d, "sez1end")->setText(QStringLiteral("6"));
    box(d, "sez1min")->setText(QStringLiteral("3"));
    box(d, "sez1max")->setText(QStringLiteral("5"));
    box(d, "sez1cons")->setText(QStringLiteral("2"));
    // Section 4: numbers 10..12, at most 2 of them.
    box(d, "sez4start")->setText(QStringLiteral("10"));
    box(d, "sez4max")->setText(QStringLiteral("2"));
    for (const char* s : {"sec1enable", "sec4enable", "secenable"})
        child<QCheckBox>(d, s)->click();
    ok(d, "cmdsecok");
    EXPECT_EQ(develop(f), direct(12, [](const std::array<int, 8>& c) {
                  int in1 = 0, in4 = 0, run = 0, worst = 0, prev = -1;
                  for (const int x : c) {
                      if (x <= 6) {
                          ++in1;
                          run = prev == x - 1 ? run + 1 : 1;
                          worst = std::max(worst, run);
                          prev = x;
                      }
                      in4 += x >= 10;
                  }
                  return in1 >= 3 && in1 <= 5 && worst <= 2 && in4 <= 2;
              }));

    salvaNuovoApri(f, "sezioni.ttg");
    for (const char* s : {"sec1enable", "sec4enable", "secenable"})
        EXPECT_TRUE(child<QCheckBox>(d, s)->isChecked()) << s;
    EXPECT_FALSE(child<QCheckBox>(d, "sec2enable")->isChecked());
    open(f);
    EXPECT_EQ(box(d, "sez1end")->text(), QStringLiteral("6"));
    EXPECT_EQ(box(d, "sez4start")->text(), QStringLiteral("10"));
    EXPECT_EQ(box(d, "sez4max")->text(), QStringLiteral("2"));
}

} // namespace
} // namespace marbelo::testing
