#pragma once
// The fixture of the checking and statistics window tests: Corvane started on a temporary
// program folder, a forecast chosen on the main window and a development result written as the
// elaboration window leaves it (table finale of "sist.mdb", or the reduction arrays), with the
// column list database not yet current. With TARVEL_SCREENSHOT_DIR set, windows are saved there.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/Module1_ui.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/outputs/tests/outputs_test_util.h"
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/twips.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::testing {

// Three triples and a double: 54 columns.
inline const std::vector<std::string> kForecast = {"1X2", "1X2", "1X2", "1X", "1", "X", "2",
                                                   "1",   "1",   "X",   "2",  "2", "1"};

class OutputWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::setDpiOverride(96);
        folder_ = freshRun("outputs");
        dialogs::DialogResponder none;
        ASSERT_TRUE(Main(QString::fromStdString(folder_.string())));
        main_ = windows().frmbase;
        windows().splash->unload();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        shutdown();
        QCoreApplication::processEvents();
        std::filesystem::remove_all(folder_);
        forms::setDpiOverride(0);
    }

    // Chooses the forecast on the main window and leaves the columns `keep` (0-based indexes of
    // the integral; all when empty) as the development's result in table finale.
    void develop(const std::vector<std::string>& forecast = kForecast, std::vector<int> keep = {}) {
        for (int m = 1; m <= 13; ++m)
            for (char c : forecast[static_cast<std::size_t>(m - 1)]) {
                const int s = c == '1' ? 1 : c == 'X' ? 2 : 3;
                QTest::mousePress(main_->signLabel(m, s), Qt::LeftButton);
                QTest::mouseRelease(main_->signLabel(m, s), Qt::LeftButton);
            }
        columns_ = integral(forecast);
        if (keep.empty())
            for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
                keep.push_back(i);
        {
            db::Database d =
                db::Database::open((folder_ / "sist.mdb").string(), corvane::connect(PasswordKey::Work));
            d.execute("DELETE FROM finale");
            for (int i : keep)
                d.execute("INSERT INTO finale (pos, perc) VALUES (?, 0)", {i + 1});
        }
        result_.clear();
        for (int i : keep)
            result_.push_back(columns_[static_cast<std::size_t>(i)]);
        Module1& m = model();
        get_perc();
        m.sist_snap();
        m.annulla = false;
        m.rid_fatta = 0;
        m.n_fin(0) = static_cast<Long>(keep.size());
        m.stampa_ok = 0;
        // The main window active again, as when the elaboration window closes.
        main_->markInactive();
        main_->activate();
    }

    // Replaces the result by a reduction held in memory: the columns `keep` of the integral.
    void reduce(const std::vector<int>& keep) {
        Module1& m = model();
        m.redim_rid(keep.size() + 10, false);
        result_.clear();
        for (std::size_t n = 1; n <= keep.size(); ++n) {
            const std::string& col = columns_[static_cast<std::size_t>(keep[n - 1])];
            result_.push_back(col);
            for (std::size_t i = 1; i <= 13; ++i)
                m.rid_col(i, n) = static_cast<Byte>(col[i - 1] == '1' ? 1 : col[i - 1] == 'X' ? 2 : 3);
            m.rid_pos[n] = keep[n - 1] + 1;
            m.rid_perc[n] = 0;
        }
        m.rid_fatta = -1;
        m.n_fin(0) = m.n_fin(1) = static_cast<Long>(keep.size());
        m.stampa_ok = 0;
    }

    template <class T> T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static void screenshot(QWidget* w, const char* name) { save_screenshot(w, name); }

    std::filesystem::path folder_;
    Frmbase* main_ = nullptr;
    std::vector<std::string> columns_; // the integral
    std::vector<std::string> result_;  // the developed or reduced columns, in result order
};

} // namespace corvane::testing
