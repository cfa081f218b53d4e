#pragma once
// A bar chart addressed as the classic chart control was: a data grid of rows (the categories,
// drawn along the horizontal axis) by columns (the series), each cell set by row and column, each
// row with a label. Rows and columns count from 1. The value axis runs from 0 to a maximum that
// fitValueAxis() can adapt to the data, with ticks at round steps from 0 spaced for the chart's
// height.

#include <QChartView>
#include <QString>
#include <QStringList>

#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

namespace charts {

class BarChart : public QChartView {
    Q_OBJECT
  public:
    // A chart of `rows` categories and one series per name of `series` (one unnamed series, drawn
    // without a legend, when `series` is empty), named `name` and placed at twips in `parent`.
    BarChart(QWidget* parent, const QString& name, int rows, const QStringList& series, int leftTw, int topTw,
             int widthTw, int heightTw);

    int rowCount() const { return rows_; }
    int columnCount() const { return static_cast<int>(sets_.size()); }

    // The label of row `row`; rows may share a label, or have none.
    void setRowLabel(int row, const QString& label);
    QString rowLabel(int row) const;
    void setData(int row, int column, double value);
    double data(int row, int column) const;
    // Every value 0 and every label empty.
    void clear();

    // The value axis from 0 to `maximum`.
    void setValueMax(double maximum);
    double valueMax() const;
    // The value axis from 0 to the multiple of 10 just above the largest value (10 when every value
    // is 0), at most 100 when no value exceeds 100.
    void fitValueAxis();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void showLabels();
    void showTicks();

    int rows_;
    std::vector<QBarSet*> sets_;
    std::vector<QString> labels_;
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;
};

} // namespace charts
