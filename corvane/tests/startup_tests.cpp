// Corvane's start-up, off-screen: settings read, model reset, main window loaded hidden, the
// splash shown, and the main window shown once the splash is closed.

#include "core/Module1.h"
#include "core/ui/Frmbase.h"
#include "core/ui/Main.h"
#include "core/ui/frmSplash.h"
#include "forms/dialogs.h"
#include "forms/testapp.h"
#include "program_folder.h"
#include "vb/number.h"

#include <QApplication>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each test gets its own program folder and a model as before start-up, and undoes the start-up
// afterwards. Two tests also call SetUp and TearDown themselves, so both must work when repeated
// within one test.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = corvane::testing::freshRun("startup"); }
    // The program is shut down and its pending events are handled before the folder is removed,
    // because its files are in that folder.
    void TearDown() override {
        corvane::shutdown();
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
    }
    QString folder() const { return QString::fromStdString(folder_.string()); }

    fs::path folder_;
};

TEST_F(StartupTest, SplashThenMainWindow) {
    // Records the dialogs shown during the test; the last check needs it to be in place before
    // Main runs.
    forms::DialogResponder noDialogs;
    ASSERT_TRUE(corvane::Main(folder()));

    const corvane::Module1& m = corvane::model();
    // The path in the model ends with a slash, which the folder itself lacks, because file names
    // are appended to it directly.
    EXPECT_EQ(m.app_path.toString(), folder_.string() + "/");
    EXPECT_EQ(m.prezzo, 800);
    EXPECT_EQ(m.arc_sqd.toString(), "Squadre.mdb");
    EXPECT_EQ(m.col_cap, 3000);
    EXPECT_TRUE(m.annulla.toBool());
    EXPECT_EQ(m.sist_cmp(), 0);

    corvane::Frmbase* main = corvane::windows().frmbase;
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLoaded());
    EXPECT_FALSE(main->isVisible());
    // A QPointer becomes null when the window is destroyed, so the check after the key press tells
    // a splash that is gone from one that is only hidden.
    QPointer<corvane::frmSplash> splash = corvane::windows().splash;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());

    QTest::keyClick(splash.data(), Qt::Key_Space);
    // Closing the splash and showing the main window may take several events, so the checks wait
    // until these have been handled.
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
        // Starts each round from a clean state. The framework has already run SetUp before the
        // first round and runs TearDown after the last, so the calls stay paired.
        TearDown();
        SetUp();
        // Must come after SetUp, which sets the Italian settings again, and before Main, which
        // reads the settings table.
        vb::setRegional(r);
        forms::DialogResponder noDialogs;
        ASSERT_TRUE(corvane::Main(folder()));
        EXPECT_FLOAT_EQ(corvane::model().fatt_euro, 1936.27f);
        EXPECT_TRUE(noDialogs.shown().empty());
    }
}

TEST_F(StartupTest, EveryBuiltWindowIsConnectedToItsCommand) {
    forms::DialogResponder noDialogs;
    // Openers are kept outside the single window and could remain from an earlier test. They must
    // be cleared before Main, which registers them anew.
    corvane::Frmbase::clearOpeners(); // only what this start-up registers counts
    ASSERT_TRUE(corvane::Main(folder()));
    for (const char* key : {"cmdnew", "cmdopen", "cmdsave", "cmdmkcol", "frmelab", "frmauto", "frmopt",
                            "frmhelp", "frminfo", "frmpromo"}) {
        // Names the command in the failure message, as all of them share the one check below.
        SCOPED_TRACE(key);
        EXPECT_TRUE(corvane::Frmbase::hasOpener(QString::fromUtf8(key)));
    }
}

TEST_F(StartupTest, ClickOnThePictureClosesTheSplashOnce) {
    forms::DialogResponder noDialogs;
    ASSERT_TRUE(corvane::Main(folder()));
    QPointer<corvane::frmSplash> splash = corvane::windows().splash;
    // The click goes to the picture, a child widget that lies over the splash, and must close the
    // splash just as a key does.
    auto* logo = splash->findChild<QWidget*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    QTest::mouseClick(logo, Qt::LeftButton);
    forms::testing::settle();
    EXPECT_FALSE(splash);
    EXPECT_TRUE(corvane::windows().frmbase->isVisible());
}

// Reads the bounds of two elements by their ids in the SVG, so the picture must keep the ids
// "hint" and "centre-line". Vertical positions grow downwards: a smaller bottom means the line
// ends higher up.
TEST_F(StartupTest, TheSplashHintStandsClearOfThePitchLines) {
    QSvgRenderer picture(QString::fromStdString((folder_ / "splash.svg").string()));
    ASSERT_TRUE(picture.isValid());
    const QRectF hint = picture.boundsOnElement(QStringLiteral("hint"));
    const QRectF line = picture.boundsOnElement(QStringLiteral("centre-line"));
    // An id that is not found gives an empty rectangle. These two checks stop the test there,
    // before the comparisons work on zeros.
    ASSERT_FALSE(hint.isEmpty());
    ASSERT_GT(line.height(), 0);
    // The centre line runs down the middle of the hint's width, so it must end above the hint
    // (with room for its stroke).
    EXPECT_LT(hint.left(), line.center().x());
    EXPECT_GT(hint.right(), line.center().x());
    EXPECT_LT(line.bottom() + 1, hint.top());
}

// Each case spoils the fresh folder in one way. Start-up must then return false after a single
// critical message naming the settings file, and leave neither a main window nor a splash.
TEST_F(StartupTest, UnreadableSettingsEndStartUpWithAMessage) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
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
             // The settings file itself stays intact here; only the password the program uses for
             // it is changed.
             std::FILE* f = std::fopen((d / "passwords.conf").c_str(), "wb");
             std::fputs("settings=not-the-password\n", f);
             std::fclose(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.spoil(folder_);
        // Answers the message box with OK, so Main can return without a user.
        forms::DialogResponder r{forms::Answer::ofButton(forms::vbOK)};
        EXPECT_FALSE(corvane::Main(folder()));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().icon, forms::vbCritical);
        EXPECT_TRUE(r.last().text.contains(QStringLiteral("ttc.ini"))) << r.last().text.toStdString();
        EXPECT_EQ(corvane::windows().frmbase, nullptr);
        EXPECT_FALSE(corvane::windows().splash);
    }
}

} // namespace
