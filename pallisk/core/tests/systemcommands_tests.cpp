// The File menu's system-file commands over a reader and a writer handed in: the dialogs, the
// refusal of a file that is not a system, the current system file and the recent files.

#include "pallisk/core/Registry.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/SystemCommands.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogKind;
using dialogs::DialogResponder;

namespace {

// Triggers the File menu's actions on a started main window and follows each one through the
// dialogs to its effects. The reader and writer put in by SetUp only record the path and return
// succeed_, so no system file has to exist and a test can choose the outcome. A command's result
// is then visible in four places that the tests compare: the recorded paths, the model's current
// file, the stored recent list and the menu entries.
class SystemCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("sysfile");
        // The commands are tried in the state a user meets, with the splash closed and the main
        // window shown. A null window ends the set-up, and the framework then skips the test body.
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
        // Both functions look at succeed_ when they are called, so a test can change the outcome
        // between two commands.
        pallisk::connect_system_files({[this](const QString& p) {
                                           read_ << p;
                                           return succeed_;
                                       },
                                       [this](const QString& p) {
                                           written_ << p;
                                           return succeed_;
                                       }});
    }
    void TearDown() override {
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    QString path(const char* name) const { return QString::fromStdString((folder_ / name).string()); }
    void run(const char* entry) { forms::testing::child<QAction>(main_, entry)->trigger(); }
    // Read from the stored settings each time, so it shows what was saved and not what the menu
    // happens to display.
    QStringList recent() { return pallisk::LeggiRecenti(*pallisk::programSettings()); }

    fs::path folder_;
    pallisk::frmMain* main_ = nullptr;
    QStringList read_, written_;
    bool succeed_ = true;
};

TEST_F(SystemCommandsTest, ApriReadsTheChosenSystemWhichBecomesCurrentAndFirstOfTheRecentFiles) {
    {
        // The extension is in capitals although the filter is in small letters, so the check on it
        // must ignore case.
        DialogResponder r{Answer::ofFile(path("estate.SE8"))};
        run("mnuFileOpen");
        ASSERT_EQ(r.shown().size(), 1u);
        const dialogs::ShownDialog& d = r.shown()[0];
        EXPECT_EQ(d.kind, DialogKind::OpenFile);
        EXPECT_EQ(d.title, QStringLiteral("Apri sistema e condizioni"));
        EXPECT_EQ(d.filter, QStringLiteral("*.se8|*.se8"));
        EXPECT_EQ(d.fileName, QStringLiteral("*.se8"));
    }
    EXPECT_EQ(read_, QStringList{path("estate.SE8")});
    EXPECT_EQ(pallisk::model().fileCorrente, path("estate.SE8").toStdString());
    EXPECT_EQ(recent(), QStringList{path("estate.SE8")});
    // The visible entries count from 1, so the newest file is in mnuRecentFile_1.
    QAction* first = forms::testing::child<QAction>(main_, "mnuRecentFile_1");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), path("estate.SE8"));
}

TEST_F(SystemCommandsTest, CancelAnotherExtensionOrAFileThatCannotBeReadChangeNothing) {
    {
        DialogResponder r{Answer::cancel()};
        run("mnuFileOpen");
    }
    {
        // Two answers are needed: one for the file dialog and one for the warning that refuses the
        // extension.
        DialogResponder r{Answer::ofFile(path("note.txt")), Answer::ofButton(dialogs::vbOK)};
        run("mnuFileOpen");
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[1].icon, dialogs::vbExclamation);
    }
    // Neither the cancelled dialog nor the wrong extension got as far as the reader.
    EXPECT_TRUE(read_.isEmpty());
    // From here the reader is called but reports failure, which must stop the command before it
    // sets the current file or the recent list.
    succeed_ = false;
    {
        DialogResponder r{Answer::ofFile(path("rotto.se8"))};
        run("mnuFileOpen");
    }
    EXPECT_EQ(read_, QStringList{path("rotto.se8")});
    EXPECT_TRUE(pallisk::model().fileCorrente.empty());
    EXPECT_TRUE(recent().isEmpty());
    EXPECT_FALSE(forms::testing::child<QAction>(main_, "mnuRecentFile_0")->isVisible());
}

TEST_F(SystemCommandsTest, SalvaAsksForANameUntilThereIsACurrentFileThenWritesToIt) {
    {
        // With no current file, Save behaves as Save As and offers a default name.
        DialogResponder r{Answer::ofFile(path("primo.se8"))};
        run("mnuFileSave");
        ASSERT_EQ(r.shown().size(), 1u);
        const dialogs::ShownDialog& d = r.shown()[0];
        EXPECT_EQ(d.kind, DialogKind::SaveFile);
        EXPECT_EQ(d.fileName, QStringLiteral("NoTitolo.se8"));
        EXPECT_EQ(d.filter, QStringLiteral("*.se8|*.se8"));
        EXPECT_TRUE(d.flags & dialogs::cdlOFNOverwritePrompt);
    }
    // No responder is alive at this point; the path comes from the current file set by the first
    // save.
    run("mnuFileSave"); // no dialog now
    {
        DialogResponder r{Answer::ofFile(path("secondo.se8"))};
        run("mnuFileSaveAs");
        // Save As starts from the full path of the current file, not from the default name.
        EXPECT_EQ(r.shown().at(0).fileName, path("primo.se8"));
    }
    {
        DialogResponder r{Answer::cancel()};
        run("mnuFileSaveAs");
    }
    // The two saves to primo.se8 and the one to secondo.se8 are recorded; the cancelled Save As
    // adds nothing.
    EXPECT_EQ(written_, (QStringList{path("primo.se8"), path("primo.se8"), path("secondo.se8")}));
    EXPECT_EQ(pallisk::model().fileCorrente, path("secondo.se8").toStdString());
    // primo.se8 was written twice but is listed once, and the newest file stands first.
    EXPECT_EQ(recent(), (QStringList{path("secondo.se8"), path("primo.se8")}));
}

TEST_F(SystemCommandsTest, ARecentEntryOpensItsFileAndMovesItFirst) {
    // Each addition goes to the front, so adding a, b and c leaves the order c, b, a, and entry 3
    // is a.se8.
    for (const char* name : {"a.se8", "b.se8", "c.se8"})
        pallisk::AggiungiRecente(*pallisk::programSettings(), path(name));
    // The files were added to the settings behind the window's back, so the menu has to be read
    // again before its third entry means a.se8.
    main_->LeggiRecenti();
    forms::testing::child<QAction>(main_, "mnuRecentFile_3")->trigger();
    EXPECT_EQ(read_, QStringList{path("a.se8")});
    EXPECT_EQ(pallisk::model().fileCorrente, path("a.se8").toStdString());
    EXPECT_EQ(forms::testing::child<QAction>(main_, "mnuRecentFile_1")->text(), path("a.se8"));
    // Opening a.se8 moved it from third to first and pushed the others down: c, b, a became a, c,
    // b.
    EXPECT_EQ(forms::testing::child<QAction>(main_, "mnuRecentFile_3")->text(), path("b.se8"));
}

} // namespace
