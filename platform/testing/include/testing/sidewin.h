#pragma once
// Support for the tests of the programs' settings windows (header only; include it from test
// sources, which link GoogleTest).

#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "sidewin/helpform.h"
#include "sidewin/optionsform.h"
#include "sidewin/promoform.h"
#include "testing/testapp.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <QWindow>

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

// A settings window closed from a main window that something else keeps disabled leaves it so;
// opened from an enabled main window, its closing enables it again. Either way it stays above the
// main window while it is open. `open` opens the window.
inline void expectClosingEnablesTheMainWindowOnlyWhenItDisabledIt(QWidget* main,
                                                                  const std::function<QWidget*()>& open) {
    const auto above = [main](QWidget* w) {
        return w->windowHandle() && w->windowHandle()->transientParent() == main->windowHandle();
    };
    main->setEnabled(false);
    QWidget* opt = open();
    EXPECT_TRUE(above(opt));
    opt->close();
    EXPECT_FALSE(forms::lifecycleOf(opt)->isLoaded());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(above(opt));
    main->setEnabled(true);
    opt = open();
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(above(opt));
    opt->close();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(above(opt));
}

// The product-line window as it opens: its title and its picture at -150 twips; the lower button
// moves the picture to its end (-5810) and no further, the upper one back to its start (-10) and
// no further. `shot` saves the window at the picture's two ends.
inline void expectPictureStopsAtItsEnds(sidewin::PromoForm* promo,
                                        const std::function<void(const char*)>& shot) {
    EXPECT_EQ(promo->windowTitle(), QStringLiteral("Prodotti della linea Tarvel"));
    EXPECT_EQ(promo->image1TopTw(), -150);
    shot("frmpromo_top");
    auto* down = forms::testing::child<QPushButton>(promo, "Command2");
    auto* up = forms::testing::child<QPushButton>(promo, "Command1");
    down->click();
    EXPECT_EQ(promo->image1TopTw(), -5810);
    shot("frmpromo_bottom");
    down->click();
    EXPECT_EQ(promo->image1TopTw(), -5810);
    up->click();
    EXPECT_EQ(promo->image1TopTw(), -10);
    up->click();
    EXPECT_EQ(promo->image1TopTw(), -10);
}

// The open help window on its index: a topic turns green (red 0, green 192, blue 0) under the
// mouse and the others stay dark green (red 0, green 128, blue 0); a move over the window's free
// area paints them all dark green again. The page of `topic`, longer than its box, moves to its
// end with Ctrl+End and back to its start with Ctrl+Home.
inline void expectTopicsLightUpAndPagesMoveToTheirEnds(sidewin::HelpForm* help, int hovered, int other,
                                                       int topic) {
    const QColor green(0, 192, 0), darkGreen(0, 128, 0);
    const auto label = [help](int i) {
        return forms::testing::child<QLabel>(help, ("Label1_" + std::to_string(i)).c_str());
    };
    // A move as the window system delivers it: to the widget under the mouse, then, while no
    // one takes it, to the widgets under that one.
    const auto moveOver = [](QWidget* w, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(label(hovered), label(hovered)->rect().center());
    EXPECT_EQ(forms::foreColor(label(hovered)), green);
    EXPECT_EQ(forms::foreColor(label(other)), darkGreen);
    moveOver(help, QPoint(5, help->height() - 5));
    EXPECT_EQ(forms::foreColor(label(hovered)), darkGreen);

    help->Label1_Click(topic);
    auto* page = forms::testing::child<QTextBrowser>(help, "RichTextBox1");
    QScrollBar* bar = page->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page fits its box";
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(page, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
}

// The open information window " Info": it keeps `main` disabled, stands at the main window's
// Left + 2700 and Top + 1350 twips, and its closing enables the main window again. `shot` saves it.
inline void expectInformationWindowKeepsTheMainWindowDisabled(QWidget* info, QWidget* main,
                                                              const std::function<void(const char*)>& shot) {
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), QStringLiteral(" Info"));
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(info->pos(), main->pos() + QPoint(forms::twipsToPx(2700), forms::twipsToPx(1350)));
    shot("frminfo");
    info->close();
    EXPECT_TRUE(main->isEnabled());
}

} // namespace sidewin::testing
