/*
 * Edits five sum ranges, held in the model as c.somme(1, r) for the min, c.somme(2, r) for the max
 * and c.somme(3, r) for the switch. Typing and spinning go through the somme_ functions, which
 * know the row and which bound is meant. Setting a box's text from code takes the same path as
 * typing, so a new or loaded system is written through the boxes, and the order of the writes
 * matters. Activation shows the sums detected for the current selection, and deactivation clears
 * ABILITA when somme_spegni asks for it.
 */
#include "marbelo/filters/ui/Form7.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Somme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace marbelo {

namespace {

constexpr int kRowTop[5] = {480, 840, 1200, 1560, 1920};
constexpr const char* kDaLabel[5] = {"Label1", "Label3", "Label4", "Label5", "Label6"};
constexpr const char* kALabel[5] = {"Label2", "Label7", "Label8", "Label9", "Label10"};
constexpr std::uint32_t kGrey = 0x00C0C0C0;

// Makes a bordered white label that starts empty; activated() fills it.
QLabel* valore(QWidget* parent, const char* name, int left) {
    QLabel* l = forms::label(parent, QString::fromLatin1(name), {}, left, 360, 495, 285);
    forms::setBorder(l, true);
    forms::setBackColor(l, Qt::white);
    return l;
}

} // namespace

Form7::Form7(Form1* main)
    : CondizioneDialog(main, {QStringLiteral("Form7"), QStringLiteral("SOMME"), 5775, 4470, 2070, 870}) {
    QWidget* a = area();
    Condizioni& c = model().condizioni;
    forms::label(a, QStringLiteral("Label12"), QStringLiteral("MIN. RILEVATO:"), 615, 360, 1515, 270);
    Label14 = valore(a, "Label14", 2220);
    forms::label(a, QStringLiteral("Label11"), QStringLiteral("MAX. RILEVATO:"), 3000, 360, 1575, 270);
    Label13 = valore(a, "Label13", 4605);
    QGroupBox* fr =
        forms::frame(a, QStringLiteral("Frame3D1"), QStringLiteral("LIMITI"), 240, 915, 5295, 2535);
    for (int r = 1; r <= 5; ++r) {
        const auto ri = static_cast<std::size_t>(r - 1);
        const int top = kRowTop[ri];
        for (const char* l : {kDaLabel[ri], kALabel[ri]}) {
            // Compares pointers, not text. That is enough because l was copied from one of these
            // two table entries and their names differ.
            const bool da = l == kDaLabel[ri];
            QLabel* lab =
                forms::label(fr, QString::fromLatin1(l), da ? QStringLiteral("DA:") : QStringLiteral("A:"),
                             da ? 360 : 2040, top + 15, 360, 255);
            forms::setBackColor(lab, forms::vbColor(kGrey));
        }
        for (const bool max : {false, true}) {
            // Only the min of row 1 has the capital S: "Spin1sum1", against "spin2sum1" for its
            // max and "spin1sum2" for the min of row 2.
            const QString spin = r == 1 && !max ? QStringLiteral("Spin1sum1")
                                                : QStringLiteral("spin%1sum%2").arg(max ? 2 : 1).arg(r);
            auto* n = new SpinNumber(
                fr, QStringLiteral("sum%1%2").arg(r).arg(max ? QStringLiteral("max") : QStringLiteral("min")),
                spin, max ? 2400 : 840, top, 492, 288, 3, c.somme(max ? 2 : 1, static_cast<std::size_t>(r)),
                [] { return 36; }, [] { return 528; });
            // Every press rewrites the box, stepped or not.
            n->setRules({[&c, r, max](const std::string& t) { somme_digitato(c, r, max, t); },
                         [&c, r, max] {
                             somme_su(c, r, max);
                             return true;
                         },
                         [&c, r, max] {
                             somme_giu(c, r, max);
                             return true;
                         }});
            (max ? massimo : minimo)[ri] = n;
        }
        attiva[ri] = forms::checkBox(fr, QStringLiteral("sum%1enable").arg(r), QStringLiteral(" ATTIVA"),
                                     3840, top, 1092, 252);
        bindSwitch(attiva[ri], c.somme(3, static_cast<std::size_t>(r)));
    }
    sumenable =
        forms::checkBox(a, QStringLiteral("sumenable"), QStringLiteral(" ABILITA"), 2775, 3675, 1215, 375);
    bindSwitch(sumenable, c.sumenable);
    cmdsumok = okButton(QStringLiteral("cmdsumok"), 4440, 3675, 1092, 372);
}

void Form7::activated() {
    // Worked out again at each activation, because the result depends on the selection, which can
    // change while the dialog is hidden.
    const SommeRilevate s = somme_rilevate(model());
    // The label numbers run against the order on screen: Label14 is the min on the left, Label13
    // the max on the right.
    Label14->setText(QStringLiteral(" %1").arg(s.min));
    Label13->setText(QStringLiteral(" %1").arg(s.max));
    minimo[0]->box()->setFocus();
    minimo[0]->box()->selectAll();
}

void Form7::Form_Deactivate() {
    if (somme_spegni(model().condizioni)) sumenable->setChecked(false);
}

void Form7::scriviDefault() {
    Condizioni& c = model().condizioni;
    // The model is reset before any box is written. Each text then repeats a bound that is already
    // in place, so the rule run by setText finds a consistent range whichever of the two boxes
    // comes first.
    Modsist::azz_somme(c);
    for (std::size_t r = 0; r < 5; ++r) {
        minimo[r]->box()->setText(QString::number(c.somme(1, r + 1)));
        massimo[r]->box()->setText(QString::number(c.somme(2, r + 1)));
    }
}

void Form7::nuovo() {
    Condizioni& c = model().condizioni;
    for (std::size_t r = 1; r <= 5; ++r)
        setSwitch(attiva[r - 1], c.somme(3, r), false);
    // Needed here, unlike in Form4 and Form5, because activated() does not redraw the number boxes
    // of this dialog.
    scriviDefault();
    setSwitch(sumenable, c.sumenable, false);
}

void Form7::caricato() {
    Modsist& m = model();
    Condizioni& c = m.condizioni;
    const Condizioni& saved = m.condizioni2;
    // The working ranges start again from the defaults and take the saved bounds through the
    // boxes' own rule: a saved min above the current max goes in after its max, so every saved
    // range comes back whole.
    scriviDefault();
    for (std::size_t r = 1; r <= 5; ++r) {
        loadSwitch(attiva[r - 1], c.somme(3, r), saved.somme(3, r));
        const int ri = static_cast<int>(r);
        const QString lo = QString::number(saved.somme(1, r)), hi = QString::number(saved.somme(2, r));
        // Suppose the current max is 150. A saved range of 160 to 200 writes 200 first and then
        // 160, since 160 would not fit under 150; a saved range of 100 to 120 writes 100 first and
        // then 120. The test reads the working range as it stands, so it depends on
        // scriviDefault() having run.
        if (somme_max_prima(c, ri, saved.somme(1, r))) {
            massimo[r - 1]->box()->setText(hi);
            minimo[r - 1]->box()->setText(lo);
        } else {
            minimo[r - 1]->box()->setText(lo);
            massimo[r - 1]->box()->setText(hi);
        }
    }
    loadSwitch(sumenable, c.sumenable, saved.sumenable);
}

} // namespace marbelo
