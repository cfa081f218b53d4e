// Pallisk's main window: its menus, toolbar and status bar, the commands they run, the recent
// files and the restored place kept in the per-user settings file.

#include "pallisk/core/Registry.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using pallisk::Command;
using pallisk::frmMain;

namespace {

// Drives the main window as a user would, by triggering its menu and toolbar actions and reading
// back the model, the settings file and the window. A test calls start() itself, so that it can
// write settings first; main_, and with it action(), is usable only after that. recordCommands()
// then swaps the openers for ones that append to ran_, so a click is judged by the commands it ran
// and no further window is built. The openers and the board and file hooks are static on frmMain,
// outside the window object.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = pallisk::testing::freshRun("frmmain"); }
    // The two hooks are cleared first because the tests install lambdas that capture their own
    // local variables by reference, gone by now. The folder goes last, once shutdown() and
    // settle() have finished with the windows that may still use its settings file. It runs too
    // after the one test that starts no window.
    void TearDown() override {
        frmMain::setBoardButtonEnabled({});
        frmMain::setApriSistema({});
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    // Can be called twice in one test to see what a second run reads from the same folder;
    // shutdown(), settle() and resetModelForTests() go between the two calls, and main_ then
    // points to the new window.
    frmMain* start() {
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        return main_;
    }
    // Every command records its runs in ran_ (the windows built so far included).
    void recordCommands() {
        // Called after start() in the tests here, so that the recording openers replace those the
        // program installed. ran_ keeps growing until a test clears it.
        for (Command c : program::everyCommand<Command>())
            frmMain::setOpener(c, [this, c] { ran_.push_back(c); });
    }
    // Looks the action up by object name, so renaming an action in the window breaks these tests
    // even when its caption stays the same.
    QAction* action(const char* name) { return forms::testing::child<QAction>(main_, name); }
    // Each call hands over a QSettings of its own. Its destructor writes pending changes to the
    // file, so a temporary such as *user() has saved by the end of its statement.
    static std::unique_ptr<QSettings> user() { return pallisk::programSettings(); }

    fs::path folder_;
    frmMain* main_ = nullptr;
    std::vector<Command> ran_;
};

TEST_F(MainWindowTest, EveryMenuEntryIsInPlaceWithItsCaption) {
    ASSERT_TRUE(start());
    const std::vector<std::pair<const char*, const char*>> entries = {
        {"mnuFile", "&File"},
        {"mnuFileOpen", "&Apri"},
        {"mnuFileSave", "&Salva"},
        {"mnuFileSaveAs", "Salva con &nome..."},
        {"mnuFilePrint", "Stam&pa"},
        {"mnuStampaFoglio", "Su &foglio"},
        {"mnuStampaSchedina", "Su &schedina"},
        {"mnuImposta", "&Imposta"},
        {"mnuFileExit", "&Esci"},
        {"mnuCondizioni", "&Condizioni..."},
        {"mnuFissi", "&Fissi"},
        {"mnuConsecutivita", "&Consecutivita`"},
        {"mnuInterruzioni", "&Interruzioni"},
        {"mnuSomma", "&Somme"},
        {"mnuPari", "&Pari e dispari"},
        {"mnuDistanze", "&Distanze"},
        {"mnuSezioni", "Se&zioni"},
        {"mnuView", "&Strumenti..."},
        {"mnuCasuale", "Scelta &casuale..."},
        {"mnuSmorfia", "&Smorfia..."},
        {"mnuSviluppo", "S&viluppo..."},
        {"mnuAzzera", "A&zzera!"},
        {"mnuSpoglio", "S&poglio..."},
        {"mnuArchivio", "&Archivio"},
        {"mnuFrequenzeArch", "&Frequenze"},
        {"mnuRitardiArch", "&Ritardi"},
        {"mnuConsecutivitaArch", "&Consecutivita"},
        {"mnuInterruzioniArch", "&Interruzioni"},
        {"mnuSommeArch", "&Somme"},
        {"mnuPariArch", "&Pari e dispari"},
        {"mnuDistanzeArch", "&Distanze"},
        {"mnuEstrazioniArch", "&Estrazioni"},
        {"mnuOpzioni", "&Opzioni..."},
        {"mnuHelp", "&Aiuto"},
        {"mnuHelpAbout", "&Info..."},
        {"mnutarvelline", "&Linea Tarvel"},
    };
    for (const auto& [name, caption] : entries) {
        // A missing entry stops the test, since the next check dereferences the pointer; a wrong
        // caption is only noted and the loop goes on to the remaining entries.
        QAction* a = action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(caption)) << name;
    }
    // The menu bar in its order.
    QStringList top;
    for (QAction* a : main_->menuBar()->actions())
        top << a->objectName();
    // Comparing whole lists checks order and number together: an extra or moved top entry fails as
    // well. mnuArchivio is not among them, being an entry inside a menu.
    EXPECT_EQ(top, (QStringList{QStringLiteral("mnuFile"), QStringLiteral("mnuCondizioni"),
                                QStringLiteral("mnuView"), QStringLiteral("mnuHelp"),
                                QStringLiteral("mnuHelpAbout"), QStringLiteral("mnutarvelline")}));
    EXPECT_EQ(action("mnuFileOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(action("mnuFileSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // Until the board holds seven numbers.
    EXPECT_FALSE(action("mnuCondizioni")->isEnabled());
    EXPECT_FALSE(action("mnuSviluppo")->isEnabled());
    // Enabled from the start although the board has nothing to clear; the click itself is then
    // ignored, as the test on the board's buttons shows.
    EXPECT_TRUE(action("mnuAzzera")->isEnabled());
}

// The map names 13 positions, and the other 11 of the 24, such as 3 and 17, must be separators
// without a key. Moving a button therefore means changing both its old and its new position here.
TEST_F(MainWindowTest, TheToolbarHoldsItsTwentyFourButtonsWithTheirKeysAndTooltips) {
    ASSERT_TRUE(start());
    const std::map<int, std::pair<const char*, const char*>> buttons = {
        {1, {"Apri", "Apri"}},
        {2, {"mnuSalva", "Salva"}},
        {4, {"Stampa foglio", "Stampa foglio"}},
        {5, {"Stampa schedina", "Stampa schedina"}},
        {10, {"Ritardi", "Archivio: Ritardi"}},
        {11, {"Fisse", "Archivio: Frequenze"}},
        {12, {"Consecutivita", "Archivio: Consecutivita"}},
        {13, {"Interruzioni", "Archivio: Interruzioni"}},
        {14, {"Somme", "Archivio: Somme"}},
        {15, {"PariDispari", "Archivio: PariDispari"}},
        {16, {"Distanze", "Archivio: Distanze"}},
        {18, {"Archivio", "Archivio estrazioni"}},
        {24, {"Esci", "Esci"}},
    };
    auto* bar = forms::testing::child<QToolBar>(main_, "tbToolBar");
    // Stops the test on a wrong count, because the loop indexes the list up to kToolButtons.
    ASSERT_EQ(bar->actions().size(), frmMain::kToolButtons);
    for (int pos = 1; pos <= frmMain::kToolButtons; ++pos) {
        SCOPED_TRACE(pos);
        QAction* a = main_->toolButton(pos);
        // toolButton() counts from 1 and the list from 0, so position 24 is actions()[23].
        EXPECT_EQ(a, bar->actions()[pos - 1]);
        const auto it = buttons.find(pos);
        if (it == buttons.end()) {
            EXPECT_TRUE(a->isSeparator());
            EXPECT_TRUE(main_->toolKey(pos).isEmpty());
            continue;
        }
        EXPECT_FALSE(a->isSeparator());
        EXPECT_EQ(main_->toolKey(pos), QString::fromUtf8(it->second.first));
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(it->second.second));
        EXPECT_FALSE(a->icon().isNull());
    }
}

TEST_F(MainWindowTest, EachToolbarButtonRunsItsCommandOnce) {
    ASSERT_TRUE(start());
    recordCommands();
    // Position 24 is left out because it closes the window; it comes last in the test, when no
    // other button is needed any more.
    const std::map<int, std::vector<Command>> runs = {
        {1, {Command::mnuFileOpen}},        {2, {Command::mnuFileSave}},
        {4, {Command::StampaFoglio}}, // and opens no view
        {5, {Command::StampaSchedina}},     {10, {Command::vistaRitardi}},
        {11, {Command::vistaFrequenze}},    {12, {Command::vistaConsecutivita}},
        {13, {Command::vistaInterruzioni}}, {14, {Command::vistaSomme}},
        {15, {Command::vistaPariDispari}},  {16, {Command::vistaDistanze}},
        {18, {Command::vistaArchivio}},
    };
    for (const auto& [pos, expected] : runs) {
        SCOPED_TRACE(pos);
        // Cleared before each click so that the comparison covers that click alone; a command run
        // twice fails just like one not run.
        ran_.clear();
        main_->toolButton(pos)->trigger();
        EXPECT_EQ(ran_, expected);
        // The click itself leaves a view's button as it was: its view's window presses it.
        EXPECT_FALSE(main_->toolButton(pos)->isChecked());
    }
    // The opposite case: a button already pressed by its view must stay pressed after a click. Qt
    // flips a checkable action when it is triggered, so the window has to put the state back.
    main_->setToolPressed(11, true);
    main_->toolButton(11)->trigger();
    EXPECT_TRUE(main_->toolButton(11)->isChecked());
    main_->setToolPressed(11, false);
    EXPECT_FALSE(main_->toolButton(11)->isChecked());

    ran_.clear();
    // Leaving runs no command: the window closes itself. main_ is still read afterwards, so
    // closing must hide and unload the window without deleting it on the spot.
    main_->toolButton(24)->trigger();
    EXPECT_TRUE(ran_.empty());
    EXPECT_FALSE(main_->isVisible());
    EXPECT_FALSE(main_->isLoaded());
}

// Checks the wiring from entry to command, where two entries may share one: mnuImposta and
// mnuOpzioni both lead to frmopt. The condition entries, mnuSviluppo and mnuAzzera have tests of
// their own below, as they also depend on the tab or on the board's buttons.
TEST_F(MainWindowTest, MenuEntriesRunTheirCommands) {
    ASSERT_TRUE(start());
    recordCommands();
    const std::vector<std::pair<const char*, Command>> entries = {
        {"mnuFileOpen", Command::mnuFileOpen},
        {"mnuFileSave", Command::mnuFileSave},
        {"mnuFileSaveAs", Command::mnuFileSaveAs},
        {"mnuStampaFoglio", Command::StampaFoglio},
        {"mnuStampaSchedina", Command::StampaSchedina},
        {"mnuImposta", Command::frmopt},
        {"mnuOpzioni", Command::frmopt},
        {"mnuCasuale", Command::bCasuale},
        {"mnuSmorfia", Command::Form5},
        {"mnuSpoglio", Command::frmSpoglio},
        {"mnuFrequenzeArch", Command::vistaFrequenze},
        {"mnuRitardiArch", Command::vistaRitardi},
        {"mnuConsecutivitaArch", Command::vistaConsecutivita},
        {"mnuInterruzioniArch", Command::vistaInterruzioni},
        {"mnuSommeArch", Command::vistaSomme},
        {"mnuPariArch", Command::vistaPariDispari},
        {"mnuDistanzeArch", Command::vistaDistanze},
        {"mnuEstrazioniArch", Command::vistaArchivio},
        {"mnuHelp", Command::frmhelp},
        {"mnuHelpAbout", Command::frmAbout},
        {"mnutarvelline", Command::frmpromo},
    };
    for (const auto& [name, c] : entries) {
        SCOPED_TRACE(name);
        ran_.clear();
        action(name)->trigger();
        // Equality with a one-element list means exactly one run of the right command.
        EXPECT_EQ(ran_, std::vector<Command>{c});
    }
    // The archive submenu's own entry does nothing.
    ran_.clear();
    action("mnuArchivio")->trigger();
    EXPECT_TRUE(ran_.empty());
}

// Needs no window, as vistaCommand() is a plain lookup. Three keys share vistaFrequenze, and
// Command::Count stands for "no view". The match is exact: "frequenze" with a small letter finds
// nothing, and neither does "Stampa foglio", though it is a real toolbar key.
TEST_F(MainWindowTest, TheViewKeysOpenTheirViewsAndOtherKeysNothing) {
    const std::vector<std::pair<const char*, Command>> keys = {
        {"Frequenze", Command::vistaFrequenze},
        {"Fisse", Command::vistaFrequenze},
        {"Sezioni", Command::vistaFrequenze},
        {"Ritardi", Command::vistaRitardi},
        {"Archivio", Command::vistaArchivio},
        {"PariDispari", Command::vistaPariDispari},
        {"Stampa foglio", Command::Count},
        {"frequenze", Command::Count},
        {"", Command::Count},
    };
    for (const auto& [key, c] : keys)
        EXPECT_EQ(pallisk::vistaCommand(QString::fromUtf8(key)), c) << key;
}

TEST_F(MainWindowTest, TheConditionEntriesChooseTheTabAndPressTheBoardsButtonAndAreCheckedByTheRule) {
    ASSERT_TRUE(start());
    recordCommands();
    const char* const names[] = {"mnuFissi", "mnuConsecutivita", "mnuInterruzioni", "mnuSomma",
                                 "mnuPari",  "mnuDistanze",      "mnuSezioni"};
    // The place of a name in the array is the tab number it must select: mnuFissi gives 0,
    // mnuSomma 3, mnuSezioni 6. The order of names matters for the checks further down as well.
    for (int tab = 0; tab < 7; ++tab) {
        SCOPED_TRACE(names[tab]);
        ran_.clear();
        action(names[tab])->trigger();
        EXPECT_EQ(pallisk::model().tabCond, tab);
        EXPECT_EQ(ran_, std::vector<Command>{Command::bCondizioni});
        // No condition is set: the click leaves the entry unchecked.
        EXPECT_FALSE(action(names[tab])->isChecked());
    }

    // One limit of a kind is enough to check its entry. Here nFissi marks entry 0, sommaMin(2)
    // entry 3 and distPariMax entry 5, which is mnuDistanze and not mnuPari, despite the field's
    // name.
    pallisk::Module1& m = pallisk::model();
    m.cond.nFissi = 1;
    m.cond.sommaMin(2) = 90;
    m.cond.distPariMax = 2;
    // Brings the check marks in line with the conditions now held in the model.
    pallisk::SegnaCondizioni();
    std::vector<bool> checked;
    for (const char* n : names)
        checked.push_back(action(n)->isChecked());
    EXPECT_EQ(checked, (std::vector<bool>{true, false, false, true, false, true, false}));

    // Set beforehand so that the last line can tell whether clearing the conditions leaves this
    // flag alone: it must still be true afterwards.
    m.condCambiate = true;
    pallisk::AzzeraCondizioni();
    for (const char* n : names)
        EXPECT_FALSE(action(n)->isChecked()) << n;
    EXPECT_EQ(m.cond.condTot, 0);
    EXPECT_TRUE(m.condCambiate);
}

TEST_F(MainWindowTest, SviluppoAndAzzeraPressTheBoardsButtonsOnlyWhileTheyAreEnabled) {
    ASSERT_TRUE(start());
    recordCommands();
    action("mnuAzzera")->trigger();
    EXPECT_TRUE(ran_.empty()) << "the board starts with nothing to clear";
    bool enabled = false;
    // Answers the same for both commands and reads the local variable by reference, so the test
    // can switch the board's buttons on halfway without installing another hook.
    frmMain::setBoardButtonEnabled([&enabled](Command) { return enabled; });
    action("mnuAzzera")->trigger();
    EXPECT_TRUE(ran_.empty());
    enabled = true;
    action("mnuAzzera")->trigger();
    // This entry starts disabled, so it is enabled by hand; what is tested is the hook's answer,
    // not the entry's own state.
    action("mnuSviluppo")->setEnabled(true);
    action("mnuSviluppo")->trigger();
    // ran_ is not cleared anywhere in this test, so the two runs listed are the only ones of its
    // four clicks.
    EXPECT_EQ(ran_, (std::vector<Command>{Command::bAzzera, Command::bSviluppo}));
}

TEST_F(MainWindowTest, TheRecentFilesShowFiveAtMostAndNoneKeepsTheirEntriesHidden) {
    {
        // Only RecentFile2 is written, with no RecentFile1 before it, and such an orphan must not
        // be shown. The inner block destroys the settings object, and so saves the file, before
        // the window reads it.
        auto s = user();
        s->setValue(QStringLiteral("Recent Files/RecentFile2"), QStringLiteral("/s/orfano.se8"));
    }
    ASSERT_TRUE(start());
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(action(QStringLiteral("mnuRecentFile_%1").arg(k).toUtf8().constData())->isVisible())
            << k;
    pallisk::shutdown();
    forms::testing::settle();

    {
        auto s = user();
        // Seven files are stored, two more than the five entries checked below.
        for (int k = 1; k <= 7; ++k)
            s->setValue(QStringLiteral("Recent Files/RecentFile%1").arg(k),
                        QStringLiteral("/s/f%1.se8").arg(k));
    }
    pallisk::resetModelForTests();
    ASSERT_TRUE(start());
    // Entry 0 holds no path to check; it is visible only when there are files to list.
    EXPECT_TRUE(action("mnuRecentFile_0")->isVisible());
    for (int k = 1; k <= 5; ++k) {
        QAction* a = action(QStringLiteral("mnuRecentFile_%1").arg(k).toUtf8().constData());
        EXPECT_TRUE(a->isVisible()) << k;
        EXPECT_EQ(a->text(), QStringLiteral("/s/f%1.se8").arg(k));
    }
    QStringList opened;
    // Takes the place of opening the file: it notes the path and moves it to the head of the
    // stored list, which the menu must then pick up.
    frmMain::setApriSistema([&opened](const QString& path) {
        opened << path;
        pallisk::AggiungiRecente(*pallisk::programSettings(), path);
    });
    action("mnuRecentFile_3")->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("/s/f3.se8")});
    // The list is read again: the file opened comes first.
    EXPECT_EQ(action("mnuRecentFile_1")->text(), QStringLiteral("/s/f3.se8"));
    // f1 has slid from first to second place, so the reopened file was moved to the front and did
    // not overwrite the first entry.
    EXPECT_EQ(action("mnuRecentFile_2")->text(), QStringLiteral("/s/f1.se8"));
}

TEST_F(MainWindowTest, TheRestoredPlaceDefaultsWithAnEmptySettingsFileAndIsSavedOnClosingUnlessMinimised) {
    ASSERT_TRUE(start());
    EXPECT_EQ(main_->restoredPlacement(), (pallisk::Placement{1000, 1000, 6500, 6500}));
    main_->close();
    // The window was not moved, so what closing saves equals the defaults it was restored with.
    // The MainLeft check below proves the values were really written, since an empty file would
    // read back the same defaults.
    EXPECT_EQ(pallisk::readPlacement(*user()), (pallisk::Placement{1000, 1000, 6500, 6500}));
    EXPECT_TRUE(user()->contains(QStringLiteral("Settings/MainLeft")));
    pallisk::shutdown();
    forms::testing::settle();

    pallisk::writePlacement(*user(), {1500, 900, 7000, 6000});
    pallisk::resetModelForTests();
    ASSERT_TRUE(start());
    EXPECT_EQ(main_->restoredPlacement(), (pallisk::Placement{1500, 900, 7000, 6000}));
    // Closed while minimised: the place saved before stays.
    main_->setWindowState(Qt::WindowMinimized);
    // Written behind the open window's back, with values that differ from the ones it restored. If
    // closing saved anything, it would overwrite them, so finding 10, 20, 3000, 4000 afterwards
    // shows that nothing was saved.
    pallisk::writePlacement(*user(), {10, 20, 3000, 4000});
    main_->close();
    EXPECT_EQ(pallisk::readPlacement(*user()), (pallisk::Placement{10, 20, 3000, 4000}));
}

TEST_F(MainWindowTest, StatoBarraShowsItsTextInTheFirstPanelAndAnEmptyTextClearsIt) {
    ASSERT_TRUE(start());
    // A free function that is given no window: it has to reach the main window's status bar by
    // itself.
    pallisk::StatoBarra(QStringLiteral("Attendi: sto esaminando l'archivio"));
    EXPECT_EQ(main_->statusText(), QStringLiteral("Attendi: sto esaminando l'archivio"));
    pallisk::StatoBarra(QString());
    EXPECT_TRUE(main_->statusText().isEmpty());
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-main"));
}

TEST_F(MainWindowTest, EveryCommandHasItsOpener) {
    ASSERT_TRUE(start());
    // recordCommands() must not be called here: it would give each command an opener and the check
    // would pass whatever the program had installed.
    for (Command c : program::everyCommand<Command>())
        EXPECT_TRUE(frmMain::hasOpener(c)) << static_cast<int>(c);
}

} // namespace
