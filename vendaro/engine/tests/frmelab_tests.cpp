// The development window, off-screen, opened by the main window's development command as a user
// opens it: the unseen windows first, the run on the first activation, the counts, rate, cost
// and time it shows, the reduction, "&Visualizza" and "&Chiudi", minimising, and a run stopped by
// closing the window.

#include "dialogs/dialogs.h"
#include "forms/twips.h"
#include "testing/testapp.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/tests/main_window.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/engine/ui/Frmelab.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using dialogs::DialogResponder;
using vendaro::Command;
using vendaro::Frmbase;
using vendaro::Frmelab;
using vendaro::testing::MainWindowTest;

namespace {

class FrmelabTest : public MainWindowTest {
  protected:
    static Frmelab& w() { return *vendaro::frmelab_window(); }
    // The development command pressed; the run starts as the window is shown.
    static void develop() { QTest::mouseClick(f().CmdSviluppo, Qt::LeftButton); }
    // The same command run directly, so that no event is handled before the run's own yields.
    static void developNow() { f().CmdSviluppo_Click(); }
    static QStringList results() {
        QStringList r;
        for (QLabel* l : {w().lblcolin, w().lblcolout, w().lblrid, w().Lblriduzione, w().lblmsg})
            r << l->text();
        return r;
    }
    // Every column of the integral is refused: no parallels admitted.
    static void refuseEveryColumn() {
        m().par_on = 1;
        m().par.fill(0);
    }
    // Closes the development window at its n-th yield to the event loop.
    void closeAtYield(int n) {
        auto* timer = new QTimer(&f());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, n, count = 0]() mutable {
            if (++count < n) return;
            timer->stop();
            timer->deleteLater();
            if (Frmelab* e = vendaro::frmelab_window()) e->close();
        });
        timer->start();
    }
};

TEST_F(FrmelabTest, ASmallSystemIsDevelopedWhenTheWindowOpens) {
    start();
    for (Command c : {Command::frmdistc_unseen, Command::frmexp_unseen, Command::frmshow})
        recordOpener(c);
    oneSignEverywhere(2);
    click(1, 4);
    click(12, 1); // positions 1 and 12 on two signs: 4 columns
    DialogResponder none;
    develop();

    // The unseen windows first, then the run on the window's first activation.
    EXPECT_EQ(opened, (std::vector<Command>{Command::frmdistc_unseen, Command::frmexp_unseen}));
    ASSERT_NE(vendaro::frmelab_window(), nullptr);
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Sviluppo"));
    EXPECT_EQ(w().pos(), f().pos() + forms::twipsPoint(3000, 2500));
    EXPECT_FALSE(f().isEnabled());
    EXPECT_EQ(m().elab_avvio, 0);
    EXPECT_EQ(results(),
              (QStringList{QStringLiteral("Colonne iniziali 4"), QStringLiteral("Colonne condizionate 4"),
                           QStringLiteral("Colonne ridotte 4"), QStringLiteral("Riduzione del 0,00 %"),
                           QStringLiteral("Costo finale £4.000")}));
    EXPECT_TRUE(w().lbltime->text().startsWith(QStringLiteral("Tempo di elaborazione 00:00:0")));
    EXPECT_EQ(w().lblcolin->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(w().cmdshow->isEnabled());
    EXPECT_FALSE(w().picStatus1->pixmap().isNull());
    // The columns in development order: the later sign of position 12 second.
    ASSERT_EQ(m().n_col, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(m().col_num[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(m().da_elab);
    EXPECT_FALSE(m().cond_diff());

    // Closed: the main window works again with its outputs.
    QTest::mouseClick(w().cmdesci, Qt::LeftButton);
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(f().isEnabled());
    expectGroup(outputGroup, true);
    EXPECT_TRUE(opened.size() == 2);
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FrmelabTest, TheReductionAndTheEdgesOfTheResult) {
    struct Case {
        const char* what;
        std::function<void()> set;
        QStringList labels;
    };
    const Case cases[] = {
        {"two columns that differ in the away goals of match 3, reduced N-1",
         [] {
             oneSignEverywhere(2);
             click(6, 3);
             QTest::mouseClick(f().chkrid, Qt::LeftButton);
             QTest::mouseClick(f().Option1, Qt::LeftButton);
         },
         {QStringLiteral("Colonne iniziali 2"), QStringLiteral("Colonne condizionate 2"),
          QStringLiteral("Colonne ridotte 1"), QStringLiteral("Riduzione del 50,00 %"),
          QStringLiteral("Costo finale £1.000")}},
        {"every column refused, the reduction on",
         [] {
             oneSignEverywhere(2);
             click(6, 3);
             QTest::mouseClick(f().chkrid, Qt::LeftButton);
             refuseEveryColumn();
         },
         {QStringLiteral("Colonne iniziali 2"), QStringLiteral("Colonne condizionate 0"),
          QStringLiteral("Colonne ridotte 0"), QStringLiteral("Riduzione del 100,00 %"),
          QStringLiteral("Costo finale £")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        start();
        c.set();
        DialogResponder none;
        develop();
        EXPECT_EQ(results(), c.labels);
        EXPECT_FALSE(m().da_elab);
        EXPECT_TRUE(none.shown().empty());
    }
}

TEST_F(FrmelabTest, VisualizzaClosesTheWindowAndOpensTheDisplay) {
    start();
    bool developmentShown = true;
    Frmbase::setOpener(Command::frmshow, [&] {
        developmentShown = w().isVisible();
        opened.push_back(Command::frmshow);
    });
    oneSignEverywhere(3);
    develop();
    QTest::mouseClick(w().cmdshow, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<Command>{Command::frmshow});
    EXPECT_FALSE(developmentShown);
    EXPECT_TRUE(f().isEnabled());
}

TEST_F(FrmelabTest, MinimisingTheWindowTakesTheMainWindowDownAndClosingBringsItBack) {
    start();
    oneSignEverywhere(1);
    develop();
    w().showMinimized();
    EXPECT_TRUE(f().windowState() & Qt::WindowMinimized);
    w().close();
    EXPECT_FALSE(f().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(f().isVisible());
}

TEST_F(FrmelabTest, ClosingTheWindowStopsTheRunAndLeavesNoResult) {
    struct Case {
        const char* what;
        int yield; // the yield at which the window is closed
    };
    // The first yield comes before the enumeration, the second during it (a large integral
    // whose columns are all refused takes longer than one interval between yields).
    const Case cases[] = {{"before the enumeration", 1}, {"during the enumeration", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        start();
        QTest::mouseClick(f().Command7, Qt::LeftButton); // 4^12 columns
        refuseEveryColumn();
        ASSERT_TRUE(m().cond_diff()); // a completed run would take the snapshot
        closeAtYield(c.yield);
        DialogResponder none;
        developNow();

        EXPECT_FALSE(w().isVisible());
        EXPECT_FALSE(w().in_corso);
        EXPECT_TRUE(m().da_elab);
        EXPECT_TRUE(m().cond_diff()); // no snapshot
        EXPECT_EQ(m().col_num.size(), 2u);
        EXPECT_TRUE(f().isEnabled());
        expectGroup(outputGroup, false);
        // Nothing was written into the window once it was closed.
        EXPECT_EQ(results(), (QStringList{QString(), QString(), QString(), QString(), w().lblmsg->text()}));
        EXPECT_EQ(w().lbltime->text(), QString());
        EXPECT_FALSE(w().cmdshow->isEnabled());
        EXPECT_TRUE(none.shown().empty());
    }
}

// The program ends (the end of a test run) while a development yields: the window is unloaded at
// once, which stops the run, and deleted only once the run has returned from its window.
TEST_F(FrmelabTest, EndingTheProgramDuringARunDeletesTheWindowOnlyAfterTheRun) {
    start();
    QTest::mouseClick(f().Command7, Qt::LeftButton); // 4^12 columns
    refuseEveryColumn();
    QPointer<Frmelab> gone;
    auto* timer = new QTimer(&f());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &gone, count = 0]() mutable {
        if (++count < 2) return;
        timer->stop();
        timer->deleteLater();
        gone = vendaro::frmelab_window();
        vendaro::shutdown_frmelab();
        EXPECT_FALSE(gone.isNull()) << "not deleted under the run";
    });
    timer->start();
    DialogResponder none;
    developNow();

    ASSERT_FALSE(gone.isNull()) << "deleted later, once the pending events run";
    EXPECT_FALSE(gone->isLoaded());
    EXPECT_TRUE(m().da_elab) << "the run stopped";
    EXPECT_EQ(vendaro::frmelab_window(), nullptr);
    forms::testing::settle();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(FrmelabTest, EveryOpeningShowsAFreshWindow) {
    start();
    oneSignEverywhere(1);
    develop();
    ASSERT_EQ(w().lblrid->text(), QStringLiteral("Colonne ridotte 1"));
    w().close();
    closeAtYield(1);
    developNow();
    EXPECT_EQ(w().lblrid->text(), QString());
    EXPECT_EQ(w().lblcolin->text(), QString());
    EXPECT_FALSE(w().cmdshow->isEnabled());
    // And the next opening develops again.
    develop();
    EXPECT_EQ(w().lblrid->text(), QStringLiteral("Colonne ridotte 1"));
    EXPECT_FALSE(m().da_elab);
}

} // namespace
