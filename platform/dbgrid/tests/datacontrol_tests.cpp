// The data control and its bound grid: row edits held until the row is left, the new-record
// row, the record actions announced (and refused) through Validate, and database errors through
// Error, as the archive windows rely on them.

#include "dbgrid/datacontrol.h"

#include "db/database.h"
#include "dialogs/dialogs.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

using dbgrid::DataAction;
using dbgrid::DataControl;
using dbgrid::DBGrid;
using dialogs::Answer;
using dialogs::DialogResponder;

class DataControlTest : public forms::testing::FormsTest {
  protected:
    void SetUp() override {
        vb::setRegional({U',', U'.'});
        path_ = fs::temp_directory_path() / ("datacontrol-" + std::to_string(::getpid()) + ".db");
        fs::remove(path_);
        db::Database d = db::Database::create(path_.string(), ";pwd=k");
        d.executeScript("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT, "
                        "quota13 NUMERIC CHECK (quota13 IS NULL OR quota13 >= 0));"
                        "INSERT INTO col VALUES ('2000-2001', 2, '1X21X21X21X21', 1500000);"
                        "INSERT INTO col VALUES ('1999-2000', 1, '2222222222222', NULL);"
                        "INSERT INTO col VALUES ('2000-2001', 1, '1111111111111', 900);");
        dc_ = std::make_unique<DataControl>();
        grid_ = std::make_unique<DBGrid>();
        grid_->setDataSource(dc_.get());
        grid_->setColumns({{QStringLiteral("data"), QStringLiteral("Campionato"), 1005},
                           {QStringLiteral("conc"), QStringLiteral("Conc."), 555},
                           {QStringLiteral("colonna"), QStringLiteral("colonna vincente"), 1545},
                           {QStringLiteral("quota13"), QStringLiteral("Ai tredici"), 1545, "\"L. \"#,##0"}});
        dc_->DatabaseName = QString::fromStdString(path_.string());
        dc_->Connect = ";pwd=k";
        dc_->RecordSource = "SELECT * FROM col ORDER BY data, conc";
        QObject::connect(dc_.get(), &DataControl::Validate, [this](DataAction a, bool* cancel) {
            actions_.push_back(a);
            if (a == refused_) *cancel = true;
        });
        QObject::connect(dc_.get(), &DataControl::Reposition, [this] { ++repositions_; });
        dc_->Refresh();
        grid_->resize(600, 300);
        grid_->show();
    }
    void TearDown() override {
        grid_.reset();
        dc_.reset();
        fs::remove(path_);
    }

    // What the table holds, read afresh through another connection.
    std::vector<std::string> stored(const std::string& field) {
        db::Database d = db::Database::open(path_.string(), ";pwd=k");
        std::vector<std::string> out;
        db::Recordset rs = d.query("SELECT * FROM col ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.field(field).isNull() ? "<null>" : rs.field(field).toString());
        return out;
    }
    QString shown(int row, int column) { return grid_->model()->index(row, column).data().toString(); }

    fs::path path_;
    std::unique_ptr<DataControl> dc_;
    std::unique_ptr<DBGrid> grid_;
    std::vector<DataAction> actions_;
    DataAction refused_ = DataAction::Cancel;
    int repositions_ = 0;
};

TEST_F(DataControlTest, ARowsEditsShowAtOnceAndAreStoredWhenTheRowIsLeft) {
    EXPECT_EQ(grid_->model()->rowCount(), 3);
    EXPECT_EQ(shown(0, 0), QStringLiteral("1999-2000"));
    EXPECT_EQ(shown(2, 3), QStringLiteral("L. 1.500.000"));
    EXPECT_EQ(grid_->model()->index(2, 3).data(Qt::EditRole).toString(), QStringLiteral("1500000"));
    EXPECT_EQ(grid_->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Conc."));
    EXPECT_EQ(dc_->currentRow(), 0);
    EXPECT_EQ(grid_->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("▶"));

    ASSERT_TRUE(grid_->model()->setData(grid_->model()->index(0, 2), QStringLiteral("X222222222222")));
    EXPECT_EQ(shown(0, 2), QStringLiteral("X222222222222"));
    EXPECT_EQ(grid_->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("✎"));
    EXPECT_EQ(stored("colonna")[1], "2222222222222") << "not stored while the row is being edited";

    actions_.clear();
    grid_->setCurrentIndex(grid_->model()->index(1, 2)); // the user moves to the next row
    EXPECT_EQ(dc_->currentRow(), 1);
    EXPECT_EQ(actions_, std::vector<DataAction>{DataAction::Bookmark});
    EXPECT_EQ(stored("colonna")[1], "X222222222222");
    EXPECT_EQ(shown(0, 2), QStringLiteral("X222222222222"));

    // An emptied number cell stores Null; updateRecord stores without moving.
    grid_->model()->setData(grid_->model()->index(1, 3), QString());
    ASSERT_TRUE(dc_->updateRecord());
    EXPECT_EQ(stored("quota13")[2], "<null>");
    EXPECT_EQ(dc_->currentRow(), 1);

    // Esc outside a cell drops the row's edits; closing stores a pending one.
    grid_->model()->setData(grid_->model()->index(1, 1), QStringLiteral("7"));
    QTest::keyClick(grid_.get(), Qt::Key_Escape);
    EXPECT_EQ(shown(1, 1), QStringLiteral("1"));
    grid_->model()->setData(grid_->model()->index(1, 1), QStringLiteral("8"));
    EXPECT_TRUE(dc_->close());
    EXPECT_EQ(stored("conc")[2], "8");
    EXPECT_EQ(actions_.back(), DataAction::Close);
}

TEST_F(DataControlTest, ATypedCellEditIsFollowedByAfterColEdit) {
    std::vector<int> after;
    QObject::connect(grid_.get(), &DBGrid::AfterColEdit, [&](int column) {
        after.push_back(column);
        grid_->setText(grid_->text().toUpper());
    });
    grid_->setFocus();
    grid_->setCurrentIndex(grid_->model()->index(1, 2));
    grid_->edit(grid_->currentIndex());
    auto* editor = grid_->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1x2"));
    ASSERT_EQ(editor->text(), QStringLiteral("1x2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on a queued call
    EXPECT_EQ(after, std::vector<int>{2});
    EXPECT_EQ(grid_->text(), QStringLiteral("1X2"));
    EXPECT_EQ(shown(1, 2), QStringLiteral("1X2"));
    ASSERT_TRUE(dc_->updateRecord());
    EXPECT_EQ(stored("colonna")[2], "1X2");
}

TEST_F(DataControlTest, AfterColEditSeesTheEditedCellHoweverTheEditEnds) {
    // Tab moves the cursor to the next cell as the editor closes, and the cursor can be moved to
    // another row while the editor is open; the handler still reads and rewrites the cell that
    // was typed into, before the row is stored.
    struct Case {
        const char* typed;
        const char* shown;
        std::function<void(QLineEdit*)> end;
    };
    const Case cases[] = {
        {"1x2", "1X2", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"x21", "X21", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"2x1", "2X1", [this](QLineEdit*) { grid_->setCurrentIndex(grid_->model()->index(2, 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::pair<int, int>> seen;
        const QMetaObject::Connection on =
            QObject::connect(grid_.get(), &DBGrid::AfterColEdit, [&](int column) {
                seen.emplace_back(grid_->row(), grid_->col());
                EXPECT_EQ(column, grid_->col());
                grid_->setText(grid_->text().toUpper());
            });
        grid_->setFocus();
        grid_->setCurrentIndex(grid_->model()->index(1, 2));
        grid_->edit(grid_->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        c.end(editor);
        QCoreApplication::processEvents();
        QObject::disconnect(on);
        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 2}}));
        EXPECT_EQ(shown(1, 2), QString::fromLatin1(c.shown));
        EXPECT_EQ(shown(1, 3), QStringLiteral("L. 900"));
        ASSERT_TRUE(dc_->updateRecord());
        EXPECT_EQ(stored("colonna")[2], c.shown);
    }
}

TEST_F(DataControlTest, TheNewRecordRowAddsARecordThatThenBecomesCurrent) {
    grid_->setAllowAddNew(true);
    EXPECT_EQ(grid_->model()->rowCount(), 4);
    EXPECT_EQ(grid_->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
    ASSERT_TRUE(grid_->setRow(3));
    EXPECT_TRUE(dc_->onNewRow());
    EXPECT_EQ(dc_->Recordset()->absolutePosition(), -1);

    actions_.clear();
    ASSERT_TRUE(dc_->setField(3, QStringLiteral("data"), vb::Variant("2001-2002")));
    ASSERT_TRUE(dc_->setField(3, QStringLiteral("conc"), vb::Variant("3")));
    EXPECT_EQ(actions_, std::vector<DataAction>{DataAction::AddNew});
    EXPECT_EQ(shown(3, 0), QStringLiteral("2001-2002"));
    EXPECT_EQ(stored("data").size(), 3u);
    ASSERT_TRUE(dc_->updateRecord());
    EXPECT_EQ(stored("data").back(), "2001-2002");
    EXPECT_EQ(stored("conc").back(), "3");
    EXPECT_EQ(grid_->model()->rowCount(), 5) << "a new empty new-record row follows";
    EXPECT_EQ(dc_->currentRow(), 3);
    EXPECT_EQ(grid_->row(), 3);
    EXPECT_FALSE(dc_->onNewRow());
}

TEST_F(DataControlTest, ValidateRefusesActionsAndErrorsGoThroughTheErrorEvent) {
    refused_ = DataAction::Delete;
    EXPECT_FALSE(dc_->deleteRecord());
    EXPECT_EQ(stored("data").size(), 3u);

    refused_ = DataAction::Cancel;
    ASSERT_TRUE(dc_->moveLast());
    ASSERT_TRUE(dc_->deleteRecord());
    EXPECT_EQ(stored("data").size(), 2u);
    EXPECT_EQ(grid_->model()->rowCount(), 2);

    // A value that does not fit its field: the handler's message or the control's own.
    QStringList errors;
    bool replace = true;
    QObject::connect(dc_.get(), &DataControl::Error, [&](const QString& d, bool* useDefault) {
        errors << d;
        if (replace) *useDefault = false;
    });
    ASSERT_TRUE(dc_->moveFirst());
    EXPECT_FALSE(grid_->model()->setData(grid_->model()->index(0, 1), QStringLiteral("due")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("conc")));
    EXPECT_EQ(shown(0, 1), QStringLiteral("1"));
    replace = false;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(grid_->model()->setData(grid_->model()->index(0, 1), QStringLiteral("tre")));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }

    // A row the table refuses stays current with its edits until they are changed or dropped.
    replace = true;
    ASSERT_TRUE(grid_->model()->setData(grid_->model()->index(0, 3), QStringLiteral("-5")));
    repositions_ = 0;
    EXPECT_FALSE(dc_->moveNext());
    EXPECT_EQ(errors.size(), 3);
    EXPECT_EQ(dc_->currentRow(), 0);
    EXPECT_EQ(dc_->editRow(), 0);
    grid_->setCurrentIndex(grid_->model()->index(1, 0));
    EXPECT_EQ(grid_->row(), 0) << "the grid's cursor stays on the refused row";
    dc_->cancelEdit();
    EXPECT_TRUE(dc_->moveNext());
    EXPECT_EQ(repositions_, 1);
    EXPECT_EQ(stored("quota13")[0], "<null>");
}

TEST_F(DataControlTest, TabNeverWrapsFromTheLastCellBackToTheFirstRow) {
    // Past the last cell of the new-record row the typed record is stored and typing goes on in
    // the new empty row; past the last cell of the last record (no new-record row) and before the
    // first cell the cursor stays: wrapping round would open an editor on another contest.
    grid_->setAllowAddNew(true);
    grid_->setFocus();
    grid_->setCurrentIndex(grid_->model()->index(3, 0));
    const char* typed[] = {"2001-2002", "4", "X1X1X1X1X1X1X", "700"};
    for (const char* t : typed) {
        if (!grid_->indexWidget(grid_->currentIndex()))
            grid_->edit(grid_->currentIndex()); // Tab opens the next
        auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
        ASSERT_NE(editor, nullptr) << t;
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(t));
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(stored("data").back(), "2001-2002");
    EXPECT_EQ(stored("quota13").back(), "700");
    EXPECT_EQ(grid_->model()->rowCount(), 5);
    EXPECT_EQ(grid_->row(), 4) << "on the new empty new-record row";
    EXPECT_EQ(grid_->col(), 0);
    EXPECT_TRUE(dc_->onNewRow());
    EXPECT_EQ(stored("data")[0], "2000-2001") << "the first contest untouched";

    // Tab on the empty new-record row's last cell, Shift+Tab on the first record's first cell.
    grid_->setCurrentIndex(grid_->model()->index(4, 3));
    QTest::keyClick(grid_.get(), Qt::Key_Tab);
    EXPECT_EQ(grid_->row(), 4);
    EXPECT_EQ(grid_->col(), 3);
    grid_->setCurrentIndex(grid_->model()->index(0, 0));
    QTest::keyClick(grid_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid_->row(), 0);
    EXPECT_EQ(grid_->col(), 0);
    grid_->setAllowAddNew(false);
    grid_->setCurrentIndex(grid_->model()->index(3, 3));
    QTest::keyClick(grid_.get(), Qt::Key_Tab);
    EXPECT_EQ(grid_->row(), 3);
    EXPECT_EQ(grid_->col(), 3);
}

TEST_F(DataControlTest, TabFromARowThatCannotBeLeftOpensNoEditorOnTheNextRow) {
    // The window refuses to leave the row being edited: the cursor stays on it, with no editor
    // left open on the next row, so Esc still drops the row's edits.
    grid_->setFocus();
    grid_->setCurrentIndex(grid_->model()->index(1, 3));
    grid_->edit(grid_->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("77"));
    refused_ = DataAction::Bookmark;
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid_->row(), 1);
    EXPECT_EQ(dc_->editRow(), 1);
    EXPECT_EQ(grid_->indexWidget(grid_->model()->index(2, 0)), nullptr) << "no editor on the next row";
    QTest::keyClick(grid_.get(), Qt::Key_Escape);
    EXPECT_EQ(dc_->editRow(), -1);
    EXPECT_EQ(shown(1, 3), QStringLiteral("L. 900"));
}

TEST_F(DataControlTest, WhatIsTypedRightAfterAClickOnTheCurrentCellIsKept) {
    // A click on the current cell opens its editor at once: keys typed at once after the click
    // go into the cell, none is lost while a double click is waited for.
    grid_->setFocus();
    const QModelIndex cell = grid_->model()->index(1, 2);
    grid_->setCurrentIndex(cell);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->visualRect(cell).center());
    for (const QChar c : QStringLiteral("x2")) {
        QWidget* to = grid_->indexWidget(cell) ? grid_->indexWidget(cell) : grid_.get();
        QTest::keyClick(to, c.toLatin1());
    }
    auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().endsWith(QStringLiteral("x2"))) << editor->text().toStdString();

    // A click on another cell only moves there; typing then replaces that cell's text.
    QTest::keyClick(editor, Qt::Key_Escape);
    const QModelIndex other = grid_->model()->index(2, 2);
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->visualRect(other).center());
    EXPECT_EQ(grid_->indexWidget(other), nullptr);
    QTest::keyClicks(grid_.get(), QStringLiteral("1"));
    editor = qobject_cast<QLineEdit*>(grid_->indexWidget(other));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1"));
}

TEST_F(DataControlTest, TheGridKeepsTheKeyboardAfterTheMessageOfAValueThatDoesNotFit) {
    // The message box takes the focus while the editor's value is refused; once it is answered
    // the keys go to the grid again (Esc drops the row's edits), not to the next control.
    QWidget window;
    QPushButton bar(QStringLiteral("bar"), &window); // before the grid in the focus chain
    bar.setGeometry(0, 310, 80, 25);
    grid_->setParent(&window);
    grid_->setGeometry(0, 0, 600, 300);
    window.resize(600, 340);
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    // What a real modal box does: it is the active window while it is shown, and the window
    // under it becomes active again only after the box has gone.
    QLineEdit box;
    DialogResponder r([&](const dialogs::ShownDialog&) {
        box.show();
        box.activateWindow();
        box.setFocus();
        QCoreApplication::processEvents();
        return Answer::ofButton(dialogs::vbOK);
    });
    grid_->setFocus();
    grid_->setCurrentIndex(grid_->model()->index(1, 3));
    grid_->edit(grid_->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    box.hide();
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(window.focusWidget(), grid_.get());
    grid_->setParent(nullptr);
}

TEST_F(DataControlTest, ARefusedActionFromAButtonGivesTheGridTheKeyboard) {
    // The arrows of the data control, or a window's button, had the focus when the row being
    // left was refused: Esc, which drops the row's edits, must reach the grid at once.
    QWidget window;
    QPushButton button(QStringLiteral("Aggiungi"), &window);
    button.setGeometry(0, 310, 80, 25);
    grid_->setParent(&window);
    grid_->setGeometry(0, 0, 600, 300);
    window.resize(600, 340);
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid_->model()->setData(grid_->model()->index(0, 1), QStringLiteral("7")));
    for (DataAction a : {DataAction::MoveLast, DataAction::Update}) {
        refused_ = a;
        button.setFocus();
        EXPECT_FALSE(a == DataAction::MoveLast ? dc_->moveLast() : dc_->updateRecord());
        EXPECT_EQ(window.focusWidget(), grid_.get()) << static_cast<int>(a);
    }
    QTest::keyClick(grid_.get(), Qt::Key_Escape);
    EXPECT_EQ(dc_->editRow(), -1);
    EXPECT_EQ(shown(0, 1), QStringLiteral("1"));
    grid_->setParent(nullptr);
}

} // namespace

TEST_F(DataControlTest, ARecordSourceTakesItsValuesBoundAndStaysEditable) {
    // A value with an apostrophe reaches the statement as a value, not as its text.
    db::Database(db::Database::open(path_.string(), ";pwd=k"))
        .execute("INSERT INTO col VALUES ('l''anno', 3, '1111111111111', 5)");
    dc_->RecordSource = "SELECT * FROM col WHERE data = ? ORDER BY conc";
    dc_->Parameters = {std::string("l'anno")};
    dc_->Refresh();
    ASSERT_EQ(grid_->model()->rowCount(), 1);
    EXPECT_EQ(shown(0, 1), QStringLiteral("3"));
    ASSERT_TRUE(grid_->model()->setData(grid_->model()->index(0, 1), QStringLiteral("4")));
    ASSERT_TRUE(dc_->updateRecord());
    EXPECT_EQ(stored("conc")[3], "4");
}
