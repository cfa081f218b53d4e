// The slip window over a recording printer: "Tutte" and the single-slip walk over 7 and 10
// sestine, the marks of one sestina, the range check with its warning, a development file as the
// source, a new origin from the settings, and the slips written into a PDF file.

#include "db/database.h"
#include "forms/spinner.h"
#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/outputs/Schedine.h"
#include "pallisk/outputs/ui/frmprnsc.h"
#include "print/target.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// The fixture opens the slip window over made-up rows or a development file. Most tests put a
// recorder in place of the printer and compare the drawing calls of each job, so positions and
// texts can be checked exactly without paper.
class SlipWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmprnsc");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
    }
    // The window is unloaded before its row source is cleared and the program shut down. The
    // folder is removed last, once pending events have been run.
    void TearDown() override {
        if (w_) w_->unload();
        pallisk::FinestraStampa::setSviluppoSchermo({});
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    // The development on screen: `rows` sestine, row k the numbers k+1 .. k+6 of a 90 cycle.
    pallisk::frmprnsc* openOnScreen(long long rows, std::vector<std::array<int, 6>> fixed = {}) {
        // Both the row count and the fixed rows are copied into the functions, since the window
        // reads rows long after this method has returned.
        pallisk::FinestraStampa::setSviluppoSchermo([rows, fixed]() -> std::optional<pallisk::RigheSviluppo> {
            return pallisk::RigheSviluppo{rows, [fixed](long long k) {
                                              // Given rows come first and the cycle fills the
                                              // rest. The remainder keeps numbers within 1 to 90:
                                              // row 5 is 6 to 11, while row 85 is 86 to 90
                                              // followed by 1.
                                              if (static_cast<std::size_t>(k) < fixed.size())
                                                  return fixed[static_cast<std::size_t>(k)];
                                              std::array<int, 6> a{};
                                              for (int i = 0; i < 6; ++i)
                                                  a[static_cast<std::size_t>(i)] =
                                                      static_cast<int>((k + i) % 90 + 1);
                                              return a;
                                          }};
        });
        w_ = pallisk::mostraSchedine(main_, {1, {}, {}});
        return w_;
    }
    // The texts of a recorded slip, and its marks as (x, y).
    static std::vector<std::string> texts(const print::RecordingDevice::Job& j) {
        std::vector<std::string> t;
        for (const print::Call& c : j.pages.at(0))
            if (c.kind == print::Call::Kind::Text) t.push_back(c.text.toStdString());
        return t;
    }
    // Each mark is drawn as a picture, so the pictures in drawing order give the marked boxes,
    // panel after panel.
    static std::vector<QPoint> marks(const print::RecordingDevice::Job& j) {
        std::vector<QPoint> p;
        for (const print::Call& c : j.pages.at(0))
            if (c.kind == print::Call::Kind::Picture) p.push_back(c.posTw());
        return p;
    }

    fs::path folder_;
    QWidget* main_ = nullptr;
    QPointer<pallisk::frmprnsc> w_;
};

TEST_F(SlipWindowTest, TuttePrintsOneJobASlipOfUpToFivePanelsWithItsHeader) {
    pallisk::frmprnsc* w = openOnScreen(7);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Stampa schedine"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("7"));
    forms::testing::saveScreenshot(w, QStringLiteral("pallisk-frmprnsc"));
    w->Option4->click();
    print::Recorder rec;
    // One OK is queued for the whole run: two slips are printed, but the dialog is expected only
    // once.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    // Seven sestine at five to a slip make two slips. The first has 5 x 6 = 30 marks and the
    // second 2 x 6 = 12. Each header ends with the numbers of its first and last sestina, 1 and 5,
    // then 6 and 7.
    ASSERT_EQ(rec.jobs().size(), 2u);
    EXPECT_TRUE(rec.jobs()[0].ended);
    EXPECT_EQ(marks(rec.jobs()[0]).size(), 30u);
    EXPECT_EQ(marks(rec.jobs()[1]).size(), 12u);
    EXPECT_EQ(texts(rec.jobs()[0]), (std::vector<std::string>{"Pall", "isk", "1", "5"}));
    EXPECT_EQ(texts(rec.jobs()[1]), (std::vector<std::string>{"Pall", "isk", "6", "7"}));
    // The second slip's sestine stand in its first two panels: 6..11 and 7..12.
    const pallisk::GeometriaSchedina g{200, 1000, 280, 170};
    // The arguments are the geometry, the number to mark and the panel counted from 1. The slip
    // starts with number 6 in panel 1 and ends with number 12 in panel 2.
    const pallisk::Punto first = pallisk::posizioneSegno(g, 6, 1);
    EXPECT_EQ(marks(rec.jobs()[1])[0], QPoint(static_cast<int>(first.x), static_cast<int>(first.y)));
    const pallisk::Punto last = pallisk::posizioneSegno(g, 12, 2);
    EXPECT_EQ(marks(rec.jobs()[1]).back(), QPoint(static_cast<int>(last.x), static_cast<int>(last.y)));
    // Repeating belongs to the walk slip by slip, so it stays disabled after everything has been
    // printed at once.
    EXPECT_FALSE(w->Command6->isEnabled());
}

TEST_F(SlipWindowTest, TheSingleSlipWalkPrintsOneSlipAPressAndStartsOver) {
    // Seven sestine leave the second slip part filled and ten fill it exactly. The case of ten
    // shows that a multiple of five does not add an empty third slip.
    for (const auto& [rows, second] : std::vector<std::pair<long long, std::string>>{{7, "7"}, {10, "10"}}) {
        pallisk::frmprnsc* w = openOnScreen(rows);
        ASSERT_NE(w, nullptr);
        print::Recorder rec;
        // A function answers every dialog with OK, so the test does not depend on how many the
        // presses bring up.
        DialogResponder r([](const dialogs::ShownDialog&) { return Answer::ofButton(dialogs::vbOK); });
        // The caption tells where the walk stands. The first press prints 1 to 5 and offers the
        // next slip; the second prints the last slip and returns to the starting caption; the
        // third therefore prints 1 to 5 again. The repeat button then adds a fourth job equal to
        // the third.
        w->Command1->click();
        EXPECT_EQ(w->Command1->text(), QStringLiteral("S&ucc."));
        EXPECT_TRUE(w->Command6->isEnabled());
        w->Command1->click();
        EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
        w->Command1->click();
        w->Command6->click();
        ASSERT_EQ(rec.jobs().size(), 4u);
        EXPECT_EQ(texts(rec.jobs()[0]).back(), "5");
        // In the header texts, index 2 is the first sestina on the slip and the last entry is the
        // final one.
        EXPECT_EQ(texts(rec.jobs()[1])[2], "6");
        EXPECT_EQ(texts(rec.jobs()[1]).back(), second);
        EXPECT_EQ(texts(rec.jobs()[2]).back(), "5");
        EXPECT_EQ(texts(rec.jobs()[3]), texts(rec.jobs()[2])); // "&Ripeti"
        // Changing a box restarts the walk.
        w->Command1->click();
        w->Text2->setText(QStringLiteral("3"));
        EXPECT_EQ(w->Command1->text(), QStringLiteral("&Stampa"));
        EXPECT_FALSE(w->Command6->isEnabled());
        // The next round replaces the window pointer, and TearDown unloads only the window it
        // holds at the end, so each round closes its own.
        w->unload();
        forms::testing::settle();
    }
}

TEST_F(SlipWindowTest, ASestinaIsMarkedAtTheBoxesOfItsNumbersAtTheOriginInForce) {
    // The numbers are given out of order on purpose: the marks are expected in ascending order, 3
    // first and 90 last.
    pallisk::frmprnsc* w = openOnScreen(1, {{45, 3, 90, 17, 8, 22}});
    ASSERT_NE(w, nullptr);
    // The origin changes while the window is already open, so the slip is right only if the value
    // is read at printing time and not kept from the opening.
    pallisk::model().origX = 300; // as saved by the settings window since the opening
    print::Recorder rec;
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(rec.jobs().size(), 1u);
    const pallisk::GeometriaSchedina g{300, 1000, 280, 170};
    std::vector<QPoint> expected;
    for (int n : {3, 8, 17, 22, 45, 90}) {
        const pallisk::Punto p = pallisk::posizioneSegno(g, n, 1);
        expected.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    EXPECT_EQ(marks(rec.jobs()[0]), expected);
    // A fixed figure guards against the expected list and the program sharing one wrong formula:
    // number 3 lies ten steps of 280 to the right of the origin 300, at x = 3100, on the top line
    // y = 1000.
    EXPECT_EQ(expected[0], QPoint(300 + 280 * 10, 1000));
}

TEST_F(SlipWindowTest, ARangeOutsideTheSestineIsRefusedAndTheBoxesGetTheOldRangeBack) {
    pallisk::frmprnsc* w = openOnScreen(7);
    ASSERT_NE(w, nullptr);
    print::Recorder rec;
    // Three ways to be out of range with seven sestine: a start beyond the last, an empty start,
    // and an end before the start. Each gives one warning and puts 1 and 7 back, so every round
    // begins from a valid range.
    for (const auto& [da, a] :
         std::vector<std::pair<std::string, std::string>>{{"8", "8"}, {"", "3"}, {"5", "4"}}) {
        w->Text1->setText(QString::fromStdString(da));
        w->Text2->setText(QString::fromStdString(a));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u) << da;
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
        EXPECT_EQ(w->Text2->text(), QStringLiteral("7"));
    }
    // The recorder lives across all three rounds, so a job started by any of them would show here.
    EXPECT_TRUE(rec.jobs().empty());
}

TEST_F(SlipWindowTest, ADevelopmentFileIsPrintedIntoAPdfFile) {
    const std::string svi = (folder_ / "prova.svi").string();
    pallisk::RigheSviluppo src{
        3, [](long long k) { return std::array<int, 6>{1, 2, 3, 4, 5, static_cast<int>(k) + 6}; }};
    pallisk::scriviSviluppo(svi, pallisk::connect(pallisk::PasswordKey::Archive), src,
                            [](long long) { return true; });
    w_ = pallisk::mostraSchedine(main_, {0, QString::fromStdString(svi), {}});
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w_->Text2->text(), QStringLiteral("3"));
    const QString pdf = QString::fromStdString((folder_ / "schedine.pdf").string());
    // No recorder is set here, so the slips go through the real printing path, and the printer
    // dialog is answered with the file to write.
    DialogResponder r{Answer::ofFile(pdf)};
    w_->Command1->click();
    EXPECT_TRUE(r.shown().size() == 1u && r.last().kind == dialogs::DialogKind::Printer);
    // Asking for the size throws if the file was never made, so both a missing and an empty file
    // fail the test.
    EXPECT_GT(fs::file_size(pdf.toStdString()), 0u);
}

TEST_F(SlipWindowTest, AFileThatCannotBeReadIsReportedAndLeavesTheBoxesEmpty) {
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w_ = pallisk::mostraSchedine(main_, {0, QString::fromStdString((folder_ / "manca.svi").string()), {}});
    ASSERT_EQ(r.shown().size(), 1u);
    // The underscores are removed before the comparison because the box may show them as blanks to
    // fill in.
    EXPECT_TRUE(w_->Text1->text().trimmed().remove(QLatin1Char('_')).isEmpty());
}

TEST_F(SlipWindowTest, ARangeOfThousandsOfSlipsAsksBeforePrinting) {
    // Five sestine fill a slip, so this makes kMoltePagine + 1 slips, one more than the constant.
    // The rows are computed on demand, so the large count costs no memory.
    pallisk::frmprnsc* w = openOnScreen(5 * (pallisk::kMoltePagine + 1));
    ASSERT_NE(w, nullptr);
    w->Option4->click();
    print::Recorder rec;
    // The answer No must stop the run before its first job.
    DialogResponder r{Answer::ofButton(dialogs::vbNo)};
    w->Command1->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().kind, dialogs::DialogKind::MessageBox);
    EXPECT_TRUE(rec.jobs().empty());
}

TEST_F(SlipWindowTest, TheMainWindowsSlipCommandOpensTheWindowOverTheFileChosen) {
    const std::string svi = (folder_ / "menu.svi").string();
    pallisk::RigheSviluppo src{2, [](long long) { return std::array<int, 6>{1, 2, 3, 4, 5, 6}; }};
    pallisk::scriviSviluppo(svi, pallisk::connect(pallisk::PasswordKey::Archive), src,
                            [](long long) { return true; });
    DialogResponder r{Answer::ofFile(QString::fromStdString(svi))};
    pallisk::frmMain::open(pallisk::Command::StampaSchedina);
    forms::testing::settle();
    // The window is opened by the menu command and not by the test, so it is looked up by name
    // among the children of the main window. The pointer is kept so that TearDown can unload it.
    w_ = main_->findChild<pallisk::frmprnsc*>(QStringLiteral("frmprnsc"));
    ASSERT_NE(w_, nullptr);
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(w_->Text2->text(), QStringLiteral("2"));
}

TEST_F(SlipWindowTest, AFileNumberedWithGapsRefusesARangeUpToItsLastNumber) {
    const std::string svi = (folder_ / "lacune.svi").string();
    {
        // The table is written by hand to get numbers with a gap: three rows numbered 1, 2 and 5.
        // The inner block closes the database before the window opens the same file.
        db::Database d = db::Database::create(svi, pallisk::connect(pallisk::PasswordKey::Archive));
        d.executeScript(
            "CREATE TABLE Sviluppo (num1 INTEGER, num2 INTEGER, num3 INTEGER, num4 INTEGER, num5 INTEGER, "
            "num6 INTEGER, Sestina INTEGER);"
            "INSERT INTO Sviluppo VALUES (1, 2, 3, 4, 5, 6, 1), (1, 2, 3, 4, 5, 7, 2), (1, 2, 3, 4, 5, 8, "
            "5);");
    }
    w_ = pallisk::mostraSchedine(main_, {0, QString::fromStdString(svi), {}});
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->Text1->text(), QStringLiteral("1"));
    // The box offers the last number, 5, although there are only three rows. Printing 1 to 5 is
    // therefore refused, and the boxes get the same offer back.
    EXPECT_EQ(w_->Text2->text(), QStringLiteral("5"));
    print::Recorder rec;
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w_->Command1->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(w_->Text2->text(), QStringLiteral("5"));
    EXPECT_TRUE(rec.jobs().empty());
}

} // namespace
