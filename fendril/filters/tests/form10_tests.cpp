// The statistics window from "Statistiche": a date picked from the list goes to the end date,
// "Calcola" fills one record a wheel, the number and the dates are checked, and closing gives
// the main window back.

#include "dbgrid/datacontrol.h"
#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/filters/Fills.h"
#include "fendril/filters/Statistics.h"
#include "fendril/filters/ui/Form10.h"
#include "forms/windowslot.h"

#include <QComboBox>
#include <QPushButton>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

class Form10Test : public Form2Test {
  protected:
    Form10Test() { runName = "form10"; }
    Form10* openStatistics(Form2& f) {
        f.open(Command::Form10);
        Form10* w = forms::windowSlot<Form10>().get();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
};

TEST_F(Form10Test, ComputesOneRecordAWheelOverTheDatesChosen) {
    Form2& f = start();
    Form10* w = openStatistics(f);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistiche"));
    const std::vector<Draw> draws = readArchive(folder.string() + "/");
    EXPECT_EQ(w->Text1[0]->text(), shortDate(draws.front().data));

    // A date picked from the list goes to the end date, whatever was chosen before.
    w->DBCombo1->setCurrentIndex(5);
    w->DBCombo1_Click();
    EXPECT_EQ(w->Text1[1]->text(), shortDate(draws[5].data));
    w->Text15->setText(QStringLiteral("52"));
    {
        DialogResponder none;
        w->Command1->click();
        EXPECT_TRUE(none.shown().empty());
    }
    const NumberStatistics expected = numberStatistics(draws, 52, 0, 5);
    db::Recordset* rs = w->Data2->Recordset();
    ASSERT_EQ(rs->recordCount(), 10);
    rs->moveFirst();
    for (int k = 0; k < 10; ++k, rs->moveNext()) {
        const WheelStatistic& e = expected[static_cast<std::size_t>(k)];
        EXPECT_EQ(rs->field("Ruota").toString(), std::string(kWheelNames[10 - k]));
        EXPECT_EQ(rs->field("Ritardo_attuale").toDouble(), e.ritardoAttuale);
        EXPECT_EQ(rs->field("Massimo_Ritardo_Storico").toDouble(), e.massimoRitardo);
        EXPECT_EQ(rs->field("Frequenza").toDouble(), e.frequenza);
    }
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isEnabled());
    // Opened again, the window starts as new: no number left from the last statistic, the
    // dates those of the whole archive.
    w = openStatistics(f);
    EXPECT_TRUE(w->Text15->text().isEmpty());
    EXPECT_EQ(w->Text1[1]->text(), shortDate(draws.back().data));
}

TEST_F(Form10Test, RefusesABadNumberOrRange) {
    Form2& f = start();
    Form10* w = openStatistics(f);
    struct Case {
        const char* numero;
        const char* dal;
        const char* al;
        const char* message;
    };
    const Case cases[] = {
        {"0", "04/09/1999", "08/09/1999", "Inserire un numero compreso tra uno e novanta."},
        {"ab", "04/09/1999", "08/09/1999", "Inserire un numero compreso tra uno e novanta."},
        {"7", "31/02/1999", "08/09/1999", "Formato data non valido."},
        {"7", "11/09/1999", "08/09/1999", "Intervallo non valido tra le due date."},
    };
    for (const Case& c : cases) {
        w->Text15->setText(QString::fromUtf8(c.numero));
        w->Text1[0]->setText(QString::fromUtf8(c.dal));
        w->Text1[1]->setText(QString::fromUtf8(c.al));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command1->click();
        ASSERT_EQ(r.shown().size(), 1u) << c.message;
        expectError(r.shown()[0], QString::fromUtf8(c.message));
    }
}

} // namespace
} // namespace fendril
