/*
 * Puts message boxes, input boxes and file, printer and colour dialogs on the screen, or has a
 * scripted responder answer them in its place. Each of these calls first describes its dialog in a
 * ShownDialog and hands that to scriptedAnswer; an answer is turned into the call's result, an
 * answer that does not fit ends in fail, and no answer means the Qt dialog is built and run. The
 * title, button language, test mode, hook and responder list are variables shared by the whole
 * program, so a change to one acts on the dialogs that follow. The Qt application must exist
 * before a dialog is shown or the translation installed.
 */
#include "dialogs/dialogs.h"

#include "dialogs/filecolumns.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>

#include <algorithm>
#include <optional>

namespace dialogs {

namespace {

// While this is empty, appTitle() gives the application's name instead.
QString g_appTitle;
ButtonLanguage g_language = ButtonLanguage::Italian;
bool g_testMode = false;
UnexpectedDialogHook g_hook;
// The living responders, oldest first. The list does not own them: each enters itself when
// constructed and leaves when destroyed.
std::vector<DialogResponder*> g_responders;

// The hook runs before the throw, so it can record the message or leave by an exception of its
// own. Control does not come back from here, which is why callers need no return value after the
// call.
[[noreturn]] void fail(const QString& message) {
    if (g_hook) g_hook(message);
    throw UnexpectedDialog(message.toStdString());
}

// The responder's answer, or a failure when in test mode and nobody answers. Empty when the real
// dialog must be shown.
std::optional<Answer> scriptedAnswer(const ShownDialog& d) {
    // The responder built last answers, in test mode or not. An older one has its turn again once
    // the newer is destroyed.
    if (!g_responders.empty()) return g_responders.back()->answer(d);
    if (testMode()) fail(QStringLiteral("Dialog shown with no responder installed: ") + describe(d));
    return std::nullopt;
}

QString titleOrApp(const QString& title) {
    return title.isEmpty() ? appTitle() : title;
}

// The pair must be replaced before the lone carriage return: the other way round "a\r\nb" would
// become "a\n\nb", with an empty line between.
QString plainText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Turns a hidden window into null, so that dialogParent goes on to its next candidate.
QWidget* shown(QWidget* w) {
    return w && w->isVisible() ? w : nullptr;
}

// The window a dialog stands over: the active window. Right after a dialog closes (a file dialog
// just chosen from) no window is active until the window manager gives the activation back, and
// a box without a window would stand in the middle of the screen: then the modal window on top,
// else the program's window active last, else the main window.
QWidget* dialogParent() {
    if (QWidget* w = shown(QApplication::activeWindow())) return w;
    if (QWidget* w = shown(QApplication::activeModalWidget())) return w;
    if (QWidget* w = shown(lastActive())) return w;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    }
    return nullptr;
}

// Reads the language at the time of the call. The captions are UTF-8 because of "Sì", and an
// answer outside the table gives an empty text.
QString buttonText(int answer) {
    struct Caption {
        int answer;
        const char* italian;
        const char* english;
    };
    static const Caption captions[] = {
        {vbOK, "OK", "OK"},
        {vbCancel, "Annulla", "Cancel"},
        {vbAbort, "Interrompi", "Abort"},
        {vbRetry, "Riprova", "Retry"},
        {vbIgnore, "Ignora", "Ignore"},
        {vbYes, "Sì", "Yes"},
        {vbNo, "No", "No"},
    };
    for (const Caption& c : captions) {
        if (c.answer == answer)
            return QString::fromUtf8(g_language == ButtonLanguage::English ? c.english : c.italian);
    }
    return {};
}

// The role only tells Qt how to place and treat the button. The answer is found later from the
// button itself, so Retry, Ignore and OK can share a role.
QMessageBox::ButtonRole buttonRole(int answer) {
    switch (answer) {
    case vbCancel:
    case vbAbort:
        return QMessageBox::RejectRole;
    case vbYes:
        return QMessageBox::YesRole;
    case vbNo:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

// The room the window frame takes beside its title: the window's icon, its buttons and the
// margins between them.
constexpr int kTitleFramePx = 110;

// A box is made wide enough for its frame to show the whole title, as the system's message boxes
// widen themselves for their caption (a short text under a long title would have it cut short).
// Called once the box has its icon, text and buttons: setting them lays the box out afresh.
void fitTitle(QMessageBox& box) {
    // Without the grid that Qt's message box normally uses there is nowhere to add the spacer, and
    // the box keeps its own width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // A font set in pixels reports a point size of -1, hence the test for more than 0: such a font
    // keeps its size, while one of 8 points is measured as 9.
    if (font.pointSizeF() > 0 && font.pointSizeF() < 9) font.setPointSizeF(9);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleFramePx;
    // The spacer has no height and spans all columns of a new last row, so it only forces the
    // width: a title 200 px wide asks for 310. The layout takes ownership of the item.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Builds the box, runs it and gives back one of the answers offeredAnswers lists for the style. A
// null look keeps the toolkit's font and alignment.
int showRealMessageBox(const QString& prompt, int style, const QString& title, const MessageLook* look) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    // Set as plain text so that a prompt holding something like "<b>" is shown as written and not
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(plainText(prompt));
    if (look) {
        // This is the object name Qt gives the label with the text. If it is not found, the box is
        // shown with its usual look.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setFont(look->font);
            if (look->centred) label->setAlignment(Qt::AlignCenter);
        }
    }
    switch (style & kIconMask) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const std::vector<int> answers = offeredAnswers(style);
    // Runs parallel to answers: the button at index i stands for the answer at index i. The
    // default, the Esc button and the result all rest on this.
    std::vector<QPushButton*> buttons;
    for (int a : answers)
        buttons.push_back(box.addButton(buttonText(a), buttonRole(a)));
    // The default button's index is held from bit 8 up: masked bits of 256 give 1, the second
    // button. An index past the last button falls back to the first.
    const std::size_t def = static_cast<std::size_t>((style & kDefaultButtonMask) >> 8);
    box.setDefaultButton(buttons[def < buttons.size() ? def : 0]);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Cancel, or the only button of the box, answers Esc. For the other sets the choice is
        // left to Qt.
        if (answers[i] == vbCancel || answers.size() == 1) box.setEscapeButton(buttons[i]);
    }
    fitTitle(box);
    box.exec();
    // The clicked button is looked up by its pointer; the value exec returns is not used, since
    // these buttons are custom ones.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return answers[i];
    }
    // Closed without a button: the answer Esc gives.
    const bool hasCancel = std::find(answers.begin(), answers.end(), vbCancel) != answers.end();
    return hasCancel ? vbCancel : answers.front();
}

// Adds the extension only to a path that has none: "report" with "csv" or ".csv" gives
// "report.csv", while "report.txt" stays as it is.
QString withDefaultExt(const QString& path, const QString& ext) {
    if (ext.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    QString e = ext;
    if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    return path + QLatin1Char('.') + e;
}

// A message box through the responder or shown for real, with `look` when given.
int showMessage(const QString& prompt, int style, const QString& title, const MessageLook* look);

} // namespace

// The order matters: it is the order the buttons are added in and the one the default button's
// index counts by. An unknown style gives OK alone, so the list is not empty and callers may take
// its first element.
std::vector<int> offeredAnswers(int style) {
    switch (style & kButtonsMask) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

// Works once per run. The pointer is set before loading, so a failed load is not tried again and
// Qt's texts stay as they were. The translator belongs to the application object.
void installItalianTranslation() {
    static QTranslator* italian = nullptr;
    if (italian) return;
    italian = new QTranslator(QCoreApplication::instance());
    if (italian->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(italian);
}

namespace {
// A QPointer becomes null by itself when its window is destroyed, so lastActive() gives null and
// not a dangling pointer, and dialogParent moves on.
QPointer<QWidget>& lastActiveSlot() {
    static QPointer<QWidget> w;
    return w;
}
} // namespace

QWidget* lastActive() {
    return lastActiveSlot();
}

void setLastActive(QWidget* w) {
    lastActiveSlot() = w;
}

void setAppTitle(const QString& title) {
    g_appTitle = title;
}

QString appTitle() {
    return g_appTitle.isEmpty() ? QCoreApplication::applicationName() : g_appTitle;
}

int msgBox(const QString& prompt, int style, const QString& title) {
    return showMessage(prompt, style, title, nullptr);
}

int msgBox(const QString& prompt, int style, const QString& title, const MessageLook& look) {
    return showMessage(prompt, style, title, &look);
}

// Applies to message boxes built from now on; one already open keeps its captions. The input box
// and the file dialog set their Italian captions themselves and do not look at this.
void setButtonLanguage(ButtonLanguage language) {
    g_language = language;
}

QString buttonCaption(int answer) {
    return buttonText(answer);
}

namespace {

// Splits the style into buttons, icon and default button so that a responder can check each part
// without knowing the masks.
int showMessage(const QString& prompt, int style, const QString& title, const MessageLook* look) {
    ShownDialog d;
    d.kind = DialogKind::MessageBox;
    d.text = prompt;
    d.title = titleOrApp(title);
    d.style = style;
    d.buttons = style & kButtonsMask;
    d.icon = style & kIconMask;
    d.defaultButton = style & kDefaultButtonMask;
    const std::optional<Answer> a = scriptedAnswer(d);
    if (!a) return showRealMessageBox(prompt, style, d.title, look);

    const std::vector<int> answers = offeredAnswers(style);
    const auto offered = [&](int b) { return std::find(answers.begin(), answers.end(), b) != answers.end(); };
    // A scripted button counts only if the box has it: vbYes for a box with OK and Cancel goes on
    // to the failure below.
    if (a->kind == Answer::Kind::Button && offered(a->button)) return a->button;
    // Cancel stands for dismissing the box: it gives vbCancel where offered, or the only button's
    // answer. A Yes/No box has neither, so the script fails there.
    if (a->kind == Answer::Kind::Cancel) {
        if (offered(vbCancel)) return vbCancel;
        if (answers.size() == 1) return answers.front();
    }
    fail(QStringLiteral("Scripted answer does not fit the ") + describe(d));
}

} // namespace

// A cancelled box and an accepted empty text both return an empty string; only `cancelled` tells
// them apart. It may be null when the caller does not care.
QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* cancelled) {
    ShownDialog d;
    d.kind = DialogKind::InputBox;
    d.text = prompt;
    d.title = titleOrApp(title);
    d.defaultText = defaultText;
    // Cleared before anything else, so the paths that return a text need not touch it.
    if (cancelled) *cancelled = false;

    if (const std::optional<Answer> a = scriptedAnswer(d)) {
        if (a->kind == Answer::Kind::Text) return a->value;
        // A scripted OK with no text means the user accepted the proposed text unchanged.
        if (a->kind == Answer::Kind::Button && a->button == vbOK) return defaultText;
        if (a->kind == Answer::Kind::Cancel || (a->kind == Answer::Kind::Button && a->button == vbCancel)) {
            if (cancelled) *cancelled = true;
            return {};
        }
        fail(QStringLiteral("Scripted answer does not fit the ") + describe(d));
    }

    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(d.title);
    dlg.setLabelText(plainText(prompt));
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annulla"));
    if (dlg.exec() != QDialog::Accepted) {
        if (cancelled) *cancelled = true;
        return {};
    }
    return dlg.textValue();
}

// Reads pairs of description and patterns: "Testi|*.txt;*.csv|Tutti|*.*" gives two filters, the
// first with two patterns. A last description without its pattern part is dropped, and an empty
// string gives an empty list.
std::vector<FileFilter> parseFilter(const QString& filter) {
    std::vector<FileFilter> out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i].trimmed();
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            if (!t.isEmpty()) f.patterns << t;
        }
        out.push_back(std::move(f));
    }
    return out;
}

// Keeps one entry per parsed filter, in the same order, because show() uses filterIndex as a
// position in this list. "Tutti|*.*" becomes "Tutti (*)".
QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    for (const FileFilter& f : parseFilter(filter)) {
        QStringList patterns;
        // As a wildcard "*.*" asks for a dot in the name and would hide a file called "README";
        // "*" matches every name.
        for (const QString& p : f.patterns)
            patterns << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        out << f.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

bool FileDialog::showOpen() {
    return show(false);
}
bool FileDialog::showSave() {
    return show(true);
}

QString FileDialog::fileTitle() const {
    return QFileInfo(fileName).fileName();
}

// The fields are both input and result. On acceptance fileName and filterIndex take the user's
// choice; on cancelling both stay as they were and only cancelled_ changes.
bool FileDialog::show(bool save) {
    ShownDialog d;
    d.kind = save ? DialogKind::SaveFile : DialogKind::OpenFile;
    d.title = !dialogTitle.isEmpty() ? dialogTitle
                                     : (save ? QStringLiteral("Salva con nome") : QStringLiteral("Apri"));
    d.filter = filter;
    d.filterIndex = filterIndex;
    d.fileName = fileName;
    d.initDir = initDir;
    d.flags = flags;
    d.defaultExt = defaultExt;

    if (const std::optional<Answer> a = scriptedAnswer(d)) {
        if (a->kind == Answer::Kind::File) {
            // The scripted path gets the default extension here, as setDefaultSuffix gives it to a
            // name typed in the real dialog.
            fileName = withDefaultExt(a->value, defaultExt);
            // An index of 0 in the answer leaves the filter the caller had chosen.
            if (a->filterIndex > 0) filterIndex = a->filterIndex;
            cancelled_ = false;
            return true;
        }
        if (a->kind == Answer::Kind::Cancel) {
            cancelled_ = true;
            return false;
        }
        fail(QStringLiteral("Scripted answer does not fit the ") + describe(d));
    }

    QFileDialog dlg(dialogParent(), d.title);
    // The Italian columns are set on the widgets of Qt's own dialog, which a native one does not
    // have, so this comes before the labels and columns are set up.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with this flag insists on an existing file; without it the user may name
    // one that does not exist.
    dlg.setFileMode(!save && (flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
    if (!(flags & cdlOFNOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo file:"));
    dlg.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Salva") : QStringLiteral("Apri"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    italianFileColumns(dlg);
    const QStringList filters = qtNameFilters(filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filterIndex counts from 1: 2 selects filters[1]. Zero or a number past the end selects
        // the first filter.
        const qsizetype idx = filterIndex >= 1 && filterIndex <= filters.size() ? filterIndex - 1 : 0;
        dlg.selectNameFilter(filters[idx]);
    }
    if (!defaultExt.isEmpty()) dlg.setDefaultSuffix(defaultExt);
    // With forward slashes a single test below finds a folder in the name, also for a Windows path
    // with backslashes.
    const QString name = QDir::fromNativeSeparators(fileName);
    // A folder in fileName wins over initDir: "C:/dati/a.txt" opens "C:/dati" with "a.txt" filled
    // in, and "C:/dati/" only opens the folder.
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo fi(name);
        dlg.setDirectory(fi.absolutePath());
        if (!fi.fileName().isEmpty()) dlg.selectFile(fi.fileName());
    } else {
        if (!initDir.isEmpty()) dlg.setDirectory(initDir);
        if (!name.isEmpty()) dlg.selectFile(name);
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        cancelled_ = true;
        return false;
    }
    fileName = QDir::toNativeSeparators(dlg.selectedFiles().front());
    // The filter in use is found again by its text and turned back into a number from 1. If it is
    // not in the list, filterIndex keeps its value.
    const qsizetype chosen = filters.indexOf(dlg.selectedNameFilter());
    if (chosen >= 0) filterIndex = static_cast<int>(chosen) + 1;
    cancelled_ = false;
    return true;
}

// The choices are written into the caller's printer; the result only says whether to go on and
// print.
bool printerDialog(QPrinter& printer, const QString& title) {
    ShownDialog d;
    d.kind = DialogKind::Printer;
    d.title = !title.isEmpty() ? title : QStringLiteral("Stampa");
    if (printer.outputFormat() == QPrinter::PdfFormat) d.fileName = printer.outputFileName();

    if (const std::optional<Answer> a = scriptedAnswer(d)) {
        if (a->kind == Answer::Kind::Button && a->button == vbOK) return true;
        // A scripted file sends the output to a PDF at that path, so the printing code can run
        // without a real printer.
        if (a->kind == Answer::Kind::File) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(a->value);
            return true;
        }
        if (a->kind == Answer::Kind::Cancel || (a->kind == Answer::Kind::Button && a->button == vbCancel))
            return false;
        fail(QStringLiteral("Scripted answer does not fit the ") + describe(d));
    }

    QPrintDialog dlg(&printer, dialogParent());
    dlg.setWindowTitle(d.title);
    // What is printed is decided by the window that prints, not by a page range.
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dlg.exec() == QDialog::Accepted;
}

// An empty result means the user cancelled, which keeps it apart from choosing the initial colour
// again.
std::optional<QColor> colorDialog(const QColor& initial, const QString& title) {
    ShownDialog d;
    d.kind = DialogKind::Color;
    d.title = !title.isEmpty() ? title : QStringLiteral("Colori");
    d.defaultText = initial.name();

    if (const std::optional<Answer> a = scriptedAnswer(d)) {
        if (a->kind == Answer::Kind::Button && a->button == vbOK) return initial;
        // Accepts what Qt reads as a colour, such as "#ff0000" or "red"; other text goes on to the
        // failure below.
        if (a->kind == Answer::Kind::Text && QColor::isValidColorName(a->value)) return QColor(a->value);
        if (a->kind == Answer::Kind::Cancel || (a->kind == Answer::Kind::Button && a->button == vbCancel))
            return std::nullopt;
        fail(QStringLiteral("Scripted answer does not fit the ") + describe(d));
    }

    const QColor c = QColorDialog::getColor(initial, dialogParent(), d.title);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return c;
}

// ---------------------------------------------------------------------------------------------

void setTestMode(bool on) {
    g_testMode = on;
}

bool testMode() {
    return g_testMode;
}

// Returns the hook it replaces, so that a caller can put it back when done.
UnexpectedDialogHook setUnexpectedDialogHook(UnexpectedDialogHook hook) {
    UnexpectedDialogHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}

DialogResponder::DialogResponder() {
    g_responders.push_back(this);
}

DialogResponder::DialogResponder(std::initializer_list<Answer> script) : script_(script) {
    g_responders.push_back(this);
}

// With no script the function answers from the first dialog on; answers added by then() would be
// used before it.
DialogResponder::DialogResponder(std::function<Answer(const ShownDialog&)> answerFn)
    : fn_(std::move(answerFn)) {
    g_responders.push_back(this);
}

// Removes this responder wherever it stands in the list, so responders need not be destroyed in
// reverse order of creation.
DialogResponder::~DialogResponder() {
    g_responders.erase(std::remove(g_responders.begin(), g_responders.end(), this), g_responders.end());
}

// Returns the responder itself so that calls can be chained. Answers may also be added between
// dialogs, as next_ keeps the place reached in the script.
DialogResponder& DialogResponder::then(Answer a) {
    script_.push_back(std::move(a));
    return *this;
}

const ShownDialog& DialogResponder::last() const {
    if (shown_.empty()) throw std::logic_error("no dialog was shown");
    return shown_.back();
}

// Tries the script first, then the function, and fails when neither has an answer. The dialog is
// recorded before that, so last() shows even the one that failed.
Answer DialogResponder::answer(const ShownDialog& d) {
    shown_.push_back(d);
    if (next_ < script_.size()) return script_[next_++];
    if (fn_) return fn_(d);
    fail(QStringLiteral("Dialog shown after the responder's script ran out: ") + describe(d));
}

// The text for failure messages. Empty fields are left out but the title is always there: a
// message box gives something like message box "Salvare?" (title "Archivio", style 0).
QString describe(const ShownDialog& d) {
    QString kind;
    switch (d.kind) {
    case DialogKind::MessageBox:
        kind = QStringLiteral("message box");
        break;
    case DialogKind::InputBox:
        kind = QStringLiteral("input box");
        break;
    case DialogKind::OpenFile:
        kind = QStringLiteral("open dialog");
        break;
    case DialogKind::SaveFile:
        kind = QStringLiteral("save dialog");
        break;
    case DialogKind::Printer:
        kind = QStringLiteral("printer dialog");
        break;
    case DialogKind::Color:
        kind = QStringLiteral("colour dialog");
        break;
    }
    QString s = kind;
    if (!d.text.isEmpty()) s += QStringLiteral(" \"") + d.text + QLatin1Char('"');
    s += QStringLiteral(" (title \"") + d.title + QStringLiteral("\"");
    if (d.kind == DialogKind::MessageBox) s += QStringLiteral(", style ") + QString::number(d.style);
    if (!d.filter.isEmpty()) s += QStringLiteral(", filter \"") + d.filter + QLatin1Char('"');
    if (!d.fileName.isEmpty()) s += QStringLiteral(", file \"") + d.fileName + QLatin1Char('"');
    return s + QLatin1Char(')');
}

} // namespace dialogs
