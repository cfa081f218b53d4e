// The dream-book window from "Smorfia": the searches as the user runs them, the caption of what
// was found, the messages of a bad search, the raised first letter, and a dream-book that cannot
// be opened closing only its own window.

#include "dbgrid/datacontrol.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/core/ui/Form5.h"
#include "forms/windowslot.h"

#include <QCheckBox>
#include <QPushButton>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Drives the dream-book window the way a user does, through a started main window. Each test
// starts Form2 and gives Command::Form5, then reads the window from its slot; the searches fill
// both boxes and click a button. Results are read back from the window's caption and recordset,
// from the database file, or from the messages a DialogResponder recorded. A responder has to
// exist before the click that raises its message, so each is built just ahead of the action it
// answers.
class Form5Test : public Form2Test {
  protected:
    Form5Test() { runName = "form5"; }
    Form5* openSmorfia(Form2& f) {
        f.open(Command::Form5);
        Form5* w = forms::windowSlot<Form5>().get();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Both boxes are written on each call, even when one is empty, so text from the previous case
    // cannot take part in the next search.
    static void search(Form5& w, int button, const char* numero, const char* testo) {
        w.Text1[0]->setText(QString::fromUtf8(numero));
        w.Text1[1]->setText(QString::fromUtf8(testo));
        w.Command1[button]->click();
    }
};

TEST_F(Form5Test, SearchesShowWhatTheyFound) {
    Form2& f = start();
    Form5* w = openSmorfia(f);
    EXPECT_FALSE(f.isEnabled());
    // Before a search the window lists the whole book. The bound is a minimum because a number can
    // have several descriptions, as 47 has three below.
    EXPECT_GE(w->Data1->Recordset()->recordCount(), 90);
    struct Case {
        int button;
        bool both;
        const char* numero;
        const char* testo;
        const char* caption;
    };
    // With the box ticked both conditions must hold, whichever button is clicked: 47 alone finds
    // three rows, and adding "la*" leaves one. The rest cover the caption's none, singular and
    // plural forms, an exact text and a text with wildcards.
    const Case cases[] = {
        {0, false, "3", "", "1 argomento associato"},
        {0, false, "47", "", "3 argomenti associati"},
        {0, false, "", "", "Nessun argomento associato"},
        {1, false, "", "l'acqua che scorre", "1 argomento associato"},
        {1, false, "", "*gatt*", "2 argomenti associati"},
        {1, true, "47", "la*", "1 argomento associato"},
        {0, true, "47", "la*", "1 argomento associato"},
    };
    for (const Case& c : cases) {
        w->Check1->setChecked(c.both);
        // No answer is queued, so a message raised by the search would show up in shown() and fail
        // the case.
        DialogResponder none;
        search(*w, c.button, c.numero, c.testo);
        EXPECT_TRUE(none.shown().empty()) << c.testo;
        EXPECT_EQ(w->Data1->Caption(), QString::fromUtf8(c.caption)) << c.numero << " " << c.testo;
        EXPECT_TRUE(w->isEnabled());
    }
    // "Esci" and "Smorfia" again: the window comes back as new, nothing left of the last search.
    w->Command2->click();
    EXPECT_TRUE(f.isEnabled());
    w = openSmorfia(f);
    EXPECT_TRUE(w->Text1[0]->text().isEmpty());
    EXPECT_TRUE(w->Text1[1]->text().isEmpty());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Data1->Caption().isEmpty());
    EXPECT_GE(w->Data1->Recordset()->recordCount(), 90);
}

TEST_F(Form5Test, ABadSearchIsReported) {
    Form2& f = start();
    Form5* w = openSmorfia(f);
    {
        // The inner block ends this responder before the next one is built, so each counts only
        // its own message.
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        search(*w, 0, "ab", "");
        ASSERT_EQ(r.shown().size(), 1u);
        expectError(r.shown()[0], QStringLiteral("Inserire un numero compreso tra uno e novanta."));
        EXPECT_TRUE(w->Text1[0]->text().isEmpty());
    }
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // The bracket is opened and not closed, which makes the pattern malformed; this gets its own
    // message and not the "nothing found" caption.
    search(*w, 1, "", "[ab");
    ASSERT_EQ(r.shown().size(), 1u);
    forms::testing::expectMessage(r.shown()[0],
                                  QStringLiteral("Errore nell'inserimento dei dati per la ricerca."),
                                  QStringLiteral("Errore."), dialogs::vbInformation, dialogs::vbOKOnly);
}

TEST_F(Form5Test, ACorrectedEntryStartsWithACapital) {
    Form2& f = start();
    Form5* w = openSmorfia(f);
    search(*w, 0, "80", "");
    ASSERT_EQ(w->Data1->Recordset()->recordCount(), 2);
    // "il bacio" comes first in order of description? Find its row.
    int row = w->Data1->model()->findRow(QStringLiteral("descrizione"), std::string("il bacio"));
    ASSERT_GE(row, 0);
    w->Data1->moveTo(row);
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 1));
    ASSERT_TRUE(w->DBGrid1->setText(QStringLiteral("81")));
    // The column event is emitted by hand, then updateRecord stores the row. Only the number was
    // edited, yet the stored description is expected to start with a capital too.
    emit w->DBGrid1->AfterColEdit(1);
    ASSERT_TRUE(w->Data1->updateRecord());
    db::Database d = db::Database::open((folder / "smorfia.mdb").string(), connect(PasswordKey::Smorfia));
    EXPECT_EQ(d.scalar("SELECT numero FROM smorfia WHERE descrizione = 'Il bacio'").toDouble(), 81);
}

TEST_F(Form5Test, ADreamBookThatCannotBeOpenedClosesOnlyItsWindow) {
    std::filesystem::remove(folder / "smorfia.mdb");
    Form2& f = start();
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    f.open(Command::Form5);
    // Lets events queued while opening run, so the message count and the window's state are read
    // after things have settled.
    QCoreApplication::processEvents();
    ASSERT_EQ(r.shown().size(), 1u);
    expectError(r.shown()[0],
                QStringLiteral("Alcuni File necessari al programma sono stati spostati o danneggiati."));
    Form5* w = forms::windowSlot<Form5>().get();
    EXPECT_FALSE(w && w->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(ended, 0);
}

} // namespace
} // namespace fendril
