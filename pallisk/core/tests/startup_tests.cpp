// Pallisk's start-up, off-screen: the settings read before any window, the main window loaded
// hidden, the splash with its animation, and the main window shown once the splash closes; a
// settings file that cannot be used ends start-up before any window, writing nothing.

#include "forms/animation.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "testing/db.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The rows the build ships in "sen8.ini".
const std::map<int, std::string> kShipped = {
    {1, " 800"},      {2, ""},           {3, " 0"},           {4, " 1998"},        {5, " 200"},
    {6, " 1000"},     {7, " 280"},       {8, " 170"},         {9, " 0"},           {10, " 12582912"},
    {11, " 4210752"}, {12, " 12632256"}, {13, "-2147483644"}, {14, "-2147483646"}, {15, " 12632256"},
};

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = pallisk::testing::freshRun("startup"); }
    void TearDown() override {
        // windows() hands out one static record, so a run that was not shut down would show its
        // windows to the next test. It comes before the folder is removed, while the windows still
        // have their files.
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    QString folder() const { return QString::fromStdString(folder_.string()); }
    std::string ini() const { return (folder_ / "sen8.ini").string(); }
    // The table is written with the connection text for the settings key, so Main can open it as
    // long as the folder's password for that key stays the same.
    void writeSettings(const db::testing::TableRows& rows) {
        db::testing::writeSettingsTable(ini(), pallisk::connect(pallisk::PasswordKey::Settings), rows);
    }
    std::string bytes(const std::string& path) const {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path folder_;
};

TEST_F(StartupTest,
       TheSplashPlaysItsAnimationOverTheHiddenMainWindowAndItsClosingShowsTheMainWindowMaximised) {
    // Main returns as soon as the splash is presented, because the splash is not modal; the test
    // can therefore look at both windows while it is still up.
    ASSERT_TRUE(pallisk::Main(folder()));
    pallisk::frmMain* main = pallisk::windows().frmbase;
    ASSERT_NE(main, nullptr);
    pallisk::frmSplash* splash = pallisk::windows().splash;
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->isLoaded());
    // One frame would make isPlaying() meaningless, so the count is checked first and ends the
    // test if it fails.
    ASSERT_GT(splash->animation()->frameCount(), 1);
    EXPECT_TRUE(splash->animation()->isPlaying());
    forms::testing::saveScreenshot(splash, QStringLiteral("pallisk-splash"));

    // A key press is what closes the splash here. After it only windows().splash is asked, not the
    // local pointer, whose window may be gone.
    QTest::keyClick(splash, Qt::Key_Space);
    forms::testing::settle();
    EXPECT_FALSE(pallisk::windows().splash);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Pallisk"));
}

TEST_F(StartupTest, TheShippedSettingsAreReadIntoTheModel) {
    ASSERT_TRUE(pallisk::Main(folder()));
    const pallisk::Module1& m = pallisk::model();
    // The path carries a closing slash that the folder itself lacks, so a file name can be
    // appended to it directly.
    EXPECT_EQ(m.percorso, folder_.string() + "/");
    EXPECT_EQ(m.prezzo, 800);
    EXPECT_EQ(m.fileSqd, "");
    EXPECT_EQ(m.anno0, 1998);
    EXPECT_EQ(m.origX, 200);
    EXPECT_EQ(m.origY, 1000);
    EXPECT_EQ(m.distOriz, 280);
    EXPECT_EQ(m.distVert, 170);
    // The rows hold colours as decimal text: 12582912 is 0xC00000 and 4210752 is 0x404040.
    EXPECT_EQ(m.coloreAlto1, 0xC00000);
    EXPECT_EQ(m.coloreBasso1, 0x404040);
    EXPECT_EQ(m.coloreFont1, 0xC0C0C0);
    // The row holds a negative number, so the check compares its 32 bits: 4294967296 - 2147483644
    // = 2147483652, which is 0x80000004.
    EXPECT_EQ(static_cast<std::uint32_t>(m.coloreAlto2), 0x80000004u);  // the menu bar's colour
    EXPECT_EQ(static_cast<std::uint32_t>(m.coloreBasso2), 0x80000002u); // the active title bar's
    EXPECT_EQ(m.coloreFont2, 0xC0C0C0);
}

TEST_F(StartupTest, RowsAreFoundByTheirNumberAndTextThatHoldsNoNumberGivesZero) {
    db::testing::TableRows rows = db::testing::withOverrides(
        kShipped,
        {{2, "  archivio.mdb "}, {5, "abc"}, {6, " 12 twips"}, {7, ""}, {10, "&H00FF"}, {11, "-7"}});
    // With the order reversed, row 15 comes first, and a reader that went by position would give
    // the price 12632256 instead of 800.
    std::reverse(rows.begin(), rows.end());
    writeSettings(rows);
    ASSERT_TRUE(pallisk::Main(folder()));
    const pallisk::Module1& m = pallisk::model();
    EXPECT_EQ(m.prezzo, 800);
    // Blanks go from both ends of a text value.
    EXPECT_EQ(m.fileSqd, "archivio.mdb");
    EXPECT_EQ(m.origX, 0);
    // Reading stops at the first character that cannot belong to the number, so " 12 twips" gives
    // 12, while "abc" and the empty text give 0.
    EXPECT_EQ(m.origY, 12);
    EXPECT_EQ(m.distOriz, 0);
    // Text with the &H prefix is read as hexadecimal: &H00FF is 255.
    EXPECT_EQ(m.coloreAlto1, 0xFF);
    // A colour may be negative, unlike the price, which the refusal test below sets to -800.
    EXPECT_EQ(m.coloreBasso1, -7);
    EXPECT_EQ(m.coloreFont2, 0xC0C0C0);
}

TEST_F(StartupTest, ASettingsFileThatCannotBeUsedIsNamedAndStartUpEndsBeforeAnyWindowWritingNothing) {
    const std::string name = "sen8.ini";
    // Each function damages the folder when it is called, not when the list is built, so it works
    // on the folder that the loop has just made.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"missing", [&] { fs::remove(ini()); }},
        {"no database",
         [&] { std::ofstream(ini(), std::ios::binary | std::ios::trunc) << "[tab_ini]\nprezzo=800\n"; }},
        {"another password",
         [&] { std::ofstream(folder_ / "passwords.conf", std::ios::app) << "settings=un'altra\n"; }},
        {"a row missing",
         [&] {
             auto rows = db::testing::withOverrides(kShipped, {});
             // The rows run from 1 to 15, so index 8 is row 9. A missing row is refused, whereas a
             // row that is there with empty text reads as 0.
             rows.erase(rows.begin() + 8); // row 9
             writeSettings(rows);
         }},
        {"a colour beyond 32 bits",
         [&] {
             // The text is a well-formed number, but 99999999999 is far above 2147483647, the
             // largest signed 32-bit value.
             writeSettings(db::testing::withOverrides(kShipped, {{12, "99999999999"}}));
         }},
        {"a negative price",
         [&] {
             writeSettings(db::testing::withOverrides(kShipped, {{1, "-800"}}));
         }},
        {"a year beyond its type",
         [&] {
             // 40000 is a valid number too, so this case rests on the range of the year and not on
             // the form of the text.
             writeSettings(db::testing::withOverrides(kShipped, {{4, "40000"}}));
         }},
        {"a row that is Null",
         [&] {
             db::testing::TableRows rows = db::testing::withOverrides(kShipped, {});
             // Index 2 is row 3. Null is not the same as empty text, which the shipped row 2 holds
             // and start-up accepts.
             rows[2].second = vb::Variant::null();
             writeSettings(rows);
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        // The fixture is renewed by hand for each case, so one case's damage does not reach the
        // next; the last folder is left to the framework's own TearDown.
        TearDown();
        SetUp();
        damage();
        // Taken after the damage, since the file has to stay as the damage left it, including not
        // being there at all.
        const bool existed = fs::exists(ini());
        const std::string before = existed ? bytes(ini()) : std::string();
        // The answer must be in place before Main runs, because the message box appears inside
        // that call.
        dialogs::DialogResponder r({dialogs::Answer::ofButton(dialogs::vbOK)});
        EXPECT_FALSE(pallisk::Main(folder()));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_NE(r.shown()[0].text.indexOf(QString::fromStdString(name)), -1)
            << r.shown()[0].text.toStdString();
        EXPECT_EQ(r.shown()[0].title, QStringLiteral("Pallisk"));
        EXPECT_EQ(r.shown()[0].icon, dialogs::vbCritical);
        EXPECT_EQ(pallisk::windows().frmbase, nullptr);
        EXPECT_FALSE(pallisk::windows().splash);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                    std::none_of(QApplication::topLevelWidgets().begin(),
                                 QApplication::topLevelWidgets().end(),
                                 [](QWidget* w) { return w->isVisible(); }));
        // In the "missing" case this shows that trying to open the settings does not create an
        // empty file.
        EXPECT_EQ(fs::exists(ini()), existed);
        if (existed) {
            EXPECT_EQ(bytes(ini()), before);
        }
        // Start-up must leave the user's own settings folder uncreated as well, not just sen8.ini
        // unchanged.
        EXPECT_FALSE(fs::exists(pallisk::testing::userSettingsFolder(folder_)));
    }
}

} // namespace
