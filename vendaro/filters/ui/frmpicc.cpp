/*
 * Builds a window of ten rows, each with two number boxes and a switch, over the table picc_fasce
 * of the shared model. The constructor ties boxes and switches to the model through callbacks, so
 * an edit needs no separate save step; fillControls goes the other way and writes the model into
 * the boxes. Row i of the controls, counted from 0, is band i + 1 of the table, whose fields 1 and
 * 2 are the bounds and 3 the switch. showBandState redraws what depends on the switches, so it has
 * to follow a change of them.
 */
#include "vendaro/filters/ui/frmpicc.h"

#include "filters/numericbox.h"
#include "forms/controls.h"
#include "forms/twips.h"
#include "vb/number.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/filters/Percentages.h"
#include "vendaro/filters/ui/FilterFrames.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>

#include <cmath>

namespace vendaro {

namespace {

// Row i stands at 450 + 360 * i twips: the first at 450, the last (i = 9) at 3690, where a box 315
// high ends at 4005, still inside the 4290 of Frame3.
constexpr int kRowTopTw = 450;
constexpr int kRowStepTw = 360;

// A check box drawn ticked or not with its caption, as band 1's fixed switch shows.
QPixmap switchPicture(QWidget* w, bool on) {
    const QString caption = on ? QStringLiteral("On") : QStringLiteral("Off");
    const int side = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    const QFontMetrics fm(w->font());
    // The indicator, a gap of 4 pixels, the caption and 2 spare pixels. The text rectangle below
    // starts at the same side + 4, so the gap has to change in both places.
    const int width = side + 4 + fm.horizontalAdvance(caption) + 2;
    const int height = std::max(side, fm.height());
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QStyleOptionButton o;
    o.initFrom(w);
    o.state = (on ? QStyle::State_On : QStyle::State_Off) | QStyle::State_Enabled;
    // Centres the indicator when the text is the taller of the two: side 13 in height 17 puts it 2
    // pixels down.
    o.rect = QRect(0, (height - side) / 2, side, side);
    w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, w);
    p.setFont(w->font());
    p.drawText(QRect(side + 4, 0, width - side - 4, height), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return pm;
}

QString bound_text(Single v) {
    return QString::fromStdString(vb::plainSingle(v));
}

} // namespace

frmpicc::frmpicc(Frmbase* main)
    : filters::FilterWindow(main, filter_frame_client(QStringLiteral("frmpicc"), 6195, 5010)) {
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QString(), 105, 30, 5985, 4815);
    Frame3 = forms::frame(Frame1, QStringLiteral("Frame3"), QStringLiteral("Estrai per fasce di percentuale"),
                          180, 285, 3405, 4290);
    // Keeps the number a box holds so that recall can give it back. A text that is no number, or
    // one that does not pass as a Single, is kept as 0. The one field val_prec_ serves all twenty
    // boxes, which works because only one box has the focus at a time.
    const auto remember = [this](const QString& text) {
        double v = 0;
        if (!filters::NumericBox::value(text, v) ||
            !filters::NumericBox::typed(v, filters::NumericBox::Type::Single, v))
            v = 0;
        val_prec_ = static_cast<Single>(v);
    };
    for (int i = 0; i <= 9; ++i) {
        const int top = kRowTopTw + i * kRowStepTw;
        const auto b = static_cast<std::size_t>(i + 1);
        forms::label(Frame3, QStringLiteral("Label5_%1").arg(i), QStringLiteral("Da:"), 270, top + 45);
        forms::TextBox* lo = Text1.add(i, forms::textBox(Frame3, QString(), 600, top, 660, 315, 6));
        forms::label(Frame3, QStringLiteral("Label6_%1").arg(i), QStringLiteral("A:"), 1395, top + 45);
        forms::TextBox* hi = Text2.add(i, forms::textBox(Frame3, QString(), 1620, top, 660, 315, 6));
        QCheckBox* on =
            Check1.add(i, forms::checkBox(Frame3, QString(), QStringLiteral("Off"), 2610, top, 555, 330));
        filters::drawAsToggle(on);
        filters::onOffCaption(on);
        // The switch is stored as a Single, so it is rounded before the test: 0.9 reads as on, 0.2
        // and 2 as off.
        bindCheck(
            on, [b] { return std::lround(model().picc_fasce(b, 3)) == 1 ? 1 : 0; },
            [this, b](int v) {
                // The model is written first, because showBandState draws from the model and not
                // from the check box.
                model().picc_fasce(b, 3) = static_cast<Single>(v);
                showBandState();
            });
        int field = 1;
        for (forms::TextBox* box : {lo, hi}) {
            auto* rule = new filters::NumericBox(box, 0, 100, filters::NumericBox::Type::Single);
            rule->remember = remember;
            rule->recall = [this] { return bound_text(val_prec_); };
            // f is a copy taken now. The variable field moves on to 2 for the upper box, and a
            // reference to it would dangle once the constructor has ended.
            rule->onValue = [b, f = static_cast<std::size_t>(field)](double v) {
                model().picc_fasce(b, f) = static_cast<Single>(v);
            };
            // A text that is no number stores nothing and stays, until the box is left.
            rule->onText = [] {};
            ++field;
        }
    }
    // The check box of band 1 exists and is bound like the others, which keeps index i and band i
    // + 1 in step; it is only hidden, and Image1 stands in its place.
    Check1[0]->setVisible(false);
    Image1 = forms::label(Frame3, QStringLiteral("Image1"), QString(), 2520, 420, 630, 330);
    Label7 = forms::label(Frame1, QStringLiteral("Label7"), QStringLiteral("Nessuna fascia attiva"), 3675,
                          2760, 2115, 255);
    forms::setForeColor(Label7, QColor(255, 0, 0));
    Label7->setAlignment(Qt::AlignCenter);

    Frame2 = forms::frame(Frame1, QStringLiteral("Frame2"), QStringLiteral("Limiti"), 3675, 285, 2115, 1755);
    forms::label(Frame2, QStringLiteral("Label2"), QStringLiteral("Percentuale min. rilevata:"), 150, 300);
    Label4 = forms::borderedLabel(Frame2, QStringLiteral("Label4"), QString(), 150, 555, 1815, 300);
    forms::label(Frame2, QStringLiteral("Label1"), QStringLiteral("Percentuale max. rilevata:"), 150, 990);
    Label3 = forms::borderedLabel(Frame2, QStringLiteral("Label3"), QString(), 150, 1245, 1815, 300);
    for (QLabel* l : {Label4, Label3}) {
        forms::setBackColor(l, QColor(224, 224, 224));
        l->setAlignment(Qt::AlignCenter);
    }

    // The caption wraps where its blanks stand, on two lines of the box's width.
    Check2 = forms::checkBox(Frame1, QStringLiteral("Check2"), QStringLiteral(" Escludi percentuali\nuguali"),
                             4005, 2205, 1785, 450);
    filters::tintWhenTicked(Check2);
    bindCheck(
        Check2, [] { return model().picc_nouguali == 1 ? 1 : 0; },
        [](int v) { model().picc_nouguali = static_cast<Byte>(v); });

    Command3 = helpButton(Frame1, QStringLiteral("Command3"), 4140, 3090, 1455, 345);
    Command2 = resetButton(Frame1, QStringLiteral("Command2"), 4140, 3525, 1455, 345);
    Command1 = closeButton(Frame1, QStringLiteral("Command1"), 4140, 3915, 1455, 345);

    setFillOn(FillOn::Activate);
}

void frmpicc::fillControls() {
    Module1& m = model();
    // These calls come before column_bounds, which takes its figures from the same model.
    m.base_scan();
    picc_leggi();
    m.base_perc();
    const filters::AverageBounds bounds = column_bounds(m);
    Label3->setText(QString::fromStdString(filters::averageText(bounds.highest)) + QStringLiteral(" %"));
    Label4->setText(QString::fromStdString(filters::averageText(bounds.lowest)) + QStringLiteral(" %"));
    for (int i = 0; i <= 9; ++i) {
        const auto b = static_cast<std::size_t>(i + 1);
        // Filling a box is a change of it, which stores the same value again.
        Text1[i]->setText(bound_text(m.picc_fasce(b, 1)));
        Text2[i]->setText(bound_text(m.picc_fasce(b, 2)));
    }
    showBandState();
}

void frmpicc::showBandState() {
    const Module1& m = model();
    // The same rounding as in the binding of the switches, so that picture and check boxes agree
    // on what counts as on.
    Image1->setPixmap(switchPicture(Image1, std::lround(m.picc_fasce(1, 3)) == 1));
    Label7->setVisible(!any_band_on(m));
}

void frmpicc::resetSettings() {
    // The limits are not recomputed: the filling that follows shows the same ones.
    reset_bands(model());
}

} // namespace vendaro
