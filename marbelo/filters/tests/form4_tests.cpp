// "PARI / DISPARI": opened from the main window, its boxes typed and stepped, its switches
// unticked on leaving, a development under its condition, and its settings through Salva and Apri.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/filters/ui/Form4.h"

#include "forms/twips.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

class Form4Test : public MarbeloWindowTest {
  protected:
    Form4* open(Form1* f) {
        child<QPushButton>(f, "cmdpd")->click();
        forms::testing::settle();
        return finestre().form4;
    }
    static forms::TextBox* box(Form4* d, const char* name) { return child<forms::TextBox>(d, name); }
    static void ok(Form4* d) {
        child<QPushButton>(d, "cmdpdok")->click();
        forms::testing::settle();
    }
    static QCheckBox* sw(Form4* d, const char* name) { return child<QCheckBox>(d, name); }
};

TEST_F(Form4Test, OpensBesideTheMainWindowWithTheModelInItsBoxesAndTakesKeystrokesByTheRules) {
    Form1* f = start();
    tick(f, 9);
    m().condizioni.parimax = 6;
    Form4* d = open(f);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("PARI / DISPARI"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(1950, 1110));
    EXPECT_EQ(box(d, "parimax")->text(), QStringLiteral("6"));
    EXPECT_EQ(box(d, "dispcons")->text(), QStringLiteral("8"));

    // "25" typed keystroke by keystroke: one character fits, the 2 is taken.
    box(d, "parimin")->setFocus();
    QTest::keyClicks(box(d, "parimin"), QStringLiteral("25"));
    EXPECT_EQ(box(d, "parimin")->text(), QStringLiteral("2"));
    EXPECT_EQ(m().condizioni.parimin, 2);
    // A refused 9 leaves the model and goes when the box is left.
    box(d, "parimax")->setFocus();
    QTest::keyClicks(box(d, "parimax"), QStringLiteral("9"));
    EXPECT_EQ(m().condizioni.parimax, 6);
    box(d, "paricons")->setFocus();
    EXPECT_EQ(box(d, "parimax")->text(), QStringLiteral("6"));
    QTest::keyClicks(box(d, "paricons"), QStringLiteral("4"));
    // The run limit's Up key stops at the even maximum; its spin rewrites the text all the same.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box(d, "paricons"), Qt::Key_Up);
    EXPECT_EQ(m().condizioni.paricons, 6);
    EXPECT_EQ(box(d, "paricons")->text(), QStringLiteral("6"));
    box(d, "dispmax")->setText(QStringLiteral("1"));
    child<QWidget>(d, "Spin3")->findChildren<QToolButton*>().at(1)->click();
    EXPECT_EQ(m().condizioni.dispmax, 1);
    ok(d);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(m().condizioni2.parimin, 0); // the committed set waits for a development
}

TEST_F(Form4Test, LeavingUnticksThePartsThatAdmitEveryColumnAndReopeningShowsTheRest) {
    Form1* f = start();
    tick(f, 9);
    Form4* d = open(f);
    sw(d, "pdlimen")->click();
    sw(d, "pdenable")->click();
    ok(d);
    EXPECT_FALSE(sw(d, "pdlimen")->isChecked());
    EXPECT_FALSE(sw(d, "pdenable")->isChecked());
    EXPECT_EQ(m().condizioni.pdlimen, 0);
    EXPECT_EQ(m().condizioni.pdenable, 0);

    open(f);
    box(d, "parimax")->setText(QStringLiteral("6"));
    sw(d, "pdlimen")->click();
    sw(d, "pdenable")->click();
    sw(d, "pdconsen")->click(); // runs at 8: this part goes, the condition stays for the limits
    ok(d);
    EXPECT_TRUE(sw(d, "pdlimen")->isChecked());
    EXPECT_FALSE(sw(d, "pdconsen")->isChecked());
    EXPECT_TRUE(sw(d, "pdenable")->isChecked());
    EXPECT_EQ(m().condizioni.pdlimen, 1);
    EXPECT_EQ(m().condizioni.pdconsen, 0);
    EXPECT_EQ(m().condizioni.pdenable, 1);
    // The menu ticks the condition's entry while it is on.
    auto* menu = f->findChild<QMenu*>(QStringLiteral("mnucond"));
    emit menu->aboutToShow();
    EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("mnuconpd"))->isChecked());
}

TEST_F(Form4Test, ADevelopmentKeepsTheColumnsTheLimitsAndRunsAdmitAndSalvaThenApriBringsThemBack) {
    Form1* f = start();
    tick(f, 12);
    Form4* d = open(f);
    box(d, "parimax")->setText(QStringLiteral("5"));
    box(d, "dispcons")->setText(QStringLiteral("3"));
    sw(d, "pdlimen")->click();
    sw(d, "pdconsen")->click();
    sw(d, "pdenable")->click();
    ok(d);
    closeRun(run(f));
    ASSERT_FALSE(m().incompleto);
    // Every column of 8 of the numbers 1..12, counted directly.
    int expected = 0;
    for (unsigned mask = 0; mask < (1u << 12); ++mask) {
        if (__builtin_popcount(mask) != 8) continue;
        int pari = 0, runD = 0, worstD = 0;
        for (int k = 1; k <= 12; ++k) {
            if (!(mask & (1u << (k - 1)))) continue;
            const bool odd = k % 2 == 1;
            pari += odd ? 0 : 1;
            runD = odd ? runD + 1 : 0;
            worstD = std::max(worstD, runD);
        }
        if (pari <= 5 && worstD <= 3) ++expected;
    }
    EXPECT_EQ(m().colfin, expected);

    const std::string a = file("pd.ttg");
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString(a))};
        f->salva_sis();
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f->cmdnewsys_Click();
    }
    for (const char* s : {"pdlimen", "pdconsen", "pdenable"})
        EXPECT_FALSE(sw(d, s)->isChecked()) << s;
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString(a))};
        f->cmdopen_Click();
    }
    for (const char* s : {"pdlimen", "pdconsen", "pdenable"})
        EXPECT_TRUE(sw(d, s)->isChecked()) << s;
    EXPECT_EQ(m().condizioni.pdenable, 1);
    open(f);
    EXPECT_EQ(box(d, "parimax")->text(), QStringLiteral("5"));
    EXPECT_EQ(box(d, "dispcons")->text(), QStringLiteral("3"));
}

} // namespace
} // namespace marbelo::testing
