// The help, information and product-line windows of the main window's menus: the help's six
// topics and its pages, the information window's place, the product line.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/core/ui/SideWindows.h"

#include "forms/fonts.h"

#include <QAction>
#include <QTextBrowser>

namespace marbelo::testing {
namespace {

// Opens the windows of the main window's menus by triggering their actions, then takes each from
// finestre() and checks its texts, its place and whether the main window stays usable. The help
// and the product line leave the main window enabled; the information window disables it until
// closed. The tests let pending events run after opening or closing, before they look at the
// result.
class SideWindowsTest : public MarbeloWindowTest {
  protected:
    static void menu(Form1* f, const char* name) {
        // A disabled action ignores trigger(), so the splash must be gone, and gone in the way
        // that enables the help; start() sees to both.
        f->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        forms::testing::settle();
    }
};

TEST_F(SideWindowsTest, TheHelpListsSixTopicsAndShowsEachPageOverThem) {
    Form1* f = start();
    menu(f, "mnuhelp");
    // A borrowed pointer: the window belongs to the smart pointer in finestre().
    Help* h = finestre().help.get();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(h->objectName(), QStringLiteral("Help"));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Help"));
    // The main window's left, top and height, its own width.
    const QRect g = forms::formGeometryTw(h), mg = forms::formGeometryTw(f);
    EXPECT_EQ(g.topLeft(), mg.topLeft());
    EXPECT_EQ(g.height(), mg.height());
    // Twips, with 15 of them, one pixel, allowed for rounding.
    EXPECT_NEAR(g.width(), 9435, 15);
    EXPECT_EQ(child<QPushButton>(h, "Command1")->text(), QStringLiteral("GUIDA"));
    EXPECT_TRUE(child<QPushButton>(h, "Command2")->isDefault());
    const char* const topics[6] = {
        "Introduzione", "Requisiti di sistema", "Impostazioni iniziali", "Condizioni", "Varie", "Esempi"};
    for (int n = 0; n < 6; ++n) {
        // The labels are named Label1_0 to Label1_5. The joined string is a temporary that lives
        // until the end of this statement, long enough for the lookup.
        auto* label = child<QLabel>(h, ("Label1_" + std::to_string(n)).c_str());
        EXPECT_EQ(label->text(), QString::fromUtf8(topics[n]));
        EXPECT_EQ(label->font().family(), forms::fontFamily(QStringLiteral("Times New Roman")));
        h->Label1_Click(n);
        auto* page = child<QTextBrowser>(h, "RichTextBox1");
        EXPECT_TRUE(page->isVisible()) << n;
        // A page must begin with the title of its own topic, so two pages in the wrong order would
        // fail here.
        EXPECT_TRUE(page->toPlainText().startsWith(QString::fromUtf8(topics[n]))) << n;
    }
    // GUIDA hides the page and so uncovers the topics; Command2 closes the window.
    child<QPushButton>(h, "Command1")->click();
    EXPECT_FALSE(child<QTextBrowser>(h, "RichTextBox1")->isVisible());
    child<QPushButton>(h, "Command2")->click();
    forms::testing::settle();
    EXPECT_FALSE(h->isVisible());
}

TEST_F(SideWindowsTest, TheInformationWindowKeepsTheMainWindowDisabledAndTheProductLineOpens) {
    Form1* f = start();
    menu(f, "mnuinfo");
    frminfo* i = finestre().info.get();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->windowTitle(), QStringLiteral(" Info"));
    EXPECT_FALSE(f->isEnabled());
    expectPlaced(i, f, 2175, 900);
    EXPECT_EQ(child<QLabel>(i, "Label4")->text(),
              QStringLiteral("Per informazioni, assistenza ed aggiornamenti rivolgersi a:"));
    i->close();
    // The main window is checked after the pending events have run, as closing hands control back
    // to it.
    forms::testing::settle();
    EXPECT_TRUE(f->isEnabled());
    menu(f, "mnutarvelline");
    frmpromo* p = finestre().promo.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Prodotti della linea Tarvel"));
    EXPECT_TRUE(f->isEnabled());
}

} // namespace
} // namespace marbelo::testing
