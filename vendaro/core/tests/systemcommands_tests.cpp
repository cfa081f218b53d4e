// The main window's "Apri", "Salva" and "Converti in Excel", off-screen: the dialogs and questions,
// what the window shows after opening a system, and refused files and states that leave the
// window and the model as they were. Dialogs are answered by the responder.

#include "db/database.h"
#include "dbgrid/datacontrol.h"
#include "forms/controls.h"
#include "testing/program.h"
#include "testing/sheet.h"
#include "vendaro/core/SystemFile.h"
#include "vendaro/core/tests/main_window.h"
#include "vendaro/core/ui/Module1_ui.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace vendaro::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogKind;
using dialogs::DialogResponder;
using vendaro::Command;

// Background that the percentages switch is expected to have while it is on; the test of the
// stored switches checks another colour for off.
const QColor kLightBlue(192, 192, 255);

// Fixture for the file commands of the main window. Its tests call start() first, as the helpers
// click the live window and write to its model. A typical run is buildSystem, save, newSystem and
// then an opening, so that what is shown at the end can come from the file alone.
class SystemCommandsTest : public MainWindowTest {
  protected:
    // Full name in the test's folder as a std::string, for the database and file checks; path()
    // gives the same name as a QString, for dialog answers.
    std::string at(const std::string& name) const { return (folder / name).string(); }
    QString path(const std::string& name) const { return QString::fromStdString(at(name)); }

    // A system built in the window and developed: signs, percentages, teams, the reduction, the
    // contest and date, an AND filter; three columns.
    void buildSystem() {
        // Two signs at each of the 12 positions give 2^12 = 4096 integral columns, the number the
        // window is later expected to show as "4.096".
        clickLabel(2); // "1" at every position
        clickLabel(3); // and "2"
        for (int p = 1; p <= 12; ++p) {
            // 70 and 30 add up to the 100% expected in each position's total. The keys are
            // appended to what a box holds, so this counts on empty boxes.
            QTest::keyClicks(f().percBox(p, 2), QStringLiteral("70"));
            QTest::keyClicks(f().percBox(p, 3), QStringLiteral("30"));
        }
        QTest::mouseClick(f().Chkpicc, Qt::LeftButton);
        // The team is picked by its stored identifier, not by its place in the list, so the test
        // does not depend on how the list is sorted. Identifiers 3 and 129 are looked for again
        // after opening.
        f().teamList(1)->setCurrentIndex(f().teamList(1)->findData(3));
        f().teamList(12)->setCurrentIndex(f().teamList(12)->findData(129));
        QTest::mouseClick(f().Option1, Qt::LeftButton);
        QTest::mouseClick(f().chkrid, Qt::LeftButton);
        QTest::keyClicks(f().TxtConcorso, QStringLiteral("12"));
        f().txtdata->setFocus();
        // The box has an input mask, so typing has to begin in the first slot: the six digits
        // 211226 then fill it as 21/12/26.
        f().txtdata->setCursorPosition(0);
        QTest::keyClicks(f().txtdata, QStringLiteral("211226"));
        // The filter and the columns are written straight into the model, because no development
        // is run here. The lines down to the snapshot put in place what one would leave behind.
        m().qand_mat(3, 1, 1) = 2;
        m().ptiand_mat(1, 14) = 1;
        m().qand_on = 1;
        m().n_col = 3;
        // The lists are sized before they are written, with room for more than the three columns
        // used. n_col, not the size of the lists, says how many columns count.
        m().redim_col(10, false);
        for (std::size_t k = 1; k <= 3; ++k) {
            // Gives the columns 1000, 2000 and 3000, all within the 4096 of this base. A number
            // beyond the integral system would make the saved file unreadable, and the save would
            // fail.
            m().col_num[k] = static_cast<Long>(k * 1000);
            m().col_perc[k] = 1200;
        }
        // The snapshot has to follow every change made above: saving and exporting compare the
        // system with it and refuse one that differs. da_elab must be false as well, since true
        // means that there is no result to save.
        m().base_scan();
        m().da_elab = false;
        cond_snap();
        out_on();
    }
    // Saves through the button and expects the file dialog alone; a second dialog would be a
    // refusal, and its text is printed. The ASSERT ends this helper and not the calling test,
    // which goes on after a failure.
    void save(const std::string& name) {
        DialogResponder r{Answer::ofFile(path(name))};
        QTest::mouseClick(f().cmdsave, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    // "Nuovo", answered OK.
    void newSystem() {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    }
};

// The full round trip through the window: save, clear, open, then compare the controls and the
// model with what buildSystem entered. It also checks how both file dialogs are set up.
TEST_F(SystemCommandsTest, SaveThenOpenBringsTheSystemBackIntoTheWindow) {
    start();
    buildSystem();
    {
        // The name is typed without an extension; the checks after the dialog expect
        // "giornata.vdz" both on disk and in the caption.
        DialogResponder r{Answer::ofFile(path("giornata"))};
        QTest::mouseClick(f().cmdsave, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
        const dialogs::ShownDialog& d = r.last();
        EXPECT_EQ(d.kind, DialogKind::SaveFile);
        EXPECT_EQ(d.fileName, QStringLiteral("Nuovo.vdz"));
        EXPECT_EQ(d.initDir, QString::fromStdString(m().app_path));
        EXPECT_EQ(d.filter, QStringLiteral("File *.vdz|*.vdz"));
        EXPECT_EQ(d.filterIndex, 1);
        EXPECT_TRUE(d.flags & dialogs::cdlOFNOverwritePrompt);
    }
    EXPECT_TRUE(fs::exists(folder / "giornata.vdz"));
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Vendaro+ v1.0: giornata.vdz"));

    newSystem();
    // Shows that the window really was cleared. Without this, a sign left over from before would
    // pass for one read from the file.
    ASSERT_FALSE(f().signBox(1, 2)->isChecked());
    {
        DialogResponder r{Answer::ofFile(path("giornata.vdz"))};
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        // One dialog, because a system just reset has nothing to lose. The next test changes the
        // window first and gets the question as a second dialog.
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString(); // no question
        const dialogs::ShownDialog& d = r.last();
        EXPECT_EQ(d.kind, DialogKind::OpenFile);
        EXPECT_EQ(d.filter, QStringLiteral("File *.vdz|*.vdz"));
        EXPECT_EQ(d.flags, 6150);
    }
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Vendaro+ v1.0: giornata.vdz"));
    EXPECT_EQ(m().sist_nome, "giornata.vdz");
    for (int p = 1; p <= 12; ++p) {
        for (int s = 1; s <= 4; ++s) {
            // Signs 2 and 3 are the ones buildSystem clicked. A percentage box is enabled just
            // where its sign is played, so both checks use the same condition.
            EXPECT_EQ(f().signBox(p, s)->isChecked(), s == 2 || s == 3) << p << "," << s;
            EXPECT_EQ(f().percBox(p, s)->isEnabled(), s == 2 || s == 3) << p << "," << s;
        }
        EXPECT_EQ(f().percBox(p, 2)->text(), QStringLiteral("70"));
        EXPECT_EQ(f().percBox(p, 1)->text(), QString()); // a percentage of 0 shows empty
        EXPECT_EQ(f().Label4[p - 1]->text(), QStringLiteral("100%"));
    }
    EXPECT_EQ(f().Label5->text(), QStringLiteral("Combinazioni integrali: 4.096"));
    EXPECT_TRUE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Abilitato"));
    EXPECT_EQ(forms::backColor(f().Chkpicc), kLightBlue);
    EXPECT_TRUE(f().Option1->isChecked());
    EXPECT_EQ(f().chkrid->text(), QStringLiteral("Abilitata"));
    EXPECT_EQ(f().teamList(1)->currentData().toInt(), 3);
    EXPECT_EQ(f().teamList(12)->currentData().toInt(), 129);
    EXPECT_EQ(f().teamList(2)->currentIndex(), -1); // no team
    EXPECT_EQ(f().TxtConcorso->text(), QStringLiteral("12"));
    EXPECT_EQ(f().txtdata->displayText(), QStringLiteral("21/12/26"));
    // The filter and the columns have no control in the main window, so they are read from the
    // model. The third column is 3 * 1000.
    EXPECT_EQ(m().qand_mat(3, 1, 1), 2);
    EXPECT_EQ(m().col_num[3], 3000);
    expectGroup(baseGroup, true);
    expectGroup(outputGroup, true);

    // An opened system counts as developed: the outputs open without a message.
    recordOpener(Command::frmshow);
    // No answer is queued, as no message is expected: the opening must have left da_elab false and
    // the snapshot equal to the system.
    DialogResponder none;
    QTest::mouseClick(f().cmdshow, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<Command>{Command::frmshow});
    EXPECT_FALSE(m().cond_diff());
}

// The file and the window hold opposite settings, so a switch that opening forgot to set would
// keep the window's state and be noticed. Both the controls and the labels that follow them are
// checked.
TEST_F(SystemCommandsTest, OpeningShowsTheStoredSwitchesOverTheWindowsOwn) {
    start();
    clickLabel(1);
    // A development may end without a column. Such a system still counts as developed, can be
    // saved, and has its outputs enabled after opening.
    m().n_col = 0;
    m().da_elab = false;
    cond_snap();
    out_on();
    save("spento.vdz"); // percentages off, guarantee 4 (N-2), reduction off, no contest

    newSystem();
    clickLabel(2);
    for (int p = 1; p <= 12; ++p)
        QTest::keyClicks(f().percBox(p, 2), QStringLiteral("100"));
    QTest::mouseClick(f().Chkpicc, Qt::LeftButton);
    QTest::mouseClick(f().Option1, Qt::LeftButton);
    QTest::mouseClick(f().chkrid, Qt::LeftButton);
    // Makes sure the window differs from the file before opening; otherwise the checks for a
    // switch that is off would prove nothing.
    ASSERT_TRUE(f().Chkpicc->isChecked());
    {
        // The window's system changed since any development: the question, answered Yes.
        DialogResponder r{Answer::ofFile(path("spento.vdz")), Answer::ofButton(dialogs::vbYes)};
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        // The file dialog comes first and the question second, so answering No is still possible
        // after a file has been chosen.
        ASSERT_EQ(r.shown().size(), 2u);
        program::testing::expectReplaceSystemQuestion(r.last());
    }
    EXPECT_FALSE(f().Chkpicc->isChecked());
    EXPECT_EQ(f().Chkpicc->text(), QStringLiteral("Disabilitato"));
    EXPECT_EQ(forms::backColor(f().Chkpicc), forms::vbColor(0x8000000Fu));
    EXPECT_TRUE(f().Option2->isChecked());
    // The radio button and the model have to agree: Option2 goes with a rid_gar of 3.
    EXPECT_EQ(m().rid_gar, 3);
    EXPECT_FALSE(f().chkrid->isChecked());
    EXPECT_EQ(f().chkrid->text(), QStringLiteral("Disabilitata"));
    EXPECT_TRUE(f().signBox(1, 1)->isChecked());
    EXPECT_FALSE(f().signBox(1, 2)->isChecked());
    EXPECT_EQ(f().Label4[0]->text(), QStringLiteral("0%"));
    EXPECT_EQ(f().txtdata->displayText(), QStringLiteral("__/__/__"));
    expectGroup(outputGroup, true); // no column, still developed
}

// Four openings that must change nothing, run one after another on the same window. Each leaves
// the starting state of the next, so a change made by one would show in those that follow as well.
TEST_F(SystemCommandsTest, WhatIsNotOpenedLeavesTheWindowAsItWas) {
    start();
    buildSystem();
    save("buono.vdz");
    // The damaged copy differs from the good file in one row, the first value of the base, where a
    // letter stands for a number. The .txt copy has valid contents, so its extension alone can be
    // the reason it is not opened.
    fs::copy_file(folder / "buono.vdz", folder / "cattivo.vdz");
    db::Database::open(at("cattivo.vdz")).execute("UPDATE prospetto SET prosp = 'x' WHERE rowid = 14");
    fs::copy_file(folder / "buono.vdz", folder / "buono.txt");
    // The window's system differs from the files': a changed percentage.
    QTest::keyClicks(f().percBox(1, 2), QStringLiteral("5"));
    const QString caption = f().windowTitle();

    // The number of dialogs tells how far an opening went: 1 stops at the file dialog, 2 at the
    // question, 3 gets as far as the message about the file.
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        std::size_t shown;
    };
    const Case cases[] = {
        {"cancelled", {Answer::cancel()}, 1},
        {"another extension", {Answer::ofFile(path("buono.txt"))}, 1},
        {"No to the question", {Answer::ofFile(path("buono.vdz")), Answer::ofButton(dialogs::vbNo)}, 2},
        {"a damaged file",
         {Answer::ofFile(path("cattivo.vdz")), Answer::ofButton(dialogs::vbYes),
          Answer::ofButton(dialogs::vbOK)},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogResponder r;
        // The answers are queued before the click, because the click returns after the dialogs
        // have been answered in this order.
        for (const Answer& a : c.answers)
            r.then(a);
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), c.shown);
        if (c.shown == 3) {
            EXPECT_TRUE(r.last().text.contains(QStringLiteral("\"cattivo.vdz\"")))
                << r.last().text.toStdString();
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        }
        EXPECT_EQ(f().windowTitle(), caption);
        // buildSystem left "70" in the box and the key typed before the loop added a 5. The file
        // holds 70, so 705 proves that it was not loaded.
        EXPECT_EQ(f().percBox(1, 2)->text(), QStringLiteral("705"));
        EXPECT_TRUE(f().Chkpicc->text().contains(QStringLiteral("Disabilitato")));
        EXPECT_EQ(m().sist_nome, "buono.vdz");
        // The busy mark has to be taken back on each way out, the failed reading included.
        EXPECT_FALSE(m().busy);
    }
}

// The teams file named in row 1 lies outside the program folder, so the teams in use stay and a
// warning names the one refused. The rest of the system opens, and team 3 is still found.
TEST_F(SystemCommandsTest, AFileNamingAnotherTeamsFileOpensWithTheTeamsInUse) {
    start();
    buildSystem();
    save("squadre.vdz");
    db::Database::open(at("squadre.vdz"))
        .execute("UPDATE prospetto SET prosp = '../Squadre.mdb' WHERE rowid = 1");
    newSystem();
    DialogResponder r{Answer::ofFile(path("squadre.vdz")), Answer::ofButton(dialogs::vbOK)};
    QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
    // The file dialog and the warning. The question about replacing the system does not come,
    // since the window was reset just before.
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(r.last().text.contains(QStringLiteral("\"../Squadre.mdb\""))) << r.last().text.toStdString();
    EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
    EXPECT_EQ(m().sqd_file, "Squadre.mdb");
    EXPECT_EQ(f().teamList(1)->currentData().toInt(), 3);
    EXPECT_TRUE(f().signBox(1, 2)->isChecked());
}

TEST_F(SystemCommandsTest, SaveAndExportRefuseASystemChangedSinceItsDevelopment) {
    start();
    buildSystem();
    // A team chosen after the development is a change the gates see.
    f().teamList(5)->setCurrentIndex(f().teamList(5)->findData(7));
    // Both buttons pass the same check before their file dialog, and the two texts differ in the
    // verb alone.
    const struct {
        QPushButton* button;
        const char* message;
    } gates[] = {
        {f().cmdsave, "Il sistema è stato cambiato. Prima di salvarlo è necessaria una nuova elaborazione."},
        {f().cmdtoxls,
         "Il sistema è stato cambiato. Prima di esportarlo è necessaria una nuova elaborazione."},
    };
    for (const auto& g : gates) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(g.button, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u); // no file dialog
        EXPECT_EQ(r.last().text, QString::fromUtf8(g.message));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    // Neither refusal may write a file. The test folder begins as a copy of the program folder, so
    // an equal number of entries in both means that nothing was added; names are not compared.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
              std::distance(fs::directory_iterator(VENDARO_PROGRAM_DIR), fs::directory_iterator()));
}

// Saved from the menu, the date box is not left: a date that does not exist is refused there too,
// since the file could not give it back.
TEST_F(SystemCommandsTest, SavingRefusesADateThatDoesNotExist) {
    // Going to another box and back makes the typing a new entry into the date box, with 21/12/26
    // as the date to return to.
    start();
    buildSystem();
    // The date of the developed system, entered again and typed over.
    f().TxtConcorso->setFocus(Qt::TabFocusReason);
    f().txtdata->setFocus(Qt::TabFocusReason);
    // The focus has to be in the date box when the menu item is triggered; if it were elsewhere,
    // leaving the box would already have checked the date and the save would have nothing to
    // refuse.
    ASSERT_TRUE(f().txtdata->hasFocus());
    f().txtdata->home(false);
    QTest::keyClicks(f().txtdata, QStringLiteral("310299"));
    ASSERT_EQ(f().txtdata->displayText(), QStringLiteral("31/02/99"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f().mnufilesave->trigger();
        ASSERT_EQ(r.shown().size(), 1u) << "no file dialog";
        EXPECT_EQ(r.last().text, QStringLiteral("Data non valida!"));
    }
    // The refused date gives way to the one the system was developed with, in the box and in the
    // model. The save that follows therefore succeeds with its file dialog alone.
    EXPECT_EQ(f().txtdata->displayText(), QStringLiteral("21/12/26"));
    EXPECT_EQ(m().data_conc, "21/12/26");
    save("giornata");
    newSystem();
    DialogResponder r{Answer::ofFile(path("giornata.vdz"))};
    QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
    EXPECT_EQ(f().txtdata->displayText(), QStringLiteral("21/12/26"));
}

// One export that succeeds, one refused for its number of columns and one cancelled. The name is
// given without an extension the first time and the workbook is read back as "colonne.xlsx".
TEST_F(SystemCommandsTest, TheExportWritesTheWorkbookTheUserChooses) {
    start();
    buildSystem();
    // In this mode a column takes one cell, so three columns give three cells with text and no
    // heading. Cell 1,1 holds column 1000, the first in the list.
    m().xls_cella = 0;
    {
        DialogResponder r{Answer::ofFile(path("colonne"))};
        QTest::mouseClick(f().cmdtoxls, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
        const dialogs::ShownDialog& d = r.last();
        EXPECT_EQ(d.kind, DialogKind::SaveFile);
        EXPECT_EQ(d.fileName, QString::fromStdString(m().app_path) + QStringLiteral("nuovo.xlsx"));
        EXPECT_EQ(d.filter, QStringLiteral("File *.xlsx|*.xlsx"));
        EXPECT_EQ(d.flags, 2054);
    }
    const sheet::testing::Sheet s = sheet::testing::readFirstSheet(at("colonne.xlsx"));
    EXPECT_EQ(s.text.size(), 3u);
    EXPECT_EQ(s.text.at({1, 1}), m().col_str(1000));

    // More columns than one sign per cell by columns takes: the message, nothing written.
    m().xls_cella = 1;
    m().xls_righe = false;
    // 231 is one more than the 230 the message allows. Raising the number of columns is no change
    // of the system's conditions, so the export still gets as far as its file dialog.
    m().n_col = 231;
    m().redim_col(231, true);
    for (std::size_t k = 4; k <= 231; ++k)
        m().col_num[k] = 1;
    {
        DialogResponder r{Answer::ofFile(path("troppe.xlsx")), Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().cmdtoxls, Qt::LeftButton);
        // The limit is checked after the name has been chosen: first the file dialog, then the
        // message.
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(
            r.last().text,
            QStringLiteral("Attenzione: in questa modalità non si possono salvare più di 230 colonne."));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_FALSE(fs::exists(folder / "troppe.xlsx"));
    // Cancelled: nothing.
    DialogResponder r{Answer::cancel()};
    QTest::mouseClick(f().cmdtoxls, Qt::LeftButton);
    EXPECT_EQ(r.shown().size(), 1u);
}

// The export chooses a file between a save and an opening. The open dialog must still propose the
// full path of the .vdz file, and the next export its default name rather than "colonne.xlsx".
TEST_F(SystemCommandsTest, TheOpenDialogNeverProposesTheWorkbooksName) {
    start();
    buildSystem();
    save("giornata.vdz");
    {
        DialogResponder r{Answer::ofFile(path("colonne.xlsx"))};
        QTest::mouseClick(f().cmdtoxls, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u);
    }
    ASSERT_TRUE(fs::exists(folder / "colonne.xlsx"));
    // The open dialog proposes the system file chosen last, the export its own default.
    DialogResponder r{Answer::cancel()};
    QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().fileName.toStdString(), at("giornata.vdz"));
    DialogResponder again{Answer::cancel()};
    QTest::mouseClick(f().cmdtoxls, Qt::LeftButton);
    ASSERT_EQ(again.shown().size(), 1u);
    EXPECT_EQ(again.last().fileName.toStdString(), m().app_path + "nuovo.xlsx");
}

} // namespace
} // namespace vendaro::testing
