/*
 * Builds six number boxes from one table and ties each to its field of the working set, so typing
 * and spin presses change the model through the pd_ functions without waiting for OK. Three
 * switches, one for each frame and one for the whole condition, are bound to their own fields.
 * Activation redraws the numbers from the model, and deactivation lets pd_spegni decide which
 * switches go off. A new or loaded system sets only the switches here; the numbers appear at the
 * next activation.
 */
#include "marbelo/filters/ui/Form4.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/PariDispari.h"

#include "forms/fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace marbelo {

namespace {

struct Riga {
    PdCasella casella;
    const char* label;
    const char* caption;
    const char* box;
    const char* spin;
    bool limiti; // in the limits frame, else in the runs frame
    int top;
    // A pointer to member, so that one loop can bind every row to its own field through
    // c.*r.valore.
    Integer Condizioni::*valore;
};

// The rows may stand in any order, since each box is stored under its PdCasella value, but each of
// the six values needs its row: a missing one would leave a null pointer in caselle, which
// activated() dereferences.
constexpr Riga kRighe[] = {
    {PdCasella::parimin, "Label2", "INFERIORE PARI:", "parimin", "Spin2", true, 360, &Condizioni::parimin},
    {PdCasella::parimax, "Label1", "SUPERIORE PARI:", "parimax", "Spin1", true, 840, &Condizioni::parimax},
    {PdCasella::dispmin, "Label4", "INFERIORE DISPARI:", "dispmin", "Spin4", true, 1320,
     &Condizioni::dispmin},
    {PdCasella::dispmax, "Label3", "SUPERIORE DISPARI:", "dispmax", "Spin3", true, 1800,
     &Condizioni::dispmax},
    {PdCasella::paricons, "Label5", "PARI:", "paricons", "Spin5", false, 480, &Condizioni::paricons},
    {PdCasella::dispcons, "Label6", "DISPARI:", "dispcons", "Spin6", false, 960, &Condizioni::dispcons},
};

} // namespace

Form4::Form4(Form1* main)
    : CondizioneDialog(main,
                       {QStringLiteral("Form4"), QStringLiteral("PARI / DISPARI"), 5865, 3900, 1950, 1110}) {
    QWidget* a = area();
    QGroupBox* limiti =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("LIMITI"), 240, 240, 3135, 3375);
    QGroupBox* consec =
        forms::frame(a, QStringLiteral("Frame3D2"), QStringLiteral("CONSECUTIVITA'"), 3435, 240, 2130, 2055);
    Condizioni& c = model().condizioni;
    for (const Riga& r : kRighe) {
        QWidget* f = r.limiti ? limiti : consec;
        const int boxLeft = r.limiti ? 2280 : 1200;
        // The label starts at 120 and is boxLeft - 160 wide, so it ends 40 units before its box:
        // for boxLeft 2280 it is 2120 wide and ends at 2240.
        forms::label(f, QString::fromLatin1(r.label), QString::fromLatin1(r.caption), 120, r.top + 30,
                     boxLeft - 160, 255);
        auto* n = new SpinNumber(
            f, QString::fromLatin1(r.box), QString::fromLatin1(r.spin), boxLeft, r.top, 375, 285, 1,
            c.*r.valore, [] { return 0; }, [] { return 8; });
        // The rules run long after this loop, so they hold their own copy of the box's identity.
        // They hold c by reference, so the model's working set must stay in place as long as the
        // dialog lives.
        const PdCasella b = r.casella;
        // Every press rewrites the box, stepped or not.
        n->setRules({[&c, b](const std::string& t) { pd_digitato(c, b, t); },
                     [&c, b] {
                         pd_su(c, b);
                         return true;
                     },
                     [&c, b] {
                         pd_giu(c, b);
                         return true;
                     }});
        caselle[static_cast<std::size_t>(b)] = n;
    }
    pdlimen =
        forms::checkBox(limiti, QStringLiteral("pdlimen"), QStringLiteral(" ATTIVA"), 120, 2640, 1500, 375);
    pdconsen =
        forms::checkBox(consec, QStringLiteral("pdconsen"), QStringLiteral(" ATTIVA"), 120, 1500, 1500, 375);
    pdenable =
        forms::checkBox(a, QStringLiteral("pdenable"), QStringLiteral(" ABILITA"), 3555, 2460, 1500, 375);
    cmdpdok = okButton(QStringLiteral("cmdpdok"), 3840, 2880, 1335, 495);
    bindSwitch(pdlimen, c.pdlimen);
    bindSwitch(pdconsen, c.pdconsen);
    bindSwitch(pdenable, c.pdenable);
}

void Form4::activated() {
    for (SpinNumber* n : caselle)
        n->show();
    // Index 0 is the box whose PdCasella value is 0, not necessarily the first row of kRighe.
    caselle[0]->box()->setFocus();
}

void Form4::Form_Deactivate() {
    // Each untick goes through the switch's own toggle, as a click does.
    const PdSpegni s = pd_spegni(model().condizioni);
    // All three answers were taken before the first untick, so the toggles fired here cannot
    // change the later decisions.
    if (s.limiti) pdlimen->setChecked(false);
    if (s.consec) pdconsen->setChecked(false);
    if (s.abilita) pdenable->setChecked(false);
}

void Form4::nuovo() {
    Condizioni& c = model().condizioni;
    setSwitch(pdlimen, c.pdlimen, false);
    setSwitch(pdconsen, c.pdconsen, false);
    setSwitch(pdenable, c.pdenable, false);
}

void Form4::caricato() {
    Modsist& m = model();
    Condizioni& c = m.condizioni;
    // Only a saved value of exactly 1 ticks the box; anything else loads as off.
    setSwitch(pdlimen, c.pdlimen, m.condizioni2.pdlimen == 1);
    setSwitch(pdconsen, c.pdconsen, m.condizioni2.pdconsen == 1);
    setSwitch(pdenable, c.pdenable, m.condizioni2.pdenable == 1);
}

} // namespace marbelo
