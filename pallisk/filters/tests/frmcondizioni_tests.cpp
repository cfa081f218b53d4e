// The conditions window over the board: opening from the board and the menus on the remembered
// tab, the main window's entries it disables, the fixed numbers' list, the checks of OK and of the
// tab changes with their messages, the sum fields, "Cancella", the section groups, the help and
// archive buttons, and the unseen load and OK that the system-file reader drives.

#include "forms/spinner.h"
#include "forms/tabstrip.h"
#include "forms/ticklist.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/filters/ui/frmCondizioni.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;
using pallisk::frmCondizioni;
using pallisk::frmDocument;
using pallisk::frmMain;

namespace {

// Every test starts the program anew in a fresh run folder. w_ begins as null and a test has to
// set it before using ctl, choose, type or leave, since these look for their controls inside w_.
class ConditionsWindowTest : public ::testing::Test {
  protected:
    // If the start fails, the assertion returns before board_ is set, and GoogleTest then skips
    // the test body but still runs TearDown.
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmcondizioni");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
        board_ = pallisk::tavola();
    }
    // The program is shut down and its pending events are run first, so the folder is deleted only
    // after the program has stopped working in it.
    void TearDown() override {
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    // CliccaNumero takes a position counted from 0, so number 10 is sent as 9.
    void mark(std::initializer_list<int> numbers) {
        for (int n : numbers)
            board_->CliccaNumero(n - 1);
    }
    // The board with 1..10 marked and the window opened from the board's button.
    frmCondizioni* open() {
        // Ten numbers fix the sum limits for the tests that start here: the six smallest add up to
        // 21 and the six largest to 45.
        mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        board_->bCondizioni->click();
        forms::testing::settle();
        return pallisk::condizioni();
    }
    template <class T> T* ctl(const char* name) { return forms::testing::child<T>(w_, name); }
    // The actions belong to the main window, not to w_, so they can be read after the conditions
    // window is gone.
    QAction* action(const char* name) { return forms::testing::child<QAction>(main_, name); }
    void choose(const char* combo, int pos) { ctl<QComboBox>(combo)->setCurrentIndex(pos); }
    // The keys replace the whole selection, so old text does not mix with the new. Taking the
    // focus also makes the box used before lose it, and that box's range check runs at this point:
    // its value has to pass, or a responder has to be waiting for the message.
    void type(const char* box, const QString& text) {
        auto* b = ctl<forms::MaskEdBox>(box);
        b->setFocus();
        forms::testing::settle();
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
    }
    // Only the focus moves here. The lost-focus checks run, but OK is not pressed and nothing is
    // committed.
    void leave() {
        // The focus goes to the OK button, as a click on it would take it.
        w_->bOkCondizioni->setFocus();
        forms::testing::settle();
    }
    // The main window's entries that the window disables while it is loaded.
    bool commandsBlocked() {
        // The first entry found available ends the search. True therefore means that all the
        // listed entries are off, while false only says that at least one of them is available
        // again.
        for (const char* n : {"mnuAzzera", "mnuCasuale", "mnuSmorfia", "mnuSviluppo", "mnuFileOpen",
                              "mnuFileSave", "mnuFileSaveAs", "mnuSpoglio"})
            if (action(n)->isEnabled()) return false;
        // The tool buttons are hidden rather than greyed while the window is loaded, hence the
        // test of visibility instead of the enabled state.
        for (int pos : {1, 2, 4, 5})
            if (main_->toolButton(pos)->isVisible()) return false;
        return !forms::testing::child<QMenu>(main_, "mnuFilePrint")->menuAction()->isEnabled() &&
               !action("mnuRecentFile_1")->isEnabled();
    }

    fs::path folder_;
    frmMain* main_ = nullptr;
    frmDocument* board_ = nullptr;
    frmCondizioni* w_ = nullptr;
};

// Follows two values the whole way: from the controls to the model through OK, then from the model
// into a newly made window.
TEST_F(ConditionsWindowTest, TheBoardOpensItOnTheRememberedTabAndOkCommitsAndGivesTheCommandsBack) {
    w_ = open();
    ASSERT_NE(w_, nullptr);
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("Condizioni"));
    EXPECT_EQ(w_->tab(), 0); // tabCond never set
    EXPECT_TRUE(pallisk::model().condAperto);
    EXPECT_FALSE(board_->isEnabled());
    EXPECT_TRUE(commandsBlocked());
    // The window is the content of an MDI sub-window, so the maximized state has to be read from
    // its parent.
    auto* sub = qobject_cast<QMdiSubWindow*>(w_->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // The list pads its numbers to two characters: 1 is shown as " 1" and 10 as it is.
    EXPECT_EQ(ctl<forms::TickList>("lstGiocati")->itemText(0), QStringLiteral(" 1"));
    EXPECT_EQ(ctl<forms::TickList>("lstGiocati")->itemText(9), QStringLiteral("10"));
    EXPECT_TRUE(ctl<QLabel>("labMin")->text().endsWith(QStringLiteral("minore di 21")));
    EXPECT_TRUE(ctl<QLabel>("labMax")->text().endsWith(QStringLiteral("maggiore di 45")));

    w_->sstCondizioni->setTab(pallisk::TabSomme);
    type("mskMinSomma_1", QStringLiteral("30"));
    choose("cmbMaxPari", 1); // "0": no even number
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-condizioni"));
    // click() moves no focus, so the 30 does not depend on the sum box's lost-focus check to be
    // committed: the box's text handler has already stored it at each key.
    w_->bOkCondizioni->click();
    forms::testing::settle();
    // The unload behind OK has scheduled the window for deletion, so w_ must not be used again
    // until it is assigned from condizioni() below.
    EXPECT_EQ(pallisk::condizioni(), nullptr);
    const pallisk::Module1& m = pallisk::model();
    EXPECT_FALSE(m.condAperto);
    EXPECT_EQ(m.cond.sommaMin(1), 30);
    // The model keeps the position in the list, not the number shown: position 0 is the blank
    // entry, so the entry "0" is stored as 1.
    EXPECT_EQ(m.cond.pariMax, 1);
    // 31 is the minimum sum 30 plus the stored position 1 of the even maximum.
    EXPECT_EQ(m.cond.condTot, 31);
    EXPECT_EQ(m.tabCond, pallisk::TabSomme);
    EXPECT_TRUE(action("mnuSomma")->isChecked());
    EXPECT_TRUE(action("mnuPari")->isChecked());
    EXPECT_FALSE(action("mnuFissi")->isChecked());
    EXPECT_TRUE(board_->isEnabled());
    EXPECT_TRUE(action("mnuFileOpen")->isEnabled());
    EXPECT_TRUE(main_->toolButton(1)->isVisible());

    // The menu entry opens it again on its own tab, with the values committed.
    action("mnuDistanze")->trigger();
    forms::testing::settle();
    w_ = pallisk::condizioni();
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->tab(), pallisk::TabDistanze);
    // This is a new window object, so the 30 can only have come back through the model.
    EXPECT_EQ(ctl<QLineEdit>("mskMinSomma_1")->text(), QStringLiteral("30"));
    EXPECT_EQ(ctl<QComboBox>("cmbMaxPari")->currentIndex(), 1);
}

// The positions ticked are 0, 2, 4, 6 and 8, that is the numbers 1, 3, 5, 7 and 9, which fill the
// five boxes. The tick at position 9, number 10, is the sixth.
TEST_F(ConditionsWindowTest, ASixthFixedNumberIsRefusedWithItsMessage) {
    w_ = open();
    auto* list = ctl<forms::TickList>("lstGiocati");
    for (int i : {0, 2, 4, 6, 8})
        list->setTicked(i, true);
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    list->setTicked(9, true);
    ASSERT_EQ(r.shown().size(), 1u);
    forms::testing::expectMessage(r.shown()[0], QStringLiteral("Non puoi scegliere più di 5 numeri fissi!"),
                                  QStringLiteral("Attenzione"), dialogs::vbInformation, dialogs::vbOKOnly);
    // The list had already taken the tick when the handler refused it, so the handler has to take
    // it back.
    EXPECT_FALSE(list->ticked(9));
    // The count is already in the model although OK has not been pressed: fixed numbers are
    // written at each tick.
    EXPECT_EQ(pallisk::model().cond.nFissi, 5);
    for (int b = 1; b <= 5; ++b)
        EXPECT_TRUE(ctl<QLineEdit>(QStringLiteral("txtFisso_%1").arg(b).toUtf8().constData())->isVisible());
    EXPECT_EQ(ctl<QLineEdit>("txtFisso_1")->text(), QStringLiteral(" 1"));
    // Unticking the first frees box 1 for the next number.
    list->setTicked(0, false);
    EXPECT_FALSE(ctl<QLineEdit>("txtFisso_1")->isVisible());
    // Position 1 is the number 2. It goes into the freed box 1, not after the last box in use.
    list->setTicked(1, true);
    EXPECT_EQ(ctl<QLineEdit>("txtFisso_1")->text(), QStringLiteral(" 2"));
}

// The same wrong pair is tried in three ways: by changing tab, by OK on the tab itself, and by OK
// with the distances. In each case the maximum is emptied and the minimum stays, so the next
// attempt succeeds.
TEST_F(ConditionsWindowTest, AFailedPairShowsTheMessageClearsTheMaximumAndASecondOkCommits) {
    w_ = open();
    w_->sstCondizioni->setTab(pallisk::TabConsecutivita);
    // On this tab the position equals the number shown, as the blank entry is followed by 1 to 5:
    // the minimum is 3 and the maximum 2.
    choose("cmbConsMin", 3);
    choose("cmbConsMax", 2);
    // Leaving the tab checks it and keeps the user there.
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w_->sstCondizioni->setTab(pallisk::TabPari);
        ASSERT_EQ(r.shown().size(), 1u);
        forms::testing::expectMessage(
            r.shown()[0], QStringLiteral("Il valore massimo non può essere minore del minimo!"),
            QStringLiteral("Attenzione"), dialogs::vbInformation, dialogs::vbOKOnly);
    }
    EXPECT_EQ(w_->tab(), pallisk::TabConsecutivita);
    EXPECT_EQ(ctl<QComboBox>("cmbConsMax")->currentIndex(), 0);
    // OK refuses the same pair, and commits the second time.
    choose("cmbConsMax", 2);
    // The first press gives one message and empties the maximum. With 3 and no maximum left, the
    // second press finds nothing to refuse and closes the window.
    for (int press = 1; press <= 2; ++press) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w_->bOkCondizioni->click();
        forms::testing::settle();
        EXPECT_EQ(r.shown().size(), press == 1 ? 1u : 0u);
    }
    EXPECT_EQ(pallisk::condizioni(), nullptr);
    EXPECT_EQ(pallisk::model().cond.consMax, 0);

    // The distances: OK goes on past the failure but does not commit.
    board_->bCondizioni->click();
    forms::testing::settle();
    w_ = pallisk::condizioni();
    ASSERT_NE(w_, nullptr);
    // The committed tab was remembered, so the board's button opens the new window there.
    EXPECT_EQ(w_->tab(), pallisk::TabConsecutivita);
    // mostraScheda changes tab without checking the one being left, so no message can come up
    // here.
    w_->mostraScheda(pallisk::TabDistanze);
    // 5 and 3 are each within the limits of a distance, so leaving the first box gives no message.
    // Only the comparison made by OK refuses them together.
    type("mskDistMin", QStringLiteral("5"));
    type("mskDistMax", QStringLiteral("3"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w_->bOkCondizioni->click();
        ASSERT_EQ(r.shown().size(), 1u);
    }
    EXPECT_EQ(w_->tab(), pallisk::TabDistanze);
    EXPECT_TRUE(ctl<QLineEdit>("mskDistMax")->text().isEmpty());
    EXPECT_NE(pallisk::condizioni(), nullptr);
    w_->bOkCondizioni->click();
    forms::testing::settle();
    EXPECT_EQ(pallisk::condizioni(), nullptr);
    const pallisk::Condizioni& c = pallisk::model().cond;
    EXPECT_EQ(c.consMin, 3);
    EXPECT_EQ(c.consMax, 0);
    EXPECT_EQ(c.distMin, 5);
    EXPECT_EQ(c.distMax, 0);
}

// Covers the checks on a single field, which run when the focus leaves it and do not wait for OK
// or a change of tab.
TEST_F(ConditionsWindowTest, FieldsOutsideTheirRangeAreEmptiedWhenTheyLoseTheFocus) {
    // With 1 to 7 marked the limits are 1+2+3+4+5+6 = 21 and 2+3+4+5+6+7 = 27, so 20 is just too
    // small and 25 is accepted.
    mark({1, 2, 3, 4, 5, 6, 7});
    board_->bCondizioni->click();
    forms::testing::settle();
    w_ = pallisk::condizioni();
    ASSERT_NE(w_, nullptr);
    w_->sstCondizioni->setTab(pallisk::TabSomme);
    type("mskMinSomma_2", QStringLiteral("20"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        leave();
        ASSERT_EQ(r.shown().size(), 1u);
        forms::testing::expectMessage(r.shown()[0],
                                      QStringLiteral("Con i numeri che hai scelto, la somma minima non puo' "
                                                     "essere minore di 21 ne' maggiore di 27"),
                                      QStringLiteral("ATTENZIONE"), dialogs::vbInformation,
                                      dialogs::vbOKOnly);
    }
    EXPECT_TRUE(ctl<QLineEdit>("mskMinSomma_2")->text().isEmpty());
    EXPECT_EQ(pallisk::model().cond.sommaMin(2), 0);
    type("mskMaxSomma_2", QStringLiteral("25"));
    leave();
    // The accepted sum is in the model as soon as the focus has left the box, without OK.
    EXPECT_EQ(pallisk::model().cond.sommaMax(2), 25);

    w_->sstCondizioni->setTab(pallisk::TabDistanze);
    // Both texts lie one step outside the limits, which are 1 and 89. The maximum's box is checked
    // against the upper one and the minimum's box against the lower one.
    const struct {
        const char* box;
        const char* text;
        const char* message;
    } refused[] = {
        {"mskDistMax", "90", "La distanza massima fra due numeri non puo` essere maggiore di 89!"},
        {"mskDistMin", "0", "La distanza minima fra due numeri non puo` essere minore di 1!"},
    };
    for (const auto& t : refused) {
        SCOPED_TRACE(t.box);
        type(t.box, QString::fromLatin1(t.text));
        // The responder is made after the typing and before the focus moves, so it counts only the
        // message caused by leaving the box.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        leave();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].text, QString::fromUtf8(t.message));
        EXPECT_TRUE(ctl<QLineEdit>(t.box)->text().isEmpty());
    }
}

// A value is set on a second tab as well, to show that clearing the sums leaves it alone.
TEST_F(ConditionsWindowTest, CancellaAsksAndClearsOnlyTheCurrentTab) {
    w_ = open();
    w_->sstCondizioni->setTab(pallisk::TabSomme);
    type("mskMinSomma_1", QStringLiteral("30"));
    type("mskMaxSomma_3", QStringLiteral("40"));
    w_->sstCondizioni->setTab(pallisk::TabInterruzioni);
    choose("cmbIntMin", 2);
    w_->sstCondizioni->setTab(pallisk::TabSomme);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        w_->bCancellaCondizioni->click();
        ASSERT_EQ(r.shown().size(), 1u);
        const dialogs::ShownDialog& d = r.shown()[0];
        EXPECT_EQ(d.text, QStringLiteral("Cancello le condizioni del quadro Somme?"));
        EXPECT_EQ(d.title, QStringLiteral("CONDIZIONI"));
        EXPECT_EQ(d.style, dialogs::vbYesNo | dialogs::vbCritical | dialogs::vbDefaultButton2);
    }
    // Answering No keeps what was typed.
    EXPECT_EQ(ctl<QLineEdit>("mskMinSomma_1")->text(), QStringLiteral("30"));
    EXPECT_EQ(pallisk::model().cond.sommaMax(3), 40); // the check of the tab wrote it
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        // Escape is tied to the same button, so it brings up the same question, this time answered
        // with Yes.
        QTest::keyClick(w_, Qt::Key_Escape);
        ASSERT_EQ(r.shown().size(), 1u);
    }
    EXPECT_TRUE(ctl<QLineEdit>("mskMinSomma_1")->text().isEmpty());
    EXPECT_TRUE(ctl<QLineEdit>("mskMaxSomma_3")->text().isEmpty());
    EXPECT_EQ(pallisk::model().cond.sommaMax(3), 0);
    EXPECT_EQ(ctl<QComboBox>("cmbIntMin")->currentIndex(), 2);
    // Clearing neither commits nor closes: the window stays open for further changes.
    EXPECT_NE(pallisk::condizioni(), nullptr);
}

TEST_F(ConditionsWindowTest, TheSectionEditorShowsTheCurrentGroupAndItsHitLists) {
    w_ = open();
    w_->sstCondizioni->setTab(pallisk::TabSezioni);
    auto* numbers = ctl<forms::TickList>("lstIniziale");
    EXPECT_TRUE(ctl<QPushButton>("optGruppo_1")->isChecked());
    EXPECT_TRUE(ctl<QWidget>("linGruppo_1")->isVisible());
    EXPECT_FALSE(ctl<QWidget>("linGruppo_2")->isVisible());
    // The hit lists of a group with no numbers are disabled, as there is nothing to count hits in.
    EXPECT_FALSE(ctl<QComboBox>("cmbSezMin_2")->isEnabled());
    ctl<QPushButton>("optGruppo_2")->click();
    for (int i : {0, 2, 4})
        numbers->setTicked(i, true);
    auto* group2 = ctl<QListWidget>("lstGruppo_2");
    ASSERT_EQ(group2->count(), 3);
    EXPECT_EQ(group2->item(1)->text(), QStringLiteral(" 3"));
    auto* lo = ctl<QComboBox>("cmbSezMin_2");
    EXPECT_TRUE(lo->isEnabled());
    // Three numbers give four entries: the blank one and 1 to 3, so a position equals the number
    // of hits.
    EXPECT_EQ(lo->count(), 4);
    EXPECT_EQ(lo->itemText(0), QStringLiteral(" "));
    EXPECT_EQ(lo->itemText(3), QStringLiteral("3"));
    // The group being edited stands out by its background; the others share a second colour.
    EXPECT_EQ(forms::backColor(group2), forms::vbColor(0x80000014));
    EXPECT_EQ(forms::backColor(ctl<QListWidget>("lstGruppo_1")), forms::vbColor(0x80000005));
    lo->setCurrentIndex(2);
    ctl<QPushButton>("optGruppo_1")->click();
    // The tick list shows the current group only, so number 1, ticked for group 2, appears
    // unticked while group 1 is current, and the ticks return when group 2 is chosen again.
    EXPECT_FALSE(numbers->ticked(0));
    EXPECT_TRUE(ctl<QWidget>("linGruppo_2")->isVisible());
    ctl<QPushButton>("optGruppo_2")->click();
    EXPECT_TRUE(numbers->ticked(2));
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-condizioni-sezioni"));
    w_->bOkCondizioni->click();
    const pallisk::Condizioni& c = pallisk::model().cond;
    // Group 1 stayed empty, so group 2 is stored as section 1. Its numbers 1, 3 and 5 are followed
    // by 0, which marks the end of those used.
    EXPECT_EQ(c.nSezioni, 1);
    EXPECT_EQ(c.sezMin(1), 2);
    EXPECT_EQ((std::array<int, 4>{c.sezioni(1, 1), c.sezioni(1, 2), c.sezioni(1, 3), c.sezioni(1, 4)}),
              (std::array<int, 4>{1, 3, 5, 0}));
    EXPECT_TRUE(action("mnuSezioni")->isChecked());
}

TEST_F(ConditionsWindowTest, HelpAndArchiveFollowTheCurrentTab) {
    w_ = open();
    w_->sstCondizioni->setTab(pallisk::TabSezioni);
    int views = 0;
    // The opener has to be set before the click, because the archive button is pressed down only
    // for a view that has one. The counter takes the place of the view's window.
    frmMain::setOpener(pallisk::Command::vistaFrequenze, [&views] { ++views; });
    w_->bArchivio->click();
    EXPECT_EQ(views, 1);
    EXPECT_TRUE(main_->toolButton(11)->isChecked());
    EXPECT_EQ(pallisk::model().dbVista, pallisk::model().percorso + "estraz.mdb");
    w_->bAiutoCondizioni->click();
    forms::testing::settle();
    pallisk::frmAiuti* help = pallisk::side_windows().aiuti;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->fileAiuto.endsWith(QStringLiteral("man17.rtf")));
}

// Drives the path without a visible window: the load blocks the commands, OK refuses the pair 4
// and 2, and the same window object is later shown by the board and finished there.
TEST_F(ConditionsWindowTest, TheUnseenLoadAndOkOfARefusedSetLeaveTheWindowLoadedUntilTheBoardShowsIt) {
    mark({1, 2, 3, 4, 5, 6, 7, 8});
    pallisk::Module1& m = pallisk::model();
    // The played numbers are written straight into the model, counted from 1, because the load
    // reads them from there.
    m.giocati = {};
    for (std::size_t i = 1; i <= 8; ++i)
        m.giocati(i) = static_cast<pallisk::Integer>(i);
    m.cond.intMin = 4;
    m.cond.intMax = 2;
    m.cond.consMin = 1;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w_ = &pallisk::caricaCondizioni(*main_);
        w_->bOkCondizioni->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].text, QStringLiteral("Il valore massimo non può essere minore del minimo!"));
    }
    forms::testing::settle();
    ASSERT_EQ(pallisk::condizioni(), w_);
    EXPECT_FALSE(w_->isVisible());
    EXPECT_TRUE(commandsBlocked());
    // The refused OK has left the total at 0. After the second OK it is 5: the minimum 4 of the
    // interruptions plus the minimum 1 of the consecutive pairs.
    EXPECT_EQ(m.cond.condTot, 0);
    // The board's button shows it with the values it holds; its OK finishes the work.
    board_->bCondizioni->click();
    forms::testing::settle();
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(ctl<QComboBox>("cmbIntMin")->currentIndex(), 4);
    EXPECT_EQ(ctl<QComboBox>("cmbIntMax")->currentIndex(), 0);
    w_->bOkCondizioni->click();
    forms::testing::settle();
    EXPECT_EQ(pallisk::condizioni(), nullptr);
    EXPECT_EQ(m.cond.condTot, 5);
    EXPECT_TRUE(action("mnuInterruzioni")->isChecked());
    EXPECT_FALSE(commandsBlocked());
}

// The pair 3 and 1 makes OK fail, which leaves a hidden window still loaded. Clearing the board
// has to unload it too, or the main window's commands would stay blocked.
TEST_F(ConditionsWindowTest, AzzeraUnloadsTheWindowLeftLoadedUnseen) {
    mark({1, 2, 3, 4, 5, 6, 7});
    pallisk::model().cond.consMin = 3;
    pallisk::model().cond.consMax = 1;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        pallisk::caricaCondizioni(*main_).bOkCondizioni->click();
    }
    ASSERT_NE(pallisk::condizioni(), nullptr);
    board_->lbarMenu1_ItemClick(1, 3); // "Azzera tutto"
    forms::testing::settle();
    EXPECT_EQ(pallisk::condizioni(), nullptr);
    EXPECT_FALSE(pallisk::model().condAperto);
    EXPECT_EQ(pallisk::model().cond.consMin, 0);
    EXPECT_FALSE(commandsBlocked());
}

} // namespace
