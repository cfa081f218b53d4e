#pragma once
// The main window's test fixture: a fresh program folder and model for each test, the window
// started past the splash, and the user's steps on it.

#include "db/database.h"
#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/ui/Form1.h"
#include "fendril/core/ui/Form2.h"
#include "fendril/core/ui/Main.h"
#include "testing/program.h"
#include "testing/testapp.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace fendril {

class Form2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        Form2::setEndProgram([this] { ++ended; });
        folder = program::testing::startProgramRun(FENDRIL_PROGRAM_DIR, "fendril", runName,
                                                   [] { resetModelForTests(); });
    }
    void TearDown() override {
        shutdown();
        QCoreApplication::processEvents();
        Form2::setEndProgram({});
        std::filesystem::remove_all(folder);
    }

    Form2& start() {
        dialogs::DialogResponder none;
        Form2* f = program::testing::startPastTheSplash(&Main, &windows, folder);
        EXPECT_TRUE(none.shown().empty());
        return *f;
    }
    // Chooses the system named `name` from the list, as a click on its entry does.
    static void choose(Form2& f, const char* name) {
        const int i = f.DBCombo1->findText(QString::fromUtf8(name));
        ASSERT_GE(i, 0) << name;
        f.DBCombo1->setCurrentIndex(i);
        f.DBCombo1_Click(2);
    }
    static void select(Form2& f, std::initializer_list<int> numbers) {
        for (int n : numbers)
            f.Label1_MouseDown(n - 1, vbLeftButton);
    }
    static void type(Form2& f, int box, const char* text) {
        f.Text2_GotFocus(box);
        f.Text2[box]->setText(QString::fromUtf8(text));
        f.Text2_LostFocus(box);
    }
    long long developedRows() {
        db::Database d = db::Database::open(folder.string() + "/sviluppo.mdb");
        return static_cast<long long>(d.scalar("SELECT COUNT(*) FROM tsw").toDouble());
    }
    static void expectError(const dialogs::ShownDialog& d, const QString& text,
                            const char* title = "Errore.") {
        forms::testing::expectMessage(d, text, QString::fromUtf8(title), dialogs::vbExclamation,
                                      dialogs::vbOKOnly);
    }

    // The name of the test run's folder: each test program its own.
    const char* runName = "form2";
    std::filesystem::path folder;
    int ended = 0;
};

} // namespace fendril
