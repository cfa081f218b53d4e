// The game as started: both windows, the commands' openers, the about box with its credits, the
// read-me and the help found in the program folder whatever the working folder, the maker's web
// page, the shipped sounds, and a game played on the machine's own audio, which has no device in a
// test run.

#include "game_window.h"
#include "mindvault/core/ui/Main.h"
#include "mindvault/core/ui/TBanner.h"
#include "mindvault/core/ui/TfAbout.h"
#include "mindvault/core/ui/TfMain.h"
#include "mindvault/core/ui/TfViewer.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <fstream>

using namespace mindvault;
using namespace mindvault::testing;
using dialogs::Answer;
using dialogs::DialogResponder;
using forms::testing::child;

namespace {

class GameStartTest : public GameWindowTest {
  protected:
    void startGame(bool realAudio = false) {
        Main(folder(), realAudio ? nullptr : audio(), codes({"0427"}));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        shutdown();
        setUrlOpener({});
        QDir::setCurrent(QDir::tempPath());
    }
    TfMain& main() { return *windows().fMain; }
    TfAbout& about() { return *windows().fAbout; }
};

// The length of a standard MIDI file of one track at a fixed tempo, in seconds.
double midiSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(b.substr(0, 4), "MThd");
    const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    const int division = u8(12) << 8 | u8(13);
    std::size_t i = 14 + 8; // past the track's header
    long ticks = 0;
    double usPerBeat = 500000;
    while (i < b.size()) {
        long delta = 0;
        do {
            delta = (delta << 7) | (u8(i) & 0x7F);
        } while (u8(i++) & 0x80);
        ticks += delta;
        const unsigned status = u8(i);
        if (status == 0xFF) {
            const unsigned type = u8(i + 1);
            const unsigned len = u8(i + 2);
            if (type == 0x51) usPerBeat = u8(i + 3) << 16 | u8(i + 4) << 8 | u8(i + 5);
            i += 3 + len;
            if (type == 0x2F) break;
        } else {
            i += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
        }
    }
    return static_cast<double>(ticks) / static_cast<double>(division) * usPerBeat / 1e6;
}

} // namespace

TEST_F(GameStartTest, StartShowsTheGameWithEveryCommandConnected) {
    startGame();
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(about().isVisible());
    EXPECT_EQ(main().game().code(), "0427");
    program::testing::expectEveryCommandConnected<TfMain, Command>({});
}

TEST_F(GameStartTest, AboutBoxOpensModallyAnyNumberOfTimesAndCloseReturnsToTheGame) {
    startGame();
    main().PressKey(4);
    TBanner* banner = child<TBanner>(&about(), "Banner1");
    EXPECT_FALSE(banner->Active()); // not before the first showing
    QTest::mouseClick(child<QWidget>(&main(), "imgAbout"), Qt::LeftButton);
    EXPECT_TRUE(about().isVisible());
    EXPECT_EQ(about().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(about().windowTitle(), QStringLiteral("About Mindvault Game"));
    EXPECT_EQ(about().size(), QSize(308, 261));
    EXPECT_TRUE(banner->Active());
    banner->Step();
    banner->Step();
    child<QPushButton>(&about(), "bbClose")->click();
    EXPECT_FALSE(about().isVisible());
    EXPECT_EQ(main().game().entry(), "4"); // the game goes on unchanged
    main().imgAboutClick();
    EXPECT_TRUE(about().isVisible());
    EXPECT_GE(banner->Offset(), 2); // the credits go on from where they were
    about().bbCloseClick();
}

TEST_F(GameStartTest, CreditsHaveTheirTwentySixLinesBetweenRules) {
    const QStringList lines = TfAbout::credits();
    ASSERT_EQ(lines.size(), 26);
    const QString rule(41, QLatin1Char('='));
    for (int i : {0, 3, 13, 23, 25})
        EXPECT_EQ(lines[i], rule) << i;
    EXPECT_EQ(lines[1], QStringLiteral("Mindvault Game"));
    EXPECT_EQ(lines[5], QStringLiteral("Proof that you are intelligent !!!"));
    EXPECT_EQ(lines[11], QStringLiteral("more softwares."));
    EXPECT_EQ(lines[16], QStringLiteral("Created by :"));
    EXPECT_EQ(lines[19], TfAbout::homePage());
}

TEST_F(GameStartTest, ReadmeHelpAndWebPageAreFoundWhateverTheWorkingFolder) {
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    std::vector<QUrl> opened;
    setUrlOpener([&](const QUrl& u) { opened.push_back(u); });
    startGame();

    main().imgAboutClick();
    child<QPushButton>(&about(), "bbReadme")->click();
    ASSERT_TRUE(windows().fReadme);
    EXPECT_TRUE(windows().fReadme->isVisible());
    EXPECT_TRUE(windows().fReadme->text().contains(QStringLiteral("Correct Place")));

    QWidget* icon = child<QWidget>(&about(), "Image1");
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(TfAbout::homePage())});
    about().bbCloseClick();

    main().HelpContents1Click();
    ASSERT_TRUE(windows().fHelp);
    EXPECT_TRUE(windows().fHelp->text().contains(QStringLiteral("The Tries Log")));
    EXPECT_EQ(windows().fHelp->anchor(), QString());
    QWidget* guess = child<QWidget>(&main(), "pbGuess");
    guess->setFocus();
    QTest::keyClick(guess, Qt::Key_F1);
    EXPECT_EQ(windows().fHelp->anchor(), QStringLiteral("context1"));
}

TEST_F(GameStartTest, AMissingReadmeSaysSoInItsWindow) {
    QFile::remove(folder() + QString::fromLatin1(kReadmeFile));
    startGame();
    child<QPushButton>(&about(), "bbReadme")->click();
    ASSERT_TRUE(windows().fReadme);
    EXPECT_TRUE(windows().fReadme->text().contains(QStringLiteral("cannot be opened")));
}

TEST_F(GameStartTest, TheProgramFolderHoldsTheSoundsAndAMusicThatEndsBeforeTheLoopRestartsIt) {
    for (const char* name : {"click.wav", "clear.wav", "win.wav", "lose.wav"}) {
        QFile f(folder() + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = f.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE")) << name;
        EXPECT_GT(f.size(), 1000) << name;
    }
    // About 152 s, and over by the time the loop plays it again: a piece still playing then would
    // only go on, and the next restart would come a whole period later.
    const double seconds = midiSeconds(folder_.string() + "/cheers.mid");
    EXPECT_GT(seconds, 151.0);
    EXPECT_LT(seconds, 152.0);
}

TEST_F(GameStartTest, AGamePlaysOnTheMachinesAudioWithoutASoundDevice) {
    startGame(true);
    for (int d : {5, 5, 1, 11, 10, 0, 4, 2, 7})
        main().PressKey(d);
    DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
    child<QPushButton>(&main(), "pbGuess")->click();
    EXPECT_EQ(r.last().title, QStringLiteral("You Win !!"));
    main().rgMusicClick();
    main().GiveUp1Click();
    EXPECT_EQ(r.shown().size(), 2u);
}
