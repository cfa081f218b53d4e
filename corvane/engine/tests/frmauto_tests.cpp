// The automatic percentages window off-screen, over a copy of the program folder with the
// shipped archives: load, the weight boxes, the computation and its display, the reset and the
// acceptance into the main window.

#include "corvane/core/Module1.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/engine/ui/frmauto.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// Yellow marks a sign that is proposed or chosen, grey one that is not, in this window and in the
// main one alike.
const QColor kYellow(255, 255, 0);
const QColor kGrey(192, 192, 192);

// Starts the whole program on a fresh folder for each test and drives the windows as a user would,
// through menu, buttons and boxes. The tests then compare what the windows show with what the
// shared model holds.
class FrmautoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = corvane::testing::freshRun("frmauto");
        // Given no answers, as start-up is not expected to ask anything. It has to exist before
        // Main runs.
        dialogs::DialogResponder none;
        ASSERT_TRUE(Main(QString::fromStdString(folder_.string())));
        main = windows().frmbase;
        ASSERT_NE(main, nullptr);
        // Hooks this window up to the main window's menu, which open relies on, so it needs the
        // main window to exist. TearDown takes the hook away again with clearOpeners.
        connect_frmauto(*main);
    }
    // Runs even when an ASSERT in SetUp has failed. The folder goes last, after the program has
    // shut down and the queued events have been handled, so that nothing still works on its files.
    void TearDown() override {
        Frmbase::clearOpeners();
        shutdown();
        QCoreApplication::processEvents();
        fs::remove_all(folder_);
    }

    // Picks a team by name in the main window's picker of match m (1..13), side 1 or 2.
    void pick(int m, int side, const QString& name) {
        DBCombo* c = main->teamPicker(m, side);
        const int row = c->findText(name);
        // findText gives -1 for an unknown name. The ASSERT leaves pick alone, not the test that
        // called it, which goes on with the failure recorded.
        ASSERT_GE(row, 0) << name.toStdString();
        c->chooseFromList(row);
    }
    void pickAll(const QString& home, const QString& away) {
        for (int m = 1; m <= 13; ++m) {
            pick(m, 1, home);
            pick(m, 2, away);
        }
    }
    // The window is reached through the menu action and then fetched, so the opening itself is
    // tested too. The result can be null after a failure, which is why callers assert on it before
    // use.
    frmauto* open() {
        main->mnutoolsauto->trigger();
        frmauto* w = frmauto_window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Looks a control up by type and object name, both of which must fit, and names are
    // case-sensitive. A miss is recorded but null is returned, and callers use the pointer at
    // once.
    template <class T> T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(QWidget* w, const QString& name) { return child<QLabel>(w, name)->text(); }
    // Sends the event straight to the box, since real focus depends on an active window, which an
    // off-screen run cannot count on. sendEvent returns after the handler has run, so its effects
    // can be tested on the next line.
    static void focusIn(QWidget* box) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(box, &e);
    }
    static void focusOut(QWidget* box) {
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(box, &e);
    }

    fs::path folder_;
    // Borrowed from the program's windows and set in SetUp; the fixture does not delete it.
    Frmbase* main = nullptr;
};

TEST_F(FrmautoTest, FreshWindowShowsTheMainWindowsTeamsAndNoProposal) {
    pick(1, 1, QStringLiteral("PADOVA"));
    pick(1, 2, QStringLiteral("BERGAMO"));
    // Set before the window opens, because these cases test what loading reads from the model: the
    // tick of chkbase[1], the weight in Text1 and Check1[2].
    model().auto_reti = 1;
    model().peso_campo = 40;
    model().campo_chk(3) = 1;
    frmauto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmauto"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Picchetto automatico"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(text(w, QStringLiteral("Label4_0")), QStringLiteral("PADOVA"));
    EXPECT_EQ(text(w, QStringLiteral("Label5_0")), QStringLiteral("BERGAMO"));
    // Match 2 has no team picked, so its label is empty. The control index is one less than the
    // match number.
    EXPECT_EQ(text(w, QStringLiteral("Label4_1")), QString());
    for (int k = 0; k < 13; ++k) {
        for (const char* n : {"Label6_", "Label7_", "Label8_"})
            EXPECT_EQ(text(w, QString::fromLatin1(n) + QString::number(k)), QStringLiteral("0"));
        // The first name starts with a small letter, unlike the other two; a capital would not be
        // found.
        for (const char* n : {"label1_", "Label2_", "Label3_"})
            EXPECT_EQ(forms::backColor(child<QLabel>(w, QString::fromLatin1(n) + QString::number(k))), kGrey);
    }
    // Accepting is possible only once there is a proposal, and a fresh window has none.
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_TRUE(w->chkbase[1]->isChecked());
    EXPECT_FALSE(w->chkbase[0]->isChecked());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("40"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("100"));
    // campo_chk counts from 1 and the control array from 0, so campo_chk(3) is shown by Check1[2].
    EXPECT_TRUE(w->Check1[2]->isChecked());
    EXPECT_FALSE(w->Check1[1]->isChecked());

    // Captions as the user reads them.
    EXPECT_EQ(w->Command1->text(), QStringLiteral("C&alcola"));
    EXPECT_EQ(w->Command3->toolTip(), QStringLiteral("Copia nella schermata principale"));
    EXPECT_FALSE(w->Frame4->isVisible());
    // Saves a picture of the window when the variable holds a path; the checks are the same
    // without it.
    if (qEnvironmentVariableIsSet("FRMAUTO_SHOT")) w->grab().save(qEnvironmentVariable("FRMAUTO_SHOT"));

    // Closing keeps the settings and gives the main window back.
    w->Command4->click();
    // Closing unloads the window but the object stays, so w may still be used here and is the same
    // pointer when the window is opened again.
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(model().auto_reti, 1);

    // Opened again: the main window is disabled again and the settings are those left.
    ASSERT_EQ(open(), w);
    EXPECT_TRUE(w->isLoaded());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(w->chkbase[1]->isChecked());
    // Must have the same effect as the Command4 button: the window is unloaded and the main window
    // enabled.
    w->close(); // the close box
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(main->isEnabled());
}

// Types one text after another into the weight boxes of a single window. State carries over from
// row to row, so the order of the table matters.
TEST_F(FrmautoTest, WeightBoxesValidateEveryChange) {
    frmauto* w = open();
    ASSERT_NE(w, nullptr);
    Module1& m = model();
    // Ticked first, so that the later weight of 0 in Text4 has a tick to remove.
    w->chkbase[0]->setChecked(true);
    ASSERT_EQ(m.auto_cls, 1);
    struct Case {
        const char* box;
        const char* typed;
        bool refused;
        const char* shown; // after the focus leaves
        // A pointer to member lets each row name the model variable behind its box, read below
        // with m.*c.var.
        Byte Module1::*var;
        int stored;
    };
    // Accepted weights run from 1 to 100, and Text4 takes 0 as well. A refused text falls back to
    // 100, and "07" is tidied to 7. The row with 35 must follow the one with 0, as it shows the
    // base being enabled again.
    const Case cases[] = {
        {"Text1", "0", true, "100", &Module1::peso_campo, 100},
        {"Text2", "0", true, "100", &Module1::peso_arcsqd, 100},
        {"Text3", "101", true, "100", &Module1::peso_arccol, 100},
        {"Text2", "", true, "100", &Module1::peso_arcsqd, 100},
        {"Text1", "07", false, "7", &Module1::peso_campo, 7},
        {"Text5", "abc", true, "100", &Module1::peso_reti, 100},
        {"Text6", "100", false, "100", &Module1::peso_vps, 100},
        {"Text4", "0", false, "0", &Module1::peso_cls, 0},
        {"Text4", "35", false, "35", &Module1::peso_cls, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- \"" + c.typed + "\"");
        auto* box = child<forms::TextBox>(w, QString::fromLatin1(c.box));
        // Made anew for each row, so that shown() counts the messages of this row alone.
        dialogs::DialogResponder answers{dialogs::Answer::ofButton(dialogs::vbOK)};
        focusIn(box);
        box->setText(QString::fromLatin1(c.typed));
        if (c.refused) {
            // The message is already there before the focus leaves, so the check runs on the
            // change of text and not on leaving the box.
            ASSERT_EQ(answers.shown().size(), 1u);
            EXPECT_EQ(answers.last().text, QStringLiteral("Valore non ammesso!"));
            EXPECT_EQ(answers.last().title, QStringLiteral("AVVERTENZA"));
            EXPECT_EQ(answers.last().icon, dialogs::vbExclamation);
        } else {
            EXPECT_TRUE(answers.shown().empty());
        }
        // The box may show the typed text until now; leaving it puts the valid value on display.
        focusOut(box);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(m.*c.var, c.stored);
        // Compared as a std::string, because two const char pointers would be compared by address
        // and not by their text.
        if (std::string(c.box) == "Text4") {
            // A weight of 0 unticks and disables its base; a positive one enables it, unticked.
            EXPECT_FALSE(w->chkbase[0]->isChecked());
            EXPECT_EQ(w->chkbase[0]->isEnabled(), c.stored != 0);
            // Also holds for the row with 35: enabling the base again does not bring its tick
            // back.
            EXPECT_EQ(m.auto_cls, 0);
        }
    }
}

TEST_F(FrmautoTest, ComputesShowsAndAcceptsIntoTheMainWindow) {
    // Fills the 13 matches with one pair and then replaces matches 1 and 13, since the computation
    // asked for here needs a team in each picker. Match 13 is match 1 with the sides swapped, so
    // its result must be the mirror image.
    pickAll(QStringLiteral("BRESCIA"), QStringLiteral("LECCE")); // equal points
    pick(1, 1, QStringLiteral("PADOVA"));                        // the leader ...
    pick(1, 2, QStringLiteral("BERGAMO"));                       // ... and the last of series A
    pick(13, 1, QStringLiteral("BERGAMO"));
    pick(13, 2, QStringLiteral("PADOVA"));
    frmauto* w = open();
    ASSERT_NE(w, nullptr);
    w->chkbase[0]->setChecked(true);
    // Check1[1] belongs to match 2. Matches 2 and 3 have the same teams, so this tick is the one
    // input in which they differ.
    w->Check1[1]->setChecked(true);
    w->Text1->setText(QStringLiteral("20"));
    {
        dialogs::DialogResponder none;
        w->Command1->click();
        EXPECT_TRUE(none.shown().empty());
    }
    // Match 3 splits 100 evenly, with the odd point going to "1": 34, 33, 33. For match 2 the
    // weight of 20 raises X from 33 to 53 and takes 10 from each of the others, giving 24 and 23.
    // Each row still adds up to 100.
    const std::array<std::array<const char*, 3>, 3> want{
        {{"100", "0", "0"}, {"24", "53", "23"}, {"34", "33", "33"}}};
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 3; ++s) {
            const char* names[3] = {"Label6_", "Label7_", "Label8_"};
            EXPECT_EQ(text(w, QString::fromLatin1(names[s]) + QString::number(k)),
                      QString::fromLatin1(want[k][s]));
        }
    // Match 13 gives the whole 100 to "2", as the leader plays away there.
    EXPECT_EQ(text(w, QStringLiteral("Label8_12")), QStringLiteral("100"));
    EXPECT_EQ(forms::backColor(w->label1[0]), kYellow);
    EXPECT_EQ(forms::backColor(w->Label2[0]), kGrey);
    EXPECT_EQ(forms::backColor(w->Label3[1]), kYellow);
    EXPECT_TRUE(w->Command3->isEnabled());
    if (qEnvironmentVariableIsSet("FRMAUTO_SHOT"))
        w->grab().save(qEnvironmentVariable("FRMAUTO_SHOT") + QStringLiteral("-proposal.png"));
    // Nothing reaches the main window before "Acc&etta".
    EXPECT_EQ(model().pron(1, 1), 0);

    // Set on purpose just before accepting, to show that the acceptance leaves it alone.
    model().picc_on = 1;
    w->Command3->click();
    Module1& m = model();
    EXPECT_EQ(m.picc_on, 1); // the main window's count change is held off meanwhile
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(main->isEnabled());
    // The lock that holds off the main window's updates must be released again, or later changes
    // there would stay held off.
    EXPECT_EQ(m.upd_lock, 0);
    EXPECT_EQ(m.pron(1, 1), 1);
    EXPECT_EQ(m.pron(1, 2), 0);
    // One sign for match 1 and three for match 2: a sign counts as chosen when its percentage is
    // above 0.
    EXPECT_EQ(m.nsegni(1), 1);
    EXPECT_EQ(m.nsegni(2), 3);
    EXPECT_EQ(m.nsegni(13), 1);
    EXPECT_EQ(m.picc(2, 2).toLong(), 53);
    EXPECT_EQ(forms::backColor(main->signLabel(1, 1)), kYellow);
    EXPECT_EQ(forms::backColor(main->signLabel(1, 3)), kGrey);
    EXPECT_EQ(main->percBox(1, 1)->text(), QStringLiteral("100"));
    EXPECT_TRUE(main->percBox(1, 1)->isEnabled());
    // A single chosen sign leaves its box unlocked; locking the last box applies from two signs
    // on.
    EXPECT_FALSE(main->percBox(1, 1)->isLocked());
    EXPECT_EQ(main->percBox(1, 2)->text(), QStringLiteral("0"));
    EXPECT_FALSE(main->percBox(1, 2)->isEnabled());
    // Three signs: boxes 1 and X editable, box 2 locked.
    EXPECT_FALSE(main->percBox(2, 1)->isLocked());
    EXPECT_FALSE(main->percBox(2, 2)->isLocked());
    EXPECT_TRUE(main->percBox(2, 3)->isLocked());
    // 11 matches of three signs and two of one.
    EXPECT_EQ(main->Label7->text(), QStringLiteral("177147"));
    // Label7 is the number of columns, 3 to the power of 11 = 177147, as the two matches with one
    // sign multiply it by 1. The other labels count the matches with one sign (2), two signs (0)
    // and three signs (11).
    EXPECT_EQ(main->Label10->text(), QStringLiteral("2"));
    EXPECT_EQ(main->Label8->text(), QStringLiteral("0"));
    EXPECT_EQ(main->Label9->text(), QStringLiteral("11"));
    EXPECT_TRUE(main->cmdelab->isEnabled());
}

TEST_F(FrmautoTest, AcceptanceLocksTheLastChosenBox) {
    // Every choice of signs, one match each; the boxes of unchosen signs keep their lock.
    struct Case {
        std::array<int, 3> perc; // 0 = not proposed
        std::array<bool, 3> locked;
    };
    // With two or three signs the last chosen box is locked: for 60, 40, 0 that is X, for 60, 0,
    // 40 it is "2". With one sign the chosen box is free. The other true values are unchosen
    // signs, which keep the lock set beforehand.
    const Case cases[] = {
        {{100, 0, 0}, {false, true, true}},   {{0, 100, 0}, {true, false, true}},
        {{0, 0, 100}, {true, true, false}},   {{60, 40, 0}, {false, true, true}},
        {{60, 0, 40}, {false, true, true}},   {{0, 60, 40}, {true, false, true}},
        {{40, 30, 30}, {false, false, true}},
    };
    frmauto* w = open();
    ASSERT_NE(w, nullptr);
    for (int i = 1; i <= 13; ++i) {
        // Thirteen matches go through the seven choices in turn, so match 8 starts again with the
        // first and matches 1 to 6 are repeated as 8 to 13.
        const Case& c = cases[(i - 1) % 7];
        w->nsegni_auto(i) = 0;
        for (int s = 1; s <= 3; ++s) {
            // The proposal is written straight into the window in place of a computation.
            // Percentages, chosen signs and their number must agree, as the acceptance reads them
            // as one proposal.
            w->calc.picc_auto(i, s) = static_cast<Byte>(c.perc[s - 1]);
            w->pron_auto(i, s) = c.perc[s - 1] > 0 ? 1 : 0;
            w->nsegni_auto(i) = static_cast<Byte>(w->nsegni_auto(i) + w->pron_auto(i, s));
            // Locked beforehand, so that an unlocked box afterwards can only be the work of the
            // acceptance.
            main->percBox(i, s)->setLocked(true);
        }
    }
    // No computation has run, so the button is still disabled, and click() on a disabled button
    // does nothing.
    w->Command3->setEnabled(true);
    w->Command3->click();
    for (int i = 1; i <= 13; ++i) {
        const Case& c = cases[(i - 1) % 7];
        SCOPED_TRACE(i);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(main->percBox(i, s)->isLocked(), c.locked[s - 1]) << s;
            EXPECT_EQ(main->percBox(i, s)->isEnabled(), c.perc[s - 1] > 0) << s;
            EXPECT_EQ(main->percBox(i, s)->text(), QString::number(c.perc[s - 1]));
            EXPECT_EQ(model().picc(i, s).toLong(), c.perc[s - 1]);
        }
    }
}

TEST_F(FrmautoTest, RefusalsAndTheReset) {
    // One team alone leaves the other pickers empty, which is what makes the second refusal below
    // come up.
    pick(1, 1, QStringLiteral("PADOVA"));
    const QString boxBefore = main->percBox(1, 1)->text();
    frmauto* w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        int cls, arc;
        QString message;
    };
    // First no base is ticked at all, then one that needs the teams of all matches while most are
    // still missing. Each must give its own message and no proposal.
    const Case cases[] = {
        {0, 0,
         QStringLiteral("Selezionare almeno una modalità di calcolo dal riquadro \"Calcola in base a\".")},
        {1, 0,
         QStringLiteral(
             "Per eseguire questo tipo di calcolo è necessario inserire tutte le squadre nella schermata "
             "principale.")},
    };
    for (const Case& c : cases) {
        w->chkbase[0]->setChecked(c.cls == 1);
        w->chkbase[3]->setChecked(c.arc == 1);
        dialogs::DialogResponder answers{dialogs::Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.last().text, c.message);
        EXPECT_EQ(answers.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(answers.last().icon, dialogs::vbExclamation);
        // A refused computation must not make accepting possible.
        EXPECT_FALSE(w->Command3->isEnabled());
    }
    // The winning-columns archive alone needs no team.
    w->chkbase[0]->setChecked(false);
    w->chkbase[3]->setChecked(true);
    {
        dialogs::DialogResponder none;
        w->Command1->click();
        EXPECT_TRUE(none.shown().empty());
    }
    ASSERT_TRUE(w->Command3->isEnabled());
    int sum = 0;
    for (int s = 1; s <= 3; ++s)
        sum += w->calc.picc_auto(1, s);
    // The actual shares depend on the archive, so only their sum is tested.
    EXPECT_EQ(sum, 100);

    // "Ca&ncella": Cancel changes nothing, OK restores the defaults and drops the proposal.
    w->Text3->setText(QStringLiteral("50"));
    // A tick and a weight are changed, so that the reset has something of both kinds to undo.
    w->Check1[4]->setChecked(true);
    {
        dialogs::DialogResponder answers{dialogs::Answer::ofButton(dialogs::vbCancel)};
        w->Command2->click();
        EXPECT_EQ(answers.last().buttons, dialogs::vbOKCancel);
        EXPECT_EQ(answers.last().icon, dialogs::vbQuestion);
    }
    // The weight reached the model as soon as it was typed, and after Cancel both it and the
    // proposal are still there.
    EXPECT_EQ(model().peso_arccol, 50);
    EXPECT_TRUE(w->Command3->isEnabled());
    {
        dialogs::DialogResponder answers{dialogs::Answer::ofButton(dialogs::vbOK)};
        w->Command2->click();
        EXPECT_EQ(
            answers.last().text,
            QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?"));
    }
    // After OK the model, the controls and the computed percentages are all checked, since
    // clearing just one of them would leave the window out of step with the model.
    EXPECT_EQ(model().peso_arccol, 100);
    EXPECT_EQ(model().auto_arc, 0);
    EXPECT_EQ(model().campo_chk(5), 0);
    EXPECT_FALSE(w->chkbase[3]->isChecked());
    EXPECT_FALSE(w->Check1[4]->isChecked());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Label6[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->calc.picc_auto(1, 1), 0);
    EXPECT_FALSE(w->Command3->isEnabled());

    // Closing after a computation leaves the forecast as it was.
    w->Command4->click();
    // The proposal lived in this window alone and was never accepted, so match 1 still has no
    // chosen sign and its box shows the text read at the start of the test.
    EXPECT_EQ(model().nsegni(1), 0);
    EXPECT_EQ(main->percBox(1, 1)->text(), boxBefore);
    EXPECT_TRUE(main->isEnabled());
}

} // namespace
