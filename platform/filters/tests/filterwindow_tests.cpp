// The filter window frame off-screen: modal by hand at its offset, the copy of the model on load
// or on every activation, the enable box set last, the reset question, the closing rule before
// the opener comes back, a refused close, a window that stores on closing, a modal window and its
// help, the enable toggle, the history run and its refusals, and the boxes placed under the
// numbers of their label.

#include "dialogs/dialogs.h"
#include "filters/filterwindow.h"
#include "filters/history.h"
#include "filters/numbers.h"
#include "forms/controls.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "testing/testapp.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using forms::testing::FormsTest;

// A model of two allowed values and an enable flag, as a program keeps it.
struct Model {
    // The closing rule in settle() looks at these two values: with both at 0 it clears the flag
    // below.
    std::array<int, 2> allowed{};
    int on = 0;
    std::string log; // the order in which the frame read and wrote the cells
};

// The frame's options: the boxes stored on closing, the window shown modal.
struct Options {
    bool storeOnClose = false;
    bool modal = false;
};

// A small filter window over a Model the test owns. It binds two boxes and an enable box to the
// model and overrides the frame's two hooks, resetSettings and settle, so that a test can steer
// the closing and see what state the frame was in when it ran the rule. The model is held by
// reference and must outlive the window.
class TestWindow : public filters::FilterWindow {
  public:
    TestWindow(QWidget* opener, Model& m, bool onActivate = false, Options o = {})
        : filters::FilterWindow(opener,
                                {QStringLiteral("frmtest"), QStringLiteral(" Prova"), 3000, 2955, false, 1500,
                                 1150, QStringLiteral("Continuare ?"), o.modal, o.storeOnClose}),
          m_(m) {
        if (onActivate) setFillOn(FillOn::Activate);
        QWidget* p = framePanel();
        for (int i = 0; i < 2; ++i) {
            box[i] = forms::checkBox(p, QStringLiteral("Check9_%1").arg(i), QString(), 120, 120 + 300 * i,
                                     255, 255);
            // The getter adds its letter to the log and the setter does not, so the log shows how
            // often and in what order the boxes were filled, whatever is clicked in between.
            bindCheck(
                box[i],
                [this, i] {
                    m_.log += 'r';
                    return m_.allowed[i];
                },
                [this, i](int v) { m_.allowed[i] = v; });
        }
        enable =
            forms::checkBox(p, QStringLiteral("Check12"), QStringLiteral("Abilita"), 1500, 120, 900, 255);
        // The capital letter tells this read from those of the two boxes; a fill of the whole
        // window therefore logs "rrE".
        bindEnable(
            enable,
            [this] {
                m_.log += 'E';
                return m_.on;
            },
            [this](int v) { m_.on = v; });
        help = helpButton(p, QStringLiteral("Command7"), 1500, 500, 900, 345);
        reset = resetButton(p, QStringLiteral("Command1"), 1500, 900, 900, 345);
        chiudi = closeButton(p, QStringLiteral("Command5"), 1500, 1300, 900, 345);
    }

    QCheckBox* box[2] = {};
    QCheckBox* enable = nullptr;
    QPushButton* help = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* chiudi = nullptr;
    // Set by a test to make settle() return false, which keeps the window open.
    bool refuse = false;
    // Starts as true, so a false found after closing proves both that settle() ran and that the
    // opener was still disabled at that moment.
    bool openerEnabledAtSettle = true;
    QCheckBox* makeToggle() { return enableToggle(this, QStringLiteral("Chkattivo"), 120, 1000, 1200, 400); }
    // Null unless a test lends its points window; settle() then notes whether it was still loaded.
    forms::Form* points = nullptr;
    bool pointsLoadedAtSettle = false;

  protected:
    // Puts a fresh Model in place of the old one, so the log is emptied along with the values and
    // the flag.
    void resetSettings() override { m_ = Model{}; }
    // The observations come first so that they are recorded even when the close is refused. A
    // refusal returns before the rule, leaving the flag as it was; otherwise the flag survives
    // only if at least one value is allowed.
    bool settle() override {
        openerEnabledAtSettle = opener()->isEnabled();
        pointsLoadedAtSettle = points && points->isLoaded();
        if (refuse) return false;
        if (m_.allowed[0] == 0 && m_.allowed[1] == 0) m_.on = 0;
        return true;
    }

  private:
    Model& m_;
};

// Gives each test a visible opener and an empty model at a fixed resolution. The windows are
// locals of the test bodies, so they are gone before the opener and the model they refer to.
class FilterWindowTest : public FormsTest {
  protected:
    void SetUp() override {
        // A fixed 96 dpi makes one pixel 15 twips, so expected positions do not depend on the
        // screen; TearDown sets the override back to 0.
        forms::setDpiOverride(96);
        opener.move(150, 90);
        opener.resize(600, 400);
        opener.show();
    }
    void TearDown() override { forms::setDpiOverride(0); }

    forms::Form opener;
    Model m;
};

TEST_F(FilterWindowTest, OpensAtItsOffsetOverADisabledOpenerAndFillsTheEnableBoxLast) {
    m.allowed = {1, 0};
    m.on = 1;
    TestWindow w(&opener, m);
    w.show();
    w.activate();
    EXPECT_FALSE(opener.isEnabled());
    // 1500 / 15 is 100 pixels, and 1150 / 15 is 76.67, which rounds to 77.
    EXPECT_EQ(w.pos(), opener.pos() + QPoint(100, 77)) << "1500 and 1150 twips at 96 dpi";
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Prova"));
    EXPECT_TRUE(w.box[0]->isChecked());
    EXPECT_FALSE(w.box[1]->isChecked());
    EXPECT_TRUE(w.enable->isChecked());
    // The exact text also shows that the model was read once: showing the window and then
    // activating it did not fill the boxes twice.
    EXPECT_EQ(m.log, "rrE");
    EXPECT_EQ(w.chiudi->toolTip(), QStringLiteral("Esci"));
    EXPECT_EQ(w.help->toolTip(), QStringLiteral("Guida in linea"));
    EXPECT_TRUE(w.help->font().bold());
    EXPECT_EQ(w.reset->toolTip(), QStringLiteral("Ripristina impostazioni iniziali"));

    w.box[1]->setChecked(true);
    EXPECT_EQ(m.allowed[1], 1) << "a click stores the box at once";
    w.chiudi->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.openerEnabledAtSettle) << "the closing rule runs before the opener comes back";
    EXPECT_TRUE(opener.isEnabled());
    // Both values are allowed by now, so the closing rule had no reason to clear the flag.
    EXPECT_EQ(m.on, 1);
}

TEST_F(FilterWindowTest, TheClosingRuleCanClearTheFlagOrKeepTheWindowOpen) {
    m.on = 1;
    TestWindow w(&opener, m);
    w.show();
    w.activate();
    w.refuse = true;
    // The refused close must leave everything as it was: the window loaded and the opener still
    // disabled, or the user could work in both at once.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(opener.isEnabled());
    w.refuse = false;
    w.chiudi->click();
    EXPECT_EQ(m.on, 0) << "nothing allowed: the rule clears the flag";
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(FilterWindowTest, ResetAsksFirstAndCancelChangesNothing) {
    m.allowed = {1, 1};
    m.on = 1;
    TestWindow w(&opener, m);
    w.show();
    w.activate();
    {
        // The responder answers the question and records what was shown. Its block ends before the
        // next one is made, so the Cancel given here cannot answer the later click.
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w.reset->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Continuare ?"));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
        EXPECT_EQ(r.last().buttons, dialogs::vbOKCancel);
    }
    EXPECT_EQ(m.allowed, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(m.on, 1);
    EXPECT_TRUE(w.enable->isChecked());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w.reset->click();
    }
    // After OK the model is cleared and the boxes are refilled from it, without the window being
    // closed or activated again.
    EXPECT_EQ(m.allowed, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(m.on, 0);
    EXPECT_FALSE(w.box[0]->isChecked());
    EXPECT_FALSE(w.enable->isChecked());
    w.unload();
}

TEST_F(FilterWindowTest, AWindowThatFillsOnActivationRereadsTheModelWhenItComesBack) {
    TestWindow w(&opener, m, true);
    w.show();
    w.activate();
    EXPECT_FALSE(w.box[0]->isChecked());
    // A chart window opened by the filter window changes the model and closes.
    forms::Form chart;
    chart.show();
    // Attaching the chart disables the filter window, as the filter window does with its own
    // opener; unloading the chart enables it again.
    forms::attachToOpener(&chart, &w, 400, 270);
    chart.activate();
    EXPECT_FALSE(w.isEnabled());
    // The change goes straight to the model, past the box, so the box can only show it if the
    // window reads the model again on coming back.
    m.allowed[0] = 1;
    chart.unload();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.box[0]->isChecked());
    w.unload();
}

TEST_F(FilterWindowTest, PointsWindowsCloseBeforeTheClosingRuleAndAfterAReset) {
    TestWindow w(&opener, m);
    w.show();
    w.activate();
    forms::Form points;
    w.addPointsWindow(&points);
    // Registering the window above is what makes the frame close it; this pointer merely lets
    // settle() look at it.
    w.points = &points;
    points.show();
    EXPECT_TRUE(w.isEnabled()) << "a points window leaves its filter window enabled";
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w.reset->click();
    }
    EXPECT_FALSE(points.isLoaded());
    // The reset has just unloaded the points window, so it is shown again to test the second way
    // of closing it.
    points.show();
    w.chiudi->click();
    EXPECT_FALSE(w.pointsLoadedAtSettle);
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(FilterWindowTest, HelpRunsTheProgramsHelpAndLeavesTheWindowEnabled) {
    int shown = 0;
    // The handler belongs to the class and not to one window, so it can be set before the window
    // exists.
    filters::FilterWindow::setHelp([&shown](bool) { ++shown; });
    TestWindow w(&opener, m);
    w.show();
    w.activate();
    w.help->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.isEnabled());
    w.unload();
    // The handler refers to a local counter and would outlive it, so it is removed before the test
    // ends.
    filters::FilterWindow::setHelp({});
}

// A window that stores on closing: clicks, the enable box and the reset wait in the boxes, and
// the closing stores every box before its rule runs on the model.
TEST_F(FilterWindowTest, AWindowThatStoresOnClosingKeepsEveryChangeInItsBoxes) {
    m.allowed = {1, 0};
    // The options are storing on closing and not modal.
    TestWindow w(&opener, m, false, {true, false});
    w.show();
    w.activate();
    w.box[1]->click();
    w.enable->click();
    // Both clicks changed their boxes, yet the model still holds what it had when the window was
    // filled.
    EXPECT_EQ(m.allowed, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(m.on, 0);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w.reset->click();
    }
    EXPECT_FALSE(w.box[0]->isChecked() || w.box[1]->isChecked() || w.enable->isChecked());
    EXPECT_EQ(m.allowed, (std::array<int, 2>{1, 0})) << "the reset waits for the closing too";
    // The reset left the boxes empty, so these two clicks turn on the second box and the flag:
    // closing stores {0, 1} and 1, and the rule keeps the flag.
    w.box[1]->click();
    w.enable->click();
    w.chiudi->click();
    EXPECT_EQ(m.allowed, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(m.on, 1);
    // Stored, then the rule: nothing admitted clears the flag the enable box stored.
    w.show();
    w.activate();
    // The reopened window was filled from {0, 1}, so this click turns the second box off. Closing
    // stores {0, 0} with the flag at 1, and the rule then sets it to 0.
    w.box[1]->click();
    w.chiudi->click();
    EXPECT_EQ(m.allowed, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(m.on, 0);
}

TEST_F(FilterWindowTest, AModalWindowShowsItsHelpModalAndTheToggleFollowsItsValue) {
    std::vector<bool> help;
    filters::FilterWindow::setHelp([&help](bool modal) { help.push_back(modal); });
    for (bool modal : {false, true}) {
        // The same steps run for both kinds of window; the handler notes the modality it is told,
        // which gives {false, true} at the end.
        TestWindow w(&opener, m, false, {false, modal});
        EXPECT_EQ(w.isModal(), modal);
        w.show();
        w.activate();
        w.help->click();
        QCheckBox* toggle = w.makeToggle();
        // A new toggle is off. The mnemonic moves with the caption: Alt+D while it reads
        // "Disabilitato", Alt+L while it reads "Abilitato".
        EXPECT_EQ(toggle->text(), QStringLiteral("&Disabilitato"));
        EXPECT_EQ(toggle->toolTip(), QStringLiteral("Abilita/disabilita quadro"));
        toggle->click();
        EXPECT_EQ(toggle->text(), QStringLiteral("Abi&litato"));
        toggle->click();
        EXPECT_EQ(toggle->text(), QStringLiteral("&Disabilitato"));
        w.unload();
    }
    EXPECT_EQ(help, (std::vector<bool>{false, true}));
    filters::FilterWindow::setHelp({});
}

// "Traccia grafico": a count opens the chart; no column, an archive that cannot be read, or a
// failure the computation reported itself open none. The hourglass is gone before any message.
TEST_F(FormsTest, AHistoryOpensItsChartOnlyOverArchiveColumns) {
    // One outcome of a computation: a positive count, 0, -1 or an exception, with the result and
    // the message that runHistory must make of it.
    struct Case {
        const char* what;
        std::function<long long()> compute;
        bool opens;
        QString message; // empty: none
    };
    const Case cases[] = {
        {"columns", [] { return 3LL; }, true, {}},
        {"no column", [] { return 0LL; }, false, filters::noColumnsText()},
        {"an archive that cannot be read",
         []() -> long long { throw std::runtime_error("Impossibile leggere l'archivio."); }, false,
         QStringLiteral("Impossibile leggere l'archivio.")},
        {"a failure already reported", [] { return -1LL; }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sampled inside the callback, before the computation, so it is also set in the case that
        // throws.
        bool busy = false;
        // A fresh responder for each case, so the number of messages shown starts from zero.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_EQ(filters::runHistory([&] {
                      busy = forms::busyPointer();
                      return c.compute();
                  }),
                  c.opens);
        EXPECT_TRUE(busy);
        // The pointer must be restored on the throwing path as well, not just after a normal
        // return.
        EXPECT_FALSE(forms::busyPointer());
        // A failure already reported shows nothing here, otherwise the user would get a second
        // message for it.
        ASSERT_EQ(r.shown().size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(r.last().text, c.message);
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        }
    }
    EXPECT_TRUE(filters::noColumnsText().startsWith(
        QStringLiteral("Calcolo impossibile. Le impostazioni per i calcoli basati sull'archivio colonne non "
                       "sono corrette.")));
}

TEST_F(FormsTest, BoxesStandUnderTheNumbersOfTheirLabel) {
    QWidget parent;
    QLabel* label = forms::label(&parent, QStringLiteral("Label14"),
                                 QStringLiteral("  0    1     2  10  11 12"), 120, 0, 4000, 210);
    // The caption holds six numbers, 0, 1, 2, 10, 11 and 12; a number of two digits counts once.
    const std::vector<int> centres = filters::numberCentres(label);
    ASSERT_EQ(centres.size(), 6u);
    for (std::size_t i = 1; i < centres.size(); ++i)
        EXPECT_LT(centres[i - 1], centres[i]);
    const QFontMetrics fm(label->font());
    // A centre is the mean of the text width before the number and the width up to its end. If the
    // two blanks took 6 pixels and "  0" took 13, the centre would be 9 in whole pixels.
    EXPECT_EQ(centres[0],
              (fm.horizontalAdvance(QStringLiteral("  ")) + fm.horizontalAdvance(QStringLiteral("  0"))) / 2);

    std::vector<QCheckBox*> boxes;
    // Seven boxes for six numbers: the last has no number to stand under. They start far away, at
    // 9000 twips, so a box that was moved is easy to tell from one that was not.
    for (int i = 0; i < 7; ++i)
        boxes.push_back(forms::checkBox(&parent, QString(), QString(), 9000, 9000, 255, 255));
    filters::alignUnderNumbers(label, boxes, 240);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // It is the middle of the tick square that must meet the number, not the middle of the
        // whole box; one pixel is allowed for the halves lost in whole numbers.
        EXPECT_NEAR(boxes[i]->x() + boxes[i]->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2,
                    label->x() + centres[i], 1);
        EXPECT_EQ(boxes[i]->y(), forms::twipsToPx(240));
    }
    EXPECT_EQ(boxes[6]->x(), forms::twipsToPx(9000)) << "a box past the numbers keeps its place";
}

TEST_F(FormsTest, ARowOfNumbersStandsAtEvenStepsWhateverBlanksItsCaptionHas) {
    QWidget parent;
    const QString caption = QStringLiteral("  0    1     2    3    4    5    6    7    8    9  10  11 12 13");
    // The parent widget owns the row and deletes it.
    auto* row = new filters::NumberRow(caption, &parent);
    forms::placeTw(row, 150, 285, 4800, 195);
    EXPECT_EQ(row->text(), caption);
    const std::vector<int> centres = filters::numberCentres(row);
    ASSERT_EQ(centres.size(), 14u);
    // The caption has uneven runs of blanks, so centres measured from its text would not be evenly
    // spaced; the first gap serves as the step for the rest.
    const int step = centres[1] - centres[0];
    EXPECT_GT(step, 0);
    for (std::size_t i = 1; i < centres.size(); ++i)
        EXPECT_EQ(centres[i] - centres[i - 1], step) << i;
    // The row keeps inside the label, the widest number too.
    const int half = QFontMetrics(row->font()).horizontalAdvance(QStringLiteral("13")) / 2;
    // Half the width of "13" is used at both ends, although the first number is the narrower "0",
    // which makes the left check the stricter one.
    EXPECT_GE(centres.front() - half, 0);
    EXPECT_LE(centres.back() + half, row->width());

    std::vector<QCheckBox*> boxes;
    for (int i = 0; i < 14; ++i)
        boxes.push_back(forms::checkBox(&parent, QString(), QString(), 0, 0, 255, 255));
    filters::alignUnderNumbers(row, boxes, 495);
    // No tolerance is needed here: the boxes share one indicator width, so the same shift applies
    // to each and the distances between them equal the step.
    for (std::size_t i = 1; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->x() - boxes[i - 1]->x(), step) << i;
}

} // namespace
