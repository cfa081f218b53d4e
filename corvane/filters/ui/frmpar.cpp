/*
 * Builds a filter window whose behaviour is driven by one Twin record: member pointers name the
 * count array and the enable flag inside the model, and pairs names the kind of pair to count. The
 * public constructor fills that record for the parallels, then the protected one lays out the
 * controls and binds them to the model. A derived window passes another record, so binding, reset,
 * closing rule and counting work for it unchanged.
 */
#include "corvane/filters/ui/frmpar.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/frmstpar.h"
#include "filters/countswitch.h"
#include "forms/controls.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {

constexpr int kRowTw = 290; // the count boxes, top to bottom

} // namespace

frmpar::frmpar(Frmbase* main)
    : frmpar(main, {QStringLiteral("frmpar"), 3000, 2955, QStringLiteral("Ammessi"), &Module1::par,
                    &Module1::par_on, Pairs::Parallels}) {}

frmpar::frmpar(Frmbase* main, const Twin& twin)
    : filters::FilterWindow(main, filter_frame(twin.window, twin.widthTw, twin.heightTw)), twin_(twin) {
    SSPanel1 = framePanel();
    Frame6 = forms::frame(SSPanel1, QStringLiteral("Frame6"), twin_.frameCaption, 120, 60, 1170, 2370);
    // Row n sits n * 290 twips below the first, so the last box starts at 285 + 6 * 290 = 2025 and
    // ends at 2280, inside the frame's height of 2370.
    for (int n = 0; n <= 6; ++n) {
        QCheckBox* box =
            Check9.add(n, forms::checkBox(Frame6, QString(), QString(), 330, 285 + n * kRowTw, 255, 255));
        Label1.add(n, forms::label(Frame6, QString(), QString::number(n), 660, 300 + n * kRowTw, 255, 225));
        const auto k = static_cast<std::size_t>(n);
        // The callbacks run after the loop has ended, so k is captured by value. They reach the
        // record through the member twin_, because the constructor's argument is a temporary that
        // is gone by then.
        bindCheck(
            box, [this, k] { return (model().*twin_.counts)(k); },
            [this, k](int v) { (model().*twin_.counts)(k) = static_cast<Byte>(v); });
    }

    const FilterWindowInfo& info = filter_window(twin_.window);
    Shape1 = new QFrame(SSPanel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(Shape1, 1410, 60, 1380, 2370);
    Check12 = forms::checkBox(SSPanel1, info.enableBox, info.enableCaption, 1530, 210, 1140, 255);
    bindEnable(
        Check12, [this] { return model().*twin_.flag; },
        [this](int v) { model().*twin_.flag = static_cast<Byte>(v); });
    Command7 = helpButton(SSPanel1, QStringLiteral("Command7"), 1530, 600, 1140, 345);
    Command6 = historyButton(SSPanel1, info.historyButton, history_picture(), 1530, 1035, 1140, 525);
    Command1 = resetButton(SSPanel1, QStringLiteral("Command1"), 1530, 1650, 1140, 345);
    Command5 = closeButton(SSPanel1, QStringLiteral("Command5"), 1530, 2010, 1140, 345);
}

frmpar::~frmpar() = default;

Long frmpar::count() const {
    Module1& m = model();
    return pairs_history(m, twin_.pairs, history_source(m));
}

void frmpar::resetSettings() {
    Module1& m = model();
    filters::clearCounts(m.*twin_.counts, m.*twin_.flag);
}

bool frmpar::settle() {
    Module1& m = model();
    filters::offWithoutCounts(m.*twin_.counts, m.*twin_.flag);
    return true;
}

// The count is handed over as a callback together with this window's own chart_, which
// history_chart receives by name and which chart() then reports.
void frmpar::history() {
    history_chart(this, chart_, [this] { return count(); });
}

} // namespace corvane
