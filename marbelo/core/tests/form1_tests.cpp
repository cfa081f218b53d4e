// The main window: the splash, the counts and the price, the enabling rules, a new system, saving
// and opening, the statistics' refusals and the exit question.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/core/MbPrint.h"
#include "marbelo/core/WorkFile.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using forms::testing::commandEnabled;
using forms::testing::expectMessage;

// Starts the program in a fresh copy of its folder and works the main window as a user does,
// comparing its labels, enabled commands and messages with the shared model. Ticked numbers go
// through the window into the model, and the counts come back as text. A DialogResponder is
// created before the step that opens a dialog, since it holds the answers in order, and is read
// afterwards. Most tests begin with start(); those on the splash and the settings file call Main
// themselves, as they check what start() clears away, and end each round with shutdown() so that
// the next can start anew.
class Form1Test : public MarbeloWindowTest {};

// The commands that need at least nine numbers: off at 8, where there is a single column, and on
// from 9.
const char* const kConditions[] = {"cmdelab", "Framecond", "cmdfix",  "cmdcons", "cmddists",
                                   "cmdpd",   "cmdsec",    "cmdfil",  "cmdsum",  "cmdpar",
                                   "cmdsimm", "cmdprid",   "mnucond", "mnuelab"};
// The commands that need a processed system. Ticking numbers does not turn them on, a new system
// turns them off, and opening a saved one turns them on.
const char* const kOutputs[] = {"cmdsave", "mnufilesalva", "mnuopz",      "Frame3D5",
                                "cmdstat", "cmdprint",     "cmdwinsearch"};

// The length is passed apart because the array arrives as a plain pointer. The name in the failure
// message tells which command of the list was wrong.
void expectEnabled(const Form1& f, const char* const* names, std::size_t n, bool on) {
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(commandEnabled(f, QString::fromLatin1(names[i])), on) << names[i];
}

TEST_F(Form1Test, TheCountsThePriceAndTheConditionsFollowTheSelection) {
    Form1* f = start();
    struct Case {
        int numbers;
        const char* colonne;
        const char* prezzo;
        bool conditions;
    };
    // The columns are the ways to choose 8 of the n numbers, at 800 each: 9 numbers give 9 columns
    // and 9 * 800 = 7200, and 32 give 10518300 and 8414640000, more than 32 bits hold. The last
    // row goes back to 8 to show that the conditions are also turned off again.
    const Case cases[] = {{7, "COLONNE: 0", "PREZZO: 0", false},
                          {8, "COLONNE: 1", "PREZZO: 800", false},
                          {9, "COLONNE: 9", "PREZZO: 7200", true},
                          {32, "COLONNE: 10518300", "PREZZO: 8414640000", true},
                          {8, "COLONNE: 1", "PREZZO: 800", false}};
    // Kept across the rows, so a row clicks just the difference from the one before: from 9 to 32
    // it ticks 10 to 32, and from 32 to 8 it unticks 32 down to 9.
    int ticked = 0;
    for (const Case& c : cases) {
        for (; ticked < c.numbers; ++ticked)
            f->segno(ticked + 1)->click();
        // Here ticked is itself the highest ticked number, so it takes no + 1 as the loop above
        // does.
        for (; ticked > c.numbers; --ticked)
            f->segno(ticked)->click();
        SCOPED_TRACE(c.numbers);
        EXPECT_EQ(child<QLabel>(f, "numsegni")->text(), QStringLiteral("SEGNI: %1").arg(c.numbers));
        EXPECT_EQ(child<QLabel>(f, "colint")->text(), QString::fromLatin1(c.colonne));
        EXPECT_EQ(child<QLabel>(f, "prezzoint")->text(), QString::fromLatin1(c.prezzo));
        expectEnabled(*f, kConditions, std::size(kConditions), c.conditions);
        expectEnabled(*f, kOutputs, std::size(kOutputs), false);
    }
    EXPECT_EQ(m().przint, 800);
    // Set by code and not by a click: the model has to follow the state of the boxes however it
    // changes. Numbers 1 to 8 are still ticked from the last row, so these calls change 9 to 32.
    for (int k = 1; k <= 32; ++k)
        f->segno(k)->setChecked(true);
    EXPECT_EQ(m().przint, std::int64_t{8414640000});
}

TEST_F(Form1Test, EveryBuiltWindowHasItsCommandAndTheConditionsMenuTicksTheSwitchesOn) {
    Form1* f = start();
    program::testing::expectEveryCommandConnected<Form1, Command>({});
    tick(f, 9);
    // Written straight into the model, while the reduction below goes through its check box. The
    // menu has to show both, so its ticks must come from the current values and not from the
    // clicks made.
    m().condizioni.conson = 1;
    child<QCheckBox>(finestre().form8, "ridenable")->click();
    auto* menu = f->findChild<QMenu*>(QStringLiteral("mnucond"));
    ASSERT_NE(menu, nullptr);
    // The ticks are brought up to date when the menu is about to show; emitting the signal by hand
    // does this without a popup on the screen.
    emit menu->aboutToShow();
    for (const char* name : {"mnuconfix", "mnuconcons", "mnucondists", "mnuconpd", "mnuconsect", "mnuconfil",
                             "mnuconsum", "mnuconpar", "mnuconsimm", "mnuconprid"}) {
        // A std::string makes the == below compare the text; two const char* would compare
        // addresses.
        const std::string n = name;
        EXPECT_EQ(f->findChild<QAction*>(QString::fromLatin1(name))->isChecked(),
                  n == "mnuconcons" || n == "mnuconprid")
            << name;
    }
}

TEST_F(Form1Test, TheSplashGoesByEnterOrAClickAndOnlyThePictureEnablesTheHelp) {
    struct Case {
        const char* how;
        bool help;
    };
    for (const Case c : {Case{"enter", true}, Case{"picture", true}, Case{"border", false}}) {
        SCOPED_TRACE(c.how);
        // Main is called directly because start() would take the splash away before it could be
        // checked.
        ASSERT_TRUE(Main(QString::fromStdString(dir_.string())));
        // Fetched again in each round, after the Main that belongs to it.
        Form1* f = finestre().form1;
        EXPECT_TRUE(f->splashShown());
        EXPECT_FALSE(commandEnabled(*f, QStringLiteral("mnufile")));
        EXPECT_FALSE(commandEnabled(*f, QStringLiteral("mnuhelp")));
        EXPECT_TRUE(commandEnabled(*f, QStringLiteral("mnutarvelline")));
        auto* picture = child<QWidget>(f, "Picture1");
        const std::string how = c.how;
        if (how == "enter") {
            QTest::keyClick(picture, Qt::Key_Return);
        } else if (how == "picture") {
            // Image1 lies on Picture1 but leaves a strip free, so a click on the image and one on
            // the strip reach different widgets and end differently: the first enables the help,
            // the second does not.
            QTest::mouseClick(child<QWidget>(f, "Image1"), Qt::LeftButton);
        } else {
            // The strip at the right that the picture does not cover.
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(picture->width() - 1, 5));
        }
        EXPECT_FALSE(f->splashShown());
        EXPECT_TRUE(commandEnabled(*f, QStringLiteral("mnufile")));
        EXPECT_TRUE(commandEnabled(*f, QStringLiteral("mnuinfo")));
        // The file and information menus come on whichever way the splash goes; the help is the
        // one that depends on it.
        EXPECT_EQ(commandEnabled(*f, QStringLiteral("mnuhelp")), c.help);
        // Ends this round's program before the loop starts another in the same folder. TearDown
        // calls it once more after the last round.
        shutdown();
        forms::testing::settle();
    }
}

TEST_F(Form1Test, NuovoAsksFromNineNumbersAndLeavesEveryBoxAndMemberAtItsDefault) {
    Form1* f = start();
    // A copy taken before the first click, so it holds the defaults as the started program has
    // them.
    const Condizioni defaults = m().condizioni;
    tick(f, 8);
    f->cmdnewsys_Click(); // 8 numbers: no question
    EXPECT_EQ(m().nsegni, 0);
    EXPECT_FALSE(f->segno(1)->isChecked());

    tick(f, 10);
    auto* gar7 = child<QRadioButton>(finestre().form8, "optgar7");
    auto* ridenable = child<QCheckBox>(finestre().form8, "ridenable");
    gar7->click();
    ridenable->click();
    m().condizioni.conson = 1;
    {
        // Cancelling must leave both the selection and the conditions; the two checks after this
        // block look at one of each.
        DialogResponder r{Answer::cancel()};
        f->cmdnewsys_Click();
        expectMessage(r.last(), QStringLiteral("Il sistema sarà reinizializzato. Procedere ?"),
                      QStringLiteral("NUOVO"), dialogs::vbQuestion, dialogs::vbOKCancel);
    }
    EXPECT_EQ(m().nsegni, 10);
    EXPECT_EQ(m().condizioni.ridon, 1);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f->cmdnewsys_Click();
    }
    // Compares the whole set by value, so conson, which was set without any window, must be back
    // at its default as well.
    EXPECT_EQ(m().condizioni, defaults);
    EXPECT_EQ(m().nsegni, 0);
    EXPECT_EQ(m().ncolint, 0);
    for (int k = 1; k <= 32; ++k)
        EXPECT_FALSE(f->segno(k)->isChecked()) << k;
    EXPECT_TRUE(child<QRadioButton>(finestre().form8, "optgar6")->isChecked());
    EXPECT_FALSE(ridenable->isChecked());
    EXPECT_EQ(child<QLabel>(f, "numsegni")->text(), QStringLiteral("SEGNI: 0"));
    EXPECT_EQ(child<QLabel>(f, "filelabel")->text(), QStringLiteral("  File corrente: "));
    expectEnabled(*f, kConditions, std::size(kConditions), false);
    // The boxes and members stay in step: ticking the reduction again turns it on.
    ridenable->click();
    // Had the reset cleared the member but left the box ticked, this click would have unticked it
    // and ridon would still be 0.
    EXPECT_EQ(m().condizioni.ridon, 1);
}

TEST_F(Form1Test, ASavedSystemIsACopyOfTheWorkFileAndOpensAgainWithEveryDialog) {
    Form1* f = start();
    tick(f, 11);
    child<QRadioButton>(finestre().form8, "optgar7")->click();
    child<QCheckBox>(finestre().form8, "ridenable")->click();
    // Number 2 is among the ticked 1 to 11. A fixed number outside the selection would be dropped
    // when the run starts, and the saved set would lack it.
    m().condizioni.fisse(2) = 1;
    m().condizioni.fixon = 1;
    closeRun(run(f));
    // An incomplete system is refused by the save, so the rest of the test would mean nothing
    // without this.
    ASSERT_FALSE(m().incompleto);
    // The committed set, which is the one the run worked with.
    const Condizioni saved = m().condizioni2;
    const std::string a = file("a.ttg");
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString(a))};
        f->salva_sis();
        EXPECT_EQ(r.last().filter, QStringLiteral("Solo i files *.ttg | *.ttg"));
        EXPECT_EQ(r.last().defaultExt, QStringLiteral("ttg"));
    }
    // Saving copies the work file last.tpr byte for byte.
    EXPECT_EQ(bytes(a), bytes(file("last.tpr")));
    EXPECT_EQ(child<QLabel>(f, "filelabel")->text(), QStringLiteral("  File corrente: a.ttg"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f->cmdnewsys_Click();
    }
    expectEnabled(*f, kOutputs, std::size(kOutputs), false);
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString(a))}; // no question with 0 numbers
        f->cmdopen_Click();
        // One dialog means that just the file dialog came up, with no question before or after it.
        EXPECT_EQ(r.shown().size(), 1u);
    }
    // Opening also commits what it read, so right afterwards nothing counts as changed and the
    // system counts as saved.
    EXPECT_EQ(m().condizioni2, saved);
    EXPECT_FALSE(m().sis_cambiato());
    EXPECT_TRUE(m().salvato);
    for (int k = 1; k <= 32; ++k)
        EXPECT_EQ(f->segno(k)->isChecked(), k <= 11) << k;
    // Choosing 8 of 11 numbers gives 165 columns, counted again from the opened selection.
    EXPECT_EQ(child<QLabel>(f, "colint")->text(), QStringLiteral("COLONNE: 165"));
    EXPECT_TRUE(child<QRadioButton>(finestre().form8, "optgar7")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(finestre().form8, "ridenable")->isChecked());
    expectEnabled(*f, kOutputs, std::size(kOutputs), true);
    expectEnabled(*f, kConditions, std::size(kConditions), true);
    // The opened file becomes the work file, which is what a later save copies.
    EXPECT_EQ(bytes(file("last.tpr")), bytes(a));

    // The opened system saves again at once, to the same bytes.
    const std::string b = file("b.ttg");
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString(b))};
        f->salva_sis();
    }
    EXPECT_EQ(bytes(b), bytes(a));
    // Now saved and unchanged: opening does not ask; changed, it does.
    f->segno(20)->click();
    {
        // The answers are used in order: the file dialog comes first and the question second. With
        // the question cancelled, the selection stays at the 11 numbers plus number 20, so 12.
        DialogResponder r{Answer::ofFile(QString::fromStdString(a)), Answer::cancel()};
        f->cmdopen_Click();
        expectMessage(r.last(), QStringLiteral("Sostituire il sistema corrente ?"),
                      QStringLiteral("AVVERTENZA"), dialogs::vbQuestion, dialogs::vbOKCancel);
    }
    EXPECT_EQ(m().nsegni, 12);
}

TEST_F(Form1Test, SavingAndOpeningRefuseWhatTheyCannotDo) {
    Form1* f = start();
    tick(f, 9);
    closeRun(run(f));
    // A name in capitals is no system file: nothing happens.
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString(file("A.TTG")))};
        f->cmdopen_Click();
        EXPECT_EQ(r.shown().size(), 1u);
    }
    // A damaged file is refused whole and leaves the current system.
    {
        const std::string bad = file("bad.ttg");
        // A header has 732 values before the line SIS; here SIS comes as the second line.
        std::ofstream(bad, std::ios::binary) << " 1 \r\nSIS\r\n";
        DialogResponder r{Answer::ofFile(QString::fromStdString(bad)), Answer::cancel()};
        // With nine numbers and an unsaved system, opening would first ask whether to replace it,
        // and that question would use up the Cancel meant for the refusal message.
        m().salvato = true;
        f->cmdopen_Click();
        EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    }
    EXPECT_EQ(m().nsegni, 9);
    // A tenth number makes the set differ from the committed one, so both saving and the
    // statistics refuse it as changed.
    f->segno(10)->click();
    {
        DialogResponder r{Answer::cancel()};
        f->salva_sis();
        expectMessage(r.last(), QString::fromUtf8(kMsgSalvaCambiato), QStringLiteral("AVVERTENZA"),
                      dialogs::vbExclamation, dialogs::vbOKOnly);
    }
    {
        DialogResponder r{Answer::cancel()};
        f->cmdstat_Click();
        expectMessage(
            r.last(),
            QStringLiteral("Il sistema è stato cambiato; prima del calcolo delle statistiche è necessaria "
                           "una nuova elaborazione."),
            QStringLiteral("AVVERTENZA"), dialogs::vbExclamation, dialogs::vbOKOnly);
    }
    // Unticking 10 brings back the committed values. The comparison is by value, so the system is
    // unchanged again and the refusals below come from incompleto alone.
    f->segno(10)->click();
    m().incompleto = true;
    {
        DialogResponder r{Answer::cancel()};
        f->salva_sis();
        expectMessage(r.last(), QString::fromUtf8(kMsgSalvaIncompleto), QStringLiteral("AVVERTENZA"),
                      dialogs::vbExclamation, dialogs::vbOKOnly);
    }
    {
        DialogResponder r{Answer::cancel()};
        f->cmdstat_Click();
        expectMessage(
            r.last(),
            QStringLiteral("Prima del calcolo delle statistiche è necessaria una elaborazione completa del "
                           "sistema."),
            QStringLiteral("AVVERTENZA."), dialogs::vbExclamation, dialogs::vbOKOnly);
    }
}

TEST_F(Form1Test, TheExitQuestionEndsTheProgramOnlyOnOk) {
    Form1* f = start();
    {
        DialogResponder r{Answer::cancel()};
        // The close box and the button cmdexit1 are tried in turn; cancelling has to leave the
        // window visible and the exit action not run.
        f->close(); // the close box
        expectMessage(r.last(), QStringLiteral("Uscire da Marbelo ?"), QStringLiteral("ESCI"),
                      dialogs::vbQuestion, dialogs::vbOKCancel);
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(exits_, 0);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(f, "cmdexit1")->click();
    }
    // SetUp replaced the exit action by a counter, so OK can be tested without ending the test
    // program.
    EXPECT_EQ(exits_, 1);
}

TEST_F(Form1Test, AMissingOrDamagedSettingsFileIsWrittenAgainWithItsDefaults) {
    // No file, a file with two lines, and one whose second line is no number. The cast gives the
    // list one element type, as nullptr alone would not match the strings.
    for (const char* content : {static_cast<const char*>(nullptr), "0\r\n7\r\n", "0\r\nx\r\n1\r\n"}) {
        const std::string ini = file("mbprint.ini");
        std::filesystem::remove(ini);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Main reads it.
        if (content) std::ofstream(ini, std::ios::binary) << content;
        {
            // Set up before Main, because the message comes up during the start itself.
            DialogResponder r{Answer::cancel()};
            ASSERT_TRUE(Main(QString::fromStdString(dir_.string())));
            expectMessage(
                r.last(),
                QStringLiteral("Il file mbprint.ini mancava o era danneggiato: è stato scritto di nuovo "
                               "con i valori predefiniti."),
                QStringLiteral("AVVERTENZA"), dialogs::vbExclamation, dialogs::vbOKOnly);
        }
        // Begins with values unlike the defaults, so the comparison below holds only if the file
        // was written and read back.
        MbPrint v{9, 9, 9};
        EXPECT_TRUE(leggi_mbprint(ini, v));
        EXPECT_EQ(v, MbPrint{});
        EXPECT_EQ(m().avviso, 1);
        shutdown();
        forms::testing::settle();
    }
}

} // namespace
} // namespace marbelo::testing
