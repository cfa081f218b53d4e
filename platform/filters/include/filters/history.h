#pragma once
// "Traccia grafico" of the filter windows: the run of a history over the winning-columns archive
// and the chart window it opens.

#include "forms/form.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace filters {

// The refusal of a history whose archive yields no column.
QString noColumnsText();
// Shows it (exclamation icon, OK, title "Avvertenza").
void warnNoColumns();

// With the hourglass shown, `compute` clears its histogram, reads the archive into it and
// returns the number of columns counted. An archive that cannot be read (a std::runtime_error,
// whose text is the message) is reported and one that yields no column is refused; a count below
// 0 is a failure `compute` has reported itself. True when the chart may open. The hourglass is
// gone before any message.
bool runHistory(const std::function<long long()>& compute);

// The whole "Traccia grafico" of a filter window: runHistory, then the chart window W, made on
// first use as W(filter, args...) and so opened by `filter`, shown and activated.
template <class W, class... Args>
void historyChart(QWidget* filter, std::unique_ptr<W>& chart, const std::function<long long()>& compute,
                  Args&&... args) {
    if (!runHistory(compute)) return;
    if (!chart) chart = std::make_unique<W>(filter, std::forward<Args>(args)...);
    forms::showAndActivate(chart.get());
}

} // namespace filters
