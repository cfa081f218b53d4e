// The display window, off-screen, over a started Vendaro with a developed base of 24 columns:
// opening from the main window and from the development window, the four grids page by page,
// the level bar, the auto-repeat of the page buttons on a timer the test ticks itself, the jump,
// the slips printed in both modes as the printer object records them and into a PDF file, the
// refused ranges, the marker default in row 12 of "vds.ini", and stopping a long print.
// With TARVEL_SCREENSHOT_DIR set, the window is also saved there as a PNG.

#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "print/target.h"
#include "report/preview.h"
#include "testing/sidewin.h"
#include "testing/testapp.h"
#include "vb/number.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/main_window.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/engine/ui/Frmelab.h"
#include "vendaro/outputs/ui/frmshow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using print::Call;
using vendaro::frmshow;
using vendaro::Long;

const QString kRangeError =
    QStringLiteral("C'è stato un errore nell'impostazione dell'intervallo di stampa delle colonne. "
                   "Saranno ripristinati i vecchi valori.");

// 2 × 2 × 2 × 3 = 24 columns.
const char* const kBase[12] = {"0M", "12", "01", "012", "0", "1", "2", "M", "0", "1", "2", "M"};

int code(char c) {
    return c == '0' ? 1 : c == '1' ? 2 : c == '2' ? 3 : 4;
}

class DisplayWindowTest : public vendaro::testing::MainWindowTest {
  protected:
    void SetUp() override {
        forms::setDpiOverride(96);
        MainWindowTest::SetUp();
        start();
        f().move(40, 30);
        for (int p = 1; p <= 12; ++p)
            for (const char* c = kBase[p - 1]; *c; ++c)
                click(p, code(*c));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::PreviewWindow*>(w)) delete w;
        MainWindowTest::TearDown();
        forms::setDpiOverride(0);
    }

    // The development through "Sviluppo"; the development window stays open.
    vendaro::Frmelab* develop() {
        DialogResponder none;
        QTest::mouseClick(f().CmdSviluppo, Qt::LeftButton);
        EXPECT_TRUE(none.shown().empty());
        EXPECT_EQ(m().n_col, 24);
        return vendaro::frmelab_window();
    }
    // The window over the first n of the 24 developed columns, with contest "12" of "01/02/03".
    frmshow* open(Long n) {
        if (vendaro::Frmelab* e = develop()) QTest::mouseClick(e->cmdesci, Qt::LeftButton);
        m().n_col = n;
        m().concorso = "12";
        m().data_conc = "01/02/03";
        vendaro::Frmbase::open(vendaro::Command::frmshow);
        frmshow* w = vendaro::frmshow_window();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Column c of the development as its text.
    static std::string column(Long c) {
        m().base_scan();
        m().col_pesi();
        return m().col_str(m().col_num.at(static_cast<std::size_t>(c)));
    }

    // What grid g shows: its header, and for each position the sign label and the ticked boxes
    // as the signs of their columns ("" none, "01" two).
    struct Grid {
        QString header;
        std::vector<QString> labels;
        std::vector<std::string> ticked;
    };
    static Grid grid(frmshow* w, int g) {
        Grid out;
        out.header = w->Label[static_cast<std::size_t>(g)]->text();
        for (int i = 0; i < 12; ++i) {
            out.labels.push_back(w->Label4[100 * (g + 2) + i]->text());
            std::string t;
            for (int s = 1; s <= 4; ++s)
                if (w->Check1[200 + 48 * g + 4 * i + s]->isChecked()) t += "012M"[s - 1];
            out.ticked.push_back(t);
        }
        return out;
    }
    // Grid g shows column c: its header, one ticked box a position at its sign, the sign labels.
    static void expectColumn(frmshow* w, int g, Long c) {
        SCOPED_TRACE("grid " + std::to_string(g) + ", column " + std::to_string(c));
        const Grid got = grid(w, g);
        EXPECT_EQ(got.header, QStringLiteral("Col. ") + QString::number(c));
        const std::string text = column(c);
        ASSERT_EQ(text.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(got.ticked[i], std::string(1, text[i])) << "position " << i + 1;
            const QString label =
                text[i] == 'M' ? QStringLiteral("M") : QStringLiteral(" ") + QChar::fromLatin1(text[i]);
            EXPECT_EQ(got.labels[i], label) << "position " << i + 1;
        }
    }
    static void expectEmpty(frmshow* w, int g) {
        SCOPED_TRACE("grid " + std::to_string(g));
        const Grid got = grid(w, g);
        EXPECT_TRUE(got.header.isEmpty());
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_TRUE(got.labels[i].isEmpty());
            EXPECT_TRUE(got.ticked[i].empty());
        }
    }
    // The first column of each grid shown ("" for an empty grid).
    static std::vector<QString> headers(frmshow* w) {
        std::vector<QString> out;
        for (int g = 0; g < 4; ++g)
            out.push_back(w->Label[static_cast<std::size_t>(g)]->text());
        return out;
    }

    static int levelTw(frmshow* w) { return forms::pxToTwips(w->LblLivello->width()); }

    sidewin::testing::SettingsRows settings() const {
        return sidewin::testing::settingsRows((folder / "vds.ini").string());
    }

    // The report database's rows, each its six fields joined by '|' ("~" for a null field).
    std::vector<std::string> reportRows() const {
        db::Database d = db::Database::open((folder / "stama4.mdb").string(),
                                            vendaro::connect(vendaro::PasswordKey::Report));
        std::vector<std::string> out;
        for (db::Recordset rs = d.query("SELECT * FROM prospetto ORDER BY rowid"); !rs.eof(); rs.moveNext()) {
            std::string row;
            for (int c = 0; c < 6; ++c) {
                const vb::Variant v = rs.field(c);
                row += (c ? "|" : "") + (v.isNull() ? std::string("~") : v.toString());
            }
            out.push_back(row);
        }
        return out;
    }
    static std::vector<report::PreviewWindow*> previews() {
        std::vector<report::PreviewWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) out.push_back(p);
        return out;
    }
    static QString output(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The range texts of the recorded slips, in order.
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

TEST_F(DisplayWindowTest, OpensFromTheMainWindowAndTheDevelopmentWindowAndGivesTheMainWindowBack) {
    // From the development window's "&Visualizza".
    vendaro::Frmelab* e = develop();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->cmdshow->isEnabled());
    {
        DialogResponder none;
        QTest::mouseClick(e->cmdshow, Qt::LeftButton);
        EXPECT_TRUE(none.shown().empty());
    }
    frmshow* w = vendaro::frmshow_window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Visualizzazione - Stampa"));
    EXPECT_FALSE(f().isEnabled());
    EXPECT_EQ(w->pos(), f().pos() + QPoint(forms::twipsToPx(900), forms::twipsToPx(1450)));
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" 24"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral(" 1"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral(" 24"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("Colonne: 24"));
    EXPECT_EQ(w->Label11->text(), QStringLiteral("Costo: 24.000"));
    EXPECT_TRUE(w->Frame5->isVisible());
    EXPECT_FALSE(w->Frame6->isVisible());
    EXPECT_TRUE(w->Check3->isEnabled());
    EXPECT_FALSE(w->Command8->isEnabled());
    EXPECT_EQ(m().n_integr, 24) << "the development's own count stays";
    expectColumn(w, 0, 1);
    forms::testing::saveScreenshot(w, QStringLiteral("vendaro_frmshow"));

    // The panel switch.
    w->Option2->click();
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_TRUE(w->Frame6->isVisible());
    forms::testing::saveScreenshot(w, QStringLiteral("vendaro_frmshow_prospetto"));
    w->Option1->click();
    EXPECT_TRUE(w->Frame5->isVisible());

    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f().isEnabled());

    // From the main window's "Visualizza sviluppo/stampa", after its change check.
    ASSERT_TRUE(f().cmdshow->isEnabled());
    {
        DialogResponder none;
        QTest::mouseClick(f().cmdshow, Qt::LeftButton);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_TRUE(w->isVisible());
    w->Command9->click();
    EXPECT_TRUE(f().isEnabled());

    // A base changed since the development: the main window refuses, and the display stays shut.
    click(5, code('1'));
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().cmdshow, Qt::LeftButton);
        ASSERT_EQ(ok.shown().size(), 1u);
        EXPECT_TRUE(ok.last().text.startsWith(QStringLiteral("Il sistema è stato cambiato")));
    }
    EXPECT_FALSE(w->isVisible());
}

TEST_F(DisplayWindowTest, FiveColumnsShowOnTwoPagesOneTickedBoxAPosition) {
    frmshow* w = open(5);
    for (int g = 0; g < 4; ++g)
        expectColumn(w, g, g + 1);
    w->CmdDestra->click();
    EXPECT_EQ(w->pagina, 1);
    expectColumn(w, 0, 5);
    for (int g = 1; g < 4; ++g)
        expectEmpty(w, g);
    // Coming back to the window starts again at page 0, with no box left from page 1.
    vendaro::side_windows().showHelp();
    QCoreApplication::processEvents();
    vendaro::side_windows().help.get()->unload();
    w->activate();
    EXPECT_EQ(w->pagina, 0);
    for (int g = 0; g < 4; ++g)
        expectColumn(w, g, g + 1);
    EXPECT_NEAR(levelTw(w), w->liv_passo, 15);
    for (int g = 0; g < 4; ++g)
        EXPECT_TRUE(w->LblPerc[g]->text().isEmpty()) << "no values without the percentages filter";

    // With the percentages filter of the development, each column's value: its sum over 12.
    vb::setRegional({U',', U'.'});
    m().picc_on_snap = 1;
    m().col_perc.assign(6, 0);
    m().col_perc[1] = 600;
    m().col_perc[2] = 618;
    w->CmdDestra->click();
    w->cmdSinistra->click();
    EXPECT_EQ(w->LblPerc[0]->text(), QStringLiteral("%= 50,000"));
    EXPECT_EQ(w->LblPerc[1]->text(), QStringLiteral("%= 51,500"));
    w->CmdDestra->click();
    EXPECT_TRUE(w->LblPerc[1]->text().isEmpty());
}

TEST_F(DisplayWindowTest, TheLevelBarGrowsOnePageAtATime) {
    struct Case {
        Long columns;
        double step;            // liv_passo / liv_max
        std::vector<double> at; // the bar / liv_max after each ">"
    };
    const Case cases[] = {{3, 1.0, {1.0}}, {8, 0.5, {1.0, 1.0}}, {24, 1.0 / 6, {2.0 / 6, 3.0 / 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        frmshow* w = open(c.columns);
        EXPECT_EQ(w->liv_max, 2355);
        EXPECT_NEAR(w->liv_passo, 2355 * c.step, 0.01);
        EXPECT_NEAR(levelTw(w), 2355 * c.step, 15);
        for (double at : c.at) {
            w->CmdDestra->click();
            EXPECT_NEAR(levelTw(w), 2355 * at, 15);
        }
        w->Command2->click();
    }
}

// The timer of the test never fires: the test ticks it. Ten ticks are a delay, then a page a
// tick, and the release over the button pages once more with its click.
TEST_F(DisplayWindowTest, HoldingAPageButtonRepeatsAfterTenTicks) {
    frmshow* w = open(24);
    w->Timer1->setInterval(24 * 3600 * 1000);
    QTest::mousePress(w->CmdDestra, Qt::LeftButton);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(w->rip_avanti);
    for (int t = 1; t <= 10; ++t) {
        w->Timer1_Timer();
        EXPECT_EQ(w->pagina, 0) << "tick " << t;
    }
    w->Timer1_Timer();
    EXPECT_EQ(w->pagina, 1);
    w->Timer1_Timer();
    EXPECT_EQ(w->pagina, 2);
    QTest::mouseRelease(w->CmdDestra, Qt::LeftButton);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->rip_tick, 0);
    EXPECT_EQ(w->pagina, 3);
    expectColumn(w, 0, 13);

    // Backwards the same way, and never before page 0.
    QTest::mousePress(w->cmdSinistra, Qt::LeftButton);
    EXPECT_FALSE(w->rip_avanti);
    for (int t = 1; t <= 20; ++t)
        w->Timer1_Timer();
    EXPECT_EQ(w->pagina, 0);
    QTest::mouseRelease(w->cmdSinistra, Qt::LeftButton);
    EXPECT_EQ(w->pagina, 0);
}

TEST_F(DisplayWindowTest, PagingAndJumpingStayWithinTheColumns) {
    // ">" and "<" in turn; the first column of each grid after each press.
    struct Paging {
        Long columns;
        const char* presses;
        std::vector<Long> pages;
    };
    const Paging paging[] = {
        {10, "<>>><", {0, 1, 2, 2, 1}},
        {8, ">><<<", {1, 1, 0, 0, 0}},
    };
    for (const Paging& c : paging) {
        SCOPED_TRACE(c.columns);
        frmshow* w = open(c.columns);
        for (std::size_t k = 0; c.presses[k]; ++k) {
            (c.presses[k] == '>' ? w->CmdDestra : w->cmdSinistra)->click();
            EXPECT_EQ(w->pagina, c.pages[k]) << "press " << k;
        }
        if (c.columns == 10) {
            w->CmdDestra->click();
            w->CmdDestra->click();
            EXPECT_EQ(headers(w),
                      (std::vector<QString>{QStringLiteral("Col. 9"), QStringLiteral("Col. 10"), {}, {}}));
            expectEmpty(w, 2);
        }
        w->Command2->click();
    }

    frmshow* w = open(10);
    struct Jump {
        const char* typed;
        Long page; // the page after the jump
        const char* box;
    };
    const Jump jumps[] = {
        {"4", 0, "4"},   {"5", 1, "5"},   {"8", 1, "8"},
        {"10", 2, "10"}, {"11", 2, "11"},                 // beyond the columns: nothing moves
        {"0", 2, "0"},   {"12a", 2, ""},  {"-3", 0, "3"}, // the "-" empties the box and goes away with it
        {"", 0, ""},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.typed);
        w->Text1->clear();
        QTest::keyClicks(w->Text1, QString::fromLatin1(j.typed));
        EXPECT_EQ(w->Text1->text(), QString::fromLatin1(j.box));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        EXPECT_EQ(w->pagina, j.page);
    }
    w->Text1->setText(QStringLiteral("6"));
    w->Command1->click();
    EXPECT_EQ(w->pagina, 1);
    expectColumn(w, 1, 6);
}

TEST_F(DisplayWindowTest, TheRangeAndTheModeGiveTheSlipsAndTheCaptions) {
    frmshow* w = open(7);
    print::Recorder rec;
    DialogResponder r([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); });
    struct Case {
        const char* da;
        const char* a;
        bool all;
        std::vector<std::pair<std::vector<const char*>, const char*>> presses; // slips, caption after
    };
    const Case cases[] = {
        {"1", "7", true, {{{" 1- 3", " 4- 6", " 7- 7"}, "&Stampa"}}},
        {"1", "6", false, {{{" 1- 3"}, "S&uccessiva"}, {{" 4- 6"}, "&Stampa"}, {{" 1- 3"}, "S&uccessiva"}}},
        {"1", "7", false, {{{" 1- 3"}, "S&uccessiva"}, {{" 4- 6"}, "S&uccessiva"}, {{" 7- 7"}, "&Stampa"}}},
        {"6", "7", false, {{{" 6- 7"}, "&Stampa"}, {{" 6- 7"}, "&Stampa"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.da) + "-" + c.a + (c.all ? " Tutte" : " singola"));
        (c.all ? w->Option4 : w->Option3)->click();
        w->Text3->setText(QString::fromLatin1(c.da));
        w->Text2->setText(QString::fromLatin1(c.a));
        for (const auto& [slips, caption] : c.presses) {
            rec.device().clear();
            w->Command3->click();
            std::vector<QString> expected;
            for (const char* s : slips)
                expected.push_back(QString::fromLatin1(s));
            EXPECT_EQ(rangeTexts(rec), expected);
            for (const auto& job : rec.jobs())
                EXPECT_TRUE(job.ended) << "one print job a slip";
            EXPECT_EQ(w->Command3->text(), QString::fromUtf8(caption));
            EXPECT_EQ(w->Command8->isEnabled(), !c.all);
        }
    }
    EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);

    // "&Ripeti" prints the last slip again, with the marker now shown.
    w->HScroll1->setValue(4);
    rec.device().clear();
    w->Command8->click();
    EXPECT_EQ(rangeTexts(rec), std::vector<QString>{QStringLiteral(" 6- 7")});
    ASSERT_FALSE(rec.jobs().empty());
    for (const Call& c : rec.jobs()[0].pages[0])
        if (c.kind == Call::Kind::Picture) {
            EXPECT_TRUE(c.text.endsWith(QStringLiteral("marc4.svg")));
        }

    // In a run, a change of the range ends it: the counter, the caption and "&Ripeti" start again.
    w->Text3->setText(QStringLiteral("1"));
    w->Command3->click();
    EXPECT_EQ(w->Command3->text(), QStringLiteral("S&uccessiva"));
    w->Text2->setText(QStringLiteral("5"));
    EXPECT_EQ(w->sch_next, 0);
    EXPECT_EQ(w->Command3->text(), QStringLiteral("&Stampa"));
    EXPECT_FALSE(w->Command8->isEnabled());
    rec.device().clear();
    w->Command3->click();
    EXPECT_EQ(rangeTexts(rec), std::vector<QString>{QStringLiteral(" 1- 3")});

    // A cancelled printer dialog prints nothing and changes nothing.
    rec.device().clear();
    {
        DialogResponder cancel{Answer::cancel()};
        w->Command3->click();
    }
    EXPECT_TRUE(rec.jobs().empty());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("S&uccessiva"));
}

TEST_F(DisplayWindowTest, TheMarksAndTextsStandWhereTheSlipSettingsPutThemAlsoInThePdf) {
    // Columns 1 and 2 begin "0", "1", "2", "M" on a base made for it.
    frmshow* w = open(2);
    for (std::size_t i = 1; i <= 12; ++i)
        for (std::size_t j = 1; j <= 4; ++j)
            m().base_snap(i, j) = (i <= 4 ? j == i : j == 1 || j == 4) ? 1 : 0;
    m().col_num = {0, 1, 2};
    const QString pdf = QString::fromStdString((folder / "schedine.pdf").string());
    print::Recorder rec;
    DialogResponder r{Answer::ofFile(pdf)};
    w->Command3->click();
    ASSERT_EQ(rec.jobs().size(), 1u);
    const std::vector<Call>& page = rec.jobs()[0].pages.at(0);
    const struct {
        QString text;
        QPoint at;
        bool bold;
    } texts[] = {{QStringLiteral("12"), {210, 435}, false},
                 {QStringLiteral("01/02/03"), {360, 1065}, false},
                 {QStringLiteral("Vendaro+ v1.0"), {40, 775}, true},
                 {QStringLiteral(" 1- 2"), {160, 1885}, false}};
    ASSERT_GE(page.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page[i].kind, Call::Kind::Text);
        EXPECT_EQ(page[i].text, texts[i].text);
        EXPECT_EQ(page[i].posTw(), texts[i].at) << page[i].text.toStdString();
        EXPECT_EQ(page[i].font.bold, texts[i].bold) << page[i].text.toStdString();
        EXPECT_EQ(page[i].font.size, 10);
    }
    const std::vector<QPoint> at = marks(page);
    ASSERT_EQ(at.size(), 24u);
    EXPECT_EQ(std::vector<QPoint>(at.begin(), at.begin() + 4),
              (std::vector<QPoint>{{2160, 1585}, {2407, 1832}, {2654, 2079}, {2901, 2326}}));
    EXPECT_EQ(std::vector<QPoint>(at.begin() + 12, at.begin() + 16),
              (std::vector<QPoint>{{3210, 1585}, {3457, 1832}, {3704, 2079}, {3951, 2326}}));
    // Marker 1 is a square of 8 pixels: 120 twips.
    for (const Call& c : page)
        if (c.kind == Call::Kind::Picture) {
            EXPECT_EQ(c.rectTw.size(), QSize(120, 120));
        }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))),
        1);

    // Without contest printing neither the number nor the date is printed, and the size stays.
    m().sch_conc = 0;
    rec.device().clear();
    DialogResponder again([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); });
    w->Command3->click();
    ASSERT_EQ(rec.jobs().size(), 1u);
    EXPECT_EQ(rec.jobs()[0].pages[0][0].text, QStringLiteral("Vendaro+ v1.0"));

    // The range line of the columns 10 to 12.
    w->Command2->click();
    frmshow* big = open(12);
    rec.device().clear();
    big->Text3->setText(QStringLiteral("10"));
    big->Command3->click();
    EXPECT_EQ(rangeTexts(rec), std::vector<QString>{QStringLiteral(" 10- 12")});
}

TEST_F(DisplayWindowTest, ARefusedRangeIsReportedAndTheAcceptedRangeComesBack) {
    frmshow* w = open(7);
    print::Recorder rec;
    const std::pair<const char*, const char*> ranges[] = {{"5", "3"}, {"0", "4"}, {"1", "8"},
                                                          {"a", "3"}, {"", "2"},  {"1,5", "3"}};
    for (const auto& [da, a] : ranges) {
        SCOPED_TRACE(std::string(da) + " / " + a);
        w->Text3->setText(QString::fromLatin1(da));
        w->Text2->setText(QString::fromLatin1(a));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command3->click();
        ASSERT_EQ(r.shown().size(), 1u) << "the warning and no printer dialog";
        EXPECT_EQ(r.last().text, kRangeError);
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(w->Text3->text(), QStringLiteral(" 1"));
        EXPECT_EQ(w->Text2->text(), QStringLiteral(" 7"));
    }
    EXPECT_TRUE(rec.jobs().empty());
}

TEST_F(DisplayWindowTest, TheDefaultMarkerIsRowTwelveOfTheSettingsAndNothingElse) {
    frmshow* w = open(5);
    const auto before = settings();
    EXPECT_EQ(w->HScroll1->value(), 1);
    EXPECT_TRUE(w->Check2->isChecked());
    w->HScroll1->setValue(4);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->Label7->text(), QStringLiteral("4"));

    QTest::mouseClick(w->Check2, Qt::LeftButton);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(m().marcatura, 4);
    auto expected = before;
    expected[12] = "4";
    EXPECT_EQ(settings(), expected);
    // A right-click changes nothing.
    QTest::mouseClick(w->Check2, Qt::RightButton);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(settings(), expected);
    // Moving away and back shows the default again.
    w->HScroll1->setValue(2);
    EXPECT_FALSE(w->Check2->isChecked());
    w->HScroll1->setValue(4);
    EXPECT_TRUE(w->Check2->isChecked());
    // Clearing the box makes the first picture the default.
    QTest::keyClick(w->Check2, Qt::Key_Space);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(m().marcatura, 1);
    EXPECT_EQ(settings(), before);

    // A table without row 12: the write fails, nothing changes and the box stays as it was.
    db::Database::open((folder / "vds.ini").string()).execute("DELETE FROM tab_ini WHERE ID_param = 12");
    const auto without = settings();
    {
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(w->Check2, Qt::LeftButton);
        ASSERT_EQ(ok.shown().size(), 1u);
    }
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(m().marcatura, 1);
    EXPECT_EQ(settings(), without);
}

TEST_F(DisplayWindowTest, AllSlipsOfALargeRangeCanBeStoppedOrClosed) {
    frmshow* w = open(24);
    print::Recorder rec;
    DialogResponder r([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); });
    w->Option4->click();
    int jobsWhenPressed = -1;
    QTimer::singleShot(0, w, [&] {
        EXPECT_EQ(w->Command3->text(), QStringLiteral("&Interrompi"));
        EXPECT_FALSE(w->Text3->isEnabled());
        jobsWhenPressed = static_cast<int>(rec.jobs().size());
        w->Command3->click();
    });
    w->Command3->click();
    ASSERT_GE(jobsWhenPressed, 1);
    EXPECT_EQ(static_cast<int>(rec.jobs().size()), jobsWhenPressed);
    EXPECT_LT(rec.jobs().size(), 8u);
    EXPECT_EQ(w->Command3->text(), QStringLiteral("&Stampa"));
    EXPECT_TRUE(w->Text3->isEnabled());

    rec.device().clear();
    QTimer::singleShot(0, w, [&] { w->close(); });
    w->Command3->click();
    EXPECT_LT(rec.jobs().size(), 8u);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(f().isEnabled());
}

TEST_F(DisplayWindowTest, TheReportChecksItsIntervalOnlyForTheColumns) {
    frmshow* w = open(6);
    w->Option2->click();
    const std::vector<std::string> shipped = reportRows();
    // With "Colonne", a bad interval is refused and the boxes show the stored one again.
    w->Check3->setChecked(true);
    const std::pair<const char*, const char*> bad[] = {{"0", "4"}, {"4", "3"}, {"1", "7"}, {"a", "2"}};
    for (const auto& [da, a] : bad) {
        SCOPED_TRACE(std::string(da) + " / " + a);
        w->Text4->setText(QString::fromLatin1(da));
        w->Text5->setText(QString::fromLatin1(a));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command4->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kRangeError);
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(w->Text4->text(), QStringLiteral(" 1"));
        EXPECT_EQ(w->Text5->text(), QStringLiteral(" 6"));
    }
    EXPECT_TRUE(previews().empty());
    EXPECT_EQ(reportRows(), shipped);

    // Without it no check is made: the box is written again and the report is shown.
    w->Check3->setChecked(false);
    w->Text5->setText(QStringLiteral("abc"));
    {
        DialogResponder none;
        w->Command4->click();
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(w->Text5->text(), QStringLiteral(" 6"));
    ASSERT_EQ(previews().size(), 1u);
    EXPECT_EQ(previews()[0]->report().rowCount(), static_cast<long long>(reportRows().size()));
    EXPECT_EQ(reportRows().front(), "CONC. N.12|DEL 01/02/03|~|~|~|~");
    forms::testing::saveScreenshot(previews()[0], QStringLiteral("vendaro_repa4"));

    // An accepted interval is kept; a second report while the first preview still reads its
    // database is built and shown as well.
    w->Check3->setChecked(true);
    w->Text4->setText(QStringLiteral("5"));
    w->Text5->setText(QStringLiteral("6"));
    {
        DialogResponder none;
        w->Command4->click();
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(w->Text4->text(), QStringLiteral(" 5"));
    EXPECT_EQ(previews().size(), 2u);
    const std::vector<std::string> rows = reportRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "COL. STAMPATE:  2|~|~|~|~|~"), rows.end());
    for (report::PreviewWindow* p : previews())
        p->setPage(p->report().pageCount() - 1);
}

TEST_F(DisplayWindowTest, TheReportGoesToThePrinterDialogsPrinterAsAPdf) {
    frmshow* w = open(24);
    f().teamList(1)->setEditText(QString());
    w->Option2->click();
    w->Check3->setChecked(true);
    w->Option6->setChecked(true);
    const QString pdf = QString::fromStdString((folder / "report.pdf").string());
    {
        DialogResponder r{Answer::ofFile(pdf)};
        w->Command4->click();
        ASSERT_FALSE(r.shown().empty());
        EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);
    }
    EXPECT_TRUE(previews().empty());
    // The text as printed, each run of blanks read as one.
    const QString text =
        output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .simplified();
    for (const QString& expected :
         {QStringLiteral("CONC. N.12 DEL 01/02/03"), QStringLiteral("SQUADRE: PRONOSTICO: PICCHETTO:"),
          QStringLiteral("SVILUPPO COLONNARE:"), QStringLiteral("1: ") + QString::fromStdString(column(1)),
          QStringLiteral("24: ") + QString::fromStdString(column(24)), QStringLiteral("COL. INTEGRALI: 24"),
          QStringLiteral("COL. STAMPATE: 24"), QStringLiteral("COSTO £ 24000")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

} // namespace
