// The print-settings window: "stampa.dat" read, defaulted and written (the X shift negated), the
// boxes' limits and refusals, and the cycle of the mark symbol.

#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/ui/Form1.h"
#include "fendril/core/ui/Form2.h"
#include "fendril/core/ui/Main.h"
#include "fendril/outputs/Slip.h"
#include "fendril/outputs/ui/Form6.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Runs the program itself in a folder of its own and reaches the settings window through the main
// window's menu handler, so opening, disabling the main window and file access are tested
// together. put() prepares the file before open(), and stored() reads what the window has written.
class Form6Test : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = program::testing::startProgramRun(FENDRIL_PROGRAM_DIR, "fendril", "form6",
                                                   [] { resetModelForTests(); });
        DialogResponder none;
        main = program::testing::startPastTheSplash(&Main, &windows, folder);
    }
    void TearDown() override {
        shutdown();
        QCoreApplication::processEvents();
        // The folder goes last, after the shutdown and the events still pending.
        std::filesystem::remove_all(folder);
    }
    std::string stampa() const { return (folder / kStampaFile).string(); }
    // Binary mode keeps "\r\n" as given; text mode on Windows would turn it into "\r\r\n". The
    // temporary stream closes at the end of the statement, so the file is complete when the window
    // reads it.
    void put(const char* text) const { std::ofstream(stampa(), std::ios::binary) << text; }
    // Uses the strict reader, so a missing file or a value out of range fails the test. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    PrintSettings stored() const {
        PrintSettings s;
        EXPECT_TRUE(readPrintSettings(stampa(), s));
        return s;
    }
    Form6& open() {
        main->mnuimposta_Click();
        return *main->form6();
    }

    std::filesystem::path folder;
    Form2* main = nullptr;
};

TEST_F(Form6Test, MissingOrBadFileIsDefaulted) {
    // Three ways to fail the strict read: no file at all, symbol 7 outside 0..3, and one line
    // instead of three.
    for (const char* bad :
         std::initializer_list<const char*>{nullptr, " 0 \r\n 0 \r\n 7 \r\n", " 100 \r\n"}) {
        // The previous pass has left a file of defaults behind, which would hide the case without
        // a file.
        std::filesystem::remove(stampa());
        if (bad) put(bad);
        Form6& f = open();
        EXPECT_FALSE(main->isEnabled());
        EXPECT_EQ(f.Text1->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Text2->text(), QStringLiteral("0"));
        EXPECT_EQ(f.symbol(), 0);
        // No button has been pressed yet, so the opening itself must have written the defaults.
        EXPECT_EQ(stored(), PrintSettings{});
        f.Command3_Click();
        EXPECT_TRUE(main->isEnabled());
    }
}

TEST_F(Form6Test, ApplyWritesXNegatedAndReopeningShowsIt) {
    // Only the horizontal shift changes sign: -250 is shown as 250, while 40 stays 40. On the way
    // back, 100 is stored as -100.
    put(" -250 \r\n 40 \r\n 2 \r\n");
    Form6& f = open();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("250"));
    EXPECT_EQ(f.HScroll2->value(), 40);
    EXPECT_EQ(f.symbol(), 2);
    f.HScroll1->setValue(100);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("100"));
    // Must exist before the click, because the message is shown and answered inside
    // Command2_Click.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    f.Command2_Click();
    forms::testing::expectMessage(r.shown().at(0), QStringLiteral("Impostazioni registrate."),
                                  QStringLiteral("Fendril"), dialogs::vbInformation, dialogs::vbOKOnly);
    EXPECT_EQ(stored(), (PrintSettings{-100, 40, 2}));
    f.Command3_Click();
    EXPECT_EQ(open().Text1->text(), QStringLiteral("100"));
    // The defaults reach the file at once, without Command2. `f` shows them too, as reopening
    // gives the same form object.
    open().Command1_Click(); // "&Predefinito"
    EXPECT_EQ(stored(), PrintSettings{});
    EXPECT_EQ(f.Text1->text(), QStringLiteral("0"));
}

TEST_F(Form6Test, BoxesClampAndRefuse) {
    Form6& f = open();
    struct Case {
        int box;
        const char* typed;
        const char* shown;
        int value;
    };
    // Box 0 is Text1 with HScroll1, box 1 is Text2 with HScroll2. Values past 8000 either way are
    // cut to the limit, and the box and its scroll bar must agree afterwards.
    const Case cases[] = {{0, "9000", "8000", 8000},
                          {0, "-9000", "-8000", -8000},
                          {1, "120", "120", 120},
                          {1, "99999", "8000", 8000}};
    for (const Case& c : cases) {
        forms::TextBox* box = c.box == 0 ? f.Text1 : f.Text2;
        box->setText(QString::fromLatin1(c.typed));
        // setText moves no focus, so the check for leaving a box is called directly.
        f.TextLeft(c.box);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ((c.box == 0 ? f.HScroll1 : f.HScroll2)->value(), c.value) << c.typed;
    }
    // Letters: the message (X with its final point, Y without) and the value before.
    for (int b = 0; b < 2; ++b) {
        forms::TextBox* box = b == 0 ? f.Text1 : f.Text2;
        // The cases above left -8000 and 8000 here, so the refusal must bring back the last
        // accepted value and not zero.
        const QString before = box->text();
        box->setText(QStringLiteral("abc"));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.TextLeft(b);
        forms::testing::expectMessage(r.shown().at(0),
                                      b == 0 ? QStringLiteral("Immissione dati non valida.")
                                             : QStringLiteral("Immissione dati non valida"),
                                      QStringLiteral("Errore."), dialogs::vbInformation, dialogs::vbOKOnly);
        EXPECT_EQ(box->text(), before);
    }
}

// The counter starts at 0 whatever symbol the file holds: with 2 loaded, the first click gives 1,
// and after 3 it wraps to 0. Five clicks leave it at 1, so the click after the defaults gives 2; a
// counter reset with them would give 1.
TEST_F(Form6Test, SymbolCycleStartsFromItsOwnCounter) {
    put(" 0 \r\n 0 \r\n 2 \r\n");
    Form6& f = open();
    EXPECT_EQ(f.symbol(), 2);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        f.Command4_Click();
        seen.push_back(f.symbol());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
    f.Command1_Click(); // the defaults keep the counter
    f.Command4_Click();
    EXPECT_EQ(f.symbol(), 2);
}

} // namespace
} // namespace fendril
