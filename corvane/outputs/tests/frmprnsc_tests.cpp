// The bet-slip window, off-screen, on a temporary copy of the program folder whose column list
// holds a known result: opening from the main window's gate, the range checks, single-slip and
// "Tutte" printing as recorded by the printer object and as written into a PDF file, the marker
// default in row 12 of "ttc.ini", and stopping a long print.
// With TARVEL_SCREENSHOT_DIR set, the window is also saved there as a PNG.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/outputs/tests/output_windows.h"
#include "corvane/outputs/ui/frmprnsc.h"
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "print/target.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using corvane::frmprnsc;
using dialogs::Answer;
using dialogs::DialogResponder;
using print::Call;

const QString kRangeError =
    QStringLiteral("C'è stato un errore nell'impostazione dell'intervallo di stampa delle "
                   "colonne. Saranno ripristinati i vecchi valori.");

// Column 1 starts with the signs 1, X, 2; the others follow a pattern of their own.
std::string column(int n) {
    if (n == 1) return "1X21X21X21X21";
    std::string c(13, '1');
    for (int m = 0; m < 13; ++m)
        c[static_cast<std::size_t>(m)] = "1X2"[(n + m) % 3];
    return c;
}

class SlipWindowTest : public corvane::testing::OutputWindowsTest {
  protected:
    // A development result of n columns (column(1) .. column(n)) with the column list current.
    void result(int n) {
        db::Database d = db::Database::open((folder_ / "stampa.mdb").string());
        d.beginTransaction();
        for (int i = 1; i <= n; ++i)
            d.execute("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, '33,333')",
                      {vb::Variant(i), vb::Variant(column(i))});
        d.commit();
        d.close();
        corvane::Module1& m = corvane::model();
        corvane::get_perc();
        m.sist_snap();
        m.annulla = false;
        m.n_fin(0) = n;
        m.stampa_ok = -1;
    }

    frmprnsc* open(int n) {
        result(n);
        corvane::Module1& m = corvane::model();
        m.conc_n = "12";
        m.conc_data = "01/02/2003";
        corvane::Frmbase::open(corvane::Command::frmprnsc);
        frmprnsc* w = corvane::frmprnsc_window();
        EXPECT_NE(w, nullptr);
        return w;
    }

    std::string row12() const {
        db::Database d = db::Database::open((folder_ / "ttc.ini").string(),
                                            corvane::connect(corvane::PasswordKey::Settings));
        return d.scalar("SELECT param FROM tab_ini WHERE ID_param = 12").toString();
    }
    void setRow12(const std::string& v) const {
        db::Database d = db::Database::open((folder_ / "ttc.ini").string(),
                                            corvane::connect(corvane::PasswordKey::Settings));
        d.execute("UPDATE tab_ini SET param = ? WHERE ID_param = 12", {vb::Variant(v)});
    }

    // The range texts printed on each recorded job, in order.
    static std::vector<QString> rangeTexts(const print::Recorder& rec) {
        std::vector<QString> out;
        for (const auto& job : rec.jobs())
            for (const Call& c : job.pages.at(0))
                if (c.kind == Call::Kind::Text && c.text.contains(QLatin1Char('-'))) out.push_back(c.text);
        return out;
    }
    static std::vector<QPoint> marks(const std::vector<Call>& page) {
        std::vector<QPoint> out;
        for (const Call& c : page)
            if (c.kind == Call::Kind::Picture) out.push_back(c.posTw());
        return out;
    }
};

TEST_F(SlipWindowTest, OpensFromTheSlipGateOnTheWholeResultAndGivesTheMainWindowBack) {
    // Nine columns of the integral, the first beginning 1, X, 2; the column list not yet current:
    // the progress window builds it, then shows the slip window.
    develop(corvane::testing::kForecast, {10, 11, 12, 13, 14, 15, 16, 17, 18});
    ASSERT_EQ(result_[0].substr(0, 3), "1X2");
    ASSERT_TRUE(main_->cmdprnsc->isEnabled());
    DialogResponder none;
    main_->cmdprnsc->click();
    QCoreApplication::processEvents();
    frmprnsc* w = corvane::frmprnsc_window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(corvane::model().stampa_ok, -1);

    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Stampa schedine"));
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->pos(), main_->pos() + QPoint(forms::twipsToPx(1500), forms::twipsToPx(800)));
    EXPECT_EQ(w->Text1->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 9"));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
    EXPECT_FALSE(w->Command6->isEnabled());
    EXPECT_EQ(w->HScroll1->minimum(), 1);
    EXPECT_EQ(w->HScroll1->maximum(), 10);
    EXPECT_EQ(w->HScroll1->value(), 1);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Image1->pixmap().isNull());

    // The grid: the rows in IDcol order under their three captions.
    QAbstractItemModel* grid = w->DBGrid1->model();
    EXPECT_EQ(grid->rowCount(), 9);
    QStringList shown;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!w->DBGrid1->isColumnHidden(c)) shown << grid->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("pos. assoluta"), QStringLiteral("colonna"),
                                  QStringLiteral("percentuale")}));
    EXPECT_EQ(grid->index(0, 1).data().toString(), QString::fromStdString(result_[0]));
    w->Command4->click();
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 8);
    w->Command5->click();
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 0);
    screenshot(w, "frmprnsc");

    // The Part's own case: the first column of a slip begins 1, X, 2.
    {
        print::Recorder rec;
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(rec.jobs().size(), 1u);
        const std::vector<QPoint> at = marks(rec.jobs()[0].pages[0]);
        ASSERT_EQ(at.size(), 52u);
        EXPECT_EQ(at[0], QPoint(2160, 1585));
        EXPECT_EQ(at[1], QPoint(2407, 1832));
        EXPECT_EQ(at[2], QPoint(2654, 2079));
    }

    // Settings opened from here leave the main window disabled when they close.
    w->Command3->click();
    ASSERT_TRUE(corvane::side_windows().opt.get()->isVisible());
    EXPECT_EQ(corvane::side_windows().opt.get()->tab(), 3);
    corvane::side_windows().opt.get()->unload();
    EXPECT_FALSE(main_->isEnabled());
    // Closing unloads the settings window too and enables the main window.
    w->Command3->click();
    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(corvane::side_windows().opt.get()->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(SlipWindowTest, SingleSlipPressesPrintTheNextSlipAndRepeatPrintsTheLastAgain) {
    frmprnsc* w = open(9);
    print::Recorder rec;
    DialogResponder r([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); });

    const std::pair<const char*, const char*> presses[] = {
        {" 1- 4", "S&uccessiva"}, {" 5- 8", "S&uccessiva"}, {" 9- 9", "&Stampa"}, {" 1- 4", "S&uccessiva"}};
    std::size_t jobs = 0;
    for (const auto& [range, caption] : presses) {
        SCOPED_TRACE(range);
        w->Command1->click();
        ASSERT_EQ(rec.jobs().size(), ++jobs) << "one print job a slip";
        EXPECT_TRUE(rec.jobs().back().ended);
        EXPECT_EQ(rangeTexts(rec).back(), QString::fromLatin1(range));
        EXPECT_EQ(w->Command1->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(w->Command6->isEnabled());
    }
    EXPECT_EQ(marks(rec.jobs()[0].pages[0]).size(), 4u * 13u);
    EXPECT_EQ(marks(rec.jobs()[2].pages[0]).size(), 13u);
    // Every command asked for the printer once.
    EXPECT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);

    // "&Ripeti" prints the last slip again and leaves the sequence where it was.
    w->Command6->click();
    EXPECT_EQ(rangeTexts(rec).back(), QStringLiteral(" 1- 4"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("S&uccessiva"));

    // Editing "Da:" starts the sequence again and disables "&Ripeti".
    w->Text1->setText(QStringLiteral("5"));
    EXPECT_FALSE(w->Command6->isEnabled());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
    w->Command1->click();
    EXPECT_EQ(rangeTexts(rec).back(), QStringLiteral(" 5- 8"));

    // A cancelled printer dialog prints nothing and changes nothing.
    const std::size_t before = rec.jobs().size();
    {
        DialogResponder cancel{Answer::cancel()};
        w->Command1->click();
    }
    EXPECT_EQ(rec.jobs().size(), before);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("S&uccessiva"));
}

TEST_F(SlipWindowTest, AllSlipsGoToThePdfAsPagesWithTheMarksWhereTheSettingsSay) {
    frmprnsc* w = open(10);
    const QString pdf = QString::fromStdString((folder_ / "schedine.pdf").string());
    print::Recorder rec;
    DialogResponder r{Answer::ofFile(pdf)};
    w->Option4->click();
    w->Command1->click();
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
    EXPECT_FALSE(w->Command6->isEnabled());

    ASSERT_EQ(rec.jobs().size(), 3u);
    EXPECT_EQ(rangeTexts(rec), (std::vector<QString>{QStringLiteral(" 1- 4"), QStringLiteral(" 5- 8"),
                                                     QStringLiteral(" 9- 10")}));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 3);

    // The shipped settings: first mark at 2160, 1585, 247 between signs, 800 between columns,
    // contest number and date printed.
    const std::vector<Call>& page = rec.jobs()[0].pages.at(0);
    ASSERT_GE(page.size(), 4u);
    const struct {
        QString text;
        QPoint at;
        bool bold;
    } texts[] = {{QStringLiteral("12"), {210, 435}, false},
                 {QStringLiteral("01/02/2003"), {360, 1065}, false},
                 {QStringLiteral("Corvane v2.1"), {40, 775}, true},
                 {QStringLiteral(" 1- 4"), {160, 1885}, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page[i].kind, Call::Kind::Text);
        EXPECT_EQ(page[i].text, texts[i].text);
        EXPECT_EQ(page[i].posTw(), texts[i].at) << page[i].text.toStdString();
        EXPECT_EQ(page[i].font.bold, texts[i].bold) << page[i].text.toStdString();
        EXPECT_EQ(page[i].font.size, 10);
    }
    // Column 1 begins 1, X, 2; column 2 begins with a 2, 800 twips to the right.
    const std::vector<QPoint> at = marks(page);
    ASSERT_EQ(at.size(), 52u);
    EXPECT_EQ(at[0], QPoint(2160, 1585));
    EXPECT_EQ(at[1], QPoint(2407, 1832));
    EXPECT_EQ(at[2], QPoint(2654, 2079));
    EXPECT_EQ(at[13], QPoint(2160 + 2 * 247 + 800, 1585));
    for (const Call& c : page)
        if (c.kind == Call::Kind::Picture) {
            EXPECT_EQ(c.rectTw.size(), QSize(180, 180));
        }
    EXPECT_EQ(marks(rec.jobs()[2].pages[0]).size(), 26u);

    // Without contest printing neither the number nor the date is printed.
    corvane::model().sch_conc = 0;
    DialogResponder again{Answer::ofButton(dialogs::vbOK)};
    w->Text1->setText(QStringLiteral("9"));
    w->Command1->click();
    ASSERT_EQ(rec.jobs().size(), 4u);
    EXPECT_EQ(rec.jobs()[3].pages[0][0].text, QStringLiteral("Corvane v2.1"));
}

TEST_F(SlipWindowTest, ARefusedRangeIsReportedAndTheOldRangeComesBack) {
    frmprnsc* w = open(9);
    print::Recorder rec;
    struct Case {
        const char* da;
        const char* a;
    };
    const Case cases[] = {{"0", "9"}, {"6", "5"}, {"1", "10"}, {"x", "9"}, {"1", ""}, {"1,5", "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.da) + " / " + c.a);
        w->Text1->setText(QString::fromUtf8(c.da));
        w->Text2->setText(QString::fromUtf8(c.a));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u) << "no printer dialog after the warning";
        EXPECT_EQ(r.last().text, kRangeError);
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(w->Text1->text(), QStringLiteral(" 1"));
        EXPECT_EQ(w->Text2->text(), QStringLiteral(" 9"));
    }
    EXPECT_TRUE(rec.jobs().empty());

    // An accepted range becomes the one restored next time.
    w->Text1->setText(QStringLiteral("3"));
    w->Text2->setText(QStringLiteral("3"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
    }
    EXPECT_EQ(rangeTexts(rec).back(), QStringLiteral(" 3- 3"));
    w->Text1->setText(QStringLiteral("4"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    EXPECT_EQ(w->Text1->text(), QStringLiteral(" 3"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 3"));
}

TEST_F(SlipWindowTest, DefaultMarkerIsKeptInRow12AndTheDisplayedOneIsPrinted) {
    setRow12("7");
    frmprnsc* w = open(4);
    EXPECT_EQ(w->HScroll1->value(), 7);
    EXPECT_TRUE(w->Check1->isChecked());

    w->HScroll1->setValue(4);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("4"));
    EXPECT_FALSE(w->Check1->isChecked());
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    EXPECT_EQ(row12(), "4");
    EXPECT_EQ(corvane::model().sch_marc, 4);
    EXPECT_TRUE(w->Check1->isChecked());
    w->HScroll1->setValue(5);
    EXPECT_FALSE(w->Check1->isChecked());
    w->HScroll1->setValue(4);
    EXPECT_TRUE(w->Check1->isChecked());

    // Clearing the tick makes the first picture the default; the space bar does as the mouse.
    w->Check1->setFocus();
    QTest::keyClick(w->Check1, Qt::Key_Space);
    EXPECT_EQ(row12(), "1");
    EXPECT_EQ(corvane::model().sch_marc, 1);
    EXPECT_FALSE(w->Check1->isChecked());

    print::Recorder rec;
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(rec.jobs().size(), 1u);
    for (const Call& c : rec.jobs()[0].pages[0])
        if (c.kind == Call::Kind::Picture) {
            EXPECT_EQ(c.text, QStringLiteral("marc4.svg"));
        }

    // A stored number outside the ten pictures counts as the first.
    w->Command2->click();
    setRow12("99");
    corvane::Frmbase::open(corvane::Command::frmprnsc);
    EXPECT_EQ(w->HScroll1->value(), 1);
    EXPECT_TRUE(w->Check1->isChecked());
}

TEST_F(SlipWindowTest, AllSlipsOfALargeResultCanBeStoppedOrClosed) {
    frmprnsc* w = open(400);
    print::Recorder rec;
    DialogResponder r([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); });
    w->Option4->click();

    // The press arrives while the slips print: the run stops after the slip in progress.
    int jobsWhenPressed = -1;
    QTimer::singleShot(0, w, [&] {
        EXPECT_EQ(w->Command1->text(), QStringLiteral("&Interrompi"));
        EXPECT_FALSE(w->Text1->isEnabled());
        jobsWhenPressed = static_cast<int>(rec.jobs().size());
        w->Command1->click();
    });
    w->Command1->click();
    ASSERT_GE(jobsWhenPressed, 1);
    EXPECT_EQ(static_cast<int>(rec.jobs().size()), jobsWhenPressed);
    EXPECT_LT(rec.jobs().size(), 100u);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_TRUE(w->Command5->isEnabled());

    // Closing meanwhile stops too, and the window closes once the slip in progress is done.
    QTimer::singleShot(0, w, [&] { w->close(); });
    w->Command1->click();
    EXPECT_LT(rec.jobs().size(), 200u);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(SlipWindowTest, APrinterThatFailsIsReportedOnceAndStopsTheRun) {
    frmprnsc* w = open(12);
    w->Option4->click();
    DialogResponder r{Answer::ofFile(QStringLiteral("/nonexistent-folder/x/schedine.pdf")),
                      Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Impossibile stampare la schedina: ")))
        << r.last().text.toStdString();
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
    EXPECT_TRUE(w->isVisible());
}

} // namespace
