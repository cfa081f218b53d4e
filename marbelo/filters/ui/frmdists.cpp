/*
 * Shows one of six distance sections at a time in a single set of widgets, with sezcorr_ telling
 * which section they stand for. mostra() fills the widgets from the model; clicks and range edits
 * go back to the section that sezcorr_ names at that moment. In a section's row of the model,
 * entries 1 to 31 are the distances, 32 its switch, 33 and 34 the ends of its range.
 */
#include "marbelo/filters/ui/frmdists.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/filters/Paralleli.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace marbelo {

frmdists::frmdists(Form1* main)
    : CondizioneDialog(main, {QStringLiteral("frmdists"), QStringLiteral("DISTANZE SEGNI"), 4560, 4350, 1900,
                              500, false, true, false, true}) {
    QWidget* a = area();
    Condizioni& c = model().condizioni;
    QGroupBox* fr = forms::frame(a, QStringLiteral("Frame1"), QStringLiteral("Ammesse"), 120, 60, 4320, 3195);
    forms::label(fr, QStringLiteral("Label2"), QStringLiteral("SEZIONE"), 240, 330, 900, 255);
    Label1 = forms::borderedLabel(fr, QStringLiteral("Label1"), QStringLiteral(" 1"), 1200, 300, 495, 300);
    // The tests keep the section within 1 to 6: from 5 a step up still reaches 6, and from 6 it
    // does nothing.
    spinButton(
        fr, QStringLiteral("Spin1"), 1725, 285, 330,
        [this] {
            if (sezcorr_ <= 5) mostra(sezcorr_ + 1);
        },
        [this] {
            if (sezcorr_ >= 2) mostra(sezcorr_ - 1);
        });
    // Boxes 0 to 30 form a grid of eight to a row: k = 30, captioned 31, lands in column 6 of row
    // 3, at 3210, 1830. Box 31 is the section's switch and stands below the grid.
    for (int k = 0; k <= 31; ++k) {
        const bool attiva = k == 31;
        QCheckBox* b = forms::checkBox(fr, QStringLiteral("SSCheck1_%1").arg(k),
                                       attiva ? QStringLiteral("ATTIVA") : QString::number(k + 1),
                                       attiva ? 240 : 240 + 495 * (k % 8),
                                       attiva ? 2280 : 840 + 330 * (k / 8), attiva ? 1095 : 480, 285);
        // Only the user's click toggles the model: the boxes are set from it when a section shows.
        connect(b, &QCheckBox::clicked, this, [this, k] {
            // The section is read at the time of the click, so the same 32 boxes serve all six
            // sections.
            Integer& d =
                model().condizioni.dist(static_cast<std::size_t>(sezcorr_), static_cast<std::size_t>(k + 1));
            d = static_cast<Integer>(1 - d);
        });
        SSCheck1[static_cast<std::size_t>(k)] = b;
    }
    forms::label(fr, QStringLiteral("Label3"), QStringLiteral(" DA:"), 240, 2760, 495, 255);
    sez1start = forms::textBox(fr, QStringLiteral("sez1start"), 735, 2730, 372, 288, 2);
    forms::label(fr, QStringLiteral("Label4"), QStringLiteral("    A:"), 1560, 2760, 600, 255);
    sez1end = forms::textBox(fr, QStringLiteral("sez1end"), 2160, 2730, 372, 288, 2);
    spinButton(
        fr, QStringLiteral("Spin1sec1"), 1107, 2715, 315, [this] { rangeStep(sez1start, true); },
        [this] { rangeStep(sez1start, false); });
    spinButton(
        fr, QStringLiteral("Spin2sec1"), 2532, 2715, 315, [this] { rangeStep(sez1end, true); },
        [this] { rangeStep(sez1end, false); });
    // These react to every change of the text, including those made by code, so a range written by
    // mostra(), nuovo() or rangeStep() also reaches the model.
    connect(sez1start, &QLineEdit::textChanged, this, [this] { rangeChanged(sez1start, 33); });
    connect(sez1end, &QLineEdit::textChanged, this, [this] { rangeChanged(sez1end, 34); });
    distsenable =
        forms::checkBox(a, QStringLiteral("distsenable"), QStringLiteral(" ABILITA"), 240, 3390, 1215, 375);
    connect(distsenable, &QCheckBox::clicked, this,
            [&c] { c.distsenable = static_cast<Integer>(1 - c.distsenable); });
    cmddsok =
        forms::commandButton(a, QStringLiteral("cmddsok"), QStringLiteral("OK"), {}, 3240, 3345, 1095, 435);
    forms::setDefaultButton(cmddsok);
    // OK only hides: the main window was never disabled.
    connect(cmddsok, &QPushButton::clicked, this, &QWidget::hide);
    mostra(1);
}

// sezcorr_ must change before the texts are set: setText runs rangeChanged(), which would
// otherwise store the new section's range in the section shown before.
void frmdists::mostra(int s) {
    sezcorr_ = s;
    Label1->setText(QStringLiteral(" %1").arg(s));
    const Condizioni& c = model().condizioni;
    const auto ss = static_cast<std::size_t>(s);
    for (std::size_t k = 0; k <= 31; ++k)
        SSCheck1[k]->setChecked(c.dist(ss, k + 1) == 1);
    // Written as plain decimal text, which the boxes' change rule stores back unchanged.
    sez1start->setText(QString::number(c.dist(ss, 33)));
    sez1end->setText(QString::number(c.dist(ss, 34)));
}

// Setting the texts also stores 1 and 32 as the range of section 1, again because sezcorr_ is set
// first. Unticking the boxes changes no flag, since they listen to clicked.
void frmdists::nuovo() {
    // The defaults a new system resets the model to: section 1, nothing admitted, range 1 to 32.
    sezcorr_ = 1;
    Label1->setText(QStringLiteral(" 1"));
    for (QCheckBox* b : SSCheck1)
        b->setChecked(false);
    sez1start->setText(QStringLiteral("1"));
    sez1end->setText(QStringLiteral("32"));
    distsenable->setChecked(false);
}

void frmdists::caricato() {
    const Condizioni& c = model().condizioni;
    mostra(1);
    distsenable->setChecked(c.distsenable == 1);
}

// Just the switch is refreshed; the section on show stays as it was.
void frmdists::activated() {
    distsenable->setChecked(model().condizioni.distsenable == 1);
}

// The value is stored before the box is cleared. Clearing a box that holds text runs this method
// again with an empty text, and the value dist_letta gives for that is the one that stays.
void frmdists::rangeChanged(forms::TextBox* box, std::size_t entry) {
    const DistLetta d = dist_letta(box->text().toStdString());
    model().condizioni.dist(static_cast<std::size_t>(sezcorr_), entry) = d.valore;
    if (d.svuota) box->clear();
}

// With no value from dist_passo the box keeps its text. Otherwise setText leads to rangeChanged(),
// which does the storing.
void frmdists::rangeStep(forms::TextBox* box, bool up) {
    if (const auto v = dist_passo(box->text().toStdString(), up)) box->setText(QString::number(*v));
}

} // namespace marbelo
