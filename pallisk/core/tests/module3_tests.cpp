// Systems saved and opened through the File menu and the recent files with the real reader and
// writer: every value back, a bad or missing file refused with the current system kept, a set
// refused by the conditions window left to it; developments saved under the wait window, stopped
// by "&Annulla", refused when too large.

#include "forms/ticklist.h"
#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/Registry.h"
#include "pallisk/core/SystemFile.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/Module3.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/core/ui/frmWait.h"
#include "pallisk/filters/ui/frmCondizioni.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// Drives the real main window and board. main_ and board_ are borrowed from the program and must
// not be used after the shutdown in TearDown.
class FileCommandsTest : public ::testing::Test {
  protected:
    // The fresh run comes first because it resets the model and redirects the per-user settings
    // before any window reads them. The board is looked up only once the program has started. If
    // the start fails, the fatal assertion ends the set-up and the test body is not run.
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("module3");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
        board_ = pallisk::tavola();
    }
    // The registered development is dropped first: a test may register a lambda that refers to its
    // own local variables, and those are gone by now. The folder is removed last, after the
    // program that works in it has shut down.
    void TearDown() override {
        pallisk::setSviluppoCorrente({});
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    QString path(const char* name) const { return QString::fromStdString((folder_ / name).string()); }
    QAction* action(const char* name) { return forms::testing::child<QAction>(main_, name); }
    // Goes through the board from 1 to 90, so the result is in ascending order whatever the order
    // of the clicks.
    std::vector<int> marked() const {
        std::vector<int> v;
        for (int n = 1; n <= 90; ++n)
            if (board_->tavola().isMarked(n)) v.push_back(n);
        return v;
    }
    // The board 1..9 and 40, with conditions set in the window and committed.
    void typeASystem() {
        // CliccaNumero counts from 0, so number 40 is clicked as 39.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 40})
            board_->CliccaNumero(n - 1);
        board_->bCondizioni->click();
        pallisk::frmCondizioni* w = pallisk::condizioni();
        ASSERT_NE(w, nullptr);
        w->mostraScheda(pallisk::TabFissi);
        // The rows are the played numbers and not the whole board: with ten numbers played, row 9
        // is the last one.
        forms::testing::child<forms::TickList>(w, "lstGiocati")->setTicked(9, true); // 40
        w->mostraScheda(pallisk::TabConsecutivita);
        forms::testing::child<QComboBox>(w, "cmbConsMin")->setCurrentIndex(2);
        w->mostraScheda(pallisk::TabPari);
        // No even number is pariMax 1 in the model, as index 1 is here, while the saved section
        // reads 0,0.
        forms::testing::child<QComboBox>(w, "cmbMaxPari")->setCurrentIndex(1); // no even number
        w->mostraScheda(pallisk::TabSezioni);
        // Rows 0 and 1 are the numbers 1 and 2, which make up section 1. The maximum set below
        // then allows one of them.
        forms::testing::child<forms::TickList>(w, "lstIniziale")->setTicked(0, true);
        forms::testing::child<forms::TickList>(w, "lstIniziale")->setTicked(1, true);
        forms::testing::child<QComboBox>(w, "cmbSezMax_1")->setCurrentIndex(1);
        w->bOkCondizioni->click();
        forms::testing::settle();
        // OK closes the window only when it accepts the set, so a null pointer shows that the
        // conditions were committed. A failed assertion in this helper returns from the helper
        // alone; the calling test goes on.
        ASSERT_EQ(pallisk::condizioni(), nullptr);
    }
    // Binary mode keeps each \r\n as it is in the file. A file that cannot be opened gives an
    // empty string.
    std::string read(const QString& p) const {
        std::ifstream in(p.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    pallisk::frmMain* main_ = nullptr;
    pallisk::frmDocument* board_ = nullptr;
};

TEST_F(FileCommandsTest, ASavedSystemOpensAgainFromTheRecentFilesWithEveryValue) {
    typeASystem();
    // This has to be a copy: opening the file later overwrites the model's own set, and a
    // reference would compare it with itself.
    const pallisk::Condizioni saved = pallisk::model().cond;
    {
        DialogResponder r{Answer::ofFile(path("estate"))}; // typed without its extension
        action("mnuFileSaveAs")->trigger();
    }
    const QString file = path("estate.se8");
    ASSERT_TRUE(fs::exists(file.toStdString()));
    // After a save the caption holds the full path, whereas after opening from the recent files it
    // holds only the file name, as checked further down.
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk - ") + file);
    EXPECT_EQ(pallisk::LeggiRecenti(*pallisk::programSettings()), QStringList{file});
    EXPECT_NE(read(file).find("[Pari e dispari]\r\n0,0\r\n"), std::string::npos);

    // Emptying the board first makes sure that the values found later come from the file and are
    // not left over.
    board_->bAzzera_Click();
    EXPECT_TRUE(marked().empty());
    action("mnuRecentFile_1")->trigger();
    forms::testing::settle();
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 40}));
    const pallisk::Module1& m = pallisk::model();
    EXPECT_EQ(m.nGiocati, 10);
    // typeASystem never sets the guarantee, so this is the starting value carried through the
    // file.
    EXPECT_EQ(m.garanzia, 6);
    EXPECT_EQ(pallisk::condizioni(), nullptr); // OK committed the set read
    EXPECT_EQ(m.cond.condTot, saved.condTot);
    EXPECT_EQ(m.cond.nFissi, 1);
    EXPECT_EQ(m.cond.fissi(1), 40);
    EXPECT_EQ(m.cond.consMin, 2);
    EXPECT_EQ(m.cond.pariMax, 1);
    EXPECT_EQ(m.cond.nSezioni, 1);
    // The second index is the number itself, and the cell holds that number: section 1 contains 2,
    // so cell (1, 2) is 2.
    EXPECT_EQ(m.cond.sezioni(1, 2), 2);
    EXPECT_EQ(m.cond.sezMax(1), 1);
    for (const char* entry : {"mnuFissi", "mnuConsecutivita", "mnuPari", "mnuSezioni"})
        EXPECT_TRUE(action(entry)->isChecked()) << entry;
    EXPECT_FALSE(action("mnuSomma")->isChecked());
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk - estate.se8"));
    EXPECT_EQ(m.fileCorrente, file.toStdString());

    // "Salva" writes the same file again, byte for byte.
    const std::string before = read(file);
    // No responder is waiting here, because with a current file known the save has nothing to ask.
    action("mnuFileSave")->trigger();
    EXPECT_EQ(read(file), before);
}

TEST_F(FileCommandsTest, ABadOrMissingFileIsRefusedAndTheCurrentSystemStays) {
    typeASystem();
    const long long condTot = pallisk::model().cond.condTot;
    const QString bad = path("rotto.se8");
    {
        std::ofstream out(bad.toStdString(), std::ios::binary);
        // The first two sections are well formed and only the fixed numbers are broken. A reader
        // that applied sections as it went would leave 7 numbers on the board, and the count of 10
        // at the end would fail.
        out << "[Numeri giocati]\r\n1,2,3,4,5,6,7\r\n[Garanzia]\r\n 6\r\n[Numeri fissi]\r\n,5\r\n";
    }
    {
        // The answers are used up in order: the file dialog takes the first and the message box
        // the second, so shown()[1] is the message.
        DialogResponder r{Answer::ofFile(bad), Answer::ofButton(dialogs::vbOK)};
        action("mnuFileOpen")->trigger();
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_TRUE(
            r.shown()[1].text.startsWith(QStringLiteral("Il file \"rotto.se8\" non è un sistema valido")))
            << r.shown()[1].text.toStdString();
        EXPECT_EQ(r.shown()[1].icon, dialogs::vbExclamation);
    }
    {
        // Calling ApriSistema directly skips the file dialog, so the message is the first thing
        // shown. A missing file is told without an icon, unlike a bad one.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(pallisk::ApriSistema(path("manca.se8")));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].text, QStringLiteral("Non posso aprire il file: ") + path("manca.se8"));
        EXPECT_EQ(r.shown()[0].icon, 0);
    }
    EXPECT_EQ(marked().size(), 10u);
    EXPECT_EQ(pallisk::model().cond.condTot, condTot);
    // The system was typed and never saved, so the caption has no file name, and neither failed
    // opening may put one there.
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk"));
    EXPECT_TRUE(pallisk::model().fileCorrente.empty());
}

TEST_F(FileCommandsTest, ASetTheConditionsWindowRefusesLeavesItLoadedUnseen) {
    std::vector<std::string> lines = pallisk::righeSistema({1, 2, 3, 4, 5, 6, 7, 8}, pallisk::model());
    // The lines are those of a valid file, with just the tenth changed. It still reads correctly;
    // the minimum of 4 above the maximum of 2 is noticed only by the check in the conditions
    // window.
    lines[9] = "4,2"; // interruptions 4 to 2
    pallisk::scriviSistema(path("strano.se8").toStdString(), lines);
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // The result is true because the file was read and its eight numbers put on the board, even
    // though the conditions were not committed.
    EXPECT_TRUE(pallisk::ApriSistema(path("strano.se8")));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("Il valore massimo non può essere minore del minimo!"));
    pallisk::frmCondizioni* w = pallisk::condizioni();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    // Saving stays disabled while the refused set is still waiting in the hidden window.
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());
    EXPECT_EQ(marked().size(), 8u);
}

TEST_F(FileCommandsTest, ADevelopmentSavesUnderTheWaitWindowAndAnnullaLeavesThePreviousFile) {
    // Builds a development of n lines that are made on request, so a huge one costs no memory. The
    // optional hook runs before each line is made, which lets a test act in the middle of a save.
    auto source = [](long long n, std::function<void(long long)> at = {}) {
        return pallisk::RigheSviluppo{n, [at](long long k) {
                                          if (at) at(k);
                                          return std::array<int, 6>{1, 2, 3,
                                                                    4, 5, static_cast<int>(6 + k % 80)};
                                      }};
    };
    const QString file = path("giugno.svi");
    ASSERT_TRUE(pallisk::salvaSviluppo(file, source(1)));
    const std::string connect = pallisk::connect(pallisk::PasswordKey::Archive);
    auto got = pallisk::leggiSviluppo(file.toStdString(), connect);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (std::array<int, 7>{1, 2, 3, 4, 5, 6, 1}));
    EXPECT_TRUE(main_->statusText().isEmpty());
    EXPECT_FALSE(pallisk::waitWindow().isLoaded());

    // "&Annulla" pressed part-way.
    EXPECT_FALSE(pallisk::salvaSviluppo(file, source(9000, [](long long k) {
                                            // The press comes from inside the line source while
                                            // the save is running. Of the 9000 lines, 3999 are
                                            // still to come, which leaves the save room to notice
                                            // it.
                                            if (k == 5000) pallisk::waitWindow().cmdClose_Click();
                                        })));
    // Still the single line of the first save: a stopped save must not have replaced or emptied
    // the file that was there.
    EXPECT_EQ(pallisk::leggiSviluppo(file.toStdString(), connect).size(), 1u);
    EXPECT_FALSE(pallisk::waitWindow().isLoaded());

    // Too large: refused with its size, nothing written.
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // This is the number of six-number combinations of 90. The message writes it with dots
        // between the thousands, in the Italian way.
        EXPECT_FALSE(pallisk::salvaSviluppo(file, source(622614630)));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown()[0].text.startsWith(QStringLiteral("Lo sviluppo di 622.614.630 sestine")))
            << r.shown()[0].text.toStdString();
    }
    // A folder that does not exist: the failure is told.
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(pallisk::salvaSviluppo(path("manca/x.svi"), source(3)));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown()[0].text.startsWith(
            QStringLiteral("Impossibile salvare lo sviluppo nel file \"x.svi\"")));
    }
    // A ".svi" name given to SalvaFile takes the development registered, and is no system file.
    pallisk::setSviluppoCorrente([&] { return std::optional<pallisk::RigheSviluppo>(source(4)); });
    // The extension is recognised in capitals too. False does not mean a failure here, since the
    // four lines are in the file; it says that no system was saved.
    EXPECT_FALSE(pallisk::SalvaFile(path("altro.SVI")));
    EXPECT_EQ(pallisk::leggiSviluppo(path("altro.SVI").toStdString(), connect).size(), 4u);
}

TEST_F(FileCommandsTest, ASaveThatFailsIsToldAndLeavesTheCaption) {
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // The folder does not exist, so the write fails. The caption may change only after a
    // successful write, and the message names the file without its folder.
    EXPECT_FALSE(pallisk::SalvaFile(path("manca/estate.se8")));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown()[0].text.startsWith(
        QStringLiteral("Impossibile salvare il sistema nel file \"estate.se8\"")));
    EXPECT_EQ(r.shown()[0].icon, dialogs::vbExclamation);
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk"));
}

} // namespace
