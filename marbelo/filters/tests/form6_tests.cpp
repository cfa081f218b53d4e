// "COLONNE FILTRO": the formula grid refreshed through the click counter, rows inserted and
// emptied, the points check at OK, the switch on leaving, a development and Salva then Apri.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/Form6.h"

#include "forms/twips.h"

#include <bit>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Composes formulas in a grid of 32 numbers, copies them into the filter rows and checks which
// columns the active rows let through. A column's points in a row are how many of its numbers the
// row's formula holds, and the row's boxes say which points are admitted. The order of the steps
// matters: a row's switch stays disabled until a formula has been inserted. The grid and the rows
// are separate state, so clearing one leaves the other as it was.
class Form6Test : public MarbeloWindowTest {
  protected:
    Form6* open(Form1* f) {
        press(f, "cmdfil");
        return finestre().form6;
    }
    static QCheckBox* box(Form6* d, const std::string& name) { return child<QCheckBox>(d, name.c_str()); }
    static QCheckBox* seg(Form6* d, int k) { return box(d, "seg" + std::to_string(k)); }
    // Filters count from 1 and points from 0, eight boxes to a filter: filter 3 with 0 points is
    // Check3D17, filter 4 with 7 points is Check3D32. Points of 8 would land on the next filter's
    // first box, so p must stay within 0 to 7.
    static QCheckBox* punti(Form6* d, int f, int p) {
        return box(d, "Check3D" + std::to_string(8 * (f - 1) + p + 1));
    }
    static void insert(Form6* d, int f) {
        child<QPushButton>(d, ("cmdinsf" + std::to_string(f)).c_str())->click();
    }
    static QString list(Form6* d, int f) {
        return child<QLabel>(d, ("Label" + std::to_string(f)).c_str())->text();
    }
};

TEST_F(Form6Test, RowsTakeTheFormulaAloneAndOkWantsPointsForEveryActiveFilter) {
    Form1* f = start();
    tick(f, 12);
    m().formula(20) = 1; // composed, then its number deselected: gone at the opening
    m().formula(5) = 1;
    Form6* d = open(f);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("COLONNE FILTRO"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(540, 225));
    for (int k = 1; k <= 32; ++k) {
        EXPECT_EQ(seg(d, k)->isChecked(), k == 5) << k;
        EXPECT_EQ(seg(d, k)->isEnabled(), k <= 12) << k;
    }
    EXPECT_EQ(m().formula(20), 0);
    for (int r = 1; r <= 5; ++r)
        EXPECT_FALSE(box(d, "FILT" + std::to_string(r) + "EN")->isEnabled()) << r;

    // The 5 is already in the formula from the model, so these two clicks make it three numbers.
    for (const int k : {1, 12})
        seg(d, k)->click();
    insert(d, 2);
    EXPECT_EQ(list(d, 2), QStringLiteral(" 1  5  12"));
    EXPECT_EQ(m().condizioni.filt(33, 2), 3);
    // The grid's CANCELLA clears the formula, not the rows; an empty formula empties a row.
    child<QPushButton>(d, "Command1")->click();
    for (int k = 1; k <= 32; ++k)
        EXPECT_FALSE(seg(d, k)->isChecked()) << k;
    EXPECT_EQ(m().formula(1), 0);
    EXPECT_EQ(list(d, 2), QStringLiteral(" 1  5  12"));
    QCheckBox* attiva2 = box(d, "FILT2EN");
    ASSERT_TRUE(attiva2->isEnabled());
    // Switched on first, so that emptying the row can be seen to untick the switch as well as
    // disable it.
    attiva2->click();
    insert(d, 2);
    EXPECT_TRUE(list(d, 2).isEmpty());
    EXPECT_FALSE(attiva2->isChecked());
    EXPECT_FALSE(attiva2->isEnabled());
    EXPECT_EQ(m().condizioni.filt(34, 2), 0);

    seg(d, 7)->click();
    insert(d, 3);
    box(d, "FILT3EN")->click();
    box(d, "filtenable")->click();
    {
        // The responder has to exist before the click, because the message appears while the click
        // is being handled.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(d, "cmdfiltok")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Errore nella sezione punti."));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    }
    EXPECT_TRUE(d->isVisible());
    // Admitting 0 points is enough: the check asks for some box of the active filter, whichever it
    // is.
    punti(d, 3, 0)->click();
    ok(d, "cmdfiltok");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(box(d, "filtenable")->isChecked());
    EXPECT_EQ(m().nfiltri, 1);
    // With no active filter the condition goes off on leaving.
    open(f);
    // Row 3 keeps its formula and its points here; switching it off is what leaves the condition
    // without an active filter.
    box(d, "FILT3EN")->click();
    ok(d, "cmdfiltok");
    EXPECT_FALSE(box(d, "filtenable")->isChecked());
    EXPECT_EQ(m().condizioni.filton, 0);
}

TEST_F(Form6Test, ADevelopmentKeepsTheColumnsWithAdmittedPointsAndApriBringsTheRowsBack) {
    Form1* f = start();
    tick(f, 12);
    Form6* d = open(f);
    for (const int k : {1, 2, 3, 4, 5})
        seg(d, k)->click();
    insert(d, 1);
    // A click toggles, so 1, 2 and 3 still ticked from the first formula would be taken out of the
    // second one instead of added.
    child<QPushButton>(d, "Command1")->click();
    for (const int k : {8, 9, 10, 11, 12, 1, 2, 3})
        seg(d, k)->click();
    insert(d, 4);
    for (const int p : {2, 3})
        punti(d, 1, p)->click();
    for (const int p : {3, 4, 5, 6, 7})
        punti(d, 4, p)->click();
    // These clicks come after both insertions, as the switch of an empty row cannot be clicked.
    for (const char* s : {"FILT1EN", "FILT4EN", "chkdelfilt", "filtenable"})
        box(d, s)->click();
    ok(d, "cmdfiltok");
    // Number x is bit x - 1, so 0xF87 has bits 0 to 2 and 7 to 11.
    constexpr std::uint32_t f1 = 0x1F, f4 = 0xF87; // 1..5; 1, 2, 3, 8..12
    EXPECT_EQ(develop(f), direct(12, [](const std::array<int, 8>& c) {
                  std::uint32_t mask = 0;
                  for (const int x : c)
                      mask |= 1u << (x - 1);
                  const int h1 = std::popcount(mask & f1), h4 = std::popcount(mask & f4);
                  // The column 1, 2, 6, 7, 8, 9, 10, 11 has 2 and 6 points and stays. 1, 2, 3, 8,
                  // 9, 10, 11, 12 has an admitted 3 in the first filter but is the second formula
                  // itself, so it goes.
                  return (h1 == 2 || h1 == 3) && h4 >= 3 && h4 != 8; // the eight-number formula deleted
              }));

    salvaNuovoApri(f, "filtri.ttg");
    EXPECT_EQ(list(d, 1), QStringLiteral(" 1  2  3  4  5"));
    // Listed in ascending order although 8 to 12 were clicked before 1 to 3.
    EXPECT_EQ(list(d, 4), QStringLiteral(" 1  2  3  8  9  10  11  12"));
    for (const char* s : {"FILT1EN", "FILT4EN", "chkdelfilt", "filtenable"})
        EXPECT_TRUE(box(d, s)->isChecked()) << s;
    EXPECT_TRUE(punti(d, 4, 7)->isChecked());
    EXPECT_FALSE(punti(d, 4, 2)->isChecked());
    // The model takes the points first and the filter second, the reverse of the box helper: this
    // is 3 points in filter 1.
    EXPECT_EQ(m().condizioni.punti(3, 1), 1);
    open(f);
    EXPECT_TRUE(box(d, "FILT4EN")->isEnabled());
    EXPECT_FALSE(box(d, "FILT2EN")->isEnabled());
    for (int k = 1; k <= 32; ++k)
        EXPECT_FALSE(seg(d, k)->isChecked()) << k; // opening clears the formula being composed
}

} // namespace
} // namespace marbelo::testing
