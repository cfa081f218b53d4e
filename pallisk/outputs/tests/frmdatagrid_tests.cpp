// The archive views in the grid window, from the main window: each opens once from its menu
// entry, the sort markers and directions of the header clicks, filters that compound and refuse
// what is not of their language, the double click that marks a number, and the draws edited,
// added and deleted in tblTutto with their questions, surviving the rebuild and a new opening,
// and a view that cannot be read.

#include "dbgrid/datacontrol.h"
#include "pallisk/core/Archivio.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/Module1_ui.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/core/ui/frmWait.h"
#include "pallisk/outputs/ui/frmDataGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;
using pallisk::frmDataGrid;

namespace {

// Runs the real program in a folder of its own for each test. Windows are reached through the
// model's view slots, and the archive is read through separate connections, so a test can compare
// what is shown with what is stored.
class GridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmdatagrid");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        // A fatal failure here keeps the test body from running with a null main window.
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        // The program has to close its windows and connections before the folder with its archive
        // is removed.
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    frmDataGrid* view(int slot) {
        // Gives null for an empty slot, for a window of another type and for one that is no longer
        // loaded, so a single null check tells whether the view is open.
        auto* w = qobject_cast<frmDataGrid*>(pallisk::model().vista[static_cast<std::size_t>(slot)].data());
        return w && w->isLoaded() ? w : nullptr;
    }
    frmDataGrid* openFromMenu(const char* entry, int slot) {
        forms::testing::child<QAction>(main_, entry)->trigger();
        forms::testing::settle();
        return view(slot);
    }
    // Opens a new connection at each call, so the checks read the stored rows and not those held
    // by the window.
    db::Database archive() {
        return db::Database::open((folder_ / "estraz.mdb").string(),
                                  pallisk::connect(pallisk::PasswordKey::Archive));
    }
    fs::path folder_;
    pallisk::frmMain* main_ = nullptr;
};

// Goes through all eight entries with the earlier windows left open, then closes one view, opens
// it again and finally rebuilds the working table under all of them.
TEST_F(GridTest, EveryArchiveEntryOpensItsViewOnceWithItsCaptionButtonAndCheckMark) {
    struct Case {
        const char* entry;
        int slot;
        const char* caption;
        int button;
        bool drawCommands;
    };
    // Slots and buttons do not follow the menu: the distances are slot 8 and the draws slot 7,
    // while frequencies have button 11 and delays button 10.
    const Case cases[] = {
        {"mnuFrequenzeArch", 1, "Frequenza dei numeri estratti", 11, false},
        {"mnuRitardiArch", 2, "Ritardi numeri estratti", 10, false},
        {"mnuConsecutivitaArch", 3, "Consecutivita", 12, false},
        {"mnuInterruzioniArch", 4, "Interruzioni", 13, false},
        {"mnuSommeArch", 5, "Somme", 14, false},
        {"mnuPariArch", 6, "Presenza numeri pari", 15, false},
        {"mnuDistanzeArch", 8, "Frequenza delle distanze", 16, false},
        {"mnuEstrazioniArch", 7, "Archivio delle estrazioni", 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        frmDataGrid* w = openFromMenu(c.entry, c.slot);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_GT(w->data()->Recordset()->recordCount(), 0);
        EXPECT_TRUE(forms::testing::child<QAction>(main_, c.entry)->isChecked());
        EXPECT_TRUE(main_->toolButton(c.button)->isChecked());
        // isVisibleTo asks whether the button would show inside its window, so the result does not
        // depend on the main window being visible.
        EXPECT_EQ(forms::testing::child<QPushButton>(w, "bElimina")->isVisibleTo(w), c.drawCommands);
        // Comparing two truth values checks both directions: the draws' view must begin with this
        // heading and the other views must not.
        EXPECT_EQ(w->intestazioni().front() == QStringLiteral("numero estraz."), c.drawCommands);
        // Asked again, from the menu or the toolbar, the same window comes back, its button pressed.
        EXPECT_EQ(openFromMenu(c.entry, c.slot), w);
        // Triggering a checked action can switch it off, so the window must set its button again
        // although it was already open.
        main_->toolButton(c.button)->trigger();
        forms::testing::settle();
        EXPECT_EQ(view(c.slot), w);
        EXPECT_TRUE(main_->toolButton(c.button)->isChecked());
    }
    // Closing a view releases its button and its check mark; the next opening is a new window.
    QPointer<frmDataGrid> freq = view(1);
    forms::testing::child<QPushButton>(freq, "cmdClose")->click();
    forms::testing::settle();
    EXPECT_EQ(view(1), nullptr);
    // The QPointer becomes null only when the window is destroyed, so this tells a closed view
    // from one that is merely hidden.
    EXPECT_TRUE(freq.isNull());
    EXPECT_FALSE(main_->toolButton(11)->isChecked());
    EXPECT_FALSE(forms::testing::child<QAction>(main_, "mnuFrequenzeArch")->isChecked());
    // The toolbar's button opens it again; the key "Fisse" and "Sezioni" name the same view.
    main_->tbToolBar_ButtonClick(11);
    forms::testing::settle();
    ASSERT_NE(view(1), nullptr);
    // Both keys must lead to windows that are already open; otherwise the count below would exceed
    // nine.
    pallisk::ApriVista(QStringLiteral("Sezioni"));
    pallisk::ApriVista(QStringLiteral("Stampa foglio"));
    EXPECT_EQ(main_->mdiArea()->subWindowList().size(), 1 + 8); // the board and the eight views
    // A rebuild of the working table leaves only the draws' view open.
    EXPECT_TRUE(pallisk::CreaSenal8());
    // The equality also fails if the draws' view itself has been closed.
    for (int slot = 1; slot <= 8; ++slot)
        EXPECT_EQ(view(slot) != nullptr, slot == pallisk::kSlotArchivio) << slot;
}

TEST_F(GridTest, HeaderClicksAlternateTheDirectionAndMoveTheMarker) {
    frmDataGrid* w = openFromMenu("mnuSommeArch", 5);
    ASSERT_NE(w, nullptr);
    // The first click sorts ascending. The blank at the end of "Somma asc " is part of the marker.
    w->intestazione_Click(0);
    EXPECT_EQ(w->intestazioni(), (QStringList{QStringLiteral("Somma asc "), QStringLiteral("Estrazioni")}));
    // Reads column 0 of the first row; with `last` it shows the direction of the sort without
    // fixing the values.
    const auto first = [&] { return w->data()->model()->value(0, 0).toDouble(); };
    const auto last = [&] {
        return w->data()
            ->model()
            ->value(static_cast<int>(w->data()->Recordset()->recordCount() - 1), 0)
            .toDouble();
    };
    EXPECT_LT(first(), last());
    // The next click sorts descending, whichever column is clicked.
    w->intestazione_Click(1);
    // The direction belongs to the window and not to the column: the second click sorts descending
    // although this column is clicked for the first time, and the marker leaves the first heading.
    EXPECT_EQ(w->intestazioni(), (QStringList{QStringLiteral("Somma"), QStringLiteral("Estrazioni disc")}));
    // Equal counts are possible in this column, so the comparison allows a tie; the sums in column
    // 0 are distinct and are compared strictly.
    EXPECT_GE(
        w->data()->model()->value(0, 1).toDouble(),
        w->data()->model()->value(static_cast<int>(w->data()->Recordset()->recordCount() - 1), 1).toDouble());
    w->intestazione_Click(0);
    EXPECT_EQ(w->intestazioni().front(), QStringLiteral("Somma asc "));
    EXPECT_LT(first(), last());
}

TEST_F(GridTest, FiltersCompoundAndWhatIsNotOfTheLanguageIsRefusedWithTheRowsKept) {
    frmDataGrid* w = openFromMenu("mnuFrequenzeArch", 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->data()->Recordset()->recordCount(), 90);
    {
        // The responder answers the input box that the click opens, so it has to exist before the
        // click and live until it returns.
        DialogResponder r{Answer::ofText(QStringLiteral("Numero <= 30"))};
        forms::testing::child<QPushButton>(w, "cmdFilter")->click();
    }
    EXPECT_EQ(w->data()->Recordset()->recordCount(), 30);
    // Together with the first filter this leaves 21 to 30 without 25, nine rows. On its own it
    // would leave 69, so the count shows that the filters add up.
    ASSERT_TRUE(w->filtra(QStringLiteral("Numero > 20 AND NOT Numero = 25")));
    EXPECT_EQ(w->data()->Recordset()->recordCount(), 9);
    // A sort keeps the filters in force.
    w->intestazione_Click(0);
    EXPECT_EQ(w->data()->Recordset()->recordCount(), 9);
    EXPECT_EQ(w->data()->model()->value(0, 0), vb::Variant(21));
    // A second statement, a condition without a field, and a field this view does not have.
    for (const char* bad : {"Numero = 1; DROP TABLE tblTutto", "Numero = 'x' OR 1 = 1", "Colore = 'rosso'"}) {
        // The refusal shows a message, which needs its own answer at each turn.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(w->filtra(QString::fromUtf8(bad))) << bad;
        EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Errore: ")));
        EXPECT_EQ(w->data()->Recordset()->recordCount(), 9);
    }
    // An empty answer changes nothing.
    {
        // Called directly, the handler gets an empty answer, which must bring neither an error nor
        // a removal of the filters in force.
        DialogResponder r{Answer::ofText({})};
        w->cmdFilter_Click();
    }
    EXPECT_EQ(w->data()->Recordset()->recordCount(), 9);
    // All 40 draws are still there, so the DROP in the refused filter did not reach the archive.
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblTutto"), vb::Variant(40));
}

TEST_F(GridTest, ADoubleClickInTheFrequencyViewMarksItsNumberOnlyWhileTheBoardMayChange) {
    frmDataGrid* w = openFromMenu("mnuFrequenzeArch", 1);
    ASSERT_NE(w, nullptr);
    // The first column of the frequency view holds the number itself, so row 0 gives the number to
    // be marked.
    const int n = static_cast<int>(w->data()->model()->value(0, 0).toDouble());
    // While this flag is set the board must not change, so the double click has to be ignored.
    pallisk::model().condAperto = true;
    w->grdDataGrid_DblClick(0);
    EXPECT_FALSE(pallisk::tavola()->tavola().isMarked(n));
    pallisk::model().condAperto = false;
    w->grdDataGrid_DblClick(0);
    EXPECT_TRUE(pallisk::tavola()->tavola().isMarked(n));
    w->grdDataGrid_DblClick(0); // never unmarks
    EXPECT_TRUE(pallisk::tavola()->tavola().isMarked(n));
    // Two double clicks were accepted on the same number, yet it counts as played once.
    EXPECT_EQ(pallisk::model().nGiocati, 1);
    // Other views do not mark.
    frmDataGrid* somme = openFromMenu("mnuSommeArch", 5);
    somme->grdDataGrid_DblClick(0);
    EXPECT_EQ(pallisk::model().nGiocati, 1);
}

// Follows one archive through an edit, an addition and a deletion, each with its question. The
// steps build on each other: the counts and ids expected later depend on the earlier changes.
TEST_F(GridTest, DrawsAreEditedAddedAndDeletedInTheArchiveAndSurviveTheRebuildAndANewOpening) {
    frmDataGrid* w = openFromMenu("mnuEstrazioniArch", 7);
    ASSERT_NE(w, nullptr);
    dbgrid::DataControl* data = w->data();
    const long long shown = data->Recordset()->recordCount();
    // The archive holds 40 draws and the view leaves out the first six, so row 0 is the draw with
    // id 7.
    EXPECT_EQ(shown, 34); // the draws of the shipped archive after 1 January 1998

    // An edit refused at the question stays pending; accepted, it reaches tblTutto and tblSenal8.
    ASSERT_TRUE(data->moveTo(0));
    // Changes the pending record only; tblTutto is written after the question is answered with
    // Yes.
    ASSERT_TRUE(data->setField(0, QStringLiteral("jolly"), vb::Variant(77)));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        // Refusing must not lose the value: the next step saves it without setting the field
        // again.
        EXPECT_FALSE(data->updateRecord());
        forms::testing::expectMessage(r.last(), QStringLiteral("Aggiorno l'archivio?"), dialogs::appTitle(),
                                      dialogs::vbQuestion, dialogs::vbYesNo);
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        w->bAggiorna_Click();
        forms::testing::settle();
    }
    EXPECT_EQ(archive().scalar("SELECT jolly FROM tblTutto WHERE id_estrazione = 7"), vb::Variant(77));
    // The working table must show the new jolly too, or the statistics would still rest on the old
    // one.
    EXPECT_EQ(archive().scalar("SELECT jolly FROM tblSenal8 WHERE id_estrazione = 7"), vb::Variant(77));

    // A new draw takes the number after the highest.
    const long long nuova = data->Recordset()->recordCount();
    // The position just past the last row is the empty row for a new record.
    ASSERT_TRUE(data->moveTo(nuova));
    // The id is left out on purpose: the archive assigns it, and the checks below expect 41, one
    // above the highest of 40.
    const std::pair<const char*, vb::Variant> fields[] = {
        {"Data", vb::Variant("1998-07-01")}, {"numero1", vb::Variant(1)}, {"numero2", vb::Variant(2)},
        {"numero3", vb::Variant(3)},         {"numero4", vb::Variant(4)}, {"numero5", vb::Variant(5)},
        {"numero6", vb::Variant(6)},         {"jolly", vb::Variant(7)},
    };
    for (const auto& [f, v] : fields)
        ASSERT_TRUE(data->setField(nuova, QString::fromUtf8(f), v));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        EXPECT_TRUE(data->updateRecord());
        forms::testing::settle();
    }
    EXPECT_EQ(archive().scalar("SELECT Data FROM tblTutto WHERE id_estrazione = 41"),
              vb::Variant("1998-07-01"));
    // The date lies after 1 January 1998, so the draw must also appear in the working table and in
    // the open window, which then shows 35 rows.
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblSenal8 WHERE id_estrazione = 41"), vb::Variant(1));
    EXPECT_EQ(view(7)->data()->Recordset()->recordCount(), shown + 1);

    // Deleting always asks; No keeps the row.
    ASSERT_TRUE(data->moveTo(0));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        w->bElimina_Click();
        forms::testing::expectMessage(r.last(), QStringLiteral("Vuoi cancellare la riga corrente?"),
                                      dialogs::appTitle(), dialogs::vbQuestion, dialogs::vbYesNo);
    }
    // 41 is the 40 draws plus the one just added; nothing was deleted.
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblTutto"), vb::Variant(41));
    // Ctrl+C copies the current cell and deletes nothing.
    QApplication::clipboard()->clear();
    // The key press goes to the grid, so the grid needs the focus and a current cell; cell (0, 0)
    // holds the id 7.
    w->grid()->setFocus();
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    QTest::keyClick(w->grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7"));
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblTutto"), vb::Variant(41));
    // Makes row 0 the current record again, so that the deletion strikes draw 7.
    ASSERT_TRUE(data->moveTo(0));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        w->bElimina_Click();
        forms::testing::settle();
    }
    // The row must leave both tables; if it stayed in the working table, the view would still show
    // it.
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblTutto WHERE id_estrazione = 7"), vb::Variant(0));
    EXPECT_EQ(archive().scalar("SELECT COUNT(*) FROM tblSenal8 WHERE id_estrazione = 7"), vb::Variant(0));

    // Opened again, the view shows the archive as edited.
    forms::testing::child<QPushButton>(w, "cmdClose")->click();
    forms::testing::settle();
    frmDataGrid* again = openFromMenu("mnuEstrazioniArch", 7);
    ASSERT_NE(again, nullptr);
    // One draw added and one deleted bring the count back to 34, and with draw 7 gone the first
    // row is draw 8.
    EXPECT_EQ(again->data()->Recordset()->recordCount(), shown);
    EXPECT_EQ(again->data()->model()->value(0, 0), vb::Variant(8));
}

// Option 0 shows how many even distances the draws have, option 1 how often each distance occurs.
// The headings show which of the two tables is loaded.
TEST_F(GridTest, TheDistanceViewSwitchesBetweenItsTwoTables) {
    frmDataGrid* w = openFromMenu("mnuDistanzeArch", 8);
    ASSERT_NE(w, nullptr);
    auto* pari = forms::testing::child<QRadioButton>(w, "optDistanze_0");
    EXPECT_TRUE(pari->isVisibleTo(w));
    EXPECT_TRUE(pari->isChecked());
    EXPECT_EQ(w->intestazioni().front(), QStringLiteral("Distanze pari"));
    // Calls the handler directly, without clicking the radio button, so this checks the change of
    // table and not the state of the buttons.
    w->optDistanze_Click(1);
    EXPECT_EQ(w->intestazioni(), (QStringList{QStringLiteral("Distanza"), QStringLiteral("Frequenza")}));
    w->optDistanze_Click(0);
    EXPECT_EQ(w->intestazioni().front(), QStringLiteral("Distanze pari"));
    // Other views have no options.
    frmDataGrid* somme = openFromMenu("mnuSommeArch", 5);
    EXPECT_FALSE(forms::testing::child<QRadioButton>(somme, "optDistanze_0")->isVisibleTo(somme));
}

TEST_F(GridTest, AViewThatCannotBeReadIsReportedAndLeavesNothingOpen) {
    // The temporary connection closes at the end of this statement, so the view is already gone
    // when the window tries to read it.
    archive().execute("DROP VIEW qrySomme");
    // The error message appears while the window is opening, so the answer must be ready before
    // the menu entry is triggered.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    openFromMenu("mnuSommeArch", 5);
    EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(view(5), nullptr);
    // Everything set up for the opening must be undone as well: the wait window, the status text,
    // the pressed button and the check mark. Otherwise the main window would show a view that is
    // not open.
    EXPECT_FALSE(pallisk::waitWindow().isLoaded());
    EXPECT_TRUE(main_->statusText().isEmpty());
    EXPECT_FALSE(main_->toolButton(14)->isChecked());
    EXPECT_FALSE(forms::testing::child<QAction>(main_, "mnuSommeArch")->isChecked());
}

} // namespace
