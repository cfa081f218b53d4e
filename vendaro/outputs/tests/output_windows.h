#pragma once
// The start of the checking and statistics windows' tests: the program started off-screen on a
// fresh program folder, the splash closed, and a developed system put in the model as a
// development leaves it: positions 1 to 8 on "0", positions 9 to 12 on every sign (256 columns
// in the integral), the first `n` of them developed, the snapshot taken.

#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/twips.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/program_folder.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/core/ui/frmSplash.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vendaro::testing {

class OutputWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::setDpiOverride(96);
        folder_ = freshRun("outputs");
        dialogs::DialogResponder none;
        ASSERT_TRUE(Main(QString::fromStdString(folder_.string())));
        main_ = windows().frmbase;
        windows().splash->unload();
        QCoreApplication::processEvents();
        ASSERT_TRUE(none.shown().empty());
    }
    void TearDown() override {
        shutdown();
        QCoreApplication::processEvents();
        std::filesystem::remove_all(folder_);
        forms::setDpiOverride(0);
    }

    // The developed system above, through the main window's sign boxes.
    void develop(Long n) {
        for (int p = 1; p <= 12; ++p)
            for (int s = 1; s <= (p <= 8 ? 1 : 4); ++s)
                if (!main_->signBox(p, s)->isChecked())
                    QTest::mouseClick(main_->signBox(p, s), Qt::LeftButton);
        Module1& m = model();
        m.col_num.assign(static_cast<std::size_t>(n) + 1, 0);
        for (Long i = 1; i <= n; ++i)
            m.col_num[static_cast<std::size_t>(i)] = i;
        m.n_col = n;
        m.da_elab = false;
        cond_snap();
    }
    db::Database archive() {
        return db::Database::open((folder_ / "arc_vd.mdb").string(), connect(PasswordKey::Columns));
    }

    std::filesystem::path folder_;
    Frmbase* main_ = nullptr;
};

} // namespace vendaro::testing
