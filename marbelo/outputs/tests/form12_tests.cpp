// "STAMPA": the count of the columns when it opens, the range moved by its spin buttons within the
// columns, the on-screen list and its refusals, and the window gone after ESCI.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/outputs/ui/Form12.h"

#include "forms/twips.h"

#include <QListWidget>
#include <QToolButton>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Exercises the range of columns to print and the on-screen list that shows it. The spin buttons
// change the two ends, which are read back both from the text boxes and from the shared state, and
// the list is then asked for the range. The tests cover the limits of the range, the list's own
// limit of 999 columns and a system changed after its development.
class Form12Test : public MarbeloWindowTest {
  protected:
    Form12* open(Form1* f) {
        press(f, "cmdprint");
        return finestre().form12;
    }
    // Relies on the order of the two tool buttons inside the spin control: the first found moves
    // up, the second down. Each click is one step.
    static void spin(Form12* d, const char* name, bool up, int times = 1) {
        for (int i = 0; i < times; ++i)
            child<QWidget>(d, name)->findChildren<QToolButton*>().at(up ? 0 : 1)->click();
    }
    static QString text(Form12* d, const char* name) { return child<forms::TextBox>(d, name)->text(); }
    // Presses SU SCHERMO; the messages shown.
    static std::vector<dialogs::ShownDialog> schermo(Form12* d) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(d, "cmdscreen")->click();
        return r.shown();
    }
};

TEST_F(Form12Test, TheRangeKeepsWithinTheColumnsAndTheListShowsIt) {
    Form1* f = start();
    tick(f, 13); // 1287 columns
    develop(f);
    Form12* d = open(f);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("STAMPA"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(1770, 855));
    EXPECT_EQ(child<QLabel>(d, "Label2")->text(), QStringLiteral(" COLONNE: 1287"));
    EXPECT_EQ(text(d, "Text1"), QStringLiteral("1"));
    // The end starts at 999 although there are 1287 columns, so the range first offered is one the
    // list accepts.
    EXPECT_EQ(text(d, "Text2"), QStringLiteral("999"));
    // The start is already 1 and a step down must leave it there.
    spin(d, "Spin2", false);
    EXPECT_EQ(m().stampa_da, 1);
    // One step makes the range 1 to 1000, a single column over what the list accepts.
    spin(d, "Spin1", true);
    EXPECT_EQ(text(d, "Text2"), QStringLiteral("1000"));
    std::vector<dialogs::ShownDialog> shown = schermo(d);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("L'intervallo di stampa su schermo non puo' eccedere le 999 colonne."));
    // 400 steps from 1000 would reach 1400; the end stops at the last column, 1287.
    spin(d, "Spin1", true, 400);
    EXPECT_EQ(m().stampa_a, 1287);
    // 1 + 997 = 998, and 998 to 1287 makes 290 lines, well under the limit.
    spin(d, "Spin2", true, 997); // DA 998
    EXPECT_TRUE(schermo(d).empty());
    auto* list = child<QListWidget>(d, "List1");
    ASSERT_EQ(list->count(), 1287 - 998 + 1);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("  998:   ")));
    // Item 2 is column 1000. The longer number is followed by two blanks after the colon where 998
    // has three.
    EXPECT_TRUE(list->item(2)->text().startsWith(QStringLiteral("  1000:  ")));
    // DA cannot pass A; A cannot go below DA.
    spin(d, "Spin1", false, 400);
    // 400 steps down from 1287 would give 887, but the end stops at the start, 998.
    EXPECT_EQ(m().stampa_a, 998);
    spin(d, "Spin2", true);
    EXPECT_EQ(m().stampa_da, 998);

    // This removes the window, so d and list must not be used from here on.
    child<QPushButton>(d, "cmdexprint")->click();
    forms::testing::settle();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(finestre().form12, nullptr);
}

TEST_F(Form12Test, AChangedSystemShowsNoRangeAndTheListRefuses) {
    Form1* f = start();
    tick(f, 9);
    develop(f);
    // Ticking a tenth number after the development makes the developed columns out of date, and
    // the range becomes 0 to 0.
    f->segno(10)->click();
    Form12* d = open(f);
    EXPECT_EQ(text(d, "Text1"), QStringLiteral("0"));
    EXPECT_EQ(text(d, "Text2"), QStringLiteral("0"));
    std::vector<dialogs::ShownDialog> shown = schermo(d);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral(
                  "Il sistema è stato cambiato; prima di stamparlo è necessaria una nuova elaborazione."));
    EXPECT_EQ(shown[0].title, QStringLiteral("AVVERTENZA"));
    // Closed by its close box, it goes too.
    d->close();
    forms::testing::settle();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(finestre().form12, nullptr);
}

} // namespace
} // namespace marbelo::testing
