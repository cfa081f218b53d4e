// The development window opened from the board, driven off-screen: the three cases as the user
// sees them, the grid's rows, the navigation, stopping, closing during a run, the question when
// the board changed, saving, and the print entry.

#include "forms/listbar.h"
#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/Registry.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/StampaSviluppo.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/engine/Sestine.h"
#include "pallisk/engine/Sviluppo.h"
#include "pallisk/engine/ui/frmSviluppo.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogKind;
using dialogs::DialogResponder;
using pallisk::frmSviluppo;

namespace {

// Each test starts the program in its own folder and works on the real main window, board and
// model, which the window under test shares through pallisk::model() and pallisk::tavola(). The
// open helpers mark numbers and press the board's button, develop runs a development, and the
// checks then read labels, grid and model.
class DevelopmentWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmsviluppo");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        // A failed ASSERT here makes gtest skip the test body, so the tests can use main_ without
        // checking it; TearDown still runs.
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    // Marks the numbers on the board, sets the fixed ones and opens the window.
    frmSviluppo* open(std::initializer_list<int> numbers, std::initializer_list<int> fixed = {}) {
        pallisk::frmDocument* board = pallisk::tavola();
        for (int n : numbers)
            board->CliccaNumero(n - 1);
        // The fixed numbers go straight into the model from index 1. condTot has to be worked out
        // again after them, because the choice between integral and enumeration compares it with
        // nFissi.
        pallisk::Condizioni& c = pallisk::model().cond;
        std::size_t f = 1;
        for (int v : fixed)
            c.fissi(f++) = static_cast<pallisk::Integer>(v);
        c.nFissi = static_cast<pallisk::Long>(fixed.size());
        c.condTot = pallisk::condTotOf(c);
        board->bSviluppo->click();
        frmSviluppo* w = pallisk::finestraSviluppo();
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void range(std::vector<int>& v, int from, int to) {
        for (int k = from; k <= to; ++k)
            v.push_back(k);
    }
    // Marks the numbers from first to last inclusive and leaves the conditions alone; a test that
    // wants some writes them into the model before develop.
    frmSviluppo* openRange(int from, int to) {
        frmSviluppo* w = nullptr;
        pallisk::frmDocument* board = pallisk::tavola();
        for (int n = from; n <= to; ++n)
            board->CliccaNumero(n - 1);
        board->bSviluppo->click();
        w = pallisk::finestraSviluppo();
        return w;
    }
    // The click runs the whole development before it returns, so figures can be read on the next
    // line. Dialogs raised meanwhile are answered by the DialogResponder the test has in scope,
    // and timers set beforehand fire while the run lets events through.
    void develop(frmSviluppo* w, int g) {
        w->optGaranzia[static_cast<std::size_t>(g)]->setChecked(true);
        w->lbarSviluppo_ItemClick(1, 1);
    }
    // The row counts from zero over the whole development, not within the page the grid shows.
    QString cell(frmSviluppo* w, int row, int column) { return w->griglia()->testo(row, column); }

    fs::path folder_;
    pallisk::frmMain* main_ = nullptr;
};

// Five recent files are added first so that the menu's entries 1 and 5 exist to be checked. Tool
// buttons 1 and 11 vanish while button 4 stays, which shows that only part of the bar is taken
// away.
TEST_F(DevelopmentWindowTest, OpeningDisablesTheBoardAndTheMenusAndClosingGivesThemBack) {
    for (int k = 1; k <= 5; ++k)
        pallisk::AggiungiRecente(*pallisk::programSettings(), QStringLiteral("/tmp/sistema%1.se8").arg(k));
    main_->LeggiRecenti();
    frmSviluppo* w = open({3, 9, 14, 20, 33, 41, 88});
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sviluppo"));
    EXPECT_TRUE(w->optGaranzia[6]->isChecked()); // never set: guarantee 6
    EXPECT_TRUE(pallisk::model().svilAperto);
    EXPECT_FALSE(pallisk::tavola()->isEnabled());
    for (const char* name : {"mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuSviluppo", "mnuAzzera",
                             "mnuRecentFile_1", "mnuRecentFile_5"})
        EXPECT_FALSE(forms::testing::child<QAction>(main_, name)->isEnabled()) << name;
    EXPECT_FALSE(main_->toolButton(1)->isVisible());
    EXPECT_FALSE(main_->toolButton(11)->isVisible());
    EXPECT_TRUE(main_->toolButton(4)->isVisible());
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-sviluppo-aperto"));

    w->lbarSviluppo_ItemClick(1, 4); // "Chiudi"
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(pallisk::model().svilAperto);
    EXPECT_TRUE(pallisk::tavola()->isEnabled());
    for (const char* name : {"mnuFileOpen", "mnuSviluppo", "mnuRecentFile_5"})
        EXPECT_TRUE(forms::testing::child<QAction>(main_, name)->isEnabled()) << name;
    EXPECT_TRUE(main_->toolButton(1)->isVisible());
}

// The cases as the labels show them.
TEST_F(DevelopmentWindowTest, IntegralAndTableCasesShowTheirCountsWithoutEnumerating) {
    {
        // Seven numbers give C(7, 6) = 7 sestine. The reduction stays empty because without fixed
        // numbers an integral development drops nothing.
        frmSviluppo* w = open({3, 9, 14, 20, 33, 41, 88});
        develop(w, 6);
        EXPECT_EQ(w->nSestine->text(), QStringLiteral("7"));
        EXPECT_TRUE(w->nRapRid->text().isEmpty());
        EXPECT_EQ(w->labPerc->text(), QStringLiteral("7"));
        EXPECT_EQ(w->barPerc->value(), 100);
        EXPECT_EQ(w->griglia()->totale(), 7);
        EXPECT_EQ(pallisk::model().nSestOk, 0); // nothing stored
        // Row 6 is rank 7, positions 2 to 7, so it leaves out only the first number, 3.
        EXPECT_EQ(cell(w, 6, 0), QStringLiteral("9 14 20 33 41 88"));
        EXPECT_EQ(cell(w, 6, 1), QStringLiteral("7"));
        // Closing comes first: the board is disabled while the window is open, and a click on a
        // disabled button does nothing.
        w->lbarSviluppo_ItemClick(1, 4);
        pallisk::tavola()->bAzzera->click();
    }
    {
        // With 7 and 9 fixed the other four come from eight numbers, C(8, 4) = 70 of the C(10, 6)
        // = 210, so (210 - 70) / 210 is dropped, shown as 67%.
        frmSviluppo* w = open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7, 9});
        develop(w, 6);
        EXPECT_EQ(w->nSestine->text(), QStringLiteral("70"));
        EXPECT_EQ(w->nRapRid->text(), QStringLiteral("67%"));
        EXPECT_EQ(w->labPerc->text(), QStringLiteral("210"));
        ASSERT_EQ(w->griglia()->totale(), 70);
        // Each row is the rank of its number, with the fixed numbers in front.
        const pallisk::Module1& m = pallisk::model();
        // In lexicographic order the sestine that hold positions 1 and 2 come first, and there are
        // C(8, 4) = 70 of them. With the fixed numbers at those two positions, ranks 1 to 70 are
        // therefore the whole development and no filtering is needed.
        for (int r = 0; r < 70; ++r) {
            const pallisk::Posizioni p = pallisk::TrovaSest(10, r + 1);
            QStringList expected;
            for (int pos : p)
                expected << QString::number(m.giocati(static_cast<std::size_t>(pos)));
            ASSERT_EQ(cell(w, r, 0), expected.join(QLatin1Char(' '))) << r;
            ASSERT_TRUE(cell(w, r, 0).split(QLatin1Char(' ')).contains(QStringLiteral("7")));
            ASSERT_TRUE(cell(w, r, 0).split(QLatin1Char(' ')).contains(QStringLiteral("9")));
        }
        forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-sviluppo-integrale"));
        w->lbarSviluppo_ItemClick(1, 4);
        pallisk::tavola()->bAzzera->click();
    }
    {
        // For 14 numbers the guarantee-3 starting table has six rows and is itself the result. Its
        // first row is positions 1 to 6, here the six lowest numbers.
        frmSviluppo* w = open({2, 5, 11, 17, 23, 29, 31, 40, 44, 52, 60, 71, 75, 83});
        develop(w, 3);
        EXPECT_EQ(w->nSestine->text(), QStringLiteral("6"));
        EXPECT_EQ(w->labPerc->text(), QStringLiteral("3.003")); // C(14, 6): nothing examined
        EXPECT_EQ(w->griglia()->totale(), 6);
        EXPECT_EQ(cell(w, 0, 0), QStringLiteral("2 5 11 17 23 29"));
        EXPECT_TRUE(w->bSviluppa->isEnabled());
    }
}

TEST_F(DevelopmentWindowTest, AnEnumerationListsTheEnginesRowsAndItsFinalFigures) {
    frmSviluppo* w = open({4, 9, 13, 21, 26, 38, 47, 55, 62, 80});
    develop(w, 4);
    EXPECT_EQ(w->nSestine->text(), QStringLiteral("5"));
    EXPECT_EQ(w->labPerc->text(), QStringLiteral("210"));
    EXPECT_EQ(w->nRapRid->text(), QStringLiteral("98%"));
    ASSERT_EQ(w->griglia()->totale(), 5);
    EXPECT_TRUE(w->DBGrid1->isVisible());
    EXPECT_EQ(cell(w, 4, 0), QStringLiteral("13 26 38 55 62 80"));
    EXPECT_TRUE(w->lbarSviluppo->itemButton(1, 3)->isEnabled());

    // Conditions that no sestina passes: the count stays "0", the grid hidden, nothing to save.
    pallisk::model().cond.sommaMin(1) = 1000;
    // Six numbers up to 90 add up to 525 at most, so a minimum sum of 1000 lets none through. The
    // condition also turns guarantee 6 from the integral case into an enumeration.
    pallisk::model().cond.condTot = pallisk::condTotOf(pallisk::model().cond);
    develop(w, 6);
    EXPECT_EQ(w->nSestine->text(), QStringLiteral("0"));
    EXPECT_EQ(w->labPerc->text(), QStringLiteral("210"));
    EXPECT_FALSE(w->DBGrid1->isVisible());
    EXPECT_EQ(pallisk::model().totSestine, 0);
    EXPECT_FALSE(w->lbarSviluppo->itemButton(1, 3)->isEnabled());
}

TEST_F(DevelopmentWindowTest, ChiudiDuringARunEndsItSilently) {
    frmSviluppo* w = openRange(1, 60);
    // The minimum sum is there to force the enumeration, the case that lets events through while
    // it runs. C(60, 6) = 50,063,860 candidates keep it going long enough to be interrupted.
    pallisk::model().cond.sommaMin(1) = 100;
    pallisk::model().cond.condTot = pallisk::condTotOf(pallisk::model().cond);
    DialogResponder none{};
    // A zero timer waits for events to be processed, so it fires when the running development
    // first lets them through, not before develop is called.
    QTimer::singleShot(0, w, [w] { w->lbarSviluppo_ItemClick(1, 4); });
    develop(w, 6);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->inCorso());
    EXPECT_EQ(pallisk::model().stopSviluppo, 0);
    EXPECT_TRUE(w->labPerc->text().isEmpty()); // nothing written into the closed window
    EXPECT_TRUE(pallisk::tavola()->isEnabled());
}

TEST_F(DevelopmentWindowTest, AStopThenSviluppaAtOnceDoesNotNestAndTheNextRunWorks) {
    frmSviluppo* w = openRange(1, 60);
    pallisk::model().cond.sommaMin(1) = 100;
    pallisk::model().cond.condTot = pallisk::condTotOf(pallisk::model().cond);
    int inside = 0;
    // The handler runs inside the development's own call stack. Stop only raises a flag there, so
    // Sviluppa stays disabled and the next click has no effect until the loop has returned. The
    // variable inside records that the run was still going at that point.
    QTimer::singleShot(0, w, [&] {
        w->lbarSviluppo_ItemClick(1, 2); // "Stop"
        EXPECT_FALSE(w->bSviluppa->isEnabled());
        EXPECT_TRUE(w->optGaranzia[5]->isEnabled());
        w->lbarSviluppo_ItemClick(1, 1); // "Sviluppa" while the stopped loop has not unwound
        inside = w->inCorso() ? 1 : 0;
    });
    develop(w, 6);
    EXPECT_EQ(inside, 1);
    EXPECT_FALSE(w->inCorso());
    EXPECT_TRUE(w->bSviluppa->isEnabled());
    const QString examined = w->labPerc->text();
    EXPECT_FALSE(examined.isEmpty());
    EXPECT_NE(examined, QStringLiteral("50.063.860")); // stopped before the end
    EXPECT_EQ(pallisk::model().totSestine, pallisk::model().nSestOk);
}

// Ninety numbers integral: the grid holds the rows it shows, whatever the development's size.
TEST_F(DevelopmentWindowTest, TheGridOfAllNinetyNumbersHoldsOnlyTheRowsItShows) {
    frmSviluppo* w = openRange(1, 90);
    develop(w, 6);
    EXPECT_EQ(w->nSestine->text(), QStringLiteral("622.614.630"));
    ASSERT_EQ(w->griglia()->totale(), 622614630);
    EXPECT_LE(w->DBGrid1->model()->rowCount(), w->righeVisibili());
    w->bUltimo->click();
    // The current row is the second to last, yet the page still ends with the last sestina,
    // because the model moves the page's start back to fill it.
    EXPECT_EQ(w->rigaCorrente(), 622614628);
    const QAbstractItemModel* shown = w->DBGrid1->model();
    EXPECT_EQ(shown->index(shown->rowCount() - 1, 0).data().toString(), QStringLiteral("85 86 87 88 89 90"));
    EXPECT_EQ(shown->index(shown->rowCount() - 1, 1).data().toString(), QStringLiteral("622.614.630"));
    // 622614630 / 100 * 50 = 311307315 is the sestina's number, and one less is its row from zero.
    w->VScroll1_Scroll(50);
    EXPECT_EQ(w->rigaCorrente(), 311307314);
    EXPECT_EQ(w->DBGrid1->currentIndex().data().toString(), w->griglia()->testo(311307314, 0));
    forms::testing::saveScreenshot(main_, QStringLiteral("pallisk-sviluppo-90"));
}

TEST_F(DevelopmentWindowTest, NoToTheBoardChangedQuestionClosesTheWindow) {
    frmSviluppo* w = open({1, 2, 3, 4, 5, 6, 7, 8}, {3});
    pallisk::model().condCambiate = true;
    DialogResponder r{Answer::ofButton(dialogs::vbNo)};
    develop(w, 6);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].title, QStringLiteral("CONDIZIONI"));
    EXPECT_EQ(r.shown()[0].text,
              QStringLiteral(
                  "Alcuni numeri base sono stati cambiati dopo aver impostato le condizioni. Continuo?"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(pallisk::model().svilAperto);
    // Only Yes clears the flag, so after No the question comes back at the next run.
    EXPECT_TRUE(pallisk::model().condCambiate);
}

TEST_F(DevelopmentWindowTest, FirstLastAndGoToMoveTheCurrentRow) {
    frmSviluppo* w = openRange(1, 12); // 924 sestine
    develop(w, 6);
    ASSERT_EQ(pallisk::model().totSestine, 924);
    w->bUltimo->click();
    EXPECT_EQ(w->rigaCorrente(), 922); // the second to last
    EXPECT_EQ(w->VScroll1->value(), 100);
    w->bPrimo->click();
    EXPECT_EQ(w->rigaCorrente(), 0);
    EXPECT_EQ(w->VScroll1->value(), 0);
    // An empty box and 0 both count as 1. For 500 the bar goes to 500 / 924 = 54%, rounded down.
    // 5000 is cut to 924, whose row is 922, the second to last, although the box shows 924.
    const struct {
        const char* typed;
        std::int64_t row;
        const char* shown;
        int scroll;
    } cases[] = {{"0", 0, "1", 0}, {"", 0, "1", 0}, {"500", 499, "500", 54}, {"5000", 922, "924", 100}};
    for (const auto& c : cases) {
        w->mskVai->setText(QString::fromLatin1(c.typed));
        w->mskVai_LostFocus();
        EXPECT_EQ(w->rigaCorrente(), c.row) << c.typed;
        EXPECT_EQ(w->mskVai->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(w->VScroll1->value(), c.scroll) << c.typed;
    }
    // A drag to the middle.
    w->VScroll1_Scroll(50);
    EXPECT_EQ(w->rigaCorrente(), 461);
    EXPECT_TRUE(w->mskVai->text().isEmpty());
}

TEST_F(DevelopmentWindowTest, WithFewSestineFirstAndLastOnlySetTheScrollBar) {
    frmSviluppo* w = open({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3});
    develop(w, 6); // C(5, 3) = 10 rows: all fit in the grid
    ASSERT_EQ(pallisk::model().totSestine, 10);
    ASSERT_GE(w->righeVisibili(), 10);
    // When every row fits on the page the typed number is dropped and the box falls back to 1.
    w->mskVai->setText(QStringLiteral("7"));
    w->mskVai_LostFocus();
    EXPECT_EQ(w->mskVai->text(), QStringLiteral("1"));
    pallisk::tavola(); // keep
    w->lbarSviluppo_ItemClick(1, 4);
    pallisk::tavola()->bAzzera->click();
    // Five fixed numbers leave one place for three numbers, hence three rows. Below four rows the
    // Last button leaves the current row alone and only moves the bar.
    w = open({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5}); // 3 rows
    develop(w, 6);
    ASSERT_EQ(pallisk::model().totSestine, 3);
    const std::int64_t before = w->rigaCorrente();
    w->bUltimo->click();
    EXPECT_EQ(w->rigaCorrente(), before);
    EXPECT_EQ(w->VScroll1->value(), 100);
}

TEST_F(DevelopmentWindowTest, SalvaSviluppoWritesTheRowsTheGridLists) {
    frmSviluppo* w = open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7, 9});
    {
        DialogResponder none{};
        // The handler is called directly, past the disabled item, so this checks its own test for
        // an empty development. The responder without answers would have recorded any dialog.
        w->lbarSviluppo_ItemClick(1, 3); // nothing developed yet: nothing happens
        EXPECT_TRUE(none.shown().empty());
    }
    develop(w, 6);
    const QString target = QString::fromStdString((folder_ / "prova.svi").string());
    {
        DialogResponder r{Answer::ofFile(target)};
        w->lbarSviluppo_ItemClick(1, 3);
        ASSERT_GE(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, DialogKind::SaveFile);
        EXPECT_EQ(r.shown()[0].fileName, QStringLiteral("NoTitolo.svi"));
    }
    // The saved file is read back and compared row by row with the grid's text. Each record holds
    // the six numbers and then the sestina's number from 1.
    const auto rows =
        pallisk::leggiSviluppo(target.toStdString(), pallisk::connect(pallisk::PasswordKey::Archive));
    ASSERT_EQ(rows.size(), 70u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        QStringList six;
        for (std::size_t c = 0; c < 6; ++c)
            six << QString::number(rows[k][c]);
        ASSERT_EQ(six.join(QLatin1Char(' ')), cell(w, static_cast<int>(k), 0)) << k;
        ASSERT_EQ(rows[k][6], static_cast<int>(k + 1));
    }
}

TEST_F(DevelopmentWindowTest, ThePrintEntryAsksOrOpensTheFileDialog) {
    std::vector<pallisk::SorgenteStampa> printed;
    // A recorder takes the place of the sheet window, so each print request is kept as the source
    // it was given.
    pallisk::setFinestraStampa(QStringLiteral("foglio"),
                               [&](const pallisk::SorgenteStampa& s) { printed.push_back(s); });
    {
        // Nothing on screen: the file dialog at once; a txt file is refused.
        DialogResponder r{Answer::ofFile(QStringLiteral("/tmp/note.txt")), Answer::ofButton(dialogs::vbOK)};
        forms::testing::child<QAction>(main_, "mnuStampaFoglio")->trigger();
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[0].kind, DialogKind::OpenFile);
        EXPECT_EQ(r.shown()[0].title, QStringLiteral("Apri lo sviluppo per la stampa"));
        EXPECT_EQ(r.shown()[0].filter, QStringLiteral("Sviluppo (*.svi)|*.svi"));
        EXPECT_EQ(r.shown()[1].text, QStringLiteral("File non valido"));
        EXPECT_EQ(r.shown()[1].title, QStringLiteral("STAMPA"));
        EXPECT_TRUE(printed.empty());
    }
    {
        // The upper-case extension must be accepted as well. dblink 0 goes with rows from the file
        // named in dbStampa, 1 with the development on screen.
        DialogResponder r{Answer::ofFile(QStringLiteral("/tmp/vecchio.SVI"))};
        forms::testing::child<QAction>(main_, "mnuStampaFoglio")->trigger();
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].dblink, 0);
        EXPECT_EQ(printed[0].dbStampa, QStringLiteral("/tmp/vecchio.SVI"));
        EXPECT_EQ(printed[0].rsStampa, pallisk::sorgenteSviluppo());
    }
    frmSviluppo* w = open({3, 9, 14, 20, 33, 41, 88});
    develop(w, 6);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        w->lbarSviluppo_ItemClick(2, 1);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].text, QStringLiteral("Vuoi stampare lo sviluppo corrente ?"));
        EXPECT_EQ(r.shown()[0].defaultButton, dialogs::vbDefaultButton3);
        ASSERT_EQ(printed.size(), 2u);
        EXPECT_EQ(printed[1].dblink, 1);
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        w->lbarSviluppo_ItemClick(2, 1);
        EXPECT_EQ(printed.size(), 2u);
    }
    // The recorder refers to the local printed, so it has to be taken out before the test returns.
    pallisk::setFinestraStampa(QStringLiteral("foglio"), {});
}

} // namespace
