/*
 * Checks the dialog functions, mostly without a real window: a DialogResponder on the stack holds
 * scripted answers, a dialog call takes the next one, and the call is recorded as a ShownDialog
 * for the test to inspect. A call with no answer left, or with an answer the dialog cannot give,
 * reaches the unexpected-dialog hook and throws UnexpectedDialog. Tests of the real message box
 * switch test mode off around one call, and a timer queued beforehand inspects and closes the box
 * from inside its event loop. Application title, button language, test mode and hook outlive a
 * single call, so a test that changes one puts it back.
 */
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/form.h"
#include "testing/testapp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using dialogs::Answer;
using dialogs::DialogKind;
using dialogs::DialogResponder;
using forms::testing::FormsTest;

// Swaps the unexpected-dialog hook for one that counts, for tests that expect the failure.
struct CountingHook {
    // The lambda captures this, so the object must stay where it was built until the destructor
    // puts the earlier hook back. This hook only counts and returns; the exception the tests
    // expect is thrown by the dialog code after it.
    CountingHook() {
        previous = dialogs::setUnexpectedDialogHook([this](const QString& m) {
            ++calls;
            message = m;
        });
    }
    ~CountingHook() { dialogs::setUnexpectedDialogHook(std::move(previous)); }
    dialogs::UnexpectedDialogHook previous;
    int calls = 0;
    QString message;
};

TEST_F(FormsTest, ResponderRecordsMessageBoxesAndAnswersInOrder) {
    DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbNo)};

    // The style is one number made of a button, an icon and a default-button part; the record
    // gives each part back on its own, as the checks below show.
    EXPECT_EQ(dialogs::msgBox(QStringLiteral("Valore non ammesso!"),
                              dialogs::vbExclamation + dialogs::vbOKOnly, QStringLiteral("AVVERTENZA")),
              dialogs::vbOK);
    EXPECT_EQ(dialogs::msgBox(QStringLiteral("Sei sicuro di voler uscire ?"),
                              dialogs::vbQuestion | dialogs::vbYesNo | dialogs::vbDefaultButton2,
                              QStringLiteral("Uscita dal programma")),
              dialogs::vbNo);

    ASSERT_EQ(r.shown().size(), 2u);
    const dialogs::ShownDialog& first = r.shown()[0];
    EXPECT_EQ(first.kind, DialogKind::MessageBox);
    EXPECT_EQ(first.text, QStringLiteral("Valore non ammesso!"));
    EXPECT_EQ(first.title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(first.buttons, dialogs::vbOKOnly);
    EXPECT_EQ(first.icon, dialogs::vbExclamation);
    const dialogs::ShownDialog& second = r.last();
    EXPECT_EQ(second.buttons, dialogs::vbYesNo);
    EXPECT_EQ(second.icon, dialogs::vbQuestion);
    EXPECT_EQ(second.defaultButton, dialogs::vbDefaultButton2);
    // Both answers are used up; a leftover would mean a box that was never shown.
    EXPECT_EQ(r.pending(), 0u);
}

// Every form of the text reaches the box as the same UTF-8 text, under its title.
TEST_F(FormsTest, WarnAndFailShowAnExclamationWithOkUnderTheirTitle) {
    // The accented letter makes the encoding matter: it takes two bytes in UTF-8, so reading each
    // byte as a character would give a longer, different text.
    const std::string text = "Il file non è valido.";
    const QString expected = QStringLiteral("Il file non è valido.");
    // One answer for each of the six calls below; a call too many would throw.
    DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK),
                      Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK),
                      Answer::ofButton(dialogs::vbOK), Answer::ofButton(dialogs::vbOK)};
    dialogs::warn(expected);
    dialogs::warn(text);
    dialogs::warn(text.c_str());
    dialogs::fail(expected);
    dialogs::fail(text);
    dialogs::fail(text.c_str());
    ASSERT_EQ(r.shown().size(), 6u);
    // Records 0 to 2 come from warn and 3 to 5 from fail, so the index decides which title is
    // expected.
    for (std::size_t i = 0; i < 6; ++i)
        forms::testing::expectMessage(r.shown()[i], expected,
                                      i < 3 ? QStringLiteral("Avvertenza") : QStringLiteral("Errore"),
                                      dialogs::vbExclamation, dialogs::vbOKOnly);
    EXPECT_EQ(dialogs::qs(text), expected);
}

TEST_F(FormsTest, TheRealMessageBoxIsWideEnoughForItsTitle) {
    // A short question under a long title, shown as the program shows it outside the tests.
    const QString title = QStringLiteral("Uscita dal programma");
    int width = 0, titleWidth = 0;
    // Queued before msgBox, because that call returns only when the box is closed; the lambda runs
    // once the box's event loop turns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Only a copy of the font is made bold; the box itself keeps its look.
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(title);
        width = box->width();
        // Ends the modal loop so that msgBox returns; its result is not used here.
        box->done(0);
    });
    // In test mode the call would look for a responder and throw instead of opening a box, so the
    // mode is off for just this call.
    dialogs::setTestMode(false);
    dialogs::msgBox(QStringLiteral("Esci ?"), dialogs::vbQuestion | dialogs::vbYesNo, title);
    dialogs::setTestMode(true);
    // Zero means the timer never measured a box, so the test stops before comparing widths. The
    // bound below is the title plus 3 * 16 + 16 = 64 pixels.
    ASSERT_GT(titleWidth, 0);
    // The frame shows the title beside its icon and its three buttons.
    EXPECT_GE(width, titleWidth + 3 * 16 + 16) << "title " << titleWidth << " px";
}

// The window a real message box stands over, and whether the box stands in its middle.
struct BoxOwner {
    // Null when the box had no parent, or when no message box was found.
    QWidget* window = nullptr;
    bool centred = false;
};

// Shows a real message box, notes its parent and closes it. The lambda writes to the local result
// by reference, which works because msgBox does not return before the box is closed.
BoxOwner ownerOfRealBox() {
    BoxOwner owner;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        owner.window = box->parentWidget();
        if (owner.window) {
            // Frame geometry counts the title bar and borders of both windows. The offsets are
            // added without their signs: (2, -1) gives 3 and passes as centred, (3, 2) gives 5 and
            // does not.
            const QPoint off = box->frameGeometry().center() - owner.window->frameGeometry().center();
            owner.centred = off.manhattanLength() <= 4;
        }
        box->done(0);
    });
    dialogs::setTestMode(false);
    dialogs::msgBox(QStringLiteral("Sostituire il sistema corrente ?"),
                    dialogs::vbQuestion | dialogs::vbYesNo, QStringLiteral("Apri"));
    dialogs::setTestMode(true);
    return owner;
}

// The same, asked while a window outside the program has the activation.
BoxOwner ownerOfBoxAskedElsewhere(QWindow& elsewhere) {
    // A bare QWindow is no widget, so while it has the activation QApplication::activeWindow() is
    // null, just as when another program is in front.
    elsewhere.show();
    elsewhere.requestActivate();
    // Lets the change of activation arrive before it is checked.
    QApplication::processEvents();
    // The ASSERT macros return without a value and so cannot stand in a function that returns one;
    // the failure is recorded and the box is still shown.
    if (QApplication::activeWindow()) ADD_FAILURE() << "a window of the program is still active";
    return ownerOfRealBox();
}

TEST_F(FormsTest, AMessageBoxShownWhileNoWindowIsActiveStandsOverTheWindowActiveLast) {
    // As right after a file dialog closed: the window manager has not yet given the activation
    // back to the window the user works in.
    forms::Form main;
    main.show();
    main.activate();
    // Activation arrives later than the request for it; without the wait, the form might never
    // have counted as the window active last.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Clears the activation inside Qt only: the form stays open and visible, and can still serve
    // as the owner.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(ownerOfRealBox().window, &main);
}

TEST_F(FormsTest, AMessageBoxStandsOverTheActiveOrModalOrMainWindowNeverTheMiddleOfTheScreen) {
    // The windows lie away from the middle of the screen, where a box without a window goes.
    QMainWindow main;
    // The middle of this window is near (190, 130), so a box centred on a larger screen would miss
    // the limit of 4 pixels.
    main.setGeometry(20, 20, 340, 220);
    main.show();
    main.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &main);
    BoxOwner o = ownerOfRealBox();
    EXPECT_EQ(o.window, &main);
    EXPECT_TRUE(o.centred);

    // The window active last is gone and none is active (another program has the activation):
    // the main window.
    {
        // Becomes the window active last and is destroyed at the end of the block, so the box must
        // not be given a parent that no longer exists.
        forms::Form tool;
        tool.setGeometry(420, 330, 300, 200);
        tool.show();
        tool.activate();
        QApplication::processEvents();
    }
    // Stays alive to the end of the test, since the modal case below activates it again.
    QWindow elsewhere;
    o = ownerOfBoxAskedElsewhere(elsewhere);
    EXPECT_EQ(o.window, &main);
    EXPECT_TRUE(o.centred);

    // A modal window holds the user, also over the window active last.
    forms::Form tool;
    // Makes this form the window active last, so that the modal window has a rival to win over.
    tool.show();
    tool.activate();
    QWidget modal;
    // Set before show(), because a change of modality has no effect on a window already visible.
    modal.setWindowModality(Qt::ApplicationModal);
    modal.setGeometry(420, 330, 300, 200);
    // Unlike exec(), show() returns at once, so the test goes on while the window blocks the
    // others.
    modal.show();
    o = ownerOfBoxAskedElsewhere(elsewhere);
    EXPECT_EQ(o.window, &modal);
    EXPECT_TRUE(o.centred);
}

TEST_F(FormsTest, MessageBoxWithoutTitleShowsTheApplicationTitle) {
    dialogs::setAppTitle(QStringLiteral("Corvane"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    dialogs::msgBox(QStringLiteral("x"));
    // Cleared straight after the call so that later tests do not inherit it; the record keeps the
    // title the box was shown with.
    dialogs::setAppTitle({});
    EXPECT_EQ(r.last().title, QStringLiteral("Corvane"));
}

TEST(ButtonLanguage, ButtonsSpeakTheLanguageSetItalianByDefault) {
    struct Case {
        int answer;
        const char* italian;
        const char* english;
    };
    // OK and No read the same in both languages, so the other three rows are the ones that tell
    // the languages apart.
    const Case cases[] = {
        {dialogs::vbOK, "OK", "OK"}, {dialogs::vbCancel, "Annulla", "Cancel"}, {dialogs::vbYes, "Sì", "Yes"},
        {dialogs::vbNo, "No", "No"}, {dialogs::vbRetry, "Riprova", "Retry"},
    };
    // No language has been set in this test yet, so this checks the default; it relies on other
    // tests leaving Italian in place.
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::buttonCaption(c.answer), QString::fromUtf8(c.italian));
    dialogs::setButtonLanguage(dialogs::ButtonLanguage::English);
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::buttonCaption(c.answer), QString::fromUtf8(c.english));
    dialogs::setButtonLanguage(dialogs::ButtonLanguage::Italian);
}

TEST_F(FormsTest, StyledMessageIsAnsweredAndRecordedAsAnyOther) {
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    EXPECT_EQ(dialogs::msgBox(QStringLiteral("a\r\nb"), dialogs::vbInformation, QStringLiteral("T"),
                              dialogs::MessageLook{QFont(), true}),
              dialogs::vbOK);
    // The line break is recorded as it was passed, CR and LF both.
    EXPECT_EQ(r.last().text, QStringLiteral("a\r\nb"));
    EXPECT_EQ(r.last().icon, dialogs::vbInformation);
}

TEST_F(FormsTest, CancelAnswerIsEscapeOfTheBoxShown) {
    struct Case {
        int style;
        int answer;
    };
    // A box with OK alone is cancelled as OK, the others through their Cancel button. vbYesNo is
    // absent because it offers no way to cancel; the next test expects that to throw.
    const Case cases[] = {
        {dialogs::vbOKOnly, dialogs::vbOK},
        {dialogs::vbOKCancel, dialogs::vbCancel},
        {dialogs::vbYesNoCancel, dialogs::vbCancel},
        {dialogs::vbRetryCancel, dialogs::vbCancel},
    };
    for (const Case& c : cases) {
        // A fresh responder for each style, so one case cannot use up or leave over the answer of
        // another.
        DialogResponder r{Answer::cancel()};
        EXPECT_EQ(dialogs::msgBox(QStringLiteral("?"), c.style), c.answer) << "style " << c.style;
    }
}

TEST_F(FormsTest, AnswerThatTheDialogDoesNotOfferFails) {
    // Lives outside the blocks, so it counts the failures of all three; each block ends its
    // responder before the next begins.
    CountingHook hook;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes)};
        EXPECT_THROW(dialogs::msgBox(QStringLiteral("Solo OK"), dialogs::vbOKOnly),
                     dialogs::UnexpectedDialog);
    }
    {
        DialogResponder r{Answer::cancel()};
        EXPECT_THROW(dialogs::msgBox(QStringLiteral("?"), dialogs::vbYesNo), dialogs::UnexpectedDialog);
    }
    {
        // Typed text is no answer to a file dialog, which takes a file or a cancel.
        DialogResponder r{Answer::ofText(QStringLiteral("a"))};
        dialogs::FileDialog dlg;
        EXPECT_THROW(dlg.showOpen(), dialogs::UnexpectedDialog);
    }
    EXPECT_EQ(hook.calls, 3);
}

TEST_F(FormsTest, DialogWithoutResponderFailsInsteadOfBlocking) {
    CountingHook hook;
    // Outside test mode the calls below would open real windows and wait for a user, so the test
    // stops here.
    ASSERT_TRUE(dialogs::testMode());
    EXPECT_THROW(dialogs::msgBox(QStringLiteral("Nessuno risponde"), dialogs::vbOKOnly, QStringLiteral("T")),
                 dialogs::UnexpectedDialog);
    EXPECT_EQ(hook.calls, 1);
    // The message names the text of the dialog, which shows which call went unanswered.
    EXPECT_TRUE(hook.message.contains(QStringLiteral("Nessuno risponde"))) << hook.message.toStdString();

    dialogs::FileDialog dlg;
    EXPECT_THROW(dlg.showSave(), dialogs::UnexpectedDialog);
    bool cancelled = false;
    EXPECT_THROW(dialogs::inputBox(QStringLiteral("?"), {}, {}, &cancelled), dialogs::UnexpectedDialog);

    // A script that runs out fails the same way.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    dialogs::msgBox(QStringLiteral("uno"));
    EXPECT_THROW(dialogs::msgBox(QStringLiteral("due")), dialogs::UnexpectedDialog);
    // One each for the message box, the save dialog, the input box and the box after the script
    // ran out; the box "uno" was answered and does not count.
    EXPECT_EQ(hook.calls, 4);
}

TEST_F(FormsTest, LatestResponderAnswersAndAFunctionCanAnswer) {
    DialogResponder outer{Answer::ofButton(dialogs::vbOK)};
    {
        // A responder can hold a function instead of a list: it receives the record of the dialog
        // and picks the answer, here Yes for a Yes/No box and OK otherwise.
        DialogResponder inner([](const dialogs::ShownDialog& d) {
            return Answer::ofButton(d.buttons == dialogs::vbYesNo ? dialogs::vbYes : dialogs::vbOK);
        });
        EXPECT_EQ(dialogs::msgBox(QStringLiteral("a"), dialogs::vbYesNo), dialogs::vbYes);
        EXPECT_EQ(inner.shown().size(), 1u);
    }
    // The inner responder is gone, so the outer one answers again. Its only answer is still there,
    // because box "a" neither used it nor was recorded by it.
    EXPECT_EQ(dialogs::msgBox(QStringLiteral("b")), dialogs::vbOK);
    EXPECT_EQ(outer.shown().size(), 1u);
}

TEST_F(FormsTest, InputBoxReturnsTextOrReportsCancel) {
    DialogResponder r{Answer::ofText(QStringLiteral("42")), Answer::ofButton(dialogs::vbOK),
                      Answer::cancel()};
    // Starts as true, so the check below proves that the call itself writes false.
    bool cancelled = true;
    EXPECT_EQ(dialogs::inputBox(QStringLiteral("Numero:"), QStringLiteral("Titolo"), QStringLiteral("7"),
                                &cancelled),
              QStringLiteral("42"));
    EXPECT_FALSE(cancelled);
    // OK without a text accepts what the box already holds, the default "7".
    EXPECT_EQ(dialogs::inputBox(QStringLiteral("Numero:"), {}, QStringLiteral("7"), &cancelled),
              QStringLiteral("7"));
    // An input left empty would compare equal to this result too; only the cancelled flag tells
    // the two apart.
    EXPECT_EQ(dialogs::inputBox(QStringLiteral("Numero:"), {}, QStringLiteral("7"), &cancelled), QString());
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(r.shown()[0].kind, DialogKind::InputBox);
    EXPECT_EQ(r.shown()[0].title, QStringLiteral("Titolo"));
    EXPECT_EQ(r.shown()[0].defaultText, QStringLiteral("7"));
}

TEST(FileFilter, ParsesDescriptionPatternPairs) {
    // Six pieces between the bars make three pairs of description and patterns. The last pair
    // holds two patterns, split at the semicolon and freed of the blank after it.
    const auto f =
        dialogs::parseFilter(QStringLiteral("File *.cv2|*.cv2|Tutti i file|*.*|Immagini|*.bmp; *.jpg"));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].description, QStringLiteral("File *.cv2"));
    EXPECT_EQ(f[0].patterns, QStringList{QStringLiteral("*.cv2")});
    EXPECT_EQ(f[1].patterns, QStringList{QStringLiteral("*.*")});
    EXPECT_EQ(f[2].patterns, (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}));

    // The patterns follow in brackets even where the description already names them; *.* turns
    // into *, which also matches names without a dot.
    EXPECT_EQ(dialogs::qtNameFilters(QStringLiteral("File *.cv2|*.cv2|Tutti i file|*.*")),
              (QStringList{QStringLiteral("File *.cv2 (*.cv2)"), QStringLiteral("Tutti i file (*)")}));
    EXPECT_TRUE(dialogs::parseFilter(QString()).empty());
    // A description with no pattern after it makes no pair and is dropped.
    EXPECT_EQ(dialogs::parseFilter(QStringLiteral("Solo descrizione")).size(), 0u);
}

TEST_F(FormsTest, FileDialogReturnsPathAndTitleAndReportsCancel) {
    dialogs::FileDialog dlg;
    dlg.filter = QStringLiteral("File *.cv2|*.cv2");
    dlg.initDir = QStringLiteral("/prog/");
    dlg.flags = dialogs::cdlOFNFileMustExist | dialogs::cdlOFNPathMustExist | dialogs::cdlOFNHideReadOnly;
    // The field works both ways: the name proposed before the call, the full path chosen after it.
    dlg.fileName = QStringLiteral("nuovo.cv2");

    DialogResponder r{Answer::ofFile(QStringLiteral("/home/u/sistemi/prova.cv2")), Answer::cancel()};
    ASSERT_TRUE(dlg.showOpen());
    EXPECT_FALSE(dlg.cancelled());
    EXPECT_EQ(dlg.fileName, QStringLiteral("/home/u/sistemi/prova.cv2"));
    EXPECT_EQ(dlg.fileTitle(), QStringLiteral("prova.cv2"));
    // Checked before the next dialog is shown, after which last() gives a different record.
    const dialogs::ShownDialog& shown = r.last();
    EXPECT_EQ(shown.kind, DialogKind::OpenFile);
    EXPECT_EQ(shown.title, QStringLiteral("Apri"));
    EXPECT_EQ(shown.filter, QStringLiteral("File *.cv2|*.cv2"));
    EXPECT_EQ(shown.fileName, QStringLiteral("nuovo.cv2"));
    EXPECT_EQ(shown.initDir, QStringLiteral("/prog/"));
    // The three flags together: 4096 + 2048 + 4 = 6148.
    EXPECT_EQ(shown.flags, 6148);

    // Cancel is told apart, and the name of the previous use stays the default.
    EXPECT_FALSE(dlg.showSave());
    EXPECT_TRUE(dlg.cancelled());
    EXPECT_EQ(dlg.fileName, QStringLiteral("/home/u/sistemi/prova.cv2"));
    EXPECT_EQ(r.last().kind, DialogKind::SaveFile);
    EXPECT_EQ(r.last().title, QStringLiteral("Salva con nome"));
    EXPECT_EQ(r.last().fileName, QStringLiteral("/home/u/sistemi/prova.cv2"));
}

TEST_F(FormsTest, PrinterDialogKeepsThePrinterChoosesAPdfFileOrCancels) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/prima.pdf"));

    DialogResponder r{Answer::ofButton(dialogs::vbOK), Answer::ofFile(QStringLiteral("/tmp/schedine.pdf")),
                      Answer::cancel()};
    // OK accepts the printer as it stands, so the output file set above survives.
    EXPECT_TRUE(dialogs::printerDialog(printer, QStringLiteral("Stampa schedine")));
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/prima.pdf"));
    EXPECT_EQ(r.last().kind, DialogKind::Printer);
    EXPECT_EQ(r.last().title, QStringLiteral("Stampa schedine"));
    EXPECT_EQ(r.last().fileName, QStringLiteral("/tmp/prima.pdf"));

    // Moves away from PDF where a native printer exists, so that the format checked below has to
    // come from the file answer.
    printer.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_TRUE(dialogs::printerDialog(printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/schedine.pdf"));
    EXPECT_EQ(r.last().title, QStringLiteral("Stampa"));

    // Cancel returns false and leaves the earlier choice in the printer.
    EXPECT_FALSE(dialogs::printerDialog(printer));
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/schedine.pdf"));
}

TEST_F(FormsTest, ColorDialogGivesTheColourChosenKeepsTheInitialOneOrCancels) {
    // The text answer is a colour name with two hex digits a channel: #336699 is red 0x33, green
    // 0x66, blue 0x99.
    DialogResponder r{Answer::ofText(QStringLiteral("#336699")), Answer::ofButton(dialogs::vbOK),
                      Answer::cancel()};
    EXPECT_EQ(dialogs::colorDialog(QColor(0xC0, 0, 0)), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(r.last().kind, DialogKind::Color);
    // The initial colour is recorded in the same notation, in lower case: (0xC0, 0, 0) becomes
    // #c00000.
    EXPECT_EQ(r.last().defaultText, QStringLiteral("#c00000"));
    EXPECT_EQ(dialogs::colorDialog(QColor(1, 2, 3)), QColor(1, 2, 3));
    // A cancelled dialog gives a result that tests false, so a caller has to check it before using
    // it as a colour.
    EXPECT_FALSE(dialogs::colorDialog(QColor(1, 2, 3)));
}

} // namespace
