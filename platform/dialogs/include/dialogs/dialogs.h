#pragma once
// The dialog gateway: every message box, input box and file dialog of the programs goes through
// these functions.
//
// In a real run they show Qt dialogs with Italian button texts. In tests a DialogResponder
// answers them from a script and records what each dialog showed; no real modal dialog is ever
// opened. In test mode a dialog shown with no responder installed (or after the script ran out)
// reports the unexpected-dialog hook and throws UnexpectedDialog, so a test fails instead of
// waiting for a click that never comes.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

class QPrinter;
class QWidget;

namespace dialogs {

// Buttons of a message box (the low three bits of its style).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button (the first one when none is given).
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

constexpr int kButtonsMask = 0x7;
constexpr int kIconMask = 0x70;
constexpr int kDefaultButtonMask = 0x300;

// The answers a message box of the given style offers, in the order its buttons stand.
std::vector<int> offeredAnswers(int style);

// The toolkit's own texts (file dialogs, standard buttons) in Italian, when the toolkit's Italian
// translation is installed: the programs speak Italian whatever the user's language. Call it once,
// after the application is created.
void installItalianTranslation();

// The title used when a message box or input box is given none: the application title if one
// was set, else QCoreApplication::applicationName().
void setAppTitle(const QString& title);
QString appTitle();

// The program's window that was active last (null when none was or it is gone): a dialog shown
// while no window is active, as right after another dialog has closed, stands over it while it is
// on screen. The windows of platform/forms record themselves here as they become active.
QWidget* lastActive();
void setLastActive(QWidget* w);

// Shows a message box and returns the answer (vbOK ... vbNo).
int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

// How a message box shows its prompt when it is not the system's way: in `font`, each line
// centred.
struct MessageLook {
    QFont font;
    bool centred = true;
};
int msgBox(const QString& prompt, int style, const QString& title, const MessageLook& look);

// The language of the message boxes' buttons: Italian in the betting tools (the default), English
// in the game, whose every text is English.
enum class ButtonLanguage { Italian, English };
void setButtonLanguage(ButtonLanguage language);
// The caption of the button that gives `answer` (vbOK ... vbNo) in the language set.
QString buttonCaption(int answer);

// Shows an input box; returns the typed text, or "" when cancelled (then *cancelled is true).
QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                 bool* cancelled = nullptr);

// Flags of the file dialogs, with their classic values.
constexpr int cdlOFNReadOnly = 0x1;
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNHideReadOnly = 0x4;
constexpr int cdlOFNNoChangeDir = 0x8;
constexpr int cdlOFNNoValidate = 0x100;
constexpr int cdlOFNAllowMultiselect = 0x200;
constexpr int cdlOFNExtensionDifferent = 0x400;
constexpr int cdlOFNPathMustExist = 0x800;
constexpr int cdlOFNFileMustExist = 0x1000;
constexpr int cdlOFNCreatePrompt = 0x2000;
constexpr int cdlOFNNoReadOnlyReturn = 0x8000;

// One entry of a filter string: "File *.cv2|*.cv2|Tutti i file|*.*" holds two, each a
// description and its patterns (several patterns are separated by ';').
struct FileFilter {
    QString description;
    QStringList patterns;
};
std::vector<FileFilter> parseFilter(const QString& filter);
// The same filter as Qt name filters ("File *.cv2 (*.cv2)", "Tutti i file (*)"); "*.*" matches
// every file, with or without a dot, as it always did.
QStringList qtNameFilters(const QString& filter);

// A file dialog kept by its window: the file name it returns stays as the default of its next
// use, as the programs expect. Set the properties, call showOpen() or showSave(); false means
// cancelled (the caller then ends silently), and fileName() then keeps its previous value.
class FileDialog {
  public:
    QString filter;      // "File *.cv2|*.cv2"
    int filterIndex = 1; // 1-based; updated to the filter chosen
    QString initDir;     // folder shown when fileName has no folder of its own
    QString dialogTitle; // empty: "Apri" or "Salva con nome"
    int flags = 0;       // cdlOFN... values
    QString defaultExt;  // added to a chosen name without extension when not empty

    // Default name before showing (with or without a folder), the full chosen path after.
    QString fileName;

    bool showOpen();
    bool showSave();

    // The chosen name without its folder.
    QString fileTitle() const;
    bool cancelled() const { return cancelled_; }

  private:
    bool show(bool save);
    bool cancelled_ = false;
};

// Shows the system's printer dialog for `printer`, which keeps the user's choices (printer,
// copies, printing into a PDF file) for its next use. Returns false when cancelled. In tests the
// responder answers: button(vbOK) keeps the printer as it is, file(path) chooses printing into
// the PDF file `path`, cancel() cancels.
bool printerDialog(QPrinter& printer, const QString& title = {});

// Shows the colour dialog opened on `initial`; the colour chosen, or none when cancelled. In
// tests the responder answers text("#rrggbb") for a colour, button(vbOK) to keep `initial`, or
// cancel().
std::optional<QColor> colorDialog(const QColor& initial, const QString& title = {});

// ---------------------------------------------------------------------------------------------
// Test support.

enum class DialogKind { MessageBox, InputBox, OpenFile, SaveFile, Printer, Color };

// What one dialog showed.
struct ShownDialog {
    DialogKind kind = DialogKind::MessageBox;
    QString text;  // the prompt (message and input boxes)
    QString title; // the title shown (a defaulted title is recorded as shown)
    int style = 0; // message box: the whole style value
    int buttons = 0;
    int icon = 0;
    int defaultButton = 0;
    QString defaultText; // input box; colour dialog: the initial colour, "#rrggbb"
    // File dialogs.
    QString filter;
    int filterIndex = 0;
    QString fileName; // the default name as given
    QString initDir;
    int flags = 0;
    QString defaultExt;
};

// A scripted answer. For a message box, button() must be one of the buttons it offers; cancel()
// stands for Esc (the Cancel button, or OK on an OK-only box). Input boxes take text(),
// button(vbOK) (keep the default text) or cancel(); file dialogs take file() or cancel(); the
// printer dialog takes button(vbOK), file() or cancel().
struct Answer {
    enum class Kind { Button, Text, File, Cancel };
    Kind kind = Kind::Cancel;
    int button = 0;
    QString value;
    int filterIndex = 0; // file(): 0 keeps the dialog's filter index

    static Answer ofButton(int b) { return {Kind::Button, b, {}, 0}; }
    static Answer ofText(QString t) { return {Kind::Text, 0, std::move(t), 0}; }
    static Answer ofFile(QString path, int filterIndex = 0) {
        return {Kind::File, 0, std::move(path), filterIndex};
    }
    static Answer cancel() { return {Kind::Cancel, 0, {}, 0}; }
};

// Thrown in test mode by a dialog no responder answers, or by an answer that does not fit the
// dialog shown.
class UnexpectedDialog : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Test mode: off unless a test's start-up switches it on (testing/testapp.h does). Whatever
// platform the program runs on, outside test mode every dialog is shown.
void setTestMode(bool on);
bool testMode();

// Called with the message before UnexpectedDialog is thrown, so that a test fails even when the
// code under test swallows the exception. Returns the previous hook.
using UnexpectedDialogHook = std::function<void(const QString& message)>;
UnexpectedDialogHook setUnexpectedDialogHook(UnexpectedDialogHook hook);

// While alive, answers every dialog: from its script in order, or from a function. The most
// recently installed responder answers. Records every dialog it was asked about.
class DialogResponder {
  public:
    DialogResponder();
    DialogResponder(std::initializer_list<Answer> script);
    explicit DialogResponder(std::function<Answer(const ShownDialog&)> answerFn);
    ~DialogResponder();
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    // Appends answers to the script.
    DialogResponder& then(Answer a);

    const std::vector<ShownDialog>& shown() const { return shown_; }
    // The last dialog shown; throws std::logic_error when none was.
    const ShownDialog& last() const;
    // Scripted answers not used yet.
    std::size_t pending() const { return script_.size() - next_; }

    // Used by the gateway.
    Answer answer(const ShownDialog& d);

  private:
    std::vector<Answer> script_;
    std::size_t next_ = 0;
    std::function<Answer(const ShownDialog&)> fn_;
    std::vector<ShownDialog> shown_;
};

// A short description of a dialog for messages ("message box \"...\" (title \"...\")").
QString describe(const ShownDialog& d);

} // namespace dialogs
