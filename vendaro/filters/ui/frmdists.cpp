/*
 * Binds the shared sign-columns window to the model's dists table and dists_on switch, and feeds
 * its chart from distances_history.
 */
#include "vendaro/filters/ui/frmdists.h"

#include "filters/history.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/History.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

namespace vendaro {

namespace {

constexpr int kRows = 12; // the distances 1 to 11 and the switch

// Built on the first call and kept for the whole run, so the reference handed to the base class
// stays valid.
const SignColumnsWindow::Columns& distances() {
    static const SignColumnsWindow::Columns columns{
        1,
        11,
        {QStringLiteral(" Dist. 0"), QStringLiteral(" Dist. 1"), QStringLiteral("Dist. 2"),
         QStringLiteral("Dist. M")},
        QStringLiteral("C&ancella"),
        QStringLiteral("&Chiudi"),
    };
    return columns;
}

} // namespace

frmdists::frmdists(Frmbase* main)
    : SignColumnsWindow(main,
                        filter_frame(QStringLiteral("frmdists"), sign_columns_size(kRows).width(),
                                     sign_columns_size(kRows).height()),
                        distances()) {}

// Defined here because destroying chart_ needs the complete HistoryChart, which the header only
// declares.
frmdists::~frmdists() = default;

// Returns a reference into the model, so whatever the base class writes through it is stored at
// once.
Byte& frmdists::cell(int s, int index) {
    return model().dists(static_cast<std::size_t>(s), static_cast<std::size_t>(index));
}

Byte& frmdists::flag() {
    return model().dists_on;
}

void frmdists::history() {
    filters::historyChart(
        this, chart_,
        [] {
            Module1& m = model();
            return distances_history(m, history_source(m));
        },
        QStringLiteral("frmstds"));
}

} // namespace vendaro
