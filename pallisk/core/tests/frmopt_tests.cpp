// The settings window over a real program folder: what it shows, the checks of its boxes with the
// value kept on entering, the "&Default" buttons, and OK writing the 15 rows of "sen8.ini" in
// their text form with its effects on the model, the side menus and the archive view; a file that
// cannot be written is reported and changes nothing.

#include "forms/listbar.h"
#include "forms/tabstrip.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/settings/Settings.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/core/ui/frmopt.h"
#include "program/settingsrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// Runs the settings window inside a started program and compares three places: the boxes on
// screen, the model in memory and the rows on disk. SetUp() starts the program, open() brings up
// the window through the same command the menu uses, and row() reads the file again on each call,
// so a check sees what was saved and not what is held in memory. w_ becomes null when the window
// is deleted, which is how the tests tell a closed window from one still open.
class SettingsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("frmopt");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        // A fatal failure here skips the test's body, while TearDown() still runs.
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        // The hook may hold a reference to a test's local counter, so it is dropped first. The
        // window is then unloaded if the test left it open, before the program shuts down and the
        // folder is removed.
        pallisk::frmopt::setRicreaArchivio({});
        if (w_) w_->unload();
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    pallisk::frmopt* open() {
        pallisk::frmMain::open(pallisk::Command::frmopt);
        // Pending events are handled before the window is looked up by its object name under the
        // main window.
        forms::testing::settle();
        w_ = main_->findChild<pallisk::frmopt*>(QStringLiteral("frmopt"));
        return w_;
    }
    std::string row(int id) const {
        return program::SettingsRows::read((folder_ / "sen8.ini").string(),
                                           pallisk::connect(pallisk::PasswordKey::Settings), 15)
            .text(id);
    }
    // Enters `box`, types `text` and leaves it.
    static void typeAndLeave(forms::TextBox* box, const QString& kept, const QString& text) {
        // The text present on entering is what the window keeps and puts back on a refusal, so it
        // has to be set before gotFocus. The signals are emitted by hand, which makes the test
        // independent of real keyboard focus.
        box->setText(kept);
        emit box->gotFocus();
        box->setText(text);
        emit box->lostFocus();
    }

    fs::path folder_;
    QWidget* main_ = nullptr;
    QPointer<pallisk::frmopt> w_;
};

TEST_F(SettingsWindowTest, OpensOnTheSlipTabShowingTheSettingsInUse) {
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Opzioni"));
    // Tabs count from 0, so this is the fourth; the loop at the end takes pictures of the other
    // three.
    EXPECT_EQ(w->SSTab1->tab(), 3);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("800"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1998"));
    EXPECT_FALSE(w->Text2->isEnabled());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("200"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("170"));
    EXPECT_EQ(w->colore(0), 0xC00000);
    // Some colours are negative numbers, and they must come through unchanged, sign included.
    EXPECT_EQ(w->colore(3), static_cast<long>(-2147483644));
    forms::testing::saveScreenshot(w, QStringLiteral("pallisk-frmopt"));
    for (int tab = 0; tab < 3; ++tab) {
        w->SSTab1->setTab(tab);
        forms::testing::saveScreenshot(w, QStringLiteral("pallisk-frmopt-") + QString::number(tab));
    }
}

TEST_F(SettingsWindowTest, EachSlipBoxAcceptsItsBoundsAndPutsBackTheValueKeptOnEntering) {
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        forms::TextBox* box;
        const char* kept;
        const char* typed;
        const char* after;   // the box's text after leaving it
        const char* message; // the refusal's message, or none
    };
    const char* x = "Valore non ammesso per la coordinata X!";
    const char* y = "Valore non ammesso per la coordinata Y!";
    const char* dx = "Valore non ammesso per la distanza tra i segni!";
    const char* dy = "Valore non ammesso per la distanza orizzontale tra i segni '1'!";
    // Bounds are inclusive: Text3 takes -8000 and 8000 and refuses 8001, Text5 takes 0 and 400,
    // Text6 takes 2000. Typed decimals use a comma and lose their fraction, so "12,75" becomes 12
    // and not 13, unlike the kept value, which is rounded.
    const Case cases[] = {
        {w->Text3, "1", "-8000", "-8000", nullptr},
        {w->Text3, "1", "8000", "8000", nullptr},
        {w->Text3, "1", "-8001", "1", x},
        {w->Text3, "1", "8001", "1", x},
        {w->Text4, "1", "8001", "1", y},
        {w->Text4, "5", "abc", "5", y},
        {w->Text5, "1", "0", "0", nullptr},
        {w->Text5, "1", "400", "400", nullptr},
        {w->Text5, "1", "401", "1", dx},
        {w->Text6, "1", "2000", "2000", nullptr},
        {w->Text6, "1", "2001", "1", dy},
        {w->Text3, "1", "12,75", "12", nullptr},
        // The kept value is the box's number rounded half to even.
        {w->Text3, "2,5", "9000", "2", x},
        {w->Text3, "3,5", "9000", "4", x},
    };
    for (const Case& c : cases) {
        // Must exist before the box is left, since the message appears at that moment and waits
        // for its answer. A new one for each case lets the count below cover that case alone.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        typeAndLeave(c.box, QString::fromUtf8(c.kept), QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.after)) << c.typed;
        if (c.message) {
            ASSERT_EQ(r.shown().size(), 1u) << c.typed;
            EXPECT_EQ(r.last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        } else {
            EXPECT_TRUE(r.shown().empty()) << c.typed;
        }
    }
}

// Unlike the slip boxes, the price is checked on each change of its text, without waiting for
// lostFocus. Putting back 800 changes the text once more and must not bring a second message.
TEST_F(SettingsWindowTest, APriceThatIsNoNumberIsRefusedAtOnce) {
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    w->Text1->setText(QStringLiteral("800"));
    emit w->Text1->gotFocus();
    for (const char* typed : {"8a", ""}) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Text1->setText(QString::fromUtf8(typed));
        ASSERT_EQ(r.shown().size(), 1u) << typed;
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(w->Text1->text(), QStringLiteral("800"));
    }
}

TEST_F(SettingsWindowTest, DefaultsAndAnnullaChangeNothingSaved) {
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    w->Text3->setText(QStringLiteral("999"));
    w->setColore(0, 0x123456);
    // The two clicks together restore the slip boxes and the colours, on screen only.
    w->Command4->click();
    w->Command5->click();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("200"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("280"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("170"));
    EXPECT_EQ(w->colore(0), 0xC00000);
    EXPECT_EQ(w->colore(4), static_cast<long>(-2147483646));
    w->Text5->setText(QStringLiteral("300"));
    // Closes the window and drops the 300 just typed: row 7 and distOriz both stay at 280.
    w->Command3->click();
    forms::testing::settle();
    EXPECT_EQ(w_, nullptr);
    EXPECT_EQ(row(7), " 280");
    EXPECT_EQ(pallisk::model().distOriz, 280);
}

TEST_F(SettingsWindowTest, OkWritesEveryRowInItsTextFormAndTheModelMenusAndArchiveFollow) {
    int rebuilt = 0;
    pallisk::frmopt::setRicreaArchivio([&] { ++rebuilt; });
    // A bare widget plays the archive view in slot 7, to see that OK takes it down.
    QPointer<QWidget> view = new QWidget();
    pallisk::model().vista[7] = view.data();
    view->show();
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    w->Text1->setText(QStringLiteral("1500"));
    w->Text3->setText(QStringLiteral("-50"));
    w->Text6->setText(QStringLiteral("200"));
    {
        // The responder answers the colour dialog with this text and lives only as long as the
        // click that opens it.
        DialogResponder r{Answer::ofText(QStringLiteral("#102030"))};
        w->colore_Click(0);
    }
    w->Command2->click();
    forms::testing::settle();
    EXPECT_EQ(w_, nullptr);

    // Numbers are stored with a leading blank where a minus sign would stand, hence " 1500" but
    // "-50". The colour is stored with red in the lowest byte: #102030 becomes 0x302010, which is
    // 3153936 in row 10. Rows 12 and 15 are not compared.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, " 1500"},       {2, ""},     {3, " 0"}, {4, " 1998"},     {5, "-50"},       {6, " 1000"},
        {7, " 280"},        {8, " 200"}, {9, " 0"}, {10, " 3153936"}, {11, " 4210752"}, {13, "-2147483644"},
        {14, "-2147483646"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(row(id), text) << "row " << id;
    const pallisk::Module1& m = pallisk::model();
    EXPECT_EQ(m.prezzo, 1500);
    EXPECT_EQ(m.origX, -50);
    EXPECT_EQ(m.distVert, 200);
    EXPECT_EQ(m.coloreAlto1, 0x302010);
    EXPECT_EQ(pallisk::tavola()->sideMenu()->topColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(rebuilt, 1);
    forms::testing::settle();
    // Either outcome is accepted, a deleted view or a hidden one; the delete below frees a view
    // that was only hidden and does nothing on a null pointer.
    EXPECT_TRUE(view.isNull() || !view->isVisible());
    delete view.data();
}

TEST_F(SettingsWindowTest, RowsTwoAndThreeAreWrittenOnlyWhenTheHiddenBoxIsTicked) {
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    w->Label4->setText(QStringLiteral("prova.sqd"));
    w->chkteamsdef->setChecked(true);
    w->Command2->click();
    forms::testing::settle();
    EXPECT_EQ(row(2), "prova.sqd");
    // Written without the leading blank here, whereas the unticked box gives " 0" in the test
    // above.
    EXPECT_EQ(row(3), "1");
    EXPECT_EQ(pallisk::model().usaDefault, 1);
}

TEST_F(SettingsWindowTest, ASettingsFileThatCannotBeWrittenIsReportedAndChangesNothing) {
    pallisk::frmopt* w = open();
    ASSERT_NE(w, nullptr);
    // Removed while the window is open: saving needs the file to exist and must not create a new
    // one in its place.
    fs::remove(folder_ / "sen8.ini");
    w->Text1->setText(QStringLiteral("1500"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command2->click();
    forms::testing::settle();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_NE(r.last().text.indexOf(QStringLiteral("sen8.ini")), -1);
    // The price is still the old one, so the model may be updated only after the file has been
    // written. The window stays open too, with the entries still in it.
    EXPECT_EQ(pallisk::model().prezzo, 800);
    EXPECT_NE(w_, nullptr);
}

} // namespace
