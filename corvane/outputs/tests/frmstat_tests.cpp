// The statistics window and its progress window, off-screen: the presences chart, the formula
// grid, the yield rows of a fixture archive in each listing option, the season boxes, and a stop
// or a close during the yield.

#include "corvane/core/ui/frmbar.h"
#include "corvane/outputs/tests/output_windows.h"
#include "corvane/outputs/ui/Outputs.h"
#include "corvane/outputs/ui/frmstat.h"
#include "forms/flexgrid.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

using corvane::frmstat;
using dialogs::Answer;
using dialogs::DialogResponder;

// Drives the statistics window from the main form and compares its chart, formula grid and yield
// grid with figures worked out by hand from the developed system. The yield tests replace the
// contents of colonne.mdb before they open the window, then set the season range and start the
// computation with Command1. The computation reports through the grid's model while it runs, which
// lets the last yield tests stop it or close the window midway. Tests that tick other options
// first untick chkrend, which is on at opening.
class FrmstatTest : public corvane::testing::OutputWindowsTest {
  protected:
    // The pointer stays usable after the window is closed, and one test reads the grid after that.
    frmstat* openStatistics() {
        main_->cmdstat->click();
        frmstat* w = corvane::frmstat_window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Rows of the archive: season, contest, column, prizes (-1 for Null).
    void archive(const std::vector<std::tuple<std::string, int, std::string, long long, long long>>& rows) {
        // The connection lives only as long as this function, and the callers fill the archive
        // before the window is opened.
        db::Database d = db::Database::open((folder_ / "colonne.mdb").string(),
                                            corvane::connect(corvane::PasswordKey::Columns));
        // Removes the fixture's own contests, so the rows listed later come from the test alone.
        d.execute("DELETE FROM col");
        for (const auto& [data, conc, col, q13, q12] : rows)
            d.execute("INSERT INTO col (data, conc, colonna, quota13, quota12) VALUES (?, ?, ?, ?, ?)",
                      {data, conc, col, q13 < 0 ? vb::Variant::null() : vb::Variant(q13),
                       q12 < 0 ? vb::Variant::null() : vb::Variant(q12)});
    }
    // Skips the header row and drops rows whose five cells are empty. The empty rows that fill up
    // the grid therefore do not show here and are checked through rows().
    std::vector<QStringList> yieldRows(frmstat* w) {
        std::vector<QStringList> out;
        for (int r = 1; r < w->grid2->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < 5; ++c)
                row << w->grid2->textMatrix(r, c);
            if (!row.join(QString()).isEmpty()) out.push_back(row);
        }
        return out;
    }
    // The column `col` with match m (1..13) set to `sign`.
    static std::string with(std::string col, int m, char sign) {
        // Works on its own copy, so calls can be nested to change two matches while the original
        // column stays as it was.
        col[static_cast<std::size_t>(m - 1)] = sign;
        return col;
    }
    // The grid is expected to show amounts as plain digits without separators, with a minus sign
    // for a loss.
    QString money(long long v) { return QString::number(v); }
    // n contests of one season, each the developed column of its number.
    void developedContests(int n) {
        // Contest c takes result_[c], so index 0 is left out and n must stay below the number of
        // developed columns. A developed column scores a thirteen, so each contest is listed.
        std::vector<std::tuple<std::string, int, std::string, long long, long long>> rows;
        for (int c = 1; c <= n; ++c)
            rows.emplace_back("2003-2004", c, result_[static_cast<std::size_t>(c)], 1, 1);
        archive(rows);
    }
};

TEST_F(FrmstatTest, OpensThroughItsProgressWindowWithTheSeasonsAndRendimentoSet) {
    develop();
    DialogResponder none;
    frmstat* w = openStatistics();
    corvane::frmbar* bar = corvane::progress_window(corvane::Command::frmbar2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->bar()->value(), 54);
    EXPECT_EQ(corvane::model().stampa_ok, -1);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Statistiche"));
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->Text2->text(), QString::number(corvane::model().stag_in));
    EXPECT_EQ(w->Text3->text(), QString::number(QDate::currentDate().year()));
    // The label shows the second year of the season, one more than the box.
    EXPECT_EQ(w->Label4->text(), QStringLiteral(" ") + QString::number(corvane::model().stag_in + 1));
    EXPECT_TRUE(w->chkrend->isChecked());
    EXPECT_FALSE(w->cmdabort->isEnabled());
    EXPECT_EQ(w->Label10->text(), QStringLiteral("* *"));
    w->Command2->click();
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmstatTest, NothingTickedIsRefused) {
    develop();
    DialogResponder none;
    frmstat* w = openStatistics();
    // This is the one option ticked at opening, so without it nothing is left to compute.
    w->chkrend->setChecked(false);
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Spuntare almeno una voce nel riquadro 'Opzioni di calcolo'."));
    EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
}

TEST_F(FrmstatTest, PresencesAndFormulasOfTheDevelopedColumns) {
    develop();
    DialogResponder none;
    frmstat* w = openStatistics();
    // Ticks the single options and locks them.
    w->chkall->setChecked(true);
    EXPECT_TRUE(w->chkpres->isChecked());
    EXPECT_FALSE(w->chkpres->isEnabled());
    w->chkrend->setChecked(false); // locked by "Tutto"; the code may still untick it
    // Unticking it releases the options and clears them, so the two wanted here are ticked again
    // afterwards.
    w->chkall->setChecked(false);
    EXPECT_FALSE(w->chkform->isChecked());
    EXPECT_TRUE(w->chkform->isEnabled());
    w->chkpres->setChecked(true);
    w->chkform->setChecked(true);
    w->Command1->click();
    // The chart shows whole percentages, with the signs 1, X and 2 as series 1 to 3. Match 1 is a
    // triple: 18 of 54 columns have a "1", which is 33.
    EXPECT_EQ(w->chartValue(1, 1), 33);
    // Match 4 is the double of "1" and "X": 27 of 54 columns for either sign, and none for "2".
    EXPECT_EQ(w->chartValue(4, 2), 50);
    EXPECT_EQ(w->chartValue(4, 3), 0);
    EXPECT_EQ(w->chartValue(5, 1), 100) << "a sign in every column shows 100";
    // Formulas in table order: the first is four "1", three "X", six "2", in one column.
    EXPECT_EQ(w->grid1->textMatrix(1, 0), QStringLiteral(" 4"));
    EXPECT_EQ(w->grid1->textMatrix(1, 1), QStringLiteral(" 3"));
    EXPECT_EQ(w->grid1->textMatrix(1, 2), QStringLiteral(" 6"));
    EXPECT_EQ(w->grid1->textMatrix(1, 3), QStringLiteral(" 1"));
    long total = 0;
    for (int r = 1; r < w->grid1->rows(); ++r)
        total += w->grid1->textMatrix(r, 3).trimmed().toLong();
    // A column has exactly one formula, so the counts add up to the 54 developed columns.
    EXPECT_EQ(total, 54);
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->cmdabort->isEnabled());
    screenshot(w, "frmstat_presences");
}

TEST_F(FrmstatTest, YieldRowsFollowTheListingOptionWithNullPrizes) {
    develop();
    const std::string win = result_[0];
    // The comments beside the rows give the expected result of each contest against the 54
    // columns. Match 5 is a fixed "1" in the system, so a "2" there leaves one column with 12 hits
    // and no thirteen.
    archive({
        {"1950-1951", 1, win, 9, 9},                             // before 1951
        {"1999-2000", 1, win, 1000000, 20000},                   // 13 and seven 12s
        {"1999-2000", 2, with(win, 1, '-'), 500000, -1},         // three 12s, no prize
        {"2000-2001", 1, with(with(win, 1, '-'), 2, '-'), 1, 1}, // two void matches
        {"2000-2001", 2, with(with(win, 5, 'X'), 6, '1'), 1, 1}, // two signs away
        {"2000-2001", 3, with(win, 5, '2'), -1, 30000},          // one 12
        {"2000-2001", 4, with(win, 3, 'x'), 1, 1},               // no sign: skipped
    });
    DialogResponder none;
    frmstat* w = openStatistics();
    w->Text2->setText(QStringLiteral("1940"));
    w->Text3->setText(QStringLiteral("2005"));
    // The net result is the winnings minus the price of the whole system, 54 columns at the
    // model's price.
    const long long cost = 54LL * corvane::model().prezzo;
    w->Command1->click();
    // An earlier first year is raised to 1951, which also keeps the 1950-1951 contest out of the
    // rows.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1951"));
    // The first row wins 1000000 + 7 * 20000 = 1140000. In the second a Null prize counts as 0, so
    // the whole cost is lost, and its prize for thirteen is not paid because the void match allows
    // 12 hits at most.
    EXPECT_EQ(yieldRows(w), (std::vector<QStringList>{
                                {QStringLiteral("1999-2000"), QStringLiteral("1"),
                                 QStringLiteral("Tredici + 7 dodici"), money(1140000), money(1140000 - cost)},
                                {QStringLiteral("1999-2000"), QStringLiteral("2"), QStringLiteral("3 dodici"),
                                 money(0), money(-cost)},
                                {QStringLiteral("2000-2001"), QStringLiteral("3"), QStringLiteral("1 dodici"),
                                 money(30000), money(30000 - cost)}}));
    // The header and at least eight rows are kept, so three listed contests do not make the grid
    // grow.
    EXPECT_EQ(w->grid2->rows(), 9);
    // The labels end on season 2000 and contest 3; contest 4 leaves no trace because its column
    // holds a lower case "x".
    EXPECT_EQ(w->Label3->text(), QStringLiteral("2000"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("3"));
    screenshot(w, "frmstat_yield");

    // Only the thirteen is paid under this option: the seven twelves disappear from the text and
    // from the winnings, and contests without a thirteen are not listed.
    w->opt13->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(yieldRows(w), (std::vector<QStringList>{{QStringLiteral("1999-2000"), QStringLiteral("1"),
                                                       QStringLiteral("Tredici "), money(1000000),
                                                       money(1000000 - cost)}}));
    w->opt12->setChecked(true);
    w->Command1->click();
    const auto only12 = yieldRows(w);
    ASSERT_EQ(only12.size(), 3u);
    // The contest with the thirteen stays listed, but just its twelves count: 7 * 20000 = 140000.
    EXPECT_EQ(only12[0][2], QStringLiteral("7 dodici"));
    EXPECT_EQ(only12[0][3], money(140000));
    EXPECT_EQ(only12[1][3], QStringLiteral("0"));

    // A range without contests leaves the eight empty rows.
    w->Text2->setText(QStringLiteral("2010"));
    w->Text3->setText(QStringLiteral("1990")); // before the first: becomes equal to it
    w->Command1->click();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2010"));
    EXPECT_TRUE(yieldRows(w).empty());
    EXPECT_EQ(w->grid2->rows(), 9);
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmstatTest, SevenListedContestsLeaveThreeEmptyRows) {
    develop();
    developedContests(7);
    DialogResponder none;
    frmstat* w = openStatistics();
    // The archive holds season 2003-2004 only, so the range is made to start there whatever first
    // season the window proposes.
    w->Text2->setText(QStringLiteral("2003"));
    w->Command1->click();
    EXPECT_EQ(yieldRows(w).size(), 7u);
    // One header row, seven contests and three empty rows make 11.
    EXPECT_EQ(w->grid2->rows(), 11);
}

TEST_F(FrmstatTest, SeasonBoxesTakeOnlyDigits) {
    develop();
    DialogResponder none;
    frmstat* w = openStatistics();
    w->Text2->clear();
    // An empty box counts as year 0, so the label shows 1.
    EXPECT_EQ(w->Label4->text(), QStringLiteral(" 1"));
    QTest::keyClicks(w->Text2, QStringLiteral("19"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral(" 20"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("19"));
    // A text that is no whole year is refused and the season the box held stays, not a part of
    // what was typed over it.
    for (const char* keys : {",", "a", "9.", "9a"}) {
        SCOPED_TRACE(keys);
        w->Text3->setText(QStringLiteral("1998"));
        // Moves the cursor to the end without selecting, so that the two backspaces delete one
        // character each and leave "19".
        w->Text3->end(false);
        w->Text3->backspace();
        w->Text3->backspace();
        DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        // In "9." and "9a" the digit is accepted first and makes "199"; the refusal of the next
        // key must still bring back 1998 and not that partial year.
        QTest::keyClicks(w->Text3, QString::fromLatin1(keys));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(w->Text3->text(), QStringLiteral("1998"));
        // The restored year is selected as a whole, so the next key replaces it.
        EXPECT_EQ(w->Text3->selectedText(), QStringLiteral("1998"));
        EXPECT_EQ(w->Label5->text(), QStringLiteral(" 1999"));
    }
    w->Text3->clear();
    QTest::keyClicks(w->Text3, QStringLiteral("20011"));
    // The fifth digit is dropped without a message, and the label follows the four that remain.
    EXPECT_EQ(w->Text3->text(), QStringLiteral("2001")) << "four characters at most";
    EXPECT_EQ(w->Label5->text(), QStringLiteral(" 2002"));
}

TEST_F(FrmstatTest, AStopDuringTheYieldKeepsTheRowsListedSoFar) {
    develop();
    developedContests(6);
    DialogResponder none;
    frmstat* w = openStatistics();
    w->Text2->setText(QStringLiteral("2003"));
    // "&Annulla" as soon as the first contest is listed.
    auto stop =
        QObject::connect(w->grid2->cells(), &QAbstractItemModel::dataChanged, w, [w](const QModelIndex& i) {
            // Runs inside the computation, since the model emits the signal while the row is being
            // written. The test for text ignores the emptying of the grid, and the one for
            // cmdabort ignores changes made while no computation can be stopped.
            if (i.row() == 1 && i.column() == 0 && !i.data().toString().isEmpty() && w->cmdabort->isEnabled())
                w->cmdabort->click();
        });
    EXPECT_TRUE(w->cmdabort->isEnabled() == false);
    w->Command1->click();
    // The stop takes effect before the second of the six contests is listed.
    EXPECT_EQ(yieldRows(w).size(), 1u);
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->cmdabort->isEnabled());
    EXPECT_FALSE(w->computing());
    // The next computation starts from scratch.
    QObject::disconnect(stop);
    w->Command1->click();
    EXPECT_EQ(yieldRows(w).size(), 6u);
}

TEST_F(FrmstatTest, ClosingDuringTheYieldStopsAndThenCloses) {
    develop();
    developedContests(6);
    DialogResponder none;
    frmstat* w = openStatistics();
    w->Text2->setText(QStringLiteral("2003"));
    QObject::connect(w->grid2->cells(), &QAbstractItemModel::dataChanged, w, [w](const QModelIndex& i) {
        // Closes the window from within its own computation, as soon as the second contest
        // appears.
        if (i.row() == 2 && i.column() == 0 && !i.data().toString().isEmpty()) w->close(); // the close box
    });
    w->Command1->click();
    EXPECT_FALSE(w->isVisible());
    // By the time Command1's click returns, the computation has ended and the postponed close has
    // been carried out, giving the main window back.
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
    // The rows are still there after the unload and show that the third contest was not reached.
    EXPECT_EQ(yieldRows(w).size(), 2u);
}

TEST_F(FrmstatTest, AReducedSystemCountsItsReducedColumns) {
    develop();
    // Match 1 changes its sign after every 18 columns: indexes 0 and 17 have "1", and 53 / 18 = 2
    // gives the third sign, "2".
    reduce({0, 17, 53});
    DialogResponder none;
    frmstat* w = openStatistics();
    w->chkpres->setChecked(true);
    w->chkrend->setChecked(false);
    w->Command1->click();
    // Matches 1: "1", "1" (17 < 18) and "2": two of three.
    EXPECT_EQ(w->chartValue(1, 1), 66);
    EXPECT_EQ(w->chartValue(1, 3), 33);
    EXPECT_EQ(w->chartValue(5, 1), 100);
    screenshot(w, "frmstat_reduced");
}

} // namespace
