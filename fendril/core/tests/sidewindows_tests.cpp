// The prize table, the help, the information and the product-line windows from the main
// window's menus.

#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/core/ui/Form13.h"
#include "fendril/core/ui/Form7.h"
#include "fendril/core/ui/frminfo.h"
#include "forms/twips.h"
#include "forms/windowslot.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <cmath>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Tests on this fixture take the main window from start(), open a side window with its open(),
// then fetch that window from forms::windowSlot, so the slot is checked for null before anything
// else is read.
class SideWindowsTest : public Form2Test {
  protected:
    SideWindowsTest() { runName = "sidewindows"; }
};

// Multiplying before dividing keeps the arithmetic whole: after step i, c is the number of ways to
// take i items out of n - k + i. For n = 5 and k = 2 it goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
long long combinations(int n, int k) {
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// The stated rule: the class's multiple over the combinations, cut to one decimal, a whole
// result without decimals, any other with a decimal comma.
std::string ruled(long long multiple, long long count) {
    // Whole division does the cut, with no rounding: 250 over 6 combinations gives 2500 / 6 = 416,
    // shown as "41,6", while 250 over 10 gives 250 tenths, shown as "25".
    const long long tenths = multiple * 10 / count;
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// Recomputes the table from the multiples and the combination counts, so a mistyped cell shows up
// as a mismatch at its row and column.
TEST(PrizeTable, CellsFollowTheirRuleButOne) {
    const long long multiples[] = {250, 4250, 80000, 1000000};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_STREQ(prizeCell(0, c), std::to_string(c).c_str());
        EXPECT_STREQ(prizeCell(1, c), c == 1 ? "11,2" : "-");
        EXPECT_STREQ(prizeCell(2, c), c == 1 ? "1" : "-");
        for (int k = 2; k <= 5; ++k) {
            // Each class takes two rows, its prizes and then its combinations: k = 2 gives rows 3
            // and 4, k = 5 gives rows 9 and 10.
            const int row = 2 * k - 1;
            // Fewer numbers played than the class needs hold no combination, so both cells carry a
            // dash; this also keeps ruled() from dividing by zero.
            if (c < k) {
                EXPECT_STREQ(prizeCell(row, c), "-") << row << "," << c;
                EXPECT_STREQ(prizeCell(row + 1, c), "-") << row << "," << c;
                continue;
            }
            const long long count = combinations(c, k);
            EXPECT_STREQ(prizeCell(row + 1, c), std::to_string(count).c_str()) << row << "," << c;
            // The rule would turn 2500 / 3 = 833 into "83,3"; this one cell is expected with a
            // point instead. The multiples start at k = 2, hence the index k - 2.
            const std::string expected = row == 3 && c == 3 ? "83.3" : ruled(multiples[k - 2], count);
            EXPECT_STREQ(prizeCell(row, c), expected.c_str()) << row << "," << c;
        }
    }
    EXPECT_STREQ(prizeCell(0, 0), "Tipo di giocata");
    EXPECT_STREQ(prizeCell(9, 0), "Cinquina");
    EXPECT_STREQ(prizeCell(10, 0), "Combinazioni");
}

TEST_F(SideWindowsTest, ThePrizeTableShowsItsTextsModally) {
    Form2& f = start();
    f.open(Command::Form13);
    Form13* w = forms::windowSlot<Form13>().get();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Prontuario vincite"));
    for (int r = 0; r < kPrizeRows; ++r)
        for (int c = 0; c < kPrizeColumns; ++c)
            EXPECT_EQ(w->cell(r, c)->text(), QString::fromUtf8(prizeCell(r, c)));
    EXPECT_EQ(w->cell(3, 3)->text(), QStringLiteral("83.3"));
    // The last cell checks the grid's arithmetic: nine steps of 750 after the first number column,
    // and a top of 1215 + 735 * 4 = 4155.
    EXPECT_EQ(w->cell(10, 10)->geometry(), forms::twipsRect(1665 + 750 * 9, 4155, 750, 330));
}

TEST_F(SideWindowsTest, HelpTopicsOpenTheirPages) {
    Form2& f = start();
    f.open(Command::Form7);
    Form7* w = forms::windowSlot<Form7>().get();
    ASSERT_TRUE(w && w->isVisible());
    // The help holds the main window disabled while it is open; the test later checks that leaving
    // it enables the window again.
    EXPECT_FALSE(f.isEnabled());
    const char* titles[] = {
        "Introduzione", "Schermata Principale", "Compilazione automatica", "Statistiche", "Smorfia",
        "Stampa"};
    for (int i = 0; i < kHelpTopics; ++i) {
        EXPECT_EQ(w->Label1[i]->text(), QString::fromUtf8(titles[i]));
        // Without prepared answers the responder serves as a recorder: an empty list after the
        // click means that the page opened without a message.
        DialogResponder none;
        w->Label1_Click(i);
        EXPECT_TRUE(none.shown().empty()) << helpPage(i);
        EXPECT_TRUE(w->RichTextBox1->isVisible());
        EXPECT_TRUE(w->RichTextBox1->toPlainText().startsWith(QString::fromUtf8(titles[i]))) << helpPage(i);
        // While a page is shown the topics are disabled; Command1[0] closes the page and brings
        // them back.
        EXPECT_FALSE(w->Label1[0]->isEnabled());
        w->Command1[0]->click();
        EXPECT_FALSE(w->RichTextBox1->isVisible());
        EXPECT_TRUE(w->Label1[0]->isEnabled());
    }
    EXPECT_STREQ(helpPage(0), "intro.rtf");
    // Leaving the help gives the main window back; the next opening shows the topics.
    w->Label1_Click(2);
    // Leaves with page 2 still open, so that the reopening below proves that the page does not
    // come back with the window.
    w->Command1[1]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.isEnabled());
    f.open(Command::Form7);
    EXPECT_FALSE(w->RichTextBox1->isVisible());

    // A missing page is reported and the topics stay usable.
    std::filesystem::remove(folder / "intro.rtf");
    // The responder has to exist before the click, as it answers the message that the click
    // raises.
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Label1_Click(0);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].title, QStringLiteral("Errore."));
    EXPECT_EQ(r.shown()[0].icon, dialogs::vbInformation);
    EXPECT_FALSE(w->RichTextBox1->isVisible());
    EXPECT_TRUE(w->Label1[0]->isEnabled());
}

TEST_F(SideWindowsTest, InfoAndProductLine) {
    Form2& f = start();
    f.open(Command::frminfo);
    frminfo* info = forms::windowSlot<frminfo>().get();
    ASSERT_TRUE(info && info->isVisible());
    EXPECT_EQ(info->windowTitle(), QStringLiteral(" Info"));
    auto* l2 = info->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->text(), QStringLiteral("Per informazioni, assistenza ed aggiornamenti rivolgersi a:"));
    for (const char* name : {"Label4", "Label5", "Label6"})
        ASSERT_TRUE(info->findChild<QLabel*>(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(
        info->findChild<QLabel*>(QStringLiteral("Label4"))->text().startsWith(QStringLiteral("Tel.: ")));
    EXPECT_TRUE(
        info->findChild<QLabel*>(QStringLiteral("Label5"))->text().startsWith(QStringLiteral("E-Mail: ")));
    EXPECT_TRUE(info->findChild<QLabel*>(QStringLiteral("Label6"))
                    ->text()
                    .startsWith(QStringLiteral("Sito Internet: ")));
    info->close();

    f.open(Command::frmpromo);
    frmpromo* promo = forms::windowSlot<frmpromo>().get();
    ASSERT_TRUE(promo && promo->isVisible());
    // Unlike the help, the product-line window leaves the main window usable.
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(promo->windowTitle(), QStringLiteral("Prodotti della linea Tarvel"));
    EXPECT_EQ(promo->image1TopTw(), -150);
    promo->Command2_Click();
    promo->Command2_Click();
    // Two clicks from -150 and, further down, one Return from -10 both end at -5810, so the
    // expected end is a fixed position and not a sum of equal steps.
    EXPECT_EQ(promo->image1TopTw(), -5810);
    promo->Command1_Click();
    EXPECT_EQ(promo->image1TopTw(), -10);
    QTest::keyClick(promo, Qt::Key_Return);
    EXPECT_EQ(promo->image1TopTw(), -5810);
}

} // namespace
} // namespace fendril
