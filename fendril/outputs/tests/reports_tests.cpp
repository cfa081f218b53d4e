// The play report from "Stampa tabulato": the options dialog, which keeps one part ticked, and
// the report written into "tabulato.mdb" and shown with the template of the parts chosen.

#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/outputs/ui/Form12.h"
#include "report/preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Drives the real main window through a whole report: options() enters a play and opens the
// dialog, preview() finds the window that printing opened, and pdfText() turns its report into
// text that can be searched.
class ReportsTest : public Form2Test {
  protected:
    ReportsTest() { runName = "reports"; }

    // Four numbers played in pairs give six rows, from 1>(2,5) to 6>(17,40). They are picked out
    // of order, 40 first, so that the report's "2, 5, 17, 40" also proves the sorting.
    Form12* options(Form2& f) {
        choose(f, "Integrale 4 numeri - ambi");
        // setChecked() raises no click, so the wheel's handler is called by hand after each tick.
        f.Check1[10]->setChecked(true);
        f.Check1_Click(10);
        f.Check1[3]->setChecked(true);
        f.Check1_Click(3);
        type(f, Ambo, "500");
        select(f, {40, 2, 17, 5});
        f.Command1_Click();
        DialogResponder none;
        f.mnustatabu_Click();
        EXPECT_TRUE(none.shown().empty());
        EXPECT_TRUE(f.form12() && f.form12()->isVisible());
        return f.form12();
    }
    // Takes the first visible preview, or null. A preview left open by an earlier step could be
    // found in place of the new one.
    static report::PreviewWindow* preview() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) return p;
        return nullptr;
    }
    // Needs the pdftotext program on the search path. The last "-" sends its text to standard
    // output, and simplified() folds the column spacing into single blanks, so the expected
    // strings are written with one blank between words.
    QString pdfText(report::Report& r) const {
        const QString pdf = QString::fromStdString((folder / "tabulato.pdf").string());
        r.writePdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
};

TEST_F(ReportsTest, OnePartAlwaysStaysTicked) {
    Form2& f = start();
    Form12* w = options(f);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    w->Check1->click();
    EXPECT_FALSE(w->Check1->isChecked());
    // This click unticks Check2 while Check1 is already off, so the handler ticks it again.
    w->Check2->click();
    EXPECT_TRUE(w->Check2->isChecked());
    w->Command2->click();
    EXPECT_FALSE(w->isVisible());
    // Hidden, not closed: the choice stays.
    f.mnustatabu_Click();
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
}

TEST_F(ReportsTest, EachChoicePrintsItsPartsWithItsTemplate) {
    Form2& f = start();
    Form12* w = options(f);
    struct Case {
        bool prospetto, sviluppo;
        const char* title;
        std::vector<const char*> shown;
        std::vector<const char*> absent;
    };
    // The first case wants both parts. The other two also list a text of the part left out, which
    // must be missing from the PDF.
    const Case cases[] = {
        {true,
         true,
         "Fendril - Tabulato della giocata",
         {"Sistema Integrale 4 numeri - ambi", "Numeri giocati 2, 5, 17, 40", "Ruote Roma, Bari",
          "Importo Ambo L. 500", "Sviluppo 1>(2,5)", "6>(17,40)"},
         {}},
        {true,
         false,
         "Fendril - Prospetto della giocata",
         {"Numeri giocati 2, 5, 17, 40", "Importo Ambo L. 500"},
         {"1>(2,5)"}},
        {false, true, "Fendril - Sviluppo della giocata", {"1>(2,5)", "6>(17,40)"}, {"Numeri giocati"}},
    };
    for (const Case& c : cases) {
        f.mnustatabu_Click();
        // The dialog keeps the choice of the pass before, so both boxes are ticked again first.
        // Otherwise, after the second case, a click to untick Check1 would be refused because
        // Check2 is still off.
        w->Check1->setChecked(true);
        w->Check2->setChecked(true);
        if (!c.prospetto) w->Check1->click();
        if (!c.sviluppo) w->Check2->click();
        {
            DialogResponder none;
            w->Command1->click();
            EXPECT_TRUE(none.shown().empty());
        }
        EXPECT_FALSE(w->isVisible());
        report::PreviewWindow* p = preview();
        ASSERT_TRUE(p) << c.title;
        // The title comes from the loaded layout, so it shows which template was opened.
        EXPECT_EQ(p->report().layout().title, QString::fromUtf8(c.title));
        const QString text = pdfText(p->report());
        for (const char* s : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << c.title << ": " << s << "\n"
                                                             << text.toStdString();
        for (const char* s : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(s))) << c.title << ": " << s;
        // Closed so that preview() finds the next pass's window and not this one.
        p->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(ReportsTest, AMissingTemplateIsReported) {
    Form2& f = start();
    Form12* w = options(f);
    // With both parts ticked the report uses this template, so removing it makes the opening fail.
    // One "Errore." message must follow, and no preview.
    std::filesystem::remove(folder / "tabulato.rpt");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].title, QStringLiteral("Errore."));
    EXPECT_EQ(preview(), nullptr);
}

} // namespace
} // namespace fendril
