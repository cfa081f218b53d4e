// The presences, sign distances, parallels and symmetries windows off-screen, opened from the
// main window of a started Corvane: their buttons and menu entries, placement and the disabled
// main window, the closing rules and the check marks of "&Condizioni", the reset question, the
// history over a fixture archive with its charts and its refusal, the settings through a saved
// system, and per window a development whose accepted columns are counted directly.

#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/Frmpres.h"
#include "corvane/filters/ui/frmdists.h"
#include "corvane/filters/ui/frmpar.h"
#include "corvane/filters/ui/frmsimm.h"
#include "corvane/outputs/ui/frmstds.h"
#include "corvane/outputs/ui/frmstpar.h"
#include "corvane/outputs/ui/frmstpr.h"
#include "dialogs/dialogs.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using corvane::Long;
using corvane::model;
using corvane::Module1;
using dialogs::Answer;
using dialogs::DialogResponder;

// Shown when the history finds no column it can use. The same text covers two situations in the
// refusal test: seasons that all start before m.stag_in, and a season late enough whose column has
// a void match. An archive that cannot be opened has its own message instead.
const QString kNoColumns = QStringLiteral(
    "Calcolo impossibile. Le impostazioni per i calcoli basati sull'archivio colonne non sono corrette. "
    "Controllare il quadro \"Archivio colonne\" sotto la voce \"Opzioni\" del menu \"Strumenti\".");
// Question asked by reset_Click. The test compares the whole string, so the accent and the space
// before the question mark are part of the contract.
const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");

// Every test drives the windows by clicks and reads the shared model() back by index. In Frmpres
// and frmdists, Check9, Check10 and Check11 belong to the signs "1", "X" and "2", which are sign
// indexes 1, 2 and 3 of the model. pres keeps count n at n + 1 and "On" at 15; dists keeps
// distance n at n and "On" at 13; par and simm are indexed by the number of pairs itself. Box
// Check10_5 is therefore pres(2, 6), while Check11_12 of frmdists is dists(3, 12).
class FilterWindowsTest : public corvane::testing::FilterWindowsFixture {};

// Counts on the column text itself, so the sets it helps to build do not depend on the filter code
// under test. The comparison adds 1 when it holds and 0 when it does not.
int count(const std::string& col, char s) {
    int n = 0;
    for (char c : col)
        n += c == s;
    return n;
}

// Takes each window through two rounds, first from the button and then from the menu entry. The
// second round also shows that a window can be opened again after it was closed.
TEST_F(FilterWindowsTest, EachWindowOpensFromItsButtonAndItsMenuEntryOverTheDisabledMainWindow) {
    struct Case {
        QPushButton* button;
        QAction* entry;
        const char* name;
        // UTF-16 because "Consecutività" has an accent. The leading space of some captions is real
        // text and is compared too.
        const char16_t* caption;
        int dx, dy; // twips
        QSize size; // outer, twips
        // Default for the rows that leave it out; frmseq is the one row here whose help button has
        // another name.
        const char* help = "Command7";
    };
    const Case cases[] = {
        {main_->cmdpres, main_->mnucondpres, "Frmpres", u" Presenze", 1830, 1270, {6000, 3630}},
        {main_->cmddists, main_->mnudists, "frmdists", u"Distanze segni", 1500, 1150, {5805, 3660}},
        {main_->cmdpar, main_->mnucondpar, "frmpar", u"Paralleli", 1500, 1150, {3000, 2955}},
        {main_->cmdsimm, main_->mnucondsim, "frmsimm", u"Simmetrie", 1500, 1150, {2970, 2880}},
        {main_->cmdseq, main_->mnucondseq, "frmseq", u" Sequele", 600, 1500, {8520, 4200}, "Command8"},
        {main_->cmdcons, main_->mnucons, "frmcons", u"Consecutività", 2190, 1285, {4680, 4065}},
        {main_->cmdint, main_->mnucondint, "frmint", u" Interruzioni", 1300, 1200, {7755, 3510}},
    };
    // Stands by for the whole test so that an unexpected message is recorded; the check at the end
    // fails if one appeared.
    DialogResponder none;
    for (const Case& c : cases) {
        for (int way = 0; way < 2; ++way) {
            if (way == 0) {
                c.button->click();
            } else {
                c.entry->trigger();
            }
            auto* w = shown<filters::FilterWindow>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(w->windowTitle(), QString::fromUtf16(c.caption));
            // The offset is given in twips and converted per axis before it is added to the main
            // window's pixel position, so a change of the twips conversion moves both sides of the
            // comparison alike.
            EXPECT_EQ(w->pos(), main_->pos() + QPoint(forms::twipsToPx(c.dx), forms::twipsToPx(c.dy)))
                << c.name;
            EXPECT_EQ(forms::formOuterSizePx(w), forms::twipsSize(c.size.width(), c.size.height())) << c.name;
            EXPECT_FALSE(main_->isEnabled()) << c.name;
            auto* help = w->findChild<QPushButton*>(QString::fromLatin1(c.help));
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->text(), QStringLiteral("?"));
            EXPECT_EQ(help->toolTip(), QStringLiteral("Guida in linea"));
            // The help is tried in the first round only; the second round covers the plain open
            // and close.
            if (way == 0) {
                // The help leaves the filter window usable, the main window stays disabled.
                help->click();
                QWidget* page = shown(QStringLiteral("frmhelp"));
                ASSERT_NE(page, nullptr);
                EXPECT_TRUE(page->isEnabled());
                EXPECT_TRUE(w->isEnabled());
                EXPECT_FALSE(main_->isEnabled());
                page->close();
                // Closing the help page does not by itself guarantee that the filter window is the
                // active one, so it is activated before it is closed.
                w->activate();
            }
            EXPECT_TRUE(w->close());
            // The next round depends on this: click() has no effect on a button that is disabled,
            // and a button is disabled along with its main window.
            EXPECT_TRUE(main_->isEnabled()) << c.name;
        }
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FilterWindowsTest, EveryEntryOfCondizioniAndItsButtonOpenTheirFilterWindow) {
    // The order is significant. buttons[i] is paired by position with the i-th menu entry
    // collected below, so a moved or added entry in the menu needs the same change here.
    const std::vector<std::pair<QPushButton*, const char*>> buttons = {
        {main_->cmdcons, "frmcons"}, {main_->cmddistc, "frmdistc"}, {main_->cmddists, "frmdists"},
        {main_->cmdand, "frmand"},   {main_->cmdor, "frmor"},       {main_->cmdform, "frmfder2"},
        {main_->cmdint, "frmint"},   {main_->cmdpar, "frmpar"},     {main_->cmdpicc, "frmpicc"},
        {main_->cmdpres, "Frmpres"}, {main_->cmdseq, "frmseq"},     {main_->cmdsimm, "frmsimm"},
    };
    // The entries in menu order, those of "&Filtri" included: each one the window of its button.
    std::vector<QAction*> entries;
    // A std::function, because the lambda has to call itself for submenus and can reach its own
    // name only through a variable captured by reference. Entries that open a submenu are not
    // collected; their contents take their place in the order.
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            else if (!a->isSeparator())
                entries.push_back(a);
        }
    };
    walk(main_->mnucond);
    // An assertion that stops the test, since the loop below indexes buttons with positions taken
    // from entries and would run past the end if the menu were longer.
    ASSERT_EQ(entries.size(), buttons.size());
    // Lists the visible filter windows. The visibility test matters because a closed top-level
    // window can live on hidden, and it would otherwise still be counted.
    const auto opened = [] {
        std::vector<QString> names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<filters::FilterWindow*>(w) && w->isVisible()) names.push_back(w->objectName());
        return names;
    };
    DialogResponder none;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString name = QString::fromLatin1(buttons[i].second);
        for (int way = 0; way < 2; ++way) {
            if (way == 0)
                entries[i]->trigger();
            else
                buttons[i].first->click();
            // Comparing with a list of one name proves two things together: the right window
            // opened, and no second filter window is open beside it.
            ASSERT_EQ(opened(), std::vector<QString>{name}) << entries[i]->text().toStdString() << " " << way;
            EXPECT_FALSE(main_->isEnabled());
            shown(name)->close();
            EXPECT_TRUE(opened().empty());
            EXPECT_TRUE(main_->isEnabled());
        }
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FilterWindowsTest, ThePresencesWindowShowsItsControls) {
    DialogResponder none;
    auto* w = open<corvane::Frmpres>(main_->cmdpres, "Frmpres");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Frame6->title(), QStringLiteral("Presenze  1"));
    EXPECT_EQ(w->Frame8->title(), QStringLiteral("Presenze  2"));
    EXPECT_EQ(w->Label15->text(),
              QStringLiteral("  0    1     2    3    4    5    6    7    8    9  10  11 12 13"));
    // Fifteen boxes, 0 to 14: the counts 0 to 13 and then "On". The distances window starts at 1
    // instead, because two equal signs are at least one match apart, and has its "On" at 13.
    EXPECT_EQ(w->Check10.count(), 15);
    EXPECT_EQ(w->Check11[14]->text(), QStringLiteral("On"));
    EXPECT_EQ(w->Check12->text(), QStringLiteral("Abilita"));
    EXPECT_EQ(w->Command4->toolTip(), QStringLiteral("Traccia grafico"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("C&ancella"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Chiudi"));
    // Each box stands under its number, left to right at even gaps, inside its frame.
    const int gap = w->Check9[1]->x() - w->Check9[0]->x();
    EXPECT_GE(gap, w->Check9[0]->width()) << "the boxes do not overlap";
    for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(w->Check9[c]->x() - w->Check9[c - 1]->x(), gap) << c;
        // The third row is held to the same x positions as the first, since both frames follow one
        // pattern of numbers.
        EXPECT_EQ(w->Check11[c]->x(), w->Check9[c]->x()) << c;
    }
    // "On" stands to the right of the box for 13 and must still end within the frame.
    EXPECT_LT(w->Check9[13]->geometry().right(), w->Check9[14]->x());
    EXPECT_LE(w->Check9[14]->geometry().right(), w->Frame6->width());
    corvane::testing::save_screenshot(w, "Frmpres");
    w->Command1->click();

    auto* d = open<corvane::frmdists>(main_->cmddists, "frmdists");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Frame7->title(), QStringLiteral("Distanze  X"));
    EXPECT_EQ(d->Frame8->title(), QStringLiteral("Distanze 2"));
    EXPECT_EQ(d->Label2->text(), QStringLiteral(" 1     2    3    4    5    6    7    8    9  10  11 12  "));
    // The lower bound is 1, which is why the loop starts at 2: Check9[c - 1] then begins at the
    // first existing box.
    EXPECT_EQ(d->Check9.lbound(), 1);
    for (int c = 2; c <= 12; ++c)
        EXPECT_EQ(d->Check9[c]->x() - d->Check9[c - 1]->x(), d->Check9[2]->x() - d->Check9[1]->x()) << c;
    EXPECT_EQ(d->Check9[13]->text(), QStringLiteral("On"));
    corvane::testing::save_screenshot(d, "frmdists");
    d->Command1->click();

    auto* s = open<corvane::frmsimm>(main_->cmdsimm, "frmsimm");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Frame6->title(), QStringLiteral("Ammesse"));
    EXPECT_EQ(s->Label1[6]->text(), QStringLiteral("6"));
    EXPECT_EQ(s->Command6->toolTip(), QStringLiteral("Traccia grafico"));
    // Button numbers do not carry over between windows. Here Command5 closes and Command6 draws
    // the chart, while in Frmpres those are Command1 and Command4.
    EXPECT_EQ(s->Command5->text(), QStringLiteral("&Chiudi"));
    corvane::testing::save_screenshot(s, "frmsimm");
    s->Command5->click();
    EXPECT_TRUE(none.shown().empty());
}

// Each case sets boxes, checks that "Abilita" is stored, closes the window and then looks at what
// closing left. A filter that selects nothing loses its "Abilita", and the menu tick follows the
// stored value. The cases run on one model, so each has to clean up for the next.
TEST_F(FilterWindowsTest, ClosingClearsWhatSelectsNothingAndTheMenuTicksWhatIsLeft) {
    Module1& m = model();
    struct Case {
        const char* name;
        QPushButton* button;
        QAction* entry;
        std::function<void(QWidget*)> set;
        std::function<bool()> enabled;
        // Looks past "Abilita" at the single boxes, to tell a switch that was cleared from a count
        // that had to survive.
        std::function<bool()> check; // the model after closing
    };
    // Finds a box by object name, so one table can serve windows of different classes. A wrong
    // name is reported here before the click on the null pointer.
    const auto box = [](QWidget* w, const char* name) {
        auto* b = w->findChild<QCheckBox*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    };
    const Case cases[] = {
        // "On" of "1" without a count, "Abilita": both cleared.
        {"Frmpres", main_->cmdpres, main_->mnucondpres,
         [&](QWidget* w) {
             box(w, "Check9_14")->click();
             box(w, "Check12")->click();
         },
         [&] { return m.pres_on == corvane::Variant(1); }, [&] { return m.pres(1, 15) == 0; }},
        // "On" of "1" without a count, "On" of "2" with count 3: only the first is cleared.
        {"Frmpres", main_->cmdpres, main_->mnucondpres,
         [&](QWidget* w) {
             box(w, "Check9_14")->click();
             box(w, "Check11_3")->click();
             box(w, "Check11_14")->click();
             box(w, "Check12")->click();
         },
         [&] { return m.pres_on == corvane::Variant(1); },
         [&] { return m.pres(1, 15) == 0 && m.pres(3, 15) == 1 && m.pres(3, 4) == 1; }},
        // Distances: "Abilita" with counts but no sign on.
        {"frmdists", main_->cmddists, main_->mnudists,
         [&](QWidget* w) {
             box(w, "Check10_2")->click();
             box(w, "Check12")->click();
         },
         [&] { return m.dists_on == 1; }, [&] { return m.dists(2, 2) == 1 && m.dists(2, 13) == 0; }},
        {"frmdists", main_->cmddists, main_->mnudists,
         [&](QWidget* w) {
             box(w, "Check10_2")->click();
             box(w, "Check10_13")->click();
             box(w, "Check12")->click();
         },
         [&] { return m.dists_on == 1; }, [&] { return m.dists(2, 13) == 1; }},
        // Parallels: no count, "Abilita" cleared; a count keeps it.
        {"frmpar", main_->cmdpar, main_->mnucondpar, [&](QWidget* w) { box(w, "Check12")->click(); },
         [&] { return m.par_on == 1; }, [&] { return true; }},
        {"frmsimm", main_->cmdsimm, main_->mnucondsim,
         [&](QWidget* w) {
             box(w, "Check9_4")->click();
             box(w, "Check12")->click();
         },
         [&] { return m.simm_on == 1; }, [&] { return m.simm(4) == 1; }},
    };
    // Whether "Abilita" survives the closing, in the order of the cases above. Both arrays must
    // keep the same length, since one index walks through them.
    const bool stays[] = {false, true, false, true, false, true};
    DialogResponder none;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        c.button->click();
        QWidget* w = shown(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        c.set(w);
        EXPECT_TRUE(c.enabled()) << "a click stores the box at once: " << i;
        EXPECT_TRUE(w->close());
        EXPECT_EQ(c.enabled(), stays[i]) << i;
        EXPECT_TRUE(c.check()) << i;
        // The check marks are refreshed when the menu is about to open. Emitting the signal does
        // this without showing the menu, and without it the entry would keep its earlier state.
        emit main_->mnucond->aboutToShow();
        EXPECT_EQ(c.entry->isChecked(), stays[i]) << i;
        // Reset through the window for the next case.
        c.button->click();
        w = shown(QString::fromLatin1(c.name));
        // This responder takes the reset question until the end of the round, so the outer one
        // stays empty.
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        static_cast<filters::FilterWindow*>(w)->reset_Click();
        w->close();
    }
    EXPECT_TRUE(none.shown().empty());
}

// Asks twice per window: Cancel must leave both the box and "Abilita" set, OK must clear both in
// the window and in the model. Setting them first is what gives the Cancel half its meaning.
TEST_F(FilterWindowsTest, ResetAsksAndCancelChangesNothing) {
    Module1& m = model();
    DialogResponder none;
    struct Case {
        QPushButton* button;
        const char* name;
        const char* box;
        std::function<bool()> anySet;
    };
    const Case cases[] = {
        {main_->cmdpres, "Frmpres", "Check10_5", [&] { return m.pres(2, 6) == 1; }},
        {main_->cmddists, "frmdists", "Check11_12", [&] { return m.dists(3, 12) == 1; }},
        {main_->cmdpar, "frmpar", "Check9_0", [&] { return m.par(0) == 1; }},
        {main_->cmdsimm, "frmsimm", "Check9_6", [&] { return m.simm(6) == 1; }},
    };
    for (const Case& c : cases) {
        auto* w = open<filters::FilterWindow>(c.button, c.name);
        ASSERT_NE(w, nullptr);
        auto* b = w->findChild<QCheckBox*>(QString::fromLatin1(c.box));
        auto* enable = w->findChild<QCheckBox*>(QStringLiteral("Check12"));
        b->click();
        enable->click();
        {
            DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
            w->reset_Click();
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.last().text, kResetAll);
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
            EXPECT_EQ(r.last().buttons, dialogs::vbOKCancel);
        }
        // The model and the boxes are checked separately, as a reset could clear one and leave the
        // other showing the old state.
        EXPECT_TRUE(c.anySet()) << c.name;
        EXPECT_TRUE(b->isChecked() && enable->isChecked()) << c.name;
        {
            DialogResponder r{Answer::ofButton(dialogs::vbOK)};
            w->reset_Click();
        }
        EXPECT_FALSE(c.anySet()) << c.name;
        EXPECT_FALSE(b->isChecked() || enable->isChecked()) << c.name;
        w->close();
    }
    EXPECT_EQ(m.pres_on, corvane::Variant(0));
    EXPECT_EQ(m.dists_on + m.par_on + m.simm_on, 0);
    EXPECT_EQ(m.sist_cmp(), -1) << "the forecast changed since start-up; the snapshots are never touched";
    EXPECT_EQ(m.pres_el(2, 6), 0);
    EXPECT_TRUE(none.shown().empty());
}

// The percentages are cut, not rounded: 2 of 3 columns is 66.67 and must show 66. Chart rows start
// at 1 for the count 0, so data(6, 1) is the count five of the first sign.
TEST_F(FilterWindowsTest, HistoryChartsShowWholePercentagesOfTheArchiveColumns) {
    Module1& m = model();
    // The first year of the season is compared with this value: "1999-2000" is left out and
    // "2000-2001" is read.
    m.stag_in = 2000;
    // Three columns with five "1", four "X", four "2", and two others; rows before 2000, with a
    // void match or with a broken column are not read.
    archive({
        {"1999-2000", "1111111111111"},
        {"2000-2001", "11111XXXX2222"},
        {"2000-2001", "1XX111X111111"}, // "X" at 2, 3 and 7: distances 1 and 4
        {"2000-2001", "11111X-XX2222"},
        {"2000-2001", "11111XXXX222"},
        {"2001-2002", "2222211112XXX"},
    });
    DialogResponder none;
    auto* w = open<corvane::Frmpres>(main_->cmdpres, "Frmpres");
    ASSERT_NE(w, nullptr);
    // Ticked before the chart opens, to check below that it is still ticked once the window has
    // reread the model.
    w->Check9[3]->click();
    w->Command4->click();
    corvane::frmstpr* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    // Six rows are stored and three remain; this number is the divisor of the percentages below.
    EXPECT_EQ(m.st_ncol, 3);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Presenze storiche"));
    EXPECT_EQ(chart->pos(), w->pos() + QPoint(forms::twipsToPx(400), forms::twipsToPx(270)));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(main_->isEnabled());
    charts::BarChart* c = chart->MSChart1;
    EXPECT_EQ(c->rowLabel(1), QStringLiteral("0"));
    EXPECT_EQ(c->rowLabel(14), QStringLiteral("13"));
    // "1" 5, 10 and 4 times; "X" 4, 3 and 3 times; "2" 4, 0 and 6 times.
    EXPECT_EQ(c->data(6, 1), 33) << "1 of 3 columns holds five \"1\"";
    EXPECT_EQ(c->data(11, 1), 33);
    EXPECT_EQ(c->data(4, 2), 66) << "2 of 3 hold three \"X\"";
    EXPECT_EQ(c->data(5, 2), 33);
    EXPECT_EQ(c->data(1, 3), 33);
    EXPECT_EQ(c->data(7, 3), 33);
    // Counts that no column has: no column lacks the sign "1", and none holds exactly three "2".
    EXPECT_EQ(c->data(1, 1) + c->data(4, 3), 0);
    corvane::testing::save_screenshot(chart, "frmstpr");
    // Closing the chart gives the window back, which rereads the model.
    m.pres(3, 7) = 1;
    chart->Command2->click();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->Check9[3]->isChecked());
    EXPECT_TRUE(w->Check11[6]->isChecked());
    w->Command1->click();
    EXPECT_TRUE(main_->isEnabled());

    auto* d = open<corvane::frmdists>(main_->cmddists, "frmdists");
    ASSERT_NE(d, nullptr);
    d->Command4->click();
    ASSERT_NE(d->chart(), nullptr);
    c = d->chart()->MSChart1;
    EXPECT_EQ(d->chart()->windowTitle(), QStringLiteral(" Distanze storiche"));
    EXPECT_EQ(c->rowLabel(1), QStringLiteral(" 1"));
    EXPECT_EQ(c->rowLabel(12), QStringLiteral(" 12"));
    // "X": 3 + 1 + 2 = 6 gaps of 1 (weight 1), one of 4 (weight 4), over 12 x 3 gaps.
    EXPECT_EQ(m.st_segni(1, 2), 6);
    EXPECT_EQ(m.st_segni(4, 2), 4);
    // 6 of 36 is 16.67 and is cut to 16; 4 of 36 is 11.11 and gives 11.
    EXPECT_EQ(c->data(1, 2), 16);
    EXPECT_EQ(c->data(4, 2), 11);
    corvane::testing::save_screenshot(d->chart(), "frmstds");
    d->chart()->close();
    EXPECT_TRUE(d->isEnabled());
    d->close();
    EXPECT_TRUE(none.shown().empty());
}

// Guards the order of two steps: a percentage is first brought to single precision and then cut.
// Cutting a value a hair below 25 directly would show 24.
TEST_F(FilterWindowsTest, PairChartsRoundToSinglePrecisionBeforeCutting) {
    Module1& m = model();
    // 28 columns: 7 without any parallel (a "1" row over an "X" row), 21 with six.
    std::vector<std::pair<std::string, std::string>> rows;
    // The first seven columns have "1" in matches 1 to 7 and "X" in 8 to 13, so no pair agrees. In
    // the others matches 8 to 13 repeat matches 1 to 6, which makes all six parallels equal.
    for (int i = 0; i < 28; ++i)
        rows.emplace_back("2010-2011", i < 7 ? "1111111XXXXXX"
                                             : "1X21X2"
                                               "1"
                                               "1X21X2");
    archive(rows);
    DialogResponder none;
    auto* p = open<corvane::frmpar>(main_->cmdpar, "frmpar");
    ASSERT_NE(p, nullptr);
    p->Command6->click();
    ASSERT_NE(p->chart(), nullptr);
    EXPECT_EQ(p->chart()->windowTitle(), QStringLiteral(" Paralleli storici"));
    charts::BarChart* c = p->chart()->MSChart1;
    EXPECT_EQ(c->rowCount(), 7);
    EXPECT_EQ(c->rowLabel(1), QStringLiteral(" 0"));
    EXPECT_EQ(c->data(1, 1), 25) << "7 of 28: just below 25 in double precision";
    // Row 7 is six parallels, held by 21 of the 28 columns.
    EXPECT_EQ(c->data(7, 1), 75);
    corvane::testing::save_screenshot(p->chart(), "frmstpar");
    p->chart()->Command2->click();
    p->close();

    auto* s = open<corvane::frmsimm>(main_->cmdsimm, "frmsimm");
    ASSERT_NE(s, nullptr);
    s->Command6->click();
    ASSERT_NE(s->chart(), nullptr);
    EXPECT_EQ(s->chart()->objectName(), QStringLiteral("frmstsim"));
    EXPECT_EQ(s->chart()->windowTitle(), QStringLiteral(" Simmetrie storiche"));
    // The first columns have no symmetry either; the others two (2-12 and 5-9).
    EXPECT_EQ(m.st_ps(0), 7);
    // Row 3 stands for two symmetries.
    EXPECT_EQ(s->chart()->MSChart1->data(3, 1), 75);
    corvane::testing::save_screenshot(s->chart(), "frmstsim");
    s->chart()->close();
    EXPECT_TRUE(s->isEnabled());
    s->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FilterWindowsTest, AHistoryWithoutColumnsIsRefusedAndOpensNoChart) {
    Module1& m = model();
    archive({{"2000-2001", "11111-XXX2222"}, {"2005-2006", "1111111111111"}});
    // Seasons count by their first year, so "2005-2006" is also too early.
    m.stag_in = 2006; // after every archived season
    auto* w = open<corvane::frmpar>(main_->cmdpar, "frmpar");
    ASSERT_NE(w, nullptr);
    w->Check9[2]->click();
    // A leftover value planted in the histogram, so that the zero expected after the refusal
    // proves a clearing and not just an unused slot.
    m.st_ps(3) = 5;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kNoColumns);
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    // No chart object exists after a refusal, and the window has to be enabled again with the
    // pointer back to normal, or the user would be stuck behind a message already answered.
    EXPECT_EQ(w->chart(), nullptr);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(forms::busyPointer());
    EXPECT_EQ(m.st_ncol, 0);
    EXPECT_EQ(m.st_ps(3), 0) << "the histogram is cleared";
    EXPECT_EQ(m.par(2), 1) << "the settings are untouched";

    // Only a column with a void match from the first season on.
    archive({{"2007-2008", "11111-XXX2222"}});
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kNoColumns);
    }
    // An archive that cannot be opened is reported, and the window stays open as it was.
    fs::remove(folder_ / "colonne.mdb");
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Impossibile aprire l'archivio delle colonne vincenti."));
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Check9[2]->isChecked());
    w->close();
}

// Sets two windows, saves, wipes the model, loads the file and opens the windows again. The boxes
// are read through freshly opened windows, so both the file and the loading into the controls are
// covered.
TEST_F(FilterWindowsTest, SettingsComeBackThroughASavedSystem) {
    Module1& m = model();
    DialogResponder none;
    auto* w = open<corvane::Frmpres>(main_->cmdpres, "Frmpres");
    w->Check10[4]->click();
    w->Check10[14]->click();
    w->Check12->click();
    w->close();
    auto* p = open<corvane::frmsimm>(main_->cmdsimm, "frmsimm");
    p->Check9[1]->click();
    p->Check12->click();
    p->close();
    // The snapshot is taken after the windows have closed, since closing may still change the
    // settings, and before the system is written.
    m.sist_snap();
    m.annulla = false;
    const std::string file = (folder_ / "filtri.cv2").string();
    corvane::save_system(m, file);
    corvane::new_system(m);
    // Confirms that the model was emptied. Otherwise the ticks found later could be the old ones
    // and not those from the file.
    EXPECT_EQ(m.pres(2, 5), 0);
    corvane::open_system(m, file);
    w = open<corvane::Frmpres>(main_->cmdpres, "Frmpres");
    EXPECT_TRUE(w->Check10[4]->isChecked());
    EXPECT_TRUE(w->Check10[14]->isChecked());
    EXPECT_TRUE(w->Check12->isChecked());
    // A neighbour that was not ticked, to catch settings that come back shifted by one.
    EXPECT_FALSE(w->Check10[3]->isChecked());
    w->close();
    p = open<corvane::frmsimm>(main_->cmdsimm, "frmsimm");
    EXPECT_TRUE(p->Check9[1]->isChecked());
    EXPECT_TRUE(p->Check12->isChecked());
    p->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Per window: set it, develop, and compare with a direct count.

TEST_F(FilterWindowsTest, PresencesOnlyLetColumnsWithAnAllowedCountOfEachTestedSign) {
    chooseForecast();
    DialogResponder none;
    auto* w = open<corvane::Frmpres>(main_->cmdpres, "Frmpres");
    w->Check11[0]->click(); // no "2"
    w->Check11[14]->click();
    // Several ticked counts of one sign are alternatives, while the tested signs must all agree.
    // "11111XXXXXXXX" passes: five "1", no "2", and its eight "X" do not matter.
    for (int c : {5, 6, 7})
        w->Check9[c]->click(); // five to seven "1"
    w->Check9[14]->click();
    w->Check10[9]->click(); // allowed, but "X" is not tested
    w->Check12->click();
    w->close();
    const std::set<Long> accepted = develop();
    // Both sides are sets of column numbers, so a wrongly accepted column and a wrongly refused
    // one each make the comparison fail.
    EXPECT_EQ(accepted, direct([](const std::string& c) {
                  return count(c, '2') == 0 && count(c, '1') >= 5 && count(c, '1') <= 7;
              }));
    // Two empty sets would also be equal; this rules out a test that passes without accepting
    // anything.
    EXPECT_FALSE(accepted.empty());
}

TEST_F(FilterWindowsTest, SignDistancesTestEachGapBetweenEqualSignsOfTheTestedSigns) {
    chooseForecast();
    DialogResponder none;
    auto* w = open<corvane::frmdists>(main_->cmddists, "frmdists");
    // With 1 as the only allowed distance, each "1" must directly follow the previous one. "X111X"
    // agrees, while "1X1" has a distance of 2 and is refused.
    w->Check9[1]->click(); // "1" in one unbroken run (or at most once)
    w->Check9[13]->click();
    w->Check11[2]->click(); // allowed for "2" but its "On" stays off
    w->Check12->click();
    w->close();
    const std::set<Long> accepted = develop();
    EXPECT_EQ(accepted, direct([](const std::string& c) {
                  // The stretch from the first to the last "1" must consist of "1" alone. Without
                  // a "1" there is no distance to test and the column passes; with a single one
                  // the stretch has length 1 and passes as well.
                  const std::size_t first = c.find('1'), last = c.rfind('1');
                  return first == std::string::npos ||
                         c.substr(first, last - first + 1) == std::string(last - first + 1, '1');
              }));
    EXPECT_FALSE(accepted.empty());
}

TEST_F(FilterWindowsTest, ParallelsAndSymmetriesCountPairsOfEqualSigns) {
    chooseForecast();
    DialogResponder none;
    auto* p = open<corvane::frmpar>(main_->cmdpar, "frmpar");
    p->Check9[0]->click();
    p->Check9[1]->click();
    p->Check12->click();
    p->close();
    // Compares match i with match i + 7 for parallels and with match 14 - i for symmetries,
    // shifted by one for the zero-based text. For i = 1 these are positions 0 and 7, or 0 and 12.
    // Match 7 belongs to no pair in either reading.
    const auto pairs = [](const std::string& c, bool parallels) {
        int n = 0;
        for (int i = 1; i <= 6; ++i)
            n +=
                c[static_cast<std::size_t>(i - 1)] == c[static_cast<std::size_t>(parallels ? i + 6 : 13 - i)];
        return n;
    };
    std::set<Long> accepted = develop();
    EXPECT_EQ(accepted, direct([&](const std::string& c) { return pairs(c, true) <= 1; }));
    EXPECT_FALSE(accepted.empty());

    // The parallels filter is still enabled from the first half, so the second development has to
    // satisfy both conditions and the direct count combines them.
    auto* s = open<corvane::frmsimm>(main_->cmdsimm, "frmsimm");
    s->Check9[3]->click();
    s->Check12->click();
    s->close();
    accepted = develop();
    EXPECT_EQ(accepted,
              direct([&](const std::string& c) { return pairs(c, true) <= 1 && pairs(c, false) == 3; }));
    EXPECT_FALSE(accepted.empty());
}

} // namespace
