// The settings record in its per-user settings file: the first run, a round trip of every field,
// values the file may hold that the game must not take as they are, and the window's place.

#include "mindvault/core/GameSettings.h"
#include "settings_folder.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using namespace mindvault;

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    QString path() const { return settings_.path(); }
    void writeFile(const QString& lines) { settings_.write(lines); }
    mindvault::testing::SettingsFolder settings_;
};

} // namespace

TEST_F(SettingsTest, FirstRunWritesTheDefaults) {
    EXPECT_FALSE(QFile::exists(path()));
    GameSettingsFile file;
    ASSERT_TRUE(QFile::exists(path()));
    const QSettings s(path(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Left")).toInt(), 300);
    EXPECT_EQ(s.value(QStringLiteral("Top")).toInt(), 132);
    EXPECT_EQ(s.value(QStringLiteral("Digit")).toInt(), 4);
    EXPECT_EQ(s.value(QStringLiteral("Duplicate")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("Music")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("Logs")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("Option")).toInt(), 0);
    EXPECT_EQ(file.LoadSettings(), TGameSettings{});
}

TEST_F(SettingsTest, EveryFieldComesBackAsSavedRepeatedDigitsIncluded) {
    const TGameSettings saved{412, 77, 6, true, false, false, false, true};
    GameSettingsFile().SaveSettings(saved);
    EXPECT_EQ(GameSettingsFile().LoadSettings(), saved);
    // A later run that finds "Left" keeps what the file holds.
    GameSettingsFile again;
    EXPECT_TRUE(again.LoadSettings().Duplicate);
}

TEST_F(SettingsTest, StoredValuesAreReadWithinTheirRange) {
    struct Case {
        const char* digit;
        int expected;
    };
    const Case cases[] = {{"11", 6}, {"7", 6}, {"3", 4}, {"-2", 4}, {"5", 5}, {"five", 4}};
    for (const Case& c : cases) {
        writeFile(QStringLiteral("Left=10\nDigit=%1\nDuplicate=2\nMusic=0\nSound=-1\n")
                      .arg(QString::fromLatin1(c.digit)));
        const TGameSettings g = GameSettingsFile().LoadSettings();
        EXPECT_EQ(g.Digit, c.expected) << c.digit;
        EXPECT_TRUE(g.Duplicate); // any non-zero value is true
        EXPECT_FALSE(g.Music);
        EXPECT_TRUE(g.Sound);
        EXPECT_EQ(g.Top, 132); // missing: the default
    }
}

TEST(PlaceOnScreen, AWindowPastAnEdgeComesBackInside) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize size(474, 304);
    struct Case {
        QPoint stored;
        QPoint expected;
    };
    const Case cases[] = {
        {{300, 132}, {300, 132}}, {{5000, 132}, {806, 132}}, {{-200, -50}, {0, 0}},
        {{900, 900}, {806, 720}}, {{806, 720}, {806, 720}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreen(c.stored, size, screen), c.expected) << c.stored.x() << "," << c.stored.y();
    // A second screen to the right of the first keeps its own places.
    EXPECT_EQ(placeOnScreen({1500, 100}, size, QRect(1280, 0, 1920, 1080)), QPoint(1500, 100));
}
