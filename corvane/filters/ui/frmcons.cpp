/*
 * Edits the consecutiveness filter directly in the model: one 15-cell row per sign for the whole
 * column, one per band and sign, and the two ends of each band. The band boxes write to the model
 * as they change, while a sign button stores its index there and shows one of two points windows
 * built once with this window. Filling the boxes runs under upd_lock so that it does not count as
 * an edit. Settling refuses a reversed band, then switches off rows without values and finally a
 * filter with no row on.
 */
#include "corvane/filters/ui/frmcons.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/RunHistories.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/filters/ui/frmpti4.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmstcf.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {

// Each pair is a band's first and last match; together they cover 1 to 13 without gap or overlap.
constexpr int kDefaultBands[4][2] = {{1, 3}, {4, 6}, {7, 9}, {10, 13}};
constexpr int kBandTopTw = 540; // the first band row inside its frame
constexpr int kBandRowTw = 510;
const QString kBadData = QStringLiteral("C'è un errore nei dati immessi.");
const QString kSigns[3] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};

QColor face(bool on) {
    return on ? QColor(192, 192, 255) : forms::vbColor(0x8000000F);
}

// True when a row of 15 cells allows some value (cells 1 to 14).
template <class Row> bool allows(Row cell) {
    // Cell 15 is left out because it holds the row's "On": a row with nothing else set allows no
    // value.
    for (std::size_t k = 1; k <= 14; ++k)
        if (cell(k) == 1) return true;
    return false;
}

} // namespace

frmcons::frmcons(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmcons"), 4680, 4065)) {
    SSPanel1 = framePanel();
    Frame5 = forms::frame(SSPanel1, QStringLiteral("Frame5"), QStringLiteral("Generali"), 120, 60, 3150, 780);
    Label3 =
        forms::label(Frame5, QStringLiteral("Label3"), QStringLiteral("(Da 1 a 13)"), 150, 330, 1200, 255);
    Label3->setFont(forms::boldFont());
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = Command3.add(
            i, forms::commandButton(Frame5, QString(), kSigns[i], QString(), 1620 + i * 510, 270, 450, 345));
        forms::onClick(b, [this, i] { Command3_Click(i); });
    }

    Frame1 =
        forms::frame(SSPanel1, QStringLiteral("Frame1"), QStringLiteral("A fasce"), 120, 900, 3150, 2580);
    Label1 = forms::label(Frame1, QStringLiteral("Label1"), QStringLiteral("Da:"), 150, 270, 400, 225);
    Label2 = forms::label(Frame1, QStringLiteral("Label2"), QStringLiteral("A:"), 870, 270, 400, 225);
    for (int b = 1; b <= 4; ++b) {
        // The choice yields a reference to the member array itself, so the controls added below
        // are the ones bandBox and bandSpin find later.
        forms::ControlArray<forms::MaskEdBox>& boxes = b == 1   ? text1
                                                       : b == 2 ? text2
                                                       : b == 3 ? text3
                                                                : text4;
        forms::ControlArray<forms::UpDown>& spins = b == 1   ? UpDown1
                                                    : b == 2 ? UpDown2
                                                    : b == 3 ? UpDown3
                                                             : UpDown4;
        // Band 3, for example, stands at 540 + 2 * 510 = 1560 twips.
        const int top = kBandTopTw + (b - 1) * kBandRowTw;
        for (int f = 0; f <= 1; ++f) {
            forms::SpinBox s =
                forms::spinBox(Frame1, QString(), QString(), 150 + f * 720, top, 360, 300, 240, 1, 13);
            boxes.add(f, s.box);
            spins.add(f, s.spin);
            // Control indexes run from 0, fields from 1: the "Da:" box is index 0 and field 1.
            connect(s.box, &QLineEdit::textChanged, this, [this, b, f] { band_Change(b, f + 1); });
            connect(s.spin, &forms::UpDown::change, this, [this, b] { spin_Change(b); });
        }
        for (int s = 0; s < 3; ++s) {
            // Buttons are numbered band by band: "X" of band 2 is 3 * 1 + 1 = 4, and its row in
            // cons_pti is one more, 5.
            const int index = 3 * (b - 1) + s;
            // The button is 345 high and the box 300, so starting 22 higher centres it on the box.
            QPushButton* button =
                Command2.add(index, forms::commandButton(Frame1, QString(), kSigns[s], QString(),
                                                         1620 + s * 510, top - 22, 450, 345));
            forms::onClick(button, [this, index] { Command2_Click(index); });
        }
    }

    const FilterWindowInfo& info = filter_window(QStringLiteral("frmcons"));
    Shape1 = new QFrame(SSPanel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, 3390, 120, 1110, 3360);
    Check12 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, 3510, 300, 900, 255);
    bindEnable(
        Check12, [] { return model().cons_on; }, [](int v) { model().cons_on = static_cast<Byte>(v); });
    Command7 = helpButton(SSPanel1, QStringLiteral("Command7"), 3510, 750, 870, 345);
    Command6 = historyButton(SSPanel1, info.historyButton, history_picture(), 3510, 1200, 870, 600);
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), 3510, 1950, 870, 345);
    Command5 = closeButton(SSPanel1, QStringLiteral("Command5"), 3510, 2970, 870, 345);

    general_ = std::make_unique<frmpti4>(this);
    band_ = std::make_unique<frmpti3>(this);
    addPointsWindow(general_.get());
    addPointsWindow(band_.get());
}

// The unique_ptr members need the complete window types to delete them, and the header only
// forward-declares those.
frmcons::~frmcons() = default;

// Expects b from 1 to 4 and field 1 or 2; there is no check, and any other b falls through to the
// fourth band.
forms::MaskEdBox* frmcons::bandBox(int b, int field) {
    forms::ControlArray<forms::MaskEdBox>& boxes = b == 1 ? text1 : b == 2 ? text2 : b == 3 ? text3 : text4;
    return boxes[field - 1];
}

forms::UpDown* frmcons::bandSpin(int b, int field) {
    forms::ControlArray<forms::UpDown>& spins = b == 1   ? UpDown1
                                                : b == 2 ? UpDown2
                                                : b == 3 ? UpDown3
                                                         : UpDown4;
    return spins[field - 1];
}

void frmcons::paintSignButton(int index) {
    forms::setBackColor(Command3[index],
                        face(model().cons_gen(static_cast<std::size_t>(index + 1), 15) == 1));
}

void frmcons::paintSignButtons() {
    for (int i = 0; i < 3; ++i)
        paintSignButton(i);
}

void frmcons::paintBandButtons() {
    for (int i = 0; i < 12; ++i)
        forms::setBackColor(Command2[i], face(model().cons_pti(static_cast<std::size_t>(i + 1), 15) == 1));
}

void frmcons::Form_Load() {
    // Every load starts the spinners at their design range, whatever minimum the last edits set.
    for (int b = 1; b <= 4; ++b)
        for (int f = 1; f <= 2; ++f)
            bandSpin(b, f)->setRange(1, 13);
    filters::FilterWindow::Form_Load();
}

void frmcons::fillControls() {
    Module1& m = model();
    // setText fires textChanged, and band_Change returns at once while the lock is held; without
    // it, filling the boxes would write back to the model.
    forms::UpdateLock lock(m.upd_lock);
    for (int b = 1; b <= 4; ++b)
        for (int f = 1; f <= 2; ++f)
            bandBox(b, f)->setText(
                QString::number(m.cons_fasce(static_cast<std::size_t>(b), static_cast<std::size_t>(f))));
    paintSignButtons();
    paintBandButtons();
}

void frmcons::band_Change(int b, int field) {
    Module1& m = model();
    if (m.upd_lock != 0) return;
    const int value = bandBox(b, field)->cappedValue(13);
    // The model is updated on each edit, which is why settle checks the bands there and does not
    // read the boxes.
    m.cons_fasce(static_cast<std::size_t>(b), static_cast<std::size_t>(field)) = static_cast<Byte>(value);
    // The "to" spinner does not step below the "from" value (a refused minimum is ignored).
    if (field == 1) bandSpin(b, 2)->setMinimum(value);
}

// Runs for either spinner of the band but limits just the "to" one. "Da:" can still be raised
// above "A:", which settle catches.
void frmcons::spin_Change(int b) {
    bandSpin(b, 2)->setMinimum(bandSpin(b, 1)->value());
}

void frmcons::Command3_Click(int index) {
    // Set before the window is shown, since it tells which sign was chosen. It is the button's 0
    // to 2, one less than the row in cons_gen.
    model().k = static_cast<Byte>(index);
    // Shown again, an open window shows the newly chosen row.
    general_->markInactive();
    forms::showAndActivate(general_.get());
}

void frmcons::Command2_Click(int index) {
    // Holds band and sign in one number from 0 to 11: 4 is band 2 (4 / 3 = 1, counted from 0) and
    // sign "X" (remainder 1).
    model().idx_ptifasce = static_cast<Integer>(index);
    band_->markInactive();
    forms::showAndActivate(band_.get());
}

void frmcons::resetSettings() {
    Module1& m = model();
    for (std::size_t s = 1; s <= 3; ++s)
        for (std::size_t k = 1; k <= 15; ++k)
            m.cons_gen(s, k) = 0;
    for (int b = 1; b <= 4; ++b) {
        for (int f = 1; f <= 2; ++f)
            m.cons_fasce(static_cast<std::size_t>(b), static_cast<std::size_t>(f)) =
                static_cast<Byte>(kDefaultBands[b - 1][f - 1]);
        // Set directly because refilling the boxes under the lock keeps band_Change from doing it;
        // a minimum left from an earlier edit could lie above the default end.
        bandSpin(b, 2)->setMinimum(kDefaultBands[b - 1][0]);
    }
    for (std::size_t r = 1; r <= 12; ++r)
        for (std::size_t k = 1; k <= 15; ++k)
            m.cons_pti(r, k) = 0;
    m.cons_on = 0;
}

bool frmcons::settle() {
    Module1& m = model();
    // Checked before anything is changed, so a refusal leaves rows and flags as they were. Equal
    // ends pass: 5 to 5 is a band of one match.
    for (std::size_t b = 1; b <= 4; ++b)
        if (m.cons_fasce(b, 1) > m.cons_fasce(b, 2)) {
            warn(kBadData);
            return false;
        }
    bool anyOn = false;
    for (std::size_t s = 1; s <= 3; ++s) {
        // Clearing comes before the test of "On" on the next line; otherwise a row with "On" set
        // but no values would keep the whole filter enabled.
        if (!allows([&](std::size_t k) { return m.cons_gen(s, k); })) m.cons_gen(s, 15) = 0;
        anyOn = anyOn || m.cons_gen(s, 15) == 1;
    }
    // The band rows follow the same rule and share anyOn, so a single row left on, general or
    // band, keeps the filter enabled.
    for (std::size_t r = 1; r <= 12; ++r) {
        if (!allows([&](std::size_t k) { return m.cons_pti(r, k); })) m.cons_pti(r, 15) = 0;
        anyOn = anyOn || m.cons_pti(r, 15) == 1;
    }
    if (!anyOn) {
        Check12->setChecked(false);
        m.cons_on = 0;
    }
    return true;
}

void frmcons::history() {
    history_chart(this, chart_, [] {
        Module1& m = model();
        return consecutiveness_bands_history(m, history_source(m));
    });
}

} // namespace corvane
