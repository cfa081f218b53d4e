// " FISSE": opened from the main window, the grid refreshed from the model through the click
// counter, the limit of 7, CANCELLA and the switch on leaving, a development and Salva then Apri.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/Form2.h"

#include "forms/twips.h"

#include <algorithm>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

class Form2Test : public MarbeloWindowTest {
  protected:
    Form2* open(Form1* f) {
        press(f, "cmdfix");
        return finestre().form2;
    }
    static QCheckBox* fissa(Form2* d, int k) {
        return child<QCheckBox>(d, ("fissa" + std::to_string(k)).c_str());
    }
    static QString count(Form2* d) { return child<QLabel>(d, "Label1")->text(); }
};

TEST_F(Form2Test, TheGridFollowsTheModelAndTheSelectionAndAnEighthNumberIsRefused) {
    Form1* f = start();
    tick(f, 12);
    // Fixed in the model while the dialog was hidden: 3, 5 and 20 (20 is not selected).
    for (const std::size_t k : {3u, 5u, 20u})
        m().condizioni.fisse(k) = 1;
    Form2* d = open(f);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" FISSE"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(2850, 765));
    // The refresh's own writes toggle nothing: the ticks are the model's, less the unselected 20.
    for (int k = 1; k <= 32; ++k) {
        EXPECT_EQ(fissa(d, k)->isChecked(), k == 3 || k == 5) << k;
        EXPECT_EQ(fissa(d, k)->isEnabled(), k <= 12) << k;
    }
    EXPECT_EQ(m().condizioni.fisse(20), 0);
    EXPECT_EQ(count(d), QStringLiteral(" 2"));

    for (const int k : {1, 2, 4, 6, 7})
        fissa(d, k)->click();
    EXPECT_EQ(count(d), QStringLiteral(" 7"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        fissa(d, 8)->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Il numero di fisse non può eccedere 7."));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_FALSE(fissa(d, 8)->isChecked());
    EXPECT_EQ(count(d), QStringLiteral(" 7"));
    EXPECT_EQ(m().nfisse, 7);
    fissa(d, 1)->click(); // a user's untick only lowers the count
    EXPECT_EQ(count(d), QStringLiteral(" 6"));

    // CANCELLA leaves " ABILITA" ticked; leaving with nothing fixed unticks it.
    child<QCheckBox>(d, "fixenable")->click();
    child<QPushButton>(d, "cmdfixdel")->click();
    EXPECT_EQ(count(d), QStringLiteral(" 0"));
    EXPECT_TRUE(child<QCheckBox>(d, "fixenable")->isChecked());
    ok(d, "cmdfixok");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(d, "fixenable")->isChecked());
    EXPECT_EQ(m().condizioni.fixon, 0);
}

TEST_F(Form2Test, ADevelopmentKeepsTheColumnsHoldingTheFixedNumbersAndApriBringsThemBack) {
    Form1* f = start();
    tick(f, 12);
    Form2* d = open(f);
    for (const int k : {3, 11})
        fissa(d, k)->click();
    child<QCheckBox>(d, "fixenable")->click();
    ok(d, "cmdfixok");
    EXPECT_EQ(m().lfisse(1), 3);
    EXPECT_EQ(m().lfisse(2), 11);
    EXPECT_EQ(m().lfisse(3), 0);
    EXPECT_EQ(develop(f), direct(12, [](const std::array<int, 8>& c) {
                  return std::count(c.begin(), c.end(), 3) && std::count(c.begin(), c.end(), 11);
              }));

    salvaNuovoApri(f, "fisse.ttg");
    EXPECT_TRUE(child<QCheckBox>(d, "fixenable")->isChecked());
    EXPECT_EQ(m().condizioni.fixon, 1);
    open(f);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(fissa(d, k)->isChecked(), k == 3 || k == 11) << k;
    EXPECT_EQ(count(d), QStringLiteral(" 2"));
}

} // namespace
} // namespace marbelo::testing
