// Report templates, the page layout and the three destinations (PDF, printer, preview), checked
// on the PDF files they write: page count and page text as pdftotext reads them.

#include "report/preview.h"
#include "report/report.h"

#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/form.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

// The process id and the running test's name make the folder unique, so test processes running
// side by side never share one. It can only be called from inside a test, because
// current_test_info() is null outside one.
fs::path tempDir() {
    const fs::path dir =
        fs::temp_directory_path() / ("report-tests-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an earlier process with the same id go first, so a PDF found here was written
    // by this test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs a command line tool and gives back what it printed. A tool that does not start, runs over
// 30 seconds or ends with a non-zero code marks the test as failed, but the test goes on with an
// empty string.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the count from the "Pages:" line of pdfinfo; mid(6) drops the six characters of the label,
// so "Pages:   5" gives 5. Without such a line, as after a failed run(), the result is -1, which
// equals no real page count.
int pdfPages(const fs::path& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The text of page `page` (1-based), lines as laid out.
QString pdfPage(const fs::path& pdf, int page) {
    // The same number as first and last page limits the output to one page, and the closing "-"
    // sends the text to standard output, where run() collects it.
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QString::fromStdString(pdf.string()), QStringLiteral("-")});
}

// Shared by three tests: the key-by-key reading, the default of overflow, and the table source,
// whose expected row order comes from the order line here. It includes a field name with a space
// and a pattern holding quotes and a comma, so the parser has to keep both whole.
const char* kListing = R"(# A listing of contests
title: Archivio colonne vincenti
subtitle: Stagioni {date}
table: tabprn
order: stagione, concorso desc
font: Liberation Sans, 10
margin: 12.5
column: stagione | Campionato | 30 | left
column: concorso | Conc. | 15 | right
column: colonna | Colonna vincente | 40 | center
column: quota 13 | Ai tredici | 40 | right | "L. "#,##0
)";

// A source that hands out numbered rows and records how it was asked.
class CountingSource : public report::RowSource {
  public:
    explicit CountingSource(long long n) : n_(n) {}
    long long rowCount() override { return n_; }
    // The row at index r holds the text "R" plus r + 1 and the number r + 1, so index 0 prints as
    // R1 and 1. The loop stops at n_, which makes the last page short instead of padding it.
    void rows(long long first, int count, std::vector<report::Row>& out) override {
        out.clear();
        ++calls;
        // Records the count asked for, not the rows handed out, so a short last page does not hide
        // a request that was too large.
        largest = std::max(largest, count);
        for (long long r = first; r < n_ && r < first + count; ++r)
            out.push_back({vb::Variant("R" + std::to_string(r + 1)), vb::Variant(r + 1)});
    }
    int calls = 0;
    int largest = 0;

  private:
    long long n_;
};

// Only the table, title and columns are given, so layout keys such as font and margin take their
// defaults. Column a has neither alignment nor pattern, column b has both.
report::Template twoColumns() {
    return report::parseTemplate(QStringLiteral("title: Prova\ntable: t\ncolumn: a | Riga | 40\n"
                                                "column: b | Numero | 30 | right | #,##0\n"));
}

class ReportTest : public forms::testing::FormsTest {
  protected:
    // The separators are set before each test, a decimal comma and a thousands point, because the
    // expected texts such as "2,5" and "520.104.000" depend on them.
    void SetUp() override {
        vb::setRegional({U',', U'.'});
        dir_ = tempDir();
    }
    fs::path dir_;
};

TEST(ReportTemplate, ReadsEveryKeyOfTheFormat) {
    const report::Template t = report::parseTemplate(QString::fromUtf8(kListing));
    EXPECT_EQ(t.title, QStringLiteral("Archivio colonne vincenti"));
    EXPECT_EQ(t.subtitle, QStringLiteral("Stagioni {date}"));
    EXPECT_EQ(t.table, QStringLiteral("tabprn"));
    // ASSERT rather than EXPECT, since the lines below index into the vector and would read past
    // its end if it were shorter.
    ASSERT_EQ(t.order.size(), 2u);
    EXPECT_EQ(t.order[1].field, QStringLiteral("concorso"));
    EXPECT_TRUE(t.order[1].descending);
    EXPECT_FALSE(t.order[0].descending);
    EXPECT_EQ(t.fontPoints, 10);
    // 12.5 has an exact binary form, so comparing the doubles for equality is sound here.
    EXPECT_EQ(t.marginMm, 12.5);
    EXPECT_FALSE(t.landscape);
    ASSERT_EQ(t.columns.size(), 4u);
    EXPECT_EQ(t.columns[3].field, QStringLiteral("quota 13"));
    EXPECT_EQ(t.columns[3].caption, QStringLiteral("Ai tredici"));
    EXPECT_EQ(t.columns[3].alignment, Qt::AlignRight);
    // The quotes around the literal part belong to the pattern and must survive the parsing; the
    // number formatter needs them to tell text from digits.
    EXPECT_EQ(t.columns[3].format, "\"L. \"#,##0");
    EXPECT_EQ(t.columns[2].alignment, Qt::AlignHCenter);
    EXPECT_TRUE(t.hasHeadings());
    // The only column has an empty caption, so there is nothing to print as a heading.
    EXPECT_FALSE(report::parseTemplate(QStringLiteral("table: p\ncolumn: campo1 | | 50\n")).hasHeadings());
}

TEST(ReportTemplate, RefusesWhatItCannotReadNamingTheLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"table: t\ncolumn: a | A | 30\ncolour: red\n", "riga 3: chiave sconosciuta"},
        {"table: t\ncolumn: a | A\n", "riga 2: una colonna"},
        {"table: t\ncolumn: a | A | largo\n", "riga 2: larghezza non valido"},
        {"table: t\ncolumn: a | A | 30 | middle\n", "riga 2: allineamento"},
        {"table: t\ncolumn:  | A | 30\n", "colonna senza campo"},
        {"column: a | A | 30\n", "manca la tabella"},
        {"table: t\n", "nessuna colonna"},
        {"table: t\nfont: Arial\ncolumn: a | A | 30\n", "riga 2: il carattere"},
        {"table t\n", "riga 1: atteso"},
        {"table: t\noverflow: maybe\ncolumn: a | A | 30\n", "riga 2: overflow"},
        {"table: t\neven: b | ^x\ncolumn: a | A | 30\n", "riga 2: il campo \"b\" non è una colonna"},
        {"table: t\ncolumn: a | A | 30\neven: a | (x\n", "riga 3: espressione non valida"},
        {"table: t\ncolumn: a | A | 30\neven: a\n", "riga 3: even si scrive"},
    };
    for (const Case& c : cases) {
        try {
            report::parseTemplate(QString::fromUtf8(c.text), QStringLiteral("prova.rpt"));
            // Reached only when the parser did not throw. The failure is not fatal, so the
            // remaining cases are still tried.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const report::TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, so this demands that the message
            // begins with the name passed in, not merely that it contains it.
            EXPECT_EQ(std::string(e.what()).rfind("prova.rpt", 0), 0u) << e.what();
        }
    }
    // A file that cannot be opened gives the same exception type as a bad template, so a caller
    // needs one handler for both.
    EXPECT_THROW(report::loadTemplate(QStringLiteral("/nonexistent/x.rpt")), report::TemplateError);
}

TEST_F(ReportTest, PagesCarryTheHeaderTheHeadingsTheirRowsAndTheirNumber) {
    auto source = std::make_unique<CountingSource>(130);
    // The report takes ownership of the source; this plain pointer keeps the counters readable and
    // is valid as long as r lives.
    CountingSource* counted = source.get();
    report::Report r(twoColumns(), std::move(source));
    const int perPage = r.rowsPerPage();
    // The bounds guarantee more than one page, so that the page breaks are really tested: 31 to
    // 129 rows a page give between 5 and 2 pages.
    ASSERT_GT(perPage, 30);
    ASSERT_LT(perPage, 130);
    // Division rounded up: with 40 rows a page, (130 + 39) / 40 = 4, the last page holding 10
    // rows.
    const int pages = (130 + perPage - 1) / perPage;
    EXPECT_EQ(r.pageCount(), pages);

    const fs::path pdf = dir_ / "out.pdf";
    r.writePdf(QString::fromStdString(pdf.string()));
    ASSERT_EQ(pdfPages(pdf), pages);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfPage(pdf, p);
        EXPECT_TRUE(text.contains(QStringLiteral("Prova"))) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Riga"))) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Numero"))) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina %1 di %2").arg(p).arg(pages))) << p;
        // The page's first and last rows, and not the rows around it.
        const int first = (p - 1) * perPage + 1;
        // On the last page the product can pass the end; with 40 rows a page, page 4 would reach
        // 160, but the last row is 130.
        const int last = std::min(130, p * perPage);
        // The word boundaries matter: a plain search for R4 would also find R41.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bR%1\\b").arg(first)))) << p;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bR%1\\b").arg(last)))) << p;
        // On page 1 this looks for R0 and on the last page the next line looks for R131. Neither
        // row exists, so the two checks need no special case.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\bR%1\\b").arg(first - 1)))) << p;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\bR%1\\b").arg(last + 1)))) << p;
    }
    // Rows are asked for a page at a time, never all at once.
    EXPECT_EQ(counted->largest, perPage);
    // As many calls as pages means that counting the pages fetched no rows and that no page was
    // fetched twice.
    EXPECT_EQ(counted->calls, pages);
}

// Covers cells with and without a pattern. Column a is only 12 mm wide, to force the cut, and
// column c has no pattern, so its values show the default way of printing numbers and text.
TEST_F(ReportTest, NumbersFollowTheirPatternAndLongCellsAreCutWithAnEllipsis) {
    report::Template t =
        report::parseTemplate(QStringLiteral("title: T\ntable: t\ncolumn: a | A | 12\ncolumn: b | B | 40 | "
                                             "right | \"L. \"#,##0\ncolumn: c | C | 30\n"));
    // The last two rows hold the same small value once as a double and once as a float. Both must
    // print as 0,00001, which is why the count below is 2; a float widened to double before
    // printing would show extra digits.
    std::vector<report::Row> rows{
        {vb::Variant("UNA SQUADRA DAL NOME MOLTO LUNGO"), vb::Variant(520104000LL), vb::Variant(2.5)},
        {vb::Variant::null(), vb::Variant::null(), vb::Variant("testo")},
        {vb::Variant::null(), vb::Variant::null(), vb::Variant(0.00001)},
        {vb::Variant::null(), vb::Variant::null(), vb::Variant(1e-5f)},
    };
    report::Report r(std::move(t), std::make_unique<report::VectorRowSource>(std::move(rows)));
    const fs::path pdf = dir_ / "cells.pdf";
    r.writePdf(QString::fromStdString(pdf.string()));
    const QString text = pdfPage(pdf, 1);
    // The quoted "L. " is copied as it stands and #,##0 groups the digits by three, so 520104000
    // becomes L. 520.104.000.
    EXPECT_TRUE(text.contains(QStringLiteral("L. 520.104.000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2,5"))) << "a number without a pattern prints in full";
    EXPECT_EQ(text.count(QStringLiteral("0,00001")), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("E-"))) << "never in exponent form";
    EXPECT_TRUE(text.contains(QStringLiteral("…")));
    // The last word of the long name must be gone; the ellipsis alone would not prove that the
    // text was cut.
    EXPECT_FALSE(text.contains(QStringLiteral("LUNGO")));
    EXPECT_TRUE(text.contains(QStringLiteral("testo")));
}

TEST_F(ReportTest, WithOverflowALongTextRunsOnOverTheEmptyCellsAfterIt) {
    const QString lines = QStringLiteral("title: T\ntable: t\noverflow: yes\ncolumn: a | | 15\n"
                                         "column: b | | 20\ncolumn: c | | 20\ncolumn: d | | 20 | right\n");
    // Both states of the switch are checked: set by "overflow: yes", and off in kListing, which
    // has no such line.
    EXPECT_TRUE(report::parseTemplate(lines).overflow);
    EXPECT_FALSE(report::parseTemplate(QString::fromUtf8(kListing)).overflow);
    const vb::Variant none = vb::Variant::null();
    // In the first row the second cell is the one that runs on: the cells after it are a null and
    // an empty text, and both must count as empty. In the second row the "x" right after the long
    // text blocks it.
    std::vector<report::Row> rows{
        // Runs on over the empty (null or empty text) cells after it.
        {vb::Variant("LINK DEI FILTRI AND"), vb::Variant("Filtri: 1 2 3 Punti: 1 2 FINE"), none,
         vb::Variant("")},
        // A set cell stops it: cut with an ellipsis.
        {vb::Variant("SECONDA RIGA TRONCATA QUI"), vb::Variant("x"), none, none},
    };
    report::Report r(report::parseTemplate(lines),
                     std::make_unique<report::VectorRowSource>(std::move(rows)));
    const fs::path pdf = dir_ / "overflow.pdf";
    r.writePdf(QString::fromStdString(pdf.string()));
    const QString text = pdfPage(pdf, 1);
    // FINE ends the text of the second cell, so finding it shows that the text was drawn to its
    // end, beyond the 20 mm of its own column.
    EXPECT_TRUE(text.contains(QStringLiteral("Punti: 1 2 FINE"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("QUI"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("…")));
}

// The left edges of the words of page 1, in points, as pdftotext places them.
std::map<QString, double> wordLefts(const fs::path& pdf) {
    // With -bbox pdftotext writes one word element for each word with its coordinates in points,
    // which the pattern below picks apart.
    const QString xml =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    std::map<QString, double> out;
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // emplace keeps the first entry for a word and ignores later ones, so a test that measures
        // positions must give each cell a text of its own.
        out.emplace(m.captured(2), m.captured(1).toDouble());
    }
    return out;
}

TEST_F(ReportTest, TheRowsOfTheEvenLineStandInEvenColumnsAcrossThePage) {
    // A4 portrait, 10 mm margins: four even columns of 47.5 mm. The other rows keep 20/70/25/25.
    const QString lines =
        QStringLiteral("title: T\ntable: t\nmargin: 10\ncolumn: a | | 20\ncolumn: b | | 70\n"
                       "column: c | | 25\ncolumn: d | | 25\neven: A | ^[0-9]+:\n");
    const auto row = [](const char* a, const char* b, const char* c, const char* d) {
        return report::Row{vb::Variant(a), vb::Variant(b), vb::Variant(c), vb::Variant(d)};
    };
    // The first row does not match the pattern of the even line and keeps the column widths; the
    // other two start with a digit and a colon and match. The template writes the field as A while
    // the column is a, so the name must be found whatever its case.
    std::vector<report::Row> rows{row("PRIMA", "SECONDA", "TERZA", "QUARTA"), row("1:", "2:", "3:", "4:"),
                                  row("5:", "6:", "7:", "")};
    report::Report r(report::parseTemplate(lines),
                     std::make_unique<report::VectorRowSource>(std::move(rows)));
    const fs::path pdf = dir_ / "even.pdf";
    r.writePdf(QString::fromStdString(pdf.string()));
    const std::map<QString, double> at = wordLefts(pdf);
    // Points in a millimetre: 72 to the inch of 25.4 mm, so 47.5 mm is about 134.6 points.
    constexpr double mm = 72 / 25.4;
    const auto left = [&](const char* w) {
        const auto it = at.find(QString::fromLatin1(w));
        // A missing word gives -1, which lies far from any expected place, so it fails the check
        // instead of stopping the test.
        return it == at.end() ? -1.0 : it->second;
    };
    // Distances are measured from the first word of the first column, so the page margin and any
    // inset common to the cells cancel out.
    const double origin = left("PRIMA");
    ASSERT_GT(origin, 0);
    // Sums of the widths before each column: 20, then 20 + 70 = 90, then 90 + 25 = 115.
    const std::pair<const char*, double> own[] = {{"SECONDA", 20}, {"TERZA", 90}, {"QUARTA", 115}};
    for (const auto& [w, x] : own)
        EXPECT_NEAR(left(w) - origin, x * mm, 1) << w;
    // The 210 mm of A4 less two margins of 10 leave 190, a quarter of which is 47.5. The row "5:"
    // has an empty last cell and must still be split in four: "7:" stands at 95, not at two thirds
    // of the width.
    const std::pair<const char*, double> even[] = {{"1:", 0}, {"2:", 47.5}, {"3:", 95}, {"4:", 142.5},
                                                   {"5:", 0}, {"6:", 47.5}, {"7:", 95}};
    for (const auto& [w, x] : even)
        EXPECT_NEAR(left(w) - origin, x * mm, 1) << w;
}

// No rows would give zero pages by plain division; the report must still count one, so that the
// header and "Pagina 1 di 1" appear.
TEST_F(ReportTest, AReportWithoutRowsIsOnePageWithItsHeader) {
    report::Report r(twoColumns(), std::make_unique<report::VectorRowSource>(std::vector<report::Row>{}));
    EXPECT_EQ(r.pageCount(), 1);
    const fs::path pdf = dir_ / "empty.pdf";
    r.writePdf(QString::fromStdString(pdf.string()));
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfPage(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Prova")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 1 di 1")));
}

TEST_F(ReportTest, ATableSourceReadsTheTemplatesFieldsInItsOrderWhereverAPageStarts) {
    const std::string path = (dir_ / "arc.mdb").string();
    {
        // The block ends the life of this connection before the source opens the same file below.
        db::Database d = db::Database::create(path, ";pwd=segreto");
        d.executeScript(
            "CREATE TABLE tabprn (stagione TEXT, concorso INTEGER, colonna TEXT, [quota 13] NUMERIC);");
        // Stored out of order, with two equal keys that keep their stored order.
        d.execute("INSERT INTO tabprn VALUES ('2000-2001', 1, 'A', 10), ('1999-2000', 2, 'B', NULL),"
                  " ('1999-2000', 5, 'C', 30), ('2000-2001', 1, 'D', 40)");
    }
    // Sorted by stagione and then by concorso downwards, the stored rows A, B, C, D come out as C,
    // B, A, D: 1999-2000 with 5 and 2, then 2000-2001 with two equal keys in stored order.
    report::Template t = report::parseTemplate(QString::fromUtf8(kListing));
    report::TableRowSource src(db::Database::open(path, ";pwd=segreto"), t);
    EXPECT_EQ(src.rowCount(), 4);
    std::vector<report::Row> out;
    // Index 2 is colonna, because a row holds its values in the order of the template's columns.
    const auto third = [&](const report::Row& row) { return row[2].toString(); };
    src.rows(0, 2, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(third(out[0]), "C");
    EXPECT_EQ(third(out[1]), "B");
    src.rows(2, 2, out); // the next page goes on
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(third(out[0]), "A");
    EXPECT_EQ(third(out[1]), "D");
    EXPECT_EQ(out[1][3].toDouble(), 40);
    // Ten rows are asked for from index 1 of four, so three come back; the source must also cope
    // with a start before the place it had reached.
    src.rows(1, 10, out); // a jump back
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(third(out[0]), "B");
    EXPECT_TRUE(out[0][3].isNull());
    // A start equal to the row count is allowed and empties the vector, which still held three
    // rows from the call before.
    src.rows(4, 5, out);
    EXPECT_TRUE(out.empty());

    // The double quote would close a quoted name early. Taken whole, the text matches no column of
    // tabprn, so building the source must throw.
    t.columns[1].field = QStringLiteral("concorso\" FROM tabprn; --");
    EXPECT_THROW(report::TableRowSource(db::Database::open(path, ";pwd=segreto"), t), db::Error)
        << "a field name is a name, never statement text";
}

TEST_F(ReportTest, ThePrinterPrintsEveryPageOrTheChosenRange) {
    report::Report r(twoColumns(), std::make_unique<CountingSource>(200));
    // The range 2 to 3 printed further down needs a third page to exist.
    ASSERT_GE(r.pageCount(), 3);
    const fs::path all = dir_ / "all.pdf";
    {
        // The responder answers the printer dialog in place of a user, and its block ends before
        // the next responder is made.
        DialogResponder answers{Answer::ofFile(QString::fromStdString(all.string()))};
        ASSERT_TRUE(report::printWithDialog(r));
        EXPECT_EQ(answers.last().kind, dialogs::DialogKind::Printer);
    }
    EXPECT_EQ(pdfPages(all), r.pageCount());
    EXPECT_TRUE(pdfPage(all, 1).contains(QStringLiteral("Pagina 1 di")));

    QPrinter printer(QPrinter::HighResolution);
    const fs::path some = dir_ / "range.pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(some.string()));
    printer.setPrintRange(QPrinter::PageRange);
    // Pages count from 1 and both ends are included, so 2 to 3 gives two pages.
    printer.setFromTo(2, 3);
    r.print(printer);
    EXPECT_EQ(pdfPages(some), 2);
    // The first page in the file is still numbered 2: a range keeps the numbering of the whole
    // report.
    EXPECT_TRUE(pdfPage(some, 1).contains(QStringLiteral("Pagina 2 di")));

    DialogResponder cancel{Answer::cancel()};
    // Cancelling is reported by the return value, not by an exception.
    EXPECT_FALSE(report::printWithDialog(r));
}

TEST_F(ReportTest, ThePreviewOpensOverTheProgramsWindowAndInsideTheScreen) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The window the user works in, near the screen's top left corner (where the main window
    // stands) and then at its bottom right.
    forms::Form main;
    // A quarter of the screen each way leaves the two positions below well apart.
    main.resize(room.width() / 4, room.height() / 4);
    const QPoint topLeft = room.topLeft() + QPoint(20, 20);
    // The window ends a few pixels short of the screen's corner. On a 1000 by 800 screen at the
    // origin it measures 250 by 200 and stands at 999 - 260 = 739 and 799 - 230 = 569.
    const QPoint corner = room.bottomRight() - QPoint(main.width() + 10, main.height() + 30);
    for (const QPoint at : {topLeft, corner}) {
        SCOPED_TRACE(at == topLeft ? "top left" : "bottom right");
        main.move(at);
        main.show();
        main.activate();
        // Makes the form Qt's active window directly, whatever the window system does with the
        // request to activate it.
        QApplication::setActiveWindow(&main);
        auto* w = report::showPreview(
            std::make_unique<report::Report>(twoColumns(), std::make_unique<CountingSource>(30)));
        // Pending show and move events have to be handled before the frame is measured.
        QCoreApplication::processEvents();
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(room.contains(frame)) << "inside the screen";
        EXPECT_TRUE(frame.intersects(main.frameGeometry())) << "over the window";
        // Only here is there room below and to the right, so only here is the small step from the
        // window's corner demanded. At the bottom right the preview has to move back to fit the
        // screen.
        if (at == topLeft) {
            const QPoint step = frame.topLeft() - main.frameGeometry().topLeft();
            EXPECT_GT(step.x(), 0);
            EXPECT_GT(step.y(), 0);
            EXPECT_LE(step.manhattanLength(), 80) << "at the window's corner";
        }
        w->close();
        QCoreApplication::processEvents();
    }
}

// Drives the preview through its buttons. page() counts from 0 while the label counts from 1, so
// the first page is 0 and reads "Pagina 1".
TEST_F(ReportTest, ThePreviewMovesThroughThePagesAndExportsThemAll) {
    auto* w = report::showPreview(
        std::make_unique<report::Report>(twoColumns(), std::make_unique<CountingSource>(300)));
    const int pages = w->report().pageCount();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Anteprima di stampa - Prova"));
    EXPECT_EQ(w->lblPage->text(), QStringLiteral("Pagina 1 di %1").arg(pages));
    EXPECT_FALSE(w->cmdPrevious->isEnabled());
    w->cmdNext->click();
    EXPECT_EQ(w->page(), 1);
    w->cmdLast->click();
    // arg() replaces every %1 at once, so with 7 pages the expected text is "Pagina 7 di 7".
    EXPECT_EQ(w->lblPage->text(), QStringLiteral("Pagina %1 di %1").arg(pages));
    EXPECT_FALSE(w->cmdNext->isEnabled());
    w->cmdFirst->click();
    EXPECT_EQ(w->page(), 0);
    w->cboZoom->setCurrentIndex(w->cboZoom->findText(QStringLiteral("100%")));
    // Rendering into a pixmap forces a paint at the chosen zoom without waiting for the screen.
    w->grab(); // draws the page

    const fs::path pdf = dir_ / "Prova.pdf";
    {
        DialogResponder answers{Answer::ofFile(QString::fromStdString(pdf.string()))};
        w->cmdExport->click();
        EXPECT_EQ(answers.last().kind, dialogs::DialogKind::SaveFile);
        // The name offered in the dialog comes from the report's title, with the extension added.
        EXPECT_EQ(answers.last().fileName, QStringLiteral("Prova.pdf"));
    }
    EXPECT_EQ(pdfPages(pdf), pages);
    {
        // A cancelled print must leave the window open, as the steps below still use it.
        DialogResponder answers{Answer::cancel()};
        w->cmdPrint->click();
        EXPECT_EQ(answers.last().kind, dialogs::DialogKind::Printer);
    }
    // A QPointer turns null when its object is destroyed, which makes it possible to ask about the
    // window after w itself has become invalid.
    QPointer<report::PreviewWindow> alive(w);
    w->cmdClose->click();
    // Deferred deletions normally wait for the event loop, which does not run here, so they are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(ReportTest, APdfThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    report::Report r(twoColumns(), std::make_unique<CountingSource>(5));
    // The folder does not exist, so the write fails whatever rights the user running the tests
    // has.
    EXPECT_THROW(r.writePdf(QStringLiteral("/nonexistent/folder/x.pdf")), report::ReportError);
}

} // namespace
