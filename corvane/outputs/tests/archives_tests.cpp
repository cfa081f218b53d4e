// The archive windows on a temporary copy of the program folder: the teams archive (order,
// capitals, no deletion, the main window's pickers after closing), the winning-columns archive
// (capitals, refused columns, adding and deleting), the data-entry warnings and the two listings
// (what tabprn holds, the preview and the printer). With TARVEL_SCREENSHOT_DIR set, each window
// is also saved there as a PNG.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/outputs/ui/frmcol.h"
#include "corvane/outputs/ui/frmmsg.h"
#include "corvane/outputs/ui/frmprcol.h"
#include "corvane/outputs/ui/frmprtms.h"
#include "corvane/outputs/ui/frmteams.h"
#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "report/preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using corvane::frmcol;
using corvane::frmteams;
using dialogs::Answer;
using dialogs::DialogResponder;

// Runs each test against the whole program, started on its own fresh copy of the folder. The tests
// open an archive window by clicking its button on the main window, type into the grid through its
// cell editor, and then query the database files to see what was really stored. A DialogResponder
// in scope answers the messages a step brings up and records them for checking. folder_ and main_
// are set in SetUp, before the body runs; in TearDown the program shuts down before its folder is
// removed.
class ArchivesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed 96 DPI keeps window sizes and screenshots independent of the screen in use. The
        // setting outlives the test, so TearDown resets it with 0.
        forms::setDpiOverride(96);
        folder_ = corvane::testing::freshRun("archives");
        DialogResponder none;
        // A fatal failure here makes googletest skip the test body but still run TearDown. The
        // bodies can therefore use main_ without a null check.
        ASSERT_TRUE(corvane::Main(QString::fromStdString(folder_.string())));
        main_ = corvane::windows().frmbase;
        corvane::windows().splash->unload();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // Preview windows are top-level, so they are found through the application and deleted
        // here; one left over would be counted by previews() in a later test of the same process.
        // topLevelWidgets() returns a list of its own, so deleting while looping does not disturb
        // it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::PreviewWindow*>(w)) delete w;
        corvane::shutdown();
        QCoreApplication::processEvents();
        // The folder goes last, once shutdown and the events it left have run, because the program
        // works on the database files inside it.
        fs::remove_all(folder_);
        forms::setDpiOverride(0);
    }

    std::string path(const char* file) const { return (folder_ / file).string(); }
    // Opens the file anew at each call, so a query sees what has been stored and not an edit still
    // pending in the grid.
    db::Database teamsDb() {
        return db::Database::open(path("Squadre.mdb"), corvane::connect(corvane::PasswordKey::Teams));
    }
    db::Database colDb() {
        return db::Database::open(path("colonne.mdb"), corvane::connect(corvane::PasswordKey::Columns));
    }
    // One field of every row of a query, as text.
    static std::vector<std::string> column(db::Database d, const std::string& sql, const char* field) {
        // A null field becomes "<null>", which keeps it apart from an empty text. A query without
        // rows gives an empty vector, so a caller that takes [0] relies on at least one row
        // matching.
        std::vector<std::string> out;
        for (db::Recordset rs = d.query(sql); !rs.eof(); rs.moveNext())
            out.push_back(rs.field(field).isNull() ? "<null>" : rs.field(field).toString());
        return out;
    }
    void screenshot(QWidget* w, const char* name) {
        // Unset and empty both mean no screenshots. The result of save() is not checked, so a
        // folder that does not exist fails no test; QPixmap::save does not create it.
        if (const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                           QStringLiteral(".png"));
    }
    // Types `text` into the cell (row, column) of a grid through its editor, as the user does.
    static void type(dbgrid::DBGrid* grid, int row, int col, const QString& text) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        // The assertion returns from this helper only, and the calling test goes on after
        // recording the failure. It needs a function returning void, which is why the helper hands
        // nothing back.
        ASSERT_NE(editor, nullptr);
        // With the old content selected, the typed text replaces it instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // Return ends the cell editor but does not write the row to the archive. The tests do that
        // with a later step: cmdUpdate, a move to another record, or closing the window.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Clicks `b` as the mouse does: the button takes the focus first.
    static void clickWithFocus(QPushButton* b) {
        // click() alone leaves the focus where it was. Without this line the checks that a refusal
        // gives the keyboard back to the grid would pass even if nothing moved it.
        b->setFocus(Qt::MouseFocusReason);
        b->click();
        QCoreApplication::processEvents();
    }
    // A key as the user presses it in `window`: to the control with the focus.
    static void pressKey(QWidget* window, Qt::Key key) {
        // focusWidget() gives the child that holds the focus within this window even when the
        // window is not the active one, so the result does not depend on the desktop. With no such
        // child the key goes to the window itself.
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, key);
    }
    // Counts only visible previews, so one that was closed but still exists is left out. The order
    // follows topLevelWidgets(), so with several open a test must pick by content.
    static std::vector<report::PreviewWindow*> previews() {
        std::vector<report::PreviewWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) out.push_back(p);
        return out;
    }
    frmteams* openTeams() {
        // The click returns while the archive window is still open, so the test can go on working
        // with it. The main window stays disabled until that window closes.
        main_->cmdsqd->click();
        return corvane::teams_window();
    }
    frmcol* openColumns() {
        main_->cmdcol->click();
        return corvane::archive_window();
    }

    fs::path folder_;
    // Points into the program's own set of windows; the fixture does not delete it and must not
    // use it after shutdown().
    corvane::Frmbase* main_ = nullptr;
};

TEST_F(ArchivesTest, TeamsAreListedBySeriesThenPointsAndEditedInCapitals) {
    frmteams* w = openTeams();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Squadre.mdb"));
    screenshot(w, "frmteams");

    // Every team but the placeholder, series by series, highest points first.
    const QAbstractItemModel* rows = w->DBGrid1->model();
    // The expected order is read from the file with its own query, and the grid is compared with
    // it row by row. From here on ids[r] is the team shown in grid row r.
    const std::vector<std::string> ids =
        column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra <> 1 ORDER BY serie, pti DESC", "ID_squadra");
    ASSERT_EQ(rows->rowCount(), static_cast<int>(ids.size()));
    // The table holds 129 teams, as the count after the refused deletion shows; leaving out the
    // one with ID 1 gives 128.
    EXPECT_EQ(ids.size(), 128u);
    for (int r = 0; r < rows->rowCount(); ++r) {
        ASSERT_EQ(rows->index(r, 0).data().toString().toStdString(), ids[static_cast<std::size_t>(r)]) << r;
        // Column 2 is the series and column 3 the points. Points are compared only between
        // neighbours of the same series, since they may rise again where the next series begins.
        if (r > 0 && rows->index(r, 2).data() == rows->index(r - 1, 2).data()) {
            EXPECT_LE(rows->index(r, 3).data().toInt(), rows->index(r - 1, 3).data().toInt()) << r;
        }
    }
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(0));
    const QStringList heads{QStringLiteral("nome"), QStringLiteral("serie"), QStringLiteral("PTI"),
                            QStringLiteral("VC"),   QStringLiteral("PC"),    QStringLiteral("SC"),
                            QStringLiteral("VF"),   QStringLiteral("PF"),    QStringLiteral("SF"),
                            QStringLiteral("RRC"),  QStringLiteral("RSC"),   QStringLiteral("RRF"),
                            QStringLiteral("RSF")};
    // Column 0 is the hidden ID, so the visible headings start at 1: column 1 is heads[0], "nome",
    // and column 13 is heads[12], "RSF".
    for (int c = 1; c <= 13; ++c)
        EXPECT_EQ(rows->headerData(c, Qt::Horizontal).toString(), heads[c - 1]);
    // The caption counts from 1 while rows count from 0, so row 0 reads "Record: 1".
    EXPECT_EQ(w->datPrimaryRS->Caption(), QStringLiteral("Record: 1"));

    // "c1a" typed into a series is stored as "C1A" when "&Aggiorna" stores the row; the first edit
    // shows the warning.
    const std::string id = ids[0];
    type(w->DBGrid1, 0, 2, QStringLiteral("c1a"));
    ASSERT_NE(w->warning(), nullptr);
    EXPECT_TRUE(w->warning()->isVisible());
    w->cmdUpdate->click();
    // The row is looked up by its ID because the edit has just changed its series, which is part
    // of the sort order.
    EXPECT_EQ(column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra = " + id, "serie")[0], "C1A");

    // No team can be deleted.
    EXPECT_FALSE(w->datPrimaryRS->deleteRecord());
    EXPECT_EQ(column(teamsDb(), "SELECT * FROM teams", "nome").size(), 129u);

    // A figure the archive does not hold: "Errore nell'inserimento.", nothing stored.
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        type(w->DBGrid1, 1, 3, QStringLiteral("300"));
        clickWithFocus(w->cmdUpdate);
        EXPECT_EQ(w->focusWidget(), w->DBGrid1) << "the keyboard is with the grid after the refusal";
        // The warning stays above its archive window over which the message was shown.
        ASSERT_TRUE(w->warning()->isVisible());
        ASSERT_NE(w->warning()->windowHandle(), nullptr);
        EXPECT_EQ(w->warning()->windowHandle()->transientParent(), w->windowHandle());
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Errore nell'inserimento."));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    // ids[1] still stands for grid row 1 here, so the check relies on the grid keeping its order
    // after the first row's series was stored.
    EXPECT_NE(column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra = " + ids[1], "pti")[0], "300");
    // Closing with that figure says so again and keeps the window open with the edit, which the
    // user corrects or drops.
    {
        // A new responder starts with an empty record, so a count of 1 covers the message from
        // closing alone and not the one from cmdUpdate.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->cmdClose->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Errore nell'inserimento."));
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(main_->isEnabled());
        // editRow() is the index of the row with an unsaved edit, here 1, and becomes -1 when
        // there is none.
        EXPECT_EQ(w->datPrimaryRS->editRow(), 1);
        EXPECT_EQ(w->DBGrid1->model()->index(1, 3).data().toString(), QStringLiteral("300"));
    }
    pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(w->datPrimaryRS->editRow(), -1) << "Esc dropped the edit";
    // With no edit pending there is nothing left to refuse, so the same button now closes the
    // window without a message.
    w->cmdClose->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->warning()->isVisible()) << "the warning closes with its archive window";
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(ArchivesTest, TheMainWindowsPickersShowATeamAsEditedOnceTheWindowCloses) {
    corvane::DBCombo* home = main_->teamPicker(1, 1);
    const int row = main_->Data1->model()->findRow(QStringLiteral("nome"), vb::Variant("BOLOGNA"));
    ASSERT_GE(row, 0);
    home->chooseFromList(row);
    // This text is typed by hand and matches no choice from the list. It is here to prove that
    // refreshing the pickers after closing leaves such text alone.
    main_->teamPicker(2, 2)->setEditText(QStringLiteral("SCRITTA A MANO"));
    // Confirms that the choice reached the model as team ID 3, the ID by which the renamed row is
    // queried below.
    ASSERT_EQ(corvane::model().sqd(1, 1), vb::Variant(3));

    frmteams* w = openTeams();
    const QAbstractItemModel* rows = w->DBGrid1->model();
    // The grid has its own order, so the row found in Data1 is not used for it. Starting from -1
    // makes a missing team stop the test before anything is typed into a wrong row.
    int bologna = -1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, 1).data().toString() == QStringLiteral("BOLOGNA")) bologna = r;
    ASSERT_GE(bologna, 0);
    type(w->DBGrid1, bologna, 1, QStringLiteral("Bologna fc"));
    EXPECT_EQ(home->currentText(), QStringLiteral("BOLOGNA")) << "the main window follows on closing";
    // No cmdUpdate came before this, so closing is also what stores the pending name, in capitals.
    w->cmdClose->click();
    EXPECT_EQ(column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra = 3", "nome")[0], "BOLOGNA FC");
    EXPECT_EQ(home->currentText(), QStringLiteral("BOLOGNA FC"));
    EXPECT_EQ(main_->teamPicker(2, 2)->currentText(), QStringLiteral("SCRITTA A MANO"));
    EXPECT_GE(home->findText(QStringLiteral("BOLOGNA FC")), 0) << "the list holds the new name too";
}

TEST_F(ArchivesTest, WinningColumnsAreEditedInCapitalsAndAColumnThatIsNoColumnIsRefused) {
    frmcol* w = openColumns();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Archivio colonne"));
    EXPECT_FALSE(main_->isEnabled());
    screenshot(w, "frmcol");
    const QAbstractItemModel* rows = w->grdDataGrid->model();
    EXPECT_EQ(rows->rowCount(), 41) << "40 contests and the new-record row";
    EXPECT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("1999-2000"));
    EXPECT_EQ(rows->index(0, 3).data().toString(), QStringLiteral("L. 520.104.000"));
    EXPECT_EQ(rows->headerData(2, Qt::Horizontal).toString(), QStringLiteral("colonna vincente"));

    // A lower-case "x" is stored as "X".
    type(w->grdDataGrid, 0, 2, QStringLiteral("x11xx1xx11xxx"));
    // Leaving the row is what stores it. moveNext() returns true when the row was accepted; the
    // refused columns below make it return false and stay.
    ASSERT_TRUE(w->datPrimaryRS->moveNext());
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE data = '1999-2000' AND conc = 1", "colonna")[0],
              "X11XX1XX11XXX");

    // A column of 12 signs, or with another letter, is refused and nothing is written. After each
    // refusal the keyboard is with the grid, whatever was clicked, so Esc drops the edit at once.
    const std::vector<std::string> before = column(colDb(), "SELECT * FROM col ORDER BY rowid", "colonna");
    // The first value has only valid signs but is 12 long; the second has the right length of 13
    // but ends in "A". Each thus breaks one half of the rule alone.
    for (const char* bad : {"1X21X21X21X2", "1X21X21X21X2A"}) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        type(w->grdDataGrid, 1, 2, QString::fromLatin1(bad));
        EXPECT_FALSE(w->datPrimaryRS->moveNext()) << bad;
        ASSERT_EQ(r.shown().size(), 1u) << bad;
        EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("La colonna vincente deve avere 13 segni")));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        // "&Aggiungi" says so once and leaves the row being edited current.
        DialogResponder add{Answer::ofButton(dialogs::vbOK)};
        clickWithFocus(w->cmdAdd);
        EXPECT_EQ(add.shown().size(), 1u) << bad;
        EXPECT_EQ(w->datPrimaryRS->editRow(), 1);
        EXPECT_EQ(w->grdDataGrid->row(), 1);
        EXPECT_FALSE(w->datPrimaryRS->onNewRow());
        EXPECT_EQ(w->focusWidget(), w->grdDataGrid) << bad;
        // Closing with the row refused keeps the window open.
        DialogResponder again{Answer::ofButton(dialogs::vbOK)};
        clickWithFocus(w->cmdClose);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), w->grdDataGrid) << bad;
        pressKey(w, Qt::Key_Escape);
        EXPECT_EQ(w->datPrimaryRS->editRow(), -1) << "Esc dropped the edit";
    }
    EXPECT_EQ(column(colDb(), "SELECT * FROM col ORDER BY rowid", "colonna"), before);
    // A void match "-" is a sign of the archive.
    type(w->grdDataGrid, 1, 2, QStringLiteral("1x2-1x2-1x2-1"));
    w->cmdClose->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE data = '1999-2000' AND conc = 2", "colonna")[0],
              "1X2-1X2-1X2-1");
}

TEST_F(ArchivesTest, AContestIsAddedInTheNewRowAndDeletingTheLastLeavesTheNewLastCurrent) {
    frmcol* w = openColumns();
    w->cmdAdd->click();
    EXPECT_TRUE(w->datPrimaryRS->onNewRow());
    // The 40 contests take rows 0 to 39, so the new-record row is 40.
    EXPECT_EQ(w->grdDataGrid->row(), 40);
    type(w->grdDataGrid, 40, 0, QStringLiteral("2001-2002"));
    type(w->grdDataGrid, 40, 1, QStringLiteral("1"));
    type(w->grdDataGrid, 40, 2, QStringLiteral("1x21x21x21x21"));
    type(w->grdDataGrid, 40, 3, QStringLiteral("1500000"));
    // The four cells were typed into one row that is still unsaved; moving away from it writes the
    // contest.
    ASSERT_TRUE(w->datPrimaryRS->moveFirst());
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE data = '2001-2002'", "colonna"),
              std::vector<std::string>{"1X21X21X21X21"});
    // 41 contests and a fresh new-record row make 42.
    EXPECT_EQ(w->grdDataGrid->model()->rowCount(), 42);

    // "&Elimina" on the last contest: the one before it becomes current.
    ASSERT_TRUE(w->datPrimaryRS->moveLast());
    w->cmdDelete->click();
    EXPECT_TRUE(column(colDb(), "SELECT * FROM col WHERE data = '2001-2002'", "colonna").empty());
    // 40 contests remain, the last at row 39, which the caption shows as 40.
    EXPECT_EQ(w->datPrimaryRS->currentRow(), 39);
    EXPECT_EQ(w->datPrimaryRS->Caption(), QStringLiteral("Record: 40"));
    // In the middle: the next one becomes current.
    ASSERT_TRUE(w->datPrimaryRS->moveFirst());
    w->cmdDelete->click();
    EXPECT_EQ(w->datPrimaryRS->currentRow(), 0);
    EXPECT_EQ(w->grdDataGrid->model()->index(0, 1).data().toString(), QStringLiteral("2"));
    // 40 contests, plus the one added, minus the two deleted, leave 39.
    EXPECT_EQ(column(colDb(), "SELECT * FROM col", "data").size(), 39u);
    w->cmdClose->click();
}

TEST_F(ArchivesTest, AnEmptyArchiveOpensEmptyAndDeletesNothing) {
    // The table is emptied before the window opens, so the window loads an archive with no contest
    // at all.
    colDb().execute("DELETE FROM col");
    frmcol* w = openColumns();
    EXPECT_EQ(w->grdDataGrid->model()->rowCount(), 1) << "only the new-record row";
    w->cmdDelete->click();
    EXPECT_TRUE(column(colDb(), "SELECT * FROM col", "data").empty());
    w->cmdClose->click();
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(ArchivesTest, AWarningTickedNotToShowAgainWritesZeroIntoItsSettingsRow) {
    // The settings file is a database in spite of its .ini name. It is opened again at each call,
    // so the value comes from the file and not from the model in memory.
    auto row = [this](int id) {
        db::Database d =
            db::Database::open(path("ttc.ini"), corvane::connect(corvane::PasswordKey::Settings));
        return d.scalar("SELECT param FROM tab_ini WHERE ID_param = ?", {vb::Variant(id)}).toString();
    };
    frmteams* teams = openTeams();
    type(teams->DBGrid1, 0, 1, QStringLiteral("X"));
    corvane::frmmsg* m2 = teams->warning();
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->windowTitle(), QStringLiteral(" Avvertenza"));
    EXPECT_EQ(m2->Check1->text(), QStringLiteral("Non mostrare questo messaggio in futuro"));
    EXPECT_TRUE(
        m2->Label1->text().startsWith(QStringLiteral("Attenzione: immettendo i dati in maniera errata")));
    screenshot(m2, "frmmsg2");
    m2->cmdClose->click(); // not ticked: nothing stored
    // Row 11 belongs to the teams warning and row 10 to the columns warning; 1 means that it is
    // still shown.
    EXPECT_EQ(row(11), "1");
    EXPECT_EQ(corvane::model().msg2_show, 1);
    // Drops the "X" typed only to bring up the warning, so that closing has no edit to store.
    teams->datPrimaryRS->cancelEdit();
    teams->cmdClose->click();

    frmcol* cols = openColumns();
    cols->cmdAdd->click();
    corvane::frmmsg* m1 = cols->warning();
    ASSERT_NE(m1, nullptr);
    EXPECT_TRUE(m1->isVisible());
    m1->Check1->setChecked(true);
    // The tick must take effect by this way of closing too, not only through cmdClose as with the
    // first warning.
    m1->close(); // the close box
    EXPECT_EQ(row(10), "0");
    EXPECT_EQ(row(11), "1");
    // The value in the model has to change along with the file, since the warning must already
    // stay away when the window is opened again in this same run.
    EXPECT_EQ(corvane::model().msg1_show, 0);
    cols->cmdClose->click();
    // Not shown again.
    cols = openColumns();
    cols->cmdAdd->click();
    // The call goes through the pointer without a null check, so warning() has to return a window
    // even when that window has not been shown.
    EXPECT_FALSE(cols->warning()->isVisible());
    cols->cmdClose->click();
}

TEST_F(ArchivesTest, TheColumnsListingHoldsTheSeasonsAskedForInOrder) {
    frmcol* w = openColumns();
    w->cmdprn->click();
    corvane::frmprcol* p = w->listing();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    EXPECT_TRUE(w->isEnabled()) << "the listing leaves its archive window enabled";
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Stampa archivio colonne"));
    EXPECT_EQ(p->Text2->text(), QStringLiteral("1990"));
    EXPECT_EQ(p->Text3->text(), QString::number(QDate::currentDate().year()));
    screenshot(p, "frmprcol");

    // The boxes take the year in which a season starts and the labels show the year after it, so
    // 2000 in both asks for the season 2000-2001 alone.
    p->Text2->setText(QStringLiteral("2000"));
    p->Text3->setText(QStringLiteral("2000"));
    EXPECT_EQ(p->Label4->text(), QStringLiteral(" 2001"));
    EXPECT_EQ(p->Label5->text(), QStringLiteral(" 2001"));
    ASSERT_TRUE(p->Command1_Click());
    const std::vector<std::string> listed =
        column(colDb(), "SELECT * FROM tabprn ORDER BY rowid", "concorso");
    ASSERT_EQ(listed.size(), 20u);
    // Read in rowid order, the contests must run from 1 to 20, which shows that the rows were
    // inserted in the order in which they are listed.
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i], std::to_string(i + 1));
    EXPECT_EQ(column(colDb(), "SELECT DISTINCT stagione FROM tabprn", "stagione"),
              std::vector<std::string>{"2000-2001"});
    ASSERT_EQ(previews().size(), 1u);
    report::PreviewWindow* preview = previews()[0];
    EXPECT_EQ(preview->report().rowCount(), 20);
    screenshot(preview, "repcol_preview");

    // A letter is refused and the year stays; an emptied box lists up to the current year.
    // Printing again replaces what the table held.
    p->Text3->selectAll();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::keyClicks(p->Text3, QStringLiteral("a"));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    }
    EXPECT_EQ(p->Text3->text(), QStringLiteral("2000"));
    QTest::keyClick(p->Text3, Qt::Key_Delete); // the refusal selected the year
    EXPECT_TRUE(p->Text3->text().isEmpty());
    // An empty box counts as year 0, so the label for the following year shows 1.
    EXPECT_EQ(p->Label5->text(), QStringLiteral(" 1"));
    p->Text2->setText(QStringLiteral("1999"));
    const fs::path pdf = folder_ / "colonne.pdf";
    p->Option2->setChecked(true);
    {
        // Option2 asks for a printer through a dialog; answering with a file sends the output to a
        // PDF that can be read back.
        DialogResponder r{Answer::ofFile(QString::fromStdString(pdf.string()))};
        ASSERT_TRUE(p->Command1_Click());
        EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);
    }
    EXPECT_EQ(p->Text3->text(), QString::number(QDate::currentDate().year()));
    // From 1999 on, both seasons of the archive are listed, 40 contests. Had the 20 rows of the
    // first listing stayed, there would be 60.
    EXPECT_EQ(column(colDb(), "SELECT * FROM tabprn", "concorso").size(), 40u);
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // Needs the pdftotext program on the path. If it cannot be started, waitForFinished() returns
    // false and the test fails here, before any text is compared.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Archivio colonne vincenti")));
    EXPECT_TRUE(printed.contains(QStringLiteral("211XX1XX11XXX")));
    EXPECT_TRUE(printed.contains(QStringLiteral("L. 520.104.000")));

    // "Dal" after "Al" lists nothing; a year that is not four digits is refused.
    p->Text2->setText(QStringLiteral("2001"));
    p->Text3->setText(QStringLiteral("2000"));
    p->Option1->setChecked(true);
    // An empty range is not an error: the click returns true and still clears the 40 rows of the
    // listing before. Only the malformed year below makes it return false.
    ASSERT_TRUE(p->Command1_Click());
    EXPECT_TRUE(column(colDb(), "SELECT * FROM tabprn", "concorso").empty());
    p->Text3->setText(QStringLiteral("99"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(p->Command1_Click());
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    p->Command2->click();
    EXPECT_FALSE(p->isVisible());
    w->cmdClose->click();
}

TEST_F(ArchivesTest, TheTeamsListingHoldsTheTickedSeries) {
    frmteams* w = openTeams();
    w->cmdprn->click();
    corvane::frmprtms* p = w->listing();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Stampa archivio squadre"));
    EXPECT_EQ(p->Check1[2]->text(), QStringLiteral(" C1A"));
    screenshot(p, "frmprtms");
    const auto listed = [this] { return column(teamsDb(), "SELECT * FROM tabprn ORDER BY rowid", "serie"); };

    p->Check1[0]->setChecked(true);
    p->Check1[1]->setChecked(true);
    ASSERT_TRUE(p->Command1_Click());
    std::vector<std::string> series = listed();
    // The 18 teams of series A and the 20 of series B make 38.
    EXPECT_EQ(series.size(), 38u);
    EXPECT_EQ(std::count(series.begin(), series.end(), "A"), 18);
    EXPECT_EQ(std::count(series.begin(), series.end(), "B"), 20);

    // " Tutte" ticks and locks the seven; every team with a series is listed.
    p->chkall->setChecked(true);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(p->Check1[i]->isChecked());
        EXPECT_FALSE(p->Check1[i]->isEnabled());
    }
    ASSERT_TRUE(p->Command1_Click());
    EXPECT_EQ(listed().size(), 128u);
    const auto all = previews();
    // The preview with 38 rows is still open beside the new one with 128. Their order is not
    // fixed, so the new one is found by its row count.
    ASSERT_EQ(all.size(), 2u) << "one preview window per listing";
    const auto it =
        std::find_if(all.begin(), all.end(), [](auto* v) { return v->report().rowCount() == 128; });
    ASSERT_NE(it, all.end());
    screenshot(*it, "reptms_preview");

    // Clearing it frees the seven unticked; with none ticked no team is listed.
    p->chkall->setChecked(false);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(p->Check1[i]->isChecked());
        EXPECT_TRUE(p->Check1[i]->isEnabled());
    }
    // Ticking nothing is accepted like any other choice: the call returns true and the 128 rows of
    // the previous listing are cleared.
    ASSERT_TRUE(p->Command1_Click());
    EXPECT_TRUE(listed().empty());
    p->Command2->click();
    w->cmdClose->click();
}

// A listing whose table cannot be written shows the cause, also when the failure has ended the
// transaction itself (a trigger's rollback here, a full disk in use), and prints nothing.
TEST_F(ArchivesTest, AListingThatCannotBeWrittenShowsItsCause) {
    // RAISE(ROLLBACK) makes SQLite end the transaction on its own, so a second rollback would fail
    // with an error of its own. The message checked below must still be the first cause. The
    // trigger is stored in the file, so it also acts on the program's connection.
    teamsDb().executeScript("CREATE TRIGGER pieno BEFORE DELETE ON tabprn "
                            "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END;");
    // SQLite triggers fire once per row, so with an empty table the deletion would succeed and
    // nothing would fail. The same row shows at the end that the earlier content was kept.
    teamsDb().execute("INSERT INTO tabprn (nome) VALUES ('PRIMA')");
    frmteams* w = openTeams();
    w->cmdprn->click();
    corvane::frmprtms* p = w->listing();
    ASSERT_NE(p, nullptr);
    p->Check1[0]->setChecked(true);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(p->Command1_Click());
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text.toStdString(), "Impossibile preparare la stampa: Errore nell'esecuzione "
                                               "dell'istruzione SQL: database or disk is full");
    }
    EXPECT_TRUE(previews().empty());
    EXPECT_EQ(column(teamsDb(), "SELECT * FROM tabprn", "nome"), std::vector<std::string>{"PRIMA"});
    p->Command2->click();
    w->cmdClose->click();
}

TEST_F(ArchivesTest, AListingLeftOpenClosesWithItsArchiveWindow) {
    // Otherwise it would stay behind the main window, enabled again, as a window of nothing.
    frmcol* cols = openColumns();
    cols->cmdprn->click();
    ASSERT_TRUE(cols->listing()->isVisible());
    // The columns window is closed by its close box and the teams window below by its button, so
    // both ways have to take the listing along.
    cols->close(); // the close box
    EXPECT_FALSE(cols->listing()->isVisible());
    EXPECT_TRUE(main_->isEnabled());

    frmteams* teams = openTeams();
    teams->cmdprn->click();
    ASSERT_TRUE(teams->listing()->isVisible());
    teams->cmdClose->click();
    EXPECT_FALSE(teams->listing()->isVisible());
    EXPECT_TRUE(main_->isEnabled());

    // Opened again, the listing starts afresh.
    cols = openColumns();
    cols->cmdprn->click();
    EXPECT_TRUE(cols->listing()->isVisible());
    EXPECT_EQ(cols->listing()->Text2->text(), QStringLiteral("1990"));
    cols->cmdClose->click();
}

} // namespace
