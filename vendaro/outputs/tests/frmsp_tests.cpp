// The checking window over a developed system of 150 columns: the result typed and deleted, the
// counts and the lists of the check, the archive's columns copied with their marks (by a double
// click or Enter), the result and the marks kept across openings, and the result stored into the
// archive. With TARVEL_SCREENSHOT_DIR set, the window is also saved there as a PNG.

#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "forms/flexgrid.h"
#include "vendaro/outputs/tests/output_windows.h"
#include "vendaro/outputs/ui/frmsp.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using vendaro::frmsp;
using vendaro::model;

class FrmspTest : public vendaro::testing::OutputWindowTest {
  protected:
    frmsp* open() {
        vendaro::Frmbase::open(vendaro::Command::frmsp);
        frmsp* w = vendaro::frmsp_window();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Types the 12 signs of `result` into the result grid, row by row.
    static void type(frmsp* w, const QString& result) {
        for (int p = 1; p <= 12; ++p) {
            w->Grid2->setCurrent(p, 2);
            QTest::keyClicks(w->Grid2, result.mid(p - 1, 1));
        }
    }
    static QString count(frmsp* w, int right) { return w->Grid1->textMatrix(6 - right, 1); }
    static QStringList items(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    void screenshot(QWidget* w, const char* name) {
        if (const QByteArray dir = qgetenv("TARVEL_SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                           QStringLiteral(".png"));
    }
};

TEST_F(FrmspTest, TheCheckCountsMatchesRightOnlyWhenBothPositionsAre) {
    develop(150);
    frmsp* w = open();
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Spoglio"));
    EXPECT_EQ(w->Grid1->textMatrix(0, 0), QStringLiteral("Sei"));
    EXPECT_EQ(w->Grid1->textMatrix(6, 0), QStringLiteral("Zero"));
    EXPECT_EQ(w->Grid2->textMatrix(1, 1), QStringLiteral(" 1"));
    EXPECT_EQ(w->Grid2->textMatrix(11, 1), QStringLiteral(" 6"));

    // Nothing typed: every column under "Zero".
    w->Command1->click();
    EXPECT_EQ(count(w, 0), QStringLiteral(" 150"));
    EXPECT_EQ(count(w, 6), QStringLiteral(" 0"));
    EXPECT_TRUE(w->Label3->text().isEmpty());
    EXPECT_EQ(w->List1->count() + w->List2->count(), 0);

    // Keys: 0, 1, 2, M and m only; Delete with a modifier does nothing, alone it empties the cell.
    w->Grid2->setCurrent(9, 2);
    QTest::keyClicks(w->Grid2, QStringLiteral("m"));
    EXPECT_EQ(w->Grid2->textMatrix(9, 2), QStringLiteral("M"));
    EXPECT_EQ(model().ris(9), "M");
    QTest::keyClicks(w->Grid2, QStringLiteral("X3"));
    EXPECT_EQ(w->Grid2->textMatrix(9, 2), QStringLiteral("M"));
    QTest::keyClick(w->Grid2, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(model().ris(9), "M");
    QTest::keyClick(w->Grid2, Qt::Key_Delete);
    EXPECT_TRUE(model().ris(9).empty());
    EXPECT_TRUE(w->Grid2->textMatrix(9, 2).isEmpty());

    // The result of column 18 (positions 9 to 12 "0101"): it alone under "Sei".
    type(w, QStringLiteral("000000000101"));
    w->Command1->click();
    EXPECT_EQ(w->Label3->text(), QStringLiteral("colonna  18"));
    EXPECT_EQ(count(w, 6), QStringLiteral(" 1"));
    // Five right: match 5 right ("01", columns 17..32) with match 6 wrong, or match 6 right with
    // match 5 wrong (columns 2, 34, 50, ..., 146); column 2 ("0001") has the home goals of match 5
    // right and its away goals wrong, which gives no credit.
    const QStringList five = items(w->List1);
    EXPECT_EQ(five.size(), 15 + 9);
    EXPECT_EQ(five.front(), QStringLiteral("colonna  2"));
    EXPECT_TRUE(five.contains(QStringLiteral("colonna  17")));
    EXPECT_FALSE(five.contains(QStringLiteral("colonna  3"))) << "0002: no match of the last two right";
    EXPECT_EQ(items(w->List2).front(), QStringLiteral("colonna  1"));
    EXPECT_EQ(count(w, 4), QStringLiteral(" 125"));
    EXPECT_EQ(count(w, 3), QStringLiteral(" 0"));
    screenshot(w, "vendaro_frmsp");
    w->Command2->click();
    EXPECT_TRUE(main_->isEnabled());
}

TEST_F(FrmspTest, AnArchiveColumnIsCopiedMarkedAndKeptAcrossOpenings) {
    develop(150);
    {
        vendaro::testing::OutputWindowTest::archive().execute(
            "INSERT INTO col (data, conc, colonna) VALUES ('1998-01-04', 1, '00000000--00')");
    }
    frmsp* w = open();
    w->Command3->click();
    ASSERT_TRUE(w->DBGrid1->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("C&hiudi archivio"));
    // The save frame does not open over the archive.
    w->Command4->click();
    EXPECT_FALSE(w->Frame1->isVisible());
    ASSERT_TRUE(w->Data1->moveFirst());
    EXPECT_EQ(w->Data1->Recordset()->field("conc").toString(), "1");

    // Enter copies as a double click does, and closes the archive.
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_FALSE(w->DBGrid1->isVisible());
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Ca&rica da archivio"));
    for (int p : {9, 10}) {
        EXPECT_EQ(w->Grid2->textMatrix(p, 2), QStringLiteral("-"));
        EXPECT_EQ(w->Grid2->cellBackColor(p, 2), QColor(0, 255, 255));
        EXPECT_EQ(model().ris_colore(static_cast<std::size_t>(p)), 11);
    }
    // A void match is never right: column 1 ("000000000000") gets 5.
    w->Command1->click();
    EXPECT_TRUE(w->Label3->text().isEmpty());
    EXPECT_EQ(items(w->List1).front(), QStringLiteral("colonna  1"));

    // A typed sign turns its cell normal; the others stay marked, also after reopening.
    w->Grid2->setCurrent(12, 2);
    QTest::keyClicks(w->Grid2, QStringLiteral("1"));
    EXPECT_EQ(model().ris_colore(12), 0);
    w->Command2->click();
    w = open();
    EXPECT_EQ(w->Grid2->textMatrix(9, 2), QStringLiteral("-"));
    EXPECT_EQ(w->Grid2->cellBackColor(9, 2), QColor(0, 255, 255));
    EXPECT_EQ(w->Grid2->textMatrix(12, 2), QStringLiteral("1"));
    EXPECT_NE(w->Grid2->cellBackColor(12, 2), QColor(0, 255, 255));
    EXPECT_TRUE(w->Grid1->textMatrix(0, 1).isEmpty()) << "the counts start empty";
    w->Command2->click();
}

TEST_F(FrmspTest, TheResultIsStoredAsANewContestWhenWholeAndNew) {
    develop(150);
    frmsp* w = open();
    type(w, QStringLiteral("00000000M012"));
    w->Command4->click();
    ASSERT_TRUE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Command4->isEnabled());
    // "A&nnulla" stores nothing.
    w->Command6->click();
    EXPECT_FALSE(w->Frame1->isVisible());
    EXPECT_TRUE(w->Command4->isEnabled());

    const auto stored = [this] {
        db::Recordset rs = archive().query("SELECT colonna FROM col WHERE data = '2001-01-21'");
        return rs.eof() ? std::string() : rs.field("colonna").toString();
    };
    const struct {
        const char16_t* date;
        const char16_t* conc;
        const char16_t* says; // null: stored
    } cases[] = {
        {u"31/02/01", u"21", u"Inserire una data valida (gg/mm/aa)."},
        {u"21/01/01", u"", u"Inserire il numero del concorso."},
        {u"05/09/99", u"1", u"Il concorso del 05/09/99 è già nell'archivio."},
        {u"21/01/01", u"21", nullptr},
    };
    for (const auto& c : cases) {
        w->Command4->click();
        w->maskedbox1->setText(QString::fromUtf16(c.date));
        w->MaskEdBox2->setText(QString::fromUtf16(c.conc));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command5->click();
        ASSERT_EQ(r.shown().size(), 1u);
        if (c.says) {
            EXPECT_EQ(r.last().text, QString::fromUtf16(c.says));
            EXPECT_TRUE(stored().empty());
            w->Command6->click();
        } else {
            EXPECT_EQ(r.last().text, QStringLiteral("Risultato salvato nell'archivio storico."));
            EXPECT_FALSE(w->Frame1->isVisible());
        }
    }
    EXPECT_EQ(stored(), "00000000M012");
    // The archive list shows the new contest.
    EXPECT_EQ(w->Data1->Recordset()->recordCount(), 41);

    // A result with an empty place is refused.
    w->Grid2->setCurrent(3, 2);
    QTest::keyClick(w->Grid2, Qt::Key_Delete);
    w->Command4->click();
    w->maskedbox1->setText(QStringLiteral("28/01/01"));
    w->MaskEdBox2->setText(QStringLiteral("22"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command5->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Il risultato deve avere tutti i 12 segni")));
    w->Command2->click();
}

} // namespace
