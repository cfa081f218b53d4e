/*
 * Gives the shared three-row sign window its presences side: the layout for 0 to 13, the model
 * cells behind the boxes and the archive count. The base class builds the controls and reaches the
 * model through cell, flag and setFlag, while history hands a counting function to history_chart.
 */
#include "corvane/filters/ui/Frmpres.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/History.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/frmstpr.h"

namespace corvane {

namespace {

const SignRowsWindow::Rows& presences() {
    static const SignRowsWindow::Rows rows{
        0,
        13,
        QStringLiteral("  0    1     2    3    4    5    6    7    8    9  10  11 12 13"),
        {QStringLiteral("Label14"), QStringLiteral("Label15"), QStringLiteral("Label16")},
        {QStringLiteral("Presenze  1"), QStringLiteral("Presenze  X"), QStringLiteral("Presenze  2")},
        4530,
    };
    return rows;
}

} // namespace

Frmpres::Frmpres(Frmbase* main)
    : SignRowsWindow(main, filter_frame(QStringLiteral("Frmpres"), 6000, 3630), presences()) {
    // The base constructor has already filled numbers, so these are second names for its labels,
    // not new widgets.
    Label14 = numbers[0];
    Label15 = numbers[1];
    Label16 = numbers[2];
    setFillOn(FillOn::Activate);
}

Frmpres::~Frmpres() = default;

// Box 0 lands in slot 1, box 13 in slot 14 and the On box, index 14, in slot 15.
Byte& Frmpres::cell(int s, int index) {
    return model().pres(static_cast<std::size_t>(s), static_cast<std::size_t>(index + 1));
}

int Frmpres::flag() const {
    return model().pres_on == 1 ? 1 : 0;
}

void Frmpres::setFlag(int value) {
    model().pres_on = static_cast<Byte>(value);
}

void Frmpres::history() {
    history_chart(this, chart_, [] {
        Module1& m = model();
        return presences_history(m, history_source(m));
    });
}

} // namespace corvane
