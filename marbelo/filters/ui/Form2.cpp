/*
 * Edits the fixed numbers straight in the working set. A tick in the grid reaches fissa_Click,
 * which changes the model first, then the count label, and takes back a tick that goes over the
 * limit. Each activation tidies the flags, recounts and redraws, because the selection in the main
 * window may have changed in between; deactivation settles the ABILITA switch and then calls
 * fisse_lista.
 */
#include "marbelo/filters/ui/Form2.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Griglie.h"
#include "marbelo/filters/ui/Griglia.h"

#include "dialogs/dialogs.h"
#include "forms/fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace marbelo {

Form2::Form2(Form1* main)
    : CondizioneDialog(main, {QStringLiteral("Form2"), QStringLiteral(" FISSE"), 3360, 4815, 2850, 765}),
      main_(main) {
    QWidget* a = area();
    QGroupBox* fr =
        forms::frame(a, QStringLiteral("framefix"), QStringLiteral("FISSE"), 240, 120, 1575, 4335);
    fissa = new Griglia(fr, "fissa", 240, 300, [this](int k) { fissa_Click(k); });
    forms::label(a, QStringLiteral("Label2"), QStringLiteral("NUMERO"), 1965, 360, 1155, 255,
                 Qt::AlignCenter);
    forms::label(a, QStringLiteral("Label3"), QStringLiteral("FISSE"), 1965, 600, 1155, 255, Qt::AlignCenter);
    Label1 = forms::borderedLabel(a, QStringLiteral("Label1"), QStringLiteral(" 0"), 2205, 900, 675, 330);
    Label1->setFont(forms::boldFont());
    Condizioni& c = model().condizioni;
    fixenable =
        forms::checkBox(a, QStringLiteral("fixenable"), QStringLiteral(" ABILITA"), 1965, 2520, 1215, 375);
    bindSwitch(fixenable, c.fixon);
    cmdfixdel = forms::commandButton(a, QStringLiteral("cmdfixdel"), QStringLiteral("CANCELLA"), {}, 1995,
                                     3240, 1095, 375);
    forms::setBackColor(cmdfixdel, forms::vbColor(0x80000005));
    cmdfixok = okButton(QStringLiteral("cmdfixok"), 1995, 3840, 1095, 375);
    connect(cmdfixdel, &QPushButton::clicked, this, [this] {
        model().azz_fisse();
        agg_fisse();
        conta_fisse();
    });
}

void Form2::conta_fisse() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument, instead of the free function.
    marbelo::conta_fisse(model());
    Label1->setText(QStringLiteral(" %1").arg(model().nfisse));
}

void Form2::agg_fisse() {
    Label1->setText(QStringLiteral(" %1").arg(model().nfisse));
    // aggiorna also writes the flags back, so a number no longer ticked in the main window loses
    // its flag here.
    fissa->aggiorna(model().condizioni.fisse, *main_);
}

void Form2::activated() {
    if (fissa->box(1)->isEnabled()) fissa->box(1)->setFocus();
    pulisci_fisse(model());
    conta_fisse();
    agg_fisse();
    // Tested after the recount above, so nfisse already leaves out what the tidying removed.
    if (fixenable->isChecked() && model().nfisse == 0) fixenable->setChecked(false);
}

void Form2::fissa_Click(int k) {
    Modsist& m = model();
    const bool troppe = fissa_click(m, k);
    Label1->setText(QStringLiteral(" %1").arg(m.nfisse));
    if (!troppe) return;
    dialogs::msgBox(QStringLiteral("Il numero di fisse non può eccedere 7."),
                    dialogs::vbOKOnly | dialogs::vbExclamation, QStringLiteral("AVVERTENZA"));
    // Box k is still ticked at this point. The model is put back first because agg_fisse draws
    // both the label and the grid from it.
    fissa_annulla(m, k);
    agg_fisse();
}

void Form2::Form_Deactivate() {
    // fisse_spegni stands first so that it runs even when ABILITA is clear; swapping the operands
    // would skip it.
    if (fisse_spegni(model()) && fixenable->isChecked()) fixenable->setChecked(false);
    fisse_lista(model());
}

void Form2::nuovo() {
    setSwitch(fixenable, model().condizioni.fixon, false);
}

void Form2::caricato() {
    Modsist& m = model();
    loadSwitch(fixenable, m.condizioni.fixon, m.condizioni2.fixon);
}

} // namespace marbelo
