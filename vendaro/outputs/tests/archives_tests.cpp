// The archive windows on a temporary copy of the program folder: the winning-columns archive
// (order, capitals, the rows refused, adding and deleting, edits kept across a new start), the
// teams archive (order, no deletion, a refused "&Aggiorna" shown, the main window's lists after
// closing) and the two listings (what tabprn holds, the dates read day first, the preview, the
// printer and the PDF read back). With TARVEL_SCREENSHOT_DIR set, each window is also saved there
// as a PNG.

#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "report/preview.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/program_folder.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/frmSplash.h"
#include "vendaro/outputs/ui/frmcol.h"
#include "vendaro/outputs/ui/frmprcol.h"
#include "vendaro/outputs/ui/frmprtms.h"
#include "vendaro/outputs/ui/frmteams.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using vendaro::frmcol;
using vendaro::frmteams;

// Each test runs the real program on a fresh folder of its own. Starting and stopping are separate
// from SetUp and TearDown, so that a test can restart the program on the same folder and see what
// was really stored.
class ArchivesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // At 96 dots an inch a pixel is 1440 / 96 = 15 twips. The window sizes checked below
        // divide by 15 and hold only with this setting, which has to come before any window is
        // made.
        forms::setDpiOverride(96);
        folder_ = vendaro::testing::freshRun("archives");
        start();
    }
    void TearDown() override {
        // The program is stopped before its folder is removed, and the DPI override is lifted
        // last, when the windows that were measured with it are gone.
        stop();
        fs::remove_all(folder_);
        forms::setDpiOverride(0);
    }
    // Used by SetUp and again in the middle of a test. An ASSERT in here leaves only this
    // function, not the test that called it.
    void start() {
        // A responder without answers only records; the check at the end uses it to prove that the
        // start showed no dialog.
        DialogResponder none;
        ASSERT_TRUE(vendaro::Main(QString::fromStdString(folder_.string())));
        main_ = vendaro::windows().frmbase;
        vendaro::windows().splash->unload();
        QCoreApplication::processEvents();
        ASSERT_TRUE(none.shown().empty());
    }
    void stop() {
        // The previews are top-level windows, so they are deleted here by hand, before the
        // shutdown. The list of top-level widgets is a copy, so a deletion does not disturb the
        // loop over it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::PreviewWindow*>(w)) delete w;
        vendaro::shutdown();
        QCoreApplication::processEvents();
    }

    std::string path(const char* file) const { return (folder_ / file).string(); }
    // Every call opens a connection of its own, so a test reads what has reached the database and
    // not what a window still holds in edit.
    db::Database teamsDb() {
        return db::Database::open(path("Squadre.mdb"), vendaro::connect(vendaro::PasswordKey::Teams));
    }
    db::Database colDb() {
        return db::Database::open(path("arc_vd.mdb"), vendaro::connect(vendaro::PasswordKey::Columns));
    }
    // One field of every row of a query, as text.
    static std::vector<std::string> column(db::Database d, const std::string& sql, const char* field) {
        std::vector<std::string> out;
        // One element a row, in the order of the query, so the size also counts the rows. A NULL
        // becomes the text "<null>" to tell it from an empty string.
        for (db::Recordset rs = d.query(sql); !rs.eof(); rs.moveNext())
            out.push_back(rs.field(field).isNull() ? "<null>" : rs.field(field).toString());
        return out;
    }
    // Does nothing unless the variable is set; the result of saving is not checked, so a bad
    // folder fails no test.
    void screenshot(QWidget* w, const char* name) {
        if (const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                           QStringLiteral(".png"));
    }
    // Types `text` into the cell (row, column) of a grid through its editor, as the user does.
    static void type(dbgrid::DBGrid* grid, int row, int col, const QString& text) {
        // The steps follow the user's: the grid gets the focus, the cell becomes current, and only
        // then is its editor opened. The editor is found as the widget of that index.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(editor, nullptr);
        // The old content is selected so that the typed text replaces it; otherwise the keys would
        // add to what the cell already holds.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // Return ends the edit of the cell, not of the row. The row is stored later, by an update
        // or by a move to another row, which is why the tests follow this call with one of the
        // two.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Only visible previews count, so one that was closed but still exists is left out.
    static std::vector<report::PreviewWindow*> previews() {
        std::vector<report::PreviewWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) out.push_back(p);
        return out;
    }
    // Opens the window through the button of the main window, as the user would, and then asks the
    // program for it. The result belongs to the program and is not valid after stop().
    frmteams* openTeams() {
        main_->cmdsqd->click();
        return vendaro::teams_window();
    }
    frmcol* openColumns() {
        main_->cmdcol->click();
        return vendaro::archive_window();
    }
    static QString cell(const dbgrid::DBGrid* g, int row, int col) {
        return g->model()->index(row, col).data().toString();
    }

    fs::path folder_;
    // Not owned. Each start() sets it anew, and a pointer kept from before a stop() must not be
    // used.
    vendaro::Frmbase* main_ = nullptr;
};

TEST_F(ArchivesTest, TheColumnsArchiveListsByDateAndContestAndStoresWhatIsTyped) {
    {
        // Two rows added out of order: the window shows them by date, then contest.
        db::Database d = colDb();
        // Written straight to the table, past the window's checks, so contest 0 gets in here
        // although the window refuses that number further down.
        d.execute("INSERT INTO col (data, conc, colonna) VALUES ('1999-09-05', 0, '000000000000')");
        d.execute("INSERT INTO col (data, conc, colonna) VALUES ('1999-08-29', 40, '111111111111')");
    }
    frmcol* w = openColumns();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Archivio colonne"));
    EXPECT_EQ(w->size(), QSize(8370 / 15, 5535 / 15));
    screenshot(w, "vendaro_frmcol");
    dbgrid::DBGrid* g = w->grdDataGrid;
    // The new-record row comes after the 42 stored ones, so it has index 42, the row typed into
    // below.
    ASSERT_EQ(g->model()->rowCount(), 43) << "40 contests, the two added and the new-record row";
    const QStringList heads{
        QStringLiteral("Data"),   QStringLiteral("Conc."),     QStringLiteral("colonna vincente"),
        QStringLiteral("Ai sei"), QStringLiteral("Ai cinque"), QStringLiteral("Ai quattro")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), heads[c]);
    // Contest 40 comes first although its number is the highest here, because the date leads the
    // order. Contest 0 then stands just before contest 1.
    EXPECT_EQ(cell(g, 0, 0), QStringLiteral("1999-08-29"));
    EXPECT_EQ(cell(g, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(cell(g, 2, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(g, 2, 3), QStringLiteral("L. 461.416.000"));
    EXPECT_EQ(w->datPrimaryRS->Caption(), QStringLiteral("Record: 1"));

    // A new contest typed day first with a lower-case m: stored as the archive keeps it.
    w->cmdAdd->click();
    EXPECT_TRUE(w->datPrimaryRS->onNewRow());
    type(g, 42, 0, QStringLiteral("21/01/01"));
    type(g, 42, 1, QStringLiteral("21"));
    // The check on the column accepts capitals only, so the window has to turn the m into M before
    // the row is checked and stored.
    type(g, 42, 2, QStringLiteral("m10212--0012"));
    type(g, 42, 3, QStringLiteral("1000000"));
    EXPECT_TRUE(w->datPrimaryRS->updateRecord());
    EXPECT_FALSE(forms::busyPointer());
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE conc = 21", "colonna"),
              std::vector<std::string>{"M10212--0012"});
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE conc = 21", "data"),
              std::vector<std::string>{"2001-01-21"});
    // A prize that was not typed stays NULL and does not become 0.
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE conc = 21", "quota5"),
              std::vector<std::string>{"<null>"});

    // Rows that every reader would skip are refused with a message and stay being edited.
    const struct {
        int col;
        const char16_t* typed;
        const char16_t* says;
    } refused[] = {
        {0, u"31/02/99", u"La data del concorso"},
        {1, u"0", u"Il numero del concorso"},
        {2, u"M1021200001", u"La colonna vincente"},
        {2, u"M-0212000012", u"La colonna vincente"},
        {3, u"12,5", u"Un premio"},
    };
    // Each case spoils one field of row 0 and then tries to leave the row, which makes the control
    // store it first. "M1021200001" has eleven signs, and "M-0212000012" has twelve but a single
    // dash. The responder is made anew in each round, so the count of one covers this case alone.
    for (const auto& r : refused) {
        DialogResponder answers{Answer::ofButton(dialogs::vbOK)};
        type(g, 0, r.col, QString::fromUtf16(r.typed));
        EXPECT_FALSE(w->datPrimaryRS->moveLast());
        ASSERT_EQ(answers.shown().size(), 1u) << QString::fromUtf16(r.typed).toStdString();
        EXPECT_TRUE(answers.last().text.startsWith(QString::fromUtf16(r.says)))
            << answers.last().text.toStdString();
        EXPECT_EQ(answers.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(w->datPrimaryRS->editRow(), 0) << "the row stays in edit";
        EXPECT_FALSE(forms::busyPointer()) << "the refused action leaves the normal pointer";
        // Drops the refused text. Without this the next case would start from a row that is
        // already wrong, and its message could be about the earlier field.
        w->datPrimaryRS->cancelEdit();
    }
    // Contest 40 is row 0, the row all the refusals worked on; its stored column must be as
    // inserted.
    EXPECT_EQ(column(colDb(), "SELECT * FROM col WHERE conc = 40", "colonna"),
              std::vector<std::string>{"111111111111"});

    // What the field itself refuses is the data control's own error, reported as such.
    {
        DialogResponder answers{Answer::ofButton(dialogs::vbOK)};
        // Here the message comes as soon as the cell is left, with no move to another row: a
        // number field cannot take "x" at all, while the "0" above passed the field and failed
        // only with the row.
        type(g, 0, 1, QStringLiteral("x"));
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_TRUE(answers.last().text.startsWith(QStringLiteral("Data error event hit err:")));
        EXPECT_EQ(answers.last().icon, 0);
        EXPECT_EQ(answers.last().title, QStringLiteral("Vendaro"));
        EXPECT_FALSE(forms::busyPointer());
    }
    EXPECT_EQ(cell(g, 0, 1), QStringLiteral("40"));

    // Closing keeps what was stored; a new start shows it in its place.
    w->cmdClose->click();
    EXPECT_TRUE(main_->isEnabled());
    // The restart destroys the windows, so `w` is fetched again and `g`, the grid of the old
    // window, is not used any more.
    stop();
    start();
    w = openColumns();
    ASSERT_NE(w, nullptr);
    // Row 42 was the new-record row before; now it holds the contest of 2001, the latest date of
    // the 43 stored rows.
    EXPECT_EQ(cell(w->grdDataGrid, 42, 2), QStringLiteral("M10212--0012"));
    EXPECT_EQ(cell(w->grdDataGrid, 42, 0), QStringLiteral("2001-01-21"));
    w->cmdClose->click();
}

TEST_F(ArchivesTest, EliminaDeletesAtOnceAndLeavesTheNewRowAlone) {
    {
        db::Database d = colDb();
        // Leaves four rows, few enough to delete one by one down to the empty archive.
        d.execute("DELETE FROM col WHERE conc > 2");
    }
    frmcol* w = openColumns();
    ASSERT_NE(w, nullptr);
    dbgrid::DBGrid* g = w->grdDataGrid;
    ASSERT_EQ(w->datPrimaryRS->Recordset()->recordCount(), 4);

    // The last row: gone without a question, the new last row current.
    {
        // A question before the deletion would be recorded here and fail the check, so this proves
        // that the row goes at once.
        DialogResponder none;
        ASSERT_TRUE(w->datPrimaryRS->moveLast());
        w->cmdDelete->click();
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(w->datPrimaryRS->Recordset()->recordCount(), 3);
    // Rows count from 0, so 2 is the last of the three that remain.
    EXPECT_EQ(w->datPrimaryRS->currentRow(), 2);
    EXPECT_FALSE(forms::busyPointer());

    // On the new-record row: nothing is deleted, the cursor goes to the last row.
    w->cmdAdd->click();
    ASSERT_TRUE(w->datPrimaryRS->onNewRow());
    // The button also works on the new-record row, but there it only gives up the new record; the
    // table is read again below to prove that three rows remain.
    w->cmdDelete->click();
    EXPECT_FALSE(w->datPrimaryRS->onNewRow());
    EXPECT_EQ(w->datPrimaryRS->currentRow(), 2);
    EXPECT_EQ(column(colDb(), "SELECT * FROM col", "conc").size(), 3u);

    // The first row: the next one becomes current; deleting all leaves an empty grid.
    ASSERT_TRUE(w->datPrimaryRS->moveFirst());
    // Read before the deletion, since afterwards the same cell belongs to another row.
    const QString second = cell(g, 1, 0);
    w->cmdDelete->click();
    EXPECT_EQ(cell(g, 0, 0), second);
    w->cmdDelete->click();
    w->cmdDelete->click();
    // Three rows remained and three deletions followed, so the archive is empty and the next click
    // meets no current record.
    EXPECT_EQ(w->datPrimaryRS->Recordset()->recordCount(), 0);
    w->cmdDelete->click(); // nothing left: nothing happens
    EXPECT_EQ(g->model()->rowCount(), 1) << "only the new-record row";
    EXPECT_TRUE(column(colDb(), "SELECT * FROM col", "conc").empty());
    w->cmdClose->click();
}

TEST_F(ArchivesTest, TeamsAreShownBySeriesAndPointsAndNeverDeleted) {
    frmteams* w = openTeams();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Squadre.mdb"));
    EXPECT_EQ(w->size(), QSize(7080 / 15, 5550 / 15));
    screenshot(w, "vendaro_frmteams");

    const QAbstractItemModel* rows = w->DBGrid1->model();
    // The expected order comes from the database through a separate connection. ID 1 is the
    // placeholder, which the window must not list.
    const std::vector<std::string> ids =
        column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra <> 1 ORDER BY serie, pti DESC", "ID_squadra");
    ASSERT_EQ(rows->rowCount(), static_cast<int>(ids.size())) << "no new-record row, no placeholder";
    EXPECT_TRUE(std::find(ids.begin(), ids.end(), "1") == ids.end());
    const QStringList order{QStringLiteral("A"),   QStringLiteral("B"),   QStringLiteral("C1A"),
                            QStringLiteral("C1B"), QStringLiteral("C2A"), QStringLiteral("C2B"),
                            QStringLiteral("C2C")};
    for (int r = 0; r < rows->rowCount(); ++r) {
        ASSERT_EQ(rows->index(r, 0).data().toString().toStdString(), ids[static_cast<std::size_t>(r)]) << r;
        if (r == 0) continue;
        // A series is compared by its place in `order`, A being 0 and C2C 6, so a step from B (1)
        // to C1A (2) passes and the way back fails. Points are compared only between neighbours of
        // the same series, where they must not rise.
        const int s = static_cast<int>(order.indexOf(rows->index(r, 2).data().toString()));
        const int before = static_cast<int>(order.indexOf(rows->index(r - 1, 2).data().toString()));
        EXPECT_GE(s, before) << r;
        if (s == before) {
            EXPECT_LE(rows->index(r, 3).data().toInt(), rows->index(r - 1, 3).data().toInt()) << r;
        }
    }
    // The id column is hidden from the user but stays in the model, where the loop above has read
    // it.
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(0));
    EXPECT_EQ(rows->headerData(10, Qt::Horizontal).toString(), QStringLiteral("RRC"));

    // No delete passes, whoever asks; the pointer comes back after the refusal.
    {
        DialogResponder none;
        // The deletion is tried both on the data control and with the Delete key in the grid,
        // because refusing it in one place only would leave the other way open.
        EXPECT_FALSE(w->datPrimaryRS->deleteRecord());
        w->DBGrid1->setFocus();
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_FALSE(forms::busyPointer());
    // `ids` leaves out the placeholder, so the whole table holds one row more.
    EXPECT_EQ(column(teamsDb(), "SELECT * FROM teams", "nome").size(), ids.size() + 1);

    // A name typed in lower case is stored in capitals by "&Aggiorna".
    type(w->DBGrid1, 0, 1, QStringLiteral("nuova bergamo"));
    w->cmdUpdate->click();
    EXPECT_EQ(column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra = " + ids[0], "nome")[0],
              "NUOVA BERGAMO");
    // -1 means that no row is in edit, so the update has really finished with the row.
    EXPECT_EQ(w->datPrimaryRS->editRow(), -1);

    // A figure the database refuses: "&Aggiorna" says so, the row stays unsaved, the pointer normal.
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        type(w->DBGrid1, 1, 3, QStringLiteral("300"));
        w->cmdUpdate->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Errore nell'inserimento."));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_EQ(w->datPrimaryRS->editRow(), 1) << "still marked as not stored";
    EXPECT_FALSE(forms::busyPointer());
    // The window still holds the refused 300, so the old figure has to be looked up in the
    // database itself.
    EXPECT_NE(column(teamsDb(), "SELECT * FROM teams WHERE ID_squadra = " + ids[1], "pti")[0], "300");
    // Gives up the refused figure, so that the window closes below without an unsaved row.
    w->datPrimaryRS->cancelEdit();

    // Closing: the main window's lists show the name as stored, the chosen team still chosen.
    QComboBox* list = main_->teamList(1);
    // The items of the list carry the team's id as a number, so the id read as text is converted
    // before the search.
    const int pick = list->findData(QString::fromStdString(ids[0]).toLongLong());
    ASSERT_GE(pick, 0);
    // The team is chosen while the archive is still open. Closing has to load the names again and
    // then find the same team by its id, since its name has changed and its old text would match
    // nothing.
    list->setCurrentIndex(pick);
    w->cmdClose->click();
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_EQ(list->currentText(), QStringLiteral("NUOVA BERGAMO"));
    EXPECT_EQ(list->currentData().toString().toStdString(), ids[0]);
}

TEST_F(ArchivesTest, TheColumnsListingTakesTheDatesDayFirstBothIncluded) {
    {
        db::Database d = colDb();
        // Two days just outside 1999 and its two end days: a limit that is wrong by one day on
        // either side changes the count below.
        for (const char* day : {"1998-12-31", "1999-01-01", "1999-12-31", "2000-01-01"})
            d.execute("INSERT INTO col (data, conc, colonna) VALUES (?, 99, '000000000000')",
                      {std::string(day)});
    }
    frmcol* w = openColumns();
    w->cmdprn->click();
    vendaro::frmprcol* p = w->listing();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    EXPECT_FALSE(w->isEnabled()) << "the archive window waits for the listing";
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Stampa archivio colonne"));
    EXPECT_EQ(p->Text2->text(), QStringLiteral("01/01/99"));
    EXPECT_EQ(p->Text3->text(), QStringLiteral("31/12/99"));
    EXPECT_TRUE(p->Option3->isChecked());
    EXPECT_EQ(p->Command1->toolTip(), QStringLiteral("Stampa intervallo"));
    screenshot(p, "vendaro_frmprcol");

    // "Anteprima": every contest of 1999, the first and the last day included, in the preview.
    ASSERT_TRUE(p->Command1_Click());
    // The button fills tabprn with the chosen contests, and the listing is read from there. The
    // dates are stored year first, so sorting them as text puts them in time order.
    const std::vector<std::string> dates = column(colDb(), "SELECT * FROM tabprn ORDER BY data", "data");
    ASSERT_EQ(dates.size(), 19u) << "17 contests of the autumn and the two added on either day";
    EXPECT_EQ(dates.front(), "1999-01-01");
    EXPECT_EQ(dates.back(), "1999-12-31");
    ASSERT_EQ(previews().size(), 1u);
    EXPECT_EQ(previews()[0]->report().rowCount(), 19);

    // A day that does not exist: the message, the focus back, no listing.
    const struct {
        forms::TextBox* box;
        const char16_t* says;
    } bad[] = {{p->Text2, u"C'è un'errore nella data iniziale."},
               {p->Text3, u"C'è un'errore nella data finale."}};
    // One box at a time is spoiled while the other keeps a valid date, so the message must name
    // the right one. The old text is put back at the end of each round.
    for (const auto& b : bad) {
        const QString before = b.box->text();
        b.box->setText(QStringLiteral("31/02/99"));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(p->Command1_Click());
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QString::fromUtf16(b.says));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(p->focusWidget(), b.box);
        // The 19 rows of the last listing are still there, which shows that the dates are checked
        // before the table is emptied.
        EXPECT_EQ(column(colDb(), "SELECT * FROM tabprn", "data").size(), 19u);
        b.box->setText(before);
    }

    // "Diretta": the printer dialog, then the pages (into a PDF here), read back.
    p->Text2->setText(QStringLiteral("01/09/00"));
    p->Text3->setText(QStringLiteral("31/12/00"));
    p->Option4->setChecked(true);
    const fs::path pdf = folder_ / "colonne.pdf";
    {
        // The answer to the printer dialog is a file, so the pages go into a PDF that can be read
        // back.
        DialogResponder r{Answer::ofFile(QString::fromStdString(pdf.string()))};
        ASSERT_TRUE(p->Command1_Click());
        EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);
    }
    // The one preview is still that of the first listing; printing directly must not open a
    // second.
    EXPECT_EQ(previews().size(), 1u) << "no new preview";
    QProcess text;
    // Needs the pdftotext program on the machine; the final "-" sends the text to standard output.
    // If the program cannot be started, the wait returns false and the test stops there.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Archivio colonne vincenti")));
    const std::string first = column(colDb(), "SELECT * FROM tabprn ORDER BY data", "colonna").front();
    EXPECT_TRUE(printed.contains(QString::fromStdString(first))) << printed.toStdString();
    // Only the four added rows hold twelve zeros, and of these 2000-01-01 is the nearest to the
    // range, so no such column may be printed.
    EXPECT_FALSE(printed.contains(QStringLiteral("000000000000"))) << "2000-01-01 is not in the range";

    // A start after the end is no error: an empty listing.
    p->Text2->setText(QStringLiteral("01/01/01"));
    p->Option3->setChecked(true);
    ASSERT_TRUE(p->Command1_Click());
    EXPECT_TRUE(column(colDb(), "SELECT * FROM tabprn", "data").empty());
    p->Command2->click();
    EXPECT_TRUE(w->isEnabled());
    w->cmdClose->click();
}

TEST_F(ArchivesTest, TheTeamsListingHoldsTheTickedSeriesOnly) {
    frmteams* w = openTeams();
    w->cmdprn->click();
    vendaro::frmprtms* p = w->listing();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Stampa archivio squadre"));
    EXPECT_EQ(p->Check1[3]->text(), QStringLiteral(" C1B"));
    EXPECT_EQ(p->chkall->text(), QStringLiteral(" Tutte"));
    screenshot(p, "vendaro_frmprtms");
    // Reads the table anew at each call, so it shows the listing made last.
    const auto listed = [this] { return column(teamsDb(), "SELECT * FROM tabprn ORDER BY rowid", "serie"); };

    // Nothing ticked: an empty listing.
    ASSERT_TRUE(p->Command1_Click());
    EXPECT_TRUE(listed().empty());

    // Box 3 is C1B and box 6 is C2C. Their 18 teams each make up the 36 rows, so no other series
    // has slipped in and the earlier empty listing was replaced.
    p->Check1[3]->setChecked(true);
    p->Check1[6]->setChecked(true);
    ASSERT_TRUE(p->Command1_Click());
    std::vector<std::string> series = listed();
    EXPECT_EQ(series.size(), 36u);
    EXPECT_EQ(std::count(series.begin(), series.end(), "C1B"), 18);
    EXPECT_EQ(std::count(series.begin(), series.end(), "C2C"), 18);

    // " Tutte" ticks and locks the seven; unticked, all seven are free and clear again.
    QTest::mouseClick(p->chkall, Qt::LeftButton);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(p->Check1[i]->isChecked());
        EXPECT_FALSE(p->Check1[i]->isEnabled());
    }
    ASSERT_TRUE(p->Command1_Click());
    // The listing now holds the teams of all seven series, with each of them ticked by " Tutte"
    // and not by hand.
    EXPECT_EQ(listed().size(), 128u);
    QTest::mouseClick(p->chkall, Qt::LeftButton);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(p->Check1[i]->isChecked());
        EXPECT_TRUE(p->Check1[i]->isEnabled());
    }
    p->Command2->click();
    w->cmdClose->click();
}

} // namespace
