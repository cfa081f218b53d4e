/*
 * Runs a dialog in which the user ticks the counts from 0 to 4 that a condition admits and
 * switches the condition on. One class serves two conditions: the settings passed in give the
 * control names and pointers to the members of Condizioni to work on. The constructor binds the
 * boxes to the working values, leaving may untick the main switch, and a new or loaded document
 * writes the boxes again.
 */
#include "marbelo/filters/ui/Coppie.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Paralleli.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace marbelo {

Coppie::Coppie(Form1* main, const Nomi& nomi)
    : CondizioneDialog(main, {QString::fromLatin1(nomi.form), QString::fromLatin1(nomi.caption), 3855, 2055,
                              3030, 1965, nomi.orange}),
      nomi_(nomi) {
    QWidget* a = area();
    Condizioni& c = model().condizioni;
    QGroupBox* fr =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("AMMESSI"), 240, 120, 3375, 735);
    for (std::size_t k = 0; k <= 4; ++k) {
        conta[k] =
            forms::checkBox(fr, QStringLiteral("%1%2").arg(QString::fromLatin1(nomi.box)).arg(k),
                            QStringLiteral(" %1").arg(k), 180 + 630 * static_cast<int>(k), 300, 585, 300);
        // The inner parentheses are needed: a call binds tighter than the member pointer operator,
        // so the array has to be picked before it is indexed with k.
        bindSwitch(conta[k], (c.*nomi.ammessi)(k));
    }
    abilita = forms::checkBox(a, QString::fromLatin1(nomi.enable), QStringLiteral(" ABILITA"), 240, 1080,
                              1215, 375);
    bindSwitch(abilita, c.*nomi.on);
    okButton(QString::fromLatin1(nomi.ok), 2520, 1050, 1095, 435);
}

void Coppie::activated() {
    conta[0]->setFocus();
}

void Coppie::Form_Deactivate() {
    const Condizioni& c = model().condizioni;
    // Unticks the box when every count or none is admitted and the condition is on.
    if (coppie_spegni(c.*nomi_.ammessi, c.*nomi_.on)) abilita->setChecked(false);
}

void Coppie::nuovo() {
    Condizioni& c = model().condizioni;
    for (std::size_t k = 0; k <= 4; ++k)
        setSwitch(conta[k], (c.*nomi_.ammessi)(k), false);
    setSwitch(abilita, c.*nomi_.on, false);
}

void Coppie::caricato() {
    // Every box is set to its saved tick, whatever it showed, so the working counts come back as
    // saved.
    Modsist& m = model();
    // condizioni holds the working values and condizioni2 the saved ones; the same member pointer
    // picks the matching array in both.
    Condizioni& c = m.condizioni;
    for (std::size_t k = 0; k <= 4; ++k)
        loadSwitch(conta[k], (c.*nomi_.ammessi)(k), (m.condizioni2.*nomi_.ammessi)(k));
    loadSwitch(abilita, c.*nomi_.on, m.condizioni2.*nomi_.on);
}

// The two member pointers tie this dialog to par and paron; the prefix par names its boxes par0 to
// par4.
Form9::Form9(Form1* main)
    : Coppie(main, {"Form9", "SEGNI PARALLELI", "par", "parenable", "cmdparok", true, &Condizioni::par,
                    &Condizioni::paron}) {}

frmsimm::frmsimm(Form1* main)
    : Coppie(main, {"frmsimm", "SEGNI SIMMETRICI", "simm", "simmenable", "cmdsimmok", false,
                    &Condizioni::simm, &Condizioni::simmon}) {}

} // namespace marbelo
