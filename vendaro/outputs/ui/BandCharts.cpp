/*
 * Provides two windows with four fixed-band history charts each, and for each window a further
 * chart of one band chosen by the user. The fixed charts turn counters already held in the shared
 * model into percentages of n_col_arc. For a user band, countBand runs the history over its bounds
 * and makeBandChart builds the window that shows the result. The count has to come first: the band
 * chart only reads st_intud or st_consud and takes its bounds from band().
 */
#include "vendaro/outputs/ui/BandCharts.h"

#include "charts/percent.h"
#include "filters/history.h"
#include "vendaro/core/Module1.h"
#include "vendaro/filters/RunHistories.h"
#include "vendaro/filters/ui/FilterFrames.h"

namespace vendaro {

namespace {

// Common ending of the explanatory texts; its leading blank lets it follow the preceding words
// directly.
const QString kFrom = QStringLiteral(" (a partire dalla data impostata nelle opzioni del menu Strumenti).");
const QStringList kSigns = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("M")};

QString value_label(int v) {
    return QStringLiteral(" ") + QString::number(v);
}

// The divisor is read from the model when the chart is filled, so the counts and n_col_arc have to
// belong to the same archive columns.
int percent(Long count) {
    return charts::whole_percent(count, model().n_col_arc);
}

// Runs a user band's history into its histogram; true when its chart may open.
bool count_band(Long (*history)(Module1&, int, int, const ArchiveSource&), int a, int b) {
    // The model and its archive source are fetched inside the callback, when runHistory calls it;
    // only the function and the two bounds are captured, by value.
    return filters::runHistory([history, a, b] {
        Module1& m = model();
        return static_cast<long long>(history(m, a, b, history_source(m)));
    });
}

} // namespace

frmstif::frmstif(QWidget* opener)
    : charts::BandChartsWindow(
          opener,
          {QStringLiteral("frmstif"),
           QStringLiteral(" Interruzioni storiche a fasce"),
           5805,
           5265,
           120,
           -300,
           3,
           {},
           QRect(270, 390, 1950, 1650),
           QStringLiteral("Il grafico mostra le presenze percentuali delle interruzioni nelle quattro fasce "
                          "predefinite 1-3, 4-6, 7-9, 10-12, calcolate sulle colonne dell'archivio storico") +
               kFrom,
           QRect(4620, 390, 960, 3660),
           QRect(4590, 4290, 990, 345),
           false},
          {QSize(1950, 1650),
           {270, 2520},
           {390, 2400},
           {3, 3, 3, 3},
           charts::fixedBands(12),
           QRect(150, 4140, 3600, 660),
           1,
           12,
           2,
           12,
           history_picture()}) {}

// Each fixed band spans three positions, so the values run from 0 to 2, the last position minus
// the first. Chart rows count from 1, which puts value v in row v + 1.
void frmstif::fillChart() {
    const Module1& m = model();
    // The histograms are paired with bandCharts by index, from band 1-3 to band 10-12; another
    // order would show counts under the wrong band.
    const Arr<Long, 2>* bands[4] = {&m.st_int1, &m.st_int2, &m.st_int3, &m.st_int4};
    for (std::size_t b = 0; b < 4; ++b)
        for (int v = 0; v <= 2; ++v)
            setCell(bandCharts[b], v + 1, 1, value_label(v),
                    percent((*bands[b])(static_cast<std::size_t>(v))));
}

bool frmstif::countBand(int a, int b) {
    return count_band(interruptions_band_history, a, b);
}

// The new chart receives this window as its band and asks it for from(), to() and bandText(), so
// the bounds must still be the ones countBand was given.
std::unique_ptr<charts::ChartWindow> frmstif::makeBandChart() {
    return std::make_unique<frmstiud>(this);
}

frmstiud::frmstiud(charts::BandChartsWindow* band)
    : charts::UserBandChart(band, {QStringLiteral("frmstiud"),
                                   QStringLiteral(" Interruzioni storiche fascia "),
                                   4440,
                                   4215,
                                   350,
                                   370,
                                   12,
                                   {},
                                   QRect(390, 165, 3780, 2610),
                                   QString(),
                                   QRect(135, 2940, 2880, 780),
                                   QRect(3135, 3330, 1035, 345),
                                   false}) {}

// The constructor passes an empty label because this text names the chosen band.
QString frmstiud::labelAtLoad() const {
    return QStringLiteral("Il grafico mostra in percentuale le interruzioni nell'intervallo ") +
           band()->bandText() + QStringLiteral(" calcolate sulle colonne dell'archivio storico") + kFrom;
}

// The highest value shown is to() - from(). Band 4 to 9 gives n = 5: rows 1 to 6 carry the labels
// 0 to 5, and rows 7 to 12 get an empty label and a zero. The widest band, 1 to 12, gives n = 11
// and uses all 12 rows.
void frmstiud::fillChart() {
    const Module1& m = model();
    const int n = band()->to() - band()->from();
    for (int r = 1; r <= 12; ++r) {
        const int v = r - 1;
        if (v <= n)
            setCell(r, 1, value_label(v), percent(m.st_intud(static_cast<std::size_t>(v))));
        else
            setCell(r, 1, QString(), 0);
    }
}

frmstcf::frmstcf(QWidget* opener)
    : charts::BandChartsWindow(
          opener,
          {QStringLiteral("frmstcf"), QStringLiteral(" Consecutività storica a fasce"), 6480, 5655, -950,
           -1500, 4, kSigns, QRect(270, 300, 2850, 1650),
           QStringLiteral("Il grafico mostra in percentuale le consecutività presenti nelle quattro fasce "
                          "predefinite 1-3, 4-6, 7-9, 10-12, sulle colonne dell'archivio storico") +
               kFrom,
           QRect(150, 3945, 6090, 540), QRect(5190, 4740, 1035, 345), false},
          {QSize(2850, 1650),
           {270, 3420},
           {300, 2250},
           {4, 4, 4, 4},
           charts::fixedBands(12),
           QRect(150, 4530, 3600, 615),
           1,
           12,
           1,
           12,
           history_picture()}) {}

void frmstcf::fillChart() {
    const Module1& m = model();
    // The first index of these tables is the value, the second the sign from 1 to 4, in the order
    // of kSigns. A sign can fill all three positions of a band, so the values go up to 3, one more
    // than for the interruptions.
    const Arr2<Long, 3, 4>* bands[4] = {&m.st_cons1, &m.st_cons2, &m.st_cons3, &m.st_cons4};
    for (std::size_t b = 0; b < 4; ++b)
        for (int s = 1; s <= 4; ++s)
            for (int v = 0; v <= 3; ++v)
                setCell(bandCharts[b], v + 1, s, value_label(v),
                        percent((*bands[b])(static_cast<std::size_t>(v), static_cast<std::size_t>(s))));
}

bool frmstcf::countBand(int a, int b) {
    return count_band(consecutiveness_band_history, a, b);
}

std::unique_ptr<charts::ChartWindow> frmstcf::makeBandChart() {
    return std::make_unique<frmstcud>(this);
}

frmstcud::frmstcud(charts::BandChartsWindow* band)
    : charts::UserBandChart(band,
                            {QStringLiteral("frmstcud"), QStringLiteral(" Consecutività storica fascia "),
                             5565, 3915, 480, 800, 13, kSigns, QRect(390, 165, 4890, 2460), QString(),
                             QRect(135, 2790, 3900, 660), QRect(4245, 3060, 1035, 345), false}) {}

// The upper figure is the number of positions in the band, both ends included: band 4 to 9 gives 9
// - 4 + 1 = 6.
QString frmstcud::labelAtLoad() const {
    const int length = band()->to() - band()->from() + 1;
    return QStringLiteral(
               "Il grafico mostra quante volte in percentuale sono state presenti le consecutività da 0 a ") +
           value_label(length) + QStringLiteral(" nelle colonne dell'archivio storico nella fascia ") +
           band()->bandText() + kFrom;
}

// One sign may fill the whole band, so the limit is its full length. Band 4 to 9 labels rows 1 to
// 7 with 0 to 6 and blanks rows 8 to 13; band 1 to 12 reaches value 12 in row 13.
void frmstcud::fillChart() {
    const Module1& m = model();
    const int longest = band()->to() - band()->from() + 1;
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 13; ++r) {
            // The row alone decides the label and whether it is blank, so the four passes over the
            // signs write the same label to a row.
            const int v = r - 1;
            if (v <= longest)
                setCell(r, s, value_label(v),
                        percent(m.st_consud(static_cast<std::size_t>(v), static_cast<std::size_t>(s))));
            else
                setCell(r, s, QString(), 0);
        }
}

} // namespace vendaro
