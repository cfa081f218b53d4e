// "SPOGLIO": opened from the main window, the 8 winning numbers ticked, the hits of a developed
// system totalled and listed, the refusals, CANCELLA and ESCI.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/outputs/ui/Form11.h"

#include "forms/twips.h"

#include <QListWidget>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Drives the checking window as a user would: a system is developed in the main window, the
// checking window is opened over it, numbers are ticked and the run is started. Results are read
// back from the labels and the list, refusals from the messages that the responder collects. A
// system must be developed before the window is opened, since the check counts hits in the
// developed columns.
class Form11Test : public MarbeloWindowTest {
  protected:
    Form11* open(Form1* f) {
        press(f, "cmdwinsearch");
        Form11* d = finestre().form11;
        // The window may be null here; the guard leaves the failure to the caller's assertion
        // instead of crashing in the helper.
        if (d) d->setYieldInterval(std::chrono::milliseconds(0));
        return d;
    }
    static QCheckBox* sg(Form11* d, int k) { return child<QCheckBox>(d, ("sg" + std::to_string(k)).c_str()); }
    static QString label(Form11* d, const char* name) { return child<QLabel>(d, name)->text(); }
    // Presses INIZIA, answering a message with OK; the messages shown.
    static std::vector<dialogs::ShownDialog> inizia(Form11* d) {
        // The responder has to exist before the click, because the message is shown and answered
        // while click() is still running.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(d, "Command1")->click();
        return r.shown();
    }
};

TEST_F(Form11Test, TheHitsOfEveryColumnAreTotalledAndTheWinningColumnsListedInFileOrder) {
    Form1* f = start();
    tick(f, 9);
    develop(f);
    Form11* d = open(f);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("SPOGLIO"));
    EXPECT_EQ(forms::formGeometryTw(d).topLeft() - forms::formGeometryTw(f).topLeft(), QPoint(2025, 465));
    // Seven ticks, one short of the eight required, so the first run must be refused.
    for (int k = 1; k <= 7; ++k)
        sg(d, k)->click();
    std::vector<dialogs::ShownDialog> shown = inizia(d);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("I segni devono essere in numero di 8."));
    EXPECT_EQ(shown[0].title, QStringLiteral("AVVERTENZA "));
    EXPECT_TRUE(child<QPushButton>(d, "Command1")->isEnabled());

    sg(d, 9)->click(); // 1..7 and 9: the column 1..7, 9 has 8 hits, each other 7 but 1..8 with 7
    EXPECT_TRUE(inizia(d).empty());
    // Each of the nine columns leaves out one number of 1 to 9. The one without 8 matches all the
    // ticks; the other eight each miss one tick and have 7 hits.
    EXPECT_EQ(label(d, "lbl8"), QStringLiteral("1"));
    EXPECT_EQ(label(d, "lbl7"), QStringLiteral("8"));
    // A total of zero leaves its label empty instead of showing 0.
    EXPECT_TRUE(label(d, "lbl6").isEmpty());
    EXPECT_EQ(label(d, "Label1"), QStringLiteral("SPOGLIO TERMINATO."));
    auto* list = child<QListWidget>(d, "List1");
    ASSERT_EQ(list->count(), 9);
    // Column 1 is 1 to 8, where the ticked 9 is missing; column 2 is 1 to 7 and 9, the full match.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Col. 1             pt. 7"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Col. 2             pt. 8"));

    // ESCI hides it; the ticks stay, the results go at the next opening.
    ok(d, "Command2");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(f->isEnabled());
    // The same window is shown again, so d and list remain valid and the ticks can be checked on
    // them.
    open(f);
    EXPECT_TRUE(sg(d, 9)->isChecked());
    EXPECT_TRUE(label(d, "lbl8").isEmpty());
    EXPECT_EQ(list->count(), 0);
    child<QPushButton>(d, "Command3")->click();
    for (int k = 1; k <= 32; ++k)
        EXPECT_FALSE(sg(d, k)->isChecked()) << k;
    // With no tick at all the answer is the same message as with seven.
    shown = inizia(d);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("I segni devono essere in numero di 8."));
}

TEST_F(Form11Test, ACheckIsRefusedAfterAnIncompleteRun) {
    Form1* f = start();
    tick(f, 9);
    develop(f);
    m().incompleto = true; // as a stopped run leaves it
    Form11* d = open(f);
    // Eight ticks satisfy the check on their number, so the refusal can only come from the
    // incomplete run.
    for (int k = 1; k <= 8; ++k)
        sg(d, k)->click();
    const std::vector<dialogs::ShownDialog> shown = inizia(d);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("Prima dello spoglio è necessaria una elaborazione completa del sistema."));
    EXPECT_EQ(shown[0].title, QStringLiteral("AVVERTENZA."));
    EXPECT_TRUE(label(d, "lbl8").isEmpty());
}

} // namespace
} // namespace marbelo::testing
