#pragma once
// Support for Marbelo's window tests: a fresh copy of the built program folder, the program
// started on it past its splash, and the few steps the tests share (ticking numbers, a run).

#include "marbelo/core/Modsist.h"
#include "marbelo/core/ui/Form1.h"
#include "marbelo/core/ui/Main.h"
#include "marbelo/engine/ui/Form10.h"
#include "marbelo/engine/ui/Form8.h"
#include "marbelo/outputs/ui/Form16.h"

#include "forms/twips.h"
#include "program/model.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace marbelo::testing {

using forms::testing::child;

class MarbeloWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = program::testing::startProgramRun(
            MARBELO_PROGRAM_DIR, "marbelo", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
            [] { program::resetProgramModel<Modsist>(); });
        Form1::setExitAction([this] { ++exits_; });
    }
    void TearDown() override {
        shutdown();
        forms::testing::settle();
        Form1::setExitAction({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Starts the program, closes the advice the shipped settings show at the first start and
    // takes the splash away with Enter.
    Form1* start() {
        EXPECT_TRUE(Main(QString::fromStdString(dir_.string())));
        if (finestre().form16) child<QPushButton>(finestre().form16, "Command1")->click();
        forms::testing::settle();
        Form1* f = finestre().form1;
        f->hideSplash(true);
        return f;
    }
    Modsist& m() { return model(); }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Ticks the numbers 1..n, as the user clicks them.
    static void tick(Form1* f, int n) {
        for (int k = 1; k <= n; ++k)
            f->segno(k)->click();
    }

    // Opens the elaboration window and presses INIZIA; returns the window.
    Form10* run(Form1* f) {
        f->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
        Form10* w = finestre().form10;
        EXPECT_NE(w, nullptr);
        if (w) child<QPushButton>(w, "cmdstartelab")->click();
        return w;
    }
    // A window placed at dx, dy twips from the main window's corner, within a pixel (an offset
    // need not be a whole number of pixels).
    static void expectPlaced(const QWidget* w, const QWidget* main, int dx, int dy) {
        const QPoint at = forms::formGeometryTw(w).topLeft() - forms::formGeometryTw(main).topLeft();
        EXPECT_NEAR(at.x(), dx, 15) << w->objectName().toStdString();
        EXPECT_NEAR(at.y(), dy, 15) << w->objectName().toStdString();
    }
    // Clicks a button of the main window and lets the window it opens come up.
    static void press(Form1* f, const char* button) {
        child<QPushButton>(f, button)->click();
        forms::testing::settle();
    }
    // Presses a dialog's OK and lets the main window come back.
    static void ok(QWidget* d, const char* button) {
        child<QPushButton>(d, button)->click();
        forms::testing::settle();
    }
    // Develops the system and closes the elaboration window; the columns kept.
    std::int64_t develop(Form1* f) {
        closeRun(run(f));
        EXPECT_FALSE(m().incompleto);
        return m().colfin;
    }
    // The columns of 8 of the numbers 1..n that `admits` admits, counted directly.
    static std::int64_t direct(int n, const std::function<bool(const std::array<int, 8>&)>& admits) {
        std::int64_t count = 0;
        for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
            if (__builtin_popcount(mask) != 8) continue;
            std::array<int, 8> col{};
            std::size_t p = 0;
            for (int k = 1; k <= n; ++k)
                if (mask & (1u << (k - 1))) col[p++] = k;
            count += admits(col);
        }
        return count;
    }
    // Saves the system as `name`, starts a new one and opens the saved one again.
    void salvaNuovoApri(Form1* f, const std::string& name) {
        const QString path = QString::fromStdString(file(name));
        {
            dialogs::DialogResponder r{dialogs::Answer::ofFile(path)};
            f->salva_sis();
        }
        {
            dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
            f->cmdnewsys_Click();
        }
        {
            dialogs::DialogResponder r{dialogs::Answer::ofFile(path)};
            f->cmdopen_Click();
        }
        EXPECT_FALSE(m().sis_cambiato());
    }

    // Presses ESCI of the elaboration window and lets it go.
    static void closeRun(Form10* w) {
        child<QPushButton>(w, "cmdexitel")->click();
        forms::testing::settle();
    }

    std::filesystem::path dir_;
    int exits_ = 0;
};

} // namespace marbelo::testing
