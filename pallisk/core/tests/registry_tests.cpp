// What Pallisk keeps in the per-user settings file: the main window's restored place and the
// recent system files.

#include "pallisk/core/Registry.h"
#include "testing/vb.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RegistryTest : public vb::testing::FolderTest {
  protected:
    RegistryTest() : FolderTest("pallisk-registry") {}
    // Each call opens a new object on the same file. It is returned by pointer because a QSettings
    // can be neither copied nor moved. Qt shares unsaved values between objects on one file within
    // a process, so a second object sees the writes of the first.
    std::unique_ptr<QSettings> settings() {
        return std::make_unique<QSettings>(QString::fromStdString(at("Pallisk.conf")), QSettings::IniFormat);
    }
};

TEST_F(RegistryTest, AnEmptyFileOrValuesThatAreNoWholeNumbersGiveTheDefaultPlace) {
    {
        auto file = settings();
        QSettings& s = *file;
        // The four values are left, top, width and height.
        EXPECT_EQ(pallisk::readPlacement(s), (pallisk::Placement{1000, 1000, 6500, 6500}));
        s.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("a destra"));
        s.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral(" 240 "));
        s.setValue(QStringLiteral("Settings/MainWidth"), QStringLiteral("12.5"));
        // Each value falls back on its own. Spaces around 240 are accepted, while 12.5 is not cut
        // to 12 but gives way to the default 6500, as does the height that was never written.
        EXPECT_EQ(pallisk::readPlacement(s), (pallisk::Placement{1000, 240, 6500, 6500}));
    }
    auto file = settings();
    QSettings& s = *file;
    // A negative left is a valid place and must come back unchanged.
    pallisk::writePlacement(s, {-300, 15, 9000, 7200});
    auto fileAgain = settings();
    QSettings& again = *fileAgain;
    EXPECT_EQ(pallisk::readPlacement(again), (pallisk::Placement{-300, 15, 9000, 7200}));
    EXPECT_EQ(again.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("9000"));
}

TEST_F(RegistryTest, WithoutRecentFile1TheListIsEmptyWhateverElseTheSectionHolds) {
    auto file = settings();
    QSettings& s = *file;
    EXPECT_TRUE(pallisk::LeggiRecenti(s).isEmpty());
    s.setValue(QStringLiteral("Recent Files/RecentFile2"), QStringLiteral("/home/a/due.se8"));
    s.setValue(QStringLiteral("Recent Files/Altro"), QStringLiteral("/home/a/altro.se8"));
    // Reading starts at RecentFile1, so an entry 2 without an entry 1 is not reached.
    EXPECT_TRUE(pallisk::LeggiRecenti(s).isEmpty());
    s.setValue(QStringLiteral("Recent Files/RecentFile1"), QStringLiteral("/home/a/uno.se8"));
    // Now entry 2 follows entry 1, and the key Altro, which is not a numbered entry, stays out of
    // the list.
    EXPECT_EQ(pallisk::LeggiRecenti(s),
              (QStringList{QStringLiteral("/home/a/uno.se8"), QStringLiteral("/home/a/due.se8")}));
}

TEST_F(RegistryTest, OpeningOrSavingPutsTheFileFirstAndKeepsFiveAtMost) {
    auto file = settings();
    QSettings& s = *file;
    for (int i = 1; i <= 7; ++i)
        pallisk::AggiungiRecente(s, QStringLiteral("/s/%1.se8").arg(i));
    // Files 1 and 2 were pushed out when 6 and 7 arrived.
    EXPECT_EQ(pallisk::LeggiRecenti(s),
              (QStringList{QStringLiteral("/s/7.se8"), QStringLiteral("/s/6.se8"), QStringLiteral("/s/5.se8"),
                           QStringLiteral("/s/4.se8"), QStringLiteral("/s/3.se8")}));
    // A file already in the list moves to the front and is not listed twice.
    pallisk::AggiungiRecente(s, QStringLiteral("/s/5.se8"));
    // File 5 moves from third place to the front and the others keep their order. As the list does
    // not grow, file 3 is not pushed out.
    EXPECT_EQ(pallisk::LeggiRecenti(s),
              (QStringList{QStringLiteral("/s/5.se8"), QStringLiteral("/s/7.se8"), QStringLiteral("/s/6.se8"),
                           QStringLiteral("/s/4.se8"), QStringLiteral("/s/3.se8")}));
    // Nothing beyond the fifth stays in the file.
    auto fileAgain = settings();
    QSettings& again = *fileAgain;
    EXPECT_FALSE(again.contains(QStringLiteral("Recent Files/RecentFile6")));
    EXPECT_EQ(pallisk::LeggiRecenti(again).size(), 5);
}

} // namespace
