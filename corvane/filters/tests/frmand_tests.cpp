// The AND and OR filters windows off-screen, opened from the main window of a started Corvane:
// their controls and grid, typing in the cells, the points windows, "Col. Base", the reset
// question, the LINK editor with its messages and its tables, the history charts frmstand and
// frmstor over a fixture archive, the settings through a saved system, and a development with
// AND, links and OR set through the windows against a direct count.

#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/tests/filter_windows.h"
#include "corvane/filters/ui/GridPoints.h"
#include "corvane/filters/ui/frmand.h"
#include "corvane/filters/ui/frmor.h"
#include "corvane/outputs/ui/frmstand.h"
#include "corvane/outputs/ui/frmstor.h"
#include "forms/events.h"
#include "forms/flexgrid.h"
#include "forms/ticklist.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using corvane::frmand;
using corvane::frmor;
using corvane::GridPoints;
using corvane::Long;
using corvane::model;
using corvane::Module1;
using corvane::SignGridWindow;
using corvane::testing::FilterWindowsFixture;
using dialogs::Answer;
using dialogs::DialogResponder;

// Question of the reset in the AND window. It speaks of filters and points only, which agrees with
// the links surviving the reset.
const QString kResetFilters = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutti i filtri ed i relativi punti. Continuare ?");

// Helpers for the two grid windows. Grid columns 0 to 5 hold the teams, the forecast signs and the
// match number, so filter f is column f + 5 and match r is row r. In the model, qand and qor take
// match, filter and slot, with 1, 2 and 3 for "1", "X" and "2" and 0 for an empty slot; the points
// tables take the filter and then points + 1, with "On" at 15. Typed signs reach the model when
// the window closes, points at once.
class SignGridWindowsTest : public FilterWindowsFixture {
  protected:
    frmand* openAnd() { return open<frmand>(main_->cmdand, "frmand"); }
    frmor* openOr() { return open<frmor>(main_->cmdor, "frmor"); }

    // Types `keys` on cell (match, filter) of the window's grid.
    static void type(SignGridWindow* w, int match, int filter, const char* keys) {
        // Making the cell current first also starts its text over, so a second call on a cell
        // replaces what stood there once another cell has been current.
        w->Grid1->setCurrent(match, filter + 5);
        QTest::keyClicks(w->Grid1, QString::fromLatin1(keys));
    }
    // Opens the points window on `filter` and clicks the toggles of `points` and "On".
    static GridPoints* points(SignGridWindow* w, int filter, std::initializer_list<int> allowed,
                              bool on = true) {
        // The points window serves the filter of the current column; the row plays no part, so the
        // first will do.
        w->Grid1->setCurrent(1, filter + 5);
        w->Command3->click();
        GridPoints* p = w->points();
        EXPECT_NE(p, nullptr);
        // The clicks toggle. Calling this twice with the same points for one filter would take
        // them away again.
        for (int v : allowed)
            p->Check1[v]->click();
        if (on) p->Check2->click();
        // The heading of the filter is repainted when the grid window becomes active, so callers
        // see the new colour only after this.
        w->activate(); // back to the grid
        return p;
    }
    // Flips the tick, so the same call both sets and removes it. List indexes start at 0: filter 8
    // is index 7.
    static void tick(forms::TickList* list, int index) { list->setTicked(index, !list->ticked(index)); }
};

// Prepares teams, a reduced forecast and one AND filter, then opens both windows from the button
// and from the menu. The prepared values are there to give the grid something to show in each of
// its areas.
TEST_F(SignGridWindowsTest, BothWindowsShowTheirGridAndButtonsOverTheDisabledMainWindow) {
    DialogResponder none;
    main_->teamPicker(1, 1)->chooseFromList(2);
    main_->teamPicker(1, 2)->chooseFromList(5);
    const QString home = main_->teamPicker(1, 1)->currentText(),
                  away = main_->teamPicker(1, 2)->currentText();
    ASSERT_FALSE(home.isEmpty() || away.isEmpty());
    // Removing a sign from the forecast shows how the grid treats it: the cell stays empty and
    // takes the colour of the fixed cells.
    QLabel* x2 = main_->signLabel(2, 2); // match 2 loses its "X"
    QTest::mousePress(x2, Qt::LeftButton);
    QTest::mouseRelease(x2, Qt::LeftButton);
    Module1& m = model();
    m.qand_pti(3, 15) = 1;
    // Without a point the closing would switch the filter off, and the second round would find a
    // plain heading where it expects a coloured one.
    m.qand_pti(3, 2) = 1; // one point: the filter stays on when the window closes
    // Codes 2 and 3 in the two slots, which the grid must show as "X2".
    m.qand(4, 3, 1) = 2;
    m.qand(4, 3, 2) = 3;

    struct Case {
        QPushButton* button;
        QAction* entry;
        const char* name;
        const char* caption;
        QPoint offset;
        QSize size;
    } const cases[] = {
        {main_->cmdand, main_->mnufiltand, "frmand", " Filtri AND", {600, 700}, {8475, 5490}},
        {main_->cmdor, main_->mnufiltor, "frmor", " Filtri OR", {600, 1500}, {8280, 4050}},
    };
    for (const Case& c : cases) {
        for (int way = 0; way < 2; ++way) {
            if (way == 0) {
                c.button->click();
            } else {
                c.entry->trigger();
            }
            auto* w = shown<SignGridWindow>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(w->pos(), main_->pos() + forms::twipsPoint(c.offset.x(), c.offset.y()));
            EXPECT_EQ(forms::formOuterSizePx(w), forms::twipsSize(c.size.width(), c.size.height()));
            EXPECT_FALSE(main_->isEnabled());
            const struct {
                QWidget* control;
                const char* text;
                const char* tip;
            } buttons[] = {
                {w->Check1, "Abilita", ""},
                {w->Command3, "&Punti", "Imposta punti filtro"},
                {w->Command4, "Col. &Base", "Colonna a massima probabilità"},
                {w->Command5, "", "Traccia grafico"},
                {w->Command1, "C&ancella", "Ripristina impostazioni iniziali"},
                {w->Command8, "?", "Guida in linea"},
                {w->Command2, "&Chiudi", "Esci"},
            };
            for (const auto& b : buttons) {
                const auto* a = qobject_cast<const QAbstractButton*>(b.control);
                // Read as UTF-8, unlike the captions above, because "probabilità" has an accent.
                EXPECT_EQ(a->text(), QString::fromUtf8(b.text));
                EXPECT_EQ(a->toolTip(), QString::fromUtf8(b.tip));
            }
            const forms::FlexGrid* g = w->Grid1;
            EXPECT_EQ(g->rows(), 14);
            // Six leading columns and twenty filters; the fourteen rows are the heading and
            // thirteen matches.
            EXPECT_EQ(g->cols(), 26);
            EXPECT_EQ(g->textMatrix(0, 0), QStringLiteral("In casa"));
            EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("Ospite"));
            EXPECT_EQ(g->textMatrix(0, 4), QStringLiteral("*"));
            EXPECT_EQ(g->textMatrix(1, 0), home);
            EXPECT_EQ(g->textMatrix(1, 1), away);
            EXPECT_EQ(g->textMatrix(2, 2), QStringLiteral("1"));
            EXPECT_TRUE(g->textMatrix(2, 3).isEmpty());
            EXPECT_EQ(g->cellBackColor(2, 2), QColor(0, 255, 255));
            // Column 5 is one of the fixed columns and provides the colour to compare with, so no
            // particular shade is demanded.
            EXPECT_EQ(g->cellBackColor(2, 3), g->cellBackColor(2, 5)) << "the fixed cells' colour";
            EXPECT_EQ(g->textMatrix(13, 5), QStringLiteral(" 13"));
            EXPECT_EQ(g->row(), 1);
            // Column 6 is filter 1, so typing can begin at its first match straight away.
            EXPECT_EQ(g->col(), 6);
            EXPECT_EQ(g->leftCol(), 6);
            EXPECT_FALSE(g->isColumnHidden(0)) << "the teams never scroll away";
            // One window is open at a time, so looking up "frmand" tells which of the two this
            // round is about.
            const bool isAnd = w == shown<SignGridWindow>(QStringLiteral("frmand"));
            // A filter that is on when the window opens has its number without the leading space
            // and on a coloured heading. In the OR window filter 3 is off, so there it keeps the
            // space and the colour of its neighbour.
            EXPECT_EQ(g->textMatrix(0, 8), isAnd ? QStringLiteral("3") : QStringLiteral(" 3"));
            EXPECT_EQ(g->cellBackColor(0, 8), isAnd ? QColor(0, 255, 255) : g->cellBackColor(0, 7));
            EXPECT_EQ(g->textMatrix(4, 8), isAnd ? QStringLiteral("X2") : QString());
            EXPECT_EQ(g->textMatrix(0, 25), QStringLiteral(" 20"));
            if (way == 0) corvane::testing::save_screenshot(w, c.name);
            EXPECT_TRUE(w->close());
            EXPECT_TRUE(main_->isEnabled());
        }
    }
    auto* a = openAnd();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Label1->text(), QStringLiteral("Filtri"));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("Punti"));
    EXPECT_EQ(a->Label3->text(), QStringLiteral("Link"));
    EXPECT_EQ(a->List1->count(), 20);
    EXPECT_EQ(a->List1->itemText(19), QStringLiteral("20"));
    // The list of counts is empty as long as no filter is ticked, since its length depends on the
    // ticks.
    EXPECT_EQ(a->List2->count(), 0);
    EXPECT_EQ(a->Command7->text(), QStringLiteral(">"));
    EXPECT_EQ(a->Command7->toolTip(), QStringLiteral("Inserisci link"));
    EXPECT_EQ(a->Command9->toolTip(), QStringLiteral("Cancella lista filtri"));
    EXPECT_EQ(a->Command11->toolTip(), QStringLiteral("Cancella lista punti"));
    EXPECT_EQ(a->Command6->toolTip(), QStringLiteral("Cancella lista link"));
    // The editor stands below the grid, its lists side by side, ">" between the second and third.
    EXPECT_GT(a->List1->y(), a->Grid1->geometry().bottom());
    EXPECT_LT(a->List1->geometry().right(), a->List2->x());
    EXPECT_LT(a->List2->geometry().right(), a->Command7->x());
    EXPECT_LT(a->Command7->geometry().right(), a->List3->x());
    EXPECT_LE(a->List3->geometry().right(), a->SSPanel1->width());
    a->close();
    EXPECT_TRUE(none.shown().empty());
}

// Covers the two times of storing: typing stays in the grid until the window closes, while Delete
// acts on the model immediately. A cell holds at most two signs, in capitals whatever the user
// typed.
TEST_F(SignGridWindowsTest, TypedSignsReachTheModelWhenTheWindowCloses) {
    Module1& m = model();
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    type(w, 1, 1, "1x2"); // the third sign replaces the first two
    EXPECT_EQ(w->Grid1->textMatrix(1, 6), QStringLiteral("2"));
    type(w, 2, 1, "x");
    type(w, 3, 1, "x");
    // A third sign would normally replace the text of a full cell. Here the cell holds one sign,
    // so the "1" typed next replaces "X" only because entering the cell begins anew.
    w->Grid1->setCurrent(2, 6); // entering a cell again starts over
    // The letter "a" is ignored and does not end the entry: the next "1" still joins the first.
    QTest::keyClicks(w->Grid1, QStringLiteral("1a"));
    EXPECT_EQ(w->Grid1->textMatrix(2, 6), QStringLiteral("1"));
    QTest::keyClicks(w->Grid1, QStringLiteral("1"));
    // The same sign twice is accepted and fills both slots.
    EXPECT_EQ(w->Grid1->textMatrix(2, 6), QStringLiteral("11"));
    EXPECT_EQ(m.qand(2, 1, 1), 0) << "typed signs wait for the closing";
    type(w, 5, 2, "2X");
    // The typed "2X" is not stored yet, so the slot would be 0 anyway. Planting a value makes the
    // zero after Delete evidence that the model was written.
    m.qand(5, 2, 1) = 3; // as if stored before
    QTest::keyClick(w->Grid1, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(w->Grid1->textMatrix(5, 7), QStringLiteral("2X")) << "Shift+Delete does nothing";
    QTest::keyClick(w->Grid1, Qt::Key_Delete);
    EXPECT_TRUE(w->Grid1->textMatrix(5, 7).isEmpty());
    EXPECT_EQ(m.qand(5, 2, 1), 0) << "Delete clears the slots at once";
    // The current cell walks over the twenty filters, the grid scrolling by columns.
    type(w, 13, 20, "X");
    EXPECT_FALSE(w->Grid1->isColumnHidden(25));
    EXPECT_GT(w->Grid1->leftCol(), 6);
    w->close();
    // "1x2" ended as "2", which is code 3 in the first slot and nothing in the second.
    EXPECT_TRUE(m.qand(1, 1, 1) == 3 && m.qand(1, 1, 2) == 0);
    EXPECT_TRUE(m.qand(2, 1, 1) == 1 && m.qand(2, 1, 2) == 1);
    EXPECT_TRUE(m.qand(3, 1, 1) == 2 && m.qand(13, 20, 1) == 2);
    EXPECT_EQ(m.qand_on, 0) << "no filter has points";

    auto* o = openOr();
    type(o, 7, 4, "xx");
    o->close();
    EXPECT_TRUE(m.qor(7, 4, 1) == 2 && m.qor(7, 4, 2) == 2);
    o = openOr();
    // Reading the text again from a newly opened window checks the way back from the codes to the
    // letters.
    EXPECT_EQ(o->Grid1->textMatrix(7, 9), QStringLiteral("XX"));
    o->close();
    EXPECT_TRUE(none.shown().empty());
}

// One points window is reused for whichever filter is current when it is called up. Its toggles
// write at once, but the heading in the grid changes only when the user returns there.
TEST_F(SignGridWindowsTest, ThePointsWindowFollowsTheGridsCurrentFilter) {
    Module1& m = model();
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    type(w, 1, 3, "1");
    w->Grid1->setCurrent(4, 8);
    // A double click on the cell opens the points window just as the button does. The position is
    // taken from the cell's own rectangle, so it remains right if column widths change.
    QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {},
                       w->Grid1->visualRect(w->Grid1->cells()->index(4, 8)).center());
    GridPoints* p = w->points();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->objectName(), QStringLiteral("frmpti"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Punti filtro AND n.3"));
    EXPECT_EQ(p->pos(), w->pos() + forms::twipsPoint(5600, -270));
    EXPECT_EQ(forms::formOuterSizePx(p), forms::twipsSize(2490, 1290));
    EXPECT_TRUE(w->isEnabled()) << "the points window leaves its filter window enabled";
    EXPECT_EQ(p->Check1[13]->text(), QStringLiteral("13"));
    EXPECT_EQ(p->Check2->text(), QStringLiteral("On"));
    p->Check1[0]->click();
    p->Check1[13]->click();
    p->Check2->click();
    // Points are stored one place higher: 0 at index 1 and 13 at index 14, directly before "On" at
    // 15.
    EXPECT_EQ(m.qand_pti(3, 1), 1);
    EXPECT_EQ(m.qand_pti(3, 14), 1);
    EXPECT_EQ(m.qand_pti(3, 15), 1) << "stored at once";
    EXPECT_EQ(w->Grid1->cellBackColor(0, 8), w->Grid1->cellBackColor(0, 7)) << "repainted when left";
    w->activate(); // the user goes back to the grid
    // The colour is updated on return but the leading space remains, unlike on opening, where a
    // filter that is on has lost it.
    EXPECT_EQ(w->Grid1->cellBackColor(0, 8), QColor(0, 255, 255));
    EXPECT_EQ(w->Grid1->textMatrix(0, 8), QStringLiteral(" 3")) << "its text stays";
    // Another filter, then the points window again: it shows the new filter.
    w->Grid1->setCurrent(2, 10);
    w->Command3->click();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Punti filtro AND n.5"));
    // Points 0 were ticked for filter 3, so an unticked box shows that the window has loaded the
    // other filter.
    EXPECT_FALSE(p->Check1[0]->isChecked());
    p->Check1[2]->click();
    EXPECT_EQ(m.qand_pti(5, 3), 1);
    w->close();
    EXPECT_FALSE(p->isVisible()) << "closed with its filter window";
    EXPECT_EQ(m.qand_pti(5, 15), 0);
    EXPECT_EQ(m.qand_on, 0);

    auto* o = openOr();
    type(o, 2, 1, "2");
    // With a sign, a point and "On", this filter is complete, so "Abilita" survives the closing.
    GridPoints* q = points(o, 1, {1});
    EXPECT_EQ(q->objectName(), QStringLiteral("frmpti2"));
    EXPECT_EQ(q->windowTitle(), QStringLiteral("Punti filtro OR n.1"));
    EXPECT_EQ(forms::formOuterSizePx(q), forms::twipsSize(2460, 1275));
    EXPECT_EQ(m.qor_pti(1, 2), 1);
    corvane::testing::save_screenshot(q, "frmpti2");
    o->Check1->click();
    o->close();
    EXPECT_EQ(m.qor_on, 1);
    emit main_->mnucond->aboutToShow();
    EXPECT_TRUE(main_->mnufiltor->isChecked());
    // Filter 3 of the AND window has a sign, points and "On", but "Abilita" was not pressed there,
    // so its entry carries no tick.
    EXPECT_FALSE(main_->mnufiltand->isChecked());
    EXPECT_TRUE(none.shown().empty());
}

// Fills the current filter with one sign per match, the one of highest percentage. On equal
// percentages the earlier sign in the order "1", "X", "2" is taken. Unlike typing, the result goes
// to the model at once.
TEST_F(SignGridWindowsTest, ColBaseFillsTheCurrentFilterWithTheSignsOfHighestPercentage) {
    Module1& m = model();
    QLabel* one = main_->signLabel(2, 1); // match 2 on "X" and "2"
    QTest::mousePress(one, Qt::LeftButton);
    QTest::mouseRelease(one, Qt::LeftButton);
    // The rows are matches 1 to 3. The first two have a tie at the top, and the second has 0 for
    // the sign that was removed from the forecast.
    const int perc[3][3] = {{40, 40, 20}, {0, 50, 50}, {10, 20, 70}};
    // Held to the end of the test, because the text "a" is put into a box further down as well.
    forms::UpdateLock<corvane::Integer> lock(m.upd_lock); // the boxes take any text
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s)
            main_->percBox(r + 1, s + 1)->setText(QString::number(perc[r][s]));
    DialogResponder none;
    auto* w = openOr();
    ASSERT_NE(w, nullptr);
    type(w, 1, 4, "12");
    w->Grid1->setCurrent(1, 9);
    w->Command4->click();
    EXPECT_EQ(w->Grid1->textMatrix(1, 9), QStringLiteral("1")) << "40, 40, 20";
    EXPECT_EQ(w->Grid1->textMatrix(2, 9), QStringLiteral("X")) << "X and 2 at 50 and 50";
    EXPECT_EQ(w->Grid1->textMatrix(3, 9), QStringLiteral("2"));
    // The second slot is cleared too, so nothing of the typed "12" is left.
    EXPECT_TRUE(m.qor(1, 4, 1) == 1 && m.qor(1, 4, 2) == 0) << "written at once";
    EXPECT_EQ(m.qor(3, 4, 1), 3);
    EXPECT_EQ(m.qor_pti(4, 15), 0) << "points and On untouched";
    // A percentage that is no number is refused with a message.
    main_->percBox(5, 2)->setText(QStringLiteral("a"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command4->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(
            r.last().text,
            QStringLiteral("La percentuale del segno X della partita 5 non è un numero intero da 0 a 255."));
    }
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Builds a complete filter and a ticked link first, so that both answers have something to keep or
// clear. The links are not cleared by the reset, but they do not outlive the closing if no filter
// is left to carry them.
TEST_F(SignGridWindowsTest, ResetAsksAndClearsTheFiltersButNotTheLinks) {
    Module1& m = model();
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    type(w, 1, 1, "1");
    points(w, 1, {1});
    w->Check1->click();
    tick(w->List1, 0);
    // Index 1 of the counts list is the count 1. The list has this entry only because a filter was
    // ticked just before, so the order of the two ticks matters.
    tick(w->List2, 1);
    w->Command7->click();
    ASSERT_EQ(w->List3->count(), 1);
    tick(w->List3, 0);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kResetFilters);
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
        EXPECT_EQ(r.last().buttons, dialogs::vbOKCancel);
    }
    EXPECT_EQ(w->Grid1->textMatrix(1, 6), QStringLiteral("1"));
    EXPECT_EQ(m.qand_pti(1, 15), 1);
    EXPECT_TRUE(w->Check1->isChecked());
    // The points window is still open from the helper above; Cancel leaves it so, and OK closes
    // it.
    EXPECT_TRUE(w->points()->isVisible());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
    }
    EXPECT_TRUE(w->Grid1->textMatrix(1, 6).isEmpty());
    EXPECT_EQ(w->Grid1->textMatrix(0, 6), QStringLiteral(" 1"));
    // Filter 2 was never on, so its heading gives the colour of a filter that is off.
    EXPECT_EQ(w->Grid1->cellBackColor(0, 6), w->Grid1->cellBackColor(0, 7));
    EXPECT_EQ(m.qand_pti(1, 2) + m.qand_pti(1, 15), 0);
    EXPECT_EQ(m.qand_on, 0);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->points()->isVisible());
    EXPECT_EQ(w->List3->count(), 1);
    EXPECT_TRUE(w->List3->ticked(0)) << "the LINK editor stays";
    // Typing at once goes to row 1 of filter 1.
    QTest::keyClicks(w->Grid1, QStringLiteral("x"));
    EXPECT_EQ(w->Grid1->textMatrix(1, 6), QStringLiteral("X"));
    w->close();
    EXPECT_EQ(m.qand_ltxt(1), "") << "no filter has points: every line is dropped";
    EXPECT_EQ(m.qand_lfil(1, 1), 0);
    EXPECT_TRUE(none.shown().empty());
}

// Walks through the editor step by step: the counts offered, the refusals, adding and removing
// lines, and finally the tables built on closing. A ticked line becomes a link, and an active
// filter that is in no ticked line gets a link of its own.
TEST_F(SignGridWindowsTest, TheLinkEditorBuildsTheLinksOfTheTickedLines) {
    Module1& m = model();
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    // Filters 3 and 8 are the two active ones. In the link tables they are known by their order
    // among the active filters, 1 and 2, not by their numbers.
    for (int f : {3, 8}) {
        type(w, f, f, "1");
        points(w, f, {1});
    }
    type(w, 1, 9, "2"); // filter 9 with signs and points, switched off
    points(w, 9, {0}, false);
    w->Check1->click();
    // Ticking filters 1, 4 and 9 lists the counts 0 to 3; unticking 9 removes "3".
    for (int i : {0, 3, 8})
        tick(w->List1, i);
    // Three ticked filters can give 0, 1, 2 or 3 correct ones, hence four entries; each tick adds
    // one and each untick takes the last away.
    ASSERT_EQ(w->List2->count(), 4);
    EXPECT_EQ(w->List2->itemText(3), QStringLiteral("3"));
    tick(w->List1, 8);
    EXPECT_EQ(w->List2->count(), 3);
    w->Command9->click();
    EXPECT_EQ(w->List2->count(), 0) << "clearing the filters list empties the counts list";

    // A filter that is off cannot enter a link.
    tick(w->List1, 8);
    tick(w->List2, 0);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command7->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(
            r.last().text,
            QStringLiteral("Attenzione: nel LINK non si possono inserire filtri che non sono attivati."));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_EQ(w->List3->count(), 0);
    w->Command9->click();
    // Filter 8 with the count 0: ">" adds the line unticked and keeps the ticks.
    tick(w->List1, 7);
    tick(w->List2, 0);
    // Clears the ticks of the counts but keeps the entries, unlike Command9, which empties this
    // list as a consequence of clearing the filters.
    w->Command11->click();
    EXPECT_FALSE(w->List2->ticked(0));
    w->Command7->click();
    // Nothing is added and no message appears; the outer responder would have recorded one.
    EXPECT_EQ(w->List3->count(), 0) << "no count ticked: nothing";
    tick(w->List2, 0);
    w->Command7->click();
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_EQ(w->List3->itemText(0), QStringLiteral("Filtri: 8 Punti: 0 "));
    EXPECT_FALSE(w->List3->ticked(0));
    EXPECT_TRUE(w->List1->ticked(7) && w->List2->ticked(0));
    // Up to 49 lines; the 50th is refused.
    for (int i = 1; i < 49; ++i)
        w->Command7->click();
    EXPECT_EQ(w->List3->count(), 49);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command7->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Attenzione: si possono inserire al massimo 49 LINK."));
    }
    // Removing the highlighted lines leaves the first two; the first ticked.
    while (w->List3->count() > 2) {
        // Removal goes by the highlighted row and not by the tick. Row 2 is the third line, so the
        // loop ends with the first two still there.
        w->List3->setCurrentRow(2);
        w->Command6->click();
    }
    w->List3->clearSelection();
    w->Command6->click();
    EXPECT_EQ(w->List3->count(), 2) << "nothing highlighted, nothing removed";
    // The second line is the ticked one, and the two identical texts can then be told apart by
    // their place in the table.
    tick(w->List3, 1);
    w->close();
    // Link 1: filter 8 (ordinal 2), count 0; link 2, the remaining filter 3 (ordinal 1), count 1.
    EXPECT_EQ(m.qand_ltxt(1), "");
    EXPECT_EQ(m.qand_ltxt(2), "Filtri: 8 Punti: 0 ");
    // Index 1 of both tables holds 1 for these links of one filter and one count; the ordinal of
    // the filter and the count itself follow at index 2.
    EXPECT_EQ(m.qand_lfil(1, 1), 1);
    EXPECT_EQ(m.qand_lfil(1, 2), 2);
    EXPECT_EQ(m.qand_lpti(1, 1), 1);
    EXPECT_EQ(m.qand_lpti(1, 2), 0);
    // Filter 3 stands in no line, so it is given a link that requires exactly this one filter to
    // be right.
    EXPECT_EQ(m.qand_lfil(2, 1), 1);
    EXPECT_EQ(m.qand_lfil(2, 2), 1);
    EXPECT_EQ(m.qand_lpti(2, 2), 1);
    EXPECT_EQ(m.qand_on, 1);
    emit main_->mnucond->aboutToShow();
    EXPECT_TRUE(main_->mnufiltand->isChecked());

    // The kept line comes back ticked, the unticked one is gone.
    w = openAnd();
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_EQ(w->List3->itemText(0), QStringLiteral("Filtri: 8 Punti: 0 "));
    EXPECT_TRUE(w->List3->ticked(0));
    // The ticks of the filters list are not stored, so the editor opens with no counts on offer.
    EXPECT_EQ(w->List2->count(), 0);
    corvane::testing::save_screenshot(w, "frmand_links");
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Enter as the user presses it in `window`: to the control with the focus, else to the window.
void pressEnter(QWidget* window) {
    // A key sent by QTest goes to exactly the widget it is given, so the focus has to be looked up
    // here. The window remembers its focus widget even when it is not the active window.
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key_Return);
}

// Scores the current filter on the archive: one point for each match whose result is among the
// signs of the cell. The signs come from the grid as it stands, so a filter can be tried before it
// is stored.
TEST_F(SignGridWindowsTest, HistoriesChartThePointsOfTheCurrentFilter) {
    Module1& m = model();
    m.stag_in = 2000;
    archive({
        {"1999-2000", "1111111111111"},
        {"2000-2001", "1XXXXXXXXXXXX"}, // 1 point: match 1
        {"2000-2001", "12XXXXXXXXXXX"}, // 2 points
        {"2000-2001", "11-1111111111"}, // a void match: not read
        {"2001-2002", "X2XXXXXXXXXXX"}, // 1 point: match 2
    });
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    type(w, 1, 2, "1");
    // A cell with two signs is worth one point at most. "12XXXXXXXXXXX" scores on matches 1 and 2,
    // "X2XXXXXXXXXXX" on match 2 alone.
    type(w, 2, 2, "21"); // unsaved typing counts
    w->Command5->click();
    corvane::frmstand* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Punti storici filtro n.2"));
    EXPECT_EQ(chart->pos(), w->pos() + forms::twipsPoint(1150, -250));
    EXPECT_EQ(forms::formOuterSizePx(chart), forms::twipsSize(4575, 4080));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(m.st_ncol, 3);
    // Indexed by the points themselves, while the chart rows start at 1: one point is row 2, with
    // 2 of 3 columns cut to 66.
    EXPECT_EQ(m.st_pti(1), 2);
    EXPECT_EQ(m.st_pti(2), 1);
    charts::BarChart* c = chart->MSChart1;
    EXPECT_EQ(c->rowCount(), 14);
    EXPECT_EQ(c->rowLabel(1), QStringLiteral("0"));
    EXPECT_EQ(c->rowLabel(14), QStringLiteral("13"));
    EXPECT_EQ(c->data(2, 1), 66);
    EXPECT_EQ(c->data(3, 1), 33);
    EXPECT_EQ(c->data(1, 1), 0);
    EXPECT_EQ(chart->Label3->text(),
              QStringLiteral("Il grafico mostra i punti realizzati in percentuale dal filtro sulle colonne "
                             "dell'archivio storico (a partire dalla data impostata nelle opzioni del menu "
                             "Strumenti)."));
    corvane::testing::save_screenshot(chart, "frmstand");
    pressEnter(chart);
    EXPECT_FALSE(chart->isVisible()) << "Enter presses \"Chiudi\"";
    EXPECT_TRUE(w->isEnabled());
    // The window is still open here, so a stored sign could come only from drawing the chart.
    EXPECT_EQ(m.qand(1, 2, 1), 0) << "the history stores nothing";
    w->close();

    // A filter with every cell empty scores 0 on every column.
    auto* o = openOr();
    // Column 12 is filter 7, in which nothing was typed.
    o->Grid1->setCurrent(1, 12);
    o->Command5->click();
    ASSERT_NE(o->chart(), nullptr);
    EXPECT_EQ(o->chart()->objectName(), QStringLiteral("frmstor"));
    EXPECT_EQ(o->chart()->windowTitle(), QStringLiteral(" Punti storici filtro n.7"));
    EXPECT_EQ(forms::formOuterSizePx(o->chart()), forms::twipsSize(4590, 4170));
    // The columns are counted even though none can score, which puts the whole 100 percent on 0
    // points.
    EXPECT_EQ(m.st_pti(0), m.st_ncol);
    EXPECT_EQ(o->chart()->MSChart1->data(1, 1), 100);
    corvane::testing::save_screenshot(o->chart(), "frmstor");
    pressEnter(o->chart());
    EXPECT_FALSE(o->chart()->isVisible());
    EXPECT_TRUE(o->isEnabled());
    o->close();
    EXPECT_TRUE(none.shown().empty());
}

// Sends both windows through a file, with two signs in a cell, several points, a link over two
// filters and an OR filter in the last row and column. The settings are read back from newly
// opened windows.
TEST_F(SignGridWindowsTest, SettingsComeBackThroughASavedSystem) {
    Module1& m = model();
    DialogResponder none;
    auto* w = openAnd();
    type(w, 1, 2, "1X");
    type(w, 2, 2, "2");
    points(w, 2, {1, 2});
    type(w, 5, 6, "X");
    // Filter 6 allows 0 points alone, so it is right when match 5 is not "X".
    points(w, 6, {0});
    tick(w->List1, 1);
    tick(w->List1, 5);
    // The count 1 is offered because two filters are ticked; the resulting line asks for exactly
    // one of them.
    tick(w->List2, 1);
    w->Command7->click();
    tick(w->List3, 0);
    w->Check1->click();
    w->close();
    auto* o = openOr();
    type(o, 13, 20, "2");
    points(o, 20, {1});
    o->Check1->click();
    o->close();
    // Comes after both windows have closed, because the typed signs are in the model only from
    // then on.
    m.sist_snap();
    m.annulla = false;
    const std::string file = (folder_ / "andor.cv2").string();
    corvane::save_system(m, file);
    corvane::new_system(m);
    // Shows that the link text is gone before the file is read.
    EXPECT_EQ(m.qand_ltxt(1), "");
    corvane::open_system(m, file);
    w = openAnd();
    EXPECT_EQ(w->Grid1->textMatrix(1, 7), QStringLiteral("1X"));
    EXPECT_EQ(w->Grid1->textMatrix(5, 11), QStringLiteral("X"));
    // The heading without a leading space is the sign of a filter that was on when the window
    // opened.
    EXPECT_EQ(w->Grid1->textMatrix(0, 7), QStringLiteral("2"));
    EXPECT_TRUE(w->Check1->isChecked());
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_EQ(w->List3->itemText(0), QStringLiteral("Filtri: 2 6 Punti: 1 "));
    EXPECT_TRUE(w->List3->ticked(0));
    w->Grid1->setCurrent(1, 7);
    w->Command3->click();
    // The boxes are numbered by points: 2 was allowed and 3 was not, which would expose a shift by
    // one.
    EXPECT_TRUE(w->points()->Check1[2]->isChecked());
    EXPECT_FALSE(w->points()->Check1[3]->isChecked());
    w->close();
    o = openOr();
    EXPECT_EQ(o->Grid1->textMatrix(13, 25), QStringLiteral("2"));
    EXPECT_TRUE(o->Check1->isChecked());
    o->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- A development with both windows, against a direct count.

TEST_F(SignGridWindowsTest, AndFiltersWithALinkAndOrFiltersGiveTheColumnsCountedDirectly) {
    const auto count = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
    chooseForecast();
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    // Filter 1: "1" on 1, "X" on 2, "12" on 3, "1X" on 4; two or three points.
    const char* f1[] = {"1", "X", "12", "1X"};
    for (int r = 1; r <= 4; ++r)
        type(w, r, 1, f1[r - 1]);
    points(w, 1, {2, 3});
    // Filter 2: "X" on matches 5 to 8, all four; filter 3: "1" on 9 to 13, at most two.
    for (int r = 5; r <= 8; ++r)
        type(w, r, 2, "x");
    points(w, 2, {4});
    for (int r = 9; r <= 13; ++r)
        type(w, r, 3, "1");
    points(w, 3, {0, 1, 2});
    // Exactly one of filters 2 and 3.
    tick(w->List1, 1);
    tick(w->List1, 2);
    tick(w->List2, 1);
    w->Command7->click();
    tick(w->List3, 0);
    w->Check1->click();
    w->close();

    auto* o = openOr();
    type(o, 1, 1, "2");
    type(o, 3, 1, "2");
    // One or two points: at least one of matches 1 and 3 must be "2".
    points(o, 1, {1, 2});
    type(o, 13, 2, "1");
    points(o, 2, {1});
    type(o, 12, 3, "X");
    points(o, 3, {1}, false); // off: takes no part
    o->Check1->click();
    o->close();

    // Turns the match number, which starts at 1, into the position in the text, which starts at 0.
    const auto at = [](const std::string& c, int m) { return c[static_cast<std::size_t>(m - 1)]; };
    const std::set<Long> accepted = develop();
    // Repeats the rules on the text of the column. "1XX2XXXX11111" agrees: two points in filter 1,
    // filter 2 right with four "X", filter 3 wrong with five "1", and match 13 satisfies the OR
    // part.
    const std::set<Long> expected = direct([&](const std::string& c) {
        const int p1 = (at(c, 1) == '1') + (at(c, 2) == 'X') + (at(c, 3) != 'X') + (at(c, 4) != '2');
        const bool s1 = p1 == 2 || p1 == 3;
        const bool s2 = count(c.substr(4, 4), 'X') == 4;
        const bool s3 = count(c.substr(8, 5), '1') <= 2;
        // Exactly one of the two linked filters must be right, so both right is refused just as
        // both wrong is.
        const bool andOk = s1 && (s2 != s3);
        // One satisfied OR filter is enough. The third is off, so an "X" in match 12 does not
        // appear here.
        const bool orOk = (at(c, 1) == '2' || at(c, 3) == '2') || at(c, 13) == '1';
        return andOk && orOk;
    });
    EXPECT_EQ(accepted, expected);
    // Keeps the comparison from succeeding with two empty sets, which contradictory settings would
    // produce.
    EXPECT_FALSE(accepted.empty());
    EXPECT_TRUE(none.shown().empty());
}

} // namespace
