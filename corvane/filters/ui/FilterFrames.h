#pragma once
// What Corvane's twelve filter windows share beyond the frame of the forms layer: their table
// (caption, placement, enable box, history button and chart, reset question), the history run of
// "Traccia grafico" with its refusal, the button's picture, and the openers of the main window.

#include "corvane/core/Module1.h"
#include "filters/filterwindow.h"
#include "filters/history.h"
#include "forms/form.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace corvane {

class Frmbase;

struct FilterWindowInfo {
    QString window; // the window's name
    QString caption;
    bool centred;      // placed by its design, centred over the main window
    int leftTw, topTw; // else its offset from the main window
    QString enableBox; // the enable check box and its caption ("" when the window has none)
    QString enableCaption;
    QString historyButton; // the picture button "Traccia grafico" ("" when none)
    QString chart;         // the chart window it opens ("" when none, or drawn inside the window)
    QString resetText;     // the question of "C&ancella"
};

// The twelve windows in the order of their table.
const std::vector<FilterWindowInfo>& filter_windows();
// The entry of `window`; throws std::out_of_range for a name not in the table.
const FilterWindowInfo& filter_window(const QString& window);
// The frame settings of `window` at its outer size.
filters::FrameLayout filter_frame(const QString& window, int widthTw, int heightTw);

// "Traccia grafico": with the hourglass shown, `compute` clears its histogram and reads the
// archive into it, returning st_ncol. An archive that cannot be read is reported and one that
// yields no column is refused with the message of the history frame; true when the chart may
// open. The filter settings are never touched.
bool run_history(const std::function<Long()>& compute);
// The message of a history whose archive yields no column.
void warn_no_columns();

// The whole "Traccia grafico" of a filter window: run_history, then the chart window W (made on
// first use as W(filter, args...), opened by `filter`) shown modeless.
template <class W, class... Args>
void history_chart(QWidget* filter, std::unique_ptr<W>& chart, const std::function<Long()>& compute,
                   Args&&... args) {
    filters::historyChart(
        filter, chart, [&compute]() -> long long { return compute(); }, std::forward<Args>(args)...);
}

// Copies the main window's percentage boxes into the model and rebuilds lperc, as the windows
// that show averages of the percentages do. When a chosen sign's percentage is no whole number
// 0..255 the model stays as it was and, unless `quiet`, a message names the match and the sign;
// false then.
bool refresh_percentages(bool quiet);
// The lowest and the highest average percentage a column of the forecast can have: the mean
// over the 13 matches of the lowest (highest) percentage among each match's chosen signs (lperc).
struct AverageBounds {
    double lowest = 0;
    double highest = 0;
};
AverageBounds average_bounds(const Module1& m);
// An average percentage as the windows' labels show it ("###0.000").
QString average_text(double v);

// The picture of the "Traccia grafico" buttons.
QIcon history_picture();

// Sets the main window's openers of the filter windows; the help of their "?" buttons.
void connect_filters(Frmbase& main);

} // namespace corvane
