// The frame of the archive windows: capitals for what is typed, the record caption, the normal
// pointer after every data action (refused ones too), and an archive that cannot be opened.

#include "dbgrid/archiveframe.h"

#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/form.h"
#include "forms/pointer.h"
#include "testing/testapp.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A window on the frame, its parts open to the test; every validation shows the hourglass, as the
// archive windows' do, and refuses what `refuse` names.
class Window : public dbgrid::ArchiveFrame {
  public:
    Window() : ArchiveFrame(nullptr, QStringLiteral("frmtest"), QStringLiteral("grid")) {
        grid_->setColumns({{QStringLiteral("nome"), QStringLiteral("nome"), 1500}});
        grid_->resize(400, 200);
        connect(data_, &dbgrid::DataControl::Validate, this, [this](dbgrid::DataAction a, bool* cancel) {
            if (a == refuse) *cancel = true;
            forms::setBusyPointer(true);
        });
    }
    using ArchiveFrame::bindArchive;
    dbgrid::DBGrid* grid() const { return grid_; }
    dbgrid::DataControl* data() const { return data_; }
    dbgrid::DataAction refuse = dbgrid::DataAction::Cancel;
};

class ArchiveFrameTest : public forms::testing::FormsTest {
  protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() / ("archiveframe-" + std::to_string(::getpid()) + ".db");
        fs::remove(path_);
        db::Database d = db::Database::create(path_.string(), ";pwd=k");
        d.executeScript(
            "CREATE TABLE t (nome TEXT); INSERT INTO t VALUES ('A'); INSERT INTO t VALUES ('B');");
    }
    void TearDown() override { fs::remove(path_); }
    fs::path path_;
};

TEST_F(ArchiveFrameTest, TypedTextIsStoredInCapitalsAndThePointerComesBackAfterEveryAction) {
    Window w;
    forms::showAndActivate(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(
        w.bindArchive(path_.string(), ";pwd=k", "SELECT * FROM t ORDER BY nome", QStringLiteral("no")));
    ASSERT_TRUE(w.data()->moveLast());
    EXPECT_EQ(w.data()->Caption(), QStringLiteral("Record: 2"));
    EXPECT_FALSE(forms::busyPointer());

    w.grid()->setFocus();
    w.grid()->setCurrentIndex(w.grid()->model()->index(0, 0));
    w.grid()->edit(w.grid()->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(w.grid()->indexWidget(w.grid()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("roma"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on a queued call
    ASSERT_TRUE(w.data()->updateRecord());
    db::Database d = db::Database::open(path_.string(), ";pwd=k");
    db::Recordset rs = d.query("SELECT * FROM t ORDER BY rowid");
    EXPECT_EQ(rs.field("nome").toString(), "ROMA");

    // A refused action has no reposition: the hourglass of its validation goes all the same.
    w.refuse = dbgrid::DataAction::Delete;
    EXPECT_FALSE(w.data()->deleteRecord());
    EXPECT_FALSE(forms::busyPointer());
}

TEST_F(ArchiveFrameTest, AnArchiveThatCannotBeOpenedIsReported) {
    Window w;
    dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
    EXPECT_FALSE(
        w.bindArchive(path_.string(), ";pwd=wrong", "SELECT * FROM t", QStringLiteral("Impossibile.")));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Impossibile."));
    EXPECT_FALSE(forms::busyPointer());
}

} // namespace
