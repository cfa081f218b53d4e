// Vendaro's start-up, off-screen: settings read, model reset, main window loaded hidden, the
// splash shown and the main window shown once the splash is closed; the model's procedures that
// work on the main window's controls.

#include "db/database.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/twips.h"
#include "testing/program.h"
#include "testing/testapp.h"
#include "testing/vb.h"
#include "vb/textfile.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/SystemFile.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/program_folder.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/core/ui/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = vendaro::testing::freshRun("startup"); }
    void TearDown() override {
        vendaro::shutdown();
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
    }
    QString folder() const { return QString::fromStdString(folder_.string()); }

    // Closes the splash with a key press and lets it go.
    static void closeSplash() {
        QTest::keyClick(vendaro::windows().splash.data(), Qt::Key_Space);
        forms::testing::settle();
    }

    // Whether the control or menu entry of the main window with this name is enabled.
    static bool enabled(const char* name) {
        return forms::testing::commandEnabled(*vendaro::windows().frmbase, QString::fromLatin1(name));
    }

    fs::path folder_;
};

// The two groups of commands, in the order the procedures switch them.
const char* const kBaseGroup[] = {
    "CmdSviluppo", "cmdpres", "cmdint",  "CmdPicc",  "CmdFiltriAnd", "cmdor",    "Cmdcons", "cmdform",
    "cmddists",    "cmdpar",  "cmdsimm", "Command1", "cmdseq",       "cmddistc", "mnuelab", "mnucond"};
const char* const kOutputGroup[] = {"mnufilesave", "mnuvissvil", "mnutoolsfind", "mnutoolsstat",
                                    "mnutoolsxls", "cmdsave",    "cmdshow",      "cmdfind",
                                    "cmdstat",     "cmdtoxls"};
const char* const kAlwaysOn[] = {"CmdNew",       "CmdOpen",  "cmdauto",  "cmdsqd",       "cmdcol",
                                 "Command3",     "cmdhelp",  "Command6", "Command2",     "Command4",
                                 "Command7",     "Command8", "Command9", "mnufile",      "mnutools",
                                 "mnutoolspicc", "mnuhelp",  "mnuinfo",  "mnutarvelline"};

TEST_F(StartupTest, SplashThenMainWindow) {
    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(vendaro::Main(folder()));

    const vendaro::Module1& m = vendaro::model();
    EXPECT_EQ(m.app_path, folder_.string() + "/");
    EXPECT_EQ(m.sist_nome, "Nuovo.vdz");
    EXPECT_EQ(m.arc_nome, "arc_vd.mdb");
    EXPECT_EQ(m.titolo, "Vendaro+ v1.0");
    EXPECT_EQ(m.prezzo, 1000);
    EXPECT_EQ(m.sqd_file, "Squadre.mdb");
    EXPECT_FLOAT_EQ(m.prezzo_euro, 1936.27f);
    EXPECT_EQ(m.segni_txt(4), "M");
    EXPECT_EQ(m.segni_cod(3), 3);
    EXPECT_EQ(m.onoff(1), "On");
    EXPECT_TRUE(m.da_elab);
    EXPECT_EQ(m.n_col, 0);
    EXPECT_EQ(m.distc_modo, 0);
    EXPECT_EQ(m.rid_gar, 3);
    EXPECT_FALSE(m.cond_diff());

    vendaro::Frmbase* main = vendaro::windows().frmbase;
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLoaded());
    EXPECT_FALSE(main->isVisible());
    QPointer<vendaro::frmSplash> splash = vendaro::windows().splash;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), forms::twipsSize(4710, 3735));

    closeSplash();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendaro+ v1.0:  Nuovo.vdz"));
    EXPECT_FALSE(splash); // gone
    EXPECT_TRUE(noDialogs.shown().empty());

    // The design states: only the commands that need nothing are enabled.
    for (const char* name : kBaseGroup)
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : kOutputGroup)
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : kAlwaysOn)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(main->Check1.count(), 48);
    EXPECT_EQ(main->TxtPic.count(), 48);
    EXPECT_FALSE(main->TxtPic[47]->isEnabled());
    EXPECT_EQ(main->Combo1.count(), 12);
    EXPECT_EQ(main->Label4[11]->text(), QStringLiteral("0%"));
    EXPECT_EQ(main->Label5->text(), QStringLiteral("Combinazioni integrali: 0"));
    EXPECT_EQ(main->Chkpicc->text(), QStringLiteral("Disabilitato"));
    EXPECT_TRUE(main->Option2->isChecked());
}

// The shipped settings start the program under any regional settings.
TEST_F(StartupTest, ShippedSettingsLoadUnderAnyRegionalSettings) {
    for (const vb::Regional r : {vb::Regional{U'.', U','}, vb::Regional{U',', U'\u202F'}}) {
        SCOPED_TRACE(static_cast<int>(r.group));
        TearDown();
        SetUp();
        vb::setRegional(r);
        dialogs::DialogResponder noDialogs;
        ASSERT_TRUE(vendaro::Main(folder()));
        EXPECT_FLOAT_EQ(vendaro::model().prezzo_euro, 1936.27f);
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

// A command that no part of the program connects would open nothing, silently: after start-up
// every command of the main window has its opener.
TEST_F(StartupTest, EveryCommandHasItsOpener) {
    using vendaro::Command;
    dialogs::DialogResponder noDialogs;
    vendaro::Frmbase::clearOpeners(); // only what this start-up registers counts
    ASSERT_TRUE(vendaro::Main(folder()));
    program::testing::expectEveryCommandConnected<vendaro::Frmbase, Command>({});
}

TEST_F(StartupTest, ClickOnThePictureClosesTheSplashOnce) {
    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(vendaro::Main(folder()));
    QPointer<vendaro::frmSplash> splash = vendaro::windows().splash;
    auto* logo = splash->findChild<QWidget*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    QTest::mouseClick(logo, Qt::LeftButton);
    forms::testing::settle();
    EXPECT_FALSE(splash);
    EXPECT_TRUE(vendaro::windows().frmbase->isVisible());
}

// A crash while "Apri" copies the chosen file, or while the export or a save writes its temporary
// file in the program folder, leaves that file; the next start removes it and keeps those of a
// run still going.
TEST_F(StartupTest, TheNextStartRemovesWhatKilledCommandsLeft) {
    const std::string app = folder_.string() + "/";
    vb::testing::writeLargeFile(folder_ / "grande.vdz", 64);
    ASSERT_TRUE(vb::testing::killWhenMade(folder_.string(), "sist.mdb.tmp", [&] {
        program::loadPasswords<vendaro::PasswordKey>(app);
        auto m = std::make_unique<vendaro::Module1>();
        m->app_path = app;
        vendaro::open_system(*m, app + "grande.vdz");
    }));
    ASSERT_FALSE(vb::testing::tempNames(folder_).empty());
    // Left by a killed export and a killed save, and one of a run still going (this one).
    std::ofstream(folder_ / "nuovo.xlsx.tmp99999999-1") << "resto";
    std::ofstream(folder_ / "Nuovo.vdz.tmp99999999-2.tmp99999999-3.Ab12cD") << "resto";
    const std::string running = fs::path(vb::tempPathBeside(app + "nuovo.xlsx")).filename().string();
    std::ofstream(folder_ / running) << "in corso";

    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(vendaro::Main(folder()));
    EXPECT_EQ(vb::testing::tempNames(folder_), std::set<std::string>{running});
}

// A row 2 naming no teams database of the program folder (here a link to a file elsewhere): the
// shipped one, with a notice, and its teams in the lists.
TEST_F(StartupTest, TeamsDatabaseOutsideTheFolderGivesTheShippedOne) {
    fs::create_directory(folder_ / "altro");
    fs::copy_file(folder_ / "Squadre.mdb", folder_ / "altro" / "Squadre.mdb");
    fs::create_symlink(folder_ / "altro" / "Squadre.mdb", folder_ / "SquadreAltro.mdb");
    db::Database::open((folder_ / "vds.ini").string())
        .execute("UPDATE tab_ini SET param = 'SquadreAltro.mdb' WHERE ID_param = 2");
    dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
    ASSERT_TRUE(vendaro::Main(folder()));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(r.last().text, QStringLiteral("L'archivio squadre \"SquadreAltro.mdb\" indicato nel file delle "
                                            "impostazioni \"vds.ini\" non è utilizzabile: viene usato "
                                            "l'archivio \"Squadre.mdb\" fornito con il programma."));
    EXPECT_EQ(vendaro::model().sqd_file, "Squadre.mdb");
    EXPECT_EQ(vendaro::model().sqd_def, 0);
    EXPECT_EQ(vendaro::windows().frmbase->Data1->DatabaseName,
              QString::fromStdString((folder_ / "Squadre.mdb").string()));
    EXPECT_GT(vendaro::windows().frmbase->teamList(1)->count(), 1);
}

TEST_F(StartupTest, UnreadableSettingsEndStartUpWithAMessage) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        bool fileStays;
        const char* names = "vds.ini";
    };
    const auto set = [](const char* sql) {
        return [sql](const fs::path& d) { db::Database::open((d / "vds.ini").string()).execute(sql); };
    };
    const Case cases[] = {
        {"missing", [](const fs::path& d) { fs::remove(d / "vds.ini"); }, false},
        {"not a database",
         [](const fs::path& d) {
             fs::remove(d / "vds.ini");
             std::FILE* f = std::fopen((d / "vds.ini").c_str(), "wb");
             std::fputs("[settings]\nprezzo=1000\n", f);
             std::fclose(f);
         },
         true},
        {"missing row", set("DELETE FROM tab_ini WHERE ID_param = 9"), true, "manca la riga 9"},
        {"value that cannot be read", set("UPDATE tab_ini SET param = 'molti' WHERE ID_param = 13"), true,
         "riga 13"},
        // A value the settings window would refuse, reported as a missing row is.
        {"negative price", set("UPDATE tab_ini SET param = '-800' WHERE ID_param = 1"), true,
         "riga 1 (-800)"},
        {"switch of 200", set("UPDATE tab_ini SET param = '200' WHERE ID_param = 14"), true, "riga 14 (200)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.spoil(folder_);
        const auto before =
            fs::exists(folder_ / "vds.ini") ? fs::last_write_time(folder_ / "vds.ini") : fs::file_time_type();
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(vendaro::Main(folder()));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().icon, dialogs::vbCritical);
        EXPECT_TRUE(r.last().text.contains(QStringLiteral("vds.ini"))) << r.last().text.toStdString();
        EXPECT_TRUE(r.last().text.contains(QString::fromUtf8(c.names))) << r.last().text.toStdString();
        EXPECT_EQ(vendaro::windows().frmbase, nullptr);
        EXPECT_FALSE(vendaro::windows().splash);
        // Nothing is written: a missing file stays missing, a present one untouched.
        ASSERT_EQ(fs::exists(folder_ / "vds.ini"), c.fileStays);
        if (c.fileStays) {
            EXPECT_EQ(fs::last_write_time(folder_ / "vds.ini"), before);
        }
    }
}

TEST_F(StartupTest, CommandGroupsSwitchByRule) {
    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(vendaro::Main(folder()));
    closeSplash();

    vendaro::cond_on();
    for (const char* name : kBaseGroup)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_FALSE(enabled("cmdshow")); // only out_on enables the display
    vendaro::out_on();
    for (const char* name : kOutputGroup)
        EXPECT_TRUE(enabled(name)) << name;
    vendaro::cond_off();
    for (const char* name : kBaseGroup)
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(enabled("cmdshow"));
    EXPECT_TRUE(enabled("cmdsave"));
    // A window enabled again (a tool window closing) leaves the menu as the code set it.
    vendaro::windows().frmbase->setEnabled(false);
    vendaro::windows().frmbase->setEnabled(true);
    EXPECT_FALSE(enabled("mnucond"));
    EXPECT_FALSE(vendaro::windows().frmbase->mnucond->isEnabled());
    vendaro::cond_on();
    EXPECT_FALSE(enabled("cmdshow")); // keeps the state cond_off gave it
    vendaro::out_on();
    vendaro::out_off();
    for (const char* name : kOutputGroup)
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : kAlwaysOn)
        EXPECT_TRUE(enabled(name)) << name;

    // Each activation switches the outputs by da_elab.
    vendaro::model().da_elab = false;
    vendaro::windows().frmbase->markInactive();
    vendaro::windows().frmbase->activate();
    EXPECT_TRUE(enabled("cmdfind"));
    vendaro::model().da_elab = true;
    vendaro::windows().frmbase->markInactive();
    vendaro::windows().frmbase->activate();
    EXPECT_FALSE(enabled("cmdfind"));
}

TEST_F(StartupTest, BoxesAndTeamListsAreReadIntoTheModel) {
    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(vendaro::Main(folder()));
    vendaro::Frmbase* f = vendaro::windows().frmbase;
    vendaro::Module1& m = vendaro::model();

    // A box holds at most three characters. The texts are written as code that rewrites many
    // boxes writes them, with busy raised, so that the boxes' own handler keeps out.
    m.busy = true;
    f->percBox(1, 1)->setText(QStringLiteral("3.5"));
    f->percBox(1, 2)->setText(QStringLiteral("2.5"));
    f->percBox(12, 4)->setText(QStringLiteral("abc"));
    f->percBox(7, 3)->setText(QStringLiteral("100"));
    m.busy = false;
    m.picchetto(12, 4) = 9;
    vendaro::picc_leggi();
    EXPECT_EQ(m.picchetto(1, 1), 4);
    EXPECT_EQ(m.picchetto(1, 2), 2);
    EXPECT_EQ(m.picchetto(12, 4), 0);
    EXPECT_EQ(m.picchetto(7, 3), 100);
    EXPECT_EQ(m.picchetto(7, 2), 0);

    // A list with no entry selected gives no team (1).
    QComboBox* list = f->teamList(4);
    list->clear();
    list->addItem(QString(), 1);
    list->addItem(QStringLiteral("ROMA"), 15);
    list->addItem(QStringLiteral("LAZIO"), 57);
    list->setCurrentIndex(-1);
    m.sqd_id(4) = 99;
    vendaro::sqd_leggi();
    EXPECT_EQ(m.sqd_id(4), 1);
    list->setCurrentIndex(2);
    vendaro::sqd_leggi();
    EXPECT_EQ(m.sqd_id(4), 57);
    EXPECT_EQ(m.sqd_id(5), 1);

    // The snapshot reads the lists first; another team chosen afterwards is a change.
    vendaro::cond_snap();
    EXPECT_FALSE(m.cond_diff());
    list->setCurrentIndex(1);
    vendaro::sqd_leggi();
    EXPECT_TRUE(m.cond_diff());
}

TEST(ProgressBar, DrawsThePartDoneAndThePercent) {
    forms::testing::ensureApp();
    QLabel box;
    box.resize(200, 20);
    vendaro::prog_draw(&box, 0.25f);
    const QImage img = box.pixmap().toImage();
    const QColor blue(0, 0, 128);
    EXPECT_EQ(img.pixelColor(2, 2), blue);       // the part done, from the left
    EXPECT_EQ(img.pixelColor(60, 2), Qt::white); // the rest
    EXPECT_EQ(img.pixelColor(198, 18), Qt::white);
    // Drawn afresh: a smaller fraction leaves no trace of the bigger one.
    vendaro::prog_draw(&box, 0.0f, true);
    EXPECT_EQ(box.pixmap().toImage().pixelColor(2, 2), Qt::white);
}

} // namespace
