// The checking window from the main window: the numbers sorted at OK, a repeated number or jolly
// refused, a bad date reported, the draw added to the archive and its working table, a file of
// another kind refused, and the check view of a saved development with its scores in order.

#include "pallisk/core/DevelopmentFile.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/outputs/ui/Viste.h"
#include "pallisk/outputs/ui/frmDataGrid.h"
#include "pallisk/outputs/ui/frmSpoglio.h"

#include "dbgrid/datacontrol.h"
#include "forms/controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// The fixture starts the checking window through the main window's menu action, as a user would,
// then fills its seven boxes and presses OK. Depending on the answers queued, the path leads on to
// the draw archive, to the choice of a development file and to the shared grid with the scores.
// Results are read from the model, the grid and the archive file.
class SpoglioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmspoglio");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
        forms::testing::child<QAction>(main_, "mnuSpoglio")->trigger();
        forms::testing::settle();
        // The menu action returns no window, so it is searched for among the top-level widgets.
        // Only a loaded one counts, as one already closed may still exist as an object.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<pallisk::frmSpoglio*>(w); s && s->isLoaded()) w_ = s;
        ASSERT_NE(w_, nullptr);
    }
    void TearDown() override {
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    // Box k takes the k-th number, with the jolly in the seventh. The lists start at 1, so a
    // number stands at the index one below it: 12 is index 11.
    void choose(std::array<int, 7> numbers) {
        for (int k = 1; k <= 7; ++k)
            w_->casella(k)->setCurrentIndex(numbers[static_cast<std::size_t>(k - 1)] - 1);
    }
    // Opens a new connection at each call, so a test reads what was really stored in the file and
    // not what the window holds in memory.
    db::Database archive() {
        return db::Database::open((folder_ / "estraz.mdb").string(),
                                  pallisk::connect(pallisk::PasswordKey::Archive));
    }
    fs::path folder_;
    pallisk::frmMain* main_ = nullptr;
    pallisk::frmSpoglio* w_ = nullptr;
};

TEST_F(SpoglioTest, OpensEmptyWithTodaysDateAndReportsABadDate) {
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("Spoglio"));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(w_->casella(k)->count(), 90);
        EXPECT_EQ(w_->casella(k)->currentIndex(), -1);
    }
    EXPECT_EQ(w_->data()->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    choose({12, 5, 90, 33, 1, 47, 8});
    // February has no day 31, so the date is well formed but impossible.
    w_->data()->setText(QStringLiteral("31/02/99"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w_->bOkSpoglio_Click();
    forms::testing::expectMessage(r.last(), QStringLiteral("Inserire una data valida."),
                                  QStringLiteral("Pallisk"), dialogs::vbExclamation, dialogs::vbOKOnly);
    // Box 1 still holds 12, at index 11. Had the numbers been sorted first, it would hold 1, at
    // index 0. The date check must therefore come before the sorting.
    EXPECT_EQ(w_->casella(1)->currentIndex(), 11); // nothing sorted yet
}

TEST_F(SpoglioTest, RepeatedNumbersOrAJollyAmongTheSixAreRefusedAfterSorting) {
    struct Case {
        std::array<int, 7> numbers;
        int focus;
    };
    // The focus is given as a box after sorting. In the first case the six become 1 5 5 12 47 90,
    // and the repeated 5 stands in box 3. In the other two the six are 1 5 12 33 47 90 and differ,
    // so the jolly in box 7 is the one to change.
    const Case cases[] = {
        {{12, 5, 90, 5, 1, 47, 8}, 3},   // 1 5 5 ...: the second 5
        {{12, 5, 90, 33, 1, 47, 90}, 7}, // the jolly equal to the largest
        {{12, 5, 90, 33, 1, 47, 12}, 7}, // the jolly equal to another of the six
    };
    for (const Case& c : cases) {
        choose(c.numbers);
        // A valid date is set each time, so only the numbers can be the reason for the refusal.
        w_->data()->setText(QStringLiteral("10/06/98"));
        DialogResponder r; // no dialog may show
        w_->bOkSpoglio_Click();
        EXPECT_TRUE(r.shown().empty());
        EXPECT_TRUE(w_->isLoaded());
        EXPECT_EQ(QApplication::focusWidget(), w_->casella(c.focus)) << c.focus;
    }
    choose({12, 5, 90, 33, 1, 47, 8});
    // A box left without a choice also stops the command with no dialog. It must stay empty, and
    // the focus goes to it.
    w_->casella(4)->setCurrentIndex(-1);
    DialogResponder r;
    w_->bOkSpoglio_Click();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(w_->casella(4)->currentIndex(), -1);
    EXPECT_EQ(QApplication::focusWidget(), w_->casella(4));
}

TEST_F(SpoglioTest, TheDrawIsAddedSortedAndAFileOfAnotherKindIsRefused) {
    choose({12, 5, 90, 33, 1, 47, 8});
    w_->data()->setText(QStringLiteral("20/06/98"));
    const QString txt = QString::fromStdString((folder_ / "sviluppo.txt").string());
    // The answers follow the order of the questions: Yes to storing the draw, the file to check,
    // and OK to the message refusing that file.
    DialogResponder r{Answer::ofButton(dialogs::vbYes), Answer::ofFile(txt), Answer::ofButton(dialogs::vbOK)};
    w_->bOkSpoglio_Click();
    forms::testing::settle();
    forms::testing::expectMessage(r.shown()[0],
                                  QStringLiteral("Aggiorno anche l'archivio con questa estrazione ?"),
                                  QStringLiteral("Spoglio"), dialogs::vbQuestion, dialogs::vbYesNo);
    EXPECT_EQ(r.shown()[1].title, QStringLiteral("Apri lo sviluppo per lo spoglio"));
    forms::testing::expectMessage(r.last(), QStringLiteral("File non valido"), QStringLiteral("SPOGLIO"),
                                  dialogs::vbInformation, dialogs::vbOKOnly);
    // Refusing the file does not bring the checking window back: it is closed and no grid is
    // opened, but the draw has already been stored. The test reads the window pointer after the
    // close, so closing must not delete the object at once.
    EXPECT_FALSE(w_->isLoaded());
    EXPECT_EQ(pallisk::grigliaCondivisa(), nullptr);
    // The winning numbers in the model are filled from index 1 and the expected array from 0,
    // hence the shift by one.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(pallisk::model().vincente[static_cast<std::size_t>(k)],
                  (std::array<int, 6>{1, 5, 12, 33, 47, 90})[k - 1]);
    db::Database d = archive();
    // The untouched archive holds 40 draws, so the new one gets id 41. The date typed as 20/06/98
    // is stored as 1998-06-20, and the numbers are in ascending order with the jolly apart.
    EXPECT_EQ(
        d.scalar("SELECT Data || ' ' || numero1 || ' ' || numero2 || ' ' || numero3 || ' ' || numero4 || ' ' "
                 "|| numero5 || ' ' || numero6 || ' ' || jolly FROM tblTutto WHERE id_estrazione = 41"),
        vb::Variant("1998-06-20 1 5 12 33 47 90 8"));
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM tblSenal8 WHERE id_estrazione = 41"), vb::Variant(1));
}

TEST_F(SpoglioTest, ASavedDevelopmentIsShownWithItsScoresBestFirst) {
    // Against 1 to 6 with jolly 7 these rows score 3, 6, 5 with the jolly, 5 and 0. They are saved
    // out of order, so the grid passes only if it sorts them.
    const std::vector<std::array<int, 6>> righe = {
        {1, 2, 3, 60, 70, 80}, {1, 2, 3, 4, 5, 6},       {1, 2, 3, 4, 5, 7},
        {1, 2, 3, 4, 5, 8},    {10, 20, 30, 40, 50, 60},
    };
    const fs::path svi = folder_ / "PROVA.SVI";
    pallisk::RigheSviluppo src{5, [&](long long k) { return righe[static_cast<std::size_t>(k)]; }};
    ASSERT_EQ(pallisk::scriviSviluppo(svi.string(), pallisk::connect(pallisk::PasswordKey::Archive), src,
                                      [](long long) { return true; }),
              pallisk::EsitoSalvataggio::Scritto);
    // Chosen in descending order, so the label with 1 2 3 4 5 6 also shows that the sorted numbers
    // reach the grid.
    choose({6, 5, 4, 3, 2, 1, 7});
    DialogResponder r{Answer::ofButton(dialogs::vbNo), Answer::ofFile(QString::fromStdString(svi.string()))};
    w_->bOkSpoglio_Click();
    forms::testing::settle();
    EXPECT_FALSE(w_->isLoaded());
    // After the answer No the archive keeps its 40 draws, and the check goes on with the numbers
    // from the boxes.
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblTutto"), vb::Variant(40));
    pallisk::frmDataGrid* g = pallisk::grigliaCondivisa();
    ASSERT_NE(g, nullptr);
    // The file is named in capitals, while the title shows the name in small letters.
    EXPECT_EQ(g->windowTitle(), QStringLiteral("SPOGLIO di prova.svi"));
    EXPECT_EQ(forms::testing::child<QLabel>(g, "lblSestina")->text(),
              QStringLiteral("Sestina vincente: 1 2 3 4 5 6"));
    EXPECT_EQ(forms::testing::child<QLabel>(g, "lblJolly")->text(), QStringLiteral("Jolly:  7"));
    EXPECT_EQ(g->intestazioni(), (QStringList{QStringLiteral("numero"), QStringLiteral("Sestine"),
                                              QStringLiteral("Punteggio")}));
    QStringList scores;
    for (int row = 0; row < 5; ++row)
        scores << QString::fromStdString(g->data()->model()->value(row, 2).toString());
    // Five with the jolly must rank above a plain five, which sorting by the count of matches
    // alone would not settle.
    EXPECT_EQ(scores, (QStringList{QStringLiteral("6"), QStringLiteral("5 + jolly"), QStringLiteral("5"),
                                   QStringLiteral("3"), QStringLiteral("0")}));
    EXPECT_FALSE(forms::testing::child<QPushButton>(g, "bElimina")->isVisibleTo(g));
}

} // namespace
