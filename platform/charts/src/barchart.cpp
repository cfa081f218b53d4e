#include "charts/barchart.h"

#include "forms/fonts.h"
#include "forms/twips.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// Blue, red and green for the first three series (the signs 1, X and 2), then the chart's own.
const QColor kColours[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 160, 0)};

} // namespace

BarChart::BarChart(QWidget* parent, const QString& name, int rows, const QStringList& series, int leftTw,
                   int topTw, int widthTw, int heightTw)
    : QChartView(parent), rows_(rows), labels_(static_cast<std::size_t>(rows)) {
    setObjectName(name);
    auto* bars = new QBarSeries();
    const QStringList names = series.isEmpty() ? QStringList{QString()} : series;
    for (int s = 0; s < names.size(); ++s) {
        auto* set = new QBarSet(names[s]);
        if (s < 3) {
            set->setColor(kColours[s]);
            set->setBorderColor(kColours[s]);
        }
        for (int r = 0; r < rows; ++r)
            set->append(0);
        bars->append(set);
        sets_.push_back(set);
    }
    auto* chart = new QChart();
    chart->addSeries(bars);
    categories_ = new QBarCategoryAxis();
    values_ = new QValueAxis();
    values_->setLabelFormat(QStringLiteral("%d"));
    const QFont small = forms::font(QStringLiteral("Small Fonts"), 6);
    categories_->setLabelsFont(small);
    categories_->setTruncateLabels(false);
    values_->setLabelsFont(small);
    chart->addAxis(categories_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    bars->attachAxis(categories_);
    bars->attachAxis(values_);
    chart->legend()->setVisible(!series.isEmpty());
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(small);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    // The view starts with an empty chart of its own, which setChart releases without deleting.
    QChart* initial = this->chart();
    setChart(chart);
    delete initial;
    setRenderHint(QPainter::Antialiasing);
    setValueMax(100);
    showLabels();
    forms::placeTw(this, leftTw, topTw, widthTw, heightTw);
}

void BarChart::setRowLabel(int row, const QString& label) {
    labels_.at(static_cast<std::size_t>(row - 1)) = label;
    showLabels();
}

QString BarChart::rowLabel(int row) const {
    return labels_.at(static_cast<std::size_t>(row - 1));
}

void BarChart::setData(int row, int column, double value) {
    sets_.at(static_cast<std::size_t>(column - 1))->replace(row - 1, value);
}

double BarChart::data(int row, int column) const {
    return sets_.at(static_cast<std::size_t>(column - 1))->at(row - 1);
}

void BarChart::clear() {
    for (QBarSet* set : sets_)
        for (int r = 0; r < rows_; ++r)
            set->replace(r, 0);
    std::fill(labels_.begin(), labels_.end(), QString());
    showLabels();
}

void BarChart::setValueMax(double maximum) {
    values_->setRange(0, maximum);
    showTicks();
}

void BarChart::showTicks() {
    // Ticks at round multiples from 0, as close as the chart's height lets their labels stand:
    // a small chart takes fewer of them rather than eliding every label.
    const double maximum = values_->max();
    const int legend = chart()->legend()->isVisible() ? 30 : 0;
    const int most = std::max(2, (height() - legend - 30) / 18);
    double step = 10;
    for (double s : {10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0}) {
        step = s;
        if (std::floor(maximum / s) + 1 <= most) break;
    }
    values_->setTickType(QValueAxis::TicksDynamic);
    values_->setTickAnchor(0);
    values_->setTickInterval(step);
}

void BarChart::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    showTicks();
}

double BarChart::valueMax() const {
    return values_->max();
}

void BarChart::fitValueAxis() {
    double top = 0;
    for (const QBarSet* set : sets_)
        for (int r = 0; r < rows_; ++r)
            top = std::max(top, set->at(r));
    // Room above the highest bar: the next multiple of 10 past it.
    const double maximum = (std::floor(top / 10) + 1) * 10;
    setValueMax(top <= 100 ? std::min(maximum, 100.0) : maximum);
}

void BarChart::showLabels() {
    // The axis keeps one category per distinct, non-empty text: rows with equal or empty labels
    // are told apart by zero-width spaces, which draw nothing.
    QStringList shown;
    for (const QString& label : labels_) {
        QString text = label.isEmpty() ? QString(QChar(0x200B)) : label;
        while (shown.contains(text))
            text += QChar(0x200B);
        shown << text;
    }
    categories_->setCategories(shown);
}

} // namespace charts
