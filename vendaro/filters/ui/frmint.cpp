/*
 * Ties the interruptions window's boxes, spinners and switches to the model. The constructor
 * builds the general line and four band lines and gives each box a handler that stores its value
 * as it changes. Data flows back through showBands, while the busy flag keeps every box handler
 * but the general maximum's from storing. On closing, settle repairs, checks and may refuse the
 * limits. Bands count from 0 in the controls and from 1 in int_fasce, whose columns 1 to 5 hold
 * first position, last position, least count, greatest count and switch.
 */
#include "vendaro/filters/ui/frmint.h"

#include "dialogs/messages.h"
#include "filters/bandlines.h"
#include "filters/history.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/RunHistories.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/outputs/ui/BandCharts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vendaro {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// A cell that holds no number reads as 0, so callers can compare and show it without a test of
// their own; a fraction is cut off toward zero.
int whole(const Variant& v) {
    return v.isNumeric() ? static_cast<int>(v.toDouble()) : 0;
}

} // namespace

frmint::frmint(Frmbase* main)
    : filters::FilterWindow(main, filter_frame(QStringLiteral("frmint"), 7755, 3510)) {
    SSPanel1 = framePanel();
    Frame5 =
        forms::frame(SSPanel1, QStringLiteral("Frame5"), QStringLiteral("Generali"), 150, 180, 5910, 780);
    const filters::GeneralLine general =
        filters::generalLine(Frame5, {QStringLiteral("Text6"), QStringLiteral("text9")},
                             {QStringLiteral("UpDown4"), QStringLiteral("UpDown6")}, 11,
                             QStringLiteral("Check4"), QStringLiteral("Off"));
    for (int i = 0; i < 2; ++i)
        Label11.add(i, general.labels[i]);
    Text6 = general.least.box;
    UpDown4 = general.least.spin;
    text9 = general.most.box;
    UpDown6 = general.most.spin;
    Check4 = general.on;
    filters::onOffCaption(Check4);
    filters::tintWhenTicked(Check4);
    bindCheck(
        Check4, [] { return model().int_gen; }, [](int v) { model().int_gen = static_cast<Byte>(v); });

    Frame4 =
        forms::frame(SSPanel1, QStringLiteral("Frame4"), QStringLiteral("A fasce"), 150, 1020, 5910, 1980);
    forms::ControlArray<QLabel>* labels[4] = {&Label9, &Label10, &Label12, &Label13};
    forms::ControlArray<forms::MaskEdBox>* boxes[4] = {&Text4, &Text5, &Text7, &Text8};
    forms::ControlArray<forms::UpDown>* spins[4] = {&UpDown1, &UpDown2, &UpDown3, &UpDown5};
    // The handlers ask for the flag at each change instead of keeping its value from construction,
    // so fillControls and settle can suspend storing just for the length of a fill.
    const auto busy = [] { return model().busy; };
    for (int k = 0; k < 4; ++k) {
        const filters::BandLine line = filters::bandLine(Frame4, k, 12, 11, QStringLiteral("Off"));
        for (int i = 0; i < 4; ++i) {
            labels[i]->add(k, line.labels[i]);
            boxes[i]->add(k, line.boxes[i].box);
            spins[i]->add(k, line.boxes[i].spin);
        }
        QCheckBox* on = Check5.add(k, line.on);
        filters::onOffCaption(on);
        filters::tintWhenTicked(on);
        bindCheck(
            on, [k] { return whole(model().int_fasce(at(k + 1), 5)); },
            [k](int v) { model().int_fasce(at(k + 1), 5) = v; });

        // Builds the store for one column of this band: with k = 2, field(3) writes int_fasce(3,
        // 3), the least count of the third band. Both numbers are captured by value because the
        // handlers run after the loop has ended.
        const auto field = [k](int f) { return [k, f](int v) { model().int_fasce(at(k + 1), at(f)) = v; }; };
        // A new first position also becomes the floor of the last position's spinner: "Da:" 5 sets
        // the minimum of UpDown2 to 5. The store of Text5 is given a cap but no floor, so the
        // order of the two is checked again in settle.
        filters::storeCapped(Text4[k], 12, busy, field(1), [this, k](int v) { UpDown2[k]->setMinimum(v); });
        filters::storeCapped(Text5[k], 12, busy, field(2));
        filters::storeCapped(Text7[k], 11, busy, field(3), [this, k](int v) { UpDown5[k]->setMinimum(v); });
        filters::storeCapped(Text8[k], 11, busy, field(4));
        filters::followMinimum(UpDown1[k], UpDown2[k]);
        filters::followMinimum(UpDown3[k], UpDown5[k]);
    }
    filters::storeCapped(
        Text6, 11, busy, [](int v) { model().int_min = static_cast<Byte>(v); },
        [this](int v) { UpDown6->setMinimum(v); });
    // Kept as the window always did: the general maximum stores also while the window fills it.
    filters::storeCapped(text9, 12, {}, [](int v) { model().int_max = static_cast<Byte>(v); });
    filters::followMinimum(UpDown4, UpDown6);

    Check3 = enableToggle(SSPanel1, QStringLiteral("Check3"), 6240, 270, 1215, 405);
    bindEnable(
        Check3, [] { return model().int_on; }, [](int v) { model().int_on = static_cast<Byte>(v); });
    Command3 = helpButton(SSPanel1, QStringLiteral("Command3"), 6240, 1020, 1215, 405);
    Command6 = historyButton(SSPanel1, QStringLiteral("Command6"), history_picture(), 6240, 1500, 1215, 525);
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), 6240, 2100, 1215, 405);
    Command2 = closeButton(SSPanel1, QStringLiteral("Command2"), 6240, 2580, 1215, 405);
}

// Defined here because the header only declares frmstif, and unique_ptr needs the complete type to
// delete the chart window.
frmint::~frmint() = default;

void frmint::Form_Load() {
    // Every load starts the spinners at their design ranges, whatever minimums the last edits set.
    for (int k = 0; k < 4; ++k) {
        UpDown1[k]->setRange(1, 12);
        UpDown2[k]->setRange(1, 12);
        UpDown3[k]->setRange(0, 11);
        UpDown5[k]->setRange(0, 11);
    }
    UpDown4->setRange(0, 11);
    UpDown6->setRange(0, 11);
    // The base load comes last, so whatever it does with the boxes starts from the ranges set
    // above.
    filters::FilterWindow::Form_Load();
}

// Copies the limits from the model to the boxes; the switches are not touched. Callers raise busy
// first, otherwise each setText would run the store handlers in the middle of the fill.
void frmint::showBands() {
    const Module1& m = model();
    for (int k = 0; k < 4; ++k) {
        const std::size_t b = at(k + 1);
        Text5[k]->setText(QString::number(whole(m.int_fasce(b, 2))));
        Text4[k]->setText(QString::number(whole(m.int_fasce(b, 1))));
        Text8[k]->setText(QString::number(whole(m.int_fasce(b, 4))));
        Text7[k]->setText(QString::number(whole(m.int_fasce(b, 3))));
    }
    Text6->setText(QString::number(m.int_min));
    text9->setText(QString::number(m.int_max));
}

void frmint::fillControls() {
    Module1& m = model();
    m.busy = true;
    showBands();
    m.busy = false;
}

// Each row of the table is one band in the column order of int_fasce, shifted down by one: b = 4,
// k = 4 takes bands[3][3], the greatest count 3 of positions 10 to 12. Only the model is written
// here.
void frmint::resetSettings() {
    static const int bands[4][5] = {{1, 3, 0, 2, 0}, {4, 6, 0, 2, 0}, {7, 9, 0, 2, 0}, {10, 12, 0, 3, 0}};
    Module1& m = model();
    for (std::size_t b = 1; b <= 4; ++b)
        for (std::size_t k = 1; k <= 5; ++k)
            m.int_fasce(b, k) = bands[b - 1][k - 1];
    m.int_min = 0;
    m.int_max = 12;
    m.int_gen = 0;
    m.int_on = 0;
}

// Returns false to keep the window open. Raising the first positions must precede the checks: with
// "Da:" and "A:" both 0 the band would pass as 0 to 0, but after the raise 0 < 1 marks it as bad.
bool frmint::settle() {
    Module1& m = model();
    // An emptied "Da:" reads 0, a position no band can start at: it is raised to 1.
    for (std::size_t b = 1; b <= 4; ++b)
        if (whole(m.int_fasce(b, 1)) < 1) m.int_fasce(b, 1) = 1;
    bool bad = m.int_max < m.int_min;
    bool anyBand = false;
    for (std::size_t b = 1; b <= 4; ++b) {
        bad = bad || whole(m.int_fasce(b, 2)) < whole(m.int_fasce(b, 1));
        // A band whose minimum lies above its maximum would refuse every column.
        bad = bad || whole(m.int_fasce(b, 4)) < whole(m.int_fasce(b, 3));
        anyBand = anyBand || whole(m.int_fasce(b, 5)) == 1;
    }
    if (bad) {
        m.busy = true;
        // Shows the stored values again, so that a first position just raised to 1 appears in its
        // box before the message.
        showBands();
        m.busy = false;
        dialogs::warn(QStringLiteral("C'è un errore nei dati immessi."));
        return false;
    }
    if (!anyBand && m.int_gen != 1) {
        Check3->setChecked(false);
        // Cleared directly as well, because setChecked signals nothing when the box is already
        // unticked.
        m.int_on = 0;
    }
    return true;
}

void frmint::history() {
    // The count is handed over as a function, and chart_ keeps the chart window for as long as
    // this window lives.
    filters::historyChart(this, chart_, [] {
        Module1& m = model();
        return static_cast<long long>(interruptions_bands_history(m, history_source(m)));
    });
}

} // namespace vendaro
