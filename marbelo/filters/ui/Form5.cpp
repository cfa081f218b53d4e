/*
 * Lays out six sections of five number boxes and a switch, all working directly on c.sez(section,
 * field), where fields 1 to 5 are the numbers and field 6 is the switch. Typing and spinning go
 * through the sez_ functions, which receive the section and the field. Activation redraws the
 * boxes from the model; deactivation clears ABILITA when sez_spegni asks for it. Sections and
 * fields count from 1 in the model and in the widget names, but from 0 in the arrays here.
 */
#include "marbelo/filters/ui/Form5.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Sezioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace marbelo {

namespace {

constexpr int kFrameLeft[6] = {240, 2040, 3120, 4200, 5280, 6360};
constexpr int kRowTop[5] = {360, 840, 1320, 1800, 2280};
constexpr const char* kRowLabel[5] = {" DA:", "    A:", "MIN.:", "MAX.:", "CONS.:"};

// The spin buttons are named Spin<field>sec<section>, three of them with a small s.
QString spinName(int f, int s) {
    // Field 1 of section 2 gives "spin1sec2", while field 1 of section 1 gives "Spin1sec1".
    const bool small = (f == 1 && s == 2) || (f == 3 && s == 3) || (f == 5 && s == 3);
    return QStringLiteral("%1pin%2sec%3").arg(small ? QLatin1Char('s') : QLatin1Char('S')).arg(f).arg(s);
}

QString boxName(int f, int s) {
    // f must be 1 to 5, as it indexes the table unchecked; field 3 of section 2 gives "sez2min".
    static const char* const field[5] = {"start", "end", "min", "max", "cons"};
    return QStringLiteral("sez%1%2").arg(s).arg(QString::fromLatin1(field[f - 1]));
}

} // namespace

Form5::Form5(Form1* main)
    : CondizioneDialog(main, {QStringLiteral("Form5"), QStringLiteral("SEZIONI"), 7665, 4830, 810, 855}) {
    QWidget* a = area();
    Condizioni& c = model().condizioni;
    for (int s = 1; s <= 6; ++s) {
        const auto si = static_cast<std::size_t>(s - 1);
        QGroupBox* fr = forms::frame(a, QStringLiteral("framesec%1").arg(s), QStringLiteral("SEZ. %1").arg(s),
                                     kFrameLeft[si], 240, s == 1 ? 1695 : 975, 3015);
        // Section 1 alone carries the row labels, so its frame is wider and its boxes start
        // further right; the other five line up with its rows.
        const int left = s == 1 ? 840 : 120;
        for (int f = 1; f <= 5; ++f) {
            const int top = kRowTop[f - 1];
            if (s == 1)
                forms::label(fr, QStringLiteral("Label%1").arg(f), QString::fromLatin1(kRowLabel[f - 1]), 60,
                             top + 15, 760, 255);
            auto* n = new SpinNumber(
                fr, boxName(f, s), spinName(f, s), left, top, 372, 288, f <= 2 ? 2 : 1,
                c.sez(static_cast<std::size_t>(s), static_cast<std::size_t>(f)), [] { return 0; },
                [] { return 32; });
            const auto campo = static_cast<SezCampo>(f);
            // The answer of sez_su or sez_giu goes back to the SpinNumber as it is, unlike in
            // Form4, whose rules return true after every press. The section and field are captured
            // by value because the loop variables are gone when the rules run.
            n->setRules({[&c, s, campo](const std::string& t) { sez_digitato(c, s, campo, t); },
                         [&c, s, campo] { return sez_su(c, s, campo); },
                         [&c, s, campo] { return sez_giu(c, s, campo); }});
            caselle[si][static_cast<std::size_t>(f - 1)] = n;
        }
        attiva[si] = forms::checkBox(a, QStringLiteral("sec%1enable").arg(s), QStringLiteral("ATTIVA"),
                                     s == 1 ? 960 : kFrameLeft[si], 3360, 972, 252);
        // The switch sits in slot 6, right after the five numbers of its section, so a sixth
        // number field would collide with it.
        bindSwitch(attiva[si], c.sez(static_cast<std::size_t>(s), 6));
    }
    secenable =
        forms::checkBox(a, QStringLiteral("secenable"), QStringLiteral(" ABILITA"), 4200, 4020, 1050, 375);
    bindSwitch(secenable, c.secenable);
    cmdsecok = okButton(QStringLiteral("cmdsecok"), 6240, 4020, 1095, 375);
}

void Form5::agg_sez() {
    // Goes over the boxes only; the switches are kept in step by their own binding.
    for (auto& section : caselle)
        for (SpinNumber* n : section)
            n->show();
}

void Form5::activated() {
    agg_sez();
    caselle[0][0]->box()->setFocus();
    caselle[0][0]->box()->selectAll();
}

void Form5::Form_Deactivate() {
    if (sez_spegni(model().condizioni)) secenable->setChecked(false);
}

// Only switches are written; the numbers show whatever the model holds when activated() next calls
// agg_sez.
void Form5::nuovo() {
    Condizioni& c = model().condizioni;
    setSwitch(secenable, c.secenable, false);
    for (std::size_t s = 1; s <= 6; ++s)
        setSwitch(attiva[s - 1], c.sez(s, 6), false);
}

void Form5::caricato() {
    Modsist& m = model();
    Condizioni& c = m.condizioni;
    // The switches come from the saved set condizioni2, and c is the working field that each box
    // edits.
    loadSwitch(secenable, c.secenable, m.condizioni2.secenable);
    for (std::size_t s = 1; s <= 6; ++s)
        loadSwitch(attiva[s - 1], c.sez(s, 6), m.condizioni2.sez(s, 6));
}

} // namespace marbelo
