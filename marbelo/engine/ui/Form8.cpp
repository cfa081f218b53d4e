/*
 * Lays out two guarantee buttons, a tick box and OK, and ties them to condizioni in the working
 * set. A click writes its flags at once, so OK is connected only to okHide. The two reset paths,
 * nuovo and caricato, set the controls from code instead, and caricato takes its values from
 * condizioni2.
 */
#include "marbelo/engine/ui/Form8.h"

#include "marbelo/core/ui/Form1.h"

#include "forms/fonts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace marbelo {

Form8::Form8(Form1* main)
    : CondizioneDialog(main, {QStringLiteral("Form8"), QStringLiteral("RIDUZIONE"), 2055, 2775, 3945, 1305}) {
    QWidget* a = area();
    optgar7 =
        forms::optionButton(a, QStringLiteral("optgar7"), QStringLiteral(" GAR. N-1"), 240, 240, 1500, 375);
    optgar6 =
        forms::optionButton(a, QStringLiteral("optgar6"), QStringLiteral(" GAR. N-2"), 240, 720, 1500, 375);
    ridenable =
        forms::checkBox(a, QStringLiteral("ridenable"), QStringLiteral(" ABILITA"), 240, 1200, 1500, 375);
    cmdridok =
        forms::commandButton(a, QStringLiteral("cmdridok"), QStringLiteral("OK"), {}, 330, 1740, 1335, 495);
    // The casts give the braced list one element type; without them the mixed widget pointers
    // would not deduce.
    for (QWidget* w : {static_cast<QWidget*>(optgar7), static_cast<QWidget*>(optgar6),
                       static_cast<QWidget*>(ridenable), static_cast<QWidget*>(cmdridok)})
        w->setFont(forms::boldFont());
    forms::setBackColor(cmdridok, forms::vbColor(0x80000005));
    forms::setDefaultButton(cmdridok);
    optgar6->setChecked(true);

    // The click handlers keep this reference, so the model's condizioni must stay in place as long
    // as the buttons can be clicked.
    Condizioni& c = model().condizioni;
    connect(optgar7, &QRadioButton::clicked, this, [&c] {
        c.gar7 = 1;
        c.gar6 = 0;
    });
    connect(optgar6, &QRadioButton::clicked, this, [&c] {
        c.gar6 = 1;
        c.gar7 = 0;
    });
    bindSwitch(ridenable, c.ridon);
    connect(cmdridok, &QPushButton::clicked, this, &DialogFrame::okHide);
}

void Form8::nuovo() {
    optgar6->setChecked(true);
    setSwitch(ridenable, model().condizioni.ridon, false);
}

void Form8::caricato() {
    Modsist& m = model();
    // Any gar6 other than 1 selects N-1: a loaded 0 gives gar6 0 and gar7 1. The flags are written
    // below by hand because setChecked does not emit clicked.
    const bool n2 = m.condizioni2.gar6 == 1;
    (n2 ? optgar6 : optgar7)->setChecked(true);
    m.condizioni.gar6 = n2 ? 1 : 0;
    m.condizioni.gar7 = n2 ? 0 : 1;
    setSwitch(ridenable, m.condizioni.ridon, m.condizioni2.ridon == 1);
}

} // namespace marbelo
