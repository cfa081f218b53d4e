#pragma once
// The fixture of Vendaro's condition-window tests: a started Vendaro with a base of 46656
// columns, the windows found by name, a fixture archive, the development through "Sviluppo" and
// the direct count of the integral it is compared with.

#include "db/database.h"
#include "dialogs/dialogs.h"
#include "filters/filterwindow.h"
#include "filters/history.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/tests/main_window.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/SideWindows.h"
#include "vendaro/engine/ui/Frmelab.h"
#include "vendaro/filters/ui/FrmPres.h"
#include "vendaro/filters/ui/frmdists.h"
#include "vendaro/filters/ui/frmpar.h"
#include "vendaro/filters/ui/frmsimm.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vendaro_filter_tests {

namespace fs = std::filesystem;
using dialogs::Answer;
using dialogs::DialogResponder;
using vendaro::Byte;
using vendaro::Long;
using vendaro::Module1;

inline const QString kResetAll =
    QStringLiteral("Attenzione: questa operazione cancellerà tutte le impostazioni. Continuare ?");

// The base of the developments: "0", "1", "M" on positions 1 to 6 and "0", "2" on 7 to 12
// (729 x 64 = 46656 columns).
inline const char* const kBase[12] = {"01M", "01M", "01M", "01M", "01M", "01M",
                                      "02",  "02",  "02",  "02",  "02",  "02"};

inline int sign_code(char c) {
    return c == '0' ? 1 : c == '1' ? 2 : c == '2' ? 3 : 4;
}

class FilterWindowsTest : public vendaro::testing::MainWindowTest {
  protected:
    void SetUp() override {
        forms::setDpiOverride(96);
        MainWindowTest::SetUp();
        start();
        f().move(40, 30);
        for (int p = 1; p <= 12; ++p)
            for (const char* c = kBase[p - 1]; *c; ++c)
                click(p, sign_code(*c));
        ASSERT_TRUE(f().cmdpres->isEnabled());
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        forms::setBusyPointer(false);
        forms::setDpiOverride(0);
    }

    // The visible top-level window named `name`, or null.
    template <class W = QWidget> static W* shown(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
        return nullptr;
    }
    template <class W> static W* open(QPushButton* button, const char* name) {
        button->click();
        W* w = shown<W>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QCheckBox* box(QWidget* w, const QString& name) {
        auto* b = w->findChild<QCheckBox*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }

    // The archive's rows: date and column.
    void archive(const std::vector<std::pair<std::string, std::string>>& rows) {
        db::Database d = db::Database::open((folder / "arc_vd.mdb").string(),
                                            vendaro::connect(vendaro::PasswordKey::Columns));
        d.execute("DELETE FROM col");
        int conc = 0;
        for (const auto& [data, col] : rows)
            d.execute("INSERT INTO col (data, conc, colonna) VALUES (?, ?, ?)", {data, ++conc, col});
    }

    // The development through "Sviluppo": the accepted columns as texts. The development window
    // is closed again.
    std::set<std::string> develop() {
        DialogResponder none;
        QTest::mouseClick(f().CmdSviluppo, Qt::LeftButton);
        vendaro::Frmelab* w = vendaro::frmelab_window();
        EXPECT_NE(w, nullptr);
        std::set<std::string> out;
        m().base_scan();
        m().col_pesi();
        for (std::size_t k = 1; k <= static_cast<std::size_t>(m().n_col); ++k)
            out.insert(m().col_str(m().col_num[k]));
        if (w) QTest::mouseClick(w->cmdesci, Qt::LeftButton);
        EXPECT_TRUE(none.shown().empty());
        return out;
    }
    // The development with the settings the window `w` stored is the integral's columns `keep`
    // accepts, and no trivial set; then `button` opens the window again and "C&ancella" (answered
    // with OK) clears it for the next case.
    void expectDevelopment(filters::FilterWindow* w, QPushButton* button,
                           const std::function<bool(const std::string&)>& keep) {
        const std::set<std::string> expected = direct(keep);
        ASSERT_FALSE(expected.empty());
        ASSERT_LT(expected.size(), 46656u);
        EXPECT_EQ(develop(), expected);
        button->click();
        DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
        w->reset_Click();
        w->close();
    }
    // The columns of the integral that `keep` accepts, counted directly.
    static std::set<std::string> direct(const std::function<bool(const std::string&)>& keep) {
        std::vector<std::string> all{std::string()};
        for (const char* signs : kBase) {
            std::vector<std::string> next;
            for (const std::string& head : all)
                for (const char* c = signs; *c; ++c)
                    next.push_back(head + *c);
            all = std::move(next);
        }
        std::set<std::string> out;
        for (const std::string& c : all)
            if (keep(c)) out.insert(c);
        return out;
    }
};

// With TARVEL_SCREENSHOT_DIR set, saves the window there as vendaro_`name`.png.
inline void screenshot(QWidget* w, const QString& name) {
    forms::testing::saveScreenshot(w, QStringLiteral("vendaro_") + name);
}
inline void screenshot(QWidget* w, const char* name) {
    screenshot(w, QString::fromLatin1(name));
}

inline int count(const std::string& col, char s) {
    int n = 0;
    for (char c : col)
        n += c == s;
    return n;
}

} // namespace vendaro_filter_tests
