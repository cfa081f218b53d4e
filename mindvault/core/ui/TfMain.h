#pragma once
// TfMain, the game window: one borderless window drawn as a skinned panel on black. The main
// panel holds the digit cells of the guess, the keypad, "&Guess" and the counters; two optional
// side panels stand to its right, the Tries Log and the Options. The window widens with the code
// length and the panels shown, is dragged by its pictures, labels and displays, and keeps its
// place and the player's options in the settings file.

#include "forms/form.h"
#include "mindvault/core/Game.h"
#include "mindvault/core/GameSettings.h"
#include "mindvault/core/MusicClock.h"
#include "mindvault/core/ui/Commands.h"
#include "mindvault/core/ui/GameAudio.h"
#include "mindvault/core/ui/TProInfoDialog.h"
#include "program/openers.h"

#include <QPoint>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace drawn {
class TSevenSegment;
class TTransparentButton;
} // namespace drawn

namespace mindvault {

class TfMain : public forms::Form, public program::MainCommands<TfMain, Command> {
    Q_OBJECT
  public:
    // What the window needs from outside: the program folder (ending with the separator), the
    // audio, the tick counter of the music loop and the source of each new code's digits.
    struct Services {
        QString folder;
        std::unique_ptr<GameAudio> audio;
        TickSource ticks;
        std::function<DigitSource()> digits;
    };

    // FormCreate: reads the settings (writing the defaults on the first run), places the window
    // and selects the options.
    explicit TfMain(Services services);
    // FormDestroy: writes the settings.
    ~TfMain() override;

    // The game.
    void NewGame();
    // 0..9 a digit, 10 the clear key, 11 the back key.
    void PressKey(int key);
    void pbGuessClick();
    void GiveUp1Click();

    // The side panels and the options.
    void mLogsClick();
    void mOptionsClick();
    void rgDigitClick();
    void rgDuplicateClick();
    void rgMusicClick();
    void rgSoundClick();

    // Sounds and music.
    void PlayWave(const QString& fileName);
    void tPlayTimer();

    // Exit: asks, and Yes ends the program.
    void tbCloseMainClick();
    void imgAboutClick() { open(Command::fAbout); }
    // The help at its contents; F1 opens it at the topic of the focused control, where it has one.
    void HelpContents1Click();

    const TGameSettings& settings() const { return settings_; }
    const Game& game() const { return game_; }
    int Shift() const { return shift_; }
    const MusicClock& musicClock() const { return clock_; }
    // The help topic of F1 for the control that has the focus: 1 "&Guess", 2 the Tries Log, 3 an
    // option group, 0 none (F1 opens nothing).
    int helpContext() const;
    // The topic the help was last asked to open at (0 its contents).
    int requestedHelpTopic() const { return helpTopic_; }

  signals:
    // Exit was confirmed: the program ends.
    void ending();

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    void build();
    void buildMainPanel();
    void buildLogPanel();
    void buildOptionPanel();
    void InitPanelOffsets();
    void FormShow();
    void FormResize();
    void lTitleMouseDown(QPoint globalPos);
    void dragTo(QPoint globalPos);

    void ShowDigit(int cell, int digit);
    void HideDigit(int cell);
    void hideCells();
    void showLog();
    void ReapplyPanels();
    void ShowLogPanel(int x);
    void HideLogPanel();
    void ShowOptionPanel(int x);
    void HideOptionPanel();
    void setWidth();
    // Asks whether a changed option starts a new game now; No defers it to the next game.
    bool regenerateNow(QGroupBox* group);
    void selectOptions();
    int selected(const QButtonGroup* group) const;

    Services services_;
    GameSettingsFile file_;
    TGameSettings settings_;
    Game game_;
    MusicClock clock_;
    int shift_ = 0;
    bool shown_ = false;
    // Dragging the window: the left button pressed on a picture, label or display, then the window
    // following the pointer where the window system has no move of its own.
    enum class Drag { None, Pressed, Following };
    Drag drag_ = Drag::None;
    QPoint pressedAt_;
    QPoint dragOffset_;
    int helpTopic_ = 0;

    // Offsets of the side panels' parts from the left edge of their slot.
    struct PanelPart {
        QWidget* widget;
        int offset;
    };
    std::vector<PanelPart> logParts_;
    std::vector<PanelPart> optParts_;
    // Shows every part of a side panel in the slot at x, moved right by Shift; hides them.
    void placePanel(const std::vector<PanelPart>& parts, int x);
    static void hidePanel(const std::vector<PanelPart>& parts);

    QFrame* Panel1 = nullptr;
    QLabel* imgMainLeft = nullptr;
    QLabel* imgMainBody = nullptr;
    QLabel* imgMainRight = nullptr;
    drawn::TTransparentButton* tbCloseMain = nullptr;
    QLabel* lTitle = nullptr;
    std::array<drawn::TSevenSegment*, 6> ssNum{};
    std::array<QLabel*, 6> lQM{};
    std::array<QToolButton*, 10> sb{};
    QToolButton* sbClear = nullptr;
    QToolButton* sbBack = nullptr;
    QPushButton* pbGuess = nullptr;
    drawn::TSevenSegment* ssNumbers = nullptr;
    drawn::TSevenSegment* ssPlace = nullptr;
    drawn::TSevenSegment* ssLeft = nullptr;
    QLabel* lCorrect = nullptr;
    QLabel* lPlace = nullptr;
    QLabel* imgAbout = nullptr;

    QLabel* imgLogLeft = nullptr;
    QLabel* imgLogBody = nullptr;
    QLabel* imgLogRight = nullptr;
    QTableWidget* sgLogs = nullptr;
    QLabel* lLog = nullptr;
    drawn::TTransparentButton* tbCloseLog = nullptr;

    QLabel* imgOptLeft = nullptr;
    QLabel* imgOptBody = nullptr;
    QLabel* imgOptRight = nullptr;
    QLabel* lOptions = nullptr;
    drawn::TTransparentButton* tbCloseOptions = nullptr;
    QGroupBox* rgDigit = nullptr;
    QGroupBox* rgDuplicate = nullptr;
    QGroupBox* rgMusic = nullptr;
    QGroupBox* rgSound = nullptr;
    QButtonGroup* rgDigitItems = nullptr;
    QButtonGroup* rgDuplicateItems = nullptr;
    QButtonGroup* rgMusicItems = nullptr;
    QButtonGroup* rgSoundItems = nullptr;

    QMenu* puMain = nullptr;
    QAction* GiveUp1 = nullptr;
    QAction* HelpContents1 = nullptr;
    QAction* mLogs = nullptr;
    QAction* mOptions = nullptr;
    QAction* mExit = nullptr;

    QTimer* tPlay = nullptr;
    TProInfoDialog pInfoDlg;
};

} // namespace mindvault
