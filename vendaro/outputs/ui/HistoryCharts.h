#pragma once
// Vendaro's seven history chart windows, one table: the AND and OR points, the sign distances,
// the presences, the parallels, the symmetries and the sequences. Each is opened by one condition
// window after its history over the archive; it disables that window while it is open, places
// itself at its offset from it, and shows each count of its distribution in the model as the whole
// percentage of n_col_arc (of 12 x n_col_arc for the sign distances). Row labels are the values
// after a blank (" 0", " 12"). The symmetries chart is modal, as its opener is.

#include "charts/chartwindow.h"
#include "vendaro/core/Module1.h"

#include <QString>

#include <functional>
#include <vector>

namespace vendaro {

struct HistoryChartInfo {
    QString name;
    QString caption; // the filter's or sequence's number follows it where `numbered`
    bool numbered;
    int rows;       // the values first .. first + rows - 1
    int first;      // the value of row 1
    bool signs;     // one series per sign "0", "1", "2", "M"; else one series
    double factor;  // the percentage's base is n_col_arc x factor
    bool sequence;  // only the occurrence counts a sequence of cnt_j signs can reach
    bool modal;     // shown modal
    int dxTw, dyTw; // offset from the opener
    QString label;  // the explanatory text
    bool image;     // carries the empty image control Image1
    // The count at value v of sign code s (1 when one series).
    Long (*count)(const Module1& m, int v, int s);
};

// The seven windows in the order of their table.
const std::vector<HistoryChartInfo>& history_charts();
// The entry of `name`; throws std::out_of_range for a name not in the table.
const HistoryChartInfo& history_chart(const QString& name);

// The highest occurrence count a sequence of `length` signs (1..12) shows: 12 / length rounded
// to the nearest whole number, a half to the even one.
int sequence_most(int length);

class HistoryChart : public charts::ChartWindow {
    Q_OBJECT
  public:
    // The chart `name` of the table, opened by `opener`; `number` gives the filter or sequence
    // number of a numbered caption, read when the window loads.
    HistoryChart(QWidget* opener, const QString& name, std::function<int()> number = {});

    const HistoryChartInfo& info() const { return info_; }

    QLabel* Image1 = nullptr; // an image control without a picture, where the window has one

  protected:
    QString captionAtLoad() const override;
    void fillChart() override;

  private:
    const HistoryChartInfo& info_;
    std::function<int()> number_;
};

} // namespace vendaro
