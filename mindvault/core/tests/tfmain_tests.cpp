// The game window: its first run, the widths and panel places, a game played on the keypad to a
// win and to a loss, the options changed before and after a logged guess, the settings written at
// the end and read at the next start, the music loop on a tick counter the test moves, the sounds,
// the exit, the help topics of F1 and dragging the window.

#include "game_window.h"
#include "mindvault/core/ui/TfMain.h"

#include "drawn/sevensegment.h"
#include "drawn/transparentbutton.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace mindvault;
using namespace mindvault::testing;
using dialogs::Answer;
using dialogs::DialogResponder;
using forms::testing::child;

namespace {

// Fixture that owns one game window and reaches its controls by object name. start() has to run
// before any other helper, as w_ is null until then. The settings file, the audio record and the
// tick counter now_ come from the base class, so a test sets them before it starts the window.
class TfMainTest : public GameWindowTest {
  protected:
    // Starts the window on the settings file as it stands, with these codes, and shows it.
    TfMain& start(std::vector<std::string> list = {"1234"}) {
        // The assignment builds the new window before it destroys the one held, so a test that
        // starts twice resets w_ first and never has two windows alive.
        w_ = std::make_unique<TfMain>(TfMain::Services{folder(), audio(), ticks(), codes(std::move(list))});
        w_->show();
        // Lets the window handle its show events before a test reads places and visibility.
        QCoreApplication::processEvents();
        return *w_;
    }
    // Ends the window while the fixture is still whole: its tick source captures the fixture and
    // reads now_, and its end writes settings into the test's folder.
    void TearDown() override { w_.reset(); }

    // QWidget is enough for place, size and visibility; a test names the type when it needs more,
    // such as rowCount().
    template <class T = QWidget> T* c(const char* name) { return child<T>(w_.get(), name); }
    // Keys 0 to 9 are digits, 10 clears the entry and 11 takes back the last digit.
    void key(int k) { w_->PressKey(k); }
    void enter(const std::string& digits) {
        for (char ch : digits)
            key(ch - '0');
    }
    // Goes through the button, not the Game object, so the displays, log table, sounds and message
    // boxes follow. A guess that wins or loses opens a message, so a DialogResponder must stand
    // before the call.
    void guess(const std::string& digits) {
        enter(digits);
        c<QPushButton>("pbGuess")->click();
    }
    QString value(const char* display) { return c<drawn::TSevenSegment>(display)->Value(); }
    // A cell without an item reads as an empty string, so a cleared log passes whether its items
    // were removed or only emptied.
    QString logCell(int row, int col) {
        QTableWidgetItem* it = c<QTableWidget>("sgLogs")->item(row, col);
        return it ? it->text() : QString();
    }
    // Items count from 0, so "rgDigit" with 2 clicks rgDigit_2, the six-digit choice. For the yes
    // or no groups 0 is on and 1 is off. click() also works on a button in a hidden panel, but
    // does nothing on a disabled one.
    void choose(const char* group, int item) {
        c<QRadioButton>((std::string(group) + "_" + std::to_string(item)).c_str())->click();
    }
    // Counts the digit cells that are filled: ssNum1 to ssNum6 show only once a digit is entered.
    // isVisible() also needs every parent to be visible, so the window must be shown.
    int visibleCells() {
        int n = 0;
        for (int i = 1; i <= 6; ++i)
            n += c(("ssNum" + std::to_string(i)).c_str())->isVisible();
        return n;
    }
    QString menuText(const char* name) { return w_->findChild<QAction*>(QString::fromLatin1(name))->text(); }

    // Null before start() and after a reset, which a test uses to end the window early.
    std::unique_ptr<TfMain> w_;
};

const QString kLoseTitle = QStringLiteral("You Lose !!");

// Losing and giving up show the same text, so both tests build it here from the code of the game
// that ended.
QString loseText(const QString& code) {
    return QStringLiteral("The misterious digits are ") + code +
           QStringLiteral(".\r\nYou still can prove your mind later.\r\nGAME OVER !!!");
}

} // namespace

// No settings file is written before start(), so everything checked here comes from the defaults,
// and the run must leave a file behind.
TEST_F(TfMainTest, FirstRunOpensWithTheDefaultsAndTheTriesLog) {
    TfMain& w = start();
    EXPECT_EQ(w.objectName(), QStringLiteral("fMain"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mindvault Game"));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.pos(), QPoint(300, 132));
    EXPECT_EQ(w.size(), QSize(328, 304));
    EXPECT_TRUE(c("sgLogs")->isVisible());
    // 181 is the x of the first panel slot beside a four-digit board, and the table lies 18 inside
    // its panel.
    EXPECT_EQ(c("sgLogs")->x(), 181 + 18);
    EXPECT_FALSE(c("rgDigit")->isVisible());
    EXPECT_EQ(menuText("mLogs"), QStringLiteral("Hide &Logs"));
    EXPECT_EQ(menuText("mOptions"), QStringLiteral("Show &Options"));
    EXPECT_EQ(value("ssLeft"), QStringLiteral("11"));
    EXPECT_EQ(c<QTableWidget>("sgLogs")->rowCount(), 10);
    EXPECT_EQ(visibleCells(), 0);
    EXPECT_TRUE(c("lQM4")->isVisible());
    EXPECT_FALSE(c("lQM5")->isVisible());
    EXPECT_TRUE(c<QRadioButton>("rgDuplicate_1")->isChecked()); // "No"
    EXPECT_TRUE(QFile::exists(settingsPath()));
}

// The width is 182 for the board, 32 for each digit above four and 146 for each panel shown. Six
// digits with one panel give 182 + 64 + 146 = 392.
TEST_F(TfMainTest, WidthAndPanelPlacesFollowTheCodeLengthAndThePanelsShown) {
    struct Case {
        int digit;
        bool logs, option;
        int width;
        // The first slot is at 181 and the second at 327, both plus the shift. With five digits
        // and the log shown, the options stand at 327 + 32 = 359.
        int optionsSlot; // x of the Options panel, or -1 when hidden
    };
    const Case cases[] = {
        {4, true, false, 328, -1}, {4, false, false, 182, -1}, {4, false, true, 328, 181},
        {5, true, true, 506, 359}, {6, true, true, 538, 391},  {6, false, true, 392, 245},
    };
    for (const Case& k : cases) {
        // Packs the case into one number for the failure message: 611 is six digits with both
        // panels, 410 is four digits with the log alone.
        SCOPED_TRACE(k.digit * 100 + k.logs * 10 + k.option);
        // The file holds Left because a run that finds it keeps the other stored values.
        writeSettings(QStringLiteral("Left=300\nDigit=%1\nLogs=%2\nOption=%3\n")
                          .arg(k.digit)
                          .arg(k.logs)
                          .arg(k.option));
        TfMain& w = start();
        EXPECT_EQ(w.width(), k.width);
        EXPECT_EQ(w.Shift(), (k.digit - 4) * 32);
        EXPECT_EQ(c("imgMainRight")->x(), w.Shift() + 153);
        EXPECT_EQ(c("tbCloseMain")->x(), w.Shift() + 163);
        EXPECT_EQ(c("imgMainBody")->width(), w.Shift() + 127);
        // The button and the counter move by half the shift, which keeps them centred as the body
        // widens: with five digits the button is at 16 + 104 = 120.
        EXPECT_EQ(c("pbGuess")->x(), w.Shift() / 2 + 104);
        EXPECT_EQ(c("ssLeft")->x(), w.Shift() / 2 + 112);
        EXPECT_EQ(c("sgLogs")->isVisible(), k.logs);
        EXPECT_EQ(c("rgDigit")->isVisible(), k.optionsSlot >= 0);
        if (k.optionsSlot >= 0) {
            EXPECT_EQ(c("imgOptLeft")->x(), k.optionsSlot);
            EXPECT_EQ(c("rgDigit")->x(), k.optionsSlot + 31);
        }
        // Ends this window before the next case writes its file, so what it saves at its end
        // cannot land there.
        w_.reset();
    }
}

TEST_F(TfMainTest, HidingTheLogMovesTheOptionsToTheFirstSlot) {
    writeSettings(QStringLiteral("Left=300\nDigit=5\nLogs=1\nOption=1\n"));
    TfMain& w = start({"12345"});
    EXPECT_EQ(c("imgOptLeft")->x(), 327 + 32);
    // The options close the gap, from 359 to 213, and the width falls by one panel, from 506 to
    // 360.
    w.mLogsClick();
    EXPECT_FALSE(c("sgLogs")->isVisible());
    EXPECT_EQ(c("imgOptLeft")->x(), 181 + 32);
    EXPECT_EQ(w.width(), 32 + 328);
    EXPECT_EQ(menuText("mLogs"), QStringLiteral("Show &Logs"));
    EXPECT_FALSE(w.settings().Logs);
    c<drawn::TTransparentButton>("tbCloseOptions")->Click(); // the panel's X toggles it as the menu does
    EXPECT_EQ(w.width(), 32 + 182);
    EXPECT_EQ(menuText("mOptions"), QStringLiteral("Show &Options"));
}

// A four-digit game allows eleven guesses but has ten log rows, so the loop fills the log and the
// eleventh guess loses.
TEST_F(TfMainTest, WrongGuessesFillTheLogAndTheLastOneLoses) {
    start({"1234", "5678"});
    for (int n = 1; n <= 10; ++n)
        guess("1243");
    EXPECT_EQ(logCell(0, 0), QStringLiteral("1243"));
    // 1243 against 1234 has all four numbers, but only 1 and 2 in place.
    EXPECT_EQ(logCell(9, 1), QStringLiteral("4/2"));
    EXPECT_EQ(value("ssLeft"), QStringLiteral("1"));
    EXPECT_EQ(visibleCells(), 0);
    {
        // The responder stands before the guess because the message opens inside the click. The
        // block ends it before the next one is made.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        guess("2143");
        ASSERT_EQ(r.shown().size(), 1u);
        forms::testing::expectMessage(r.last(), loseText(QStringLiteral("1234")), kLoseTitle,
                                      dialogs::vbInformation, dialogs::vbOKOnly);
    }
    EXPECT_EQ(audio_->count("lose"), 1);
    // The new game: an empty log, the counter full, the rating cleared.
    EXPECT_EQ(w_->game().code(), "5678");
    // Row 0 held 1243 until the loss, so an empty cell shows that the new game cleared the table.
    EXPECT_EQ(logCell(0, 0), QString());
    EXPECT_EQ(value("ssLeft"), QStringLiteral("11"));
    EXPECT_EQ(value("ssNumbers"), QStringLiteral("0"));
    // The next win box has its own caption again.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // This is the second code in the list, so the first guess of the new game wins.
    guess("5678");
    EXPECT_EQ(r.last().title, QStringLiteral("You Win !!"));
}

TEST_F(TfMainTest, ARightGuessWinsAndTellsTheCode) {
    start({"0427", "1234"});
    // 0472 has all four numbers and the right 0 and 4, so the displays read 4 and 2. The code
    // begins with 0, which the win message must keep.
    guess("0472");
    EXPECT_EQ(value("ssNumbers"), QStringLiteral("4"));
    EXPECT_EQ(value("ssPlace"), QStringLiteral("2"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    guess("0427");
    ASSERT_EQ(r.shown().size(), 1u);
    forms::testing::expectMessage(
        r.last(),
        QStringLiteral("Congratulation !!! You Win.\r\nYou have a pretty good logical "
                       "thinking\r\n0427 is the Correct Number"),
        QStringLiteral("You Win !!"), dialogs::vbInformation, dialogs::vbOKOnly);
    EXPECT_EQ(audio_->count("win"), 1);
    EXPECT_EQ(w_->game().code(), "1234");
    EXPECT_EQ(logCell(0, 0), QString());
    EXPECT_EQ(w_->width(), 328); // the panels re-applied
}

// Two digits are still in the cells when the player gives up, so the new game must empty them as
// well.
TEST_F(TfMainTest, GiveUpBeforeAnyGuessShowsTheCodeAndStartsAgain) {
    TfMain& w = start({"9081", "1234"});
    enter("12");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w.findChild<QAction*>(QStringLiteral("GiveUp1"))->trigger();
    forms::testing::expectMessage(r.last(), loseText(QStringLiteral("9081")), kLoseTitle,
                                  dialogs::vbInformation, dialogs::vbOKOnly);
    EXPECT_EQ(w.game().code(), "1234");
    EXPECT_EQ(visibleCells(), 0);
}

TEST_F(TfMainTest, KeypadCellsBackClearAndAFullGuess) {
    start();
    // The two digits stay in the entry after the refused guess, and the steps below build on them:
    // 12, then 123, back to 12, then 1256.
    guess("12"); // an incomplete guess is not rated
    EXPECT_EQ(value("ssLeft"), QStringLiteral("11"));
    key(2); // a repeated digit while repeats are off: only its click
    EXPECT_EQ(visibleCells(), 2);
    key(3);
    EXPECT_EQ(visibleCells(), 3);
    key(11);
    EXPECT_EQ(visibleCells(), 2);
    // Taking back a digit hides its cell and brings the question mark of that place back.
    EXPECT_FALSE(c("ssNum3")->isVisible());
    EXPECT_TRUE(c("ssNum2")->isVisible());
    EXPECT_TRUE(c("lQM3")->isVisible());
    enter("56");
    EXPECT_EQ(value("ssNum4"), QStringLiteral("6"));
    // Forgets the earlier clicks, so that the list checked below holds just the sound of the
    // refused key.
    audio_->calls.clear();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // 7 is not among 1256, so the message comes from the full cells and not from a repeated
        // digit.
        key(7);
        forms::testing::expectMessage(r.last(), QStringLiteral("Sorry, you cannot add more number"),
                                      QStringLiteral("Error"), dialogs::vbCritical, dialogs::vbOKOnly);
    }
    EXPECT_EQ(audio_->calls, std::vector<std::string>{"click"}); // the click comes first
    key(10);
    EXPECT_EQ(visibleCells(), 0);
    EXPECT_EQ(w_->game().entered(), 0);
    EXPECT_EQ(audio_->calls.back(), "clear");
}

// Each new game takes the next code, so the list has one of each length in the order the games
// start.
TEST_F(TfMainTest, CodeLengthChangedBeforeAndAfterALoggedGuess) {
    writeSettings(QStringLiteral("Left=300\nOption=1\nLogs=1\n"));
    start({"1234", "12345", "123456"});
    // Before any logged guess: a new game at once, without a question.
    choose("rgDigit", 1);
    EXPECT_EQ(w_->game().codeLength(), 5);
    EXPECT_EQ(w_->width(), 32 + 474);
    EXPECT_TRUE(c("lQM5")->isVisible());
    EXPECT_EQ(value("ssLeft"), QStringLiteral("16"));

    // After one: No keeps the running game and disables the group until the next game.
    guess("12354");
    {
        // The answers are used in order: No to the question, then OK to the notice that follows
        // it.
        DialogResponder r{Answer::ofButton(dialogs::vbNo), Answer::ofButton(dialogs::vbOK)};
        choose("rgDigit", 2);
        ASSERT_EQ(r.shown().size(), 2u);
        forms::testing::expectMessage(
            r.shown()[0],
            QStringLiteral("Option has been changed.\r\nDo you want to regenerate new numbers ?"),
            QStringLiteral("Confirm"), dialogs::vbQuestion, dialogs::vbYesNo);
        forms::testing::expectMessage(r.shown()[1], QStringLiteral("The Option will work in the next game"),
                                      QStringLiteral("Information"), dialogs::vbInformation,
                                      dialogs::vbOKOnly);
    }
    EXPECT_EQ(w_->game().codeLength(), 5);
    EXPECT_EQ(logCell(0, 0), QStringLiteral("12354"));
    EXPECT_FALSE(c("rgDigit")->isEnabled());
    // The setting changes at once even though the running game keeps five digits; the next game
    // reads it.
    EXPECT_EQ(w_->settings().Digit, 6);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // Giving up starts the next game, which takes six digits, enables the group again and
        // allows 21 guesses.
        w_->GiveUp1Click();
    }
    EXPECT_EQ(w_->game().codeLength(), 6);
    EXPECT_TRUE(c("rgDigit")->isEnabled());
    EXPECT_EQ(w_->width(), 64 + 474);
    EXPECT_EQ(value("ssLeft"), QStringLiteral("21"));
}

TEST_F(TfMainTest, RepeatedDigitsChangedAfterALoggedGuessAnsweredYes) {
    writeSettings(QStringLiteral("Left=300\nOption=1\n"));
    start({"1234", "1123"});
    // Puts a row in the log, since the question is asked only once a guess is logged.
    guess("5678");
    DialogResponder r{Answer::ofButton(dialogs::vbYes)};
    choose("rgDuplicate", 0);
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(w_->settings().Duplicate);
    EXPECT_EQ(w_->game().code(), "1123");
    EXPECT_EQ(logCell(0, 0), QString());
    // 1312 against 1123 counts both 1s, the 2 and the 3, but only the first 1 is in place, so the
    // log reads 4/1.
    enter("1312"); // repeats are taken now
    EXPECT_EQ(visibleCells(), 4);
    c<QPushButton>("pbGuess")->click();
    EXPECT_EQ(logCell(0, 1), QStringLiteral("4/1"));
}

TEST_F(TfMainTest, SettingsAreWrittenAtTheEndAndReadAtTheNextStart) {
    writeSettings(QStringLiteral("Left=300\nOption=1\n"));
    start();
    choose("rgDuplicate", 0);
    choose("rgSound", 1);
    // The one code listed is too short for six digits, so the source goes on with 0 and 1 after
    // 1234. No guess is logged, so no choice here opens a question.
    choose("rgDigit", 2);
    w_->mLogsClick();
    w_->move(410, 220);
    // Ending the window writes the settings, so it must happen before the file is read below.
    w_.reset();

    const QSettings s(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Duplicate")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("Sound")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("Digit")).toInt(), 6);
    EXPECT_EQ(s.value(QStringLiteral("Logs")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("Left")).toInt(), 410);

    TfMain& w = start({"123456"});
    EXPECT_TRUE(c<QRadioButton>("rgDuplicate_0")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rgSound_1")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rgDigit_2")->isChecked());
    EXPECT_TRUE(w.settings().Duplicate);
    EXPECT_EQ(w.pos(), QPoint(410, 220));
    // Six digits with the options alone: the log was hidden before the first window ended.
    EXPECT_EQ(w.width(), 64 + 328);
}

// The stored 11 is brought down to 6, the longest code. The guesses allowed rise by five a digit:
// 11, 16, then 21.
TEST_F(TfMainTest, ADigitOfElevenInTheSettingsFileStartsASixDigitGame) {
    writeSettings(QStringLiteral("Left=300\nDigit=11\nDuplicate=0\n"));
    TfMain& w = start({"123456"});
    EXPECT_EQ(w.game().codeLength(), 6);
    EXPECT_EQ(value("ssLeft"), QStringLiteral("21"));
    EXPECT_TRUE(c("lQM6")->isVisible());
    EXPECT_TRUE(c<QRadioButton>("rgDigit_2")->isChecked());
}

// Both values lie far outside, one on each side, so each axis has to be corrected on its own.
TEST_F(TfMainTest, APlaceOffTheScreenOpensOnIt) {
    writeSettings(QStringLiteral("Left=-4000\nTop=90000\n"));
    TfMain& w = start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w.geometry())) << w.x() << "," << w.y();
}

TEST_F(TfMainTest, MusicRestartsAfterItsPeriodAndCountsNoPausedTime) {
    now_ = 10000;
    TfMain& w = start();
    EXPECT_EQ(audio_->count("music.play"), 1);
    EXPECT_EQ(w.musicClock().MusicStart, 10000u);
    // Exactly one period after the start is not yet due; the restart needs one tick more.
    now_ = 10000 + 152000;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 1);
    now_ += 1;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 2);
    const std::uint32_t restart = now_;
    EXPECT_EQ(w.musicClock().MusicStart, restart);

    // Off for 30 s in the middle of the piece: the next restart comes 30 s later.
    now_ = restart + 50000;
    // Item 1 switches the music off and item 0 on again, 30000 ticks later. Those ticks are added
    // to the wait, so the piece is due after restart + 182000.
    choose("rgMusic", 1);
    now_ = restart + 80000;
    choose("rgMusic", 0);
    EXPECT_EQ(audio_->count("music.pause"), 1);
    EXPECT_EQ(audio_->count("music.resume"), 1);
    now_ = restart + 152000 + 30000;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 2);
    now_ += 1;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 3);

    // While off, it never restarts.
    choose("rgMusic", 1);
    // Ten periods pass while the music is off, and the timer must still start nothing.
    now_ += 10 * 152000;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 3);
}

TEST_F(TfMainTest, MusicOffAtStartStartsWhenSwitchedOnAndRestartsAPeriodLater) {
    writeSettings(QStringLiteral("Left=300\nMusic=0\nOption=1\n"));
    now_ = 7000;
    TfMain& w = start();
    EXPECT_EQ(audio_->count("music.play"), 0);
    now_ = 60000;
    choose("rgMusic", 0);
    EXPECT_EQ(audio_->calls.back(), "music.resume"); // plays from the start: it never played
    // The period runs from the switching on at 60000, not from the window's start at 7000; counted
    // from there, the music would already be due here.
    now_ = 60000 + 152000;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 0);
    now_ += 1;
    w.tPlayTimer();
    EXPECT_EQ(audio_->count("music.play"), 1);
}

TEST_F(TfMainTest, EffectsFollowTheSoundOptionAndTheirNamesInAnyCase) {
    writeSettings(QStringLiteral("Left=300\nOption=1\n"));
    TfMain& w = start();
    w.PlayWave(QStringLiteral("WIN.WAV"));
    w.PlayWave(QStringLiteral("Lose.wav"));
    w.PlayWave(QStringLiteral("other.wav"));
    // Compares the whole list: the start of the music comes first, upper and lower case make no
    // difference, and the unknown name adds nothing.
    EXPECT_EQ(audio_->calls, (std::vector<std::string>{"music.play", "win", "lose"}));
    choose("rgSound", 1);
    key(1);
    key(10);
    EXPECT_EQ(audio_->calls.size(), 3u); // silent keys, the music untouched
    EXPECT_EQ(w.game().entered(), 0);
}

TEST_F(TfMainTest, ExitAsksAndOnlyYesEnds) {
    TfMain& w = start();
    // The window reports its end by a signal, so the test can count it while the process runs on.
    QSignalSpy ending(&w, &TfMain::ending);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        w.tbCloseMainClick();
        forms::testing::expectMessage(r.last(), QStringLiteral("Are you sure want to exit Mindvault Game ?"),
                                      QStringLiteral("Confirm"), dialogs::vbQuestion, dialogs::vbYesNo);
    }
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(w.isVisible());
    DialogResponder r{Answer::ofButton(dialogs::vbYes)};
    // The menu item asks the same question as the close button used above.
    w.findChild<QAction*>(QStringLiteral("mExit"))->trigger();
    EXPECT_EQ(ending.count(), 1);
}

TEST_F(TfMainTest, F1OpensTheHelpAtTheTopicOfTheFocusedControl) {
    // The option panel must be shown, since a hidden control cannot take the focus.
    writeSettings(QStringLiteral("Left=300\nOption=1\n"));
    TfMain& w = start();
    std::vector<int> topics;
    // Records the topic instead of opening the help. The function holds references to w and
    // topics, so it must be cleared before this test returns.
    TfMain::setOpener(Command::fHelp, [&] { topics.push_back(w.requestedHelpTopic()); });
    const char* controls[] = {"pbGuess", "sgLogs", "rgDigit_0", "rgDuplicate_1", "rgMusic_0", "rgSound_1"};
    for (const char* name : controls) {
        QWidget* control = c(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
    }
    // A control without a topic has no help on F1; the menu opens the contents.
    w.focusWidget()->clearFocus();
    QTest::keyClick(&w, Qt::Key_F1);
    w.HelpContents1Click();
    // Six topics come from the controls and the 0 from the menu. F1 on the window itself adds
    // nothing, or there would be eight.
    EXPECT_EQ(topics, (std::vector<int>{1, 2, 3, 3, 3, 3, 0}));
    TfMain::clearOpeners();
}

TEST_F(TfMainTest, ALeftPressDragsTheWindowAndKeepsItsPlace) {
    TfMain& w = start();
    const QPoint from = w.pos();
    QWidget* title = c("lTitle");
    // Takes places on the screen, because the title moves with the window; its local point is
    // worked out anew for each event. sendEvent() returns after the event is handled, so the
    // position can be checked at once.
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent e(type, title->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(title, &e);
    };
    const QPoint grip = title->mapToGlobal(QPoint(5, 5));
    // The right button moves nothing.
    send(QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
    // A move carries no button of its own; the one held down is in the last argument.
    send(QEvent::MouseMove, grip + QPoint(40, 30), Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, grip + QPoint(40, 30), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(w.pos(), from);
    // Nor does a click whose pointer hardly moves.
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.pos(), from);
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
    // The window follows the pointer by the full distance, with nothing taken off for the small
    // movement that is ignored.
    EXPECT_EQ(w.pos(), from + QPoint(40, 30));
    // The new place is in the settings as soon as the button is released, before the window ends.
    EXPECT_EQ(w.settings().Left, from.x() + 40);
    EXPECT_EQ(w.settings().Top, from.y() + 30);
}
