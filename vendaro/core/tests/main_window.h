#pragma once
// The start of the main window's tests: the program started off-screen as a user starts it, the
// splash closed with a key, the window active; the openers recorded and the end of the program
// counted instead of ending the test.

#include "dialogs/dialogs.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/tests/program_folder.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace vendaro::testing {

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Frmbase::clearOpeners();
        Frmbase::setEndProgram([this] { ++ended; });
        folder = freshRun("frmbase");
    }
    void TearDown() override {
        shutdown();
        QCoreApplication::processEvents();
        Frmbase::clearOpeners();
        Frmbase::setEndProgram({});
        std::filesystem::remove_all(folder);
    }

    // Start-up, then a key on the splash shows the main window.
    Frmbase& start() {
        dialogs::DialogResponder none;
        EXPECT_TRUE(Main(QString::fromStdString(folder.string())));
        QTest::keyClick(windows().splash.data(), Qt::Key_Space);
        QCoreApplication::processEvents();
        Frmbase* f = windows().frmbase;
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_TRUE(none.shown().empty());
        return *f;
    }
    static Frmbase& f() { return *windows().frmbase; }
    static Module1& m() { return model(); }

    // Records the opening of `command` in `opened`.
    void recordOpener(Command command) {
        Frmbase::setOpener(command, [this, command] { opened.push_back(command); });
    }

    // A click on the sign box of position p and sign s, as the user gives it.
    static void click(int p, int s) { QTest::mouseClick(f().signBox(p, s), Qt::LeftButton); }
    // A click of `button` on the sign label of sign s (1..4).
    static void clickLabel(int s, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(f().lblsegno[s - 1], button);
    }
    // Every position on the sign s: the integral has one column.
    static void oneSignEverywhere(int s = 2) { clickLabel(s); }

    static bool enabled(const QString& name) { return forms::testing::commandEnabled(f(), name); }

    // The two groups of commands, as the model's procedures switch them.
    const QStringList baseGroup{
        QStringLiteral("CmdSviluppo"), QStringLiteral("cmdpres"),      QStringLiteral("cmdint"),
        QStringLiteral("CmdPicc"),     QStringLiteral("CmdFiltriAnd"), QStringLiteral("cmdor"),
        QStringLiteral("Cmdcons"),     QStringLiteral("cmdform"),      QStringLiteral("cmddists"),
        QStringLiteral("cmdpar"),      QStringLiteral("cmdsimm"),      QStringLiteral("Command1"),
        QStringLiteral("cmdseq"),      QStringLiteral("cmddistc"),     QStringLiteral("mnuelab"),
        QStringLiteral("mnucond")};
    const QStringList outputGroup{QStringLiteral("mnufilesave"),  QStringLiteral("mnuvissvil"),
                                  QStringLiteral("mnutoolsfind"), QStringLiteral("mnutoolsstat"),
                                  QStringLiteral("mnutoolsxls"),  QStringLiteral("cmdsave"),
                                  QStringLiteral("cmdshow"),      QStringLiteral("cmdfind"),
                                  QStringLiteral("cmdstat"),      QStringLiteral("cmdtoxls")};
    void expectGroup(const QStringList& names, bool on) {
        for (const QString& n : names)
            EXPECT_EQ(enabled(n), on) << n.toStdString();
    }

    std::filesystem::path folder;
    std::vector<Command> opened;
    int ended = 0;
};

} // namespace vendaro::testing
