/*
 * Edits the percentage settings in the model: five ranges, the number of leading columns, the
 * exclusion flag and the two mode flags. The constructor lays out the controls, binds the check
 * boxes and gives each text box two things, a change handler that selects its mode and a
 * NumericBox rule that stores its number. Form_Load empties the boxes silently, fillControls then
 * writes the model's values into them, and settle takes the mode from the option buttons. Because
 * writing a box runs its handler, code that fills boxes has to guard the mode flags.
 */
#include "corvane/filters/ui/frmpicc.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/twips.h"
#include "vb/number.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace corvane {

namespace {

// The ranges, top to bottom inside their frame, which reaches down to the buttons' bottom edge.
constexpr int kRangeTopTw = 420;
// The fifth row starts at 420 + 4 * 465 = 2280 and its boxes end at 2580, within the frame's
// height of 2850.
constexpr int kRangeStepTw = 465;

// A flag counts as set at exactly 1; another non-zero byte reads as off.
bool isOne(Byte v) {
    return v == 1;
}

// A ticked check box drawn greyed: range 1 is always on.
QPixmap fixedTick(QWidget* w) {
    QStyleOptionButton o;
    o.initFrom(w);
    // Assigning the state replaces what initFrom took from the widget. State_Enabled is left out,
    // and that is what makes the style draw the tick greyed.
    o.state = QStyle::State_On;
    const int side = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    o.rect = QRect(0, 0, side, side);
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, w);
    return pm;
}

} // namespace

frmpicc::frmpicc(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmpicc"), 6975, 4095)) {
    SSPanel1 = framePanel();
    forms::label(SSPanel1, QString(), QStringLiteral("Percentuale min. rilevata:"), 240, 195);
    Label4 = forms::borderedLabel(SSPanel1, QStringLiteral("Label4"), QString(), 2220, 150, 1095, 300);
    forms::label(SSPanel1, QString(), QStringLiteral("Percentuale max. rilevata:"), 3540, 195);
    Label3 = forms::borderedLabel(SSPanel1, QStringLiteral("Label3"), QString(), 5520, 150, 1095, 300);
    for (QLabel* l : {Label4, Label3})
        forms::setBackColor(l, forms::vbColor(0x00E0E0E0));

    // The ranges: the option button stands over the frame's top edge as its title.
    Frame1 = forms::frame(SSPanel1, QStringLiteral("Frame1"), QString(), 240, 720, 3630, 2850);
    // Controls are numbered from 0 and the model's ranges from 1, so row i edits range r = i + 1.
    // In prange the second index is 1 for the lower bound, 2 for the upper bound and 3 for the
    // "On" switch.
    for (int i = 0; i <= 4; ++i) {
        const int top = kRangeTopTw + i * kRangeStepTw;
        forms::label(Frame1, QString(), QStringLiteral("Da:"), 240, top + 45);
        Text1.add(i, forms::textBox(Frame1, QString(), 600, top, 855, 300, 6));
        forms::label(Frame1, QString(), QStringLiteral("A:"), 1620, top + 45);
        Text2.add(i, forms::textBox(Frame1, QString(), 1920, top, 855, 300, 6));
        QCheckBox* on =
            Check1.add(i, forms::checkBox(Frame1, QString(), QStringLiteral("On"), 2970, top + 22, 585, 255));
        const auto r = static_cast<std::size_t>(i + 1);
        // The switch is kept as a Single beside the bounds, hence the comparison with 1.0f. r is
        // captured by value because the callbacks outlive the loop body.
        bindCheck(
            on, [r] { return model().prange(r, 3) == 1.0f ? 1 : 0; },
            [r](int v) { model().prange(r, 3) = static_cast<Single>(v); });
    }
    // The hidden box still exists and stays bound to range 1; it also supplies the style and
    // palette from which the picture is drawn.
    Check1[0]->setVisible(false);
    Picture1 = forms::label(Frame1, QStringLiteral("Picture1"), QString(), 2970, kRangeTopTw + 22, 255, 255);
    Picture1->setPixmap(fixedTick(Check1[0]));
    Option1 = forms::optionButton(SSPanel1, QStringLiteral("Option1"),
                                  QStringLiteral("Estrai per fasce di percentuale"), 360, 600, 2820, 255);

    Frame2 = forms::frame(SSPanel1, QStringLiteral("Frame2"), QString(), 4110, 720, 2595, 1035);
    forms::label(Frame2, QString(), QStringLiteral("Estrai prime"), 150, 480);
    Text3 = forms::textBox(Frame2, QStringLiteral("Text3"), 1065, 435, 765, 300, 7);
    forms::label(Frame2, QString(), QStringLiteral("colonne"), 1905, 480);
    Option2 = forms::optionButton(SSPanel1, QStringLiteral("Option2"), QStringLiteral("Prime N"), 4230, 600,
                                  1110, 255);
    // The buttons are siblings of the frames and overlap their top edges. The filled background
    // covers the frame line behind the caption, the size is cut to the text so no more of the line
    // is hidden than needed, and raising puts them above the frames.
    for (QRadioButton* o : {Option1, Option2}) {
        o->setAutoFillBackground(true);
        o->adjustSize();
        o->raise();
    }
    // This is done before the click handlers are attached, so the initial choice leaves the
    // model's mode flags alone.
    Option1->setChecked(true);
    forms::onClick(Option1, [this] { Option1_Click(); });
    forms::onClick(Option2, [this] { Option2_Click(); });

    Check2 = forms::checkBox(SSPanel1, QStringLiteral("Check2"),
                             QStringLiteral(" Escludi percentuali uguali"), 4110, 1950, 2595, 255);
    bindCheck(
        Check2, [] { return isOne(model().picc_escl) ? 1 : 0; },
        [](int v) { model().picc_escl = static_cast<Byte>(v); });

    Command3 = helpButton(SSPanel1, QStringLiteral("Command3"), 4110, 3225, 600, 345);
    Command2 = resetButton(SSPanel1, QStringLiteral("Command2"), 4800, 3225, 915, 345);
    Command1 = closeButton(SSPanel1, QStringLiteral("Command1"), 5805, 3225, 900, 345);

    // The boxes: a change selects the mode of its box first, whatever the text, then the box
    // rule stores a number of its range.
    const auto remember = [this](const QString& text) {
        // Text that is not a number, or that the Single type check refuses, is remembered as 0, so
        // recall has a number to give back in every case.
        double v = 0;
        if (!filters::NumericBox::value(text, v) ||
            !filters::NumericBox::typed(v, filters::NumericBox::Type::Single, v))
            v = 0;
        remembered_ = static_cast<Single>(v);
    };
    const auto recall = [this] { return QString::fromStdString(vb::plainSingle(remembered_)); };
    for (int i = 0; i <= 4; ++i) {
        const auto r = static_cast<std::size_t>(i + 1);
        // Field 1 is the lower bound and field 2 the upper, the same numbers prange uses as its
        // second index, so one rule serves both boxes of a row.
        for (int field = 1; field <= 2; ++field) {
            forms::TextBox* box = field == 1 ? Text1[i] : Text2[i];
            forms::onChange(box, [this] { Option1->setChecked(true); });
            auto* rule = new filters::NumericBox(box, 0, 100, filters::NumericBox::Type::Single);
            rule->remember = remember;
            rule->recall = recall;
            // r and field are captured by value, since both belong to loops that have ended when a
            // value arrives.
            rule->onValue = [r, field](double v) {
                model().prange(r, static_cast<std::size_t>(field)) = static_cast<Single>(v);
            };
        }
    }
    forms::onChange(Text3, [this] { Option2->setChecked(true); });
    // The upper limit is 0 for now; fillControls sets it to the model's n_int on each fill.
    picc_n_ = new filters::NumericBox(Text3, 0, 0, filters::NumericBox::Type::Whole);
    picc_n_->remember = remember;
    picc_n_->recall = recall;
    picc_n_->onValue = [](double v) { model().picc_n = static_cast<Long>(v); };

    setFillOn(FillOn::Activate);
}

void frmpicc::Form_Load() {
    // A window opened again starts from empty boxes, so filling each box is a change of it.
    for (int i = 0; i <= 4; ++i) {
        // Without the blockers, clearing would run the change handlers and switch the option
        // buttons. b1 and b2 end with each pass of the loop, while b3 below lasts until the
        // function returns and so covers the base class's Form_Load as well.
        const QSignalBlocker b1(Text1[i]), b2(Text2[i]);
        Text1[i]->clear();
        Text2[i]->clear();
    }
    const QSignalBlocker b3(Text3);
    Text3->clear();
    filters::FilterWindow::Form_Load();
}

void frmpicc::fillControls() {
    Module1& m = model();
    refresh_percentages(true);
    const AverageBounds bounds = average_bounds(m);
    Label3->setText(average_text(bounds.highest) + QStringLiteral(" %"));
    Label4->setText(average_text(bounds.lowest) + QStringLiteral(" %"));

    // The boxes' changes select modes: the flags as they were come back afterwards.
    const Byte mfasce = m.picc_mfasce, mprime = m.picc_mprime;
    // The range is set before Text3 is written, so the rule already knows the current n_int when
    // that change reaches it.
    picc_n_->setRange(0, m.n_int);
    for (int i = 0; i <= 4; ++i) {
        const auto r = static_cast<std::size_t>(i + 1);
        Text1[i]->setText(QString::fromStdString(vb::plainSingle(m.prange(r, 1))));
        Text2[i]->setText(QString::fromStdString(vb::plainSingle(m.prange(r, 2))));
    }
    Text3->setText(QString::number(m.picc_n));
    // The saved copies are tested, not the model, whose flags may have been changed by the boxes
    // just filled. The flags are written back last because checking a button can itself run a
    // click handler.
    if (isOne(mfasce)) Option1->setChecked(true);
    if (isOne(mprime)) Option2->setChecked(true);
    m.picc_mfasce = mfasce;
    m.picc_mprime = mprime;
}

// The two click handlers write both flags each time, so after a click exactly one mode is on.
void frmpicc::Option1_Click() {
    model().picc_mfasce = 1;
    model().picc_mprime = 0;
}

void frmpicc::Option2_Click() {
    model().picc_mfasce = 0;
    model().picc_mprime = 1;
}

// Works on the model alone. The ranges go back to 0..100, which spans everything the boxes accept,
// and the mode goes back to ranges.
void frmpicc::resetSettings() {
    Module1& m = model();
    for (std::size_t r = 1; r <= 5; ++r) {
        m.prange(r, 1) = 0.0f;
        m.prange(r, 2) = 100.0f;
        m.prange(r, 3) = 0.0f;
    }
    // This has to follow the loop, which has just switched all five ranges off; range 1 has no
    // visible switch with which the user could turn it on again.
    m.prange(1, 3) = 1.0f;
    m.picc_n = 0;
    m.picc_mfasce = 1;
    m.picc_mprime = 0;
    m.picc_escl = 0;
}

bool frmpicc::settle() {
    Module1& m = model();
    // Both flags are written, 0 as well as 1, so the stored mode follows the buttons whatever the
    // handlers left in the model.
    m.picc_mfasce = Option1->isChecked() ? 1 : 0;
    m.picc_mprime = Option2->isChecked() ? 1 : 0;
    return true;
}

} // namespace corvane
