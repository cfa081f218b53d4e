// Corvane's main window, off-screen: the sign labels and the percentage-box rule, typing
// percentages, enabling the percentages, the count change and the two command groups, the team
// pickers, the output gates, the preparation of a development, the menu's check marks and
// leaving the program. Dialogs are answered by the responder.

#include "corvane/core/Module1.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/core/ui/frmSplash.h"
#include "dialogs/dialogs.h"
#include "forms/events.h"
#include "forms/twips.h"
#include "testing/program.h"
#include "testing/testapp.h"
#include "vb/number.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using corvane::Command;
using corvane::Frmbase;
using dialogs::Answer;
using dialogs::DialogResponder;

namespace {

// Object names of the commands that cond_on and cond_off switch. cmdmkcol stands in the output
// group too, so a test that expects the two groups in different states must leave it out or know
// which was switched last.
const QStringList kFilterGroup{
    QStringLiteral("Checkpicc"), QStringLiteral("cmdcons"),  QStringLiteral("cmdand"),
    QStringLiteral("cmdor"),     QStringLiteral("cmdform"),  QStringLiteral("cmdint"),
    QStringLiteral("cmdpicc"),   QStringLiteral("cmdpres"),  QStringLiteral("cmdseq"),
    QStringLiteral("cmdelab"),   QStringLiteral("cmddistc"), QStringLiteral("cmddists"),
    QStringLiteral("cmdpar"),    QStringLiteral("cmdsimm"),  QStringLiteral("cmdmkcol"),
    QStringLiteral("mnucond"),   QStringLiteral("mnuelab")};
// Switched by out_on and out_off. mnutoolsmkcol, the menu's way to the column file, belongs here
// alone, while its button cmdmkcol is in both groups. Save is listed here although cond_off takes
// it down as well.
const QStringList kOutputGroup{
    QStringLiteral("mnufilesave"),  QStringLiteral("mnutoolsprn"),   QStringLiteral("mnutoolsfind"),
    QStringLiteral("mnutoolsstat"), QStringLiteral("mnutoolsmkcol"), QStringLiteral("cmdsave"),
    QStringLiteral("cmdprna4"),     QStringLiteral("cmdprnsc"),      QStringLiteral("cmdfind"),
    QStringLiteral("cmdstat"),      QStringLiteral("cmdmkcol")};
// Neither switch may touch these: they must work with no sign chosen and no result.
const QStringList kAlwaysOn{
    QStringLiteral("cmdnew"),       QStringLiteral("cmdopen"),     QStringLiteral("cmdauto"),
    QStringLiteral("cmdsqd"),       QStringLiteral("cmdcol"),      QStringLiteral("mnutoolsopt"),
    QStringLiteral("mnuhelp"),      QStringLiteral("mnuinfo"),     QStringLiteral("mnutarvelline"),
    QStringLiteral("mnutoolsauto"), QStringLiteral("mnufileclose")};

class FrmbaseTest : public ::testing::Test {
  protected:
    // Openers and the end-program action are static and outlive a window, so each test starts and
    // ends by clearing them. The action is replaced by a counter: answering Yes to the exit
    // question must not end the test program.
    void SetUp() override {
        Frmbase::clearOpeners();
        Frmbase::setEndProgram([this] { ++ended_; });
        folder_ = corvane::testing::freshRun("frmbase");
    }
    // The order counts: the windows go first and their pending events are handled, then the hooks
    // that capture this test are dropped, and the folder the program worked in is removed last.
    void TearDown() override {
        corvane::shutdown();
        QCoreApplication::processEvents();
        Frmbase::clearOpeners();
        Frmbase::setEndProgram({});
        fs::remove_all(folder_);
    }

    // Start-up as the program runs it, then a key on the splash shows the main window.
    Frmbase& start() {
        // The responder has no answers and stands before Main, so that a dialog during start-up is
        // recorded and fails the check at the end.
        DialogResponder none;
        EXPECT_TRUE(corvane::Main(QString::fromStdString(folder_.string())));
        QTest::keyClick(corvane::windows().splash.data(), Qt::Key_Space);
        QCoreApplication::processEvents();
        Frmbase* f = corvane::windows().frmbase;
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_TRUE(none.shown().empty());
        return *f;
    }
    Frmbase& f() { return *corvane::windows().frmbase; }

    // m is the match, 1 to 13, and s the sign, 1 to 3 for 1, X and 2. A press toggles: on a chosen
    // sign it takes the sign back.
    void press(int m, int s) {
        QTest::mousePress(f().signLabel(m, s), Qt::LeftButton);
        QTest::mouseRelease(f().signLabel(m, s), Qt::LeftButton);
    }
    QString box(int m, int s) { return f().percBox(m, s)->text(); }
    // Taking the focus selects the whole text, so what type sends next replaces it; a further call
    // to type adds at the cursor, as "1" and then "5" give 15. The ASSERT leaves this helper, not
    // the calling test.
    void focus(int m, int s) {
        f().percBox(m, s)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(f().percBox(m, s)->hasFocus());
    }
    void type(int m, int s, const QString& keys) { QTest::keyClicks(f().percBox(m, s), keys); }
    // Writes box texts as a system file or the automatic percentages do, with the handlers off.
    void writeBoxes(int m, const QString& b1, const QString& bx, const QString& b2) {
        // Without the lock each setText would run the change handler, which fills the remainder or
        // refuses the value, and boxes set one after the other would disturb those already
        // written. The lock ends with the function.
        forms::UpdateLock<corvane::Integer> lock(corvane::model().upd_lock);
        f().percBox(m, 1)->setText(b1);
        f().percBox(m, 2)->setText(bx);
        f().percBox(m, 3)->setText(b2);
    }
    // Every match on one sign "1": the integral has one column.
    void oneSignEverywhere() {
        // Presses toggle, so this gives one sign everywhere if no match has a sign yet; a second
        // call takes them all off again.
        for (int m = 1; m <= 13; ++m)
            press(m, 1);
    }

    bool enabled(const QString& name) { return forms::testing::commandEnabled(f(), name); }
    void expectGroup(const QStringList& names, bool on, const char* what) {
        for (const QString& n : names)
            EXPECT_EQ(enabled(n), on) << what << ": " << n.toStdString();
    }
    // The state of a percentage box: 'd' disabled, 'e' editable, 'l' locked.
    char state(int m, int s) {
        // Disabled wins: a box that is both disabled and locked, as after Command4, reads 'd'.
        forms::TextBox* b = f().percBox(m, s);
        return !b->isEnabled() ? 'd' : b->isLocked() ? 'l' : 'e';
    }
    QPushButton* button(const char* name) { return f().findChild<QPushButton*>(QString::fromLatin1(name)); }
    // A picture of the window for a look at the layout, when TARVEL_SCREENSHOT_DIR names a folder.
    void screenshot(const char* name) {
        const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QCoreApplication::processEvents();
        f().grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name) +
                        QStringLiteral(".png"));
    }

    fs::path folder_;
    int ended_ = 0;
};

TEST_F(FrmbaseTest, AfterStartUpTheWindowIsEmptyAndOnlyTheFreeCommandsWork) {
    Frmbase& w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Corvane v2.1:  nuovo.cv2"));
    EXPECT_EQ(w.panelText(2), QStringLiteral("Riduzione: -"));
    for (const char* n : {"Label7", "Label8", "Label9", "Label10"})
        EXPECT_EQ(w.findChild<QLabel*>(QString::fromLatin1(n))->text(), QString())
            << n << " blank until first set";
    for (int m = 1; m <= 13; ++m)
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(box(m, s), QStringLiteral("0"));
            EXPECT_EQ(state(m, s), 'd');
            EXPECT_EQ(forms::backColor(w.signLabel(m, s)), QColor(192, 192, 192));
        }
    EXPECT_FALSE(w.Checkpicc->isChecked());
    expectGroup(kFilterGroup, false, "filter group");
    expectGroup(kOutputGroup, false, "output group");
    expectGroup(kAlwaysOn, true, "always on");

    // Controls carry their names; the pickers list every team of the archive, the row of no team
    // first, by series and then by name.
    ASSERT_NE(w.findChild<QLineEdit*>(QStringLiteral("Text3_12")), nullptr);
    // Control names count from 0 while the helpers count from 1, so the suffix 12 is match 13.
    ASSERT_NE(w.findChild<QComboBox*>(QStringLiteral("DBCombo2_12")), nullptr);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label17_12"))->text(), QStringLiteral("13"));
    corvane::DBCombo* home = w.teamPicker(1, 1);
    ASSERT_GT(home->count(), 30);
    EXPECT_EQ(home->itemText(0), QString());
    EXPECT_EQ(home->itemText(1), QStringLiteral("BERGAMO"));
    EXPECT_EQ(home->currentText(), QString());
    EXPECT_EQ(button("cmdmkcol")->text(), QStringLiteral("NTP"));
    EXPECT_EQ(button("cmdauto")->toolTip(), QStringLiteral("Picchetto automatico"));
    EXPECT_FALSE(button("cmdauto")->icon().isNull()) << "pictures come from the program folder";
    EXPECT_EQ(w.lblexit->toolTip(), QStringLiteral("Chiudi programma"));
    // The layout is fixed; the window carries the program's icon, as every window does.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(16, 16)));
    EXPECT_EQ(w.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    screenshot("frmbase_start");
}

// Places in twips within the client area (left, top, width, height; -1 where the design gives no
// value) and tooltips, against the window as built.
TEST_F(FrmbaseTest, TheControlsStandWhereTheDesignPutsThem) {
    Frmbase& w = start();
    struct Place {
        const char* name;
        int l, t, wd, h;
        const char* tip; // nullptr: not checked
    };
    // Rows lie 270 twips apart, so the row of match 13, suffix 12, starts at 1500 + 12 * 270 =
    // 4740. Frames and the controls inside them are measured from the same origin, the client
    // area.
    const Place places[] = {
        {"Frame1", 495, 90, 3810, 720, nullptr},
        {"Label7", -1, -1, 975, 255, nullptr},
        {"Label10", -1, -1, 255, 255, nullptr},
        {"Label8", -1, -1, 255, 255, nullptr},
        {"Label9", -1, -1, 255, 255, nullptr},
        {"Frame4", 5445, 105, 3540, 720, nullptr},
        {"Text4", -1, -1, 555, 300, nullptr},
        {"Text5", -1, -1, 990, 300, nullptr},
        {"lblcasa", 975, 945, -1, -1, nullptr},
        {"lblospite", 2550, 945, -1, -1, nullptr},
        {"DBCombo1_0", 735, 1500, 1575, 285, nullptr},
        {"DBCombo2_0", 2310, 1500, 1575, 285, nullptr},
        {"DBCombo2_12", 2310, 1500 + 12 * 270, 1575, 285, nullptr},
        {"Command2", 3465, 5160, -1, -1, "Cancella squadre"},
        {"Frame2", 4320, 960, 1140, 4755, nullptr},
        {"Label1_0", -1, 1500, 255, 285, nullptr},
        {"Label3_12", -1, 1500 + 12 * 270, 255, 285, nullptr},
        {"Command3", -1, -1, -1, -1, "Seleziona tutto"},
        {"Command4", -1, -1, -1, -1, "Cancella pronostico"},
        {"Frame3", 5460, 960, 1755, 4755, nullptr},
        {"Text1_0", 5625, 1500, 495, 288, nullptr},
        {"Text2_0", 6105, 1500, 495, 288, nullptr},
        {"Text3_12", 6585, 1500 + 12 * 270, 495, 288, nullptr},
        {"Checkpicc", 5625, 5115, -1, -1, nullptr},
        {"Command5", -1, -1, -1, -1, "Cancella picchetto"},
        {"cmdnew", 7350, 1185, 495, 495, "Nuovo sistema"},
        {"cmdsave", 8370, 1185, 495, 495, "Salva sistema"},
        {"cmddistc", 7860, 2055, 495, 480, "Distanza colonne"},
        {"cmdform", 8370, 2550, 495, 480, "Formule derivate"},
        {"cmdint", 7350, 3045, 495, 495, "Interruzioni"},
        {"cmdsimm", 8370, 3555, 495, 495, "Simmetrie"},
        {"cmdprna4", 7860, 4065, 495, 495, "Stampa report su foglio A4"},
        {"cmdstat", 7860, 4575, 495, 495, "Statistiche sistema"},
        {"cmdsqd", 7350, 5085, 495, 495, "Archivio squadre"},
        {"cmdmkcol", 8370, 5085, 495, 495, "Genera file colonnare"},
        {"lblexit", 8400, 5790, -1, -1, "Chiudi programma"},
    };
    QWidget* client = w.centralWidget();
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(c, nullptr);
        // A control may lie inside a frame, and its own position would then count from that frame;
        // mapTo gives the place in the client area.
        const QPoint at = c->mapTo(client, QPoint(0, 0));
        // Each value is converted on its own, so a sum of two conversions may differ by a pixel.
        const auto near = [](int px, int tw) { return std::abs(px - forms::twipsToPx(tw)) <= 1; };
        if (p.l >= 0) {
            EXPECT_TRUE(near(at.x(), p.l)) << "left " << at.x();
        }
        if (p.t >= 0) {
            EXPECT_TRUE(near(at.y(), p.t)) << "top " << at.y();
        }
        if (p.wd >= 0) {
            EXPECT_TRUE(near(c->width(), p.wd)) << "width " << c->width();
        }
        if (p.h >= 0) {
            EXPECT_TRUE(near(c->height(), p.h)) << "height " << c->height();
        }
        if (p.tip) {
            EXPECT_EQ(c->toolTip(), QString::fromUtf8(p.tip));
        }
    }
    EXPECT_EQ(w.StatusBar1->height(), forms::twipsToPx(375));
    EXPECT_EQ(w.Text4->maxLength(), 2);
    EXPECT_EQ(w.Text5->maxLength(), 10);
    EXPECT_EQ(w.Checkpicc->text(), QStringLiteral("Abilita"));
}

// The menu bar: every entry in its order with its caption, access key and name.
TEST_F(FrmbaseTest, TheMenuBarListsItsEntriesInOrder) {
    Frmbase& w = start();
    // Joins name and caption so that a failed comparison shows which entry is wrong or out of
    // place. The & marks the access key.
    const auto names = [](const QList<QAction*>& actions) {
        std::vector<std::string> out;
        for (QAction* a : actions)
            out.push_back((a->objectName() + QLatin1Char('=') + a->text()).toStdString());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(w.menuBar()->actions()),
              (Names{"mnufile=&File", "mnucond=&Condizioni", "mnuelab=&Elaborazione", "mnutools=&Strumenti",
                     "mnuhelp=&Help", "mnuinfo=&Info", "mnutarvelline=&Linea Tarvel"}));
    EXPECT_EQ(names(w.mnufile->actions()), (Names{"mnufilenuovo=&Nuovo", "mnufileopen=&Apri",
                                                  "mnufilesave=&Salva", "mnufileclose=&Esci"}));
    EXPECT_EQ(names(w.mnucond->actions()),
              (Names{"mnucons=&Consecutività", "mnudistc=&Distanza colonne", "mnudists=Dis&tanza segni",
                     "mnucondfilt=&Filtri", "mnucondfder=F&ormule", "mnucondint=&Interruzioni",
                     "mnucondpar=P&aralleli", "mnucondpicc=&Picchetto", "mnucondpres=P&resenze",
                     "mnucondseq=&Sequele", "mnucondsim=Si&mmetrie"}));
    EXPECT_EQ(names(w.mnucondfilt->actions()), (Names{"mnufiltand=&AND", "mnufiltor=&OR"}));
    EXPECT_EQ(
        names(w.mnutools->actions()),
        (Names{"mnutoolsprn=&Stampa", "mnutoolsfind=S&poglio", "mnutoolsstat=S&tatistiche",
               "mnutoolsmkcol=Genera file colonnare", "mnutoolsauto=P&icchetto automatico",
               "mnutoolstm=&Archivio squadre", "mnutoolscol=A&rchivio colonne", "mnutoolsopt=&Opzioni"}));
    EXPECT_EQ(names(w.mnutoolsprn->actions()), (Names{"mnuprnsheet=&Report", "mnuprncard=&Schedine"}));

    // As built, before loading: only the four output entries are disabled.
    Frmbase fresh;
    for (QAction* a :
         {fresh.mnutoolsprn->menuAction(), fresh.mnutoolsfind, fresh.mnutoolsstat, fresh.mnutoolsmkcol})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The first three are on just until loading runs: after start-up Save, the conditions and the
    // development are disabled, as the test of the start-up state expects.
    for (QAction* a : {fresh.mnufilesave, fresh.mnucond->menuAction(), fresh.mnuelab, fresh.mnutoolsauto})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

// The filter group leaves Save alone when it switches on, and takes it down when it switches
// off; the column file button follows whichever group switched last.
TEST_F(FrmbaseTest, TheTwoGroupsShareOnlyTheColumnFileButton) {
    start();
    const QStringList save{QStringLiteral("mnufilesave"), QStringLiteral("cmdsave")};
    // Outputs first, then filters: Save was enabled by out_on, and cond_on must leave it as it is.
    corvane::out_on();
    corvane::cond_on();
    expectGroup(save, true, "cond_on keeps Save");
    expectGroup(kFilterGroup, true, "cond_on");
    // cmdmkcol goes off here although the filter group is still on, since the last switch decides;
    // that is why the check covers the whole output group.
    corvane::out_off();
    expectGroup(kOutputGroup, false, "out_off");
    EXPECT_TRUE(enabled(QStringLiteral("cmdelab"))) << "out_off leaves the filter group";
    // Save is off from out_off, so this shows the other half: cond_on neither takes Save down nor
    // turns it on.
    corvane::cond_on();
    expectGroup(save, false, "cond_on does not enable Save");
    corvane::out_on();
    // With both groups on, cond_off takes down its own commands, the shared button and Save, but
    // not the menu entry of the column file or the other outputs.
    corvane::cond_off();
    expectGroup(kFilterGroup, false, "cond_off");
    expectGroup(save, false, "cond_off disables Save too");
    EXPECT_TRUE(enabled(QStringLiteral("mnutoolsmkcol"))) << "the menu entry follows only the outputs";
    EXPECT_TRUE(enabled(QStringLiteral("cmdfind")));
    corvane::out_on();
    EXPECT_TRUE(enabled(QStringLiteral("cmdmkcol")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdelab")));
}

// A tool window disables the main window while it is open; closing it enables the window again
// with every command as it was, the menus included.
TEST_F(FrmbaseTest, AToolWindowGivesBackTheCommandsAsItFoundThem) {
    Frmbase& w = start();
    forms::Form tool;
    // The column file button belongs to both groups: the activation on the return switches the
    // outputs last.
    QStringList filterGroup = kFilterGroup;
    // With filters on and no result, the return turns cmdmkcol off through the output switch, so
    // the filter list without it is what can be expected in round 1.
    filterGroup.removeOne(QStringLiteral("cmdmkcol"));
    // Round 0 runs with no sign, so the filter group must come back off; the signs set at the end
    // of that round make it come back on in round 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "fresh start" : "every match with a sign");
        const bool filters = round == 1;
        forms::openToolWindow(&tool, &w, 1830, 1270);
        EXPECT_FALSE(w.isEnabled());
        // The disabled window's sign labels keep their text readable, unchosen ones too.
        for (const forms::ClickLabel* sign : {w.signLabel(1, 2), w.signLabel(13, 3)}) {
            const QPalette& p = sign->palette();
            // Lightness goes from 0 to 255; a difference of 64 or more, a quarter of the range,
            // counts as readable here.
            EXPECT_GE(std::abs(p.color(QPalette::Disabled, QPalette::WindowText).lightness() -
                               p.color(QPalette::Disabled, QPalette::Window).lightness()),
                      64);
        }
        ASSERT_TRUE(tool.unload());
        EXPECT_TRUE(w.isEnabled());
        expectGroup(filterGroup, filters, "filter group");
        expectGroup(kOutputGroup, false, "output group");
        expectGroup(kAlwaysOn, true, "always on");
        oneSignEverywhere();
    }
}

TEST_F(FrmbaseTest, SelectAllKeepsThePercentagesAndTheirSwitch) {
    Frmbase& w = start();
    oneSignEverywhere();
    // Each match sums to 100, match 4 as 50 + 30 + 20, because ticking Checkpicc is refused
    // otherwise.
    for (int m = 1; m <= 13; ++m)
        writeBoxes(m, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    writeBoxes(4, QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("20"));
    w.Checkpicc->click();
    ASSERT_TRUE(w.Checkpicc->isChecked());
    DialogResponder none;
    // Choosing signs one by one switches the percentages off and clears the boxes of the match;
    // this command must do neither and must copy the boxes into the model.
    w.Command3->click();
    EXPECT_TRUE(none.shown().empty());
    EXPECT_TRUE(w.Checkpicc->isChecked());
    EXPECT_EQ(corvane::model().picc_on, vb::Variant(1));
    EXPECT_EQ(box(4, 1), QStringLiteral("50"));
    EXPECT_EQ(box(4, 2), QStringLiteral("30"));
    EXPECT_EQ(box(4, 3), QStringLiteral("20"));
    EXPECT_EQ(corvane::model().picc(4, 2), vb::Variant("30")) << "the boxes were copied into the model";
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(corvane::model().pron(9, static_cast<std::size_t>(s)), vb::Variant(1));
        // With three signs the boxes of 1 and X are open and the box of 2 is locked, as it takes
        // the remainder. The string is indexed by s - 1.
        EXPECT_EQ(state(9, s), "eel"[s - 1]);
    }
    EXPECT_EQ(corvane::model().nsegni(9), 3);
    EXPECT_EQ(w.Label9->text(), QStringLiteral("13"));
}

TEST_F(FrmbaseTest, ClearingTheForecastLocksTheBoxesAndKeepsTheirTexts) {
    Frmbase& w = start();
    oneSignEverywhere();
    writeBoxes(3, QStringLiteral("60"), QStringLiteral("25"), QStringLiteral("15"));
    w.Command4->click();
    for (int s = 1; s <= 3; ++s) {
        // Both properties are read directly, since state stops at 'd' and would not show the lock.
        EXPECT_FALSE(w.percBox(3, s)->isEnabled());
        EXPECT_TRUE(w.percBox(3, s)->isLocked());
        EXPECT_EQ(forms::backColor(w.signLabel(3, s)), QColor(192, 192, 192));
    }
    EXPECT_EQ(box(3, 1), QStringLiteral("60"));
    EXPECT_EQ(w.Label10->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.Checkpicc->isEnabled());
    // Choosing a sign of that match afterwards clears its boxes and unlocks the chosen one.
    press(3, 2);
    // Clearing the forecast kept 60, 25 and 15; choosing a sign is what sets the boxes of the
    // match to 0.
    EXPECT_EQ(box(3, 1), QStringLiteral("0"));
    EXPECT_EQ(box(3, 3), QStringLiteral("0"));
    EXPECT_EQ(state(3, 1), 'd');
    EXPECT_EQ(state(3, 2), 'e');
}

TEST_F(FrmbaseTest, TheBoxRuleFollowsTheChosenSignsOfAMatch) {
    start();
    // Chosen signs (1, X, 2) -> states of the boxes 1, X, 2.
    struct Case {
        bool s1, sx, s2;
        const char* states;
    };
    // The last chosen sign of two or three is locked because it gets what is left of 100, the
    // other chosen ones are open, and boxes without a sign are disabled. X and 2 chosen give
    // "del".
    const Case cases[] = {
        {false, false, false, "ddd"}, {true, false, false, "edd"}, {false, true, false, "ded"},
        {false, false, true, "dde"},  {true, true, false, "eld"},  {true, false, true, "edl"},
        {false, true, true, "del"},   {true, true, true, "eel"},
    };
    const corvane::Module1& m = corvane::model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        // Drop whatever match 5 has, then choose the case's signs.
        for (int s = 1; s <= 3; ++s)
            if (m.pron(5, static_cast<std::size_t>(s)) == vb::Variant(1)) press(5, s);
        const bool want[3] = {c.s1, c.sx, c.s2};
        for (int s = 1; s <= 3; ++s)
            if (want[s - 1]) press(5, s);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(state(5, s), c.states[s - 1]) << "sign " << s;
            EXPECT_EQ(m.pron(5, static_cast<std::size_t>(s)), vb::Variant(want[s - 1] ? 1 : 0));
            EXPECT_EQ(box(5, s), QStringLiteral("0")) << "choosing a sign clears the match's boxes";
            EXPECT_EQ(forms::backColor(f().signLabel(5, s)),
                      want[s - 1] ? QColor(255, 255, 0) : QColor(192, 192, 192));
        }
        EXPECT_EQ(m.nsegni(5), (c.s1 ? 1 : 0) + (c.sx ? 1 : 0) + (c.s2 ? 1 : 0));
    }
}

TEST_F(FrmbaseTest, TypingIntoBoxOneOfADoubleFillsTheRemainderAndRefusesTooMuch) {
    start();
    press(1, 1);
    press(1, 2);
    focus(1, 1);
    // One answer is queued for the one message expected; typing 1 and then 15 must not use it up.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    type(1, 1, QStringLiteral("1"));
    // The remainder is worked out at each key: 100 - 1 = 99, then 100 - 15 = 85. The third key
    // would make 150, above 100, and is refused.
    EXPECT_EQ(box(1, 2), QStringLiteral("99"));
    type(1, 1, QStringLiteral("5"));
    EXPECT_EQ(box(1, 1), QStringLiteral("15"));
    EXPECT_EQ(box(1, 2), QStringLiteral("85"));
    type(1, 1, QStringLiteral("0"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(r.last().buttons, dialogs::vbOKOnly);
    EXPECT_EQ(box(1, 1), QStringLiteral("0")) << "the value at focus time comes back";
    EXPECT_EQ(box(1, 2), QStringLiteral("100")) << "and its complement";
    EXPECT_EQ(f().percBox(1, 1)->selectedText(), QStringLiteral("0"));
}

// A click into a box of the window while another program is active reaches the box before the
// window's activation: the box still takes its own value at focus time.
TEST_F(FrmbaseTest, ABoxClickedWhileTheWindowWasNotActiveRestoresItsOwnValue) {
    Frmbase& w = start();
    for (int m = 1; m <= 2; ++m) {
        press(m, 1);
        press(m, 2);
    }
    writeBoxes(1, QStringLiteral("30"), QStringLiteral("70"), QStringLiteral("0"));
    writeBoxes(2, QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("0"));
    focus(1, 1);
    // The next three calls play out that order: no active window, focus to the new box, then the
    // activation.
    QApplication::setActiveWindow(nullptr);
    f().percBox(2, 1)->setFocus(Qt::MouseFocusReason);
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(f().percBox(2, 1)->hasFocus());
    EXPECT_EQ(f().percBox(2, 1)->selectedText(), QStringLiteral("40"));

    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    f().percBox(2, 1)->setText(QStringLiteral("150"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    // 40 comes back, not the 30 kept for match 1, and box X gets 100 - 40 = 60 again.
    EXPECT_EQ(box(2, 1), QStringLiteral("40")) << "its own value, not the one of the box left";
    EXPECT_EQ(box(2, 2), QStringLiteral("60"));
    EXPECT_EQ(box(1, 1), QStringLiteral("30"));
}

TEST_F(FrmbaseTest, TheOtherSignCountsOfAMatch) {
    start();
    DialogResponder r;
    // One sign: whatever is typed, the box shows 100.
    press(2, 2);
    focus(2, 2);
    // One sign can mean nothing but 100, so the handler overwrites what is typed and no message
    // appears.
    type(2, 2, QStringLiteral("37"));
    EXPECT_EQ(box(2, 2), QStringLiteral("100"));

    // X and 2: box X gives box 2 its remainder; decimals use the regional comma and read back.
    press(3, 2);
    press(3, 3);
    focus(3, 2);
    // 100 - 33.5 = 66.5, with the comma of the regional format in both boxes; get_perc must then
    // turn the text back into the number.
    type(3, 2, QStringLiteral("33,5"));
    EXPECT_EQ(box(3, 3), QStringLiteral("66,5"));
    corvane::get_perc();
    EXPECT_DOUBLE_EQ(corvane::model().picc(3, 3).toDouble(), 66.5);

    // Three signs with box X at 30: box 1 takes 0 to 70, box 2 gets the rest; 71 is refused.
    for (int s = 1; s <= 3; ++s)
        press(4, s);
    // The box of X is filled first, while box 1 is 0, so box 2 becomes 100 - 0 - 30 = 70. That
    // leaves box 1 a limit of 100 - 30 = 70.
    focus(4, 2);
    type(4, 2, QStringLiteral("30"));
    EXPECT_EQ(box(4, 3), QStringLiteral("70"));
    focus(4, 1);
    type(4, 1, QStringLiteral("70"));
    EXPECT_EQ(box(4, 3), QStringLiteral("0"));
    EXPECT_TRUE(r.shown().empty());
    // Box 1 still has the focus and holds 70; selecting it lets 71 replace the text instead of
    // being added to it.
    f().percBox(4, 1)->selectAll();
    r.then(Answer::ofButton(dialogs::vbOK));
    type(4, 1, QStringLiteral("71"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Valore non ammesso!"));
    // 0 was the value when box 1 took the focus, before 70 was typed, so box 2 returns to 100 - 30
    // - 0 = 70.
    EXPECT_EQ(box(4, 1), QStringLiteral("0"));
    EXPECT_EQ(box(4, 3), QStringLiteral("70"));
}

TEST_F(FrmbaseTest, ASignChosenWhileABoxHasTheFocusSetsItsBoundAfresh) {
    start();
    press(1, 1);
    press(1, 2);
    focus(1, 1);
    type(1, 1, QStringLiteral("60"));
    EXPECT_EQ(box(1, 2), QStringLiteral("40"));
    // The third sign clears the boxes without a new focus event, so the limit of box 1 has to be
    // worked out again here: 100 less the 0 in box X. A limit kept from before would not follow
    // the new signs.
    press(1, 3); // the focus stays in box 1, now of a match with three signs
    ASSERT_TRUE(f().percBox(1, 1)->hasFocus());
    EXPECT_EQ(box(1, 1), QStringLiteral("0"));
    DialogResponder none;
    f().percBox(1, 1)->selectAll();
    type(1, 1, QStringLiteral("30"));
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(box(1, 3), QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(f().picc_max, 100.0);
}

TEST_F(FrmbaseTest, LeavingABoxRewritesItsNumberOrAsksForOne) {
    start();
    press(6, 1);
    press(6, 3);
    focus(6, 1);
    // While typing, "050" counts as 50 and the text is left alone; it is rewritten as "50" when
    // the box loses the focus.
    type(6, 1, QStringLiteral("050"));
    EXPECT_EQ(box(6, 3), QStringLiteral("50"));
    f().Text4->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box(6, 1), QStringLiteral("50")) << "written back in the standard number format";

    focus(6, 1);
    QTest::keyClick(f().percBox(6, 1), Qt::Key_Delete); // the whole text was selected
    // An empty box is accepted while it has the focus; the message comes on leaving it.
    EXPECT_EQ(box(6, 1), QString());
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    f().Text5->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QStringLiteral("Inserire un valore numerico!"));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    // Pending events are handled before the check, since the move back to the box may still be
    // waiting among them.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f().percBox(6, 1)->hasFocus()) << "the focus returns to the box";
}

TEST_F(FrmbaseTest, TheCountChangeSwitchesTheFilterGroupAndThePercentagesOff) {
    Frmbase& w = start();
    // Label7 shows the number of columns, the product of the sign counts, or 0 as long as a match
    // has none; Label8, Label9 and Label10 count the matches with two, three and one sign.
    for (int m = 1; m <= 12; ++m)
        press(m, 1);
    EXPECT_EQ(w.Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Label10->text(), QStringLiteral("12"));
    expectGroup(kFilterGroup, false, "a match without sign");
    press(13, 1);
    press(13, 2);
    // 1^12 * 2 = 2 columns from one double and twelve single matches. With the last match covered
    // the filter group goes on.
    EXPECT_EQ(w.Label7->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Label8->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Label9->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Label10->text(), QStringLiteral("12"));
    expectGroup(kFilterGroup, true, "every match has a sign");
    expectGroup({QStringLiteral("cmdsave"), QStringLiteral("mnufilesave")}, false, "saving needs a result");

    // Percentages on, then any change of the forecast switches them off.
    writeBoxes(13, QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("0"));
    for (int m = 1; m <= 12; ++m)
        writeBoxes(m, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    w.Checkpicc->click();
    EXPECT_TRUE(w.Checkpicc->isChecked());
    EXPECT_EQ(corvane::model().picc_on, vb::Variant(1));
    // The third sign brings the count to 3 and takes the percentages off, in the check box and in
    // the model.
    press(13, 3);
    screenshot("frmbase_some_signs");
    EXPECT_EQ(w.Label7->text(), QStringLiteral("3"));
    EXPECT_FALSE(w.Checkpicc->isChecked());
    EXPECT_EQ(corvane::model().picc_on, vb::Variant(0));

    // A press on the chosen sign takes it back, and one match without a sign makes the product 0.
    press(7, 1); // match 7 without sign again
    EXPECT_EQ(w.Label7->text(), QStringLiteral("0"));
    expectGroup(kFilterGroup, false, "count back to 0");

    // "Seleziona tutto" switches the group on itself; "Cancella pronostico" off, keeping the texts.
    writeBoxes(2, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("70"));
    w.Command3->click();
    EXPECT_EQ(w.Label7->text(), QString::fromStdString(vb::str(1594323.0)));
    expectGroup(kFilterGroup, true, "Seleziona tutto");
    EXPECT_EQ(box(2, 1), QStringLiteral("10")) << "the boxes are unchanged";
    EXPECT_EQ(state(2, 1), 'e');
    EXPECT_EQ(state(2, 3), 'l');
    EXPECT_EQ(corvane::model().picc(2, 3), vb::Variant("70"));
    // These entries fill the window for the picture; no check below depends on them.
    w.teamPicker(1, 1)->chooseFromList(2);
    w.teamPicker(1, 2)->chooseFromList(5);
    QTest::keyClicks(w.Text4, QStringLiteral("27"));
    QTest::keyClicks(w.Text5, QStringLiteral("12/03/2000"));
    screenshot("frmbase_all_signs");
    w.Command4->click();
    expectGroup(kFilterGroup, false, "Cancella pronostico");
    EXPECT_EQ(w.Label7->text(), QStringLiteral("0"));
    // The text 70 stays though the box is disabled and the model has no sign left for the match.
    EXPECT_EQ(box(2, 3), QStringLiteral("70"));
    EXPECT_EQ(state(2, 3), 'd');
    EXPECT_EQ(corvane::model().nsegni(2), 0);
}

TEST_F(FrmbaseTest, EnablingThePercentagesTestsEveryMatch) {
    Frmbase& w = start();
    for (int m = 1; m <= 13; ++m)
        for (int s = 1; s <= 3; ++s)
            press(m, s);
    struct Case {
        const char* what;
        QString b1, bx, b2;
        bool passes;
    };
    // The sum of a match is rounded before it is compared with 100. In the last case the two
    // numbers alone make 100, so an empty box is refused for itself and not counted as 0.
    const Case cases[] = {
        {"50 + 40 + 0", QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("0"), false},
        {"99.6 rounds to 100", QStringLiteral("33,2"), QStringLiteral("33,2"), QStringLiteral("33,2"), true},
        {"99.4 rounds to 99", QStringLiteral("33,2"), QStringLiteral("33,2"), QStringLiteral("33"), false},
        {"not a number", QStringLiteral("50"), QStringLiteral(""), QStringLiteral("50"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int m = 1; m <= 13; ++m)
            writeBoxes(m, QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("40"));
        // Match 5 alone carries the case; the other matches sum to 100, so a failure proves that
        // the test goes beyond the first match.
        writeBoxes(5, c.b1, c.bx, c.b2);
        DialogResponder r;
        if (!c.passes) r.then(Answer::ofButton(dialogs::vbOK));
        w.Checkpicc->click();
        EXPECT_EQ(w.Checkpicc->isChecked(), c.passes);
        EXPECT_EQ(corvane::model().picc_on, vb::Variant(c.passes ? 1 : 0));
        if (!c.passes) {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.last().text, QStringLiteral("C'è un errore nelle percentuali !"));
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        } else {
            EXPECT_TRUE(r.shown().empty());
            w.Checkpicc->click(); // untick for the next case
        }
    }

    // "Cancella picchetto" zeroes every box and switches the percentages off.
    writeBoxes(5, QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("40"));
    w.Checkpicc->click();
    ASSERT_TRUE(w.Checkpicc->isChecked());
    // Command5 puts 0 in the boxes and in the model, and since a sum of 0 is not 100 the
    // percentages cannot stay on.
    w.Command5->click();
    EXPECT_FALSE(w.Checkpicc->isChecked());
    EXPECT_EQ(corvane::model().picc_on, vb::Variant(0));
    EXPECT_EQ(box(5, 1), QStringLiteral("0"));
    EXPECT_EQ(corvane::model().picc(5, 1), vb::Variant(0));
}

TEST_F(FrmbaseTest, OnlyAChoiceFromTheListStoresATeam) {
    Frmbase& w = start();
    corvane::Module1& m = corvane::model();
    corvane::DBCombo* away = w.teamPicker(4, 2);

    // Typing a name, even a whole one, stores nothing.
    QTest::keyClicks(away->lineEdit(), QStringLiteral("BOLOGNA"));
    QTest::keyClick(away->lineEdit(), Qt::Key_Return);
    // 1 stands for no team. Text typed into the picker stays text: without a choice from the list
    // the model keeps its value.
    EXPECT_EQ(m.sqd(4, 2), vb::Variant(1));

    // A click on an entry of the drop-down list stores its team and moves Data1 to it.
    away->showPopup();
    QAbstractItemView* list = away->view();
    // The row is found through the model index, so the click lands on entry 1 whatever the height
    // of the rows.
    const QRect item = list->visualRect(list->model()->index(1, away->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(away->currentText(), QStringLiteral("BERGAMO"));
    // Entry 1 gives team 2 and entry 2, below, gives team 3, since entry 0 is the row of no team,
    // whose value is 1.
    EXPECT_EQ(m.sqd(4, 2), vb::Variant(2));
    EXPECT_EQ(w.Data1->Recordset()->field("nome"), vb::Variant("BERGAMO"));

    w.teamPicker(1, 1)->chooseFromList(2);
    EXPECT_EQ(m.sqd(1, 1), vb::Variant(3));
    // While code rewrites the window, a choice stores nothing.
    {
        forms::UpdateLock<corvane::Integer> lock(m.upd_lock);
        w.teamPicker(2, 1)->chooseFromList(2);
    }
    EXPECT_EQ(m.sqd(2, 1), vb::Variant(1));

    // Refreshing Data1 keeps what the pickers show; "Cancella squadre" clears teams and texts.
    ASSERT_TRUE(w.Data1_Refresh());
    EXPECT_EQ(away->currentText(), QStringLiteral("BERGAMO"));
    w.Command2->click();
    for (std::size_t i = 1; i <= 13; ++i)
        for (std::size_t side = 1; side <= 2; ++side)
            EXPECT_EQ(m.sqd(i, side), vb::Variant(1));
    EXPECT_EQ(away->currentText(), QString());
    EXPECT_EQ(w.teamPicker(1, 1)->currentText(), QString());
    // sist_cmp answers true when the model differs from the snapshot, so false here means the
    // cleared teams are the same as at start-up.
    EXPECT_FALSE(m.sist_cmp()) << "teams set back to none equal the snapshot";
}

TEST_F(FrmbaseTest, AMissingTeamsArchiveGivesAMessageAndEmptyPickers) {
    // The archive is removed before Main runs, and start is not used because it expects no dialog.
    // Main must still return true: a missing teams archive is reported, not fatal.
    fs::remove(folder_ / "Squadre.mdb");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    ASSERT_TRUE(corvane::Main(QString::fromStdString(folder_.string())));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.last().text.contains(QStringLiteral("\"Squadre.mdb\""))) << r.last().text.toStdString();
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(f().teamPicker(1, 1)->count(), 0);
    EXPECT_EQ(f().Data1->Recordset(), nullptr);
    f().teamPicker(1, 1)->chooseFromList(0); // nothing to choose, nothing happens
    EXPECT_EQ(corvane::model().sqd(1, 1), vb::Variant(1));
}

TEST_F(FrmbaseTest, ContestNumberAndDateGoToTheModelAsTyped) {
    Frmbase& w = start();
    QTest::keyClicks(w.Text4, QStringLiteral("123"));
    QTest::keyClicks(w.Text5, QStringLiteral("12/03/2000xyz"));
    EXPECT_EQ(corvane::model().conc_n, "12") << "at most 2 characters";
    EXPECT_EQ(corvane::model().conc_data, "12/03/2000") << "at most 10 characters";
}

// A development as the elaboration window leaves it: every match on sign 1 at 100, the snapshot
// taken, a result of `columns` columns, then the main window active again.
class FrmbaseOutputs : public FrmbaseTest {
  protected:
    void develop(corvane::Long columns) {
        start();
        oneSignEverywhere();
        for (int m = 1; m <= 13; ++m)
            writeBoxes(m, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
        // The boxes go into the model before the snapshot. In the other order the gates, which
        // read the boxes again, would find percentages the snapshot lacks and report a change.
        corvane::get_perc();
        corvane::Module1& md = corvane::model();
        md.sist_snap();
        md.annulla = false;
        md.n_fin(0) = columns;
        // 0 means the column list database does not match the result yet, so with columns in the
        // result the gates go to the progress window.
        md.stampa_ok = 0;
        // Marking the window inactive first makes activate run its handler again, which turns on
        // the output group for the new result.
        f().markInactive();
        f().activate();
    }
    // Records the openers run, in order.
    void recordOpeners(const std::vector<Command>& commands) {
        // Each opener notes its command instead of opening a window. The setting is static and
        // refers to this test, so TearDown must clear it.
        for (Command c : commands)
            Frmbase::setOpener(c, [this, c] { opened_.push_back(c); });
    }
    std::vector<Command> opened_;
};

const std::vector<Command> kOutputKeys{Command::frmsp,    Command::frmbar3,  Command::frmstat,
                                       Command::frmbar2,  Command::frmprnsc, Command::frmbar5,
                                       Command::frmprna4, Command::frmbar4,  Command::cmdmkcol};

// One output button: its message for a changed system, its message for a result with no columns,
// the window it opens when the list is current, and the progress window that comes first when the
// list is old.
struct GateCase {
    const char* button;
    const char* changed;
    const char* noColumns; // nullptr: the A4 report opens on an empty column list
    Command target;
    Command progress;
};
const GateCase kGates[] = {
    {"cmdfind",
     "Il sistema è stato cambiato. Prima di eseguire lo spoglio è necessaria una nuova elaborazione.",
     "Spoglio impossibile, non ci sono colonne disponibili.", Command::frmsp, Command::frmbar3},
    {"cmdstat",
     "Il sistema è stato cambiato. Prima di calcolare le statistiche è necessaria una nuova elaborazione.",
     "Statistiche impossibili, non ci sono colonne disponibili.", Command::frmstat, Command::frmbar2},
    {"cmdprnsc",
     "Il sistema è stato cambiato. Prima di stampare le colonne è necessaria una nuova elaborazione.",
     "Non ci sono colonne da stampare.", Command::frmprnsc, Command::frmbar5},
    {"cmdprna4",
     "Il sistema è stato cambiato. Prima di stampare le colonne è necessaria una nuova elaborazione.",
     nullptr, Command::frmprna4, Command::frmbar4},
};

TEST_F(FrmbaseOutputs, EachGateRefusesAChangedSystemAndAResultWithoutColumns) {
    // A finished result with 0 columns: it turns the outputs on, but three of the four gates
    // refuse it.
    develop(0);
    recordOpeners(kOutputKeys);
    expectGroup(kOutputGroup, true, "a development result exists");
    for (const GateCase& g : kGates) {
        SCOPED_TRACE(g.button);
        opened_.clear();
        if (g.noColumns) {
            DialogResponder r{Answer::ofButton(dialogs::vbOK)};
            button(g.button)->click();
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.last().text, QString::fromUtf8(g.noColumns));
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
            EXPECT_TRUE(opened_.empty());
        } else {
            // The report opens on an empty copy of the column list template.
            fs::remove(folder_ / "stampa.mdb");
            DialogResponder none;
            button(g.button)->click();
            EXPECT_TRUE(none.shown().empty());
            // stampa_ok is 0, yet the report itself opens and not its progress window, and the
            // removed stampa.mdb is there again afterwards.
            EXPECT_EQ(opened_, std::vector<Command>{g.target});
            EXPECT_TRUE(fs::exists(folder_ / "stampa.mdb"));
        }
    }

    // One more sign after the development: every gate gives its change message first.
    press(1, 2);
    // n_fin(0) is still 0, so a gate that tested the columns first would give the other message.
    // Here the change test has to win, for the A4 report as well.
    for (const GateCase& g : kGates) {
        SCOPED_TRACE(g.button);
        opened_.clear();
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        button(g.button)->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, QString::fromUtf8(g.changed));
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_TRUE(opened_.empty());
    }
}

TEST_F(FrmbaseOutputs, GatesOpenTheProgressWindowUntilTheColumnListIsCurrent) {
    develop(7);
    recordOpeners(kOutputKeys);
    for (const GateCase& g : kGates) {
        SCOPED_TRACE(g.button);
        corvane::model().stampa_ok = 0;
        opened_.clear();
        DialogResponder none;
        // First click with the list out of date, second with it current. The recorded pair proves
        // the order: progress window, then the output itself.
        button(g.button)->click();
        // The recording openers build nothing, so the test sets the flag itself.
        corvane::model().stampa_ok = -1;
        button(g.button)->click();
        EXPECT_EQ(opened_, (std::vector<Command>{g.progress, g.target}));
    }
}

TEST_F(FrmbaseOutputs, APercentageTypedAfterTheDevelopmentIsCaughtByTheGate) {
    develop(7);
    recordOpeners(kOutputKeys);
    // The list is current, so the percentage is the one thing that can stop the command.
    corvane::model().stampa_ok = -1;
    // The handlers are off, so 99 is in the box and not in the model, which still holds the 100 of
    // the snapshot.
    writeBoxes(9, QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("0"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    button("cmdfind")->click();
    ASSERT_EQ(r.shown().size(), 1u) << "the boxes reach the model before the change test";
    EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Il sistema è stato cambiato")));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(corvane::model().picc(9, 1), vb::Variant("99"));
}

TEST_F(FrmbaseOutputs, ActivationShowsTheResultState) {
    develop(7);
    corvane::Module1& m = corvane::model();
    m.rid_tipo = 3;
    m.nome_sist = "prova.cv2";
    f().markInactive();
    f().activate();
    EXPECT_EQ(f().panelText(2), QStringLiteral("Riduzione: N - 2"));
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Corvane v2.1:  prova.cv2"));
    expectGroup(kOutputGroup, true, "result");

    // annulla decides over the output group, whatever n_fin holds: n_fin(0) is still 7 here.
    m.annulla = true; // an aborted development
    m.rid_tipo = 0;
    f().markInactive();
    f().activate();
    EXPECT_EQ(f().panelText(2), QStringLiteral("Riduzione: -"));
    expectGroup(kOutputGroup, false, "no result");
    EXPECT_TRUE(enabled(QStringLiteral("cmdelab"))) << "the filter group stays as it was";
}

TEST_F(FrmbaseTest, DevelopmentRefreshesTheColumnDistanceFirst) {
    start();
    oneSignEverywhere();
    // Notes elab_first at the moment of each opening, which shows the order of steps: the distance
    // window is opened with 0, then the flag becomes 1 and the elaboration window opens.
    std::vector<std::pair<Command, int>> calls;
    for (Command c : {Command::frmdistc_unseen, Command::frmelab})
        Frmbase::setOpener(c, [&calls, c] { calls.emplace_back(c, corvane::model().elab_first); });
    const std::vector<std::pair<Command, int>> expected{{Command::frmdistc_unseen, 0}, {Command::frmelab, 1}};
    button("cmdelab")->click();
    EXPECT_EQ(calls, expected);
    calls.clear();
    // The flag was 1 when the first run opened its last window, so it is set back before the menu
    // entry is tried.
    corvane::model().elab_first = 0;
    f().mnuelab->trigger();
    EXPECT_EQ(calls, expected);
}

TEST_F(FrmbaseTest, MenuEntriesRunTheirButtonsCommands) {
    start();
    oneSignEverywhere();
    std::vector<Command> opened;
    const std::pair<QAction*, Command> entries[] = {
        {f().mnufilenuovo, Command::cmdnew},  {f().mnufileopen, Command::cmdopen},
        {f().mnucons, Command::frmcons},      {f().mnufiltand, Command::frmand},
        {f().mnucondfder, Command::frmfder2}, {f().mnucondpres, Command::Frmpres},
        {f().mnutoolstm, Command::frmteams},  {f().mnutoolsopt, Command::frmopt},
        {f().mnuhelp, Command::frmhelp},      {f().mnutarvelline, Command::frmpromo},
    };
    // c = command makes a copy for the lambda, since a structured binding cannot be captured by
    // name in C++17.
    for (const auto& [action, command] : entries)
        Frmbase::setOpener(command, [&opened, c = command] { opened.push_back(c); });
    for (const auto& [action, command] : entries) {
        action->trigger();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), command);
        // Taking the entry out leaves the list empty between steps, so a command that opened twice
        // would leave one behind for the last check.
        opened.pop_back();
    }
    button("cmdpres")->click();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), Command::Frmpres);
    opened.pop_back();
    // An empty function stands for no opener; the click must then do nothing rather than call it.
    Frmbase::setOpener(Command::frmcons, {});
    button("cmdcons")->click(); // no window yet: nothing opens
    EXPECT_TRUE(opened.empty());
}

TEST_F(FrmbaseTest, TheConditionsMenuTicksTheEnabledFilters) {
    Frmbase& w = start();
    oneSignEverywhere();
    for (int m = 1; m <= 13; ++m)
        writeBoxes(m, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    corvane::Module1& m = corvane::model();
    m.qand_on = 1;
    w.Checkpicc->click();
    // The marks are renewed when the menu is about to open, so the signal is sent by hand; without
    // it the ticks would show an earlier state.
    emit w.mnucond->aboutToShow();
    QStringList ticked;
    // findChildren goes down into the submenu as well, which is how mnufiltand, an entry of
    // mnucondfilt, is found.
    const QList<QAction*> all = w.mnucond->findChildren<QAction*>();
    for (QAction* a : all)
        if (a->isChecked()) ticked << a->objectName();
    ticked.sort();
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("mnucondpicc"), QStringLiteral("mnufiltand")}));

    m.qand_on = 0;
    m.distc_on = 1;
    w.Checkpicc->click();
    emit w.mnucond->aboutToShow();
    EXPECT_FALSE(w.mnufiltand->isChecked());
    EXPECT_FALSE(w.mnucondpicc->isChecked());
    EXPECT_TRUE(w.mnudistc->isChecked());
    EXPECT_FALSE(w.mnucondfilt->menuAction()->isChecked());
}

TEST_F(FrmbaseTest, TheExitQuestionEndsOnlyOnYes) {
    Frmbase& w = start();
    // Queues one answer, runs one way of leaving and expects exactly one question; an action that
    // asked twice would fail here.
    const auto ask = [&](const std::function<void()>& how, int answer) {
        DialogResponder r{Answer::ofButton(answer)};
        how();
        ASSERT_EQ(r.shown().size(), 1u);
        program::testing::expectExitQuestion(r.last());
    };
    press(1, 1);
    ask([&] { QTest::mouseClick(w.lblexit, Qt::LeftButton); }, dialogs::vbNo);
    ask([&] { w.mnufileclose->trigger(); }, dialogs::vbNo);
    // No must also reach the close event: the window refuses to close and stays visible and
    // loaded.
    ask([&] { EXPECT_FALSE(w.close()); }, dialogs::vbNo);
    EXPECT_EQ(ended_, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(corvane::model().pron(1, 1), vb::Variant(1)) << "No keeps all data";

    ask([&] { QTest::mouseClick(w.lblexit, Qt::LeftButton); }, dialogs::vbYes);
    // The counter replaces the end of the program, so the window is still there for the checks
    // that follow.
    EXPECT_EQ(ended_, 1);

    // "Esci" lights up under the mouse and goes back when the mouse moves over the window.
    const QColor normal = forms::foreColor(w.lblexit);
    QTest::mouseMove(w.lblexit, QPoint(5, 5));
    EXPECT_EQ(forms::foreColor(w.lblexit), QColor(0, 255, 255));
    QTest::mouseMove(w.centralWidget(), QPoint(20, 300));
    EXPECT_EQ(forms::foreColor(w.lblexit), normal);
}

TEST_F(FrmbaseTest, TheCloseBoxEndsTheProgramOnYes) {
    Frmbase& w = start();
    DialogResponder r{Answer::ofButton(dialogs::vbYes)};
    // Yes lets the close go through: one question, one end of the program, and the window hidden.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
