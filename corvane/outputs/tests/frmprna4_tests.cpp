// The A4 report window, off-screen, on a temporary copy of the program folder: opening from the
// main window's gate (through the progress window, and on an empty result), the figures, the
// range and jump refusals, the report written into "stama4.mdb" for every print and shown in the
// preview, and a long listing printed into a PDF file.
// With TARVEL_SCREENSHOT_DIR set, the window and the preview are also saved there as PNGs.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/core/ui/frmhelp.h"
#include "corvane/outputs/tests/output_windows.h"
#include "corvane/outputs/ui/frmprna4.h"
#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/querymodel.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "report/preview.h"
#include "report/report.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using corvane::frmprna4;
using dialogs::Answer;
using dialogs::DialogResponder;

const QString kRangeError =
    QStringLiteral("C'è stato un errore nell'impostazione dell'intervallo di stampa delle "
                   "colonne. Saranno ripristinati i vecchi valori.");

class A4WindowTest : public corvane::testing::OutputWindowsTest {
  protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::PreviewWindow*>(w)) delete w;
        OutputWindowsTest::TearDown();
    }

    frmprna4* openFromGate() {
        main_->cmdprna4->click();
        QCoreApplication::processEvents();
        return corvane::frmprna4_window();
    }

    // The report database's rows, each its four cells joined by '|' ("~" for a null cell).
    std::vector<std::string> reportRows() const {
        db::Database d = db::Database::open((folder_ / "stama4.mdb").string(),
                                            corvane::connect(corvane::PasswordKey::Report));
        std::vector<std::string> out;
        for (db::Recordset rs = d.query("SELECT * FROM prospetto ORDER BY rowid"); !rs.eof(); rs.moveNext()) {
            std::string row;
            for (int c = 0; c < 4; ++c) {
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
};

TEST_F(A4WindowTest, OpensFromTheReportGateWithTheColumnListAndTheFigures) {
    develop();
    corvane::model().prezzo = 800;
    DialogResponder none;
    frmprna4* w = openFromGate();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(corvane::model().stampa_ok, -1) << "the progress window built the column list";

    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Stampa report"));
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->pos(), main_->pos() + QPoint(forms::twipsToPx(900), forms::twipsToPx(1000)));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("54"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Check2->isEnabled());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("54"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("1,00"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("43200"));

    QAbstractItemModel* grid = w->DBGrid1->model();
    ASSERT_EQ(grid->rowCount(), 54);
    QStringList heads;
    for (int c = 0; c < grid->columnCount(); ++c)
        heads << grid->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(heads,
              (QStringList{QStringLiteral("pos. assoluta"), QStringLiteral("colonna"), QStringLiteral("%")}));
    EXPECT_EQ(grid->index(53, 1).data().toString(), QString::fromStdString(result_[53]));
    w->Command4->click();
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 53);
    w->Command5->click();
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 0);
    // The panel keeps its edges inside the window, and every control stands whole inside the
    // panel, clear of its raised border; the three columns end on one line.
    EXPECT_TRUE(w->rect().contains(w->SSPanel1->geometry()));
    const QRect inner = w->SSPanel1->rect().adjusted(3, 3, -3, -3);
    for (QWidget* c : w->SSPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(inner.contains(c->geometry())) << c->objectName().toStdString();
    EXPECT_EQ(w->Frame2->geometry().bottom(), w->Frame4->geometry().bottom());
    EXPECT_EQ(w->Shape1->geometry().bottom(), w->Frame4->geometry().bottom());
    screenshot(w, "frmprna4");

    // The summary goes to the preview; the window stays open for another print.
    ASSERT_TRUE(w->Command1_Click());
    ASSERT_EQ(previews().size(), 1u);
    const std::vector<std::string> rows = reportRows();
    EXPECT_EQ(rows.front(), "CONC. N.|DEL |~|~");
    EXPECT_EQ(rows[4], "SQUADRE:|PRONOSTICO:|PICCHETTO:|~");
    EXPECT_EQ(rows[6].substr(rows[6].find('|')), "|1X2|0%  0%  0%  |~");
    EXPECT_EQ(rows.back(), "COSTO  £43200|~|~|~");
    EXPECT_EQ(previews()[0]->report().rowCount(), static_cast<long long>(rows.size()));
    EXPECT_TRUE(w->isVisible());
    screenshot(previews()[0], "repa4_preview");

    // The help opens over it, modeless; the main window stays disabled while the report window is open.
    w->Command8->click();
    ASSERT_NE(corvane::side_windows().help.get(), nullptr);
    EXPECT_TRUE(corvane::side_windows().help.get()->isVisible());
    corvane::side_windows().help.get()->unload();
    w->activate();
    EXPECT_FALSE(main_->isEnabled());

    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(A4WindowTest, WithoutColumnsOnlyTheSummaryCanBePrinted) {
    develop();
    {
        db::Database d =
            db::Database::open((folder_ / "sist.mdb").string(), corvane::connect(corvane::PasswordKey::Work));
        d.execute("DELETE FROM finale");
    }
    corvane::model().n_fin(0) = 0;
    DialogResponder none;
    frmprna4* w = openFromGate();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());
    for (QWidget* c : std::initializer_list<QWidget*>{w->Text1, w->Text2, w->Text3, w->Command4, w->Command5,
                                                      w->Command6, w->Check2})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("Infinito"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("0"));

    ASSERT_TRUE(w->Command1_Click());
    const std::vector<std::string> rows = reportRows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[rows.size() - 2], "COL. FINALI: 0|~|~|~");
    EXPECT_EQ(rows.back(), "COSTO  £0|~|~|~");
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(A4WindowTest, ARefusedRangeOrJumpShowsItsMessageAndTheLastAcceptedValues) {
    develop();
    frmprna4* w = openFromGate();
    ASSERT_NE(w, nullptr);
    w->Check2->setChecked(true);
    w->Text1->setText(QStringLiteral("2"));
    w->Text2->setText(QStringLiteral("80")); // beyond the last column: accepted
    ASSERT_TRUE(w->Command1_Click());
    EXPECT_EQ(w->col_da, 2);
    EXPECT_EQ(w->col_a, 80);
    const std::size_t printed = previews().size();

    const std::pair<const char*, const char*> refused[] = {{"0", "5"}, {"55", "60"}, {"9", "8"},
                                                           {"a", "9"}, {"2,5", "9"}, {"", "9"}};
    for (const auto& [da, a] : refused) {
        SCOPED_TRACE(std::string(da) + " / " + a);
        w->Text1->setText(QString::fromLatin1(da));
        w->Text2->setText(QString::fromLatin1(a));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(w->Command1_Click());
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, kRangeError);
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(w->Text1->text(), QStringLiteral("2"));
        EXPECT_EQ(w->Text2->text(), QStringLiteral("80"));
        EXPECT_EQ(previews().size(), printed);
    }
    // With "Colonne" not ticked the boxes are not tested: printing puts the last range back.
    w->Check2->setChecked(false);
    w->Text1->setText(QStringLiteral("x"));
    {
        DialogResponder none;
        EXPECT_TRUE(w->Command1_Click());
    }
    EXPECT_EQ(w->Text1->text(), QStringLiteral("2"));

    // The jump refuses what names no column of the list.
    const std::pair<const char*, const char*> jumps[] = {{"0", "C'è un errore nel numero di colonna."},
                                                         {"-3", "C'è un errore nel numero di colonna."},
                                                         {"55", "C'è un errore nel numero di colonna."},
                                                         {"abc", "Valore non ammesso."},
                                                         {"1,5", "Valore non ammesso."}};
    for (const auto& [typed, message] : jumps) {
        SCOPED_TRACE(typed);
        w->Text3->setText(QString::fromLatin1(typed));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QString::fromUtf8(message));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(w->Text3->text(), QStringLiteral("1"));
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 54);
    }
    // At the opening the first rows show, and the scroll bar says so.
    QScrollBar* bar = w->DBGrid1->verticalScrollBar();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->DBGrid1->rowAt(0), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->maximum(), 54 - bar->pageStep());
    // A jump keeps the whole list: the column comes first in the grid and the scroll bar stands
    // at its place in the list.
    w->Text3->setText(QStringLiteral("40"));
    w->Command6->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->col_vai, 40);
    QAbstractItemModel* grid = w->DBGrid1->model();
    ASSERT_EQ(grid->rowCount(), 54);
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 39);
    EXPECT_EQ(w->DBGrid1->rowAt(0), 39);
    EXPECT_EQ(grid->index(39, 0).data().toString(), QStringLiteral("40"));
    EXPECT_EQ(bar->value(), 39);
    EXPECT_EQ(bar->maximum(), 54 - bar->pageStep());
    w->Command4->click();
    EXPECT_EQ(bar->value(), bar->maximum());
    w->Command5->click();
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 0) << "\"<<\" goes to the first column";
    EXPECT_EQ(bar->value(), 0);
    w->Text3->setText(QStringLiteral("x"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
    }
    EXPECT_EQ(w->Text3->text(), QStringLiteral("40"));

    // A new opening starts afresh.
    w->Command2->click();
    w = openFromGate();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("54"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 54);
}

TEST_F(A4WindowTest, EveryPrintIsAReportOfItsOwn) {
    develop();
    frmprna4* w = openFromGate();
    ASSERT_NE(w, nullptr);
    w->Check2->setChecked(true);
    ASSERT_TRUE(w->Command1_Click());
    const std::vector<std::string> first = reportRows();
    ASSERT_EQ(previews().size(), 1u);
    report::PreviewWindow* shown = previews()[0];
    EXPECT_EQ(first[first.size() - 2], "COL. STAMPATE: 54|~|~|~");

    // The second report holds none of the first's rows; the first preview still shows its own.
    w->Check1->setChecked(false);
    w->Check2->setChecked(false);
    ASSERT_TRUE(w->Command1_Click());
    EXPECT_EQ(reportRows(), (std::vector<std::string>{"CONC. N.|DEL |~|~", " |~|~|~", " |~|~|~", " |~|~|~"}));
    ASSERT_EQ(previews().size(), 2u);
    EXPECT_EQ(shown->report().rowCount(), static_cast<long long>(first.size()));
}

TEST_F(A4WindowTest, ALongListingPrintsIntoAPdfFileWithItsPagesAndCells) {
    // A column list of 1000 columns, current; a price that takes the cost beyond 32 bits.
    develop();
    std::vector<std::string> cols;
    {
        db::Database d = db::Database::open((folder_ / "stampa.mdb").string());
        d.beginTransaction();
        d.execute("DELETE FROM colonne");
        for (int i = 1; i <= 1000; ++i) {
            std::string c(13, '1');
            for (int m = 0; m < 13; ++m)
                c[static_cast<std::size_t>(m)] = "1X2"[(i / (m + 1) + m) % 3];
            cols.push_back(c);
            d.execute("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, '33,333')",
                      {vb::Variant(i), vb::Variant(c)});
        }
        d.commit();
    }
    corvane::Module1& m = corvane::model();
    m.n_fin(0) = 1000;
    m.prezzo = 2500000;
    m.stampa_ok = -1;
    m.conc_n = "34";
    m.conc_data = "12/05/2024";
    frmprna4* w = openFromGate();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("2500000000"));
    w->Check1->setChecked(false);
    w->Check2->setChecked(true);
    w->Option4->setChecked(true);

    const QString pdf = QString::fromStdString((folder_ / "report.pdf").string());
    {
        DialogResponder r{Answer::ofFile(pdf)};
        ASSERT_TRUE(w->Command1_Click());
        EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);
    }
    EXPECT_TRUE(previews().empty());
    // The contest, three blank lines, the listing's four heading lines, 250 lines of four
    // columns, two blank lines and four totals.
    ASSERT_EQ(reportRows().size(), 4u + 4u + 250u + 6u);
    const auto layout = report::Report::open(QString::fromStdString((folder_ / "repa4.rpt").string()),
                                             QString::fromStdString((folder_ / "stama4.mdb").string()),
                                             corvane::connect(corvane::PasswordKey::Report));
    const int pages = static_cast<int>((264 + layout->rowsPerPage() - 1) / layout->rowsPerPage());
    ASSERT_GT(pages, 1);
    EXPECT_TRUE(output(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << pages << " pages of " << layout->rowsPerPage() << " rows";

    // The text as printed, each run of blanks read as one (the PDF's text keeps no blanks).
    const QString text =
        output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    for (QString& t : pageTexts)
        t = t.simplified();
    ASSERT_EQ(pageTexts.size(), pages);
    EXPECT_TRUE(pageTexts.front().contains(QStringLiteral("CONC. N.34")));
    EXPECT_TRUE(pageTexts.front().contains(QStringLiteral("SVILUPPO COLONNARE:")));
    EXPECT_TRUE(pageTexts.front().contains(QStringLiteral("1: ") + QString::fromStdString(cols.front())));
    EXPECT_TRUE(pageTexts.back().contains(QStringLiteral("1000: ") + QString::fromStdString(cols.back())));
    EXPECT_TRUE(pageTexts.back().contains(QStringLiteral("COL. STAMPATE: 1000")));
    EXPECT_TRUE(pageTexts.back().contains(QStringLiteral("COSTO £2500000000")));
    EXPECT_TRUE(pageTexts.back().contains(QStringLiteral("Pagina %1 di %1").arg(pages)));

    // The four cells of a listing line stand at even steps across the page (a quarter of the
    // 273 mm between the margins), whatever the widths of the summary's cells.
    const QString words = output(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                  QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    std::vector<double> lefts;
    for (const char* cell : {"1:", "2:", "3:", "4:"}) {
        const QRegularExpressionMatch at =
            QRegularExpression(
                QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(QLatin1String(cell)))
                .match(words);
        ASSERT_TRUE(at.hasMatch()) << cell;
        lefts.push_back(at.captured(1).toDouble());
    }
    for (std::size_t c = 1; c < lefts.size(); ++c)
        EXPECT_NEAR(lefts[c] - lefts[c - 1], 273 / 4.0 * 72 / 25.4, 1) << "cell " << c + 1;
}

} // namespace
