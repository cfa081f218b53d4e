/*
 * Builds the dialog for the consecutive-number condition and keeps its widgets in step with the
 * conditions in the model. The constructor creates and connects the widgets; from then on a click
 * on a pattern box flips its flag in the model at once, and the two spin fields work through the
 * cons_ rules. The counter nclick, held in the model, decides whether a change of a pattern box
 * counts as the user's. activated() rewrites the pattern boxes, while nuovo() and caricato()
 * handle just the three switches.
 */
#include "marbelo/filters/ui/frmcons.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Consecutivi.h"

#include "forms/fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace marbelo {

namespace {

// The headings stand where the captions of the pattern boxes start, past the boxes' squares, so
// the run lengths line up over the counts.
constexpr int kSquareTw = 300;

} // namespace

frmcons::frmcons(Form1* main)
    : CondizioneDialog(main,
                       {QStringLiteral("frmcons"), QStringLiteral("CONSECUTIVITA'"), 7455, 4575, 1035, 915}) {
    QWidget* a = area();
    Condizioni& c = model().condizioni;
    QGroupBox* f1 =
        forms::frame(a, QStringLiteral("Frame3D1"),
                     QStringLiteral("COPPIE, TERZINE, QUARTINE ETC. (NON AMMESSE)"), 240, 120, 4935, 3975);
    for (const int col : {0, 1}) {
        QLabel* h = forms::label(f1, col == 0 ? QStringLiteral("SSCheck1") : QStringLiteral("SSCheck2"),
                                 QStringLiteral("1:    2   3   4   5   6   7   8"),
                                 120 + kSquareTw + 2400 * col, 240, 2055, 255);
        h->setFont(forms::boldFont());
    }
    // Patterns 1 to 11 fill the left column and 12 to 21 the right one, both starting at 480.
    // Pattern 21 ends at 480 + 240 x 9 = 2640, so the right column is free at 2880, where pattern
    // 11 stands, and its caption may run across both.
    for (int r = 1; r <= 21; ++r) {
        const int left = r <= 11 ? 120 : 2520;
        const int top = r <= 11 ? 480 + 240 * (r - 1) : 480 + 240 * (r - 12);
        QCheckBox* b = forms::checkBox(f1, QStringLiteral("cons%1").arg(r),
                                       QString::fromStdString(cons_caption(patternsBuiltIn(), r)), left, top,
                                       r == 11 ? 4575 : 2355, 255);
        b->setFont(forms::boldFont());
        connect(b, &QCheckBox::toggled, this, [r] {
            // The flag is flipped, not copied from the box. Box and model must therefore agree
            // before nclick becomes 1, or each click would keep them opposite.
            Modsist& m = model();
            if (m.nclick != 1) return;
            Integer& x = m.condizioni.pcons(8, static_cast<std::size_t>(r));
            x = static_cast<Integer>(1 - x);
        });
        cons[static_cast<std::size_t>(r - 1)] = b;
    }
    ccenable =
        forms::checkBox(f1, QStringLiteral("ccenable"), QStringLiteral(" ATTIVA"), 3600, 3480, 1215, 300);
    bindSwitch(ccenable, c.ccon);

    QGroupBox* f2 =
        forms::frame(a, QStringLiteral("Frame3D2"), QStringLiteral("GENERALE"), 5280, 240, 1935, 2415);
    forms::label(f2, QStringLiteral("Label4"), QStringLiteral(" MIN."), 240, 495, 600, 255);
    forms::label(f2, QStringLiteral("Label5"), QStringLiteral(" MAX."), 240, 1095, 600, 255);
    cgenmin = new SpinNumber(
        f2, QStringLiteral("cgenmin"), QStringLiteral("Spin1cgen"), 960, 465, 372, 288, 1, c.cgenmin,
        [] { return 1; }, [] { return 8; });
    cgenmax = new SpinNumber(
        f2, QStringLiteral("cgenmax"), QStringLiteral("Spin2cgen"), 960, 1065, 372, 288, 1, c.cgenmax,
        [] { return 1; }, [] { return 8; });
    // c refers to the model's own conditions, not to a local object, so these handlers may use it
    // after the constructor has returned.
    for (const bool max : {false, true})
        (max ? cgenmax : cgenmin)
            ->setRules({[&c, max](const std::string& t) { cons_digitato(c, max, t); },
                        [&c, max] { return cons_su(c, max); }, [&c, max] { return cons_giu(c, max); }});
    cgenable =
        forms::checkBox(f2, QStringLiteral("cgenable"), QStringLiteral(" ATTIVA"), 240, 1800, 1215, 300);
    bindSwitch(cgenable, c.cgon);
    consenable =
        forms::checkBox(a, QStringLiteral("consenable"), QStringLiteral(" ABILITA"), 5400, 2880, 1215, 375);
    bindSwitch(consenable, c.conson);
    cmdconsok = okButton(QStringLiteral("cmdconsok"), 5640, 3600, 1335, 495);
}

void frmcons::activated() {
    Modsist& m = model();
    cons[0]->setFocus();
    // The pattern boxes are written from the model with the counter at 0, so their writes toggle
    // nothing; at 1 the user's clicks act.
    m.nclick = 0;
    cgenmin->show();
    cgenmax->show();
    // Patterns count from 1 and the array from 0. Entry 8 of a pattern is its exclusion flag, so 1
    // shows as a tick.
    for (std::size_t r = 1; r <= 21; ++r)
        cons[r - 1]->setChecked(m.condizioni.pcons(8, r) == 1);
    m.nclick = 1;
}

void frmcons::Form_Deactivate() {
    // cons_spegni picks the switches to turn off from the current conditions; a switch it does not
    // name keeps its state.
    const ConsSpegni s = cons_spegni(model().condizioni);
    if (s.ccon) ccenable->setChecked(false);
    if (s.cgon) cgenable->setChecked(false);
    if (s.conson) consenable->setChecked(false);
}

void frmcons::nuovo() {
    Condizioni& c = model().condizioni;
    setSwitch(ccenable, c.ccon, false);
    setSwitch(cgenable, c.cgon, false);
    setSwitch(consenable, c.conson, false);
}

// The pattern boxes are not written here: they follow the loaded flags once activated() runs.
void frmcons::caricato() {
    Modsist& m = model();
    Condizioni& c = m.condizioni;
    loadSwitch(ccenable, c.ccon, m.condizioni2.ccon);
    loadSwitch(cgenable, c.cgon, m.condizioni2.cgon);
    loadSwitch(consenable, c.conson, m.condizioni2.conson);
}

} // namespace marbelo
