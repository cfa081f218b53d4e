// "STAMPA SU FOGLIO": opened from the print window, its range and options, the sheet as a
// recording printer receives it (header, prospect, columns three to a line, page breaks), and the
// same sheet in a PDF file read back with pdftotext.

#include "marbelo/core/tests/marbelo_window_test.h"

#include "marbelo/outputs/ui/Form12.h"
#include "marbelo/outputs/ui/Form13.h"

#include "print/target.h"

#include <QProcess>
#include <QToolButton>

#include <map>

namespace marbelo::testing {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

class Form13Test : public MarbeloWindowTest {
  protected:
    Form13* open(Form1* f) {
        press(f, "cmdprint");
        Form12* s = finestre().form12;
        child<QPushButton>(s, "cmdsheet")->click();
        forms::testing::settle();
        return finestre().form13;
    }
    static void spin(QWidget* d, const char* name, bool up, int times = 1) {
        for (int i = 0; i < times; ++i)
            child<QWidget>(d, name)->findChildren<QToolButton*>().at(up ? 0 : 1)->click();
    }
    // The texts of a recorded page by their place.
    static std::map<std::pair<int, int>, QString> texts(const std::vector<print::Call>& page) {
        std::map<std::pair<int, int>, QString> out;
        for (const print::Call& c : page)
            if (c.kind == print::Call::Kind::Text) out[{c.posTw().y(), c.posTw().x()}] = c.text;
        return out;
    }
};

TEST_F(Form13Test, TheColumnsGoThreeToALineAndANewPageStartsPastItsFoot) {
    Form1* f = start();
    tick(f, 13); // 1287 columns: 429 lines, several pages
    develop(f);
    Form13* d = open(f);
    ASSERT_NE(d, nullptr);
    Form12* s = finestre().form12;
    EXPECT_FALSE(s->isEnabled());
    expectPlaced(d, s, 575, 750);
    EXPECT_EQ(child<forms::TextBox>(d, "Text2")->text(), QStringLiteral("1287"));
    EXPECT_TRUE(child<QCheckBox>(d, "coloption")->isChecked());
    spin(d, "Spin1", true, 3); // DA 4
    print::Recorder rec;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        child<QPushButton>(d, "cmdsheetok")->click();
    }
    ASSERT_EQ(rec.jobs().size(), 1u);
    const auto& pages = rec.jobs()[0].pages;
    ASSERT_GE(pages.size(), 3u);
    const auto first = texts(pages[0]);
    EXPECT_EQ(first.begin()->second, QStringLiteral("Marbelo v1.3"));
    EXPECT_EQ(first.begin()->first.second, 4900);
    // The first line of columns: 4, 5 and 6 in slots 0, 1 and 2; 7 on the next line.
    int y4 = -1, y7 = -1;
    for (const auto& [at, t] : first) {
        if (t == QStringLiteral(" 4:")) y4 = at.first;
        if (t == QStringLiteral(" 7:")) y7 = at.first;
    }
    ASSERT_GE(y4, 0);
    EXPECT_EQ(first.at({y4, 520}), QStringLiteral(" 4:"));
    EXPECT_EQ(first.at({y4, 1270}), QStringLiteral("1, 2, 3, 4, 5, 6, 7, 11"));
    EXPECT_EQ(first.at({y4, 4020}), QStringLiteral(" 5:"));
    EXPECT_EQ(first.at({y4, 7520}), QStringLiteral(" 6:"));
    EXPECT_GT(y7, y4);
    EXPECT_EQ(first.at({y7, 520}), QStringLiteral(" 7:"));
    // Every page but the last ends with the first line that ended past the foot; the next page
    // starts four lines down.
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
        const auto t = texts(pages[p]);
        EXPECT_LE(t.rbegin()->first.first, 15200) << "page " << p + 1;
        EXPECT_GT(t.rbegin()->first.first + 184, 15200) << "page " << p + 1;
        EXPECT_EQ(texts(pages[p + 1]).begin()->first.first, 4 * 184) << "page " << p + 2;
    }
    // The header's prospect line carries the base.
    bool base = false;
    for (const auto& [at, t] : first)
        base = base || t == QStringLiteral("        BASE:  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13");
    EXPECT_TRUE(base);
    child<QPushButton>(d, "cmdsheetex")->click();
    forms::testing::settle();
    EXPECT_TRUE(s->isEnabled());
}

TEST_F(Form13Test, AChangedSystemPrintsOnlyTheProspectAndThePdfReadsBack) {
    Form1* f = start();
    tick(f, 9);
    develop(f);
    f->segno(20)->click(); // changed since the processing
    Form13* d = open(f);
    EXPECT_FALSE(child<QCheckBox>(d, "coloption")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(d, "coloption")->isChecked());
    EXPECT_EQ(child<forms::TextBox>(d, "Text1")->text(), QStringLiteral("0"));
    const QString pdf = QString::fromStdString(file("foglio.pdf"));
    {
        DialogResponder r{Answer::ofFile(pdf)};
        child<QPushButton>(d, "cmdsheetok")->click();
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Marbelo v1.3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BASE: 1, 2, 3, 4, 5, 6, 7, 8, 9, 20"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FISSE: -"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("COLONNE:"))) << text.toStdString();
}

} // namespace
} // namespace marbelo::testing
