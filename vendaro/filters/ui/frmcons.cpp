/*
 * Edits four bands of positions with a row of admitted values for each band and sign, and one
 * general row for each sign. Band bounds reach the model at each change of a box, while the sign
 * buttons open a points window on their row and are repainted through the callback given to it.
 * When the window closes, settle raises low bounds, refuses bands whose bounds are crossed,
 * switches off rows that admit nothing and at last clears the enable flag if no row is left on.
 */
#include "vendaro/filters/ui/frmcons.h"

#include "dialogs/messages.h"
#include "filters/history.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/RunHistories.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/filters/ui/PointsWindows.h"
#include "vendaro/outputs/ui/BandCharts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace vendaro {

namespace {

// Lowest and highest position of each band, both included: four runs of three that cover positions
// 1 to 12 without overlap.
constexpr Byte kDefaultBands[4][2] = {{1, 3}, {4, 6}, {7, 9}, {10, 12}};
const QString kSigns[4] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("M")};
constexpr int kBandTopTw = 330;
constexpr int kBandRowTw = 540;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

void paint(QPushButton* b, bool on) {
    forms::setBackColor(b, on ? filters::tickedColour() : forms::vbColor(0x8000000F));
}

} // namespace

frmcons::frmcons(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmcons"), 6345, 3150)) {
    SSPanel1 = framePanel();
    Frame1 = forms::frame(SSPanel1, QStringLiteral("Frame1"), QStringLiteral("A fasce"), 120, 60, 3720, 2580);
    // Lets the loop reach the four separate control arrays by number. Bands count from 1, these
    // tables from 0, hence b - 1.
    forms::ControlArray<forms::MaskEdBox>* boxes[4] = {&Text1, &Text2, &Text3, &Text4};
    forms::ControlArray<forms::UpDown>* spins[4] = {&UpDown1, &UpDown2, &UpDown3, &UpDown4};
    for (int b = 1; b <= 4; ++b) {
        const int top = kBandTopTw + (b - 1) * kBandRowTw;
        for (int i = 0; i <= 1; ++i) {
            const forms::SpinBox s =
                forms::spinBox(Frame1, QString(), QString(), 150 + i * 720, top + 75, 360, 300, 240, 1, 12);
            s.box->setFont(forms::font(QStringLiteral("Times New Roman"), 10));
            boxes[b - 1]->add(i, s.box);
            spins[b - 1]->add(i, s.spin);
            forms::onChange(s.box, [this, b, i] { band_Change(b, i); });
            // Holds the upper spinner at or above the lower one: with 5 below, the upper one
            // starts at 5. Either spinner of the band triggers it. settle still tests the stored
            // bounds when the window closes.
            connect(s.spin, &forms::UpDown::change, this,
                    [this, b] { bandSpin(b, 1)->setMinimum(bandSpin(b, 0)->value()); });
        }
        for (int s = 0; s < 4; ++s) {
            // Numbers the buttons 0 to 15, band by band: the third band's sign "1" gets 4 * 2 + 1
            // = 9. Its row in the model is one higher, 10.
            const int index = 4 * (b - 1) + s;
            QPushButton* button =
                Command2.add(index, forms::commandButton(Frame1, QString(), kSigns[s], QString(),
                                                         1650 + s * 480, top, 450, 450));
            forms::onClick(button, [this, index] { Command2_Click(index); });
        }
    }

    Frame5 =
        forms::frame(SSPanel1, QStringLiteral("Frame5"), QStringLiteral("Generali"), 3960, 60, 2130, 840);
    for (int s = 0; s < 4; ++s) {
        QPushButton* button = Command3.add(
            s, forms::commandButton(Frame5, QString(), kSigns[s], QString(), 135 + s * 480, 270, 450, 450));
        forms::onClick(button, [this, s] { Command3_Click(s); });
    }

    Frame2 = forms::frame(SSPanel1, QStringLiteral("Frame2"), QString(), 3960, 960, 2130, 1680);
    Check12 = enableToggle(Frame2, QStringLiteral("Check12"), 135, 210, 1860, 405);
    bindEnable(
        Check12, [] { return model().cons_on; }, [](int v) { model().cons_on = static_cast<Byte>(v); });
    Command1 = resetButton(Frame2, QStringLiteral("Command1"), 135, 720, 900, 405);
    Command4 = helpButton(Frame2, QStringLiteral("Command4"), 1095, 720, 900, 405);
    Command6 = historyButton(Frame2, QStringLiteral("Command6"), history_picture(), 135, 1170, 900, 405);
    Command5 = closeButton(Frame2, QStringLiteral("Command5"), 1095, 1170, 900, 405);
}

// Both are QPointers, so a points window that was never opened or has already gone is null and its
// delete does nothing.
frmcons::~frmcons() {
    delete band_;
    delete sign_;
}

forms::MaskEdBox* frmcons::bandBox(int band, int index) const {
    const forms::ControlArray<forms::MaskEdBox>* boxes[4] = {&Text1, &Text2, &Text3, &Text4};
    return (*boxes[band - 1])[index];
}

forms::UpDown* frmcons::bandSpin(int band, int index) const {
    const forms::ControlArray<forms::UpDown>* spins[4] = {&UpDown1, &UpDown2, &UpDown3, &UpDown4};
    return (*spins[band - 1])[index];
}

PointsRow* frmcons::bandPoints() const {
    return band_.data();
}

PointsRow* frmcons::signPoints() const {
    return sign_.data();
}

void frmcons::band_Change(int band, int index) {
    // No band reaches past the last position.
    model().cons_fasce(at(band), at(index + 1)) = static_cast<Byte>(bandBox(band, index)->cappedValue(12));
}

// Entry 14 of a row is its on flag, apart from entries 1 to 13 that hold the admitted values.
// Buttons count from 0 and model rows from 1, hence i + 1.
void frmcons::paintButtons() {
    const Module1& m = model();
    for (int i = 0; i < 16; ++i)
        paint(Command2[i], m.cons_ptifasce(at(i + 1), 14) == 1);
    for (int i = 0; i < 4; ++i)
        paint(Command3[i], m.cons_ptigen(at(i + 1), 14) == 1);
}

void frmcons::Form_Load() {
    // Every load starts the spinners at their design range, whatever minimum the last edits set.
    for (int b = 1; b <= 4; ++b)
        for (int i = 0; i <= 1; ++i)
            bandSpin(b, i)->setRange(1, 12);
    filters::FilterWindow::Form_Load();
}

void frmcons::fillControls() {
    // The lower bounds of all four bands are written before the upper ones, since a lower
    // spinner's value sets the minimum of its upper one.
    for (int i = 0; i <= 1; ++i)
        for (int b = 1; b <= 4; ++b) {
            forms::MaskEdBox* box = bandBox(b, i);
            box->setText(QString::number(model().cons_fasce(at(b), at(i + 1))));
            // The box's change has stored the bound: a bound of 0 is shown and stored as 1.
            if (box->value() == 0) box->setText(QStringLiteral("1"));
        }
    paintButtons();
}

void frmcons::Command2_Click(int index) {
    // Set before the points window is made or shown, as it names the row to edit. It counts from 0
    // like the buttons, while the callback's rows count from 1, so row 1 repaints button 0.
    model().idx_ptifasce = static_cast<Integer>(index);
    if (!band_) {
        band_ = band_points(this, [this](int row, bool on) { paint(Command2[row - 1], on); });
        addPointsWindow(band_);
    }
    // Shown again, an open window shows the newly chosen row.
    band_->markInactive();
    forms::showAndActivate(band_);
}

void frmcons::Command3_Click(int index) {
    // Works as in Command2_Click, on the general rows: four of them, one for each sign.
    model().idx_ptigen = static_cast<Integer>(index);
    if (!sign_) {
        sign_ = sign_points(this, [this](int row, bool on) { paint(Command3[row - 1], on); });
        addPointsWindow(sign_);
    }
    sign_->markInactive();
    forms::showAndActivate(sign_);
}

void frmcons::resetSettings() {
    Module1& m = model();
    // The zeros cover entry 14 as well, so every row is switched off along with its values.
    m.cons_ptigen.fill(0);
    m.cons_ptifasce.fill(0);
    for (std::size_t b = 1; b <= 4; ++b)
        for (std::size_t k = 1; k <= 2; ++k)
            m.cons_fasce(b, k) = kDefaultBands[b - 1][k - 1];
    m.cons_on = 0;
}

bool frmcons::settle() {
    Module1& m = model();
    // Comes before the crossing test, so a band stored as 0 and 0 becomes 1 and 0 and is then
    // refused as crossed.
    for (std::size_t b = 1; b <= 4; ++b)
        if (m.cons_fasce(b, 1) < 1) m.cons_fasce(b, 1) = 1;
    for (std::size_t b = 1; b <= 4; ++b)
        if (m.cons_fasce(b, 1) > m.cons_fasce(b, 2)) {
            // Shows the stored bounds, those just raised included, before the message; false then
            // reports that the settings were not accepted.
            fillControls();
            dialogs::warn(QStringLiteral("C'è un errore nei dati immessi."));
            return false;
        }
    // A row on that admits none of the values 0..12 (its entries 1..13) goes off.
    const bool general =
        filters::settleSignRows(4, 1, 13, [&](int s, int k) -> Byte& { return m.cons_ptigen(at(s), at(k)); });
    // Both results are worked out before they are tested. Joined in one condition, a general row
    // left on would skip the second call, and band rows that admit nothing would stay on.
    const bool bands = filters::settleSignRows(
        16, 1, 13, [&](int r, int k) -> Byte& { return m.cons_ptifasce(at(r), at(k)); });
    // One row still on, general or band, is enough to keep the filter enabled.
    if (!general && !bands) {
        Check12->setChecked(false);
        m.cons_on = 0;
    }
    return true;
}

// The count takes the bands from the model, which band_Change updates at each edit, so new bounds
// count without closing the window first.
void frmcons::history() {
    filters::historyChart(this, chart_, [] {
        Module1& m = model();
        return static_cast<long long>(consecutiveness_bands_history(m, history_source(m)));
    });
}

} // namespace vendaro
