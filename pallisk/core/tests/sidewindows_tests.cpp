// The wait window, the help windows, the product-line window and the about box.

#include "forms/animation.h"
#include "forms/twips.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/tests/program_folder.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/SideWindows.h"
#include "pallisk/core/ui/frmMain.h"
#include "pallisk/core/ui/frmSplash.h"
#include "pallisk/core/ui/frmWait.h"

#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Runs the real program on its own folder. The side windows belong to the program, so tests may
// leave some open; shutdown in TearDown deals with them before the folder is removed.
class SideWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = pallisk::testing::freshRun("side");
        main_ = program::testing::startPastTheSplash(&pallisk::Main, &pallisk::windows, folder_);
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        pallisk::shutdown();
        forms::testing::settle();
        fs::remove_all(folder_);
    }
    template <class T> T* child(QWidget* w, const char* name) { return forms::testing::child<T>(w, name); }

    fs::path folder_;
    pallisk::frmMain* main_ = nullptr;
};

TEST_F(SideWindowsTest, TheWaitWindowsAnimationGlidesBetween210And2240AndTurnsAtBothEnds) {
    pallisk::frmWait& w = pallisk::waitWindow();
    w.mostra();
    EXPECT_EQ(w.animationLeftTw(), 1250);
    EXPECT_EQ(w.direction(), -1);
    std::set<int> lefts;
    int turns = 0;
    int last = w.direction();
    for (int tick = 0; tick < 1000; ++tick) {
        // The timer's handler is called directly, so the test needs no real time and the number of
        // moves is known.
        w.Timer1_Timer();
        lefts.insert(w.animationLeftTw());
        if (w.direction() != last) {
            // The tick that reverses the direction also makes the first move back, so the turn is
            // seen at 220 or 2230 and not at the ends 210 and 2240 themselves.
            ++turns;
            // It turns only at an end.
            EXPECT_TRUE(w.animationLeftTw() == 220 || w.animationLeftTw() == 2230) << w.animationLeftTw();
            last = w.direction();
        }
    }
    // A std::set is sorted, so its first and last elements are the leftmost and rightmost places
    // reached.
    EXPECT_EQ(*lefts.begin(), 210);
    EXPECT_EQ(*lefts.rbegin(), 2240);
    // With moves of 10 twips, the first end is 104 ticks away from 1250 and each full crossing
    // takes 203, so 1000 ticks are enough for at least four turns.
    EXPECT_GE(turns, 4);
    EXPECT_EQ(child<forms::Animation>(&w, "Animation1")->pos(), forms::twipsPoint(w.animationLeftTw(), 1700));
    forms::testing::saveScreenshot(&w, QStringLiteral("pallisk-wait"));
}

TEST_F(SideWindowsTest, TheWaitWindowsModeFollowsSoloAnimazioneAndEscStopsTheWork) {
    pallisk::Module1& m = pallisk::model();
    pallisk::frmWait& w = pallisk::waitWindow();

    // The mode must be chosen before mostra, which reads it while opening.
    m.soloAnimazione = true;
    m.annullaAttesa = true; // left from an earlier wait
    w.mostra();
    // Opening has to clear an old cancel request, or the new work would look cancelled before it
    // began.
    EXPECT_FALSE(m.annullaAttesa);
    EXPECT_FALSE(w.progressMode());
    EXPECT_FALSE(child<QProgressBar>(&w, "barWait")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&w, "cmdClose")->isVisible());
    // Without the bar and the button the animation stands lower, at 2200 twips instead of 1700.
    EXPECT_EQ(child<forms::Animation>(&w, "Animation1")->pos(), forms::twipsPoint(1250, 2200));
    EXPECT_TRUE(child<forms::Animation>(&w, "Animation1")->isPlaying());
    pallisk::chiudiAttesa();
    // Closing resets the mode, so animation-only lasts for one opening and the next opener gets
    // the progress window without asking for it.
    EXPECT_FALSE(m.soloAnimazione);
    EXPECT_FALSE(w.isVisible());
    pallisk::chiudiAttesa(); // closing a closed wait window does nothing

    // The next opening is in progress mode again.
    w.mostra();
    EXPECT_TRUE(w.progressMode());
    EXPECT_TRUE(child<QProgressBar>(&w, "barWait")->isVisible());
    EXPECT_EQ(child<QPushButton>(&w, "cmdClose")->text(), QStringLiteral("&Annulla"));
    EXPECT_EQ(child<forms::Animation>(&w, "Animation1")->pos(), forms::twipsPoint(1250, 1700));
    // The fraction is cut off and not rounded: 37.8 shows as 37.
    w.setProgress(37.8);
    EXPECT_EQ(child<QProgressBar>(&w, "barWait")->value(), 37);
    EXPECT_FALSE(m.annullaAttesa);
    // Esc acts like the button: it raises the flag for the running work to find and stops the
    // animation. Checking the flag just before shows that the key is what sets it.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(m.annullaAttesa);
    EXPECT_TRUE(w.isVisible()); // its opener closes it
    EXPECT_FALSE(child<forms::Animation>(&w, "Animation1")->isPlaying());
    pallisk::chiudiAttesa();
}

TEST_F(SideWindowsTest, AnotherWindowOfTheProgramActivatedWhileTheWaitWindowIsOpenGivesTheActivationBack) {
    pallisk::frmWait& w = pallisk::waitWindow();
    w.mostra();
    EXPECT_EQ(forms::lastActiveWindow(), &w);
    pallisk::frmMain::open(pallisk::Command::frmhelp);
    // The help window does get the activation at first; the wait window takes it back only when
    // the pending events are processed by settle.
    EXPECT_EQ(forms::lastActiveWindow(), pallisk::side_windows().help.get());
    forms::testing::settle();
    EXPECT_EQ(forms::lastActiveWindow(), &w);
    // Only the activation is taken back; the other window stays open.
    EXPECT_TRUE(pallisk::side_windows().help.get()->isVisible());
    // Closed, it no longer takes the activation back.
    pallisk::chiudiAttesa();
    pallisk::frmMain::open(pallisk::Command::frmpromo);
    forms::testing::settle();
    EXPECT_EQ(forms::lastActiveWindow(), pallisk::side_windows().promo.get());
}

TEST_F(SideWindowsTest, HelpPagesZeroToThreeOpenAndIndiceHidesThem) {
    main_->toolButton(1); // the main window is up
    pallisk::frmMain::open(pallisk::Command::frmhelp);
    pallisk::frmhelp* help = pallisk::side_windows().help.get();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral(" Help"));
    const char* const captions[] = {"Introduzione", "Requisiti di sistema", "Condizionamenti",
                                    "Sviluppo e stampa"};
    // Centred on the screen (within what the frame adds), not placed by the main window.
    const QRect screen = help->screen()->availableGeometry();
    // The distance is the horizontal and vertical offsets added together, in pixels.
    EXPECT_LE((help->frameGeometry().center() - screen.center()).manhattanLength(), 20);
    auto* page = child<QTextBrowser>(help, "RichTextBox1");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The byte array made from the name lives only until the end of this statement, so child
        // may use the pointer but not keep it.
        auto* label = child<QLabel>(help, QStringLiteral("Label1_%1").arg(i).toUtf8().constData());
        EXPECT_EQ(label->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(label->font().pointSizeF(), 18);
        help->Label1_Click(i);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->pos(), forms::twipsPoint(75, 735));
        // Each page has to begin with its own label's caption, which catches a label that opens
        // the wrong page.
        EXPECT_TRUE(page->toPlainText().startsWith(QString::fromUtf8(captions[i])))
            << page->toPlainText().left(40).toStdString();
        if (i == 2) forms::testing::saveScreenshot(help, QStringLiteral("pallisk-help-page"));
        // This button hides the page again, so the next label starts from the index.
        child<QPushButton>(help, "Command1")->click();
        EXPECT_FALSE(page->isVisible());
    }
    forms::testing::saveScreenshot(help, QStringLiteral("pallisk-help"));
}

TEST_F(SideWindowsTest, TheHelpBoxShowsItsPageByTheBoardAndOkClosesIt) {
    pallisk::frmAiuti* box = pallisk::side_windows().showAiuti(QStringLiteral("man19.rtf"), nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The box is modal and yet showAiuti has already returned, so it opens without waiting for an
    // answer.
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Aiuto"));
    EXPECT_EQ(box->fileAiuto, QString::fromStdString((folder_ / "man19.rtf").string()));
    EXPECT_TRUE(
        child<QTextBrowser>(box, "RichTextBox1")->toPlainText().startsWith(QStringLiteral("Il tabellone")));
    // The place is counted from the top left corner of the area that holds the board, converted to
    // screen coordinates, and not from the main window's frame.
    EXPECT_EQ(box->pos(), main_->mdiArea()->mapToGlobal(QPoint(0, 0)) + forms::twipsPoint(2000, 900));
    forms::testing::saveScreenshot(box, QStringLiteral("pallisk-aiuti"));
    child<QPushButton>(box, "bOkAiuti")->click();
    EXPECT_FALSE(box->isVisible());

    // A page that is missing leaves the box empty; it opens all the same.
    pallisk::side_windows().showAiuti(QStringLiteral("man99.rtf"), nullptr);
    // The old pointer is used on purpose: the second call must reuse the same box and also clear
    // the text of the page shown before.
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(child<QTextBrowser>(box, "RichTextBox1")->toPlainText().isEmpty());
    child<QPushButton>(box, "bOkAiuti")->click();
}

TEST_F(SideWindowsTest, TheProductLinePictureSlidesToItsEndsAndNoFurther) {
    pallisk::frmMain::open(pallisk::Command::frmpromo);
    pallisk::frmpromo* promo = pallisk::side_windows().promo.get();
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->windowTitle(), QStringLiteral("Prodotti della linea Tarvel"));
    EXPECT_EQ(promo->image1TopTw(), -150);
    // The slide is complete when the key press returns, as the place is read straight afterwards
    // without any wait.
    QTest::keyClick(promo, Qt::Key_Return); // the default button: to the end
    // A range of 20 twips is accepted because the slide moves in steps and need not stop on an
    // exact value.
    EXPECT_GE(promo->image1TopTw(), -5820);
    EXPECT_LE(promo->image1TopTw(), -5800);
    const int end = promo->image1TopTw();
    promo->Command2_Click();
    // A second press at the end must not move the picture at all, hence the exact comparison with
    // the place it had reached.
    EXPECT_EQ(promo->image1TopTw(), end);
    promo->Command1_Click();
    // Sliding back goes past the opening place of -150, up to about 0, where the top of the
    // picture meets the top of its frame.
    EXPECT_GE(promo->image1TopTw(), -15);
    EXPECT_LE(promo->image1TopTw(), 5);
    const int start = promo->image1TopTw();
    promo->Command1_Click();
    EXPECT_EQ(promo->image1TopTw(), start);
}

TEST_F(SideWindowsTest, TheAboutBoxOpensModalWithItsCaption) {
    pallisk::frmMain::open(pallisk::Command::frmAbout);
    pallisk::frmAbout* about = pallisk::side_windows().about.get();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isModal());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Pallisk Info"));
    // With no button to press, the close call below stands for the window's close box.
    EXPECT_EQ(about->findChild<QPushButton*>(), nullptr); // it closes by its close box
    forms::testing::saveScreenshot(about, QStringLiteral("pallisk-about"));
    about->close();
    EXPECT_FALSE(about->isVisible());
}

} // namespace
