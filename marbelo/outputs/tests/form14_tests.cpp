// "STAMPA SU SCHEDA": opened from the print window, single slips in turn and the last one again,
// the whole range a slip a page, the corrections kept within 9999 and saved into "mbprint.ini".

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/core/MbPrint.h"
#include "marbelo/outputs/ui/Form12.h"
#include "marbelo/outputs/ui/Form14.h"

#include "print/target.h"

#include <QListWidget>
#include <QToolButton>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Follows the printing of columns on slips, from the buttons of the window to the calls a
// recording printer receives. Each slip takes up to six columns and each column eight marks; the
// helpers count those marks and read the slip's number from a recorded page. Single slips advance
// through the range, a repeat prints the last one again, and the whole range goes out as one job.
// The second test follows the position corrections into the settings file and onto the page.
class Form14Test : public MarbeloWindowTest {
  protected:
    // The slip window is reached through the print window, which stays open beneath it and is
    // checked as disabled meanwhile.
    Form14* open(Form1* f) {
        press(f, "cmdprint");
        child<QPushButton>(finestre().form12, "cmdcard")->click();
        forms::testing::settle();
        return finestre().form14;
    }
    // A press declared here hides the base class's one, which open() needs for the main window's
    // button; the using line below brings it back as an overload.
    static void press(Form14* d, const char* button) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(d, button)->click();
    }
    using MarbeloWindowTest::press;
    static int marks(const std::vector<print::Call>& page) {
        int n = 0;
        for (const print::Call& c : page)
            n += c.kind == print::Call::Kind::Picture && c.text == QStringLiteral("segno");
        return n;
    }
    // Finds the number by its fixed place at the top of the page; a page with no text there gives
    // an empty string.
    static QString number(const std::vector<print::Call>& page) {
        for (const print::Call& c : page)
            if (c.kind == print::Call::Kind::Text && c.posTw() == QPoint(kNumeroX, 0)) return c.text;
        return {};
    }
};

TEST_F(Form14Test, SingleSlipsFollowOneAnotherAndTheWholeRangeTakesASlipAPage) {
    Form1* f = start();
    tick(f, 10); // 45 columns
    develop(f);
    Form14* d = open(f);
    ASSERT_NE(d, nullptr);
    Form12* s = finestre().form12;
    expectPlaced(d, s, 200, 200);
    EXPECT_FALSE(s->isEnabled());
    EXPECT_EQ(child<forms::TextBox>(d, "Text2")->text(), QStringLiteral("45"));
    // There is nothing to repeat until a single slip has been printed.
    EXPECT_FALSE(child<QPushButton>(d, "cmdrep")->isEnabled());
    // Must be in place before the first button is pressed, so that the jobs go to it.
    print::Recorder rec;
    press(d, "cmdsingle");
    press(d, "cmdsingle");
    ASSERT_EQ(rec.jobs().size(), 2u);
    // The second job: the first slip took columns 1 to 6, so this one starts at 7 and has 6 x 8 =
    // 48 marks.
    const auto& slip = rec.jobs()[1].pages.at(0);
    EXPECT_EQ(number(slip), QStringLiteral("7"));
    EXPECT_EQ(marks(slip), 48);
    bool heading = false;
    for (const print::Call& c : slip)
        heading =
            heading || (c.kind == print::Call::Kind::Picture && c.posTw() == QPoint(kTestataX, kTestataY));
    EXPECT_TRUE(heading);
    auto* list = child<QListWidget>(d, "collist");
    // The list holds the columns of the current slip only, not those of the slip before.
    ASSERT_EQ(list->count(), 6);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral(" 7:   ")));
    press(d, "cmdrep");
    ASSERT_EQ(rec.jobs().size(), 3u);
    // A repeat prints the slip from 7 again without moving on to 13.
    EXPECT_EQ(number(rec.jobs()[2].pages.at(0)), QStringLiteral("7"));
    EXPECT_EQ(list->count(), 6);

    press(d, "cmdall");
    ASSERT_EQ(rec.jobs().size(), 4u);
    const auto& pages = rec.jobs()[3].pages;
    ASSERT_EQ(pages.size(), 8u); // 45 columns, six a slip
    // In the whole-range job the number keeps a leading blank, which the single slips do not have.
    EXPECT_EQ(number(pages[0]), QStringLiteral(" 1"));
    // Seven full slips take 42 columns, so the eighth starts at 43 and holds the last three.
    EXPECT_EQ(number(pages[7]), QStringLiteral(" 43"));
    EXPECT_EQ(marks(pages[7]), 3 * 8);
    EXPECT_EQ(list->count(), 45);
    EXPECT_FALSE(child<QPushButton>(d, "cmdrep")->isEnabled());
    child<QPushButton>(d, "cmdexitcard")->click();
    forms::testing::settle();
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(m().avviso, 0);
}

TEST_F(Form14Test, TheCorrectionsStayWithin9999AndSalvaXYWritesThemKeepingTheAdvice) {
    Form1* f = start();
    tick(f, 9);
    develop(f);
    Form14* d = open(f);
    auto* x = child<forms::TextBox>(d, "xvalue");
    x->setFocus();
    x->setText(QStringLiteral("20000"));
    // Moving the focus away ends the editing of the first box, and its 20000 is brought down to
    // 9999.
    child<forms::TextBox>(d, "yvalue")->setFocus();
    EXPECT_EQ(x->text(), QStringLiteral("9999"));
    // A step up at the limit must leave the value at 9999.
    child<QWidget>(d, "spinx")->findChildren<QToolButton*>().at(0)->click();
    EXPECT_EQ(m().xcorr, 9999);
    child<forms::TextBox>(d, "yvalue")->setText(QStringLiteral("-50"));
    // click() does not move the focus, so the -50 has to be saved although its box was never left.
    child<QPushButton>(d, "cmdsavexy")->click();
    MbPrint v;
    ASSERT_TRUE(leggi_mbprint(file("mbprint.ini"), v));
    EXPECT_EQ(v.xcorr, 9999);
    EXPECT_EQ(v.ycorr, -50);
    EXPECT_EQ(v.avviso, 1); // the file's own third value, unchanged
    print::Recorder rec;
    press(d, "cmdsingle");
    ASSERT_EQ(rec.jobs().size(), 1u);
    for (const print::Call& c : rec.jobs()[0].pages.at(0))
        if (c.kind == print::Call::Kind::Picture && c.text == QStringLiteral("segno")) {
            // 1768 is the leftmost place a mark has without correction, so with 9999 added no mark
            // may lie further left than the sum.
            EXPECT_GE(c.posTw().x(), 1768 + 9999);
        }
}

} // namespace
} // namespace marbelo::testing
