#pragma once
// The fixture of the filter window tests: a started Corvane off-screen with every match's signs
// chosen (so the filter commands are enabled), its winning-columns archive to fill, a forecast to
// develop (directly, or through the elaboration window after typing percentages) and the
// development's accepted columns next to a direct count of the integral.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/tests/program_folder.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/core/ui/frmSplash.h"
#include "corvane/engine/Development.h"
#include "corvane/engine/ui/frmelab.h"
#include "corvane/outputs/tests/outputs_test_util.h"
#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/events.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corvane::testing {

// The forecast of the developments: four matches on three signs, the others on "1" and "X"
// (81 x 512 = 41472 columns).
inline const std::vector<std::string> kFilterForecast = {"1X2", "1X", "1X2", "1X", "1X", "1X", "1X",
                                                         "1X2", "1X", "1X",  "1X", "1X", "1X2"};

// Whether `control` lies wholly inside the client area of `window`, its window.
inline bool inside_client(const QWidget* control, const QWidget* window) {
    return window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

class FilterWindowsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::setDpiOverride(96);
        Frmbase::clearOpeners();
        folder_ = freshRun("filters");
        dialogs::DialogResponder none;
        ASSERT_TRUE(corvane::Main(QString::fromStdString(folder_.string())));
        corvane::windows().splash->unload();
        QCoreApplication::processEvents();
        main_ = corvane::windows().frmbase;
        main_->move(40, 30);
        main_->Command3->click(); // "Seleziona tutto": the filter commands are enabled
        ASSERT_TRUE(main_->cmdpres->isEnabled());
        ASSERT_TRUE(none.shown().empty());
    }
    void TearDown() override {
        corvane::shutdown();
        QCoreApplication::processEvents();
        Frmbase::clearOpeners();
        forms::setBusyPointer(false);
        std::filesystem::remove_all(folder_);
        forms::setDpiOverride(0);
    }

    // The visible top-level window named `name`, or null.
    template <class W = QWidget> W* shown(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
        return nullptr;
    }
    template <class W> W* open(QPushButton* button, const char* name) {
        button->click();
        W* w = shown<W>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Rows of the winning-columns archive: season and column.
    void archive(const std::vector<std::pair<std::string, std::string>>& rows) {
        db::Database d = db::Database::open((folder_ / "colonne.mdb").string(),
                                            corvane::connect(corvane::PasswordKey::Columns));
        d.execute("DELETE FROM col");
        int conc = 0;
        for (const auto& [data, col] : rows)
            d.execute("INSERT INTO col (data, conc, colonna) VALUES (?, ?, ?)", {data, ++conc, col});
    }

    // Chooses a forecast on the main window (each match's signs in the order 1, X, 2).
    void chooseForecast(const std::vector<std::string>& forecast = kFilterForecast) {
        main_->Command4->click(); // "Cancella pronostico"
        for (int m = 1; m <= 13; ++m)
            for (char c : forecast[static_cast<std::size_t>(m - 1)]) {
                QLabel* l = main_->signLabel(m, c == '1' ? 1 : c == 'X' ? 2 : 3);
                QTest::mousePress(l, Qt::LeftButton);
                QTest::mouseRelease(l, Qt::LeftButton);
            }
    }
    // Writes the percentages of match m's signs "1", "X", "2" into the main window's boxes, as
    // they would stand once typed (the boxes' own rules do not run).
    void typePercentages(const std::vector<std::array<int, 3>>& perc) {
        forms::UpdateLock<Integer> lock(model().upd_lock);
        for (int m = 1; m <= 13; ++m)
            for (int s = 1; s <= 3; ++s)
                main_->percBox(m, s)->setText(
                    QString::number(perc[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(s - 1)]));
    }
    // The development through the main window's "Elabora" and the elaboration window's
    // "&Elabora": the positions of the result's columns. The elaboration window is closed again.
    std::set<Long> elaborate() {
        main_->cmdelab->click();
        frmelab* w = frmelab_window();
        EXPECT_NE(w, nullptr);
        if (!w) return {};
        w->findChild<QPushButton*>(QStringLiteral("cmdelab"))->click();
        std::set<Long> out;
        db::Database d = db::Database::open((folder_ / "sist.mdb").string(), connect(PasswordKey::Work));
        for (db::Recordset r = d.query("SELECT pos FROM finale"); !r.eof(); r.moveNext())
            out.insert(r.field("pos").toLong());
        w->findChild<QPushButton*>(QStringLiteral("cmdexit"))->click();
        return out;
    }
    // The development of the forecast with the model's filters: the 1-based positions accepted.
    std::set<Long> develop() {
        Module1& m = model();
        m.mk_lsegni(); // as the development does first
        std::vector<corvane::Row> rows;
        EXPECT_TRUE(corvane::svil(corvane::make_shape(m), corvane::prepare(m), rows, corvane::RunControl{}));
        std::set<Long> out;
        for (const corvane::Row& r : rows)
            out.insert(r.pos);
        return out;
    }
    // "Salva" of the developed system to `file`, then "Nuovo", both from the main window.
    void saveThenNew(const QString& file) {
        {
            dialogs::DialogResponder r{dialogs::Answer::ofFile(file)};
            main_->cmdsave->click();
            EXPECT_EQ(r.shown().size(), 1u) << "the file dialog only";
        }
        dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
        main_->cmdnew->click();
    }
    // "Apri" of `file` from the main window over a system changed since "Nuovo": the question
    // before replacing it is answered Yes.
    void openOverChanged(const QString& file) {
        dialogs::DialogResponder r{dialogs::Answer::ofFile(file), dialogs::Answer::ofButton(dialogs::vbYes)};
        main_->cmdopen->click();
        EXPECT_EQ(r.shown().size(), 2u) << "the file dialog and the question";
    }
    // The positions of the integral's columns that `keep` accepts, counted directly.
    static std::set<Long> direct(const std::function<bool(const std::string&)>& keep) {
        const std::vector<std::string> all = integral(kFilterForecast);
        std::set<Long> out;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (keep(all[i])) out.insert(static_cast<Long>(i + 1));
        return out;
    }

    std::filesystem::path folder_;
    Frmbase* main_ = nullptr;
};

} // namespace corvane::testing
