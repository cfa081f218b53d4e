// "DISTANZE SEGNI": the main window left enabled, one section shown at a time, the range boxes
// typed and stepped, only the user's clicks toggling the model, a development and Salva then
// Apri.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/frmdists.h"

#include "forms/twips.h"

#include <QToolButton>

namespace marbelo::testing {
namespace {

class FrmdistsTest : public MarbeloWindowTest {
  protected:
    frmdists* open(Form1* f) {
        press(f, "cmddists");
        return finestre().dists;
    }
    // Box names count from 0 and the model's columns from 1: box k is column k + 1 of dist, so box
    // 2 is distance 3 and box 31 is column 32, the section's own switch.
    static QCheckBox* distanza(frmdists* d, int k) {
        return child<QCheckBox>(d, ("SSCheck1_" + std::to_string(k)).c_str());
    }
    static forms::TextBox* box(frmdists* d, const char* name) { return child<forms::TextBox>(d, name); }
    // Takes the first tool button found inside the spin control as up and the second as down, so
    // it depends on the order in which the control creates them.
    static void spin(frmdists* d, const char* name, bool up) {
        child<QWidget>(d, name)->findChildren<QToolButton*>().at(up ? 0 : 1)->click();
    }
};

TEST_F(FrmdistsTest, SectionsShowOneAtATimeAndTheRangeBoxesKeepTo0To32) {
    Form1* f = start();
    tick(f, 9);
    frmdists* d = open(f);
    ASSERT_TRUE(d->isVisible());
    EXPECT_TRUE(f->isEnabled());
    expectPlaced(d, f, 1900, 500);
    distanza(d, 2)->click();  // distance 3 of section 1
    distanza(d, 31)->click(); // ATTIVA
    spin(d, "Spin1", true);
    EXPECT_EQ(d->sezcorr(), 2);
    EXPECT_EQ(child<QLabel>(d, "Label1")->text(), QStringLiteral(" 2"));
    // The same boxes serve every section: after the step they must show section 2, where distance
    // 3 was not ticked.
    EXPECT_FALSE(distanza(d, 2)->isChecked());
    distanza(d, 0)->click();
    // Back on section 1, whose ticks must reappear while the tick just given to section 2 stays
    // out of sight. The model checks below prove that each click went to the section shown at the
    // time.
    spin(d, "Spin1", false);
    EXPECT_TRUE(distanza(d, 2)->isChecked());
    EXPECT_TRUE(distanza(d, 31)->isChecked());
    EXPECT_FALSE(distanza(d, 0)->isChecked());
    const Condizioni& c = m().condizioni;
    EXPECT_EQ(c.dist(1, 3), 1);
    EXPECT_EQ(c.dist(1, 32), 1);
    EXPECT_EQ(c.dist(2, 1), 1);
    EXPECT_EQ(c.dist(1, 1), 0);
    // Already at section 1, so a step down does nothing. Of the seven steps up that follow, five
    // reach section 6 and two are spent against that limit.
    spin(d, "Spin1", false);
    EXPECT_EQ(d->sezcorr(), 1);
    for (int i = 0; i < 7; ++i)
        spin(d, "Spin1", true);
    EXPECT_EQ(d->sezcorr(), 6);

    struct Case {
        const char* text;
        const char* shown;
        int stored;
    };
    // Column 33 holds the start of the range. A text outside 0 to 32, or one that is no number,
    // blanks the box and stores 0, while a typed 0 stores the same value but stays visible.
    for (const Case k :
         {Case{"0", "0", 0}, Case{"33", "", 0}, Case{"x", "", 0}, Case{"", "", 0}, Case{"12", "12", 12}}) {
        box(d, "sez1start")->setText(QString::fromLatin1(k.text));
        EXPECT_EQ(box(d, "sez1start")->text(), QString::fromLatin1(k.shown)) << k.text;
        EXPECT_EQ(c.dist(6, 33), k.stored) << k.text;
    }
    // Column 34 is stepped by the second spin. The step up at 32 changes nothing, so the step down
    // that follows gives 31.
    spin(d, "Spin2sec1", true); // at 32
    EXPECT_EQ(c.dist(6, 34), 32);
    spin(d, "Spin2sec1", false);
    EXPECT_EQ(c.dist(6, 34), 31);
    box(d, "sez1start")->setText(QStringLiteral("1"));
    // The arrows stop at 1, although 0 can be typed, as the first case above shows.
    spin(d, "Spin1sec1", false);
    EXPECT_EQ(c.dist(6, 33), 1);

    // Setting the boxes from the model never toggles it; only a click does.
    child<QCheckBox>(d, "distsenable")->click();
    // The click stores 1, then the model is set to 0 while the dialog is hidden. Opening has to
    // untick the box, and if that ran the click handler the 0 would turn back into 1.
    EXPECT_EQ(c.distsenable, 1);
    ok(d, "cmddsok");
    EXPECT_FALSE(d->isVisible());
    m().condizioni.distsenable = 0;
    open(f);
    EXPECT_FALSE(child<QCheckBox>(d, "distsenable")->isChecked());
    EXPECT_EQ(c.distsenable, 0);
    // Placed once: moved, it stays where the user left it.
    ok(d, "cmddsok");
    // Moved while hidden, so the next opening would show it if the dialog were placed beside the
    // main window again.
    d->move(d->pos() + QPoint(30, 30));
    const QPoint moved = d->pos();
    open(f);
    EXPECT_EQ(d->pos(), moved);
}

TEST_F(FrmdistsTest, ADevelopmentKeepsTheColumnsWithAdmittedDistancesAndApriBringsThemBack) {
    Form1* f = start();
    tick(f, 14);
    frmdists* d = open(f);
    // Section 1 over 1..10 admits distances 1 and 2; section 2 over 5..14 admits 1, 3 and 4.
    box(d, "sez1end")->setText(QStringLiteral("10"));
    for (const int k : {0, 1, 31})
        distanza(d, k)->click();
    // From here the same boxes write to section 2, so the order of these clicks and steps decides
    // which section gets each value.
    spin(d, "Spin1", true);
    box(d, "sez1start")->setText(QStringLiteral("5"));
    box(d, "sez1end")->setText(QStringLiteral("14"));
    for (const int k : {0, 2, 3, 31})
        distanza(d, k)->click();
    child<QCheckBox>(d, "distsenable")->click();
    ok(d, "cmddsok");
    EXPECT_EQ(develop(f), direct(14, [](const std::array<int, 8>& c) {
                  // Eight numbers make seven gaps. With a < b, a section judges a pair only when
                  // both numbers lie in its range. The pair 6, 8 is in both: its gap of 2 suits
                  // section 1 but not section 2, so the column goes. The pair 4, 11 is in neither
                  // and passes.
                  for (std::size_t k = 0; k < 7; ++k) {
                      const int a = c[k], b = c[k + 1], g = b - a;
                      if (a >= 1 && b <= 10 && g > 2) return false;
                      if (a >= 5 && b <= 14 && g != 1 && g != 3 && g != 4) return false;
                  }
                  return true;
              }));
    salvaNuovoApri(f, "distanze.ttg");
    // The dialog was left on section 2, so loading must both return to section 1 and write that
    // section's values into the boxes.
    EXPECT_EQ(d->sezcorr(), 1);
    EXPECT_EQ(box(d, "sez1end")->text(), QStringLiteral("10"));
    EXPECT_TRUE(distanza(d, 1)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(d, "distsenable")->isChecked());
    spin(d, "Spin1", true);
    EXPECT_EQ(box(d, "sez1start")->text(), QStringLiteral("5"));
    EXPECT_TRUE(distanza(d, 3)->isChecked());
    EXPECT_EQ(m().condizioni.dist(2, 4), 1);
}

} // namespace
} // namespace marbelo::testing
