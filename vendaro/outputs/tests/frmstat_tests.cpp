// The statistics window over a developed system: the options and their rules, the year fields
// and their corrections, the presences chart and the formulas grid, and the yield grid on an
// archive fixture (its lines, its growth, a stop that keeps the lines written). With
// TARVEL_SCREENSHOT_DIR set, the window is also saved there as a PNG.

#include "charts/barchart.h"
#include "forms/flexgrid.h"
#include "vendaro/outputs/tests/output_windows.h"
#include "vendaro/outputs/ui/frmstat.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using vendaro::frmstat;
using vendaro::model;

// Fixture for the statistics window. The tests prepare the system with develop() and, for the
// yield, the archive with contests(), and only then open the window and drive its widgets.
class FrmstatTest : public vendaro::testing::OutputWindowTest {
  protected:
    // Goes through the same command dispatch as the program, then fetches the window it created.
    // The check is an EXPECT because a GoogleTest ASSERT cannot be used in a function that returns
    // a value.
    frmstat* open() {
        vendaro::Frmbase::open(vendaro::Command::frmstat);
        frmstat* w = vendaro::frmstat_window();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // `n` contests of 1999 whose column is "000000000000", with the prizes given.
    void contests(int n, const char* quota6, const char* quota5) {
        // The table is emptied first, so the yield lines depend on `n` alone. The prizes are
        // pasted into the SQL text and must be valid SQL literals, while date and number are
        // bound. The number doubles as the day of October, so `n` must stay within 31.
        db::Database d = archive();
        d.execute("DELETE FROM col");
        for (int i = 1; i <= n; ++i)
            d.execute(
                std::string("INSERT INTO col (data, conc, colonna, quota6, quota5, quota4) VALUES (?, ?, "
                            "'000000000000', ") +
                    quota6 + ", " + quota5 + ", 10)",
                {std::string("1999-10-") + (i < 10 ? "0" : "") + std::to_string(i), i});
    }
    void screenshot(QWidget* w, const char* name) {
        if (const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                           QStringLiteral(".png"));
    }
};

TEST_F(FrmstatTest, OptionsAndYearsFollowTheirRules) {
    develop(7);
    frmstat* w = open();
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_TRUE(w->chkrend->isChecked());
    EXPECT_TRUE(w->chk6->isChecked());
    EXPECT_FALSE(w->chk5->isChecked() || w->chk4->isChecked() || w->chkpres->isChecked() ||
                 w->chkform->isChecked());
    EXPECT_EQ(w->Text2->text(), QString::number(model().stag_ini));
    EXPECT_EQ(w->Label4->text(), QStringLiteral(" ") + QString::number(model().stag_ini + 1));
    EXPECT_EQ(w->Text3->text(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(w->cmdabort->isEnabled());
    screenshot(w, "vendaro_frmstat");

    // "Tutto" ticks and greys the six; unticked, it clears and frees them.
    QTest::mouseClick(w->chkall, Qt::LeftButton);
    for (QCheckBox* b : {w->chkpres, w->chkform, w->chkrend, w->chk6, w->chk5, w->chk4}) {
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    // This second click also clears "Rendimento" and the class of six, which were ticked at
    // opening. The refusal cases below rely on starting from no ticks at all.
    QTest::mouseClick(w->chkall, Qt::LeftButton);
    for (QCheckBox* b : {w->chkpres, w->chkform, w->chkrend, w->chk6, w->chk5, w->chk4}) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }

    // The messages: nothing ticked; "Rendimento" without a class, also with "Presenze".
    const struct {
        bool pres, rend;
        const char16_t* says;
    } refused[] = {{false, false, u"Spuntare almeno una voce nel riquadro 'Opzioni di calcolo'."},
                   {true, true, u"Spuntare almeno una voce nel riquadro 'Rendimento'."}};
    // In the second case "Presenze" alone would be enough to run, but "Rendimento" has no class
    // ticked. The whole request is refused, so the chart must still read 0.
    for (const auto& r : refused) {
        w->chkpres->setChecked(r.pres);
        w->chkrend->setChecked(r.rend);
        DialogResponder answers{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.last().text, QString::fromUtf16(r.says));
        EXPECT_EQ(answers.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(w->chartValue(1, 1), 0) << "nothing computed";
    }

    // A letter empties its box; the years are corrected where the user sees them.
    QTest::keyClicks(w->Text2, QStringLiteral("a"));
    // The label shows the year after the one in the box, and an empty box counts as 0, hence " 1".
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_EQ(w->Label4->text(), QStringLiteral(" 1"));
    w->chkpres->setChecked(false);
    w->chk4->setChecked(true);
    // The start year is corrected first: 1990 rises to 1998 and 99999999 drops to 9999. The end
    // year is then raised to the start when it is lower or empty, so 2001 to 1999 becomes 2001 to
    // 2001, and an end of 3 becomes 9999.
    const struct {
        const char16_t *from, *to, *fromNow, *toNow;
    } years[] = {{u"1990", u"2001", u"1998", u"2001"},
                 {u"2001", u"1999", u"2001", u"2001"},
                 {u"2000", u"", u"2000", u"2000"},
                 {u"99999999", u"3", u"9999", u"9999"}};
    for (const auto& y : years) {
        w->Text2->setText(QString::fromUtf16(y.from));
        w->Text3->setText(QString::fromUtf16(y.to));
        DialogResponder none;
        w->Command1->click();
        EXPECT_EQ(w->Text2->text(), QString::fromUtf16(y.fromNow));
        EXPECT_EQ(w->Text3->text(), QString::fromUtf16(y.toNow));
    }
    // With "Rendimento" unticked the years stay as typed.
    w->chkrend->setChecked(false);
    // Something must stay ticked, otherwise the run would be refused and the untouched year would
    // prove nothing.
    w->chkform->setChecked(true);
    w->Text2->setText(QStringLiteral("1990"));
    w->Command1->click();
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1990"));
    w->Command2->click();
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(FrmstatTest, PresencesShowWholePercentagesAndFormulasComeInTableOrder) {
    develop(7); // positions 9..12: 0000, 0001, 0002, 000M, 0010, 0011, 0012
    frmstat* w = open();
    w->chkrend->setChecked(false);
    w->chkpres->setChecked(true);
    w->chkform->setChecked(true);
    // "&Annulla" during the pass: the chart and the grid stay as they were.
    QTimer::singleShot(0, w, [w] { w->cmdabort->click(); });
    w->Command1->click();
    EXPECT_EQ(w->chartValue(1, 1), 0);
    EXPECT_TRUE(w->Grid1->textMatrix(1, 0).isEmpty());
    EXPECT_TRUE(w->Command1->isEnabled());

    // The same request again, now left to finish: an earlier stop must not carry over into the
    // next run.
    w->Command1->click();
    // Arguments are the position and then the sign, in the order 0, 1, 2, M. Percentages are cut,
    // not rounded: 3 of 7 is 42.86 and shows as 42.
    EXPECT_EQ(w->chartValue(1, 1), 100) << "7 of 7";
    EXPECT_EQ(w->chartValue(11, 1), 57) << "4 of 7";
    EXPECT_EQ(w->chartValue(11, 2), 42) << "3 of 7";
    EXPECT_EQ(w->chartValue(12, 4), 14) << "1 of 7";
    EXPECT_EQ(w->chartValue(1, 2), 0);
    // Formulas ("0", "1", "2", "M", columns), fewer "0" first, then fewer "1", then fewer "2".
    const QStringList expected{QStringLiteral(" 10 1 1 0 1"), QStringLiteral(" 10 2 0 0 1"),
                               QStringLiteral(" 11 0 0 1 1"), QStringLiteral(" 11 0 1 0 1"),
                               QStringLiteral(" 11 1 0 0 2"), QStringLiteral(" 12 0 0 0 1")};
    QStringList rows;
    // Reading ends at the first row with an empty first cell, so a gap between formulas would
    // shorten the list and fail the comparison. The column counts expected add up to the 7
    // developed, with 0001 and 0010 sharing one formula.
    for (int r = 1; r < 456 && !w->Grid1->textMatrix(r, 0).isEmpty(); ++r) {
        QString line;
        for (int c = 0; c < 5; ++c)
            line += w->Grid1->textMatrix(r, c);
        rows << line;
    }
    EXPECT_EQ(rows, expected);
    w->Command2->click();
}

TEST_F(FrmstatTest, TheYieldWritesALineForEachContestWithAPrize) {
    // The 24 are columns 2 to 16, wrong only in match 6, plus 17, 33 and so on to 145, wrong only
    // in match 5: 15 + 9. The remaining 125 miss both.
    develop(150); // "000000000000" is column 1; 24 columns get 5 right, 125 get 4
    model().prezzo = 1000;
    contests(9, "24000", "4000");
    frmstat* w = open();
    w->chk5->setChecked(true);
    w->Text2->setText(QStringLiteral("1999"));
    w->Text3->setText(QStringLiteral("1999"));
    w->Command1->click();
    EXPECT_EQ(w->Grid2->rows(), 11) << "nine lines, the header and one empty row";
    EXPECT_EQ(w->Grid2->textMatrix(1, 0), QStringLiteral("01/10/1999"));
    EXPECT_EQ(w->Grid2->textMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(w->Grid2->textMatrix(1, 2), QStringLiteral("Sei + 24 Cinque"));
    EXPECT_EQ(w->Grid2->textMatrix(1, 3), QStringLiteral("120000"));
    EXPECT_EQ(w->Grid2->textMatrix(9, 4), QStringLiteral("-30000"));
    EXPECT_TRUE(w->Grid2->textMatrix(10, 0).isEmpty());
    EXPECT_EQ(w->Label3->text(), QStringLiteral("09/10/1999"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("9"));

    // A stop during the run keeps the lines written so far.
    int written = 0;
    // The signal arrives inside the run, while the cell is being written. The test for text skips
    // cells being emptied, and the header row is left out. The connection outlives this run, but
    // the counter equals 3 only once, so the later run is not stopped.
    QObject::connect(w->Grid2->cells(), &QAbstractItemModel::dataChanged, w, [&](const QModelIndex& i) {
        if (i.column() == 4 && i.row() >= 1 && !w->Grid2->textMatrix(i.row(), 4).isEmpty() && ++written == 3)
            w->cmdabort->click();
    });
    w->Command1->click();
    EXPECT_EQ(written, 3);
    EXPECT_FALSE(w->Grid2->textMatrix(3, 2).isEmpty());
    // The first run had filled this line, so its being empty shows that old lines are cleared when
    // a new run begins.
    EXPECT_TRUE(w->Grid2->textMatrix(4, 2).isEmpty());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->cmdabort->isEnabled());
    EXPECT_FALSE(w->computing());

    // Only " Quattro": 125 columns at 10 lire.
    w->chk6->setChecked(false);
    w->chk5->setChecked(false);
    w->chk4->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(w->Grid2->textMatrix(1, 2), QStringLiteral("125 Quattro"));
    EXPECT_EQ(w->Grid2->textMatrix(1, 3), QStringLiteral("1250"));
    w->Command2->click();
}

TEST_F(FrmstatTest, ClosingDuringARunEndsItWithTheWindowClosed) {
    develop(150);
    contests(9, "24000", "4000");
    frmstat* w = open();
    w->Text2->setText(QStringLiteral("1999"));
    w->Text3->setText(QStringLiteral("1999"));
    QObject::connect(w->Grid2->cells(), &QAbstractItemModel::dataChanged, w, [&](const QModelIndex& i) {
        if (i.row() == 1 && i.column() == 4) w->Command2->click();
    });
    w->Command1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(main_->isEnabled());
}

} // namespace
