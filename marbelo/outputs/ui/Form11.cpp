/*
 * Checks the columns of the last elaboration against 8 chosen numbers. The ticks in sg are bound
 * to vinc; Command1_Click packs vinc into a bit mask and hands it to spoglio, whose callback fills
 * the totals and the list while the check runs. stopspoglio_ links a running check with ESCI:
 * Command2_Click raises it, the control built by controllo carries it, and activated lowers it at
 * the next opening. Command1 stays disabled from the click until the check ends or is refused.
 */
#include "marbelo/outputs/ui/Form11.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/outputs/Uscite.h"

#include "dialogs/dialogs.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace marbelo {

namespace {

constexpr std::uint32_t kButton = 0x80000005;

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left) {
    QPushButton* b = forms::commandButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption), {},
                                          left, 4440, 1215, 375);
    forms::setBackColor(b, forms::vbColor(kButton));
    return b;
}

} // namespace

Form11::Form11(Form1* main)
    : DialogFrame(main, {QStringLiteral("Form11"), QStringLiteral("SPOGLIO"), 5940, 5370, 2025, 465}) {
    QWidget* a = area();
    QGroupBox* segni =
        forms::frame(a, QStringLiteral("framewcol"), QStringLiteral("SEGNI"), 240, 120, 1575, 4335);
    for (int k = 1; k <= 32; ++k) {
        // Two columns of 16 boxes: 1 to 16 on the left, 17 to 32 on the right. Number 17 gives row
        // 0 again, so it stands beside number 1.
        const int row = (k - 1) % 16;
        QCheckBox* b = forms::checkBox(segni, QStringLiteral("sg%1").arg(k), QString::number(k),
                                       k <= 16 ? 240 : 855, 300 + 240 * row, 555, 240);
        // vinc is indexed from 1, like the numbers, while sg is indexed from 0; number 32 is
        // vinc(32) and sg[31].
        bindSwitch(b, vinc(static_cast<std::size_t>(k)));
        sg[static_cast<std::size_t>(k - 1)] = b;
    }
    QGroupBox* tot = forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("RISULTATI TOTALIZZATI"),
                                  1935, 120, 3735, 1335);
    const char* captions[3] = {"  COLONNE CON 8 PUNTI:", "  COLONNE CON 7 PUNTI:", "  COLONNE CON 6 PUNTI:"};
    // Same order as captions: the loop pairs them by index, and 8 - i names the labels lbl8, lbl7
    // and lbl6.
    QLabel** values[3] = {&lbl8, &lbl7, &lbl6};
    for (int i = 0; i < 3; ++i) {
        forms::label(tot, QStringLiteral("Label%1").arg(i + 2), QString::fromLatin1(captions[i]), 120,
                     330 + 330 * i, 2400, 255);
        *values[i] =
            forms::borderedLabel(tot, QStringLiteral("lbl%1").arg(8 - i), {}, 2640, 300 + 330 * i, 975, 300);
    }
    Label1 = forms::borderedLabel(a, QStringLiteral("Label1"), {}, 1935, 1560, 3735, 330);
    forms::setForeColor(Label1, forms::vbColor(0x000000FF));
    QGroupBox* vinc2 = forms::frame(a, QStringLiteral("Frame3D2"), QStringLiteral("COLONNE VINCENTI"), 1935,
                                    1980, 3735, 2295);
    List1 = new QListWidget(vinc2);
    List1->setObjectName(QStringLiteral("List1"));
    forms::placeTw(List1, 120, 300, 3495, 1875);
    List1->setFont(forms::defaultFont());
    Command1 = button(a, "Command1", "INIZIA", 1935);
    Command3 = button(a, "Command3", "CANCELLA", 3195);
    Command2 = button(a, "Command2", "ESCI", 4455);
    forms::setDefaultButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form11::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form11::Command3_Click);
}

// Leaves Label1 alone, so CANCELLA does not remove the state text; activated clears it separately.
void Form11::azzeraRisultati() {
    for (QLabel* l : {lbl8, lbl7, lbl6})
        l->clear();
    List1->clear();
}

void Form11::activated() {
    Command1->setEnabled(true);
    // The only place that lowers the flag: without it, a check started after an earlier ESCI would
    // begin with the stop already raised.
    stopspoglio_ = false;
    azzeraRisultati();
    Label1->clear();
    sg[0]->setFocus();
}

int Form11::conta_vinc() const {
    int n = 0;
    for (std::size_t k = 1; k <= 32; ++k)
        n += vinc(k) == 1;
    return n;
}

void Form11::Command1_Click() {
    Command1->setEnabled(false);
    Command2->setFocus();
    // Undoes the disabling made at the top of the click, so that the user can correct the ticks
    // and start again.
    const auto refuse = [this](const QString& text, const QString& title) {
        dialogs::msgBox(text, dialogs::vbOKOnly | dialogs::vbExclamation, title);
        Command1->setEnabled(true);
        Command1->setFocus();
    };
    Modsist& m = model();
    // A stopped run left a truncated "last.tpr": checking it would tell nothing true.
    if (m.incompleto) return refuse(QString::fromUtf8(kMsgSpoglioIncompleto), QStringLiteral("AVVERTENZA."));
    if (conta_vinc() != 8) return refuse(QString::fromUtf8(kMsgSegniOtto), QStringLiteral("AVVERTENZA "));

    std::uint32_t vincenti = 0;
    // Number k goes to bit k - 1: numbers 1, 3 and 32 give 0x80000005. The 32 numbers fill the
    // word exactly, and 1u keeps the shift by 31 unsigned.
    for (std::size_t k = 1; k <= 32; ++k)
        if (vinc(k) == 1) vincenti |= 1u << (k - 1);
    EsitoSpoglio e;
    {
        forms::HourGlass wait;
        azzeraRisultati();
        Label1->setText(QStringLiteral("ATTENDERE..."));
        const ElabControl ctl = controllo(stopspoglio_);
        std::int64_t n8 = 0, n7 = 0, n6 = 0;
        // The counters are local and start from 0 at every run, in step with the labels just
        // cleared. A score that is neither 8 nor 7 is counted as 6, so the callback relies on
        // spoglio to report nothing lower.
        e = spoglio(m.path(m.nome_last), vincenti, ctl, [&](const Vincente& v) {
            std::int64_t& n = v.punti == 8 ? n8 : v.punti == 7 ? n7 : n6;
            (v.punti == 8 ? lbl8 : v.punti == 7 ? lbl7 : lbl6)->setText(QString::number(++n));
            List1->addItem(QString::fromStdString(riga_spoglio(v)));
        });
        Label1->setText(QStringLiteral("SPOGLIO TERMINATO."));
    }
    Command1->setEnabled(true);
    if (!e.errore.empty())
        dialogs::msgBox(QString::fromStdString(e.errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
}

void Form11::Command2_Click() {
    stopspoglio_ = true;
    okHide();
}

void Form11::Command3_Click() {
    // vinc is not written here; it follows the boxes through the binding made in the constructor.
    for (QCheckBox* b : sg)
        b->setChecked(false);
    azzeraRisultati();
}

} // namespace marbelo
