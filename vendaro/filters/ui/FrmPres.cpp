/*
 * Supplies the sign-column window with the model's presence table: the column range 0 to 12, the
 * cells behind the boxes and the overall flag. The base class builds the controls and reaches the
 * data through cell() and flag(), while history() adds the chart, kept in chart_.
 */
#include "vendaro/filters/ui/FrmPres.h"

#include "filters/history.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/filters/History.h"
#include "vendaro/filters/ui/FilterFrames.h"
#include "vendaro/outputs/ui/HistoryCharts.h"

namespace vendaro {

namespace {

// Must equal last - first + 2 of the columns below, here 12 - 0 + 2, because the base class
// computes its own row count while this one sizes the window.
constexpr int kRows = 14; // the counts 0 to 12 and the switch

const SignColumnsWindow::Columns& presences() {
    static const SignColumnsWindow::Columns columns{
        0,
        12,
        {QStringLiteral(" Segno 0"), QStringLiteral(" Segno 1"), QStringLiteral(" Segno 2"),
         QStringLiteral("Segno M")},
        QStringLiteral("&Cancella"),
        QStringLiteral("C&hiudi"),
    };
    return columns;
}

} // namespace

FrmPres::FrmPres(Frmbase* main)
    : SignColumnsWindow(main,
                        filter_frame(QStringLiteral("FrmPres"), sign_columns_size(kRows).width(),
                                     sign_columns_size(kRows).height()),
                        presences()) {}

FrmPres::~FrmPres() = default;

// The table's entries count from 1 and come before the sign: box 0 is entry 1, box 12 is entry 13
// and the switch, index 13, is entry 14.
Byte& FrmPres::cell(int s, int index) {
    return model().pres(static_cast<std::size_t>(index + 1), static_cast<std::size_t>(s));
}

Byte& FrmPres::flag() {
    return model().pres_on;
}

void FrmPres::history() {
    filters::historyChart(
        this, chart_,
        [] {
            Module1& m = model();
            return presences_history(m, history_source(m));
        },
        QStringLiteral("frmstpr"));
}

} // namespace vendaro
