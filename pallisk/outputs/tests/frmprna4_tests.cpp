// The sheet report window over a real program folder: the lines written into prospetto for the
// development on screen and for a development file with its system file read apart, the range
// check, nothing at all without a choice, a fresh sheet at every report, an empty development
// file, a missing template, and the report printed into a PDF file read back as text.

#include "db/database.h"
#include "db/statement.h"
#include "forms/spinner.h"
#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/SystemFile.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/outputs/ui/frmprna4.h"

#include <QCheckBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// The fixture drives the real report window over a program folder on disk, so a test checks both
// what the window shows and what it leaves in the database. Development rows come either from a
// function put in place of the screen or from a file written by the program's own writer. Both the
// source of rows and the model are shared by the whole program, which is why each test sets them
// up again and clears them.
class SheetWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmprna4");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
        // The system on the board: nine numbers, integral, no condition.
        pallisk::Module1& m = pallisk::model();
        // The count and the numbers go together: giocati is filled from index 1, so entries 1 to 9
        // hold the numbers 1 to 9. The summary line "BASE:" is later expected to list exactly
        // these.
        m.nGiocati = 9;
        for (int i = 1; i <= 9; ++i)
            m.giocati(static_cast<std::size_t>(i)) = static_cast<pallisk::Integer>(i);
        m.garanzia = 6;
        // The price of one sestina enters the cost line: 84 sestine at 800 make the 67.200
        // expected in the first test.
        m.prezzo = 800;
    }
    // The order matters. The window goes first, if it still exists, then the row source it may
    // call, then the program with its open files; pending events are run before the folder is
    // deleted, so nothing should still be using it.
    void TearDown() override {
        if (w_) w_->unload();
        pallisk::FinestraStampa::setSviluppoSchermo({});
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    // Stands in for a development on screen. Row k counts from 0 and holds 1 2 3 4 5 and k + 6, so
    // the sestina printed as number 3 is row 2 and ends in 8. That makes each line on the sheet
    // traceable to its row. The row count is captured by value because the window calls the
    // function after this method has returned.
    pallisk::frmprna4* openOnScreen(long long rows) {
        pallisk::FinestraStampa::setSviluppoSchermo([rows]() -> std::optional<pallisk::RigheSviluppo> {
            return pallisk::RigheSviluppo{
                rows, [](long long k) { return std::array<int, 6>{1, 2, 3, 4, 5, static_cast<int>(k) + 6}; }};
        });
        w_ = pallisk::mostraReport(main_, {1, {}, {}});
        return w_;
    }
    // Writes a development file whose rows differ from those on screen: 10 20 30 40 50 and k + 51,
    // so five rows end in 51 to 55. A test can then tell from the numbers which source was read.
    std::string svi(const char* name, long long rows) {
        const std::string p = (folder_ / name).string();
        pallisk::RigheSviluppo src{
            rows,
            [](long long k) { return std::array<int, 6>{10, 20, 30, 40, 50, static_cast<int>(k) + 51}; }};
        pallisk::scriviSviluppo(p, pallisk::connect(pallisk::PasswordKey::Archive), src,
                                [](long long) { return true; });
        return p;
    }
    // The sheet's rows, "|" between fields, "~" for an unset one.
    std::vector<std::string> sheet() const {
        db::Database d = db::Database::open((folder_ / "stama4.mdb").string(),
                                            pallisk::connect(pallisk::PasswordKey::Report));
        // Ordering by rowid gives the lines back in the order they were inserted, which the tests
        // rely on when they address rows by position.
        db::Statement s = d.prepare("SELECT campo1, campo2, campo3, campo4 FROM prospetto ORDER BY rowid");
        std::vector<std::string> out;
        while (s.step()) {
            std::string t;
            // An unset field must stay distinct from an empty one: a null shows as "~", while an
            // empty text leaves nothing between the bars.
            for (int c = 0; c < 4; ++c)
                t += (c ? "|" : "") + (s.columnIsNull(c) ? std::string("~") : s.columnText(c));
            out.push_back(t);
        }
        return out;
    }
    // Runs the report straight into a PDF file and gives its text.
    QString printToPdf(pallisk::frmprna4* w, std::initializer_list<Answer> before = {}) {
        const QString pdf = QString::fromStdString((folder_ / "report.pdf").string());
        // The old file goes first, so that a second report in the same test cannot pass by reading
        // back the pages of the first.
        fs::remove(pdf.toStdString());
        w->Option4->setChecked(true);
        // Answers are used in order: the dialogs a test expects before printing take theirs from
        // the list, and the print dialog then gets the file name.
        DialogResponder r(before);
        r.then(Answer::ofFile(pdf));
        EXPECT_TRUE(w->Command1_Click());
        QProcess p;
        // This needs the pdftotext program on the search path. The layout option keeps the columns
        // side by side, and the final dash sends the text to standard output, where it is read
        // below.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    fs::path folder_;
    QWidget* main_ = nullptr;
    QPointer<pallisk::frmprna4> w_;
};

TEST_F(SheetWindowTest, TheSummaryAndTheSestineOfARangeReachThePdf) {
    // Italian grouping writes 67200 as 67.200, the form the cost line is compared with. The
    // default locale belongs to the whole process, so the test puts the C locale back at its end.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    pallisk::frmprna4* w = openOnScreen(84);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Stampa report"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("84"));
    forms::testing::saveScreenshot(w, QStringLiteral("pallisk-frmprna4"));
    w->Check2->setChecked(true);
    w->Text1->setText(QStringLiteral("3"));
    w->Text2->setText(QStringLiteral("9"));
    const QString text = printToPdf(w);
    const std::vector<std::string> rows = sheet();
    // The summary takes 31 rows, the development block 4 and the closing block 5. Sestine 3 to 9
    // are seven, set four to a row, so they fill one row and three fields of the next; the fourth
    // stays unset.
    ASSERT_EQ(rows.size(), 31u + 4u + 5u);
    EXPECT_EQ(rows[0], "BASE:|1, 2, 3, 4, 5, 6, 7, 8, 9|~|~");
    EXPECT_EQ(rows[31], "SVILUPPO:|~|~|~");
    EXPECT_EQ(rows[33], "3:  1 2 3 4 5 8|4:  1 2 3 4 5 9|5:  1 2 3 4 5 10|6:  1 2 3 4 5 11");
    EXPECT_EQ(rows[34], "7:  1 2 3 4 5 12|8:  1 2 3 4 5 13|9:  1 2 3 4 5 14|~");
    EXPECT_EQ(rows[37], "SESTINE FINALI: 84|~|~|~");
    EXPECT_EQ(rows[38], "SESTINE STAMPATE: 7|~|~|~");
    // The cost covers all 84 sestine, not the 7 printed, which would give only 5.600.
    EXPECT_EQ(rows[39], "COSTO  £ 67.200|~|~|~");
    // The text as read back, runs of blanks made one.
    const QString words = text.simplified();
    for (const char* line :
         {"BASE: 1, 2, 3, 4, 5, 6, 7, 8, 9", "Garanzia: 6", "3: 1 2 3 4 5 8", "9: 1 2 3 4 5 14",
          "SESTINE FINALI: 84", "SESTINE STAMPATE: 7", "COSTO £ 67.200"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // A second report holds only its own lines.
    w->Check2->setChecked(false);
    // Without the development block and the line counting the printed sestine, 35 rows are left of
    // the 40. Rows kept from the first report would push the count above that.
    printToPdf(w);
    EXPECT_EQ(sheet().size(), 31u + 4u);
    QLocale::setDefault(QLocale::c());
}

TEST_F(SheetWindowTest, NoChoiceDoesNothingAndARefusedRangeWarnsAndWritesNothing) {
    pallisk::frmprna4* w = openOnScreen(7);
    ASSERT_NE(w, nullptr);
    // With both boxes clear there is nothing to print, so the command must return false without a
    // dialog and without touching the table.
    w->Check1->setChecked(false);
    DialogResponder none;
    EXPECT_FALSE(w->Command1_Click());
    EXPECT_TRUE(none.shown().empty());
    EXPECT_TRUE(sheet().empty());

    w->Check2->setChecked(true);
    // Only seven sestine exist, so a start of 8 is out of range. One warning appears and the box
    // goes back to 1.
    w->Text1->setText(QStringLiteral("8"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    EXPECT_FALSE(w->Command1_Click());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_TRUE(sheet().empty());
}

TEST_F(SheetWindowTest, ADevelopmentFileTakesItsSummaryFromASystemFileReadApart) {
    const std::string file = svi("prova.svi", 5);
    pallisk::Sistema s;
    s.giocati = {10, 20, 30, 40, 50, 51, 52, 53, 54, 55};
    s.garanzia = 6;
    pallisk::Module1 other;
    other.garanzia = 6;
    // The fixed number 10 is set only in this separate model and saved from it. Finding it on the
    // sheet proves that the summary came from the file, since the board has no fixed numbers.
    other.cond.nFissi = 1;
    other.cond.fissi(1) = 10;
    pallisk::scriviSistema((folder_ / "prova.se8").string(), pallisk::righeSistema(s.giocati, other));

    w_ = pallisk::mostraReport(main_, {0, QString::fromStdString(file), {}});
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->Text2->text(), QStringLiteral("5"));
    {
        // Cancelling the request for the system file ends the command with nothing written. Each
        // responder has its own block, so it is gone before the next one is made.
        DialogResponder r{Answer::cancel()};
        EXPECT_FALSE(w_->Command1_Click());
        EXPECT_EQ(r.last().title, QStringLiteral("Apri il prospetto per la stampa"));
        EXPECT_EQ(r.last().filter, QStringLiteral("Sviluppo (*.se8)|*.se8"));
    }
    {
        // The development file itself is offered as the system file. It must be refused with a
        // message, again before any row is written.
        DialogResponder r{Answer::ofFile(QString::fromStdString(file)), Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(w_->Command1_Click());
        EXPECT_EQ(r.last().text, QStringLiteral("File non valido"));
        EXPECT_EQ(r.last().title, QStringLiteral("STAMPA"));
    }
    EXPECT_TRUE(sheet().empty());
    printToPdf(w_, {Answer::ofFile(QString::fromStdString((folder_ / "prova.se8").string()))});
    const std::vector<std::string> rows = sheet();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "BASE:|10, 20, 30, 40, 50, 51, 52, 53, 54, 55|~|~");
    EXPECT_EQ(rows[2], "Fisse: |10|~|~");
    // Counted from the end, because the length of the summary is not what is tested here. The 5 is
    // the row count of the development file.
    EXPECT_EQ(rows[rows.size() - 2], "SESTINE FINALI: 5|~|~|~");
    // The system on the board stays.
    EXPECT_EQ(pallisk::model().nGiocati, 9);
    EXPECT_EQ(pallisk::model().cond.nFissi, 0);
}

// With no rows there is no valid range, so its controls are disabled. The summary can still be
// printed, and the count and cost lines keep their labels with no figure after them, not a zero.
TEST_F(SheetWindowTest, AnEmptyDevelopmentFileDisablesTheRangeAndPrintsNoCount) {
    const std::string file = svi("vuoto.svi", 0);
    w_ = pallisk::mostraReport(main_, {0, QString::fromStdString(file), {}});
    ASSERT_NE(w_, nullptr);
    EXPECT_FALSE(w_->Check2->isEnabled());
    EXPECT_FALSE(w_->Text1->isEnabled());
    w_->Check1->setChecked(true);
    pallisk::Sistema s;
    pallisk::Module1 other;
    other.garanzia = 6;
    pallisk::scriviSistema((folder_ / "s.se8").string(), pallisk::righeSistema({1, 2, 3, 4, 5, 6}, other));
    printToPdf(w_, {Answer::ofFile(QString::fromStdString((folder_ / "s.se8").string()))});
    const std::vector<std::string> rows = sheet();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], "SESTINE FINALI: |~|~|~");
    EXPECT_EQ(rows.back(), "COSTO  £ |~|~|~");
}

TEST_F(SheetWindowTest, AMissingTemplateIsReportedOnce) {
    pallisk::frmprna4* w = openOnScreen(7);
    ASSERT_NE(w, nullptr);
    // The template is removed after the window has opened, so its absence is met only when the
    // report is started. The single message must name the file.
    fs::remove(folder_ / "stama4.ris");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    EXPECT_FALSE(w->Command1_Click());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_NE(r.last().text.indexOf(QStringLiteral("stama4.ris")), -1);
}

} // namespace
