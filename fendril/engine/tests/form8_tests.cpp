// The draw archive editor as the user works it, from the main window's menu: the warning and its
// file, the grid's columns, adding, confirming and deleting draws, the values refused.

#include "dbgrid/datacontrol.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/engine/ui/Form8.h"
#include "forms/windowslot.h"
#include "vb/locale.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <sstream>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

class Form8Test : public Form2Test {
  protected:
    Form8Test() { runName = "form8"; }

    Form8* openEditor(Form2& f) {
        f.open(Command::Form8);
        // The window is taken from its slot, so reopening the editor goes through this helper
        // again and the test uses whatever the slot then holds.
        Form8* w = forms::windowSlot<Form8>().get();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    std::string t77() const {
        // Binary mode keeps the "\r\n", which the tests compare exactly.
        std::ifstream in(folder / "t77.dat", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The default condition is true for all rows, so a call without argument counts the whole
    // archive. The count comes from a separate connection and sees stored draws, not a row still
    // being edited.
    long long draws(const char* where = "1 = 1") const {
        db::Database d = db::Database::open((folder / "lotto1.mdb").string(), connect(PasswordKey::Lotto));
        return static_cast<long long>(
            d.scalar(std::string("SELECT COUNT(*) FROM lotto WHERE ") + where).toDouble());
    }
    // Types `text` into cell `column` of the grid's current row, as the user does.
    static void typeCell(Form8& w, int column, const QString& text) {
        dbgrid::DBGrid* grid = w.DBGrid1;
        grid->setFocus();
        // Changes the column and keeps the row. Leaving the row could make the grid act on it
        // before it is complete.
        grid->setCurrentIndex(grid->model()->index(grid->currentIndex().row(), column));
        grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        // A failed ASSERT leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_NE(editor, nullptr) << column;
        // With the old content selected, the typed text replaces it instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets events posted by the commit run before the next cell is typed.
        QCoreApplication::processEvents();
    }
};

TEST_F(Form8Test, FirstOpeningCreatesTheWarningFileAndShowsTheWarningOnce) {
    Form2& f = start();
    // The test is about the first opening, so the file must not exist yet; the editor itself
    // creates it with "0".
    ASSERT_FALSE(std::filesystem::exists(folder / "t77.dat"));
    Form8* w = openEditor(f);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(t77(), "0\r\n");
    ASSERT_TRUE(w->warning());
    EXPECT_TRUE(w->warning()->isVisible());
    EXPECT_EQ(w->warning()->windowTitle(), QStringLiteral("Attenzione"));
    EXPECT_FALSE(w->warning()->Check1->isChecked());

    // Ticking writes 1 at once, unticking 0 again; "Ok" saves nothing more.
    w->warning()->Check1->click();
    EXPECT_EQ(t77(), "1\r\n");
    w->warning()->Check1->click();
    EXPECT_EQ(t77(), "0\r\n");
    // An odd number of clicks in all, three, leaves the box ticked and 1 in the file. The second
    // opening below depends on this.
    w->warning()->Check1->click();
    w->warning()->Command1->click();
    EXPECT_FALSE(w->warning()->isVisible());
    w->activateWindow();
    // Activating the editor again must not bring the warning back once it has been closed.
    w->activate();
    EXPECT_FALSE(w->warning()->isVisible());

    w->cmdClose->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.isEnabled());
    // Asked never to show it again: the next opening shows no warning.
    w = openEditor(f);
    // Either no warning window exists or it is hidden; both count as not shown.
    EXPECT_FALSE(w->warning() && w->warning()->isVisible());
}

TEST_F(Form8Test, TheGridShowsTheDateAndFiftyNumbersCaptionedByWheel) {
    // Written before the editor opens, so that the warning does not come up in front of the grid.
    std::ofstream(folder / "t77.dat") << "1\r\n";
    Form2& f = start();
    Form8* w = openEditor(f);
    const auto& columns = w->Data1->model()->columns();
    // One hidden column, the date and fifty numbers make 52. Number r therefore sits in column r +
    // 1: 1 in column 2 and 50 in column 51.
    ASSERT_EQ(columns.size(), 52u);
    EXPECT_FALSE(columns[0].visible);
    int visible = 0;
    for (const auto& c : columns)
        visible += c.visible ? 1 : 0;
    EXPECT_EQ(visible, 51);
    EXPECT_EQ(columns[1].caption, QStringLiteral("data"));
    EXPECT_EQ(columns[2].caption, QStringLiteral("Bari1"));
    EXPECT_EQ(columns[51].caption, QStringLiteral("Venezia5"));
    // The draws in date order, the caption the current draw's long date.
    EXPECT_EQ(w->Data1->Recordset()->recordCount(), draws());
    // The editor opens on the oldest draw, that of 4 September 1999.
    EXPECT_EQ(w->Data1->Caption(), vb::userLocale().toString(QDate(1999, 9, 4), QLocale::LongFormat));
    // A machine without regional settings of its own shows the date in Italian.
    if (QLocale::system().language() == QLocale::C) {
        EXPECT_EQ(w->Data1->Caption(), QStringLiteral("sabato 4 settembre 1999"));
    }
}

TEST_F(Form8Test, AddingADrawStoresItWholeWithItsDateInTheArchivesForm) {
    std::ofstream(folder / "t77.dat") << "1\r\n";
    Form2& f = start();
    Form8* w = openEditor(f);
    const long long before = draws();
    w->cmdAdd->click();
    // Accepts either state of the control after adding: on the new row, or on the row with index
    // `before`, which is one past the old last row because rows count from zero.
    EXPECT_TRUE(w->Data1->onNewRow() || w->DBGrid1->currentIndex().row() == before);
    // Typing starts at the date, the first visible column, as column 0 is hidden.
    EXPECT_EQ(w->DBGrid1->currentIndex().column(), 1);
    typeCell(*w, 1, QStringLiteral("1/2/99"));
    {
        // 95 and 0 are refused at once and the cell is emptied.
        DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
        typeCell(*w, 2, QStringLiteral("95"));
        typeCell(*w, 3, QStringLiteral("0"));
        QCoreApplication::processEvents();
        ASSERT_EQ(r.shown().size(), 2u) << r.shown()[0].text.toStdString();
        expectError(r.shown()[0], QStringLiteral("Inserire un numero compreso tra uno e novanta."));
    }
    {
        // A row with numbers missing is not stored.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // The date and two emptied cells are all that was typed, so the row check refuses the row
        // and the archive count stays the same.
        w->cmdUpdate->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(
            r.shown()[0].text.startsWith(QStringLiteral("Inserire un numero compreso tra uno e novanta.")));
        EXPECT_EQ(draws(), before);
    }
    // Fills all fifty cells, including the two emptied above. The numbers 1 to 50 are in range and
    // differ within each wheel, and the date typed earlier is still in the row.
    for (int r = 1; r <= 50; ++r)
        typeCell(*w, r + 1, QString::number(r));
    {
        DialogResponder none;
        w->cmdUpdate->click();
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(draws(), before + 1);
    // An exact comparison: "1/2/99" must be stored as this very text, with no time after it.
    EXPECT_EQ(draws("data = '1999-02-01' AND Ruota1 = 1 AND Ruota50 = 50"), 1);
    EXPECT_EQ(w->Data1->Caption(), vb::userLocale().toString(QDate(1999, 2, 1), QLocale::LongFormat));
}

TEST_F(Form8Test, DeletingTheLastDrawMovesToTheNewLast) {
    std::ofstream(folder / "t77.dat") << "1\r\n";
    Form2& f = start();
    Form8* w = openEditor(f);
    const long long before = draws();
    w->Data1->moveLast();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        // Answering No must leave the archive as it was; the same click is then repeated with Yes.
        w->cmdDelete->click();
        forms::testing::expectMessage(r.last(),
                                      QStringLiteral("Sicuro di voler cancellare il Record selezionato."),
                                      QStringLiteral("Fendril"), dialogs::vbInformation, dialogs::vbYesNo);
        EXPECT_EQ(draws(), before);
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        w->cmdDelete->click();
    }
    EXPECT_EQ(draws(), before - 1);
    // Positions count from zero. With ten draws the last is at 9, and once it is deleted the new
    // last is at 8, which is before - 2.
    EXPECT_EQ(w->Data1->Recordset()->absolutePosition(), before - 2);
}

} // namespace
} // namespace fendril
