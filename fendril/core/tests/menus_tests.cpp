// The main window's menus as the user works them: saving and opening plays, the prompts before a
// play is left, New, the random and automatic fills, the hand-over to the win check and the
// slips printed from the development.

#include "fendril/core/PlayFile.h"
#include "fendril/core/tests/Form2Fixture.h"
#include "fendril/filters/ui/Form4.h"
#include "fendril/outputs/Slip.h"
#include "print/target.h"

#include <QCheckBox>
#include <QFile>

#include <fstream>
#include <sstream>

namespace fendril {
namespace {

using dialogs::Answer;
using dialogs::DialogResponder;

// Works the main window's menus by calling its handlers directly and compares what they leave
// behind: the play model, the window title, the files in the test folder, the dialogs shown and
// the print jobs recorded. A test typically chooses a system, ticks a wheel, types a stake and
// develops, in that order, then queues the answers in a DialogResponder and calls the handler. The
// model is shared with the window, so checks on it see the effect of each handler at once. The
// four-number system keeps the numbers small: its development has six rows.
constexpr const char* kAmbi4 = "Integrale 4 numeri - ambi"; // 6 rows of 2

class MenusTest : public Form2Test {
  protected:
    MenusTest() { runName = "menus"; }

    QString file(const char* name) const { return QString::fromStdString((folder / name).string()); }
    // Numbers 1..4 on Bari with the Ambo stake, developed.
    void developed(Form2& f) {
        // Command2_Click comes before the selection so that the helper can be repeated on a play
        // already developed, as the prompts test does for each case.
        f.Command2_Click();
        select(f, {1, 2, 3, 4});
        f.Command1_Click();
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // statement.
        ASSERT_TRUE(model().Sviluppato);
    }
    void prepare(Form2& f) {
        choose(f, kAmbi4);
        f.Check1[10]->setChecked(true);
        // setChecked does not emit clicked, so the click handler is called by hand for the model
        // to learn of the wheel.
        f.Check1_Click(10);
        type(f, Ambo, "500");
        developed(f);
    }
    void saveAs(Form2& f, const char* name) {
        // The responder lives for this one save, so its file answer cannot reach a dialog opened
        // later by the test.
        DialogResponder r{Answer::ofFile(file(name))};
        f.mnusalva_Click();
    }
    // Reduces the dialogs to a list of texts in the order shown. A file dialog becomes a fixed
    // marker, so a mixed run such as question, file dialog, question can be compared in one step.
    static std::vector<QString> texts(const DialogResponder& r) {
        std::vector<QString> out;
        for (const auto& d : r.shown())
            out.push_back(d.kind == dialogs::DialogKind::MessageBox ? d.text : QStringLiteral("<file>"));
        return out;
    }
    // Segnati holds 0 or 1 for each number, so the sum is the count of selected numbers.
    int selectedCount() const {
        int n = 0;
        for (auto v : model().Segnati)
            n += v;
        return n;
    }
};

const QString kExit = QStringLiteral("Sicuro di voler uscire ?");
const QString kSave = QStringLiteral("Salvare le modifiche apportate alla giocata?");
// Must stay equal to the marker that texts() puts in for a file dialog.
const QString kFile = QStringLiteral("<file>");

TEST_F(MenusTest, EveryCommandHasItsOpener) {
    start();
    // Walks the full list of commands, so a command listed without an opener fails here with its
    // numeric value.
    for (Command c : program::everyCommand<Command>())
        EXPECT_TRUE(Form2::hasOpener(c)) << static_cast<int>(c);
}

TEST_F(MenusTest, SaveAsWritesThePlayAndNamesTheWindowAfterIt) {
    Form2& f = start();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.mnusalva_Click();
        // One dialog only: the refusal comes before a file name is asked for.
        ASSERT_EQ(r.shown().size(), 1u);
        expectError(r.shown()[0],
                    QStringLiteral("Prima di eseguire il salvataggio è necessario elaborare i dati."));
    }
    prepare(f);
    DialogResponder r{Answer::ofFile(file("prova.fgl"))};
    f.mnusalva_Click();
    const auto& d = r.shown().at(0);
    EXPECT_EQ(d.kind, dialogs::DialogKind::SaveFile);
    EXPECT_EQ(d.fileName, QStringLiteral("Nuova Giocata"));
    EXPECT_EQ(d.filter, QStringLiteral("FileLotto(*.fgl)|*.fgl"));
    EXPECT_EQ(d.flags, 2054);
    EXPECT_EQ(d.defaultExt, QStringLiteral("FGL"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fendril v1.0: prova.fgl"));
    const PlayFile p = readPlayFile(file("prova.fgl").toStdString());
    // Flags 0 to 3 stand for the numbers 1 to 4, so a sum of 4 means that each of them was written
    // as 1.
    EXPECT_EQ(p.flags[0] + p.flags[1] + p.flags[2] + p.flags[3], 4);
    EXPECT_EQ(p.ruote[10], 1);
    EXPECT_EQ(p.stakes, (std::array<std::int32_t, 5>{0, 500, 0, 0, 0}));
    EXPECT_EQ(p.sistema, kAmbi4);
    EXPECT_EQ(p.posizione, f.DBCombo1->currentIndex());
    // The remembered folder ends with a slash, which the comparison has to add because a path's
    // string has none.
    EXPECT_EQ(model().UltimaCartella, folder.string() + "/");
    // The next save proposes the file's title.
    DialogResponder again{Answer::cancel()};
    f.mnusalva_Click();
    EXPECT_EQ(again.shown().at(0).fileName, QStringLiteral("prova.fgl"));
    // Cancelling the file dialog is passed on through Annullato, the flag the prompts test also
    // checks.
    EXPECT_TRUE(model().Annullato);
}

TEST_F(MenusTest, PromptsBeforeAPlayIsLeft) {
    Form2& f = start();
    prepare(f);
    // Incomplete clicks a number after the save, Unchanged leaves the saved play alone, and
    // Changed types another stake. Only Changed may bring up the save question.
    enum State { Incomplete, Unchanged, Changed };
    struct Case {
        int chiamata;
        State state;
        std::vector<Answer> answers;
        std::vector<QString> shown;
        bool ends;
        bool annullato;
    };
    const Answer yes = Answer::ofButton(dialogs::vbYes), no = Answer::ofButton(dialogs::vbNo),
                 cancel = Answer::ofButton(dialogs::vbCancel), save = Answer::ofFile(file("salvata.fgl"));
    // Call 1 leaves the program and so asks about exit; calls 2 and 3 do not. Two paths are easy
    // to break: No to the save question ends the program in call 1 without the exit question,
    // while Yes saves first and then still asks it. A cancel at either the question or the file
    // dialog stops the sequence and sets Annullato.
    const Case cases[] = {
        {1, Incomplete, {yes}, {kExit}, true, false},
        {1, Incomplete, {no}, {kExit}, false, false},
        {2, Incomplete, {}, {}, false, false},
        {3, Incomplete, {}, {}, false, false},
        {1, Unchanged, {yes}, {kExit}, true, false},
        {1, Unchanged, {no}, {kExit}, false, false},
        {2, Unchanged, {}, {}, false, false},
        {3, Unchanged, {}, {}, false, false},
        {1, Changed, {yes, save, yes}, {kSave, kFile, kExit}, true, false},
        {1, Changed, {yes, save, no}, {kSave, kFile, kExit}, false, false},
        {1, Changed, {yes, Answer::cancel()}, {kSave, kFile}, false, true},
        {1, Changed, {no}, {kSave}, true, false},
        {1, Changed, {cancel}, {kSave}, false, true},
        {2, Changed, {yes, save}, {kSave, kFile}, false, false},
        {2, Changed, {no}, {kSave}, false, false},
        {2, Changed, {cancel}, {kSave}, false, true},
        {3, Changed, {yes, save}, {kSave, kFile}, false, false},
        {3, Changed, {no}, {kSave}, false, false},
        {3, Changed, {cancel}, {kSave}, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << n++ << ": Salva(" << c.chiamata << ")");
        developed(f);
        // Each case starts from a freshly developed and saved play, so the state left by the case
        // before has no say in whether there are changes.
        saveAs(f, "base.fgl");
        if (c.state == Incomplete) f.Label1_MouseDown(0, vbLeftButton);
        // The new stake has to differ from the one just saved, or the play would not count as
        // changed. With 1000 in the model 1500 is typed, otherwise 1000.
        if (c.state == Changed) type(f, Ambo, model().Importi[Ambo] == 1000 ? "1500" : "1000");
        // Removed before each case so that its existence afterwards tells about this case alone.
        std::filesystem::remove(folder / "salvata.fgl");
        // The counter runs on through the whole test, so the case looks at the difference: 1 if
        // the program was ended, otherwise 0.
        const int before = ended;
        // An earlier cancelled case leaves the flag set, so it is cleared before the call under
        // test.
        model().Annullato = false;
        DialogResponder r;
        for (const Answer& a : c.answers)
            r.then(a);
        f.Salva(c.chiamata);
        EXPECT_EQ(texts(r), c.shown);
        EXPECT_EQ(ended - before, c.ends ? 1 : 0);
        EXPECT_EQ(model().Annullato, c.annullato);
        // The play is written only if the second answer names a file. {yes, save} gives the file;
        // {yes, cancel} opens the dialog but writes nothing.
        const bool saved = c.answers.size() >= 2 && c.answers[1].kind == Answer::Kind::File;
        EXPECT_EQ(std::filesystem::exists(folder / "salvata.fgl"), saved);
        // Answering No gives up the changes, and the development goes with them, so Sviluppato
        // must be false even though the handler went on.
        if (c.state == Changed && c.answers.size() == 1 && c.answers[0].button == dialogs::vbNo) {
            EXPECT_FALSE(model().Sviluppato);
        }
    }
    // The exit message box: the program's title, Yes and No.
    developed(f);
    saveAs(f, "base.fgl");
    DialogResponder r{no};
    f.mnuesci_Click();
    forms::testing::expectMessage(r.last(), kExit, QStringLiteral("Fendril"), dialogs::vbQuestion,
                                  dialogs::vbYesNo);
    // The play was just saved, so the first exit brought up only the exit question. This new stake
    // makes it differ from the file, and the next exit asks about saving instead.
    type(f, Ambo, "2500");
    DialogResponder r2{cancel};
    f.mnuesci_Click();
    forms::testing::expectMessage(r2.last(), kSave, QStringLiteral("Fendril"), dialogs::vbExclamation,
                                  dialogs::vbYesNoCancel);
}

TEST_F(MenusTest, OpenReappliesThePlayAndDevelopsIt) {
    Form2& f = start();
    PlayFile p;
    // Numbers count from 1 and flags from 0: 5 to 8 go into slots 4 to 7, which is why Segnati[4]
    // is checked for number 5.
    for (int n : {5, 6, 7, 8})
        p.flags[static_cast<std::size_t>(n - 1)] = 1;
    p.ruote[3] = 1;                 // Roma
    p.stakes = {100, 120, 0, 0, 0}; // 120 is taken as 100
    p.sistema = kAmbi4;
    // The position is looked up in the list so that it agrees with the system's name in the same
    // file.
    p.posizione = f.DBCombo1->findText(QString::fromUtf8(kAmbi4));
    writePlayFile(file("aperta.fgl").toStdString(), p);
    {
        DialogResponder r{Answer::ofFile(file("aperta.fgl"))};
        f.mnuapri_Click();
        EXPECT_EQ(r.shown().size(), 1u) << "an empty play asks nothing";
    }
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fendril v1.0: aperta.fgl"));
    EXPECT_EQ(selectedCount(), 4);
    EXPECT_EQ(model().Segnati[4], 1);
    EXPECT_TRUE(f.Check1[3]->isChecked());
    EXPECT_EQ(model().Importi[Ambo], 100);
    EXPECT_EQ(f.DBCombo1->currentText(), QString::fromUtf8(kAmbi4));
    EXPECT_TRUE(model().Sviluppato);
    EXPECT_EQ(developedRows(), 6);
    EXPECT_TRUE(f.isEnabled());
    // The window is disabled while the play is applied: the wheel boxes stay free all the same.
    for (const auto& [i, box] : f.Check1)
        EXPECT_TRUE(box->isEnabled()) << "wheel box " << i;
    {
        // The stake the rule changed counts as a change.
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        // The file says 120 but the play now holds 100, so an opened play that was not touched
        // already differs from its file. Cancel keeps it open.
        f.mnuesci_Click();
        EXPECT_EQ(texts(r), std::vector<QString>{kSave});
    }
    // A file saved as it is opens unchanged: leaving asks only whether to end.
    p.stakes[1] = 100;
    writePlayFile(file("pari.fgl").toStdString(), p);
    {
        // The play still open counts as changed, so No answers the save question first, and only
        // then does the file answer reach the open dialog.
        DialogResponder r{Answer::ofButton(dialogs::vbNo), Answer::ofFile(file("pari.fgl"))};
        f.mnuapri_Click();
    }
    DialogResponder r{Answer::ofButton(dialogs::vbNo)};
    f.mnuesci_Click();
    EXPECT_EQ(texts(r), std::vector<QString>{kExit});
}

TEST_F(MenusTest, ABadPlayFileIsRefusedWholeAndChangesNothing) {
    Form2& f = start();
    prepare(f);
    saveAs(f, "buona.fgl");
    std::ifstream in(folder / "buona.fgl", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string cut = text.str();
    // The text ends in a line break. Searching back from three characters before the end skips
    // that one and finds the break that closes the line before; adding 2 keeps it. Of the 108
    // lines the last is dropped and the 107 left are still complete.
    cut.resize(cut.rfind("\r\n", cut.size() - 3) + 2); // 107 lines
    // The unnamed stream is closed at the end of the statement, so the short file is fully on disk
    // before the menu opens it.
    std::ofstream(folder / "corta.fgl", std::ios::binary) << cut;
    // A copy, not a reference: the checks below compare the live model with its state before the
    // refused file.
    const Module1 before = model();
    DialogResponder r{Answer::ofFile(file("corta.fgl")), Answer::ofButton(dialogs::vbOK)};
    f.mnuapri_Click();
    // The file dialog and the error are the only two dialogs. The play was saved just before, so
    // no save question comes first.
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].title, QStringLiteral("Errore."));
    EXPECT_TRUE(r.shown()[1].text.contains(QStringLiteral("corta.fgl"))) << r.shown()[1].text.toStdString();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fendril v1.0: buona.fgl"));
    EXPECT_EQ(model().Segnati, before.Segnati);
    EXPECT_EQ(model().Importi, before.Importi);
    EXPECT_TRUE(model().Sviluppato);
    EXPECT_EQ(developedRows(), 6);
}

TEST_F(MenusTest, NewPlayEmptiesEverythingUnlessCancelled) {
    Form2& f = start();
    prepare(f);
    saveAs(f, "a.fgl");
    // Typed after the save to make the play changed; otherwise New would have nothing to ask and
    // the Cancel branch would not be reached.
    type(f, Ambo, "1000");
    {
        DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
        f.mnunuovo_Click();
    }
    EXPECT_EQ(selectedCount(), 4);
    EXPECT_EQ(developedRows(), 6);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        f.mnunuovo_Click();
    }
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_EQ(f.Label7->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(developedRows(), 0);
    EXPECT_FALSE(f.Check1[10]->isChecked());
    EXPECT_TRUE(f.Check1[10]->isEnabled());
    EXPECT_EQ(model().Importi, (std::array<std::int64_t, 7>{}));
    EXPECT_TRUE(f.DBCombo1->currentText().isEmpty());
    // With the system gone the stake boxes are disabled, here checked on the first one.
    EXPECT_FALSE(f.Text2[Estratto]->isEnabled());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fendril v1.0: Nuova Giocata"));
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    // The refusal shows that New also cleared the chosen system in the model's eyes, beyond the
    // empty text of the list.
    f.mnurandom_Click();
    expectError(r.last(), QStringLiteral("Scegliere il sistema nella schermata principale."));
}

TEST_F(MenusTest, RandomFillSelectsExactlyTheSystemsNumbers) {
    Form2& f = start();
    choose(f, "Integrale 10 numeri - ambi");
    select(f, {1, 2, 3});
    // Three numbers are selected beforehand and the fill is run three times. The count stays at 10
    // each time because a fill replaces the selection and does not add to it.
    for (int round = 0; round < 3; ++round) {
        f.mnurandom_Click();
        EXPECT_EQ(selectedCount(), 10);
        EXPECT_EQ(f.Label7->text().trimmed(), QStringLiteral("10"));
        EXPECT_FALSE(model().Sviluppato);
        EXPECT_TRUE(f.isEnabled());
    }
}

TEST_F(MenusTest, WinCheckHandOverRefusesInOrder) {
    Form2& f = start();
    // Each call expects exactly one message. The steps between the calls remove one obstacle at a
    // time, so the next refusal appears: system, then wheels, then development, then stakes.
    auto refusal = [&](const char* text) {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.mnuverifica_Click();
        ASSERT_EQ(r.shown().size(), 1u) << text;
        expectError(r.shown()[0], QString::fromUtf8(text));
    };
    refusal("Scegliere il sistema nella schermata principale.");
    choose(f, kAmbi4);
    refusal("Selezionare una o più ruote per la verifica.");
    f.Check1[0]->setChecked(true);
    f.Check1_Click(0);
    refusal("Elaborare il sistema per la verifica.");
    developed(f);
    refusal("Inserire l'importo delle giocate.");
    // A stake typed after the development does not undo it, so the check is now handed over
    // without a message.
    type(f, Ambo, "500");
    DialogResponder none;
    f.mnuverifica_Click();
    EXPECT_TRUE(none.shown().empty());
    // Of the five flags only the second is set, in line with Ambo being the only stake typed.
    EXPECT_EQ(f.verifica(), (VerificaVincite{2, false, true, false, false, false}));
}

TEST_F(MenusTest, AutomaticFillsThroughTheDateWindow) {
    Form2& f = start();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.autoFill(Fill::MostFrequent);
        expectError(r.last(), QStringLiteral("Scegliere il sistema nella schermata principale."));
    }
    choose(f, kAmbi4);
    developed(f);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.autoFill(Fill::CurrentDelay);
        expectError(r.last(), QStringLiteral("Selezionare una o più ruote per la compilazione automatica."));
        EXPECT_EQ(developedRows(), 6) << "refused before the development is emptied";
    }
    f.Check1[10]->setChecked(true); // Bari
    f.Check1_Click(10);
    f.autoFill(Fill::MostFrequent);
    Form4* d = f.form4();
    ASSERT_TRUE(d && d->isVisible());
    // The development is emptied once the request is accepted and the date window opens, before
    // the dates are confirmed.
    EXPECT_EQ(developedRows(), 0);
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("04/09/1999"));
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("24/11/1999"));
    struct Bad {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each row breaks one rule: a day missing from the calendar, a text that is no date, a date
    // before the first draw, and a start after the end. The window must stay open after each so
    // the user can correct the entry.
    const Bad bad[] = {
        {"31/02/1999", "24/11/1999", "Formato data non valido."},
        {"04/09/1999", "abc", "Formato data non valido."},
        {"01/09/1999", "24/11/1999", "Inserire una data compresa tra 04/09/1999 e 24/11/1999."},
        {"12/09/1999", "10/09/1999", "Intervallo non valido tra le due date."},
    };
    for (const Bad& b : bad) {
        d->Text1[0]->setText(QString::fromLatin1(b.from));
        d->Text1[1]->setText(QString::fromLatin1(b.to));
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        d->Command1_Click();
        ASSERT_EQ(r.shown().size(), 1u) << b.message;
        EXPECT_EQ(r.shown()[0].text, QString::fromUtf8(b.message));
        EXPECT_TRUE(d->isVisible());
    }
    // Both dates moved back to their draws: 12/09 to 11/09, 10/09 to 08/09.
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("11/09/1999"));
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("08/09/1999"));

    // The expected numbers are worked out from the archive directly. The loop therefore checks how
    // the window passes on dates, wheel and count; the choosing itself is done by the same
    // chooseNumbers on both sides.
    const std::vector<Draw> draws = readArchive(model().Percorso);
    std::array<bool, 11> bari{};
    bari[10] = true;
    for (Fill fill : {Fill::MostFrequent, Fill::LeastFrequent, Fill::CurrentDelay, Fill::LargestDelay}) {
        f.autoFill(fill);
        // Positions count from 0: 04/09 is 0, 08/09 is 1 and 11/09, to which 12/09 is moved back,
        // is 2.
        d->Text1[0]->setText(QStringLiteral("12/09/1999")); // position 2
        d->Text1[1]->setText(QStringLiteral("20/10/1999")); // position 13
        DialogResponder none;
        d->Command1_Click();
        EXPECT_TRUE(none.shown().empty());
        EXPECT_FALSE(d->isVisible());
        // All 90 flags are compared, so a number left over from the previous fill in the loop
        // would be noticed as well.
        std::array<std::uint8_t, 90> expected{};
        for (int n : chooseNumbers(fill, draws, 2, 13, wheelFlags(bari), 4))
            expected[static_cast<std::size_t>(n - 1)] = 1;
        EXPECT_EQ(model().Segnati, expected) << static_cast<int>(fill);
        EXPECT_EQ(f.Label7->text().trimmed(), QStringLiteral("4"));
        EXPECT_TRUE(f.isEnabled());
    }
    // Cancelling the dialog leaves the selection and the development empty.
    const auto kept = model().Segnati;
    f.autoFill(Fill::MostFrequent);
    d->Command2_Click();
    EXPECT_EQ(model().Segnati, kept);
    EXPECT_FALSE(model().Sviluppato);
}

// The mark pictures of a recorded slip, by position.
std::vector<TwPoint> marksOf(const std::vector<print::Call>& page) {
    std::vector<TwPoint> out;
    for (const auto& c : page)
        if (c.kind == print::Call::Kind::Picture && c.text.startsWith(QStringLiteral("simbolo")))
            out.push_back({c.posTw().x(), c.posTw().y()});
    return out;
}

// Looks for the exact point, in whatever order the marks were drawn.
bool has(const std::vector<TwPoint>& marks, TwPoint p) {
    return std::find(marks.begin(), marks.end(), p) != marks.end();
}

TEST_F(MenusTest, SlipsOfTheDevelopment) {
    Form2& f = start();
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        f.Stampaschedina(0);
        expectError(r.last(), QStringLiteral("Prima di eseguire la stampa è necessario elaborare i dati."));
    }
    choose(f, kAmbi4);
    f.Check1[1]->setChecked(true); // Venezia
    f.Check1_Click(1);
    type(f, Estratto, "12350");
    type(f, Ambo, "9950");
    developed(f);
    // The first two lines are the offsets of the slip, here none, and the third picks the mark
    // picture, hence "simbolo3" further down.
    std::ofstream(folder / kStampaFile, std::ios::binary) << " 0 \r\n 0 \r\n 3 \r\n";
    print::Recorder rec;
    {
        DialogResponder r{Answer::ofButton(dialogs::vbNo)};
        f.Stampaschedina(0);
        forms::testing::expectMessage(r.last(), QStringLiteral("Inizio la stampa ?"),
                                      QStringLiteral("Fendril"), dialogs::vbQuestion, dialogs::vbYesNo);
        // Answering No must stop before a job is begun, not leave an empty one.
        EXPECT_TRUE(rec.jobs().empty());
    }
    // Rows count from 0, so this is the third play, printed as "N. 3" on the slip.
    f.Data2->moveTo(2);
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes), Answer::ofButton(dialogs::vbOK)};
        f.Stampaschedina(0);
    }
    ASSERT_EQ(rec.jobs().size(), 1u);
    const auto& page = rec.jobs()[0].pages.at(0);
    const std::vector<TwPoint> marks = marksOf(page);
    // Estratto 12350 on its row 2880, Ambo 9950 on 2640, Venezia, no "Tutte".
    for (TwPoint p : {TwPoint{3780, 2880}, TwPoint{2725, 2880}, TwPoint{1715, 2880}, TwPoint{975, 2880},
                      TwPoint{3445, 2640}, TwPoint{3205, 2640}, TwPoint{2195, 2640}, TwPoint{1955, 2640},
                      TwPoint{975, 2640}, TwPoint{5715, 960}})
        EXPECT_TRUE(has(marks, p)) << p.x << "," << p.y;
    EXPECT_FALSE(has(marks, TwPoint{5715, 240}));
    // Four marks for 12350, five for 9950 and one for the wheel make the ten points above; the two
    // played numbers bring it to 12. The exact count rules out stray marks.
    EXPECT_EQ(marks.size(), 10u + 2u) << "two numbers of an ambo";
    bool numberText = false, title = false;
    for (const auto& c : page) {
        numberText = numberText || (c.kind == print::Call::Kind::Text && c.text == QStringLiteral("N. 3") &&
                                    c.posTw() == QPoint(5, 300));
        title = title || (c.kind == print::Call::Kind::Picture && c.text == QStringLiteral("titolo") &&
                          c.posTw() == QPoint(1500, 50));
    }
    EXPECT_TRUE(numberText);
    EXPECT_TRUE(title);
    for (const auto& c : page)
        if (c.kind == print::Call::Kind::Picture && c.text != QStringLiteral("titolo")) {
            EXPECT_EQ(c.text, QStringLiteral("simbolo3"));
        }

    // Mode 1 asks before the second and each later slip; No stops.
    {
        // Yes starts the printing and OK answers the dialog after it. The next Yes lets the second
        // slip through and No stops before the third, so two jobs are added and no answer is left
        // over.
        DialogResponder r{Answer::ofButton(dialogs::vbYes), Answer::ofButton(dialogs::vbOK),
                          Answer::ofButton(dialogs::vbYes), Answer::ofButton(dialogs::vbNo)};
        f.Stampaschedina(1);
        EXPECT_EQ(r.pending(), 0u);
        forms::testing::expectMessage(r.last(), QStringLiteral("Proseguire con la stampa."),
                                      QStringLiteral("Fendril"), dialogs::vbInformation, dialogs::vbYesNo);
    }
    EXPECT_EQ(rec.jobs().size(), 1u + 2u);
    // Mode 2 prints all six without asking, into a PDF; then no play is selected.
    const QString pdf = file("schedine.pdf");
    {
        DialogResponder r{Answer::ofButton(dialogs::vbYes), Answer::ofFile(pdf)};
        f.Stampaschedina(2);
        EXPECT_EQ(r.shown().size(), 2u);
    }
    // Each slip is a job of its own: the three earlier ones plus the six rows of the development.
    EXPECT_EQ(rec.jobs().size(), 3u + 6u);
    for (const auto& job : rec.jobs())
        EXPECT_TRUE(job.ended);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(4) == "%PDF");
    DialogResponder r{Answer::ofButton(dialogs::vbYes), Answer::ofButton(dialogs::vbOK)};
    f.Stampaschedina(0);
    forms::testing::expectMessage(r.last(), QStringLiteral("Selezionare la giocata da stampare."),
                                  QStringLiteral("Fendril"), dialogs::vbExclamation, dialogs::vbOKOnly);
}

TEST_F(MenusTest, SlipWithTutteAndShiftedOffsets) {
    Form2& f = start();
    choose(f, kAmbi4);
    f.Check1[0]->setChecked(true);
    f.Check1_Click(0);
    developed(f);
    // Only the two offsets are given. They move each mark by -100 across and 50 down, so "Tutte"
    // goes from 5715, 240 to 5615, 290; the missing third line gives "simbolo0".
    std::ofstream(folder / kStampaFile, std::ios::binary) << " -100 \r\n 50 \r\n";
    print::Recorder rec;
    f.Data2->moveTo(0);
    DialogResponder r{Answer::ofButton(dialogs::vbYes), Answer::ofButton(dialogs::vbOK)};
    f.Stampaschedina(0);
    ASSERT_EQ(rec.jobs().size(), 1u);
    const std::vector<TwPoint> marks = marksOf(rec.jobs()[0].pages.at(0));
    // Only "Tutte" among the wheels; no stake; the two numbers 1 and 2 of the first row.
    EXPECT_EQ(marks, (std::vector<TwPoint>{{5615, 290}, numberMark(1, -100, 50), numberMark(2, -100, 50)}));
    for (const auto& c : rec.jobs()[0].pages[0])
        if (c.kind == print::Call::Kind::Picture && c.text != QStringLiteral("titolo")) {
            EXPECT_EQ(c.text, QStringLiteral("simbolo0")) << "no symbol in the file";
        }
}

} // namespace
} // namespace fendril
