/*
 * Counts the columns of the last elaboration, proposes a range and sends it to the screen, or
 * passes control to the windows for sheet and slips through registered openers. Form_Load fills
 * ncolfile and the range in the shared model, and the spin buttons then move that range through
 * passo. Screen and slips go through rifiuta first, which compares the model again with the
 * conditions elaborated; the sheet does not. The main window is disabled while this one is in use,
 * and cmdexprint_Click enables it again.
 */
#include "marbelo/outputs/ui/Form12.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/outputs/Uscite.h"

#include "dialogs/dialogs.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace marbelo {

namespace {

// The function object is a local static returned by reference: it is built at the first call, so
// an opener can be registered at any moment, even during static initialisation, and the setter
// assigns to the same object that the click reads.
std::function<void(Form12*)>& sheetOpener() {
    static std::function<void(Form12*)> fn;
    return fn;
}
std::function<void(Form12*)>& cardOpener() {
    static std::function<void(Form12*)> fn;
    return fn;
}

void avverti(const char* text, const char* title) {
    dialogs::msgBox(QString::fromUtf8(text), dialogs::vbOKOnly | dialogs::vbExclamation,
                    QString::fromLatin1(title));
}

} // namespace

void Form12::setSheetOpener(std::function<void(Form12*)> fn) {
    sheetOpener() = std::move(fn);
}
void Form12::setCardOpener(std::function<void(Form12*)> fn) {
    cardOpener() = std::move(fn);
}

Form12::Form12(Form1* main)
    : DialogFrame(main,
                  {QStringLiteral("Form12"), QStringLiteral("STAMPA"), 6300, 4680, 1770, 855, true, false}) {
    QWidget* a = area();
    List1 = new QListWidget(a);
    List1->setObjectName(QStringLiteral("List1"));
    forms::placeTw(List1, 285, 300, 3525, 3930);
    List1->setFont(forms::defaultFont());
    forms::setBackColor(List1, Qt::white);
    Label2 = forms::label(a, QStringLiteral("Label2"), QStringLiteral(" COLONNE: "), 4005, 300, 2055, 300);
    forms::setBorder(Label2, true);
    QGroupBox* f =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("INTERVALLO"), 4005, 720, 2055, 1335);
    forms::label(f, QStringLiteral("Label1"), QStringLiteral("DA:"), 120, 360, 435, 255);
    forms::label(f, QStringLiteral("Label3"), QStringLiteral(" A:"), 120, 810, 435, 255);
    Text1 = forms::textBox(f, QStringLiteral("Text1"), 600, 330, 1035, 288, 7);
    Text2 = forms::textBox(f, QStringLiteral("Text2"), 600, 780, 1035, 288, 7);
    // Only the spin buttons move the range.
    for (forms::TextBox* t : {Text1, Text2}) {
        t->setLocked(true);
        t->setEnabled(false);
    }
    // Spin2 stands beside the first bound and Spin1 beside the last, the reverse of what their
    // numbers suggest; the first argument of passo tells which bound moves.
    spinButton(
        f, QStringLiteral("Spin2"), 1635, 330, 288, [this] { passo(false, true); },
        [this] { passo(false, false); });
    spinButton(
        f, QStringLiteral("Spin1"), 1635, 780, 288, [this] { passo(true, true); },
        [this] { passo(true, false); });
    const auto button = [a](const char* name, const char* caption, int top) {
        QPushButton* b = forms::commandButton(a, QString::fromLatin1(name), QString::fromLatin1(caption), {},
                                              4005, top, 2052, 252);
        forms::setBackColor(b, forms::vbColor(0x80000005));
        return b;
    };
    cmdscreen = button("cmdscreen", "SU SCHERMO", 2280);
    cmdsheet = button("cmdsheet", "SU FOGLIO", 2640);
    cmdcard = button("cmdcard", "SU SCHEDA", 3000);
    cmdexprint = button("cmdexprint", "ESCI", 3360);
    forms::setDefaultButton(cmdscreen);
    connect(cmdscreen, &QPushButton::clicked, this, &Form12::cmdscreen_Click);
    connect(cmdsheet, &QPushButton::clicked, this, [this] {
        // The test is needed because calling an empty std::function throws. There is no rifiuta
        // here: the sheet window can still print the prospect alone when the columns cannot be
        // used.
        if (sheetOpener()) sheetOpener()(this);
    });
    connect(cmdcard, &QPushButton::clicked, this, &Form12::cmdcard_Click);
    connect(cmdexprint, &QPushButton::clicked, this, &Form12::cmdexprint_Click);
}

void Form12::scriviIntervallo() {
    const Modsist& m = model();
    Text1->setText(QString::number(m.stampa_da));
    Text2->setText(QString::number(m.stampa_a));
}

// The bounds live in the model, so the boxes are rewritten only when intervallo_passo reports a
// change.
void Form12::passo(bool ultima, bool up) {
    Modsist& m = model();
    if (intervallo_passo(m.stampa_da, m.stampa_a, m.ncolfile, ultima, up)) scriviIntervallo();
}

void Form12::Form_Load() {
    // The window lives for one opening.
    onNextUnload([this](bool) { deleteLater(); });
    Modsist& m = model();
    if (QWidget* main = mainWindow()) main->setEnabled(false);
    m.stampa_da = 0;
    m.stampa_a = 0;
    m.cambiato = m.sis_cambiato();
    // With changed conditions the file is not counted: the range stays 0 to 0, ncolfile keeps its
    // earlier value, and the buttons stay enabled so that a click on screen or slips explains the
    // refusal.
    if (m.cambiato) {
        scriviIntervallo();
        return;
    }
    for (QPushButton* b : {cmdscreen, cmdsheet, cmdcard})
        b->setEnabled(false);
    List1->clear();
    std::string errore;
    std::int64_t n = 0;
    {
        forms::HourGlass wait;
        n = conta_colonne(m.path(m.nome_last), ElabControl{}, errore);
    }
    // A negative count means failure, with the reason in errore; after the message it is treated
    // as an empty file.
    if (n < 0) {
        dialogs::msgBox(QString::fromStdString(errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
        n = 0;
    }
    m.ncolfile = n;
    Label2->setText(QStringLiteral(" COLONNE: %1").arg(n));
    // Examples: 5000 columns propose 1 to 999, 40 propose 1 to 40, and none gives 0 to 0.
    m.stampa_da = n > 0 ? 1 : 0;
    m.stampa_a = std::min<std::int64_t>(n, 999);
    cmdscreen->setEnabled(n > 0);
    cmdcard->setEnabled(n > 0);
    // Enabled even with no columns, since the sheet may hold only the prospect.
    cmdsheet->setEnabled(true);
    scriviIntervallo();
}

bool Form12::rifiuta() {
    Modsist& m = model();
    // Worked out afresh at each request instead of trusting the value stored by Form_Load. A
    // changed system is reported before an incomplete one, so one message at most appears.
    m.cambiato = m.sis_cambiato();
    if (m.cambiato) {
        avverti(kMsgStampaCambiato, "AVVERTENZA");
        return true;
    }
    if (m.incompleto) {
        avverti(kMsgStampaIncompleto, "AVVERTENZA.");
        return true;
    }
    return false;
}

void Form12::cmdscreen_Click() {
    // Cleared before the checks, so a refused request does not leave an older list on view.
    List1->clear();
    if (rifiuta()) return;
    const Modsist& m = model();
    // Both bounds are included: 1 to 999 is 999 columns and passes, 1 to 1000 is refused. The
    // limit is on the length, so 5 to 1003 passes too.
    if (m.stampa_a - m.stampa_da + 1 >= 1000) {
        avverti(kMsgSchermo999, "AVVERTENZA");
        return;
    }
    std::string errore;
    bool ok = false;
    {
        forms::HourGlass wait;
        ok = leggi_intervallo(
            m.path(m.nome_last), m.stampa_da, m.stampa_a,
            [this](std::int64_t k, const Colonna& col) {
                List1->addItem(QString::fromStdString(riga_schermo(k, col)));
            },
            errore);
    }
    if (!ok)
        dialogs::msgBox(QString::fromStdString(errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
}

void Form12::cmdcard_Click() {
    if (rifiuta()) return;
    if (cardOpener()) cardOpener()(this);
}

void Form12::cmdexprint_Click() {
    // The window can still be used after this call: deleteLater, set up in Form_Load, frees it
    // only once control is back in the event loop.
    unload();
    if (QWidget* main = mainWindow()) {
        main->setEnabled(true);
        forms::showAndActivate(main);
    }
}

} // namespace marbelo
