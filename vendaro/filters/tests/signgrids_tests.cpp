// The AND and OR filters windows and their points windows off-screen, opened from a started
// Vendaro: typing into the grid and what the closing stores, Delete, "Col. &Base", the closing
// rules, the reset, the points windows following their opener, the link editor, the OR history
// over typed signs, a development per window against a direct count, and "Salva", "Nuovo",
// "Apri".

#include "forms/flexgrid.h"
#include "forms/ticklist.h"
#include "vendaro/filters/tests/filter_windows.h"
#include "vendaro/filters/ui/PointsWindows.h"
#include "vendaro/filters/ui/frmand.h"
#include "vendaro/filters/ui/frmor.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

#include <QSignalBlocker>

#include <memory>

namespace {

using namespace vendaro_filter_tests;
using vendaro::frmand;
using vendaro::frmor;
using vendaro::SignGridWindow;

// Columns are read from 1, the base of these tables. A line of the link tables begins with a
// count, so n has to be one more than the entries expected: {2, 1, 3} is two filters, 1 and 3, and
// needs n = 3.
std::vector<int> row(const auto& table, std::size_t l, std::size_t n) {
    std::vector<int> r;
    for (std::size_t c = 1; c <= n; ++c)
        r.push_back(table(l, c));
    return r;
}

const QString kResetFilters = QStringLiteral(
    "Attenzione: questa operazione cancellerà tutti i filtri ed i relativi punti. Continuare ?");

// Windows are opened through the main window's own buttons, and the helpers then drive the real
// widgets. A test therefore sees stored values only once the window itself has written them, for
// typed signs at closing.
class SignGridsTest : public FilterWindowsTest {
  protected:
    frmand* openAnd() { return open<frmand>(f().CmdFiltriAnd, "frmand"); }
    frmor* openOr() { return open<frmor>(f().cmdor, "frmor"); }
    // Lets a test run the same steps on both windows through their common base. The casts are
    // needed because the two branches have unrelated pointer types, between which the conditional
    // operator finds no common one.
    SignGridWindow* openKind(bool isAnd) {
        return isAnd ? static_cast<SignGridWindow*>(openAnd()) : static_cast<SignGridWindow*>(openOr());
    }
    // Filter n stands in grid column n + 5, after the row captions, the four sign columns and the
    // match number: filter 1 is column 6, filter 20 is column 25. Making the cell current first
    // matters, since the first sign typed after entering a cell replaces what it held.
    static void type(SignGridWindow* w, int pos, int filter, const char* keys) {
        w->Grid1->setCurrent(pos, filter + 5);
        QTest::keyClicks(w->Grid1, QString::fromLatin1(keys));
    }
    // Sets the admitted points of one filter and switches it on, then goes back to the grid. The
    // boxes are clicked, not set, so a second call with the same values for the same filter would
    // clear them and switch it off.
    static vendaro::PointsRow* points(SignGridWindow* w, int filter, std::vector<int> values) {
        w->Grid1->setCurrent(1, filter + 5);
        w->Command3->click();
        vendaro::PointsRow* p = w->points();
        EXPECT_NE(p, nullptr);
        for (int v : values)
            p->toggle(v)->click();
        // Toggle v is stored in column v + 1 of the points table, so the switch at 13 ends up in
        // column 14, next to the points 0 to 12 in columns 1 to 13.
        p->toggle(13)->click(); // "On"
        w->activate();
        return p;
    }
};

// The two windows give the names Command5 and Command8 to opposite buttons, help and chart, which
// is why the tests reach these through the members help and chartButton.
TEST_F(SignGridsTest, BothWindowsOpenFromTheirButtonAndMenuEntry) {
    struct Case {
        QPushButton* button;
        QAction* entry;
        const char* name;
        const char* caption;
        const char* help;
        const char* chart;
    };
    const Case cases[] = {
        {f().CmdFiltriAnd, f().mnufiltand, "frmand", "Filtri AND", "Command5", "Command8"},
        {f().cmdor, f().mnufiltor, "frmor", " Filtri OR", "Command8", "Command5"},
    };
    // Has no answers prepared; the check on it at the end shows that opening and closing raised no
    // dialog.
    DialogResponder none;
    for (const Case& c : cases)
        for (int way = 0; way < 2; ++way) {
            // Each window is opened twice, by button and by menu entry. The close at the end of
            // the pass is needed for the next one, as the main window stays disabled while a
            // filters window is open.
            SCOPED_TRACE(c.name);
            way == 0 ? c.button->click() : c.entry->trigger();
            auto* w = shown<SignGridWindow>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(w->pos(), f().pos() + forms::twipsPoint(1800, 1450));
            EXPECT_FALSE(f().isEnabled());
            EXPECT_EQ(w->help->objectName(), QString::fromLatin1(c.help));
            EXPECT_EQ(w->help->text(), QStringLiteral("?"));
            EXPECT_EQ(w->chartButton->objectName(), QString::fromLatin1(c.chart));
            EXPECT_EQ(w->chartButton->toolTip(), QStringLiteral("Traccia grafico"));
            EXPECT_EQ(w->Check1->text(), QStringLiteral("&Disabilitato"));
            EXPECT_EQ(w->Command3->text(), QStringLiteral("&Punti"));
            EXPECT_EQ(w->Command4->text(), QStringLiteral("Col. &Base"));
            EXPECT_EQ(w->Command4->toolTip(), QStringLiteral("Colonna a massima probabilità"));
            EXPECT_EQ(w->Grid1->textMatrix(0, 0), QStringLiteral("Squadre"));
            EXPECT_EQ(w->Grid1->textMatrix(0, 6), QStringLiteral("1"));
            EXPECT_EQ(w->Grid1->textMatrix(0, 25), QStringLiteral("20"));
            // The chosen signs of position 1 ("0", "1", "M") and the match numbers.
            EXPECT_EQ(w->Grid1->textMatrix(1, 1), QStringLiteral("0"));
            // Columns 1 to 4 belong to "0", "1", "2" and "M". A sign that is not chosen leaves its
            // own column empty and the following ones do not move up, so "M" is still in column 4.
            EXPECT_EQ(w->Grid1->textMatrix(1, 3), QString());
            EXPECT_EQ(w->Grid1->textMatrix(1, 4), QStringLiteral("M"));
            EXPECT_EQ(w->Grid1->textMatrix(12, 5), QStringLiteral("6"));
            EXPECT_EQ(w->Grid1->row(), 1);
            EXPECT_EQ(w->Grid1->col(), 6);
            screenshot(w, c.name);
            EXPECT_TRUE(w->close());
            EXPECT_TRUE(f().isEnabled());
        }
    EXPECT_TRUE(none.shown().empty());
}

// Codes are 1, 2, 3 and 4 for "0", "1", "2" and "M", with 0 for an unused place. A cell takes
// three signs and keeps duplicates; a fourth starts it afresh, so "012M" ends as "M". Small
// letters are raised and other keys are ignored without emptying the cell.
TEST_F(SignGridsTest, TypedSignsShowInTheCellAndAreStoredWhenTheWindowCloses) {
    struct Case {
        const char* start; // the cell's text before it is entered
        const char* keys;
        const char* text;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"", "0", "0", {1, 0, 0}},    {"", "01", "01", {1, 2, 0}},  {"", "012", "012", {1, 2, 3}},
        {"", "012M", "M", {4, 0, 0}}, {"", "m", "M", {4, 0, 0}},    {"", "11", "11", {2, 2, 0}},
        {"12", "0", "0", {1, 0, 0}},  {"0", "x7 ", "0", {1, 0, 0}},
    };
    DialogResponder none;
    for (bool isAnd : {true, false}) {
        auto* w = openKind(isAnd);
        ASSERT_NE(w, nullptr);
        int filter = 0;
        for (const Case& c : cases) {
            ++filter;
            // The starting text goes in before the cell is entered, so that typing meets it as old
            // content: "12" followed by the key "0" gives "0", not "120".
            w->Grid1->setTextMatrix(3, filter + 5, QString::fromLatin1(c.start));
            type(w, 3, filter, c.keys);
            EXPECT_EQ(w->Grid1->textMatrix(3, filter + 5), QString::fromLatin1(c.text)) << c.keys;
            // The codes are still 0 here although the grid shows the sign; the closing below is
            // what stores them.
            EXPECT_EQ((isAnd ? m().qand_mat : m().qor_mat)(3, static_cast<std::size_t>(filter), 1), 0)
                << "typing changes only the grid";
        }
        w->close();
        // The same cases are walked again in the same order, so each filter number meets the case
        // that was typed into it.
        filter = 0;
        for (const Case& c : cases) {
            ++filter;
            const auto& mat = isAnd ? m().qand_mat : m().qor_mat;
            const auto f = static_cast<std::size_t>(filter);
            EXPECT_EQ((std::vector<int>{mat(3, f, 1), mat(3, f, 2), mat(3, f, 3)}), c.codes) << c.keys;
        }
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(SignGridsTest, DeleteEmptiesTheCellAndItsCodesAtOnceOnlyWithoutModifiers) {
    DialogResponder none;
    // The codes are stored before the window opens, because the grid takes its texts from them at
    // opening: 2 and 4 show as "1M".
    m().qand_mat(2, 1, 1) = 2;
    m().qand_mat(2, 1, 2) = 4;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    w->Grid1->setCurrent(2, 6);
    EXPECT_EQ(w->Grid1->textMatrix(2, 6), QStringLiteral("1M"));
    for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(w->Grid1, Qt::Key_Delete, mod);
        EXPECT_EQ(w->Grid1->textMatrix(2, 6), QStringLiteral("1M"));
        EXPECT_EQ(m().qand_mat(2, 1, 2), 4);
    }
    // This "2" replaces "1M" in the grid alone, while the stored codes are still 2 and 4. Delete
    // then has to clear both, without waiting for the closing as typed signs do.
    QTest::keyClicks(w->Grid1, QStringLiteral("2"));
    QTest::keyClick(w->Grid1, Qt::Key_Delete);
    EXPECT_EQ(w->Grid1->textMatrix(2, 6), QString());
    EXPECT_EQ(m().qand_mat(2, 1, 1) + m().qand_mat(2, 1, 2), 0) << "at once";
    QTest::keyClicks(w->Grid1, QStringLiteral("0")); // the typing state went on: appended
    EXPECT_EQ(w->Grid1->textMatrix(2, 6), QStringLiteral("0"));
    w->close();
}

TEST_F(SignGridsTest, ColBaseWritesTheMostProbableSignsAndRefusesAPercentageThatIsNoNumber) {
    // Position 1: "0" 30, "1" 30, "M" 40; position 2: "0" 50 "1" 50 (ties: the lower code);
    // position 7: "0" 10, "2" 90; the others none typed (the first chosen sign).
    f().percBox(1, 1)->setText(QStringLiteral("30"));
    // The second index of percBox is the sign's code, so 2 is the sign "1" and 4 is "M".
    f().percBox(1, 2)->setText(QStringLiteral("30"));
    f().percBox(1, 4)->setText(QStringLiteral("40"));
    f().percBox(2, 1)->setText(QStringLiteral("50"));
    f().percBox(2, 2)->setText(QStringLiteral("50"));
    f().percBox(7, 1)->setText(QStringLiteral("10"));
    f().percBox(7, 3)->setText(QStringLiteral("90"));
    DialogResponder none;
    auto* w = openOr();
    ASSERT_NE(w, nullptr);
    // Points and signs are given to filter 4 beforehand, to show that the button replaces the
    // signs, both of them in position 5, and leaves the points alone.
    m().ptior_mat(4, 3) = 1;
    type(w, 5, 4, "12");
    // Works on the filter of the current cell, which the typing left in column 9, filter 4.
    w->Command4->click();
    // One sign per position: "M" wins position 1 with 40 against 30, "2" wins position 7 with 90
    // against 10, and the others get "0", by the tie in position 2 or as the first chosen sign.
    const char* expected = "M00000200000";
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(w->Grid1->textMatrix(i, 9), QString(QLatin1Char(expected[i - 1]))) << i;
        EXPECT_EQ(m().qor_mat(static_cast<std::size_t>(i), 4, 2), 0);
    }
    // Read while the window is still open: unlike typing, the button stores its codes at once.
    EXPECT_EQ(m().qor_mat(1, 4, 1), 4);
    EXPECT_EQ(m().qor_mat(7, 4, 1), 3);
    EXPECT_EQ(w->Grid1->row(), 12);
    EXPECT_EQ(m().ptior_mat(4, 3), 1) << "points untouched";
    EXPECT_TRUE(none.shown().empty());

    {
        // A text the box's own rule would refuse, there all the same.
        QSignalBlocker quiet(f().percBox(3, 2));
        f().percBox(3, 2)->setText(QStringLiteral("abc"));
    }
    // Moves to filter 5, still empty, so that anything written in spite of the refusal would show.
    w->Grid1->setCurrent(1, 10);
    DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
    w->Command4->click();
    ASSERT_EQ(ok.shown().size(), 1u);
    // The message gives the sign, not its code: box (3, 2) is position 3, code 2, hence "segno 1".
    EXPECT_EQ(ok.last().text,
              QStringLiteral("La percentuale del segno 1 della posizione 3 non è un numero."));
    // Position 1 has good percentages and comes before the bad one, yet it stays empty: the
    // refusal comes before the first cell is written.
    EXPECT_EQ(w->Grid1->textMatrix(1, 10), QString());
    EXPECT_EQ(m().qor_mat(1, 5, 1), 0);
    w->close();
}

TEST_F(SignGridsTest, ClosingSwitchesOffFiltersAndTheMasterSwitch) {
    DialogResponder none;
    for (bool isAnd : {true, false}) {
        SCOPED_TRACE(isAnd ? "AND" : "OR");
        auto* w = openKind(isAnd);
        ASSERT_NE(w, nullptr);
        // Filters 1 and 2 each lack something a filter needs, so closing leaves neither on, and
        // the master switch, turned on below, goes off with them.
        type(w, 1, 1, "0"); // signs, no points
        points(w, 2, {});   // on, no signs, no points
        w->Check1->click();
        EXPECT_EQ(w->Check1->text(), QStringLiteral("Abi&litato"));
        w->close();
        const auto& pti = isAnd ? m().ptiand_mat : m().ptior_mat;
        EXPECT_EQ(pti(1, 14) + pti(2, 14), 0);
        EXPECT_EQ(isAnd ? m().qand_on : m().qor_on, 0);
        w = openKind(isAnd);
        EXPECT_EQ(w->Check1->text(), QStringLiteral("&Disabilitato"));
        // Column 25 belongs to filter 20, untouched in this test, and so serves as the colour of a
        // filter that is off.
        EXPECT_EQ(w->Grid1->cellBackColor(0, 6), w->Grid1->cellBackColor(0, 25));
        w->close();
    }
}

TEST_F(SignGridsTest, ThePointsWindowFollowsItsOpenersCurrentFilter) {
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    w->Grid1->setCurrent(4, 8);
    // A double click on a filter cell opens the points window just as the button does; column 8 is
    // filter 3.
    QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {},
                       w->Grid1->visualRect(w->Grid1->cells()->index(4, 8)).center());
    vendaro::PointsRow* p = w->points();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->objectName(), QStringLiteral("frmpti"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Punti filtro AND n.3"));
    EXPECT_EQ(p->pos(), w->pos() + forms::twipsPoint(5600, -270));
    EXPECT_TRUE(w->isEnabled());
    // In this window the switch is Check2 and Check1[13] stays hidden; the consecutiveness windows
    // use Check1[13] itself as the switch.
    EXPECT_FALSE(p->Check1[13]->isVisible());
    EXPECT_EQ(p->Check2->text(), QStringLiteral("On"));
    screenshot(p, "frmpti");
    p->Check1[7]->click();
    p->Check2->click();
    EXPECT_EQ(m().ptiand_mat(3, 8), 1) << "at once";
    EXPECT_EQ(m().ptiand_mat(3, 14), 1);
    // The current cell moves to filter 7 while the points window still shows filter 3. The header
    // coloured on leaving must be column 8, the filter shown, and not column 12.
    w->Grid1->setCurrent(6, 12);
    w->activate(); // leaving the points window colours the header it showed
    EXPECT_EQ(w->Grid1->cellBackColor(0, 8), QColor(0, 255, 255));
    EXPECT_EQ(w->Grid1->row(), 6);
    EXPECT_EQ(w->Grid1->col(), 12) << "the current cell stays";
    // Activating the points window again makes it read its opener's current column, 12 - 5 = 7,
    // and reload its boxes, so the 7 points of filter 3 are not carried over.
    p->activate();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Punti filtro AND n.7"));
    EXPECT_FALSE(p->Check1[7]->isChecked());
    w->Grid1->setCurrent(1, 8);
    p->activate();
    p->Check2->click(); // off again
    w->activate();
    EXPECT_EQ(w->Grid1->cellBackColor(0, 8), w->Grid1->cellBackColor(0, 25));

    // The reset asks, and on OK clears everything and unloads the points window.
    {
        DialogResponder cancel{Answer::ofButton(dialogs::vbCancel)};
        w->Command1->click();
        ASSERT_EQ(cancel.shown().size(), 1u);
        EXPECT_EQ(cancel.last().text, kResetFilters);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(m().ptiand_mat(3, 8), 1);
    }
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
    }
    // Either outcome counts as unloaded: no points window at all, or one that is hidden.
    EXPECT_TRUE(!w->points() || !w->points()->isVisible());
    EXPECT_EQ(m().ptiand_mat(3, 8), 0);
    w->close();
}

// These windows need no grid: they take their row from an index in the module and report the rows
// to tint through a callback.
TEST_F(SignGridsTest, TheConsecutivenessPointsWindowsCaptionAndTintTheirRows) {
    // The opener and the list of marks are declared before the windows so that they outlive them;
    // the windows are destroyed first, while what they refer to still exists.
    QWidget opener;
    opener.move(100, 100);
    std::vector<std::pair<int, bool>> marks;
    const auto mark = [&](int row, bool on) { marks.push_back({row, on}); };
    // The index counts from 0 and the table from 1, so 7 is row 8, captioned as the "M" of band 2.
    m().idx_ptifasce = 7;
    std::unique_ptr<vendaro::PointsRow> band(vendaro::band_points(&opener, mark));
    band->show();
    band->activate();
    EXPECT_EQ(band->objectName(), QStringLiteral("frmpti3"));
    EXPECT_EQ(band->windowTitle(), QStringLiteral("Fascia n.2: cons. 'M'"));
    EXPECT_EQ(band->Check1[13]->text(), QStringLiteral("Off"));
    band->Check1[13]->click();
    band->Check1[2]->click();
    EXPECT_EQ(band->Check1[13]->text(), QStringLiteral("On"));
    EXPECT_EQ(m().cons_ptifasce(8, 14), 1);
    EXPECT_EQ(m().cons_ptifasce(8, 3), 1);
    band->close();
    // One mark for each of the 16 rows, all reported by the time the window has closed. Entry 7 is
    // row 8, the one just switched on.
    EXPECT_EQ(marks.size(), 16u);
    EXPECT_EQ(marks[7], (std::pair<int, bool>{8, true}));

    m().idx_ptigen = 3;
    // The same row of boxes over another table: index 3 is row 4 of cons_ptigen, and box 0 is its
    // column 1.
    std::unique_ptr<vendaro::PointsRow> sign(vendaro::sign_points(&opener, mark));
    sign->show();
    sign->activate();
    EXPECT_EQ(sign->objectName(), QStringLiteral("frmpti4"));
    EXPECT_EQ(sign->windowTitle(), QStringLiteral("Generali  'M'"));
    sign->Check1[0]->click();
    EXPECT_EQ(m().cons_ptigen(4, 1), 1);
}

TEST_F(SignGridsTest, TheLinkEditorComposesLinksAndClosingRebuildsThem) {
    DialogResponder none;
    auto* w = openAnd();
    ASSERT_NE(w, nullptr);
    for (int f : {1, 2, 3}) {
        type(w, 1, f, "0");
        points(w, f, {1});
    }
    // List1 counts from 0, so entry 0 is filter 1. With k filters ticked List2 offers the counts 0
    // to k, which is k + 1 entries: two here, three after the next tick.
    w->List1->setTicked(0, true);
    EXPECT_EQ(w->List2->count(), 2);
    w->List1->setTicked(2, true);
    ASSERT_EQ(w->List2->count(), 3);
    w->Command7->click(); // no count ticked: nothing
    EXPECT_EQ(w->List3->count(), 0);
    // Entries 1 and 2 of List2 are the counts 1 and 2, as the list starts with 0.
    w->List2->setTicked(1, true);
    w->List2->setTicked(2, true);
    w->Command7->click();
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_EQ(w->List3->itemText(0), QStringLiteral("Filtri: 1 3 Punti: 1 2 "));
    // Only ticked links are taken over when the window closes; without this the link would be
    // dropped.
    w->List3->setTicked(0, true);
    w->Command9->click();
    EXPECT_EQ(w->List2->count(), 0);
    // A filter that is off is refused.
    w->List1->setTicked(4, true);
    // A count is ticked as well, so that the refusal can only come from filter 5 being off and not
    // from a missing count.
    w->List2->setTicked(1, true);
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->Command7->click();
        ASSERT_EQ(ok.shown().size(), 1u);
        EXPECT_EQ(
            ok.last().text,
            QStringLiteral("Attenzione: nel LINK non si possono inserire filtri che non sono attivati."));
    }
    w->close();
    EXPECT_EQ(m().link_txt(1), "Filtri: 1 3 Punti: 1 2 ");
    // First the number of filters, then the filters, numbered by their place among those switched
    // on; with 1, 2 and 3 all on, place and number agree. The points table is built alike, a
    // number of counts followed by the counts.
    EXPECT_EQ(row(m().link_mat, 1, 3), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(row(m().ptilink_mat, 1, 3), (std::vector<int>{2, 1, 2}));
    // Filter 2 is on but in no link, so it gets a line of its own, as a group of one.
    EXPECT_EQ(row(m().link_mat, 2, 2), (std::vector<int>{1, 2}));

    // Filter 3 switched off in its points window: closing takes it out of the link and says so.
    w = openAnd();
    // The list is filled again from the stored links, which come back ticked.
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_TRUE(w->List3->ticked(0));
    w->Grid1->setCurrent(1, 8);
    w->Command3->click();
    w->points()->Check2->click();
    w->activate();
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->close();
        ASSERT_EQ(ok.shown().size(), 1u);
        EXPECT_EQ(ok.last().text, QStringLiteral("I filtri disattivati sono stati tolti dai LINK."));
    }
    EXPECT_EQ(m().ptiand_mat(3, 14), 0) << "not switched on again";
    // With filter 3 gone one filter remains, so the count 2 can no longer be reached and goes too,
    // while the count 1 stays.
    EXPECT_EQ(m().link_txt(1), "Filtri: 1 Punti: 1 ");
    EXPECT_EQ(row(m().link_mat, 1, 2), (std::vector<int>{1, 1}));
}

// The archive gives 0, 2 and 2 points. In the second column "1" meets "11" and "1" meets "1M"; in
// the third the second hit is the "M". Hence one column with 0 points and two with 2.
TEST_F(SignGridsTest, TheOrHistoryCountsTheTypedSigns) {
    archive({{"2020-01-05", "000000000000"}, {"2020-01-12", "110000000000"}, {"2020-01-19", "1M1000000000"}});
    DialogResponder none;
    auto* w = openOr();
    ASSERT_NE(w, nullptr);
    type(w, 1, 2, "11"); // "11" scores once
    type(w, 2, 2, "1M");
    // The chart is drawn for the filter of the current cell, column 7, filter 2.
    w->Grid1->setCurrent(1, 7);
    w->chartButton->click();
    EXPECT_EQ(m().n_col_arc, 3);
    EXPECT_EQ(m().st_pti(0), 1);
    EXPECT_EQ(m().st_pti(2), 2);
    // The history was counted from the grid's texts, since nothing is stored before the closing.
    EXPECT_EQ(m().qor_mat(1, 2, 1), 0) << "the typed signs are not stored";
    ASSERT_NE(w->chart(), nullptr);
    EXPECT_EQ(w->chart()->objectName(), QStringLiteral("frmstor"));
    EXPECT_TRUE(w->chart()->isVisible());
    EXPECT_EQ(w->chart()->windowTitle(), QStringLiteral(" Punti storici filtro n.2"));
    w->chart()->close();
    w->close();
}

// One development per window against a direct count of what its filters mean.
TEST_F(SignGridsTest, DevelopmentsWithTheFiltersGiveTheDirectCount) {
    DialogResponder none;
    // Counts the hits in positions 1 and 7, which are characters 0 and 6 of the column. A cell
    // scores at most one point, however many signs it holds.
    const auto score = [](const std::string& c, const std::string& f1, const std::string& f2) {
        int n = 0;
        n += f1.find(c[0]) != std::string::npos;
        n += f2.find(c[6]) != std::string::npos;
        return n;
    };
    // AND: filter 1 (position 1 "0M", position 7 "2") admits 1 point, filter 2 (position 2 "1")
    // admits 1 point; linked: 1 or 2 of them satisfied. Filter 3 (position 3 "0") free, 0 points.
    {
        auto* w = openAnd();
        ASSERT_NE(w, nullptr);
        type(w, 1, 1, "0M");
        type(w, 7, 1, "2");
        points(w, 1, {1});
        type(w, 2, 2, "1");
        points(w, 2, {1});
        type(w, 3, 3, "0");
        // Admitting 0 points turns the filter into an exclusion: columns with "0" in position 3
        // are refused.
        points(w, 3, {0});
        w->List1->setTicked(0, true);
        w->List1->setTicked(1, true);
        w->List2->setTicked(1, true);
        w->List2->setTicked(2, true);
        w->Command7->click();
        w->List3->setTicked(0, true);
        w->Check1->click();
        w->close();
    }
    const auto expectedAnd = direct([&](const std::string& c) {
        // Exactly one hit is wanted: a column with "0" in position 1 and "2" in position 7 scores
        // 2 and fails this filter, though filter 2 may still satisfy the link.
        const bool f1 = score(c, "0M", "2") == 1;
        const bool f2 = c[1] == '1';
        const bool f3 = c[2] != '0';
        // The link admits 1 or 2 satisfied filters, which is an or; filter 3 is outside it and has
        // to hold by itself.
        return (f1 || f2) && f3;
    });
    // Without this, two empty results would agree and the comparison would prove nothing.
    ASSERT_FALSE(expectedAnd.empty());
    EXPECT_EQ(develop(), expectedAnd);

    // OR: filter 4 (position 1 "1", position 7 "0") admits 2 points, filter 5 (position 2 "M")
    // admits 1: one of them is enough.
    {
        // The reset leaves the link, which names filters now off: closing drops it and says so.
        auto* w = openAnd();
        // Two answers are needed, in this order: the reset's question, then the closing's message
        // about the link. The AND filters must be gone before the OR part, or they would narrow
        // its development too.
        DialogResponder ok{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        w->close();
        ASSERT_EQ(ok.shown().size(), 2u);
        EXPECT_EQ(m().link_txt(1), "");
    }
    {
        auto* w = openOr();
        ASSERT_NE(w, nullptr);
        type(w, 1, 4, "1");
        type(w, 7, 4, "0");
        points(w, 4, {2});
        type(w, 2, 5, "M");
        points(w, 5, {1});
        w->Check1->click();
        w->close();
    }
    const auto expectedOr =
        direct([&](const std::string& c) { return score(c, "1", "0") == 2 || c[1] == 'M'; });
    ASSERT_FALSE(expectedOr.empty());
    EXPECT_EQ(develop(), expectedOr);
}

// "Salva", "Nuovo" and "Apri" bring every cell, point and link back.
TEST_F(SignGridsTest, SalvaNuovoApriBringCellsPointsAndLinksBack) {
    DialogResponder none;
    {
        auto* w = openAnd();
        ASSERT_NE(w, nullptr);
        // The signs are out of code order on purpose: the cell is stored as 1, 4, 3 and must come
        // back as typed.
        type(w, 1, 1, "0M2");
        // The lowest and highest points, so that both ends of the points columns go through the
        // file.
        points(w, 1, {0, 12});
        type(w, 4, 2, "1");
        points(w, 2, {1});
        w->List1->setTicked(0, true);
        w->List1->setTicked(1, true);
        w->List2->setTicked(2, true);
        w->Command7->click();
        w->List3->setTicked(0, true);
        w->Check1->click();
        w->close();
        auto* o = openOr();
        // Position 12 of filter 20 is the last cell of the grid. The OR master switch is left off,
        // so its filters are saved without being in use.
        type(o, 12, 20, "M");
        points(o, 20, {5});
        o->close();
    }
    // Copied after both windows have closed, when the codes and the rebuilt link tables are in the
    // module.
    const Module1 before = m();
    develop();
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "filtri.vdz").string()))};
        QTest::mouseClick(f().cmdsave, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    }
    // The three values are never negative, so a sum of 0 means that each was cleared. This makes
    // the comparison after opening meaningful, as the values can then only come from the file.
    EXPECT_EQ(m().qand_on + m().ptiand_mat(1, 14) + m().qor_mat(12, 20, 1), 0);
    EXPECT_EQ(m().link_txt(1), "");
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "filtri.vdz").string()))};
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    // The whole storage is compared, not just the cells filled above, so a stray value elsewhere
    // fails as well.
    EXPECT_EQ(m().qand_mat.d, before.qand_mat.d);
    EXPECT_EQ(m().ptiand_mat.d, before.ptiand_mat.d);
    for (std::size_t l = 1; l <= 50; ++l)
        EXPECT_EQ(m().link_txt(l), before.link_txt(l));
    EXPECT_EQ(m().link_mat.d, before.link_mat.d);
    EXPECT_EQ(m().ptilink_mat.d, before.ptilink_mat.d);
    EXPECT_EQ(m().qor_mat.d, before.qor_mat.d);
    EXPECT_EQ(m().ptior_mat.d, before.ptior_mat.d);
    EXPECT_EQ(m().qand_on, 1);
    // The window is opened once more to show that the restored values also reach the grid, the
    // header colour, the link list and the switch.
    auto* w = openAnd();
    EXPECT_EQ(w->Grid1->textMatrix(1, 6), QStringLiteral("0M2"));
    EXPECT_EQ(w->Grid1->cellBackColor(0, 6), QColor(0, 255, 255));
    ASSERT_EQ(w->List3->count(), 1);
    EXPECT_EQ(w->List3->itemText(0), QStringLiteral("Filtri: 1 2 Punti: 2 "));
    EXPECT_TRUE(w->List3->ticked(0));
    EXPECT_EQ(w->Check1->text(), QStringLiteral("Abi&litato"));
    w->close();
}

} // namespace
