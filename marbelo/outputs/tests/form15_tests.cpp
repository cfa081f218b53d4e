// "STATISTICHE": opened from the main window after a development, the percentages of the numbers
// and of the halves, the final columns, the factor and the price; ESCI.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/outputs/ui/Form15.h"

#include "charts/barchart.h"
#include "forms/twips.h"

namespace marbelo::testing {
namespace {

class Form15Test : public MarbeloWindowTest {};

TEST_F(Form15Test, TheChartsAndTheFiguresDescribeTheDevelopedColumns) {
    Form1* f = start();
    // 9 numbers, 1..8 and 20: 9 columns; each of 1..8 in 8 of them, 20 in 8.
    for (const int k : {1, 2, 3, 4, 5, 6, 7, 8, 20})
        f->segno(k)->click();
    develop(f);
    press(f, "cmdstat");
    Form15* d = finestre().form15;
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    expectPlaced(d, f, 2000, 800);
    auto* g1 = child<charts::BarChart>(d, "Graph1");
    auto* g2 = child<charts::BarChart>(d, "Graph2");
    EXPECT_EQ(g1->data(1, 1), 89);
    EXPECT_EQ(g1->data(20, 1), 89);
    EXPECT_EQ(g1->data(9, 1), 0);
    EXPECT_EQ(g2->rowLabel(9), QStringLiteral("8-0"));
    EXPECT_EQ(g2->data(9, 1), 11); // 1..8: one column in 9
    EXPECT_EQ(g2->data(8, 1), 89);
    EXPECT_EQ(child<QLabel>(d, "Label6")->text(), QStringLiteral(" 9"));
    EXPECT_EQ(child<QLabel>(d, "Label8")->text(), testoFattore(1.0));
    EXPECT_EQ(child<QLabel>(d, "Label10")->text(), QStringLiteral(" 7200"));
    EXPECT_EQ(m().ncolfile, 9);
    ok(d, "Command1");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(f->isEnabled());
}

} // namespace
} // namespace marbelo::testing
