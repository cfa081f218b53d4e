// The side windows as every program gets them, opened from a small stand-in main window over a
// folder of a few files: the product-line picture and its ends, the information window that
// keeps the main window disabled, the help topics and pages, the settings window's "&Default"
// and "&Annulla" and what its closing gives back to the main window.
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "sidewin/helpform.h"
#include "sidewin/infoform.h"
#include "sidewin/optionsform.h"
#include "sidewin/promoform.h"
#include "sidewin/sidewindows.h"
#include "testing/sidewin.h"
#include "testing/testapp.h"
#include "testing/vb.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using forms::testing::child;

namespace {

// A settings window with no tab of its own: it shows fixed values and records what "&Ok" and
// the closings would do.
class Options : public sidewin::OptionsForm {
  public:
    Options(QWidget* main, const std::string& folder) : OptionsForm(main, folder, design()) {}
    int commits = 0;
    int closings = 0;

    static sidewin::OptionsLayout design() {
        sidewin::OptionsLayout l;
        l.widthTw = 6500;
        l.heightTw = 4800;
        l.dxTw = 300;
        l.dyTw = 600;
        l.slipTab = QStringLiteral("Schedina");
        l.ownTab = QStringLiteral("Altro");
        l.markSign = QStringLiteral("1");
        l.defaultDist0 = 930;
        l.settingsFile = "prova.ini";
        return l;
    }

  protected:
    sidewin::OptionsShown shown() const override {
        sidewin::OptionsShown v;
        v.price = 800;
        v.factor = 1936.27f;
        v.archive = "Squadre.mdb";
        v.season = 1995;
        v.x = 100;
        v.y = 200;
        v.dist = 300;
        v.dist0 = 400;
        v.conc = false;
        return v;
    }
    void commit(const sidewin::OptionsTyped&, sidewin::OptionsCommit& c) override {
        c.row(1, "scritto");
        c.then([this] { ++commits; });
    }
    void closed() override { ++closings; }
};

class SideWindowsTest : public forms::testing::FormsTest {
  protected:
    void SetUp() override {
        dir_ = vb::testing::freshTestFolder("sidewin");
        folder_ = dir_.string() + "/";
        const char* svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                          "<rect width='10' height='10' fill='#3060c0'/></svg>";
        for (const char* name : {"promo.svg", "info.svg", "manina.svg"})
            std::ofstream(dir_ / name) << svg;
        std::ofstream(dir_ / "man0.rtf") << "{\\rtf1\\ansi Introduzione\\par Poche righe.\\par}";
        std::ofstream(dir_ / "man1.rtf") << "{\\rtf1\\ansi Filtri\\par}";
        std::ofstream page(dir_ / "man2.rtf");
        page << "{\\rtf1\\ansi Pagina lunga\\par";
        for (int i = 1; i <= 200; ++i)
            page << "Riga " << i << "\\par ";
        page << "}";
        page.close();
        db::Database ini = db::Database::create(folder_ + "prova.ini");
        ini.executeScript("CREATE TABLE tab_ini (ID_param INTEGER, param TEXT);"
                          "INSERT INTO tab_ini VALUES (1, 'primo'), (2, 'secondo');");

        main_ = std::make_unique<forms::Form>(nullptr, Qt::Window);
        main_->setObjectName(QStringLiteral("main"));
        main_->resize(600, 400);
        main_->move(120, 90);
        main_->show();
    }
    void TearDown() override {
        opt_.close();
        help_.close();
        info_.close();
        promo_.close();
        main_.reset();
        fs::remove_all(dir_);
    }

    Options* openSettings() {
        return opt_.show([this] { return new Options(main_.get(), folder_); });
    }
    sidewin::HelpForm* openHelp() {
        return help_.show([this] {
            sidewin::HelpLayout l;
            l.widthTw = 6000;
            l.heightTw = 4500;
            l.indiceTw = QRect(45, 90, 1215, 375);
            l.chiudiTw = QRect(1335, 90, 1215, 375);
            l.labelWidthTw = 2500;
            l.labelHeightTw = 300;
            l.topics = {
                {0, "Introduzione", 600, 900}, {1, "Filtri", 600, 1350}, {2, "Pagina lunga", 3300, 900}};
            return new sidewin::HelpForm(main_.get(), folder_, l);
        });
    }
    sidewin::InfoForm* openInfo() {
        return info_.show([this] {
            return new sidewin::InfoForm(
                main_.get(), folder_,
                {5400, 3600, {{"Prima riga", 300, true}, {"Seconda riga", 700, false}}});
        });
    }
    sidewin::PromoForm* openPromo() {
        return promo_.show([this] { return new sidewin::PromoForm(folder_, false); });
    }

    fs::path dir_;
    std::string folder_;
    std::unique_ptr<forms::Form> main_;
    forms::WindowSlot<Options> opt_;
    forms::WindowSlot<sidewin::HelpForm> help_;
    forms::WindowSlot<sidewin::InfoForm> info_;
    forms::WindowSlot<sidewin::PromoForm> promo_;
};

// ---------------------------------------------------------------------------------------------
// Product line.

TEST_F(SideWindowsTest, ProductLinePictureStopsAtItsEndsAndEveryOpeningStartsAfresh) {
    sidewin::PromoForm* promo = openPromo();
    EXPECT_EQ(promo->windowTitle(), QStringLiteral("Prodotti della linea Tarvel"));
    EXPECT_TRUE(main_->isEnabled()) << "it disables no window";
    EXPECT_EQ(promo->image1TopTw(), -150);
    auto* down = child<QPushButton>(promo, "Command2");
    auto* up = child<QPushButton>(promo, "Command1");
    EXPECT_TRUE(down->isDefault());
    down->click();
    EXPECT_EQ(promo->image1TopTw(), -5810);
    down->click();
    EXPECT_EQ(promo->image1TopTw(), -5810);
    up->click();
    EXPECT_EQ(promo->image1TopTw(), -10);
    up->click();
    EXPECT_EQ(promo->image1TopTw(), -10);
    EXPECT_EQ(child<QLabel>(promo, "Image1")->y(), forms::twipsToPx(-10));

    // Every opening starts centred on the screen with the picture at its start, wherever the
    // user moved the window; from there the first press up moves the picture by 140 twips.
    down->click();
    const QPoint centred = promo->pos();
    promo->move(centred + QPoint(50, 40));
    promo->close();
    EXPECT_EQ(openPromo(), promo);
    EXPECT_EQ(promo->pos(), centred);
    EXPECT_EQ(promo->image1TopTw(), -150);
    up->click();
    EXPECT_EQ(promo->image1TopTw(), -10);
}

// ---------------------------------------------------------------------------------------------
// Information.

TEST_F(SideWindowsTest, InformationWindowKeepsTheMainWindowDisabledWhileItIsOpen) {
    sidewin::InfoForm* info = openInfo();
    EXPECT_EQ(info->windowTitle(), QStringLiteral(" Info"));
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(info->pos(), main_->pos() + QPoint(forms::twipsToPx(2700), forms::twipsToPx(1350)));
    EXPECT_EQ(child<QLabel>(info, "Label1")->text(), QStringLiteral("Prima riga"));
    EXPECT_EQ(child<QLabel>(info, "Label2")->text(), QStringLiteral("Seconda riga"));
    EXPECT_TRUE(child<QLabel>(info, "Label1")->font().bold());
    EXPECT_FALSE(child<QLabel>(info, "Label2")->font().bold());
    info->close();
    EXPECT_TRUE(main_->isEnabled());
    // Opened again, it disables the main window again.
    openInfo();
    EXPECT_FALSE(main_->isEnabled());
    info->close();
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(SideWindowsTest, AnInformationWindowTakesTheOffsetItsLayoutGives) {
    sidewin::InfoForm* info = info_.show([this] {
        sidewin::InfoLayout l{5400, 3600, {{"Riga", 300, false}}};
        l.dxTw = 2175;
        l.dyTw = 900;
        return new sidewin::InfoForm(main_.get(), folder_, l);
    });
    EXPECT_EQ(info->pos(), main_->pos() + QPoint(forms::twipsToPx(2175), forms::twipsToPx(900)));
    info->close();
}

// ---------------------------------------------------------------------------------------------
// Help.

// A topic turns green (red 0, green 192, blue 0) under the mouse and the others stay dark green
// (red 0, green 128, blue 0); a move over the window's free area paints them all dark green
// again. A page longer than its box moves to its end with Ctrl+End and back with Ctrl+Home.
TEST_F(SideWindowsTest, HelpTopicsLightUpAndPagesMoveToTheirEnds) {
    sidewin::HelpForm* help = openHelp();
    EXPECT_TRUE(main_->isEnabled()) << "it disables no window";
    const QColor green(0, 192, 0), darkGreen(0, 128, 0);
    const auto label = [help](int i) { return child<QLabel>(help, ("Label1_" + std::to_string(i)).c_str()); };
    // A move as the window system delivers it: to the widget under the mouse, then, while no
    // one takes it, to the widgets under that one.
    const auto moveOver = [](QWidget* w, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(label(2), label(2)->rect().center());
    EXPECT_EQ(forms::foreColor(label(2)), green);
    EXPECT_EQ(forms::foreColor(label(0)), darkGreen);
    moveOver(help, QPoint(5, help->height() - 5));
    EXPECT_EQ(forms::foreColor(label(2)), darkGreen);

    help->Label1_Click(2);
    auto* page = child<QTextBrowser>(help, "RichTextBox1");
    EXPECT_TRUE(page->isVisible());
    QScrollBar* bar = page->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page fits its box";
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(page, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    child<QPushButton>(help, "Command1")->click();
    EXPECT_FALSE(page->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Settings.

TEST_F(SideWindowsTest, SettingsDefaultThenCancelStoresNothing) {
    const sidewin::testing::SettingsRows before = sidewin::testing::settingsRows(folder_ + "prova.ini");
    Options* opt = openSettings();
    dialogs::DialogResponder noDialogs;
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(child<QLineEdit>(opt, "Text3")->text(), QStringLiteral("100"));
    child<QPushButton>(opt, "Command4")->click();
    EXPECT_EQ(child<QLineEdit>(opt, "Text3")->text(), QStringLiteral("2160"));
    EXPECT_EQ(child<QLineEdit>(opt, "Text4")->text(), QStringLiteral("1585"));
    EXPECT_EQ(child<QLineEdit>(opt, "Text5")->text(), QStringLiteral("247"));
    EXPECT_EQ(child<QLineEdit>(opt, "Text6")->text(), QStringLiteral("930"));
    EXPECT_TRUE(child<QCheckBox>(opt, "Check1")->isChecked());
    child<QLineEdit>(opt, "Text1")->setText(QStringLiteral("5"));
    child<QPushButton>(opt, "Command3")->click();

    EXPECT_EQ(sidewin::testing::settingsRows(folder_ + "prova.ini"), before);
    EXPECT_EQ(opt->commits, 0);
    EXPECT_EQ(opt->closings, 1);
    EXPECT_FALSE(opt->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(noDialogs.shown().empty());
    // Opened again, it shows the model's values, not what was typed.
    openSettings();
    EXPECT_EQ(child<QLineEdit>(opt, "Text3")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QLineEdit>(opt, "Text1")->text(), QStringLiteral("800"));
}

TEST_F(SideWindowsTest, SettingsOkWritesTheRowsThenChangesTheModel) {
    Options* opt = openSettings();
    dialogs::DialogResponder noDialogs;
    child<QPushButton>(opt, "Command2")->click();
    EXPECT_EQ(sidewin::testing::settingsRows(folder_ + "prova.ini"),
              (sidewin::testing::SettingsRows{{1, "scritto"}, {2, "secondo"}}));
    EXPECT_EQ(opt->commits, 1);
    EXPECT_FALSE(opt->isLoaded());
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(noDialogs.shown().empty());
}

// A settings window closed from a main window that something else keeps disabled leaves it so;
// opened from an enabled main window, its closing enables it again. Either way it stays above the
// main window while it is open.
TEST_F(SideWindowsTest, SettingsClosingEnablesTheMainWindowOnlyWhenItDisabledIt) {
    const auto above = [this](QWidget* w) {
        return w->windowHandle() && w->windowHandle()->transientParent() == main_->windowHandle();
    };
    main_->setEnabled(false);
    Options* opt = openSettings();
    EXPECT_TRUE(above(opt));
    opt->close();
    EXPECT_FALSE(opt->isLoaded());
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_FALSE(above(opt));
    main_->setEnabled(true);
    EXPECT_EQ(openSettings(), opt);
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_TRUE(above(opt));
    opt->close();
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_FALSE(above(opt));
    EXPECT_EQ(opt->closings, 2);
}

} // namespace
