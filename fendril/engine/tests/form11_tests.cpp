// The win-check window as the user works it from "Verifica vincite": the wheels taken from the
// main window, the check and its wins list, the draw boxes refused, the draw saved into the
// archive, loaded from it by date and kept in "tnum.rnd", and the summary report.

#include "dbgrid/datacontrol.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/engine/ui/Form11.h"
#include "forms/windowslot.h"
#include "report/preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <fstream>
#include <sstream>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// A wheel's label is yellow when the check takes that wheel and grey when it does not.
const QColor kYellow(255, 255, 0);
const QColor kGrey(192, 192, 192);

class Form11Test : public Form2Test {
  protected:
    Form11Test() { runName = "form11"; }

    // The integral system of ambi over 1..4 on Bari and Roma, with stakes on Estratto and Ambo,
    // developed, and the win check opened.
    Form11* open(Form2& f) {
        choose(f, "Integrale 4 numeri - ambi");
        // The box index is not the wheel number: boxes 10 and 3 come out in the win check as
        // wheels 1 and 8, Bari and Roma.
        for (int box : {10, 3}) {
            // setChecked does not emit clicked, so the click handler is called by hand.
            f.Check1[box]->setChecked(true);
            f.Check1_Click(box);
        }
        type(f, Estratto, "100");
        type(f, Ambo, "500");
        select(f, {1, 2, 3, 4});
        f.Command1_Click();
        EXPECT_TRUE(model().Sviluppato);
        // A responder without answers; the check after the click proves that the window opened
        // without a message.
        DialogResponder none;
        f.mnuverifica_Click();
        EXPECT_TRUE(none.shown().empty());
        // The tests keep this pointer across closing and reopening, so they rely on the slot
        // holding on to the same window object.
        Form11* w = forms::windowSlot<Form11>().get();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Wheel k (1..10) gets the five numbers.
    static void draw(Form11& w, int k, std::array<int, 5> numbers) {
        // Boxes are numbered through from zero, five to a wheel: wheel 8 fills boxes 5 * 7 + 0 to
        // 5 * 7 + 4, that is 35 to 39.
        for (int p = 0; p < 5; ++p)
            w.Text1[5 * (k - 1) + p]->setText(QString::number(numbers[static_cast<std::size_t>(p)]));
    }
    // Every wheel drawn with numbers that hit nothing of 1..4.
    static void nothingDrawn(Form11& w) {
        // Wheel 1 gets 11, 21, 31, 41, 51 and wheel 10 gets 20, 30, 40, 50, 60. All lie between 1
        // and 90 and none repeats within a wheel, so this is also a draw that can be saved, and
        // tests may spoil one box at a time.
        for (int k = 1; k <= 10; ++k)
            draw(w, k, {10 + k, 20 + k, 30 + k, 40 + k, 50 + k});
    }
    // Reads the wins through a connection of its own, so it sees what the check stored and not
    // what the window shows. The rowid order is the order of writing, and a line reads "row prize
    // wheel".
    std::vector<std::string> wins() const {
        db::Database d = db::Database::open((folder / "vincite.mdb").string());
        db::Recordset rs = d.query("SELECT riga, vincita, RUOTA FROM vincita ORDER BY rowid");
        std::vector<std::string> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs.field(0).toString() + " " + rs.field(1).toString() + " " +
                          rs.field(2).toString());
        return out;
    }
    // Counts the archived draws that meet an SQL condition. The condition goes into the query as
    // it stands, so it must be valid SQL.
    long long draws(const std::string& where) const {
        db::Database d = db::Database::open((folder / "lotto1.mdb").string(), connect(PasswordKey::Lotto));
        return static_cast<long long>(d.scalar("SELECT COUNT(*) FROM lotto WHERE " + where).toDouble());
    }
    static std::vector<report::PreviewWindow*> previews() {
        std::vector<report::PreviewWindow*> out;
        // Closed previews can still be among the top-level widgets, so the visible ones alone are
        // collected.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) out.push_back(p);
        return out;
    }
};

TEST_F(Form11Test, TakesTheWheelsAndCaptionOfTheMainWindow) {
    Form2& f = start();
    Form11* w = open(f);
    // The main window stays disabled while the check is open; Command3 below closes the check and
    // enables it again.
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(w->windowTitle(), f.windowTitle());
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(forms::backColor(w->Label1[k - 1]), k == 1 || k == 8 ? kYellow : kGrey) << k;
    EXPECT_EQ(w->Label1[0]->toolTip(), QStringLiteral("Ruota di Bari"));
    // No "tnum.rnd" yet: every box shows 0.
    for (int b = 0; b < 50; ++b)
        EXPECT_EQ(w->Text1[b]->text(), QStringLiteral("0")) << b;
    w->Command3->click();
    EXPECT_TRUE(f.isEnabled());

    // "Tutte" takes every wheel.
    f.Check1[0]->setChecked(true);
    f.Check1_Click(0);
    type(f, Ambo, "500");
    f.Command1_Click();
    // This shows the same window again, so w is still valid, and its labels must now follow the
    // new choice of wheels.
    f.mnuverifica_Click();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(forms::backColor(w->Label1[k - 1]), kYellow) << k;
}

TEST_F(Form11Test, ListsTheWinsWheelByWheelAndShowsTheRowInTheDevelopment) {
    Form2& f = start();
    Form11* w = open(f);
    nothingDrawn(*w);
    // With 1 and 2 on Bari, row 1 (1,2) has both numbers, rows 2 (1,3) and 3 (1,4) have the 1, and
    // rows 4 (2,3) and 5 (2,4) have the 2. Row 6 (3,4) has neither and gets no line.
    draw(*w, 1, {1, 2, 50, 60, 70});  // Bari: 1 and 2
    // The 4 on Roma is in rows 3 (1,4), 5 (2,4) and 6 (3,4), so three more lines follow the five
    // of Bari.
    draw(*w, 8, {80, 4, 61, 62, 63}); // Roma: 4
    {
        DialogResponder none;
        w->Command1->click();
        EXPECT_TRUE(none.shown().empty());
    }
    // Rows 1 (1,2) .. 6 (3,4) in development order.
    const std::vector<std::string> expected = {
        "1 1 ambo, 2 estratti Bari", "2 1 estratto Bari", "3 1 estratto Bari", "4 1 estratto Bari",
        "5 1 estratto Bari",         "3 1 estratto Roma", "5 1 estratto Roma", "6 1 estratto Roma"};
    EXPECT_EQ(wins(), expected);
    EXPECT_EQ(w->Data1->Recordset()->recordCount(), 8);
    EXPECT_EQ(w->Data1->Caption(), QStringLiteral("Riga N.1"));
    EXPECT_EQ(f.Data2->currentRow(), 0);
    // Positions count from zero, so this is the seventh win, "5 1 estratto Roma". The caption
    // counts wins and says 7, while the development moves to row 5, whose index is 4.
    w->Data1->moveTo(6);
    EXPECT_EQ(w->Data1->Caption(), QStringLiteral("Riga N.7"));
    EXPECT_EQ(f.Data2->currentRow(), 4);

    // Nothing hit: the message, and an empty list.
    nothingDrawn(*w);
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command1->click();
    ASSERT_EQ(r.shown().size(), 1u);
    forms::testing::expectMessage(r.shown()[0], QStringLiteral("Nessuna vincita."), QStringLiteral("Fendril"),
                                  dialogs::vbInformation, dialogs::vbOKOnly);
    // The eight lines of the check before must be gone, or the list would show wins of another
    // draw.
    EXPECT_TRUE(wins().empty());
}

TEST_F(Form11Test, RefusesBadNumbersOnTheWheelsItChecks) {
    Form2& f = start();
    Form11* w = open(f);
    nothingDrawn(*w);
    struct Case {
        int box;
        const char* text;
        const char* message;
    };
    // Boxes 0 and 3 belong to Bari and 36, 37 and 39 to Roma, the two wheels being checked. The 18
    // in box 39 is a repeat, since nothingDrawn puts 10 + 8 = 18 into box 35.
    const Case cases[] = {
        {0, "0", "Inserire un numero compreso tra uno e novanta."},
        {3, "91", "Inserire un numero compreso tra uno e novanta."},
        {37, "-5", "Inserire un numero compreso tra uno e novanta."},
        {36, "", "Inserire un numero compreso tra uno e novanta."},
        {39, "18", "Errore di inserimento sulla ruota di  Roma"},
    };
    for (const Case& c : cases) {
        // Restores a valid draw first, so that the fault of the case before cannot be the one
        // reported.
        nothingDrawn(*w);
        w->Text1[c.box]->setText(QString::fromUtf8(c.text));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u) << c.box;
        expectError(r.shown()[0], QString::fromUtf8(c.message));
        EXPECT_TRUE(wins().empty());
    }
    // A wheel the check does not take is not looked at; saving looks at all fifty.
    nothingDrawn(*w);
    // Box 10 is the first of the third wheel, which was not chosen, so the check runs to its end
    // and finds no win.
    w->Text1[10]->setText(QStringLiteral("ab"));
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].text, QStringLiteral("Nessuna vincita."));
    }
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // Saving stops at the bad box before it asks for a date: the single dialog is the error. The
    // refused box is emptied as well.
    w->Command4->click();
    ASSERT_EQ(r.shown().size(), 1u);
    expectError(r.shown()[0], QStringLiteral("Inserire un numero compreso tra uno e novanta."));
    EXPECT_TRUE(w->Text1[10]->text().isEmpty());
}

TEST_F(Form11Test, SavesADrawOncePerDateWhateverFormTheDateIsTypedIn) {
    Form2& f = start();
    Form11* w = open(f);
    nothingDrawn(*w);
    {
        // An answer that is no date asks again; the date is stored once.
        DialogResponder r{Answer::ofText(QStringLiteral("31/02/1999")),
                          Answer::ofText(QStringLiteral("1/2/99"))};
        w->Command4->click();
        // Two input boxes and nothing else: the impossible date brings the question back without a
        // message of its own, and a successful save is silent.
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[0].kind, dialogs::DialogKind::InputBox);
        EXPECT_EQ(r.shown()[0].text, QStringLiteral("Immetti la data dell'estrazione."));
        EXPECT_EQ(r.shown()[0].title, QStringLiteral("Fendril"));
    }
    // nothingDrawn puts 10 + 1 = 11 in the first box and 50 + 10 = 60 in the last, so both ends of
    // the row are checked. The LIKE pattern also accepts a stored value with a time after the
    // date.
    EXPECT_EQ(draws("data LIKE '1999-02-01%' AND Ruota1 = 11 AND Ruota50 = 60"), 1);
    {
        // The same day in another form: the dates are compared, not the typed texts. The question
        // comes first and the error second.
        DialogResponder r{Answer::ofText(QStringLiteral("01/02/1999")), Answer::ofButton(dialogs::vbOK)};
        w->Command4->click();
        ASSERT_EQ(r.shown().size(), 2u);
        expectError(r.shown()[1], QStringLiteral("Data già presente nell'archivio."));
    }
    EXPECT_EQ(draws("data LIKE '1999-02-01%'"), 1);
    {
        // Cancel ends silently.
        DialogResponder r{Answer::cancel()};
        w->Command4->click();
        EXPECT_EQ(r.shown().size(), 1u);
    }
}

TEST_F(Form11Test, LoadsTheNearestEarlierDrawAndKeepsTheBoxesInTnumRnd) {
    Form2& f = start();
    Form11* w = open(f);
    w->Command2->click();
    Form14* picker = w->datePicker();
    ASSERT_TRUE(picker && picker->isVisible());
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        // One day before the first date the picker accepts, 04/09/1999. The refusal leaves the
        // picker usable for the second try.
        picker->DBCombo1->setEditText(QStringLiteral("3/9/1999"));
        picker->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].icon, dialogs::vbInformation);
        EXPECT_TRUE(
            r.shown()[0].text.startsWith(QStringLiteral("Inserire una data compresa tra 04/09/1999 e ")));
    }
    // Inside the range, but the boxes must come from the draw of 4 September, the nearest one
    // before this date.
    picker->DBCombo1->setEditText(QStringLiteral("07/09/1999"));
    picker->Command1->click();
    EXPECT_FALSE(picker->isVisible());
    // The expected numbers are read straight from the archive, so the test does not depend on the
    // code that fills the boxes.
    db::Database d = db::Database::open((folder / "lotto1.mdb").string(), connect(PasswordKey::Lotto));
    db::Recordset rs = d.query("SELECT * FROM lotto WHERE data LIKE '1999-09-04%'");
    ASSERT_FALSE(rs.eof());
    for (int r = 1; r <= 50; ++r)
        EXPECT_EQ(w->Text1[r - 1]->text(),
                  QString::fromStdString(rs.field("Ruota" + std::to_string(r)).toString()));

    // Closing keeps the boxes: "ab" is kept as "0 ", 7 as "7 ".
    w->Text1[0]->setText(QStringLiteral("ab"));
    w->Text1[1]->setText(QStringLiteral("7"));
    w->Command3->click();
    std::ifstream in(folder / "tnum.rnd", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // Fifty boxes of two characters make 100 bytes, with no separators or line ends.
    ASSERT_EQ(s.str().size(), 100u);
    EXPECT_EQ(s.str().substr(0, 4), "0 7 ");
    f.mnuverifica_Click();
    // The padding blank comes back with the value: the boxes show the two stored characters
    // untrimmed.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("0 "));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("7 "));
}

TEST_F(Form11Test, PrintsTheSummaryOfTheCheck) {
    Form2& f = start();
    Form11* w = open(f);
    nothingDrawn(*w);
    draw(*w, 8, {3, 4, 61, 62, 63}); // Roma: 3 and 4
    w->Command1->click();
    // Of the six rows, only row 1 (1,2) holds neither 3 nor 4, which leaves five wins, all on
    // Roma.
    ASSERT_EQ(wins().size(), 5u);
    w->Command5->click();
    ASSERT_EQ(previews().size(), 1u);
    report::Report& r = previews()[0]->report();
    EXPECT_EQ(r.layout().title, QStringLiteral("Fendril - Prospetto vincite"));

    db::Database d = db::Database::open((folder / "spoglio.mdb").string());
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM spoglio").toDouble(), 5);
    // The wheels in the summary are those played, so Bari is listed although it won nothing.
    EXPECT_EQ(d.scalar("SELECT ruote FROM spoglio WHERE rowid = (SELECT MIN(rowid) FROM spoglio)").toString(),
              "Bari, Roma");

    const QString pdf = QString::fromStdString((folder / "spoglio.pdf").string());
    r.writePdf(pdf);
    QProcess p;
    // Needs the pdftotext program on the path. If it cannot be started, waitForFinished returns
    // false and the test stops at the assertion.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // simplified() turns runs of blanks and line breaks into single blanks, so the column gaps of
    // the layout do not affect the searches.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Ruota di Roma 3 4 61 62 63"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ruote giocate Bari, Roma")));
    EXPECT_TRUE(text.contains(QStringLiteral("Importo Ambo L. 500")));
    // The card number is the row of the development: card 2 is (1,3) and has the 3 alone, card 6
    // is (3,4) and has both.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Vincite Sulla scheda 2 hai fatto 1 estratto sulla ruota di Roma.")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Sulla scheda 6 hai fatto 1 ambo, 2 estratti sulla ruota di Roma.")));
    // Closed here so that a later call of previews() does not count it.
    previews()[0]->close();
}

} // namespace
} // namespace fendril
