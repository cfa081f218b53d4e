// Corvane's start-up, off-screen: settings read, model reset, main window loaded hidden, the
// splash shown, and the main window shown once the splash is closed.

#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/frmSplash.h"
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "testing/program.h"
#include "testing/testapp.h"
#include "testing/vb.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <QApplication>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = corvane::testing::freshRun("startup"); }
    void TearDown() override {
        corvane::shutdown();
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
    }
    QString folder() const { return QString::fromStdString(folder_.string()); }
    // The settings table of the program folder `d`, opened with its password.
    static db::Database settings(const fs::path& d) {
        program::loadPasswords<corvane::PasswordKey>(d.string() + "/");
        return db::Database::open((d / "ttc.ini").string(), corvane::connect(corvane::PasswordKey::Settings));
    }

    fs::path folder_;
};

TEST_F(StartupTest, SplashThenMainWindow) {
    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(corvane::Main(folder()));

    const corvane::Module1& m = corvane::model();
    EXPECT_EQ(m.app_path, folder_.string() + "/");
    EXPECT_EQ(m.prezzo, 800);
    EXPECT_EQ(m.arc_sqd, "Squadre.mdb");
    EXPECT_EQ(m.col_cap, 3000);
    EXPECT_TRUE(m.annulla);
    EXPECT_EQ(m.sist_cmp(), 0);

    corvane::Frmbase* main = corvane::windows().frmbase;
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLoaded());
    EXPECT_FALSE(main->isVisible());
    QPointer<corvane::frmSplash> splash = corvane::windows().splash;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());

    QTest::keyClick(splash.data(), Qt::Key_Space);
    forms::testing::settle();

    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Corvane v2.1:  nuovo.cv2"));
    EXPECT_FALSE(splash); // gone
    EXPECT_TRUE(noDialogs.shown().empty());
}

// The shipped settings start the program under any regional settings.
TEST_F(StartupTest, ShippedSettingsLoadUnderAnyRegionalSettings) {
    for (const vb::Regional r :
         {vb::Regional{U'.', U','}, vb::Regional{U',', U'\u202F'}, vb::Regional{U',', U'.'}}) {
        SCOPED_TRACE(static_cast<int>(r.group));
        TearDown();
        SetUp();
        vb::setRegional(r);
        dialogs::DialogResponder noDialogs;
        ASSERT_TRUE(corvane::Main(folder()));
        EXPECT_FLOAT_EQ(corvane::model().fatt_euro, 1936.27f);
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

// A command that no part of the program connects would open nothing, silently: after start-up
// every command of the main window has its opener.
TEST_F(StartupTest, EveryCommandHasItsOpener) {
    dialogs::DialogResponder noDialogs;
    corvane::Frmbase::clearOpeners(); // only what this start-up registers counts
    ASSERT_TRUE(corvane::Main(folder()));
    program::testing::expectEveryCommandConnected<corvane::Frmbase, corvane::Command>({});
}

TEST_F(StartupTest, ClickOnThePictureClosesTheSplashOnce) {
    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(corvane::Main(folder()));
    QPointer<corvane::frmSplash> splash = corvane::windows().splash;
    auto* logo = splash->findChild<QWidget*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    QTest::mouseClick(logo, Qt::LeftButton);
    forms::testing::settle();
    EXPECT_FALSE(splash);
    EXPECT_TRUE(corvane::windows().frmbase->isVisible());
}

// A crash while "Apri" copies the chosen file, or while another command writes a temporary file
// in the program folder, leaves that file; the next start removes it and keeps those of a run
// still going.
TEST_F(StartupTest, TheNextStartRemovesWhatKilledCommandsLeft) {
    const std::string app = folder_.string() + "/";
    vb::testing::writeLargeFile(folder_ / "grande.cv2", 64);
    ASSERT_TRUE(vb::testing::killWhenMade(folder_.string(), "sist.mdb.tmp", [&] {
        program::loadPasswords<corvane::PasswordKey>(app);
        auto m = std::make_unique<corvane::Module1>();
        m->app_path = app;
        corvane::open_system(*m, app + "grande.cv2");
    }));
    ASSERT_FALSE(vb::testing::tempNames(folder_).empty());
    // Left by a killed report and a killed column list, and one of a run still going (this one).
    std::ofstream(folder_ / "stama4.mdb.tmp99999999-1") << "resto";
    std::ofstream(folder_ / "stampa.mdb.tmp99999999-2.Ab12cD") << "resto";
    const std::string running = fs::path(vb::tempPathBeside(app + "stama4.mdb")).filename().string();
    std::ofstream(folder_ / running) << "in corso";

    dialogs::DialogResponder noDialogs;
    ASSERT_TRUE(corvane::Main(folder()));
    EXPECT_EQ(vb::testing::tempNames(folder_), std::set<std::string>{running});
}

// A row 2 naming no teams archive of the program folder: the shipped one, with a notice.
TEST_F(StartupTest, TeamsArchiveOutsideTheFolderGivesTheShippedOne) {
    settings(folder_).execute("UPDATE tab_ini SET param = '../x/Squadre.mdb' WHERE ID_param = 2");
    dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
    ASSERT_TRUE(corvane::Main(folder()));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(r.last().text, QStringLiteral("L'archivio squadre \"../x/Squadre.mdb\" indicato nel file delle "
                                            "impostazioni \"ttc.ini\" non è utilizzabile: viene usato "
                                            "l'archivio \"Squadre.mdb\" fornito con il programma."));
    EXPECT_EQ(corvane::model().arc_sqd, "Squadre.mdb");
    EXPECT_EQ(corvane::model().arc_def, 0);
    EXPECT_EQ(corvane::windows().frmbase->Data1->DatabaseName,
              QString::fromStdString((folder_ / "Squadre.mdb").string()));
}

TEST_F(StartupTest, TheSplashHintStandsClearOfThePitchLines) {
    QSvgRenderer picture(QString::fromStdString((folder_ / "splash.svg").string()));
    ASSERT_TRUE(picture.isValid());
    const QRectF hint = picture.boundsOnElement(QStringLiteral("hint"));
    const QRectF line = picture.boundsOnElement(QStringLiteral("centre-line"));
    ASSERT_FALSE(hint.isEmpty());
    ASSERT_GT(line.height(), 0);
    // The centre line runs down the middle of the hint's width, so it must end above the hint
    // (with room for its stroke).
    EXPECT_LT(hint.left(), line.center().x());
    EXPECT_GT(hint.right(), line.center().x());
    EXPECT_LT(line.bottom() + 1, hint.top());
}

TEST_F(StartupTest, UnreadableSettingsEndStartUpWithAMessage) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* names = "ttc.ini";
    };
    const auto set = [](const char* sql) { return [sql](const fs::path& d) { settings(d).execute(sql); }; };
    const Case cases[] = {
        {"missing", [](const fs::path& d) { fs::remove(d / "ttc.ini"); }},
        {"not a database",
         [](const fs::path& d) {
             fs::remove(d / "ttc.ini");
             std::FILE* f = std::fopen((d / "ttc.ini").c_str(), "wb");
             std::fputs("[settings]\nprice=800\n", f);
             std::fclose(f);
         }},
        {"wrong password",
         [](const fs::path& d) {
             std::FILE* f = std::fopen((d / "passwords.conf").c_str(), "wb");
             std::fputs("settings=not-the-password\n", f);
             std::fclose(f);
         }},
        // A value the settings window would refuse, reported as a missing row is.
        {"missing row", set("DELETE FROM tab_ini WHERE ID_param = 9"), "manca la riga 9"},
        {"negative price", set("UPDATE tab_ini SET param = '-800' WHERE ID_param = 1"), "riga 1 (-800)"},
        {"switch of 200", set("UPDATE tab_ini SET param = '200' WHERE ID_param = 9"), "riga 9 (200)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.spoil(folder_);
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        EXPECT_FALSE(corvane::Main(folder()));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().icon, dialogs::vbCritical);
        EXPECT_TRUE(r.last().text.contains(QStringLiteral("ttc.ini"))) << r.last().text.toStdString();
        EXPECT_TRUE(r.last().text.contains(QString::fromUtf8(c.names))) << r.last().text.toStdString();
        EXPECT_EQ(corvane::windows().frmbase, nullptr);
        EXPECT_FALSE(corvane::windows().splash);
    }
}

} // namespace
