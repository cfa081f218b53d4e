// The side windows of Corvane's main window, off-screen, on a temporary copy of the program
// folder: the settings window's checks and what "&Ok" writes into "ttc.ini", the help window's
// pages, the product-line picture's scroll stops and the information window's opener.
// With TARVEL_SCREENSHOT_DIR set, each window is also saved there as a PNG.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/SideWindows.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/core/ui/frmbar.h"
#include "corvane/core/ui/frmhelp.h"
#include "corvane/core/ui/frminfo.h"
#include "corvane/core/ui/frmpromo.h"
#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "testing/program.h"
#include "testing/sidewin.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using forms::testing::child;
using Rows = sidewin::testing::SettingsRows;

// Runs the program's main window past its splash on a throwaway copy of the program folder, then
// opens the side windows over it through side_windows(). Tests drive the controls by name and
// compare three places where a change can land: the table in "ttc.ini" read back by rows(), the
// fields of model(), and the paths collected in refreshed_. Each test gets its own folder and
// program start from SetUp, and TearDown undoes both. Tests that loop over cases call TearDown and
// SetUp themselves, so the two must stay repeatable on one fixture object.
class SideWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed 96 dpi makes twipsToPx give the same pixels on any screen: an inch is 1440
        // twips, so 15 twips are one pixel. It is set before any window exists and given back in
        // TearDown.
        forms::setDpiOverride(96);
        // Cleared here because a looping test reuses the same fixture object, and a settings
        // window closed by TearDown adds a path of its own. Without this, the next case would
        // count the refreshes of the one before.
        refreshed_.clear();
        folder_ = corvane::testing::freshRun("side");
        sidewin::testing::addTeamsArchives(folder_);
        main_ = program::testing::startPastTheSplash(&corvane::Main, &corvane::windows, folder_);
        // A fatal failure returns from SetUp at once, so main_ is not dereferenced below when the
        // program did not start.
        ASSERT_NE(main_, nullptr);
        // The callback takes the place of the default refresh of the team pickers: it just records
        // the archive path, so tests can count refreshes and see which archive they were for. It
        // captures this, so the fixture must outlive the windows that may call it.
        corvane::connect_side_windows(
            *main_, [this](const QString& path) { refreshed_.push_back(path.toStdString()); });
    }
    void TearDown() override {
        // The side windows go first, while the main window and the callback still exist, then the
        // program shuts down and pending events run. The folder is removed after that, once
        // nothing of the program is still meant to work on its files.
        corvane::side_windows().close();
        corvane::shutdown();
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
        forms::setDpiOverride(0);
    }

    // Opens the settings table on disk at each call, with the settings password, and gives it as
    // row number to text. Tests compare a copy taken before the action with one taken after, so
    // they see what was stored and not what the model holds.
    Rows rows() const {
        return sidewin::testing::settingsRows((folder_ / "ttc.ini").string(),
                                              corvane::connect(corvane::PasswordKey::Settings));
    }

    static void screenshot(QWidget* w, const char* name) { corvane::testing::save_screenshot(w, name); }

    // Opens the settings window the way the program does. The pointer is borrowed from
    // side_windows(), and tests still ask it isLoaded() after "&Ok" or Cancel, so closing has to
    // unload the window without destroying the object.
    corvane::frmopt* openSettings() {
        corvane::side_windows().showOpt();
        corvane::frmopt* opt = corvane::side_windows().opt.get();
        EXPECT_NE(opt, nullptr);
        return opt;
    }

    fs::path folder_;
    // Borrowed from the running program and not deleted here. It is stale after TearDown until
    // SetUp starts the program again.
    corvane::Frmbase* main_ = nullptr;
    // Archive paths handed to the refresh callback, oldest first, one entry for each call.
    std::vector<std::string> refreshed_;
};

// ---------------------------------------------------------------------------------------------
// Settings window.

TEST_F(SideWindowsTest, SettingsOpenOnTheSlipTabFilledFromTheModel) {
    // Given no answer to press, since no message is expected; the check at the end that shown() is
    // empty proves it. Other tests here use the same pattern.
    dialogs::DialogResponder noDialogs;
    corvane::frmopt* opt = openSettings();
    EXPECT_TRUE(opt->isVisible());
    EXPECT_EQ(opt->windowTitle(), QStringLiteral("Opzioni"));
    EXPECT_EQ(opt->tab(), 3);
    EXPECT_FALSE(main_->isEnabled());
    // The offset from the main window is given in twips, and each part is converted on its own:
    // 1830 twips across are 122 pixels at 96 dpi.
    EXPECT_EQ(opt->pos(), main_->pos() + QPoint(forms::twipsToPx(1830), forms::twipsToPx(1270)));

    // Numbers appear with the decimal comma of Italian settings, and an unset file header appears
    // as one blank, not as an empty box.
    const std::pair<const char*, const char*> shown[] = {
        {"Text1", "800"},  {"Text8", "1936,27"}, {"Text2", "1990"}, {"Text3", "2160"},
        {"Text4", "1585"}, {"Text5", "247"},     {"Text6", "800"},  {"Text7", " "},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(child<QLineEdit>(opt, name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(child<QLabel>(opt, "Label4")->text(), QStringLiteral("Squadre.mdb"));
    // The second year of the season follows from the first one in Text2: 1990 gives 1991.
    EXPECT_EQ(child<QLabel>(opt, "Label8")->text(), QStringLiteral("1991"));
    // The price in euro is the price divided by the factor, shown to seven significant digits: 800
    // / 1936,27 = 0,4131655.
    EXPECT_EQ(child<QLabel>(opt, "Label15")->text(), QStringLiteral("0,4131655"));
    EXPECT_TRUE(child<QCheckBox>(opt, "chkteamsdef")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(opt, "Check1")->isChecked());

    // The whole list is compared, order included, so any other file of the folder that slipped
    // into it would fail the test.
    EXPECT_EQ(sidewin::testing::listed(child<QListWidget>(opt, "File1")),
              (QStringList{QStringLiteral("Squadre.mdb"), QStringLiteral("Squadre2001.mdb")}));

    sidewin::testing::shootTabs(opt, [opt](const char* name) { screenshot(opt, name); });
    EXPECT_TRUE(noDialogs.shown().empty());
}

TEST_F(SideWindowsTest, SlipPositionsAreCheckedWhenTheirBoxLosesTheFocus) {
    corvane::frmopt* opt = openSettings();
    // Each row gives the box, the value it holds before, the text typed, the value expected after
    // the focus is lost, and the message, or null when the text is accepted. Fractions go to the
    // whole number below, not towards zero: 12,7 becomes 12 but -0,5 becomes -1. The limits
    // themselves are allowed: -8000 to 8000 for the coordinates, 0 to 400 for the distance of the
    // marks and 0 to 2000 for the horizontal one. A refused or empty text puts the old value back.
    const sidewin::testing::BoxCase table[] = {
        {"Text3", "2160", "12,7", "12", nullptr},
        {"Text3", "2160", "-0,5", "-1", nullptr},
        {"Text3", "2160", "-8000", "-8000", nullptr},
        {"Text3", "2160", "8000", "8000", nullptr},
        {"Text3", "2160", "8001", "2160", "Valore non ammesso per la coordinata X!"},
        {"Text3", "2160", "abc", "2160", "Valore non ammesso per la coordinata X!"},
        {"Text4", "1585", "-8001", "1585", "Valore non ammesso per la coordinata Y!"},
        {"Text4", "1585", "", "1585", "Valore non ammesso per la coordinata Y!"},
        {"Text4", "1585", "7999,9", "7999", nullptr},
        {"Text5", "247", "400", "400", nullptr},
        {"Text5", "247", "401", "247", "Valore non ammesso per la distanza tra i segni!"},
        {"Text5", "247", "-1", "247", "Valore non ammesso per la distanza tra i segni!"},
        {"Text6", "800", "2000", "2000", nullptr},
        {"Text6", "800", "2001", "800", "Valore non ammesso per la distanza orizzontale tra i segni '1'!"},
        {"Text6", "800", "0", "0", nullptr},
        {"Text6", "800", "20001", "2000", nullptr}, // the box holds at most 4 characters
    };
    for (const sidewin::testing::BoxCase& c : table)
        sidewin::testing::checkBox(opt, c, true);
}

TEST_F(SideWindowsTest, PriceSeasonAndEuroLabel) {
    corvane::frmopt* opt = openSettings();
    auto* price = child<QLineEdit>(opt, "Text1");
    auto* factor = child<QLineEdit>(opt, "Text8");
    auto* season = child<forms::TextBox>(opt, "Text2");
    auto* euro = child<QLabel>(opt, "Label15");
    {
        // Lives in a block of its own so that it is gone before the refusals below, each of which
        // sets up its own responder with an answer.
        dialogs::DialogResponder noDialogs;
        price->setText(QStringLiteral("1000"));
        // Recomputed on every change of the text, without leaving the box: 1000 / 1936,27 =
        // 0,5164568.
        EXPECT_EQ(euro->text(), QStringLiteral("0,5164568"));
        factor->setText(QStringLiteral("0")); // no quotient: the label stays empty
        EXPECT_EQ(euro->text(), QString());
        factor->clear(); // an emptied factor is no number: the euro label empties, no message
        EXPECT_EQ(euro->text(), QString());
        factor->setText(QStringLiteral("2"));
        // The price is still 1000, so a factor of 2 gives 500. This shows the label recovers after
        // a factor that gave no quotient, and 2 is now the value that the refusals below must
        // return to.
        EXPECT_EQ(euro->text(), QStringLiteral("500"));
        season->setText(QStringLiteral("1998"));
        EXPECT_EQ(child<QLabel>(opt, "Label8")->text(), QStringLiteral("1999"));
        EXPECT_TRUE(noDialogs.shown().empty());
    }
    // A factor the box cannot read whole is refused and the factor it held stays; under Italian
    // settings "." groups thousands, so "1936.27" is no number.
    // "1E39" is beyond what the factor's single precision holds.
    for (const char* refused : {"x", "1936.27", "2.5", "1E39"}) {
        SCOPED_TRACE(refused);
        // A new responder for each text makes the count of one message hold for that text alone;
        // its single answer closes the message.
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        factor->setText(QString::fromUtf8(refused));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        // The factor goes back to the last one accepted, 2, though no focus signal was sent;
        // season and price below follow another rule.
        EXPECT_EQ(factor->text(), QStringLiteral("2"));
        EXPECT_EQ(euro->text(), QStringLiteral("500"));
    }
    // Setting text from code does not move the focus, so the signal is sent by hand: it makes the
    // season box take 1998 as the value to return to. The price box gets no such signal, which is
    // why its refusals below fall back to 800 and not to the 1000 set above.
    emit season->gotFocus();
    for (const char* refused : {"", "-1", "abc", "4E4"}) { // 40000 is beyond what row 4 holds
        SCOPED_TRACE(refused);
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        season->setText(QString::fromUtf8(refused));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(season->text(), QStringLiteral("1998"));
    }
    for (const char* refused : {"-5", "3E9"}) { // 3E9 is beyond what row 1 holds
        SCOPED_TRACE(refused);
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        price->setText(QString::fromUtf8(refused));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
        EXPECT_EQ(price->text(), QStringLiteral("800")); // the value filled on activation
    }
}

TEST_F(SideWindowsTest, OkWritesExactlyTheRowsItOwns) {
    struct Case {
        const char* what;
        bool newDefault;  // tick "Usa come default" after choosing the other archive
        bool emptyFactor; // empty Text8
        // Laid over the table read before the action, so rows 10, 11 and 12, named in neither
        // case, must come out as they were. Without the default tick rows 2 and 3 must stay too,
        // and with an emptied factor row 13.
        Rows changed;     // rows expected to differ from the shipped table
    };
    const Case cases[] = {
        {"new default archive",
         true,
         false,
         {{1, "950"},
          {2, "Squadre2001.mdb"},
          {3, "1"},
          {4, "1995"},
          {5, "2000"},
          {6, "-300"},
          {7, "250"},
          {8, "790"},
          {9, "0"},
          {13, "2000.5"}, // typed "2000,5": stored with "."
          {14, " "}}},
        {"archive in use only, factor emptied",
         false,
         true,
         {{1, "950"}, {4, "1995"}, {5, "2000"}, {6, "-300"}, {7, "250"}, {8, "790"}, {9, "0"}, {14, " "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest runs these once per test, so they are called by hand to give each case a
        // fresh folder and a fresh program. Otherwise the second case would start from the rows
        // the first one stored.
        TearDown();
        SetUp();
        const Rows before = rows();
        // Makes sure the table was really read: with an empty copy, the comparison below would
        // have no untouched rows to check.
        ASSERT_EQ(before.size(), 14u);
        corvane::frmopt* opt = openSettings();
        dialogs::DialogResponder noDialogs;

        auto* list = child<QListWidget>(opt, "File1");
        const QList<QListWidgetItem*> found =
            list->findItems(QStringLiteral("Squadre2001.mdb"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        // Takes the selected archive into use. That also clears the default tick, so the tick
        // wanted by the case has to be set after this click; set before, it would be lost.
        child<QPushButton>(opt, "Command1")->click();
        EXPECT_EQ(child<QLabel>(opt, "Label4")->text(), QStringLiteral("Squadre2001.mdb"));
        EXPECT_FALSE(child<QCheckBox>(opt, "chkteamsdef")->isChecked());
        child<QCheckBox>(opt, "chkteamsdef")->setChecked(c.newDefault);

        child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("950"));
        child<QLineEdit>(opt, "Text8")->setText(c.emptyFactor ? QString() : QStringLiteral("2000,5"));
        child<QLineEdit>(opt, "Text2")->setText(QStringLiteral("1995"));
        child<QLineEdit>(opt, "Text3")->setText(QStringLiteral("2000"));
        child<QLineEdit>(opt, "Text4")->setText(QStringLiteral("-300"));
        child<QLineEdit>(opt, "Text5")->setText(QStringLiteral("250"));
        child<QLineEdit>(opt, "Text6")->setText(QStringLiteral("790"));
        child<QCheckBox>(opt, "Check1")->setChecked(false);
        // An emptied header is stored as one blank, both in row 14 and in the model's int_file.
        child<QLineEdit>(opt, "Text7")->setText(QString());
        child<QPushButton>(opt, "Command2")->click();

        Rows expected = before;
        for (const auto& [row, value] : c.changed)
            expected[row] = value;
        // Comparing whole tables also catches a row written that this window does not own.
        EXPECT_EQ(rows(), expected);

        const corvane::Module1& m = corvane::model();
        EXPECT_EQ(m.prezzo, 950);
        // An emptied factor is not an error on "&Ok": the model keeps the 1936.27 it had, just as
        // row 13 is left alone.
        EXPECT_FLOAT_EQ(m.fatt_euro, c.emptyFactor ? 1936.27f : 2000.5f);
        EXPECT_EQ(m.arc_sqd, "Squadre2001.mdb");
        EXPECT_EQ(m.arc_def, c.newDefault ? 1 : 0);
        EXPECT_EQ(m.stag_in, 1995);
        EXPECT_EQ(m.sch_x, 2000);
        EXPECT_EQ(m.sch_y, -300);
        EXPECT_EQ(m.sch_dist, 250);
        EXPECT_EQ(m.sch_hdist, 790);
        EXPECT_EQ(m.sch_conc, 0);
        EXPECT_EQ(m.int_file, " ");

        EXPECT_FALSE(opt->isLoaded());
        EXPECT_TRUE(main_->isEnabled());
        // One closing gives exactly one refresh, with the full path of the archive now in use,
        // whether or not it was made the default.
        EXPECT_EQ(refreshed_, (std::vector<std::string>{(folder_ / "Squadre2001.mdb").string()}));
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

// "&Ok" writes every row or none, and the model changes only once the table is written; a
// refused write is reported and the window stays open.
TEST_F(SideWindowsTest, OkWritesAllItsRowsOrNone) {
    struct Case {
        const char* what;
        const char* spoil; // run on "ttc.ini" before the window opens
        const char* names; // in the message
    };
    const Case cases[] = {
        {"row 14 missing", "DELETE FROM tab_ini WHERE ID_param = 14", "manca la riga 14"},
        // SQLite rolls the transaction back itself, as on a full disk, after rows 1 and 13.
        {"a trigger refuses row 4",
         "CREATE TRIGGER keep BEFORE UPDATE ON tab_ini WHEN NEW.ID_param = 4 "
         "BEGIN SELECT RAISE(ROLLBACK, 'stagione bloccata'); END",
         "stagione bloccata"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Runs after the program has started and before the window opens, so the start itself
        // reads a sound table and the spoiled one is first met by the save.
        db::Database::open((folder_ / "ttc.ini").string(), corvane::connect(corvane::PasswordKey::Settings))
            .executeScript(c.spoil);
        // Read after the spoiling: in the first case the copy already lacks row 14, and the
        // comparison below then shows that the other 13 rows did not change.
        const Rows before = rows();
        corvane::frmopt* opt = openSettings();
        child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("950"));
        child<QLineEdit>(opt, "Text3")->setText(QStringLiteral("2000"));
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(opt, "Command2")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Impossibile salvare le impostazioni")))
            << r.last().text.toStdString();
        EXPECT_TRUE(r.last().text.contains(QString::fromUtf8(c.names))) << r.last().text.toStdString();
        EXPECT_EQ(rows(), before) << "rows 1 to 13 are not written either";
        // Both typed values, 950 and 2000, were valid, so finding 800 and 2160 here shows that the
        // model was not touched ahead of the failed write.
        EXPECT_EQ(corvane::model().prezzo, 800);
        EXPECT_EQ(corvane::model().sch_x, 2160);
        EXPECT_TRUE(opt->isLoaded()) << "the window stays open to try again or cancel";
    }
}

// A teams archive outside the program folder (a damaged settings file can name one) is never
// stored, nor a header that would put lines of its own into the column text file.
TEST_F(SideWindowsTest, OkRefusesABadArchiveOrAHeaderWithALineBreak) {
    struct Case {
        const char* what;
        const char* archive; // in use when the window opens, as the default
        const char* header;  // typed into Text7
        const char* message; // the start of the refusal
        // The window opens on tab 3, so both 0 and 4 prove that the refusal itself moved to the
        // tab where the fault can be corrected.
        int tab;             // brought to the front
    };
    const Case cases[] = {
        {"archive in another folder", "../Squadre.mdb", "Sistema", "L'archivio squadre \"../Squadre.mdb\"",
         0},
        {"archive not a teams archive", "colonne.mdb", "Sistema", "L'archivio squadre \"colonne.mdb\"", 0},
        {"archive missing", "Squadre1999.mdb", "Sistema", "L'archivio squadre \"Squadre1999.mdb\"", 0},
        {"archive a link", "SquadreLink.mdb", "Sistema", "L'archivio squadre \"SquadreLink.mdb\"", 0},
        {"header with a line feed", "Squadre.mdb", "Sistema\nA", "L'intestazione del file", 4},
        {"header with a carriage return", "Squadre.mdb", "Sistema\r", "L'intestazione del file", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const Rows before = rows();
        // Put straight into the model, because the window's list does not offer such names, and
        // before opening, because the window fills itself from the model then.
        corvane::model().arc_sqd = c.archive;
        corvane::frmopt* opt = openSettings();
        // A valid change typed along with the bad value: if the refusal came after part of the
        // saving, the 950 would show up in row 1 or in the model.
        child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("950"));
        child<QLineEdit>(opt, "Text7")->setText(QString::fromUtf8(c.header));
        // Checks that the box kept the line break. If it had dropped it, "&Ok" would have nothing
        // to refuse and the failure further down would mislead.
        ASSERT_EQ(child<QLineEdit>(opt, "Text7")->text(), QString::fromUtf8(c.header));
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(opt, "Command2")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.last().text.startsWith(QString::fromUtf8(c.message))) << r.last().text.toStdString();
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(corvane::model().prezzo, 800);
        EXPECT_EQ(corvane::model().arc_sqd, c.archive);
        EXPECT_TRUE(opt->isLoaded());
        EXPECT_EQ(opt->tab(), c.tab);
    }
}

// The access key of "&Ok" leaves the box first: a position typed with a fraction is cut to the
// whole number below before it is stored.
TEST_F(SideWindowsTest, OkByItsAccessKeyStoresTheWholePositionBelow) {
    corvane::frmopt* opt = openSettings();
    // Its native window counts as active already while the main window it is kept above is: the
    // keys go to it once it is the program's active window.
    ASSERT_TRUE(QTest::qWaitFor([opt] { return opt->isActiveWindow(); }));
    auto* x = child<forms::TextBox>(opt, "Text3");
    // The box must really have the focus to be able to lose it. The click() used in the other
    // tests presses the button without moving the focus, so the check on leaving the box is
    // reached here through the key.
    x->setFocus(Qt::TabFocusReason);
    x->setText(QStringLiteral("12,7"));
    dialogs::DialogResponder noDialogs;
    QSignalSpy clicks(child<QPushButton>(opt, "Command2"), &QPushButton::clicked);
    QTest::keyClick(opt, Qt::Key_O, Qt::AltModifier);
    // wait() counts clicks that arrive after it is called, so the test relies on the access key's
    // click coming from the event loop and not from inside keyClick.
    ASSERT_TRUE(clicks.wait(2000));
    // Row 5 holds the X position: 12,7 was cut to 12 on leaving the box, and the table and the
    // model must agree on it.
    EXPECT_EQ(rows().at(5), "12");
    EXPECT_EQ(corvane::model().sch_x, 12);
    EXPECT_FALSE(opt->isLoaded());
}

TEST_F(SideWindowsTest, DefaultThenCancelStoresNothing) {
    const Rows before = rows();
    corvane::frmopt* opt = openSettings();
    dialogs::DialogResponder noDialogs;
    child<QLineEdit>(opt, "Text3")->setText(QStringLiteral("100"));
    child<QCheckBox>(opt, "Check1")->setChecked(false);
    child<QPushButton>(opt, "Command4")->click();
    // The program's own default of the horizontal distance of the marks.
    EXPECT_EQ(child<QLineEdit>(opt, "Text6")->text(), QStringLiteral("800"));
    // Typed after the defaults were filled in, so that Cancel has to drop all three: the first
    // edits, the defaults and this price.
    child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("5"));
    child<QPushButton>(opt, "Command3")->click();

    EXPECT_EQ(rows(), before);
    EXPECT_EQ(corvane::model().prezzo, 800);
    EXPECT_FALSE(opt->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
    // The team pickers are refreshed on the unchanged archive.
    EXPECT_EQ(refreshed_, (std::vector<std::string>{(folder_ / "Squadre.mdb").string()}));
}

TEST_F(SideWindowsTest, ByDefaultClosingRebindsTheMainWindowsTeams) {
    using corvane::Command;
    for (Command c : {Command::frmopt, Command::frmhelp, Command::frminfo, Command::frmpromo})
        EXPECT_TRUE(corvane::Frmbase::hasOpener(c)) << static_cast<int>(c);
    // Connecting again without a callback replaces the recording one from SetUp with the program's
    // own refresh, which is what this test is about.
    corvane::connect_side_windows(*main_);
    corvane::frmopt* opt = openSettings();
    dialogs::DialogResponder noDialogs;
    auto* list = child<QListWidget>(opt, "File1");
    list->setCurrentItem(list->findItems(QStringLiteral("Squadre2001.mdb"), Qt::MatchExactly).front());
    child<QPushButton>(opt, "Command1")->click();
    child<QPushButton>(opt, "Command2")->click();
    EXPECT_FALSE(opt->isLoaded());
    // The data control must point to the new archive and have reopened its records; a changed name
    // alone would leave the pickers on the old teams.
    EXPECT_EQ(main_->Data1->DatabaseName, QString::fromStdString((folder_ / "Squadre2001.mdb").string()));
    EXPECT_NE(main_->Data1->Recordset(), nullptr);
    EXPECT_TRUE(noDialogs.shown().empty());
}

TEST_F(SideWindowsTest, ChoosingTheArchiveInUseChangesNothing) {
    corvane::frmopt* opt = openSettings();
    auto* list = child<QListWidget>(opt, "File1");
    child<QPushButton>(opt, "Command1")->click(); // nothing selected
    // The tick tells the cases apart: a real change of archive clears it, as in
    // OkWritesExactlyTheRowsItOwns, so its staying shows the click did nothing.
    EXPECT_TRUE(child<QCheckBox>(opt, "chkteamsdef")->isChecked());
    list->setCurrentItem(list->findItems(QStringLiteral("Squadre.mdb"), Qt::MatchExactly).front());
    child<QPushButton>(opt, "Command1")->click();
    EXPECT_EQ(child<QLabel>(opt, "Label4")->text(), QStringLiteral("Squadre.mdb"));
    EXPECT_TRUE(child<QCheckBox>(opt, "chkteamsdef")->isChecked());
}

TEST_F(SideWindowsTest, EveryClosingRefreshesTheTeamPickers) {
    // Whether or not it had disabled the main window (a bet-slip window may keep it so).
    main_->setEnabled(false);
    openSettings()->close();
    // Enabled again so that the second opening takes the ordinary path, where the settings window
    // disables it itself. Two closings must give two entries in all.
    main_->setEnabled(true);
    openSettings()->close();
    EXPECT_EQ(refreshed_.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Help window.

TEST_F(SideWindowsTest, HelpIndexAndPages) {
    dialogs::DialogResponder noDialogs;
    corvane::side_windows().showHelp();
    corvane::frmhelp* help = corvane::side_windows().help.get();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral(" Help"));
    EXPECT_EQ(forms::formGeometryTw(help), forms::formGeometryTw(main_));
    // Unlike the settings and information windows, the help window leaves the main window usable.
    EXPECT_TRUE(main_->isEnabled());
    auto* box = child<QTextBrowser>(help, "RichTextBox1");
    EXPECT_FALSE(box->isVisible());
    screenshot(help, "frmhelp_index");

    // Two columns, top to bottom.
    const std::vector<int> left = {0, 1, 2, 3, 16, 17, 4, 18, 5, 6, 7};
    const std::vector<int> right = {19, 8, 9, 10, 20, 11, 12, 21, 22, 13, 14, 15};
    // The name is built in a temporary string that lives until the call to child() has returned,
    // so its c_str() is valid for the search but must not be kept.
    auto label = [&](int i) { return child<QLabel>(help, ("Label1_" + std::to_string(i)).c_str()); };
    for (const std::vector<int>* column : {&left, &right}) {
        for (std::size_t r = 0; r < column->size(); ++r) {
            QLabel* here = label((*column)[r]);
            EXPECT_EQ(here->x(), label((*column)[0])->x());
            if (r > 0) {
                // Strictly greater, so two captions at the same height fail as well as two in the
                // wrong order.
                EXPECT_GT(here->y(), label((*column)[r - 1])->y());
            }
        }
    }
    EXPECT_GT(label(19)->x(), label(0)->x());
    EXPECT_EQ(label(4)->text(), QStringLiteral("Filtri AND e correzione d'errore"));
    EXPECT_EQ(label(21)->text(), QStringLiteral("Riduzione immediata dall'integrale"));

    struct Page {
        int topic;
        const char* starts;
    };
    // The first topic, the last one, and one whose title has an accented letter, which would show
    // a wrong decoding of the page.
    const Page pages[] = {{0, "Introduzione"}, {22, "Files NTP"}, {3, "Consecutività"}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.topic);
        help->Label1_Click(p.topic);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->toPlainText().startsWith(QString::fromUtf8(p.starts)))
            << box->toPlainText().left(40).toStdString();
        // The margin is taken off in twips before the one conversion to pixels. 200 twips are 13
        // 1/3 pixels at 96 dpi, so converting the two parts separately could be a pixel out.
        EXPECT_EQ(box->width(), forms::twipsToPx(forms::formGeometryTw(help).width() - 200));
        child<QPushButton>(help, "Command1")->click();
        EXPECT_FALSE(box->isVisible());
    }
    // Left open on purpose: the next step needs a page on show to tell whether showHelp() keeps it
    // or goes back to the index.
    help->Label1_Click(22);
    screenshot(help, "frmhelp_page22");

    // Showing it again brings it to the front on the page it shows.
    corvane::side_windows().showHelp();
    EXPECT_EQ(corvane::side_windows().help.get(), help);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("Files NTP")));

    // A missing page is said so in the box.
    fs::remove(folder_ / "man7.rtf");
    help->Label1_Click(7);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("man7.rtf")));
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("non è disponibile")));
    // The missing page too was reported in the box alone, without a message window.
    EXPECT_TRUE(noDialogs.shown().empty());

    child<QPushButton>(help, "Command2")->click();
    EXPECT_FALSE(help->isLoaded());
}

TEST_F(SideWindowsTest, EveryTopicHasItsPage) {
    // The files are checked by themselves first, so a page missing from the folder is told apart
    // from one that is there but opens with the wrong title.
    for (int i = 0; i < corvane::frmhelp::kTopics; ++i) {
        SCOPED_TRACE(i);
        const QString file = corvane::frmhelp::pageFile(i);
        EXPECT_TRUE(file.endsWith(QStringLiteral("man%1.rtf").arg(i)));
        EXPECT_TRUE(fs::exists(file.toStdString()));
    }
    corvane::side_windows().showHelp();
    corvane::frmhelp* help = corvane::side_windows().help.get();
    auto* box = child<QTextBrowser>(help, "RichTextBox1");
    for (int i = 0; i < corvane::frmhelp::kTopics; ++i) {
        SCOPED_TRACE(i);
        help->Label1_Click(i);
        // Each page opens with its topic's caption as title.
        EXPECT_EQ(box->document()->begin().text(), corvane::frmhelp::topicCaption(i));
    }
}

// ---------------------------------------------------------------------------------------------
// Product-line and information windows.

TEST_F(SideWindowsTest, ProductLineShowsTheProgramsPicture) {
    corvane::side_windows().showPromo();
    corvane::frmpromo* promo = corvane::side_windows().promo.get();
    ASSERT_NE(promo, nullptr);
    // The program's picture of its line, seen at its two ends.
    EXPECT_TRUE(fs::exists(folder_ / "promo.svg"));
    screenshot(promo, "frmpromo_top");
    child<QPushButton>(promo, "Command2")->click();
    screenshot(promo, "frmpromo_bottom");
    promo->close();
    corvane::side_windows().showPromo();
    // Closing does not discard the window object: the second showPromo() must bring back the same
    // one, so pointers taken earlier still hold.
    EXPECT_EQ(corvane::side_windows().promo.get(), promo);
}

TEST_F(SideWindowsTest, SideWindowsHaveAFixedSizeAndTheProgramsIcon) {
    // A null icon has the cache key 0, so without this check the comparisons below would pass with
    // no icon at all.
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    corvane::side_windows().showPromo();
    corvane::side_windows().showHelp();
    corvane::side_windows().showInfo();
    for (QWidget* w : std::initializer_list<QWidget*>{corvane::side_windows().promo.get(),
                                                      corvane::side_windows().help.get(),
                                                      corvane::side_windows().info.get()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Equal smallest and largest sizes are how a Qt window is kept from being resized.
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
    // Closed first because it keeps the main window disabled; the settings window then opens over
    // an enabled one, as in normal use.
    corvane::side_windows().info.get()->close();
    corvane::frmopt* opt = openSettings();
    EXPECT_EQ(opt->minimumSize(), opt->maximumSize());
    EXPECT_EQ(opt->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST_F(SideWindowsTest, InformationWindowShowsTheProgramsLinesOverItsMainWindow) {
    corvane::side_windows().showInfo();
    corvane::frminfo* info = corvane::side_windows().info.get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(child<QLabel>(info, "Label4")->text(),
              QStringLiteral("Per informazioni, assistenza ed aggiornamenti rivolgersi a:"));
    EXPECT_TRUE(fs::exists(folder_ / "info.svg"));
    // Opened over the program's main window, which it keeps disabled.
    EXPECT_FALSE(main_->isEnabled());
    screenshot(info, "frminfo");
    info->close();
    EXPECT_TRUE(main_->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Progress window.

TEST_F(SideWindowsTest, ProgressWindowRebuildsTheColumnListAndGivesBackTheMainWindow) {
    dialogs::DialogResponder noDialogs;
    corvane::Module1& m = corvane::model();
    // Set to 0 beforehand so that the -1 found at the end can only come from this run.
    m.stampa_ok = 0;
    // A local object and not one of side_windows(): it is destroyed when the test body ends,
    // before TearDown shuts the program down under it.
    corvane::frmbar bar(main_);
    // Loading alone creates the native window and places it without starting the work, so position
    // and parent can be checked while the window still exists.
    bar.load();
    EXPECT_EQ(bar.pos(), main_->pos() + QPoint(forms::twipsToPx(2800), forms::twipsToPx(2400)));
    EXPECT_EQ(bar.windowHandle()->transientParent(), main_->windowHandle())
        << "it stays above the main window";
    screenshot(&bar, "frmbar");
    bar.show();
    bar.activate(); // the work runs on activation and ends with the unload
    EXPECT_FALSE(bar.isLoaded());
    EXPECT_EQ(m.stampa_ok, -1);
    // n_fin[0] is read after the work, and the bar ends one step short of its maximum: with 10
    // columns it would run to 11 and stop at 10.
    EXPECT_EQ(bar.bar()->maximum(), m.n_fin[0] + 1);
    EXPECT_EQ(bar.bar()->value(), m.n_fin[0]);
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(noDialogs.shown().empty());
}

} // namespace
