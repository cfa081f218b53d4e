/*
 * Shows distributions already counted in the model as percentage charts, driven by one static
 * table. The constructor finds the entry by name, turns it into a layout for the base window and
 * keeps a reference to it. The caption and the cells are later worked out from that same entry,
 * whose count function hides which model array is read. Nothing is counted here, so the model must
 * hold the right history before a chart is filled.
 */
#include "vendaro/outputs/ui/HistoryCharts.h"

#include "charts/percent.h"

#include <QLabel>

#include <cmath>
#include <stdexcept>

namespace vendaro {

namespace {

const QString kPointsLabel = QStringLiteral(
    "Il grafico mostra i punti realizzati in percentuale dal filtro sulle colonne dell'archivio storico (a "
    "partire dalla data impostata nelle opzioni del menu Strumenti).");

// The cast would turn a negative value into a huge index, so v and s must not be below 0.
// fillChart keeps to this, as its values start at 0 or 1 and its series at 1.
std::size_t at(int v) {
    return static_cast<std::size_t>(v);
}
Long points(const Module1& m, int v, int) {
    return m.st_pti(at(v));
}
// s runs from 1 to 4 for the signs "0", "1", "2" and "M", so index 0 of the second dimension is
// not read by the charts.
Long presences(const Module1& m, int v, int s) {
    return m.st_pres(at(v), at(s));
}
Long pairs(const Module1& m, int v, int) {
    return m.st_parsim(at(v));
}
Long sequences(const Module1& m, int v, int) {
    return m.st_seq(at(v));
}

// The window and its controls: a wider window for the four series.
charts::ChartLayout chart_layout(const HistoryChartInfo& c) {
    charts::ChartLayout l;
    l.name = c.name;
    l.caption = c.caption;
    l.dxTw = c.dxTw;
    l.dyTw = c.dyTw;
    l.rows = c.rows;
    if (c.signs)
        l.series = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("M")};
    l.label = c.label;
    l.modal = c.modal;
    // The other widths follow from this one. With 5400 the window is 6150 wide, the label ends at
    // 4485 and the close button spans 4740 to 5775, just inside the chart's right edge at 5790.
    const int chartWidth = c.signs ? 5400 : 3900;
    l.widthTw = chartWidth + 750;
    l.heightTw = 4260;
    l.chartTw = QRect(390, 165, chartWidth, 2520);
    l.labelTw = QRect(135, 2850, chartWidth - 1050, 780);
    l.closeTw = QRect(chartWidth - 660, 3000, 1035, 345);
    return l;
}

} // namespace

const std::vector<HistoryChartInfo>& history_charts() {
    const QString archive = QStringLiteral("calcolate sulle colonne dell'archivio storico (a partire dalla "
                                           "data impostata nelle opzioni del menu "
                                           "Strumenti).");
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid. Two pairs of windows share a count function: distances and presences both read
    // st_pres, parallels and symmetries both read st_parsim. What they show therefore depends on
    // the history that last filled the array.
    static const std::vector<HistoryChartInfo> table = {
        {QStringLiteral("frmstand"), QStringLiteral(" Punti storici filtro n."), true, 13, 0, false, 1, false,
         false, 1150, -250, kPointsLabel, false, points},
        {QStringLiteral("frmstor"), QStringLiteral(" Punti storici filtro n."), true, 13, 0, false, 1, false,
         false, 1150, -250, kPointsLabel, true, points},
        {QStringLiteral("frmstds"), QStringLiteral(" Distanze storiche"), false, 11, 1, true, 12, false,
         false, -1700, 1100,
         QStringLiteral("Il grafico mostra, in percentuale, le distanze dei segni 0, 1, 2 e M  ") + archive,
         true, presences},
        {QStringLiteral("frmstpr"), QStringLiteral(" Presenze storiche"), false, 13, 0, true, 1, false, false,
         -1700, 1100,
         QStringLiteral("Il grafico mostra in percentuale le presenze dei segni 0, 1, 2 e M ") + archive,
         true, presences},
        {QStringLiteral("frmstpar"), QStringLiteral(" Paralleli storici"), false, 7, 0, false, 1, false,
         false, 400, 270,
         QStringLiteral(
             "Il grafico mostra, in percentuale, i paralleli  presenti sulle colonne dell'archivio "
             "storico (a partire dalla data impostata nelle opzioni del menu Strumenti)."),
         true, pairs},
        {QStringLiteral("frmstsim"), QStringLiteral(" Simmetrie storiche"), false, 7, 0, false, 1, false,
         true, 400, 270,
         QStringLiteral(
             "Il grafico mostra, in percentuale,le simmetrie  presenti sulle colonne dell'archivio "
             "storico (a partire dalla data impostata nelle opzioni del menu Strumenti)."),
         false, pairs},
        {QStringLiteral("frmstseq"), QStringLiteral(" Presenze storiche sequela n."), true, 13, 0, false, 1,
         true, false, 1800, -300,
         QStringLiteral("Il grafico mostra in percentuale le presenze della sequela prescelta ") + archive,
         true, sequences},
    };
    return table;
}

const HistoryChartInfo& history_chart(const QString& name) {
    for (const HistoryChartInfo& c : history_charts())
        if (c.name == name) return c;
    throw std::out_of_range("no history chart " + name.toStdString());
}

int sequence_most(int length) {
    if (length < 1) return 12;
    return static_cast<int>(std::nearbyint(12.0 / length)); // the default rounding: half to even
}

// An unknown name throws while the base's argument is being worked out, before any window exists.
HistoryChart::HistoryChart(QWidget* opener, const QString& name, std::function<int()> number)
    : charts::ChartWindow(opener, chart_layout(history_chart(name))), info_(history_chart(name)),
      number_(std::move(number)) {
    if (info_.image) {
        Image1 = new QLabel(SSPanel1);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setGeometry(0, 0, 0, 0);
    }
}

// The test of number_ matters because calling an empty std::function throws. A numbered chart
// without one shows the bare caption.
QString HistoryChart::captionAtLoad() const {
    if (!info_.numbered || !number_) return info_.caption;
    return info_.caption + QString::number(number_());
}

void HistoryChart::fillChart() {
    const Module1& m = model();
    // A sequence of L signs shows the counts 0 .. 12 / L; the rows after them stay blank at 0.
    const int shown = info_.sequence ? sequence_most(m.cnt_j) + 1 : info_.rows;
    const int series = info_.signs ? 4 : 1;
    for (int s = 1; s <= series; ++s)
        for (int r = 1; r <= info_.rows; ++r) {
            const int v = info_.first + r - 1;
            // Rows past the limit are written too, so that every cell of the grid is set. With
            // cnt_j = 5 the limit is 3: rows 1 to 3 carry the values 0 to 2, and rows 4 to 13 are
            // blank.
            if (r > shown) {
                setCell(r, s, QString(), 0);
                continue;
            }
            // The factor widens the base: with 100 archive columns and factor 12, a count of 300
            // is 25 percent of 1200.
            setCell(r, s, QStringLiteral(" ") + QString::number(v),
                    charts::whole_percent(info_.count(m, v, s), m.n_col_arc, info_.factor));
        }
}

} // namespace vendaro
