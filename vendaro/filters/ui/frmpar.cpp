/*
 * Runs a window of seven tick boxes, one for each admitted count from 0 to 6, for either of two
 * pair filters. The Twin record holds member pointers to the count array and enable flag in
 * Module1, and the boxes, the reset and the closing step all reach the model through them. A twin
 * window therefore needs only its own record.
 */
#include "vendaro/filters/ui/frmpar.h"

#include "filters/countswitch.h"
#include "filters/history.h"
#include "forms/controls.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace vendaro {

namespace {

constexpr int kRowTw = 300; // the count boxes, "0" at the top
constexpr int kWidthTw = 3090;
constexpr int kHeightTw = 3000;

} // namespace

frmpar::frmpar(Frmbase* main)
    : frmpar(main, {QStringLiteral("frmpar"), QStringLiteral("Ammessi"), &Module1::par, &Module1::par_on,
                    Pairs::Parallels, QStringLiteral("frmstpar")}) {}

// The base is built from the parameter because twin_ does not exist yet at that point. The record
// is then copied, since the handlers read it long after the caller's temporary is gone.
frmpar::frmpar(Frmbase* main, const Twin& twin)
    : filters::FilterWindow(main, filter_frame(twin.window, kWidthTw, kHeightTw)), twin_(twin) {
    SSPanel1 = framePanel();
    Frame6 = forms::frame(SSPanel1, QStringLiteral("Frame6"), twin_.frameCaption, 120, 60, 1170, 2370);
    // Box 6 starts at 285 + 6 * 300 = 2085 and ends at 2340, just inside the frame's height of
    // 2370; another row would not fit.
    for (int n = 0; n <= 6; ++n) {
        QCheckBox* box = Check9.add(
            n, forms::checkBox(Frame6, QString(), QString::number(n), 270, 285 + n * kRowTw, 630, 255));
        filters::tintWhenTicked(box);
        const auto k = static_cast<std::size_t>(n);
        bindCheck(
            box, [this, k] { return static_cast<int>((model().*twin_.counts)(k)); },
            [this, k](int v) { (model().*twin_.counts)(k) = static_cast<Byte>(v); });
    }
    Chkattivo = enableToggle(SSPanel1, QStringLiteral("Chkattivo"), 1410, 120, 1365, 405);
    filters::tintWhenTicked(Chkattivo);
    bindEnable(
        Chkattivo, [this] { return static_cast<int>(model().*twin_.flag); },
        [this](int v) { model().*twin_.flag = static_cast<Byte>(v); });
    Command7 = helpButton(SSPanel1, QStringLiteral("Command7"), 1410, 645, 1365, 345);
    Command6 = historyButton(SSPanel1, QStringLiteral("Command6"), history_picture(), 1410, 1095, 1365, 525);
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), 1410, 1725, 1365, 345);
    Command5 = closeButton(SSPanel1, QStringLiteral("Command5"), 1410, 2085, 1365, 345);
}

frmpar::~frmpar() = default;

void frmpar::resetSettings() {
    Module1& m = model();
    filters::clearCounts(m.*twin_.counts, m.*twin_.flag);
}

bool frmpar::settle() {
    Module1& m = model();
    filters::offWithoutCounts(m.*twin_.counts, m.*twin_.flag);
    return true;
}

void frmpar::history() {
    filters::historyChart(
        this, chart_,
        [this] {
            // The twin's pair kind selects what is counted, so both windows share this code.
            Module1& m = model();
            return pairs_history(m, twin_.pairs, history_source(m));
        },
        twin_.chart);
}

} // namespace vendaro
