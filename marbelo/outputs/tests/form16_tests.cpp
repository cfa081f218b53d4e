// " AVVERTENZA": shown at the first start over a disabled main window, " DISABILITA MESSAGGIO"
// written into "mbprint.ini" at once, and not shown again in the run once closed.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/core/MbPrint.h"

namespace marbelo::testing {
namespace {

class Form16Test : public MarbeloWindowTest {};

TEST_F(Form16Test, TheAdviceShowsAtTheFirstStartAndItsBoxWritesTheSettingAtOnce) {
    ASSERT_TRUE(Main(QString::fromStdString(dir_.string())));
    forms::testing::settle();
    Form1* f = finestre().form1;
    Form16* d = finestre().form16;
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" AVVERTENZA"));
    EXPECT_FALSE(f->isEnabled());
    expectPlaced(d, f, 1800, 1500);
    EXPECT_EQ(
        child<QLabel>(d, "Label1")->text(),
        QStringLiteral("Per una migliore visualizzazione delle schermate di questo programma si consiglia di "
                       "impostare una risoluzione di 640 X 480 pixels, 16.8 milioni di colori (24 bit)."));
    const std::string ini = file("mbprint.ini");
    MbPrint v;
    child<QCheckBox>(d, "Check3D1")->click();
    ASSERT_TRUE(leggi_mbprint(ini, v));
    EXPECT_EQ(v.avviso, 0);
    child<QCheckBox>(d, "Check3D1")->click();
    ASSERT_TRUE(leggi_mbprint(ini, v));
    EXPECT_EQ(v.avviso, 1);
    child<QPushButton>(d, "Command1")->click();
    forms::testing::settle();
    EXPECT_EQ(finestre().form16, nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(m().avviso, 0);
    // The main window active again: no advice in this run.
    f->hideSplash(true);
    tick(f, 9);
    press(f, "cmdprid");
    ok(finestre().form8, "cmdridok");
    EXPECT_EQ(finestre().form16, nullptr);
}

} // namespace
} // namespace marbelo::testing
