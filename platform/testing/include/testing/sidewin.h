#pragma once
// Support for the tests of the programs' settings windows (header only; include it from test
// sources, which link GoogleTest).

#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "sidewin/optionsform.h"
#include "testing/testapp.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace sidewin::testing {

// One entry of a table of box inputs: the box holds `before`, receives the focus and takes
// `typed`; `after` is what it then holds and `message` the warning shown (title "AVVERTENZA",
// exclamation icon, OK button), or nullptr when the text is accepted without a message.
struct BoxCase {
    const char* box;
    const char* before;
    const char* typed;
    const char* after;
    const char* message;
};

// Runs one entry on `window`. `leaving`: the box's check runs when it loses the focus, which it
// then does; otherwise the check runs on the change itself.
inline void checkBox(QWidget* window, const BoxCase& c, bool leaving) {
    SCOPED_TRACE(std::string(c.box) + " <- \"" + c.typed + "\"");
    auto* box = window->findChild<forms::TextBox*>(QString::fromUtf8(c.box));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromUtf8(c.before));
    emit box->gotFocus();
    dialogs::DialogResponder r{dialogs::Answer::ofButton(dialogs::vbOK)};
    box->setText(QString::fromUtf8(c.typed));
    if (leaving) emit box->lostFocus();
    EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
    if (!c.message) {
        EXPECT_TRUE(r.shown().empty());
        return;
    }
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.last().text, QString::fromUtf8(c.message));
    EXPECT_EQ(r.last().title, QStringLiteral("AVVERTENZA"));
    EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
    EXPECT_EQ(r.last().buttons, dialogs::vbOKOnly);
    // The remembered value comes back wholly selected.
    EXPECT_EQ(box->selectedText(), box->text());
}

// Puts beside the shipped teams archive "Squadre.mdb" a second one to choose from,
// "Squadre2001.mdb", and files the settings window's list must leave out: "Archivio.mdb" and
// "SquadreLink.mdb", a link to the shipped archive.
inline void addTeamsArchives(const std::filesystem::path& folder) {
    std::filesystem::copy_file(folder / "Squadre.mdb", folder / "Squadre2001.mdb");
    std::filesystem::copy_file(folder / "Squadre.mdb", folder / "Archivio.mdb");
    std::filesystem::create_symlink(folder / "Squadre.mdb", folder / "SquadreLink.mdb");
}

// The rows of a program's settings table tab_ini: each ID_param with its param.
using SettingsRows = std::map<int, std::string>;
inline SettingsRows settingsRows(const std::string& path, const std::string& connect = {}) {
    db::Database d = db::Database::open(path, connect);
    db::Recordset rs = d.table("tab_ini");
    SettingsRows out;
    for (; !rs.eof(); rs.moveNext())
        out[static_cast<int>(rs.field("ID_param").toLong())] = rs.field("param").toString();
    return out;
}

// The texts a list shows, top to bottom.
inline QStringList listed(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Brings each of the settings window's five tabs to the front and saves it (`shot`) as
// "frmopt_tab0" to "frmopt_tab4".
inline void shootTabs(sidewin::OptionsForm* opt, const std::function<void(const char*)>& shot) {
    for (int t = 0; t < 5; ++t) {
        opt->setTab(t);
        shot(("frmopt_tab" + std::to_string(t)).c_str());
    }
}

} // namespace sidewin::testing
