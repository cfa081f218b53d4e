// The number board in the main window and the random choice over it: the numbers and their look,
// the counts, the enabling of the board's commands and of the menus, the side menu, and drawing
// with a fixed seed through the window's boxes.

#include "forms/listbar.h"
#include "forms/spinner.h"
#include "forms/twips.h"
#include "pallisk/core/Casuale.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmCasuale.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using pallisk::Command;
using pallisk::frmCasuale;
using pallisk::frmDocument;
using pallisk::frmMain;

namespace {

// Runs the real program past its splash window for each test, over a folder of its own, and works
// the board by mouse and keys. The random seed is fixed throughout, so a failing draw can be
// repeated.
class BoardWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmdocument");
        pallisk::fissaSemeCasuale(20261227u);
        // board_ is fetched only after this, since the start-up is what creates the windows.
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        board_ = pallisk::tavola();
    }
    // The program is shut down and settled before its folder is removed, so no window is left that
    // still works in it.
    void TearDown() override {
        pallisk::fissaSemeCasuale(std::nullopt);
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    QAction* action(const char* name) { return forms::testing::child<QAction>(main_, name); }
    QLabel* label(const char* name) { return forms::testing::child<QLabel>(board_, name); }
    void click(std::initializer_list<int> numbers) {
        // Real mouse clicks on the labels, so the board's own event handling is tested along with
        // the rules.
        for (int n : numbers)
            QTest::mouseClick(board_->numero(n - 1), Qt::LeftButton);
    }
    // The development button, the conditions button and both menus must agree. The opposite has
    // its own helper and is not the negation of this one, so a state with only some of them
    // enabled fails both.
    bool developmentEnabled() {
        return board_->bSviluppo->isEnabled() && board_->bCondizioni->isEnabled() &&
               action("mnuSviluppo")->isEnabled() &&
               forms::testing::child<QMenu>(main_, "mnuCondizioni")->menuAction()->isEnabled();
    }
    bool developmentDisabled() {
        return !board_->bSviluppo->isEnabled() && !board_->bCondizioni->isEnabled() &&
               !action("mnuSviluppo")->isEnabled() &&
               !forms::testing::child<QMenu>(main_, "mnuCondizioni")->menuAction()->isEnabled();
    }
    // Reads the marks from the underlined fonts, that is, from what the user sees and not from the
    // model.
    std::set<int> marked() const {
        std::set<int> s;
        for (int n = 1; n <= 90; ++n)
            if (board_->numero(n - 1)->font().underline()) s.insert(n);
        return s;
    }
    // The random choice open over the board, its count and range typed as the user does.
    frmCasuale* openRandom() {
        action("mnuCasuale")->trigger();
        forms::testing::settle();

        return forms::testing::child<frmCasuale>(main_, "frmCasuale");
    }
    static void type(forms::MaskEdBox* box, const QString& text) {
        box->setFocus();
        forms::testing::settle();
        // Selecting everything makes the typed text replace the old content instead of adding to
        // it.
        box->selectAll();
        // Typing an empty text would press no key at all, so emptying needs Delete on the
        // selection.
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
    }
    // Leaving by Tab is what brings on the check of the box.
    static void leave(QWidget* box) { QTest::keyClick(box, Qt::Key_Tab); }

    fs::path folder_;
    frmMain* main_ = nullptr;
    frmDocument* board_ = nullptr;
};

TEST_F(BoardWindowTest, TheBoardFillsTheMainWindowWithItsNumbersBottomLineAndSideMenu) {
    // These stop the test when the start-up failed, before the pointers are used.
    ASSERT_TRUE(main_);
    ASSERT_TRUE(board_);
    // value(0) gives null for an empty list, where an index would fail, and the assertion below
    // catches it.
    QMdiSubWindow* sub = main_->mdiArea()->subWindowList().value(0);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->widget(), board_);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(board_->windowTitle(), QStringLiteral("Super Enalotto"));
    // A sample with the first number, both sides of a row end, one from the middle and the last.
    for (int n : {1, 10, 11, 45, 90}) {
        QLabel* l = board_->numero(n - 1);
        EXPECT_EQ(l->text(), QString::number(n));
        EXPECT_EQ(l->objectName(), QStringLiteral("Numero_%1").arg(n - 1));
        EXPECT_FALSE(l->font().underline());
    }
    // Ten a row: 11 stands under 1, 2 at the right of 1.
    EXPECT_EQ(board_->numero(10)->x(), board_->numero(0)->x());
    EXPECT_GT(board_->numero(10)->y(), board_->numero(0)->y());
    EXPECT_GT(board_->numero(1)->x(), board_->numero(0)->geometry().right());
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("Sviluppo integrale ="));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("sestine con"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("numeri giocati"));
    EXPECT_TRUE(label("nColonne")->text().isEmpty());
    EXPECT_TRUE(label("lblGiocati")->text().isEmpty());
    const std::vector<std::pair<QPushButton*, const char*>> hidden = {{board_->bCasuale, "Scelta &casuale"},
                                                                      {board_->bAzzera, "A&zzera"},
                                                                      {board_->bCondizioni, "&Condizioni"},
                                                                      {board_->bSviluppo, "S&viluppo"}};
    // These buttons are not shown, yet they carry the enabled state that the tests read.
    for (const auto& [b, caption] : hidden) {
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(b->isVisible());
    }
    EXPECT_TRUE(board_->bCasuale->isEnabled());
    // With nothing marked there is nothing to clear or to develop, so only the random choice is
    // enabled.
    EXPECT_FALSE(board_->bAzzera->isEnabled());
    EXPECT_TRUE(developmentDisabled());

    forms::ListBar* bar = board_->sideMenu();
    const std::vector<std::vector<const char*>> groups = {
        {"Scelta casuale", "Smorfia", "Azzera tutto", "Condizioni", "Sviluppo", "Spoglio", "Aiuto"},
        {"Su foglio", "Su schedina", "Imposta"},
        {"Frequenze", "Ritardi", "Archivio"}};
    const char* headers[] = {"PRINCIPALE", "STAMPA", "ARCHIVIO"};
    // Both counts are asserted, because the loops below use them to index the expected texts.
    ASSERT_EQ(bar->groupCount(), 3);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(bar->groupButton(g)->text(), QString::fromLatin1(headers[g - 1]));
        ASSERT_EQ(bar->itemCount(g), static_cast<int>(groups[g - 1].size()));
        for (int i = 1; i <= bar->itemCount(g); ++i) {
            EXPECT_EQ(bar->itemButton(g, i)->text(), QString::fromUtf8(groups[g - 1][i - 1]));
            EXPECT_FALSE(bar->itemButton(g, i)->icon().isNull()) << g << "," << i;
        }
    }
    // Qt's right() is x + width - 1, so this holds when the menu touches the board's right edge.
    EXPECT_EQ(bar->geometry().right(), board_->width() - 1);
    EXPECT_EQ(bar->width(), forms::twipsToPx(2040));
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-board"));
}

TEST_F(BoardWindowTest, ClicksMarkAndUnmarkNumbersAndTheCommandsAndMenusFollowTheCount) {
    ASSERT_TRUE(board_);
    click({5});
    QLabel* five = board_->numero(4);
    EXPECT_TRUE(five->font().underline());
    EXPECT_NE(five->frameShape(), QFrame::NoFrame) << "a border";
    EXPECT_EQ(label("lblGiocati")->text(), QStringLiteral("1"));
    EXPECT_TRUE(board_->bAzzera->isEnabled());
    EXPECT_TRUE(developmentDisabled());

    click({1, 2, 3, 4});
    // Fewer than six numbers make no sestina, so the text stays empty instead of showing 0.
    EXPECT_TRUE(label("nColonne")->text().isEmpty()) << "five numbers";
    click({6});
    EXPECT_EQ(label("nColonne")->text(), QStringLiteral("1"));
    click({7});
    // Six numbers make one sestina and seven make 7, one for each number left out. Seven is also
    // where development starts to be enabled.
    EXPECT_EQ(label("nColonne")->text(), QStringLiteral("7"));
    EXPECT_EQ(label("lblGiocati")->text(), QStringLiteral("7"));
    EXPECT_TRUE(developmentEnabled());
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-board-marked"));

    // Back to six: one sestina is still possible, but development is disabled again.
    click({7});
    EXPECT_TRUE(developmentDisabled());
    // Takes off the six that are left, with the 5 last, so its look is checked on an empty board.
    click({1, 2, 3, 4, 6, 5});
    EXPECT_FALSE(five->font().underline());
    EXPECT_EQ(five->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(board_->bAzzera->isEnabled());
    EXPECT_TRUE(label("nColonne")->text().isEmpty());
    EXPECT_EQ(pallisk::model().nGiocati, 0);
}

TEST_F(BoardWindowTest, UnmarkingTheLastFixedNumberClearsItsCheckMarkAndTheConditionsTotal) {
    ASSERT_TRUE(board_);
    click({10, 20, 30, 40, 50, 60, 70});
    // A reference into the model, so the checks after the click see what the board changed.
    pallisk::Condizioni& c = pallisk::model().cond;
    c.nFissi = 1;
    c.fissi(1) = 20;
    c.condTot = 1;
    // The condition is set behind the window's back here, so the check marks have to be brought up
    // to date by hand.
    main_->setCondMenuChecks(pallisk::condMenuChecks(c));
    QAction* fissi = main_->condEntry(pallisk::CondMenu::Fissi);
    EXPECT_TRUE(fissi->isChecked());
    // The 20 is the only fixed number, so this one click brings the total to 0 and must reach the
    // menu as well.
    click({20});
    EXPECT_EQ(c.nFissi, 0);
    EXPECT_EQ(c.condTot, 0);
    EXPECT_FALSE(fissi->isChecked());
    EXPECT_TRUE(pallisk::model().condCambiate);
}

TEST_F(BoardWindowTest, AzzeraFromTheMenuAndTheSideMenuClearsTheBoardAndTheConditions) {
    ASSERT_TRUE(board_);
    forms::ListBar* bar = board_->sideMenu();
    // Both ways clear the same things and differ in the caption: the menu keeps the file name, the
    // side menu takes it away.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "A&zzera!" : "Azzera tutto");
        click({1, 2, 3, 4, 5, 6, 7, 8});
        pallisk::Condizioni& c = pallisk::model().cond;
        // A condition with a check mark of its own, so the clearing can be seen in the menu too.
        c.consMin = 1;
        c.condTot = 1;
        main_->setCondMenuChecks(pallisk::condMenuChecks(c));
        main_->setWindowTitle(QStringLiteral("Pallisk - prova.se8"));
        if (way == 0) {
            action("mnuAzzera")->trigger();
            EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk - prova.se8"));
        } else {
            bar->itemButton(1, 3)->click();
            EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk"));
        }
        EXPECT_TRUE(marked().empty());
        EXPECT_TRUE(label("lblGiocati")->text().isEmpty());
        EXPECT_TRUE(label("nColonne")->text().isEmpty());
        EXPECT_FALSE(board_->bAzzera->isEnabled());
        EXPECT_TRUE(developmentDisabled());
        EXPECT_EQ(c.condTot, 0);
        EXPECT_FALSE(main_->condEntry(pallisk::CondMenu::Consecutivita)->isChecked());
    }
    // With nothing marked the side menu's item presses nothing, but the caption is set all the same.
    main_->setWindowTitle(QStringLiteral("Pallisk - altro.se8"));
    // The board is already empty after the loop, so the caption is the only thing that can change.
    bar->itemButton(1, 3)->click();
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Pallisk"));
}

TEST_F(BoardWindowTest, TheSideMenuItemsRunTheMainWindowsCommandsAndPressTheViewButtons) {
    ASSERT_TRUE(board_);
    std::vector<Command> ran;
    const Command recorded[] = {Command::Form5,          Command::frmSpoglio,   Command::StampaFoglio,
                                Command::StampaSchedina, Command::frmopt,       Command::vistaFrequenze,
                                Command::vistaRitardi,   Command::vistaArchivio};
    forms::ListBar* bar = board_->sideMenu();
    // The frequency item opens its view with its toolbar button pressed.
    bar->setCurrentGroup(3);
    bar->itemButton(3, 1)->click();
    EXPECT_TRUE(main_->toolButton(11)->isChecked());
    // The view must really have been opened by the click, which is why the openers are replaced
    // only after this.
    ASSERT_NE(pallisk::model().vista[1].data(), nullptr);
    // From here on a command only records itself, so the items can be run without opening windows.
    // `c` is captured by value because it changes with each round.
    for (Command c : recorded)
        frmMain::setOpener(c, [&ran, c] { ran.push_back(c); });
    struct Case {
        int group, item;
        Command command;
        int toolButton; // pressed by the item, 0 for none
    };
    const Case cases[] = {
        {1, 2, Command::Form5, 0},         {1, 6, Command::frmSpoglio, 0},
        {2, 1, Command::StampaFoglio, 0},  {2, 2, Command::StampaSchedina, 0},
        {2, 3, Command::frmopt, 0},        {3, 1, Command::vistaFrequenze, 11},
        {3, 2, Command::vistaRitardi, 10}, {3, 3, Command::vistaArchivio, 18},
    };
    // Each item must run exactly one command, hence the list is emptied first and compared as a
    // whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(bar->itemButton(c.group, c.item)->text().toStdString());
        ran.clear();
        bar->setCurrentGroup(c.group);
        bar->itemButton(c.group, c.item)->click();
        EXPECT_EQ(ran, std::vector<Command>{c.command});
        // Only the items of the third group go through a toolbar button, which must then stay
        // pressed.
        if (c.toolButton != 0) {
            EXPECT_TRUE(main_->toolButton(c.toolButton)->isChecked());
        }
    }
    // Any other group or item does nothing.
    ran.clear();
    // Group 1 has seven items and there are three groups, so these are the first values past each
    // end.
    board_->lbarMenu1_ItemClick(1, 8);
    board_->lbarMenu1_ItemClick(4, 1);
    EXPECT_TRUE(ran.empty());

    // "Aiuto" shows the help box over its page.
    bar->setCurrentGroup(1);
    bar->itemButton(1, 7)->click();
    pallisk::frmAiuti* aiuti = pallisk::side_windows().aiuti;
    ASSERT_TRUE(aiuti);
    EXPECT_TRUE(aiuti->isVisible());
    EXPECT_TRUE(aiuti->fileAiuto.endsWith(QStringLiteral("man19.rtf")));
    EXPECT_TRUE(aiuti->isModal());
    // Closes the help box through its own handler, so no modal window stays open after the test.
    aiuti->bOkAiuti_Click();
}

TEST_F(BoardWindowTest, SviluppoHandsOnThePlayedNumbersWithTheFixedNumbersFirst) {
    ASSERT_TRUE(board_);
    int opened = 0;
    // Counts the openings instead of showing the development window.
    frmDocument::setApriSviluppo([&opened] { ++opened; });
    // Clicked in descending order, so the order handed on cannot come from the clicks.
    click({8, 7, 6, 5, 4, 3, 2, 1});
    pallisk::Module1& m = pallisk::model();
    m.cond.nFissi = 1;
    m.cond.fissi(1) = 5;
    // A leftover total, which must be back at 0 after the development is started.
    m.totSestine = 12;
    board_->sideMenu()->itemButton(1, 5)->click();
    EXPECT_EQ(opened, 1);
    // The fixed 5 has changed places with the 1, and the others stand in ascending order.
    const std::vector<int> expected = {5, 2, 3, 4, 1, 6, 7, 8};
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_EQ(m.giocati(i), expected[i - 1]) << i;
    EXPECT_EQ(m.totSestine, 0);
    EXPECT_FALSE(board_->isEnabled()) << "until the development window closes";
    // The opener refers to a local counter, so it is taken out once it is no longer needed.
    frmDocument::setApriSviluppo({});
    // No development window opened, so none will close and enable the board again. Without this
    // the next command would meet a disabled board.
    board_->setEnabled(true);
    // The conditions get them in ascending order.
    frmDocument::setApriCondizioni([&opened] { ++opened; });
    action("mnuSomma")->trigger();
    // The counter is shared by both openers: one from the development and one from the conditions.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(m.tabCond, 3);
    // The swap made for the development must not remain: the list is filled again from the marks
    // before the conditions open.
    for (std::size_t i = 1; i <= 8; ++i)
        EXPECT_EQ(m.giocati(i), static_cast<int>(i));
    frmDocument::setApriCondizioni({});
}

TEST_F(BoardWindowTest, TheRandomChoiceMarksDistinctNumbersOfTheRangeAndReplacesTheBoard) {
    ASSERT_TRUE(board_);
    click({1, 2, 3});
    // A condition that the random choice has to clear along with the marks.
    pallisk::model().cond.consMax = 2;
    pallisk::model().cond.condTot = 2;
    frmCasuale* w = openRandom();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Scelta casuale"));
    EXPECT_EQ(w->mskMinCasuale->text(), QStringLiteral("1"));
    EXPECT_EQ(w->mskMaxCasuale->text(), QStringLiteral("90"));
    // The range stays disabled until a count has been typed.
    EXPECT_FALSE(w->mskMinCasuale->isEnabled());
    EXPECT_FALSE(w->mskMaxCasuale->isEnabled());
    EXPECT_FALSE(w->bOkCasuale->isEnabled());
    forms::testing::saveScreenshot(w, QStringLiteral("pallisk-casuale"));

    type(w->mskCasuali, QStringLiteral("6"));
    EXPECT_TRUE(w->mskMinCasuale->isEnabled());
    type(w->mskMinCasuale, QStringLiteral("20"));
    type(w->mskMaxCasuale, QStringLiteral("40"));
    // Leaves the last box first, so its check has run by the time the button is pressed.
    leave(w->mskMaxCasuale);
    QTest::mouseClick(w->bOkCasuale, Qt::LeftButton);
    forms::testing::settle();
    // The window must be gone, not just hidden, or the next search by name could find the old one.
    EXPECT_FALSE(main_->findChild<frmCasuale*>()) << "closed";
    const std::set<int> drawn = marked();
    EXPECT_EQ(drawn.size(), 6u);
    // The set is ordered, so its first and last elements are the lowest and highest drawn. The old
    // marks 1 to 3 would fail here.
    EXPECT_GE(*drawn.begin(), 20);
    EXPECT_LE(*drawn.rbegin(), 40);
    EXPECT_EQ(label("nColonne")->text(), QStringLiteral("1"));
    EXPECT_EQ(pallisk::model().cond.condTot, 0) << "the conditions are cleared";

    // Ninety numbers mark the whole board.
    w = openRandom();
    ASSERT_TRUE(w);
    // The range is left at 1 to 90, which holds exactly the ninety numbers asked for.
    type(w->mskCasuali, QStringLiteral("90"));
    leave(w->mskCasuali);
    w->bOkCasuale->click();
    forms::testing::settle();
    EXPECT_EQ(marked().size(), 90u);
    EXPECT_EQ(pallisk::model().nGiocati, 90);
    EXPECT_TRUE(developmentEnabled());

    // "&Cancella" leaves the board as it was.
    w = openRandom();
    ASSERT_TRUE(w);
    w->bCancellaCasuale->click();
    forms::testing::settle();
    // The board was full before, so a clearing on the way out would show at once.
    EXPECT_EQ(marked().size(), 90u);
}

TEST_F(BoardWindowTest, TheRandomChoiceResetsOrEmptiesRefusedBoxesAndAnEmptyCountDrawsNothing) {
    ASSERT_TRUE(board_);
    frmCasuale* w = openRandom();
    ASSERT_TRUE(w);
    // Five numbers from 10 to 13 are too many: the count is emptied and keeps the focus.
    type(w->mskCasuali, QStringLiteral("4"));
    type(w->mskMinCasuale, QStringLiteral("10"));
    type(w->mskMaxCasuale, QStringLiteral("13"));
    leave(w->mskMaxCasuale);
    // Four numbers fit 10..13 exactly, so the highest value is kept.
    EXPECT_EQ(w->mskMaxCasuale->text(), QStringLiteral("13"));
    type(w->mskCasuali, QStringLiteral("5"));
    leave(w->mskCasuali);
    EXPECT_TRUE(w->mskCasuali->text().isEmpty());
    EXPECT_TRUE(w->mskCasuali->hasFocus());
    // A count emptied by the check leaves the button enabled, unlike a box that the user left
    // empty, as tested further down.
    EXPECT_TRUE(w->bOkCasuale->isEnabled());
    // Gives the box a valid count again, so the next checks concern the range alone.
    type(w->mskCasuali, QStringLiteral("2"));

    // A lowest 0 comes back as 1, a highest 95 as 90, each keeping the focus.
    type(w->mskMinCasuale, QStringLiteral("0"));
    leave(w->mskMinCasuale);
    // The focus stays although Tab was pressed, so the user can correct the value at once.
    EXPECT_EQ(w->mskMinCasuale->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->mskMinCasuale->hasFocus());
    type(w->mskMaxCasuale, QStringLiteral("95"));
    leave(w->mskMaxCasuale);
    EXPECT_EQ(w->mskMaxCasuale->text(), QStringLiteral("90"));
    EXPECT_TRUE(w->mskMaxCasuale->hasFocus());

    // Enter moves on as Tab does.
    w->mskMinCasuale->setFocus();
    QTest::keyClick(w->mskMinCasuale, Qt::Key_Return);
    EXPECT_FALSE(w->mskMinCasuale->hasFocus());

    // An empty count is no number: "&OK" and the range are disabled until the count changes.
    type(w->mskCasuali, QString());
    leave(w->mskCasuali);
    EXPECT_FALSE(w->bOkCasuale->isEnabled());
    EXPECT_FALSE(w->mskMinCasuale->isEnabled());
    // Typing is enough to enable the button and the range again; the box need not be left.
    type(w->mskCasuali, QStringLiteral("3"));
    EXPECT_TRUE(w->bOkCasuale->isEnabled());
    EXPECT_TRUE(w->mskMaxCasuale->isEnabled());

    // "&OK" with the count emptied clears the board and marks nothing.
    w->bCancellaCasuale->click();
    forms::testing::settle();
    // Marks seven numbers, so that an empty board at the end is the work of the button.
    click({1, 2, 3, 4, 5, 6, 7});
    w = openRandom();
    ASSERT_TRUE(w);
    type(w->mskCasuali, QStringLiteral("9"));
    // clear() and click() move no focus, so the box is not left and its check does not disable the
    // button. That is how an empty count can reach the button.
    w->mskCasuali->clear();
    w->bOkCasuale->click();
    forms::testing::settle();
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(board_->bAzzera->isEnabled());
}

} // namespace
