// The side windows of Vendaro's main window, off-screen, on a temporary copy of the program
// folder: the settings window's checks, what "&Ok" writes into "vds.ini" and how its closing
// hands the teams back to the main window; the help window's pages, the information window and
// the product-line picture's scroll stops. With TARVEL_SCREENSHOT_DIR set, each window is also
// saved there as a PNG.

#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "testing/program.h"
#include "testing/sidewin.h"
#include "testing/testapp.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/settings/Settings.h"
#include "vendaro/core/tests/program_folder.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/core/ui/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace {

using forms::testing::child;
using Rows = sidewin::testing::SettingsRows;

class SideWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::setDpiOverride(96);
        closings_.clear();
        folder_ = vendaro::testing::freshRun("side");
        sidewin::testing::addTeamsArchives(folder_);
        dialogs::DialogResponder noDialogs;
        main_ = program::testing::startPastTheSplash(&vendaro::Main, &vendaro::windows, folder_);
        ASSERT_NE(main_, nullptr);
        vendaro::connect_side_windows(*main_, [this](bool changed) { closings_.push_back(changed); });
    }
    void TearDown() override {
        vendaro::side_windows().close();
        vendaro::shutdown();
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
        forms::setDpiOverride(0);
    }

    Rows rows() const { return sidewin::testing::settingsRows((folder_ / "vds.ini").string()); }

    static void screenshot(QWidget* w, const char* name) {
        forms::testing::saveScreenshot(w, QStringLiteral("vendaro_") + QString::fromUtf8(name));
    }

    vendaro::frmopt* openSettings() {
        vendaro::side_windows().showOpt();
        vendaro::frmopt* opt = vendaro::side_windows().opt.get();
        EXPECT_NE(opt, nullptr);
        return opt;
    }

    void chooseArchive(vendaro::frmopt* opt, const char* name) {
        auto* list = child<QListWidget>(opt, "File1");
        const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        child<QPushButton>(opt, "Command1")->click();
    }

    fs::path folder_;
    vendaro::Frmbase* main_ = nullptr;
    std::vector<bool> closings_; // what each closing told the main window: the database changed
};

// ---------------------------------------------------------------------------------------------
// Settings window.

TEST_F(SideWindowsTest, SettingsOpenOnTheSlipTabFilledFromTheModel) {
    dialogs::DialogResponder noDialogs;
    vendaro::model().xls_cella = 0;
    vendaro::model().xls_righe = false;
    vendaro::frmopt* opt = openSettings();
    EXPECT_TRUE(opt->isVisible());
    EXPECT_EQ(opt->windowTitle(), QStringLiteral("Opzioni"));
    EXPECT_EQ(opt->size(), forms::twipsSize(5385, 4515));
    EXPECT_EQ(opt->tab(), 3);
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(opt->pos(), main_->pos() + QPoint(forms::twipsToPx(2700), forms::twipsToPx(1500)));

    const std::pair<const char*, const char*> shown[] = {
        {"Text1", "1000"}, {"Text8", "1936,27"}, {"Text2", "1999"}, {"Text3", "2160"},
        {"Text4", "1585"}, {"Text5", "247"},     {"Text6", "1050"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(child<QLineEdit>(opt, name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(child<QLabel>(opt, "Label4")->text(), QStringLiteral("Squadre.mdb"));
    EXPECT_EQ(child<QLabel>(opt, "Label8")->text(), QStringLiteral("2000"));
    EXPECT_EQ(child<QLabel>(opt, "Label15")->text(), QStringLiteral("0,5164568"));
    EXPECT_TRUE(child<QCheckBox>(opt, "chkteamsdef")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(opt, "Check1")->isChecked());
    // Without one sign per cell the stored layout shows, disabled.
    EXPECT_FALSE(child<QCheckBox>(opt, "Check2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(opt, "Option2")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(opt, "Option1")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(opt, "Option2")->isEnabled());

    EXPECT_EQ(sidewin::testing::listed(child<QListWidget>(opt, "File1")),
              (QStringList{QStringLiteral("Squadre.mdb"), QStringLiteral("Squadre2001.mdb")}));

    sidewin::testing::shootTabs(opt, [opt](const char* name) { screenshot(opt, name); });
    EXPECT_TRUE(noDialogs.shown().empty());
}

// Every box's check: on each change (price, season) or when the box loses the focus (the slip
// positions), with the message of a refusal and the value the box keeps.
TEST_F(SideWindowsTest, BoxesAcceptOrRefuseWithTheirMessages) {
    vendaro::frmopt* opt = openSettings();
    const sidewin::testing::BoxCase table[] = {
        {"Text1", "1000", "1200", "1200", nullptr},
        {"Text1", "1000", "", "1000", "Valore non ammesso!"},
        {"Text1", "1000", "-5", "1000", "Valore non ammesso!"},
        {"Text2", "1999", "1998", "1998", nullptr},
        {"Text2", "1999", "", "1999", "Valore non ammesso!"},
        {"Text2", "1999", "anno", "1999", "Valore non ammesso!"},
        {"Text3", "2160", "12,7", "12", nullptr},
        {"Text3", "2160", "-0,5", "-1", nullptr},
        {"Text3", "2160", "8000", "8000", nullptr},
        {"Text3", "2160", "8001", "2160", "Valore non ammesso per la coordinata X!"},
        {"Text3", "2160", "abc", "2160", "Valore non ammesso per la coordinata X!"},
        {"Text4", "1585", "-8000", "-8000", nullptr},
        {"Text4", "1585", "-8001", "1585", "Valore non ammesso per la coordinata Y!"},
        {"Text4", "1585", "", "1585", "Valore non ammesso per la coordinata Y!"},
        {"Text5", "247", "400", "400", nullptr},
        {"Text5", "247", "401", "247", "Valore non ammesso per la distanza tra i segni!"},
        {"Text5", "247", "-1", "247", "Valore non ammesso per la distanza tra i segni!"},
        {"Text6", "1050", "2000", "2000", nullptr},
        {"Text6", "1050", "0", "0", nullptr},
        {"Text6", "1050", "2001", "1050", "Valore non ammesso per la distanza orizzontale tra i segni '0'!"},
    };
    for (const sidewin::testing::BoxCase& c : table) {
        // The price and the season are checked on every change, the slip positions on leaving.
        const std::string box = c.box;
        sidewin::testing::checkBox(opt, c, box != "Text1" && box != "Text2");
    }
    EXPECT_EQ(child<QLabel>(opt, "Label8")->text(), QStringLiteral("2000"));
}

// The euro label: the price divided by the factor, its text cut to 9 characters; empty for a
// factor of 0, an empty factor or one that is no number (which empties the box too).
TEST_F(SideWindowsTest, EuroLabelFollowsPriceAndFactor) {
    vendaro::frmopt* opt = openSettings();
    dialogs::DialogResponder ok{
        [](const dialogs::ShownDialog&) { return dialogs::Answer::ofButton(dialogs::vbOK); }};
    auto* price = child<QLineEdit>(opt, "Text1");
    auto* factor = child<QLineEdit>(opt, "Text8");
    auto* euro = child<QLabel>(opt, "Label15");
    struct Case {
        const char* price;
        const char* factor;
        const char* euro;
        const char* factorAfter;
        bool refused; // with "Valore non ammesso!"
    };
    // A factor the box cannot read whole is refused and the factor it held (7) stays; under
    // Italian settings "." groups thousands, so "1936.27" and "2.5" are no numbers.
    const Case table[] = {
        {"800", "2,5", "320", "2,5", false},     {"1000", "3", "333,33333", "3", false},
        {"1000", "0", "", "0", false},           {"1000", "", "", "", false},
        {"1000", "x", "142,85714", "7", true},   {"1000", "1936.27", "142,85714", "7", true},
        {"1000", "2.5", "142,85714", "7", true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::string(c.price) + " / \"" + c.factor + "\"");
        factor->setText(QStringLiteral("7"));
        price->setText(QString::fromUtf8(c.price));
        const std::size_t before = ok.shown().size();
        factor->setText(QString::fromUtf8(c.factor));
        EXPECT_EQ(euro->text(), QString::fromUtf8(c.euro));
        EXPECT_EQ(factor->text(), QString::fromUtf8(c.factorAfter));
        ASSERT_EQ(ok.shown().size(), before + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(ok.last().text, QStringLiteral("Valore non ammesso!"));
            EXPECT_EQ(ok.last().title, QStringLiteral("AVVERTENZA"));
            EXPECT_EQ(factor->selectedText(), QStringLiteral("7"));
        }
        // A price typed while the factor is 0 or empty leaves the label empty too.
        price->setText(QStringLiteral("900"));
        if (QString::fromUtf8(c.euro).isEmpty()) {
            EXPECT_EQ(euro->text(), QString());
        }
    }

    // Typed key by key over the factor the box shows, "1936.27" is refused at the "." that
    // leaves no number, and the factor shown before stays whole: no "27" is left.
    factor->setText(QStringLiteral("1936,27"));
    factor->setFocus();
    factor->selectAll();
    const std::size_t before = ok.shown().size();
    QTest::keyClicks(factor, QStringLiteral("1936."));
    ASSERT_EQ(ok.shown().size(), before + 1);
    EXPECT_EQ(factor->text(), QStringLiteral("1936,27"));
    EXPECT_EQ(factor->selectedText(), QStringLiteral("1936,27"));
}

TEST_F(SideWindowsTest, OkWritesTheRowsOfVdsIniAndTheModelReadsThemBack) {
    struct Case {
        const char* what;
        bool newDefault;
        bool emptyFactor;
        bool badX; // X set by code to a text that is no number: no slip row is written
        Rows changed;
    };
    const Case cases[] = {
        {"new default database",
         true,
         false,
         false,
         {{1, " 950"},
          {2, "Squadre2001.mdb"},
          {3, "1"},
          {4, " 1995"},
          {5, " 2000"},
          {6, "-300"},
          {7, " 250"},
          {8, " 790"},
          {9, " 0"},
          {13, "2000.5"}, // typed "2000,5": stored with "."
          {14, "0"},
          {15, "True"},
          {16, "1"}}},
        {"database in use only, factor emptied, X no number",
         false,
         true,
         true,
         {{1, " 950"}, {4, " 1995"}, {14, "0"}, {15, "True"}, {16, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const Rows before = rows();
        ASSERT_EQ(before.size(), 16u);
        vendaro::frmopt* opt = openSettings();
        dialogs::DialogResponder noDialogs;

        chooseArchive(opt, "Squadre2001.mdb");
        EXPECT_EQ(child<QLabel>(opt, "Label4")->text(), QStringLiteral("Squadre2001.mdb"));
        EXPECT_FALSE(child<QCheckBox>(opt, "chkteamsdef")->isChecked());
        child<QCheckBox>(opt, "chkteamsdef")->setChecked(c.newDefault);
        child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("950"));
        child<QLineEdit>(opt, "Text8")->setText(c.emptyFactor ? QString() : QStringLiteral("2000,5"));
        child<QLineEdit>(opt, "Text2")->setText(QStringLiteral("1995"));
        child<QLineEdit>(opt, "Text3")->setText(c.badX ? QStringLiteral("x") : QStringLiteral("2000"));
        child<QLineEdit>(opt, "Text4")->setText(QStringLiteral("-300"));
        child<QLineEdit>(opt, "Text5")->setText(QStringLiteral("250"));
        child<QLineEdit>(opt, "Text6")->setText(QStringLiteral("790"));
        child<QCheckBox>(opt, "Check1")->setChecked(false);
        // Unticking one sign per cell selects the signs by rows, whatever was selected.
        child<QRadioButton>(opt, "Option2")->setChecked(true);
        child<QCheckBox>(opt, "Check2")->setChecked(false);
        EXPECT_TRUE(child<QRadioButton>(opt, "Option1")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(opt, "Option1")->isEnabled());
        child<QCheckBox>(opt, "Check3")->setChecked(true);
        child<QPushButton>(opt, "Command2")->click();

        Rows expected = before;
        for (const auto& [row, value] : c.changed)
            expected[row] = value;
        EXPECT_EQ(rows(), expected);

        const vendaro::Module1& m = vendaro::model();
        EXPECT_EQ(m.prezzo, 950);
        EXPECT_FLOAT_EQ(m.prezzo_euro, c.emptyFactor ? 1936.27f : 2000.5f);
        EXPECT_EQ(m.sqd_file, "Squadre2001.mdb");
        EXPECT_EQ(m.sqd_def, c.newDefault ? 1 : 0);
        EXPECT_EQ(m.stag_ini, 1995);
        EXPECT_EQ(m.sch_x, c.badX ? 2160 : 2000);
        EXPECT_EQ(m.sch_y, c.badX ? 1585 : -300);
        EXPECT_EQ(m.sch_conc, c.badX ? 1 : 0);
        EXPECT_EQ(m.xls_cella, 0);
        EXPECT_TRUE(m.xls_righe);
        EXPECT_EQ(m.xls_vis, 1);
        EXPECT_FALSE(opt->isLoaded());
        EXPECT_TRUE(main_->isEnabled());
        EXPECT_EQ(closings_, std::vector<bool>{true});
        EXPECT_TRUE(noDialogs.shown().empty());

        // Start-up reads what was written.
        vendaro::Module1 read;
        vendaro::ini_load(read, folder_.string() + "/");
        EXPECT_EQ(read.prezzo, 950);
        EXPECT_EQ(read.sqd_file, c.newDefault ? "Squadre2001.mdb" : "Squadre.mdb");
        EXPECT_EQ(read.stag_ini, 1995);
        EXPECT_EQ(read.sch_x, m.sch_x);
        EXPECT_EQ(read.sch_dist0, c.badX ? 1050 : 790);
        EXPECT_FLOAT_EQ(read.prezzo_euro, m.prezzo_euro);
        EXPECT_TRUE(read.xls_righe);
        EXPECT_EQ(read.xls_vis, 1);
    }
}

// "&Ok" writes every row or none, and the model changes only once the table is written; a
// database that is not a bare "Squad*.mdb" of the program folder is never stored.
TEST_F(SideWindowsTest, OkRefusesWhatItCannotStoreAndChangesNothing) {
    struct Case {
        const char* what;
        const char* archive; // in use when the window opens, as the default
        const char* spoil;   // run on "vds.ini" before the window opens
        const char* message;
        int tab;
    };
    const Case cases[] = {
        {"row 16 missing", "Squadre.mdb", "DELETE FROM tab_ini WHERE ID_param = 16",
         "Impossibile salvare le impostazioni nel file", 3},
        // SQLite rolls the transaction back itself, as on a full disk, after rows 1, 13 and 4.
        {"a trigger refuses row 5", "Squadre.mdb",
         "CREATE TRIGGER keep BEFORE UPDATE ON tab_ini WHEN NEW.ID_param = 5 "
         "BEGIN SELECT RAISE(ROLLBACK, 'schedina bloccata'); END",
         "Impossibile salvare le impostazioni nel file", 3},
        {"database in another folder", "../Squadre.mdb", "", "L'archivio squadre \"../Squadre.mdb\"", 0},
        {"database missing", "Squadre1999.mdb", "", "L'archivio squadre \"Squadre1999.mdb\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        db::Database::open((folder_ / "vds.ini").string()).executeScript(c.spoil);
        const Rows before = rows();
        vendaro::model().sqd_file = c.archive;
        vendaro::frmopt* opt = openSettings();
        child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("950"));
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(opt, "Command2")->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.last().text.startsWith(QString::fromUtf8(c.message))) << r.last().text.toStdString();
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(vendaro::model().prezzo, 1000);
        EXPECT_EQ(vendaro::model().sqd_file, c.archive);
        EXPECT_TRUE(opt->isLoaded()) << "the window stays open to try again or cancel";
        EXPECT_EQ(opt->tab(), c.tab);
        EXPECT_TRUE(closings_.empty());
    }
}

TEST_F(SideWindowsTest, DefaultThenCancelStoresNothing) {
    const Rows before = rows();
    vendaro::frmopt* opt = openSettings();
    dialogs::DialogResponder noDialogs;
    child<QLineEdit>(opt, "Text3")->setText(QStringLiteral("100"));
    child<QLineEdit>(opt, "Text6")->setText(QStringLiteral("5"));
    child<QCheckBox>(opt, "Check1")->setChecked(false);
    child<QPushButton>(opt, "Command4")->click();
    // The program's own default of the horizontal distance of the marks.
    EXPECT_EQ(child<QLineEdit>(opt, "Text6")->text(), QStringLiteral("1050"));
    vendaro::model().sch_dist0 = 999;
    child<QPushButton>(opt, "Command3")->click();

    EXPECT_EQ(rows(), before);
    EXPECT_EQ(vendaro::model().sch_dist0, 999);
    EXPECT_FALSE(opt->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
    // The teams data is re-pointed on every closing, the lists kept.
    EXPECT_EQ(closings_, std::vector<bool>{false});
    openSettings();
    EXPECT_EQ(child<QLineEdit>(opt, "Text6")->text(), QStringLiteral("999"));
}

// Another teams database clears the team of every position (the lists are reloaded by the main
// window); the same one keeps them. Either way the cost label shows the integral at the price.
TEST_F(SideWindowsTest, ClosingHandsTheTeamsAndTheCostBackToTheMainWindow) {
    struct Case {
        const char* what;
        const char* archive;
        long long combInt;
        const char* price;
        bool changed;
        const char* cost;
    };
    const Case cases[] = {
        {"another database", "Squadre2001.mdb", 4096, "950", true, "Costo integrale: 3.891.200"},
        {"the same database", "Squadre.mdb", 16777216, "1000", false, "Costo integrale: 16.777.216.000"},
        {"past 15 digits", "Squadre.mdb", 16777216, "99999999", false,
         "Costo integrale: 1.677.721.583.222.784"},
        {"a price of 0", "Squadre.mdb", 4096, "0", false, "Costo integrale: 0"},
        {"no integral", "Squadre.mdb", 0, "950", false, "Costo integrale: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        vendaro::Module1& m = vendaro::model();
        m.comb_int = static_cast<vendaro::Long>(c.combInt);
        for (std::size_t p = 1; p <= 12; ++p) {
            m.sqd_id(p) = static_cast<vendaro::Long>(p + 1);
            m.sqd_id_snap(p) = static_cast<vendaro::Long>(p + 1);
        }
        vendaro::frmopt* opt = openSettings();
        dialogs::DialogResponder noDialogs;
        if (std::string(c.archive) != "Squadre.mdb") chooseArchive(opt, c.archive);
        child<QLineEdit>(opt, "Text1")->setText(QString::fromUtf8(c.price));
        child<QPushButton>(opt, "Command2")->click();
        EXPECT_EQ(closings_, std::vector<bool>{c.changed});
        EXPECT_EQ(m.sqd_id(7), c.changed ? 1 : 8);
        EXPECT_EQ(m.sqd_id_snap(7), 8) << "the snapshot keeps the developed teams";
        EXPECT_EQ(main_->Label9->text(), QString::fromUtf8(c.cost));
    }
}

// As the program runs: the main window's buttons and menu entries open the side windows, and
// closing the settings window re-points the main window's teams data, reloading the lists from
// another database (no entry selected) and keeping them and their choices otherwise.
TEST_F(SideWindowsTest, TheMainWindowOpensThemAndGetsItsTeamsBack) {
    vendaro::connect_side_windows(*main_);
    dialogs::DialogResponder noDialogs;
    vendaro::SideWindows& side = vendaro::side_windows();
    struct Opener {
        const char* what;
        std::function<void()> press;
        std::function<QWidget*()> window;
        bool disablesMain;
    };
    const Opener openers[] = {
        {"Command3", [this] { main_->Command3->click(); }, [&side] { return side.opt.get(); }, true},
        {"mnutoolsopt", [this] { main_->mnutoolsopt->trigger(); }, [&side] { return side.opt.get(); }, true},
        {"cmdhelp", [this] { main_->cmdhelp->click(); }, [&side] { return side.help.get(); }, false},
        {"mnuhelp", [this] { main_->mnuhelp->trigger(); }, [&side] { return side.help.get(); }, false},
        {"Command6", [this] { main_->Command6->click(); }, [&side] { return side.info.get(); }, true},
        {"mnuinfo", [this] { main_->mnuinfo->trigger(); }, [&side] { return side.info.get(); }, true},
        {"mnutarvelline", [this] { main_->mnutarvelline->trigger(); }, [&side] { return side.promo.get(); },
         false},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.what);
        o.press();
        QWidget* w = o.window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(main_->isEnabled(), !o.disablesMain);
        w->close();
        EXPECT_TRUE(main_->isEnabled());
    }

    // The other database names its second team otherwise.
    {
        db::Database d = db::Database::open((folder_ / "Squadre2001.mdb").string(),
                                            vendaro::connect(vendaro::PasswordKey::Teams));
        d.execute("UPDATE teams SET nome = 'ALTRA' WHERE ID_squadra = 2");
    }
    QComboBox* first = main_->teamList(1);
    first->setCurrentIndex(first->findText(QStringLiteral("BOLOGNA")));
    vendaro::sqd_leggi();
    EXPECT_EQ(vendaro::model().sqd_id(1), 3);

    // The same database: the lists and the choice stay.
    main_->Command3->click();
    child<QPushButton>(side.opt.get(), "Command2")->click();
    EXPECT_EQ(first->currentText(), QStringLiteral("BOLOGNA"));
    EXPECT_EQ(vendaro::model().sqd_id(1), 3);

    main_->Command3->click();
    chooseArchive(side.opt.get(), "Squadre2001.mdb");
    child<QPushButton>(side.opt.get(), "Command2")->click();
    EXPECT_TRUE(main_->Data1->DatabaseName.endsWith(QStringLiteral("/Squadre2001.mdb")));
    EXPECT_NE(first->findText(QStringLiteral("ALTRA")), -1);
    EXPECT_EQ(first->findText(QStringLiteral("BERGAMO")), -1);
    EXPECT_EQ(first->currentIndex(), -1);
    EXPECT_EQ(vendaro::model().sqd_id(1), 1);
    EXPECT_TRUE(noDialogs.shown().empty());
}

TEST_F(SideWindowsTest, EveryClosingHandsTheTeamsBack) {
    // Whether or not it had disabled the main window (a bet-slip window may keep it so).
    main_->setEnabled(false);
    openSettings()->close();
    main_->setEnabled(true);
    openSettings()->close();
    EXPECT_EQ(closings_.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Help window.

TEST_F(SideWindowsTest, HelpTopicsLoadTheirPages) {
    dialogs::DialogResponder noDialogs;
    main_->move(forms::twipsToPx(300), forms::twipsToPx(450));
    vendaro::side_windows().showHelp();
    vendaro::frmhelp* help = vendaro::side_windows().help.get();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral(" Help"));
    EXPECT_EQ(help->pos(), main_->pos());
    EXPECT_EQ(forms::formGeometryTw(help).size(), QSize(8970, 6315));
    EXPECT_TRUE(main_->isEnabled());
    auto* box = child<QTextBrowser>(help, "RichTextBox1");
    EXPECT_FALSE(box->isVisible());
    auto label = [&](int i) { return child<QLabel>(help, ("Label1_" + std::to_string(i)).c_str()); };
    EXPECT_EQ(label(21)->text(), QStringLiteral("Filtra per risultato"));
    EXPECT_EQ(label(21)->pos(), forms::twipsPoint(2205, 3255));
    EXPECT_EQ(label(15)->pos(), forms::twipsPoint(5670, 5100));
    screenshot(help, "frmhelp_index");

    // Every topic opens its own page, whose title is the topic's caption.
    for (int i = 0; i < vendaro::frmhelp::kTopics; ++i) {
        SCOPED_TRACE(i);
        help->Label1_Click(i);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->document()->begin().text(), help->caption(i));
    }
    help->Label1_Click(21);
    EXPECT_EQ(box->size(), forms::twipsSize(8770, 5215));
    screenshot(help, "frmhelp_page21");
    child<QPushButton>(help, "Command1")->click();
    EXPECT_FALSE(box->isVisible());
    help->Label1_Click(0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->document()->begin().text(), QStringLiteral("Introduzione"));
    EXPECT_TRUE(noDialogs.shown().empty());

    // A missing page is said so and the index stays.
    child<QPushButton>(help, "Command1")->click();
    fs::remove(folder_ / "man7.rtf");
    dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
    help->Label1_Click(7);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(
        r.last().text.startsWith(QStringLiteral("La pagina \"man7.rtf\" della guida non è disponibile.")));
    EXPECT_FALSE(box->isVisible());

    child<QPushButton>(help, "Command2")->click();
    EXPECT_FALSE(help->isLoaded());
}

// ---------------------------------------------------------------------------------------------
// Product-line and information windows.

TEST_F(SideWindowsTest, ProductLineShowsTheProgramsPicture) {
    vendaro::side_windows().showPromo();
    vendaro::frmpromo* promo = vendaro::side_windows().promo.get();
    ASSERT_NE(promo, nullptr);
    // The program's picture of its line, seen at its two ends.
    EXPECT_TRUE(fs::exists(folder_ / "promo.svg"));
    screenshot(promo, "frmpromo_top");
    child<QPushButton>(promo, "Command2")->click();
    screenshot(promo, "frmpromo_bottom");
    promo->close();
    vendaro::side_windows().showPromo();
    EXPECT_EQ(vendaro::side_windows().promo.get(), promo);
}

TEST_F(SideWindowsTest, InformationWindowShowsTheProgramsLinesOverItsMainWindow) {
    vendaro::side_windows().showInfo();
    vendaro::frminfo* info = vendaro::side_windows().info.get();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(fs::exists(folder_ / "info.svg"));
    EXPECT_EQ(child<QLabel>(info, "Label1")->text(),
              QStringLiteral("Vendaro+ è un programma della linea Tarvel per i sistemi Totosei"));
    EXPECT_EQ(child<QLabel>(info, "Label5")->text(), QStringLiteral("Servizio Clienti Linea Tarvel"));
    // Opened over the program's main window, which it keeps disabled.
    EXPECT_FALSE(main_->isEnabled());
    screenshot(info, "frminfo");
    info->close();
    EXPECT_TRUE(main_->isEnabled());
}

} // namespace
