// The interruptions, consecutiveness, sequences and exact-results windows off-screen, opened from
// the main window of a started Vendaro: their placement and modality, the typing rules of the
// sequences and of the masked boxes, the closing rules and refusals, the results the base can
// produce, the histories into the band charts and the sequence chart, a development per window
// against a direct count of the integral, and the settings through "Salva", "Nuovo" and "Apri".

#include "vendaro/filters/tests/filter_windows.h"

#include "forms/flexgrid.h"
#include "forms/spinner.h"
#include "pointfilters/runs.h"
#include "vendaro/filters/ui/PointsWindows.h"
#include "vendaro/filters/ui/SignGridWindow.h"
#include "vendaro/filters/ui/frmcons.h"
#include "vendaro/filters/ui/frmexp.h"
#include "vendaro/filters/ui/frmint.h"
#include "vendaro/filters/ui/frmseq.h"
#include "vendaro/outputs/ui/BandCharts.h"

#include <QLineEdit>

namespace {

using namespace vendaro_filter_tests;
using vendaro::Variant;

// Both the interruptions and the consecutiveness windows must refuse a bad close with exactly this
// text, so the tests of the two share it.
const QString kBadData = QStringLiteral("C'è un errore nei dati immessi.");

// Adds to the common fixture the typing helpers and one opener per window. Each opener presses the
// button on the main window, so a test goes through the same path as a user and works on the
// settings in m().
class RunWindowsTest : public FilterWindowsTest {
  protected:
    // A text typed over the whole of a masked box.
    static void typeOver(QLineEdit* box, const char* text) {
        // The selection makes the first key replace the old text. Without it, typing "5" into a
        // box showing "12" would mix the two numbers.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    static void type(forms::FlexGrid* g, int row, int col, const char* keys) {
        // The keys act on the grid's current cell, so the cell has to be chosen before they are
        // sent.
        g->setCurrent(row, col);
        QTest::keyClicks(g, QString::fromLatin1(keys));
    }
    // Cells of the settings arrays are Variants. Reading them through a double and cutting to int
    // lets them be compared with plain whole numbers.
    static int whole(const Variant& v) { return static_cast<int>(v.toDouble()); }
    vendaro::frmint* openInt() { return open<vendaro::frmint>(f().cmdint, "frmint"); }
    vendaro::frmcons* openCons() { return open<vendaro::frmcons>(f().Cmdcons, "frmcons"); }
    vendaro::frmseq* openSeq() { return open<vendaro::frmseq>(f().cmdseq, "frmseq"); }
    vendaro::frmexp* openExp() { return open<vendaro::frmexp>(f().Command1, "frmexp"); }
};

// Each window is opened twice: by its button and then closed through close(), and by its menu
// entry and then closed through its own button. That covers both ways in and both ways out in
// eight openings.
TEST_F(RunWindowsTest, EachWindowOpensFromItsButtonAndItsMenuEntry) {
    struct Case {
        QPushButton* button;
        QAction* entry;
        const char* name;
        const char* caption;
        int dx, dy;        // twips from the main window
        bool disablesMain; // the results window is modal instead
        const char* close;
    };
    const Case cases[] = {
        {f().cmdint, f().mnucondint, "frmint", " Interruzioni", 3100, 1800, true, "Command2"},
        {f().Cmdcons, f().mnucons, "frmcons", "Consecutività", 4150, 2600, true, "Command5"},
        {f().cmdseq, f().mnucondseq, "frmseq", " Sequele", 1800, 2000, true, "Command2"},
        {f().Command1, f().mnutwincut, "frmexp", " Filtra per risultato", 0, 0, false, "Command2"},
    };
    // A responder without answers. Its list must still be empty at the end, which proves that
    // opening and closing untouched windows asks nothing.
    DialogResponder none;
    for (const Case& c : cases)
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(testing::Message() << c.name << " " << way);
            if (way == 0) {
                c.button->click();
            } else {
                c.entry->trigger();
            }
            auto* w = shown<filters::FilterWindow>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
            // The offset is counted from the main window's position, so the check holds wherever
            // that window stands on the screen.
            EXPECT_EQ(w->pos(), f().pos() + forms::twipsPoint(c.dx, c.dy));
            // Three of the windows disable the main window and are not modal, while the results
            // window is modal and leaves it enabled. One flag therefore gives both expectations.
            EXPECT_EQ(f().isEnabled(), !c.disablesMain);
            EXPECT_EQ(w->isModal(), !c.disablesMain);
            screenshot(w, c.name);
            if (way == 0) {
                EXPECT_TRUE(w->close());
            } else {
                w->findChild<QPushButton*>(QString::fromLatin1(c.close))->click();
            }
            EXPECT_FALSE(w->isVisible());
            // The main window must be usable again after each close. A disabled button ignores
            // click(), so the next round could not open its window.
            EXPECT_TRUE(f().isEnabled());
        }
    EXPECT_TRUE(none.shown().empty());
}

// ---- Interruptions

TEST_F(RunWindowsTest, InterruptionBoxesAreClampedAndTheirSpinnersFollowTheLowerBound) {
    DialogResponder none;
    vendaro::frmint* w = openInt();
    ASSERT_NE(w, nullptr);
    Module1& mm = m();
    // The stored value is read through a function because it changes after the table is built. A
    // plain int here would hold the value from before the typing.
    struct Case {
        forms::MaskEdBox* box;
        const char* shown;
        std::function<int()> stored;
    };
    // Control arrays count from 0 and bands from 1, so Text5[1] belongs to band 2. In
    // int_fasce(band, k), k is 1 for the first position, 2 for the last, 3 for the minimum, 4 for
    // the maximum and 5 for the "on" flag. Positions stop at 12, and a count of changes between
    // twelve positions stops at 11, though the general maximum accepts 12.
    const Case cases[] = {
        {w->Text4[0], "12", [&] { return whole(mm.int_fasce(1, 1)); }},
        {w->Text5[1], "12", [&] { return whole(mm.int_fasce(2, 2)); }},
        {w->Text7[2], "11", [&] { return whole(mm.int_fasce(3, 3)); }},
        {w->Text8[3], "11", [&] { return whole(mm.int_fasce(4, 4)); }},
        {w->Text6, "11", [&] { return int{mm.int_min}; }},
        {w->text9, "12", [&] { return int{mm.int_max}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // "15" is above the limit of each box. The store is read while the window is still open,
        // so both the correction and the storing must happen during the typing.
        typeOver(c.box, "15");
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(c.stored(), QString::fromLatin1(c.shown).toInt());
    }

    // A lower bound typed or spun is the lowest its upper bound spins to.
    typeOver(w->Text4[0], "5");
    EXPECT_EQ(w->UpDown2[0]->minimum(), 5);
    typeOver(w->Text7[1], "2");
    EXPECT_EQ(w->UpDown5[1]->minimum(), 2);
    typeOver(w->Text6, "3");
    EXPECT_EQ(w->UpDown6->minimum(), 3);
    // Band 3 starts at 7 here, so one step gives 8. The new value has to reach both the store and
    // the minimum of the other spinner.
    w->UpDown1[2]->stepUp();
    EXPECT_EQ(w->UpDown2[2]->minimum(), 8);
    EXPECT_EQ(whole(mm.int_fasce(3, 1)), 8);

    // "On" boxes store at once with their captions.
    w->Check5[1]->click();
    EXPECT_EQ(w->Check5[1]->text(), QStringLiteral("On"));
    EXPECT_EQ(whole(mm.int_fasce(2, 5)), 1);
    w->Check4->click();
    EXPECT_EQ(mm.int_gen, 1);

    // The reset takes everything back at once, before the window closes.
    {
        // The reset asks for confirmation. An inner responder answers it and records the question,
        // so the outer one stays empty for the final check.
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
    }
    for (std::size_t b = 1; b <= 4; ++b)
        EXPECT_EQ(whole(mm.int_fasce(b, 5)), 0);
    // The maximum of band 4 was typed up to 11 above and must be back at 3, which shows that the
    // reset restores starting values and not the last stored ones.
    EXPECT_EQ(whole(mm.int_fasce(4, 2)), 12);
    EXPECT_EQ(whole(mm.int_fasce(4, 4)), 3);
    EXPECT_EQ(w->Text4[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(mm.int_max, 12);
    EXPECT_EQ(mm.int_gen + mm.int_on, 0);
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Each case spoils the bounds in one way, sees the close refused, then resets and closes. The
// reset also gives the next case clean bounds to start from.
TEST_F(RunWindowsTest, TheInterruptionsWindowRefusesToCloseWithBoundsOutOfOrder) {
    struct Case {
        const char* what;
        // The window is passed in because each case opens its own. A pointer caught when the table
        // is built would not exist yet.
        std::function<void(vendaro::frmint*)> set;
    };
    // The boxes take these values while they are typed, since each is within its own range, and
    // the clash shows up at closing. In the last case an emptied end counts as 0, which lies below
    // the band's first position.
    const Case cases[] = {
        {"general 5 to 3",
         [](vendaro::frmint* w) {
             typeOver(w->Text6, "5");
             typeOver(w->text9, "3");
         }},
        {"band from 9 to 7",
         [](vendaro::frmint* w) {
             typeOver(w->Text4[1], "9");
             typeOver(w->Text5[1], "7");
         }},
        {"band minimum above its maximum",
         [](vendaro::frmint* w) {
             typeOver(w->Text7[2], "2");
             typeOver(w->Text8[2], "1");
         }},
        {"band ending at position 0", [](vendaro::frmint* w) { w->Text5[3]->clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vendaro::frmint* w = openInt();
        ASSERT_NE(w, nullptr);
        c.set(w);
        {
            DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
            // A refused close() returns false and leaves the window open. Exactly one message must
            // appear, so a second warning for the same fault would fail the test.
            EXPECT_FALSE(w->close());
            ASSERT_EQ(ok.shown().size(), 1u);
            EXPECT_EQ(ok.last().text, kBadData);
            EXPECT_EQ(ok.last().title, QStringLiteral("Avvertenza"));
        }
        EXPECT_TRUE(w->isVisible());
        // The window is still open, so the main window has to remain disabled as it was before the
        // attempt.
        EXPECT_FALSE(f().isEnabled());
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        // The starting bounds are in order, so after the reset the same window closes without a
        // warning.
        w->reset_Click();
        EXPECT_TRUE(w->close());
    }

    // An emptied "Da:" is raised to 1; the filter without any limit on is switched off.
    DialogResponder none;
    // Unlike an emptied last position, an emptied first position is not refused. It is stored as 0
    // at once and raised to 1 by the close.
    vendaro::frmint* w = openInt();
    w->Text4[2]->clear();
    EXPECT_EQ(whole(m().int_fasce(3, 1)), 0);
    // This switches on the filter as a whole, but neither the general limits nor any band. With
    // nothing to apply, the close puts int_on back to 0.
    w->Check3->click();
    ASSERT_EQ(m().int_on, 1);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(whole(m().int_fasce(3, 1)), 1);
    EXPECT_EQ(m().int_on, 0);
    // Opening again shows that the values tidied by the close are what the controls are filled
    // from.
    w = openInt();
    EXPECT_EQ(w->Text4[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Check3->text(), QStringLiteral("&Disabilitato"));
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// The Part's column 0 0 1 1 0 0 2 2 0 0 1 1 and the column of twelve "0", through frmstif and its
// user band in frmstiud.
TEST_F(RunWindowsTest, InterruptionHistoriesChartTheFixedBandsAndTheUsersOwn) {
    // Set before the chart is opened, since the histories count from the date in the options. The
    // percentages of 33 below hold only if the three columns are all counted.
    m().stag_ini = 2000;
    // With three columns one occurrence is 33 percent and two are 66, so each figure tells how
    // many columns fell in a row. The changes over 1-12 are 5 in the first column, 0 in the second
    // and 6 in the third.
    archive({{"2000-01-09", "001100220011"}, {"2000-01-16", "000000000000"}, {"2000-01-23", "00112200MM12"}});
    DialogResponder none;
    vendaro::frmint* w = openInt();
    ASSERT_NE(w, nullptr);
    w->Command6->click();
    auto* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    // The window that opened the chart is disabled until the chart closes, which is checked again
    // at the end.
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Interruzioni storiche a fasce"));
    EXPECT_EQ(chart->pos(), w->pos() + forms::twipsPoint(120, -300));
    EXPECT_EQ(chart->Picture2[3]->text(), QStringLiteral("Fascia 10-12"));
    // Band 1-3: "001" twice, "000" once.
    charts::BarChart* b1 = chart->bandCharts[0];
    // Three positions have two places to change, so the rows stand for 0, 1 and 2 interruptions.
    // Row r holds r - 1 interruptions.
    EXPECT_EQ(b1->rowCount(), 3);
    EXPECT_EQ(b1->rowLabel(1), QStringLiteral(" 0"));
    // One column in three gives 33 and two give 66. Percentages are cut to whole numbers, not
    // rounded, or the second would be 67.
    EXPECT_EQ(b1->data(1, 1), 33);
    EXPECT_EQ(b1->data(2, 1), 66);
    // Band 10-12: "011", "000", "M12".
    EXPECT_EQ(chart->bandCharts[3]->data(3, 1), 33);
    EXPECT_EQ(chart->Text6->text(), QStringLiteral("1"));
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("12"));
    screenshot(chart, "frmstif");
    // A spins no lower than 2 until Da changes.
    for (int i = 0; i < 12; ++i)
        chart->UpDown6->stepDown();
    // Ten steps bring 12 down to 2 and the remaining two have no effect.
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("2"));
    // Da changed and set to 1 again: A goes down to 1; Da raised past A raises A.
    chart->UpDown4->stepUp();
    chart->UpDown4->stepDown();
    chart->UpDown6->stepDown();
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("1"));
    // Four steps take "Da" from 1 to 5. "A" stands at 1 and has to be carried along, so that the
    // band never ends before it starts.
    for (int i = 0; i < 4; ++i)
        chart->UpDown4->stepUp();
    EXPECT_EQ(chart->Text6->text(), QStringLiteral("5"));
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("5"));

    struct Case {
        int da, a;
        std::vector<int> rows; // the percentages of the rows shown, 0 interruptions first
    };
    // Over 1-12: 5, 0 and 6 changes; over 2-6: 2, 0, 2; over one position none.
    const Case cases[] = {
        {1, 12, {33, 0, 0, 0, 0, 33, 33, 0, 0, 0, 0, 0}}, {2, 6, {33, 0, 66, 0, 0}}, {7, 7, {100}}};
    // A band from da to a has a - da + 1 rows in use: 12, then 5, then 1. In 2-6 the first column
    // reads "01100" and the third "01122", both with 2 changes, hence 66 in row 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.da << "-" << c.a);
        // The bounds are written straight into the boxes, so a case does not depend on where the
        // spinners stopped in the one before.
        chart->Text6->setText(QString::number(c.da));
        chart->Text9->setText(QString::number(c.a));
        chart->Command1->click();
        // The cast also checks the kind of window: the consecutiveness chart offers its own band
        // window through a call of the same name.
        auto* band = qobject_cast<vendaro::frmstiud*>(chart->bandChart());
        ASSERT_NE(band, nullptr);
        ASSERT_TRUE(band->isVisible());
        EXPECT_FALSE(chart->isEnabled());
        const QString span = QString::number(c.da) + QStringLiteral("-") + QString::number(c.a);
        EXPECT_EQ(band->windowTitle(), QStringLiteral(" Interruzioni storiche fascia ") + span);
        EXPECT_EQ(band->Label3->text(),
                  QStringLiteral("Il grafico mostra in percentuale le interruzioni nell'intervallo ") + span +
                      QStringLiteral(" calcolate sulle colonne dell'archivio storico (a partire dalla data "
                                     "impostata nelle opzioni del menu Strumenti)."));
        EXPECT_EQ(band->pos(), chart->pos() + forms::twipsPoint(350, 370));
        // The chart keeps twelve rows whatever the band. Rows beyond the band must have a blank
        // label and a 0, or bars of the previous, wider band would remain visible.
        ASSERT_EQ(band->MSChart1->rowCount(), 12);
        for (int r = 1; r <= 12; ++r) {
            const bool shownRow = r <= static_cast<int>(c.rows.size());
            EXPECT_EQ(band->MSChart1->rowLabel(r),
                      shownRow ? QStringLiteral(" ") + QString::number(r - 1) : QString())
                << r;
            EXPECT_EQ(band->MSChart1->data(r, 1), shownRow ? c.rows[static_cast<std::size_t>(r - 1)] : 0)
                << r;
        }
        if (c.da == 1) screenshot(band, "frmstiud");
        // The chart is disabled while its band window is open. Closing it here lets the next case
        // press Command1 again.
        band->close();
        EXPECT_TRUE(chart->isEnabled());
    }
    chart->close();
    EXPECT_TRUE(w->isEnabled());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Consecutiveness

TEST_F(RunWindowsTest, ConsecutivenessBandsAndRowsAreTidiedWhenTheWindowCloses) {
    // A reference to the live settings, so each check below sees what the window has just stored.
    Module1& mm = m();
    mm.cons_fasce(2, 1) = 0; // a stored bound of 0 shows and stores as 1
    DialogResponder none;
    vendaro::frmcons* w = openCons();
    ASSERT_NE(w, nullptr);
    // bandBox(band, side) uses side 0 for the first position and 1 for the last, stored in
    // cons_fasce(band, side + 1).
    EXPECT_EQ(w->bandBox(2, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(mm.cons_fasce(2, 1), 1);
    EXPECT_EQ(w->bandBox(4, 1)->text(), QStringLiteral("12"));
    typeOver(w->bandBox(3, 1), "15");
    EXPECT_EQ(w->bandBox(3, 1)->text(), QStringLiteral("12"));
    EXPECT_EQ(mm.cons_fasce(3, 2), 12);
    // In this window typing a first position leaves the other spinner's minimum alone, unlike the
    // interruptions window. The step after it goes from 2 to 3 and does move the minimum.
    typeOver(w->bandBox(1, 0), "2");
    EXPECT_EQ(w->bandSpin(1, 1)->minimum(), 1) << "typing moves no spinner";
    w->bandSpin(1, 0)->stepUp();
    EXPECT_EQ(w->bandSpin(1, 1)->minimum(), 3);

    // A band row switched on without values, a general row on with a value.
    w->Command2_Click(5); // band 2, sign "1"
    vendaro::PointsRow* band = w->bandPoints();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->windowTitle(), QStringLiteral("Fascia n.2: cons. '1'"));
    // Toggles 0 to 12 admit run lengths and toggle 13 switches the row on. Toggle n is stored in
    // column n + 1, so the switch is column 14.
    band->toggle(13)->click();
    EXPECT_EQ(mm.cons_ptifasce(6, 14), 1);
    w->Command3_Click(3); // sign "M"
    vendaro::PointsRow* sign = w->signPoints();
    ASSERT_NE(sign, nullptr);
    // Length 2 is admitted before the row is switched on, which is what lets this row survive the
    // close, unlike the band row above.
    sign->toggle(2)->click();
    sign->toggle(13)->click();
    w->Check12->click();
    // The close clears the row without lengths and keeps the filter on, because the row for "M"
    // still has something to apply. It also closes the points windows.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(band->isVisible());
    EXPECT_EQ(mm.cons_ptifasce(6, 14), 0) << "a row admitting nothing goes off";
    EXPECT_EQ(mm.cons_ptigen(4, 14), 1);
    EXPECT_EQ(mm.cons_on, 1);

    // With no row left on the filter goes off; a band from 6 to 4 is refused.
    w = openCons();
    // The button's colour is the mark of a row that is on, and it has to be right as soon as the
    // window opens.
    EXPECT_EQ(w->Command3[3]->palette().color(QPalette::Button), filters::tickedColour());
    w->Command3_Click(3);
    // This switches off the one row left on. Its admitted length 2 stays, but without a row on the
    // filter cannot stay on after the close.
    w->signPoints()->toggle(13)->click();
    typeOver(w->bandBox(2, 0), "6");
    typeOver(w->bandBox(2, 1), "4");
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(w->close());
        ASSERT_EQ(ok.shown().size(), 1u);
        EXPECT_EQ(ok.last().text, kBadData);
    }
    // The refusal left the window open, so the same pointer is used. Raised to 1, the band runs
    // from 1 to 4 and is in order.
    w->bandBox(2, 0)->clear(); // an emptied first position is raised to 1
    EXPECT_TRUE(w->close());
    EXPECT_EQ(mm.cons_fasce(2, 1), 1);
    EXPECT_EQ(mm.cons_on, 0);

    // "C&ancella": Cancel changes nothing; OK resets and closes the points windows.
    w = openCons();
    // Index 0 is band 1 with "0", stored in row 1, and toggle 1 is its column 2. This gives the
    // reset something to clear.
    w->Command2_Click(0);
    w->bandPoints()->toggle(1)->click();
    {
        DialogResponder cancel{Answer::ofButton(dialogs::vbCancel)};
        w->reset_Click();
    }
    // The toggle's value must survive a cancelled reset, or the question would come too late.
    EXPECT_EQ(mm.cons_ptifasce(1, 2), 1);
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
        EXPECT_EQ(ok.last().text, kResetAll);
    }
    EXPECT_FALSE(w->bandPoints()->isVisible());
    EXPECT_EQ(mm.cons_ptifasce(1, 2), 0);
    // Band 2 started at 1 after the close above. Its return to 4 shows that the positions are
    // reset together with the points.
    EXPECT_EQ(w->bandBox(2, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(w->bandBox(4, 1)->text(), QStringLiteral("12"));
    EXPECT_EQ(w->Check12->text(), QStringLiteral("&Disabilitato"));
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, ConsecutivenessHistoriesChartTheFixedBandsAndTheUsersOwn) {
    m().stag_ini = 2000;
    // Positions 4 to 6 read "100", "000" and "022", so "0" has a different run length in each
    // column. The third column also has the single run of "M" in the archive.
    archive({{"2000-01-09", "001100220011"}, {"2000-01-16", "000000000000"}, {"2000-01-23", "110022MMM012"}});
    DialogResponder none;
    vendaro::frmcons* w = openCons();
    ASSERT_NE(w, nullptr);
    w->Command6->click();
    auto* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Consecutività storica a fasce"));
    EXPECT_EQ(chart->pos(), w->pos() + forms::twipsPoint(-950, -1500));
    charts::BarChart* b2 = chart->bandCharts[1];
    // A band of three positions allows run lengths from 0 to 3, one row more than its
    // interruptions need.
    EXPECT_EQ(b2->rowCount(), 4);
    // Band 4-6: "100", "000", "022": "0" in a run of 2, of 3 and of 1.
    EXPECT_EQ(b2->data(2, 1), 33);
    EXPECT_EQ(b2->data(3, 1), 33);
    EXPECT_EQ(b2->data(4, 1), 33);
    // Row 1 stands for length 0, that is for columns without the sign. The chart's columns follow
    // the signs "0", "1", "2", "M", so "M" is the fourth.
    EXPECT_EQ(b2->data(1, 4), 100) << "no \"M\" in 4-6";
    screenshot(chart, "frmstcf");
    // A may go down to 1 at once.
    for (int i = 0; i < 12; ++i)
        chart->UpDown6->stepDown();
    // There is no stop at 2 here, unlike in the interruptions chart, because the spinner's limit
    // is 1 from the start.
    EXPECT_EQ(chart->Text9->text(), QStringLiteral("1"));
    chart->Text9->setText(QStringLiteral("12"));
    chart->Command1->click();
    auto* band = qobject_cast<vendaro::frmstcud*>(chart->bandChart());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->windowTitle(), QStringLiteral(" Consecutività storica fascia 1-12"));
    EXPECT_EQ(band->pos(), chart->pos() + forms::twipsPoint(480, 800));
    EXPECT_EQ(
        band->Label3->text(),
        QStringLiteral("Il grafico mostra quante volte in percentuale sono state presenti le consecutività "
                       "da 0 a  12 nelle colonne dell'archivio storico nella fascia 1-12 (a partire dalla "
                       "data impostata nelle opzioni del menu Strumenti)."));
    // Twelve positions give lengths 0 to 12, so the row for length n is n + 1. The twelve "0" of
    // the second column fall in the last row.
    ASSERT_EQ(band->MSChart1->rowCount(), 13);
    EXPECT_EQ(band->MSChart1->rowLabel(13), QStringLiteral(" 12"));
    EXPECT_EQ(band->MSChart1->data(3, 1), 66) << "\"0\" in runs of 2";
    EXPECT_EQ(band->MSChart1->data(13, 1), 33) << "twelve \"0\"";
    EXPECT_EQ(band->MSChart1->data(1, 4), 66) << "no \"M\"";
    // "MMM" in the third column is a run of 3, hence row 4. The other two columns have no "M" and
    // make up the 66 in row 1.
    EXPECT_EQ(band->MSChart1->data(4, 4), 33);
    screenshot(band, "frmstcud");
    band->close();
    // One position: lengths 0 and 1 only.
    chart->Text6->setText(QStringLiteral("7"));
    chart->Text9->setText(QStringLiteral("7"));
    chart->Command1->click();
    // The pointer from the first opening is read again after the close, so the same band window
    // must be refilled and not replaced. Position 7 reads "2", "0" and "M" in the three columns.
    EXPECT_EQ(band->MSChart1->data(2, 3), 33) << "\"2\" at position 7";
    EXPECT_EQ(band->MSChart1->data(1, 3), 66);
    // Lengths from 2 up cannot occur in one position. Their rows must lose the labels and values
    // left from the band 1-12.
    EXPECT_TRUE(band->MSChart1->rowLabel(3).isEmpty());
    EXPECT_EQ(band->MSChart1->data(13, 3), 0);
    band->close();
    chart->close();
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Sequences

TEST_F(RunWindowsTest, ASequenceIsTypedDownFromRowOneAndShortenedFromItsEnd) {
    DialogResponder none;
    vendaro::frmseq* w = openSeq();
    ASSERT_NE(w, nullptr);
    forms::FlexGrid* g = w->Grid1;
    // Row 0 holds the headings and the sequences start at column 6, so sequence s is in column s +
    // 5. Column 25 is sequence 20.
    EXPECT_EQ(g->textMatrix(0, 0), QStringLiteral("Squadre"));
    EXPECT_EQ(g->textMatrix(3, 5), QStringLiteral(" 2"));
    EXPECT_EQ(g->textMatrix(1, 4), QStringLiteral("M"));
    EXPECT_EQ(g->textMatrix(0, 25), QStringLiteral("20"));
    // Reads the store anew at each call. The codes are 0 for an empty cell and 1 to 4 for "0",
    // "1", "2" and "M".
    const auto code = [&](int r, int s) {
        return whole(m().seq(static_cast<std::size_t>(r), static_cast<std::size_t>(s)));
    };
    struct Step {
        int row, col;
        const char* keys; // "del" for Delete
        const char* cell; // the cell afterwards
        int stored;
    };
    // The steps build on each other and their order matters. After the overwriting, the column
    // reads "1", "0", "2". Row 2 can be cleared only once row 3 is empty, so that a sequence never
    // has a gap.
    const Step steps[] = {
        {3, 6, "1", "", 0},                                              // row 2 is empty: refused
        {1, 6, "m", "M", 4},                                             // "m" stores "M"
        {2, 6, "x", "", 0},                                              // no sign
        {2, 6, "0", "0", 1},   {3, 6, "2", "2", 3}, {1, 6, "1", "1", 2}, // overwritten, the cells below stay
        {2, 6, "del", "0", 1},                                           // row 3 holds a sign: refused
        {3, 6, "del", "", 0},                                            // the last sign goes
        {12, 7, "del", "", 0},                                           // row 12 always clears
        {2, 6, "del", "", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.row << "," << s.col << " " << s.keys);
        // The cell is chosen again for each step, so a step does not depend on where the previous
        // key left the grid.
        g->setCurrent(s.row, s.col);
        // Delete has no character to type, so it is sent as a key and not as text.
        if (std::string(s.keys) == "del") {
            QTest::keyClick(g, Qt::Key_Delete);
        } else {
            QTest::keyClicks(g, QString::fromLatin1(s.keys));
        }
        EXPECT_EQ(g->textMatrix(s.row, s.col), QString::fromLatin1(s.cell));
        EXPECT_EQ(code(s.row, s.col - 5), s.stored);
    }
    // Of the whole sequence just the "1" in row 1 remains. The closing part below needs it as a
    // sequence with signs but without counts.
    EXPECT_EQ(code(1, 1), 2);

    // Closing: a sequence on without signs, one on without counts go off, and then the filter.
    w->Grid1->setCurrent(1, 8); // sequence 3, no signs
    // The points window opens for the sequence of the current column: column 8 gives number 3.
    w->Command3_Click();
    vendaro::PointsRow* p = w->points();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Presenze seq. n.3"));
    // A count is admitted and the row is switched on, so the missing signs are the one reason left
    // for the close to switch it off.
    p->toggle(1)->click();
    p->Check2->click();
    EXPECT_EQ(m().seq_pres(3, 14), 1);
    w->Grid1->setCurrent(1, 6); // sequence 1, "1", on without counts
    w->Grid1->setFocus();
    // The same points window now serves sequence 1, which is why p is used again without being
    // fetched.
    w->Command3_Click();
    p->Check2->click();
    w->chkattivo->click();
    // Each sequence lacks one of the two things it needs, signs or counts. Both go off, and the
    // filter follows because no sequence is left on.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m().seq_pres(3, 14), 0);
    EXPECT_EQ(m().seq_pres(1, 14), 0);
    EXPECT_EQ(m().seq_on, 0);
    w = openSeq();
    EXPECT_EQ(w->chkattivo->text(), QStringLiteral("&Disabilitato"));
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(RunWindowsTest, TheSequenceHistoryChartsTheCurrentColumnsSequence) {
    m().stag_ini = 2000;
    archive({{"2000-01-09", "001100220011"}, {"2000-01-16", "000000000000"}, {"2000-01-23", "110022MMM012"}});
    vendaro::frmseq* w = openSeq();
    ASSERT_NE(w, nullptr);
    // An empty sequence is refused after the archive is read.
    w->Grid1->setCurrent(1, 7);
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->Command5->click();
        ASSERT_EQ(ok.shown().size(), 1u);
        EXPECT_EQ(ok.last().text, QStringLiteral("La colonna prescelta non contiene nessuna sequela."));
    }
    // After the refusal no chart may have been created, so the one found further down comes from
    // the second press.
    EXPECT_EQ(w->chart(), nullptr);
    type(w->Grid1, 1, 7, "0");
    type(w->Grid1, 2, 7, "0");
    DialogResponder none;
    w->Command5->click();
    vendaro::HistoryChart* chart = w->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    // Column 7 is sequence 2, and cnt_j must carry that number, as the chart's title does.
    EXPECT_EQ(m().cnt_j, 2);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Presenze storiche sequela n.2"));
    EXPECT_EQ(w->Grid1->row(), 12);
    // "00" 3, 6 and 1 times: rows 0 to 6, then blank.
    EXPECT_EQ(chart->MSChart1->data(2, 1), 33);
    EXPECT_EQ(chart->MSChart1->data(4, 1), 33);
    EXPECT_EQ(chart->MSChart1->data(7, 1), 33);
    EXPECT_EQ(chart->MSChart1->rowLabel(7), QStringLiteral(" 6"));
    EXPECT_TRUE(chart->MSChart1->rowLabel(8).isEmpty());
    screenshot(chart, "frmstseq");
    chart->close();
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Exact results

TEST_F(RunWindowsTest, OnlyTheResultsTheBaseCanProduceAreEnabled) {
    // Match 1 of the fixture's base: "0", "1", "M" on both positions; match 4: "0", "2".
    m().exp_ris(1, 3) = 0;  // "2-0" of match 1, which the base cannot produce
    // In exp_ris 1 admits a result and 0 excludes it. Both values are set before the window opens,
    // to compare an excluded result that cannot occur with one that can.
    m().exp_ris(4, 11) = 0; // "2-2" of match 4, excluded
    DialogResponder none;
    vendaro::frmexp* w = openExp();
    ASSERT_NE(w, nullptr);
    // The first sign varies fastest: with "0", "1", "2", "M" as 0 to 3, the index is first + 4 *
    // second. So "2-0" is 2, "0-1" is 4 and "M-M" is 3 + 12 = 15. The stored number is one higher.
    EXPECT_EQ(w->Check1[2]->text(), QStringLiteral("2-0"));
    EXPECT_EQ(w->Check1[15]->text(), QStringLiteral("M-M"));
    EXPECT_EQ(w->Check1[4]->text(), QStringLiteral("0-1"));
    struct Case {
        int match;
        const char* enabled; // the results r (as "0-0"...) enabled
    };
    const Case cases[] = {{1, "0-0 1-0 M-0 0-1 1-1 M-1 0-M 1-M M-M"}, {4, "0-0 2-0 0-2 2-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        const QStringList on = QString::fromLatin1(c.enabled).split(QLatin1Char(' '));
        for (int r = 1; r <= 16; ++r) {
            // Each match has sixteen buttons in a row, so match 4 with r = 11 is button 16 * 3 +
            // 10 = 58.
            QPushButton* b = w->Check1[16 * (c.match - 1) + r - 1];
            const bool possible = on.contains(vendaro::frmexp::resultText(r));
            EXPECT_EQ(b->isEnabled(), possible) << r;
            // A result the base cannot give shows unchecked but is stored as admitted. This is
            // where the 0 set for "2-0" of match 1 must have been turned back to 1.
            if (!possible) {
                EXPECT_FALSE(b->isChecked()) << r;
                EXPECT_EQ(m().exp_ris(static_cast<std::size_t>(c.match), static_cast<std::size_t>(r)), 1)
                    << r;
            }
        }
    }
    // This result can occur, so its exclusion is kept and its button stays enabled.
    EXPECT_FALSE(w->Check1[16 * 3 + 10]->isChecked()) << "the excluded 2-2 shows released";
    EXPECT_TRUE(w->Check1[16 * 3 + 0]->isChecked());
    w->Check1[0]->click(); // excludes "0-0" of match 1 at once
    EXPECT_EQ(m().exp_ris(1, 1), 0);
    w->chkattivo->click();
    EXPECT_EQ(m().exp_on, 1);
    EXPECT_EQ(w->chkattivo->text(), QStringLiteral("Abi&litato"));
    {
        DialogResponder cancel{Answer::ofButton(dialogs::vbCancel)};
        w->reset_Click();
    }
    // A cancelled reset leaves the exclusion made by the click.
    EXPECT_EQ(m().exp_ris(1, 1), 0);
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
    }
    EXPECT_EQ(m().exp_on, 0);
    // The exclusion made before the window opened is lifted too, so the reset covers the stored
    // results and not just the clicks of this session.
    EXPECT_EQ(m().exp_ris(4, 11), 1);
    EXPECT_TRUE(w->Check1[0]->isChecked());
    EXPECT_TRUE(w->Check1[16 * 3 + 10]->isChecked());
    // The reset admits results again but does not make possible one that the base cannot produce.
    EXPECT_FALSE(w->Check1[2]->isEnabled());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// Excluding "2-1" of match 3, then dropping "2" from position 5 and developing: the unseen load
// admits the result again, and the sign added back shows it admitted.
TEST_F(RunWindowsTest, AResultTheBaseNoLongerProducesIsAdmittedAgainByTheDevelopment) {
    // Match 3 is positions 5 and 6. Without this sign "2-1" could not occur and its button would
    // be disabled.
    click(5, 3); // "2" on position 5
    DialogResponder none;
    vendaro::frmexp* w = openExp();
    ASSERT_NE(w, nullptr);
    // Match 3 starts at 16 * 2, and "2-1" is 2 + 4 * 1 = 6 within it, stored as result 7.
    QPushButton* twoOne = w->Check1[16 * 2 + 6];
    ASSERT_EQ(twoOne->text(), QStringLiteral("2-1"));
    ASSERT_TRUE(twoOne->isEnabled());
    twoOne->click();
    w->chkattivo->click();
    w->close();
    EXPECT_EQ(m().exp_ris(3, 7), 0);
    develop();
    // The first development is the control: it must keep an exclusion that still has a meaning, so
    // the later change can be put down to the missing sign.
    EXPECT_EQ(m().exp_ris(3, 7), 0) << "the base still produces it";
    click(5, 3); // "2" off again
    develop();
    EXPECT_EQ(m().exp_ris(3, 7), 1);
    // The sign has to be back before the window opens, or the button would show unchecked for
    // being impossible.
    click(5, 3);
    w = openExp();
    EXPECT_TRUE(w->Check1[16 * 2 + 6]->isChecked());
    w->close();
    EXPECT_TRUE(none.shown().empty());
}

// ---- Developments

TEST_F(RunWindowsTest, EachWindowsSettingsChangeTheDevelopmentAsTheyMean) {
    using pointfilters::interruptions;
    using pointfilters::run_values;
    // Each case pairs the steps in the window with a rule on a whole column of twelve signs. The
    // rule is worked out apart from the filter settings, so an error in storing or applying them
    // shows as a difference.
    struct Case {
        QPushButton* button;
        const char* name;
        std::function<void(filters::FilterWindow*)> set;
        std::function<bool(const std::string&)> keep;
    };
    const Case cases[] = {
        // Interruptions: 3 to 6 over the column, and 1 in positions 4 to 6.
        {f().cmdint, "frmint",
         [](filters::FilterWindow* fw) {
             // The band limits are typed for index 1, whose positions are left at 4 to 6. General
             // limits, band and filter each have a switch of their own, and the first two would do
             // nothing without the last.
             auto* w = static_cast<vendaro::frmint*>(fw);
             typeOver(w->Text6, "3");
             typeOver(w->text9, "6");
             w->Check4->click();
             typeOver(w->Text7[1], "1");
             typeOver(w->Text8[1], "1");
             w->Check5[1]->click();
             w->Check3->click();
         },
         [](const std::string& c) {
             // For example "001100220011" has 5 changes in all and one in its positions 4 to 6,
             // "100", so it is kept.
             const int all = interruptions(c, 1, 12);
             return all >= 3 && all <= 6 && interruptions(c, 4, 6) == 1;
         }},
        // Consecutiveness: "M" never in a run of 3 or more over the column, "0" in 7-9 only alone.
        {f().Cmdcons, "frmcons",
         [](filters::FilterWindow* fw) {
             auto* w = static_cast<vendaro::frmcons*>(fw);
             w->Command3_Click(3);
             // Lengths 0, 1 and 2 are admitted. Length 0 has to be among them, or columns without
             // any "M" would be dropped.
             for (int v : {0, 1, 2})
                 w->signPoints()->toggle(v)->click();
             w->signPoints()->toggle(13)->click();
             w->Command2_Click(8); // band 3, sign "0"
             for (int v : {0, 1})
                 w->bandPoints()->toggle(v)->click();
             w->bandPoints()->toggle(13)->click();
             w->Check12->click();
         },
         [](const std::string& c) {
             // The result has one bit per run length found: length 0 gives 1, length 1 gives 2,
             // length 2 gives 4. Below 8 means no run of 3 or more, and at most 3 means no run
             // longer than 1.
             return run_values(c, 'M', 1, 12) < (1u << 3) && run_values(c, '0', 7, 9) <= 3u;
         }},
        // Sequences: "M0" once or twice, "002" never.
        {f().cmdseq, "frmseq",
         [](filters::FilterWindow* fw) {
             auto* w = static_cast<vendaro::frmseq*>(fw);
             type(w->Grid1, 1, 6, "m");
             type(w->Grid1, 2, 6, "0");
             // Opens the counts for the column just typed, sequence 1. The later call does the
             // same for sequence 2, after the current cell has moved to column 7.
             w->Command3_Click();
             w->points()->toggle(1)->click();
             w->points()->toggle(2)->click();
             w->points()->Check2->click();
             type(w->Grid1, 1, 7, "0");
             type(w->Grid1, 2, 7, "0");
             type(w->Grid1, 3, 7, "2");
             w->Grid1->setFocus();
             w->Command3_Click();
             // Admitting just the count 0 is how a sequence is forbidden.
             w->points()->toggle(0)->click();
             w->points()->Check2->click();
             w->chkattivo->click();
         },
         [](const std::string& c) {
             const int m0 = pointfilters::sequence_count(c, "M0");
             return (m0 == 1 || m0 == 2) && pointfilters::sequence_count(c, "002") == 0;
         }},
        // Exact results: "0-0" and "1-M" of match 1, "2-2" of match 6.
        {f().Command1, "frmexp",
         [](filters::FilterWindow* fw) {
             auto* w = static_cast<vendaro::frmexp*>(fw);
             // Button 13 is 1 + 4 * 3, "1-M", and 16 * 5 + 10 is "2-2" of match 6. A click
             // excludes, so the rule below is written with "not equal".
             w->Check1[0]->click();
             w->Check1[13]->click();
             w->Check1[16 * 5 + 10]->click();
             w->chkattivo->click();
         },
         [](const std::string& c) {
             // Match n takes two signs from offset 2 * (n - 1), so match 6 starts at 10.
             const std::string m1 = c.substr(0, 2), m6 = c.substr(10, 2);
             return m1 != "00" && m1 != "1M" && m6 != "22";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = open<filters::FilterWindow>(c.button, c.name);
        ASSERT_NE(w, nullptr);
        c.set(w);
        // The settings must pass the closing rules without a warning. The pointer is still handed
        // on afterwards, so a closed window has to stay alive.
        EXPECT_TRUE(w->close());
        expectDevelopment(w, c.button, c.keep);
    }
}

// "Salva", "Nuovo" and "Apri" bring every setting of the three windows the system file holds
// back; the results, not in the file, keep theirs.
TEST_F(RunWindowsTest, SalvaNuovoApriBringTheSettingsBack) {
    DialogResponder none;
    vendaro::frmint* i = openInt();
    typeOver(i->Text4[0], "2");
    typeOver(i->Text8[0], "1");
    // Band 1 must be on, or the close would find no limit in use and switch the whole filter off
    // before the save.
    i->Check5[0]->click();
    typeOver(i->text9, "9");
    i->Check3->click();
    i->close();
    vendaro::frmcons* c = openCons();
    typeOver(c->bandBox(2, 1), "8");
    // Index 6 is band 2 with "2", stored in row 7. Both a length and the switch are set, because a
    // row with just one of them would not still be on after the close.
    c->Command2_Click(6);
    c->bandPoints()->toggle(2)->click();
    c->bandPoints()->toggle(13)->click();
    c->Check12->click();
    c->close();
    vendaro::frmseq* s = openSeq();
    // Column 10 is sequence 5. Its signs, one count and the switch are all needed to keep it on
    // after the close.
    type(s->Grid1, 1, 10, "1");
    type(s->Grid1, 2, 10, "M");
    s->Command3_Click();
    s->points()->toggle(1)->click();
    s->points()->Check2->click();
    s->chkattivo->click();
    s->close();
    vendaro::frmexp* e = openExp();
    e->Check1[5]->click(); // "1-1" of match 1
    e->close();
    develop();

    // A copy and not a reference: "Nuovo" and "Apri" change the live settings, and the copy must
    // keep the state from before.
    const Module1 saved = m();
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "corse.vdz").string()))};
        QTest::mouseClick(f().cmdsave, Qt::LeftButton);
        // The file question must be the one dialog shown. If another appears, the failure prints
        // its description.
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    }
    // With the three filters off, the sum is just the last position of band 2, back at 6. Had
    // nothing been reset, it would be 1 + 1 + 1 + 8 = 11.
    EXPECT_EQ(m().int_on + m().cons_on + m().seq_on + m().cons_fasce(2, 2), 6);
    m().exp_ris(1, 6) = m().exp_ris_snap(1, 6) = 0; // kept with its snapshot, whatever the file
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "corse.vdz").string()))};
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    // The whole arrays are compared, so cells that were never touched must come back too, and not
    // only the few changed above.
    EXPECT_EQ(m().int_fasce.d, saved.int_fasce.d);
    EXPECT_EQ(m().int_max, 9);
    EXPECT_EQ(m().cons_fasce.d, saved.cons_fasce.d);
    EXPECT_EQ(m().cons_ptifasce.d, saved.cons_ptifasce.d);
    EXPECT_EQ(m().seq.d, saved.seq.d);
    EXPECT_EQ(m().seq_pres.d, saved.seq_pres.d);
    EXPECT_EQ(m().exp_ris(1, 6), 0);
    EXPECT_FALSE(m().cond_diff()) << "an opened system counts as developed";

    // The windows are opened again because right values in the store do not prove that the
    // controls show them.
    i = openInt();
    EXPECT_EQ(i->Text4[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(i->Text8[0]->text(), QStringLiteral("1"));
    EXPECT_TRUE(i->Check5[0]->isChecked());
    EXPECT_EQ(i->text9->text(), QStringLiteral("9"));
    EXPECT_TRUE(i->Check3->isChecked());
    i->close();
    c = openCons();
    EXPECT_EQ(c->bandBox(2, 1)->text(), QStringLiteral("8"));
    // Button 6 is the row of band 2 with "2". Its colour shows that the row came back switched on.
    EXPECT_EQ(c->Command2[6]->palette().color(QPalette::Button), filters::tickedColour());
    EXPECT_TRUE(c->Check12->isChecked());
    c->close();
    s = openSeq();
    EXPECT_EQ(s->Grid1->textMatrix(2, 10), QStringLiteral("M"));
    // The heading cell of a sequence is light cyan when the sequence is on, so this checks the
    // switch and not the signs.
    EXPECT_EQ(s->Grid1->cellBackColor(0, 10), vendaro::light_cyan());
    EXPECT_TRUE(s->chkattivo->isChecked());
    s->close();
    EXPECT_TRUE(none.shown().empty());
}

} // namespace
