/*
 * Composes a formula on the grid and stores it in one of five filter rows. Clicks on the grid flip
 * flags in model().formula; INSERISCI stores that formula in its row and shows it as text, and the
 * row's ATTIVA can be ticked only while the row holds something. The points and switches are bound
 * directly to the working set. OK checks the points before hiding the dialog, and deactivation
 * recounts the filters and drops ABILITA when there are none. Activation tidies, recounts and
 * redraws the formula, since the selection may have changed.
 */
#include "marbelo/filters/ui/Form6.h"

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

namespace {

constexpr std::uint32_t kButton = 0x80000005;
// The colour is in Visual Basic order, blue-green-red from the high byte down: blue FF, green FF,
// red 00. Read as red-green-blue it would be yellow.
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr int kRowHeight = 780;

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                    int h) {
    QPushButton* b = forms::commandButton(parent, name, caption, {}, l, t, w, h);
    forms::setBackColor(b, forms::vbColor(kButton));
    return b;
}

} // namespace

Form6::Form6(Form1* main)
    : CondizioneDialog(main,
                       {QStringLiteral("Form6"), QStringLiteral("COLONNE FILTRO"), 8295, 5895, 540, 225}),
      main_(main) {
    QWidget* a = area();
    Modsist& m = model();
    Condizioni& c = m.condizioni;
    QGroupBox* base =
        forms::frame(a, QStringLiteral("framebase"), QStringLiteral("FORMULA"), 240, 120, 1575, 4335);
    seg = new Griglia(base, "seg", 240, 300, [](int k) {
        Integer& x = model().formula(static_cast<std::size_t>(k));
        // Flips the flag, 0 to 1 and 1 to 0, so it relies on the flag holding nothing else. The
        // recount follows at once to keep the formula's count in step with the flags.
        x = static_cast<Integer>(1 - x);
        conta_formula(model());
    });
    connect(button(a, QStringLiteral("Command1"), QStringLiteral("CANCELLA"), 360, 4560, 1335, 375),
            &QPushButton::clicked, this, [this] {
                // The grid is only a picture of the formula, so clearing the model is not enough:
                // agg_filtri must redraw the boxes.
                model().azz_formula();
                agg_filtri();
            });

    QGroupBox* filtri =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("FILTRI"), 1935, 120, 6120, 4335);
    QGroupBox* pnt =
        forms::frame(filtri, QStringLiteral("Frame3D2"), QStringLiteral("PUNTI"), 3900, 120, 2100, 4095);
    QFont small = forms::font(QStringLiteral("Small Fonts"), 6, true);
    for (int f = 1; f <= 5; ++f) {
        const auto fi = static_cast<std::size_t>(f - 1);
        const int top = 300 + kRowHeight * (f - 1);
        forms::label(filtri, QStringLiteral("Label%1").arg(f + 6), QStringLiteral("%1:").arg(f), 120, top,
                     255, 255);
        QLabel* l = forms::label(filtri, QStringLiteral("Label%1").arg(f), {}, 420, top, 3360, 255);
        l->setFont(small);
        l->setAutoFillBackground(true);
        forms::setBackColor(l, forms::vbColor(kCyan));
        lista[fi] = l;
        connect(button(filtri, QStringLiteral("cmdinsf%1").arg(f), QStringLiteral("INSERISCI"), 420,
                       top + 315, 1095, 300),
                &QPushButton::clicked, this, [this, f] { cmdinsf_Click(f); });
        connect(button(filtri, QStringLiteral("cmddelf%1").arg(f), QStringLiteral("CANCELLA"), 1575,
                       top + 315, 1095, 300),
                &QPushButton::clicked, this, [this, f] { cmddelf_Click(f); });
        attiva[fi] = forms::checkBox(filtri, QStringLiteral("FILT%1EN").arg(f), QStringLiteral(" ATTIVA"),
                                     2760, top + 315, 1035, 300);
        // Slot 34 of a filter is its ATTIVA switch; slot 33 is what activated() tests to see
        // whether the row is filled.
        bindSwitch(attiva[fi], c.filt(34, static_cast<std::size_t>(f)));
        for (int p = 0; p <= 7; ++p) {
            // Numbers the boxes row by row, eight to a filter. Filter 3 with 5 points gives 8 * 2
            // + 5 + 1 = 22, that is Check3D22, kept in punti[21]; it stands in the second column
            // of the lower line of its group. nuovo() and caricato() find it again with 8 * (f -
            // 1) + p, so the two formulas must change together.
            const int n = 8 * (f - 1) + p + 1;
            QCheckBox* b = forms::checkBox(pnt, QStringLiteral("Check3D%1").arg(n), QString::number(p),
                                           120 + 480 * (p % 4), top - 60 + 300 * (p / 4), 450, 270);
            bindSwitch(b, c.punti(static_cast<std::size_t>(p), static_cast<std::size_t>(f)));
            punti[static_cast<std::size_t>(n - 1)] = b;
        }
    }
    chkdelfilt = forms::checkBox(a, QStringLiteral("chkdelfilt"),
                                 QStringLiteral(" ELIMINA DAL SISTEMA ANCHE I FILTRI DA OTTO SEGNI"), 1935,
                                 4560, 6120, 315);
    bindSwitch(chkdelfilt, c.delfilt);
    filtenable =
        forms::checkBox(a, QStringLiteral("filtenable"), QStringLiteral(" ABILITA"), 1935, 5040, 1215, 375);
    bindSwitch(filtenable, c.filton);
    cmdfiltok = button(a, QStringLiteral("cmdfiltok"), QStringLiteral("OK"), 6960, 5040, 1095, 375);
    forms::setDefaultButton(cmdfiltok);
    // Connected to its own handler, where the other condition dialogs use okButton, because the
    // points have to be checked before the dialog may hide.
    connect(cmdfiltok, &QPushButton::clicked, this, &Form6::cmdfiltok_Click);
}

void Form6::agg_filtri() {
    seg->aggiorna(model().formula, *main_);
}

void Form6::activated() {
    Modsist& m = model();
    if (seg->box(1)->isEnabled()) seg->box(1)->setFocus();
    // The order matters: the formula is tidied, then counted, then drawn, so the count and the
    // grid both reflect the tidied flags.
    pulisci_formula(m);
    conta_formula(m);
    agg_filtri();
    // Redone at each activation because nuovo() and caricato() change the rows without touching
    // the enabled state of their ATTIVA boxes.
    for (std::size_t f = 1; f <= 5; ++f)
        attiva[f - 1]->setEnabled(m.condizioni.filt(33, f) > 0);
}

void Form6::cmddelf_Click(int f) {
    Condizioni& c = model().condizioni;
    const auto fi = static_cast<std::size_t>(f - 1);
    // The switch goes off before the row is emptied, and the box is disabled last, so an empty row
    // is never left active with a box the user can no longer untick.
    setSwitch(attiva[fi], c.filt(34, fi + 1), false);
    filt_cancella(c, f);
    lista[fi]->clear();
    attiva[fi]->setEnabled(false);
}

void Form6::cmdinsf_Click(int f) {
    // The old row goes first in every case. When filt_inserisci then returns 0, the row stays
    // empty with ATTIVA off and disabled, so INSERISCI with nothing to store acts like CANCELLA.
    cmddelf_Click(f);
    Modsist& m = model();
    if (filt_inserisci(m, f) == 0) return;
    const auto fi = static_cast<std::size_t>(f - 1);
    lista[fi]->setText(QString::fromStdString(filt_testo(m.condizioni, f)));
    // Only makes ATTIVA available; a newly stored filter stays off until the user ticks it.
    attiva[fi]->setEnabled(true);
}

void Form6::cmdfiltok_Click() {
    // A true result means that the points are not acceptable; the dialog then stays open with its
    // entries untouched.
    if (verif_punti(model().condizioni)) {
        dialogs::msgBox(QStringLiteral("Errore nella sezione punti."),
                        dialogs::vbOKOnly | dialogs::vbExclamation, QStringLiteral("AVVERTENZA"));
        return;
    }
    okHide();
}

void Form6::Form_Deactivate() {
    Modsist& m = model();
    // Stored in the model, not just tested, so nfiltri is up to date once the dialog has been
    // left.
    m.nfiltri = static_cast<Integer>(conta_filtri(m.condizioni));
    if (filtenable->isChecked() && m.nfiltri == 0) filtenable->setChecked(false);
}

void Form6::nuovo() {
    Condizioni& c = model().condizioni;
    // Row texts, row switches and points are reset here; the formula grid is left to the next
    // activation.
    for (std::size_t f = 1; f <= 5; ++f) {
        lista[f - 1]->clear();
        setSwitch(attiva[f - 1], c.filt(34, f), false);
        for (std::size_t p = 0; p <= 7; ++p)
            setSwitch(punti[8 * (f - 1) + p], c.punti(p, f), false);
    }
    setSwitch(filtenable, c.filton, false);
    setSwitch(chkdelfilt, c.delfilt, false);
}

void Form6::caricato() {
    Modsist& m = model();
    Condizioni& c = m.condizioni;
    const Condizioni& saved = m.condizioni2;
    for (std::size_t f = 1; f <= 5; ++f) {
        // The text is built from the working set c while the switches below are read from the
        // saved set, so the filter rows must already be in c when this runs.
        lista[f - 1]->setText(QString::fromStdString(filt_testo(c, static_cast<int>(f))));
        for (std::size_t p = 0; p <= 7; ++p)
            loadSwitch(punti[8 * (f - 1) + p], c.punti(p, f), saved.punti(p, f));
        loadSwitch(attiva[f - 1], c.filt(34, f), saved.filt(34, f));
    }
    loadSwitch(filtenable, c.filton, saved.filton);
    loadSwitch(chkdelfilt, c.delfilt, saved.delfilt);
}

} // namespace marbelo
