/*
 * Draws interruption counts as whole percentages of the archive columns, with a single series
 * because the signs are not told apart. The fixed-band window fills four charts from separate
 * histograms in the shared Module1 model. For a chosen band, countBand starts a history pass over
 * its limits, and the second window reads st_int for the same band, taking the limits from its
 * parent window and not from a copy of its own.
 */
#include "corvane/outputs/ui/frmstif.h"

#include "corvane/core/Module1.h"
#include "corvane/filters/RunHistories.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/Statistics.h"

namespace corvane {

namespace {

const QString kFixedText = QStringLiteral(
    "Il grafico mostra le presenze percentuali delle interruzioni nelle quattro fasce predefinite 1-3, 4-6, "
    "7-9, 10-13, calcolate sulle colonne dell'archivio storico (a partire dalla data impostata nelle opzioni "
    "del menu Strumenti).");

} // namespace

// An interruption lies between two neighbouring positions, so a band of three has 0 to 2 of them
// and needs 3 rows, and 10-13 needs 4. For the same reason the lower limit stops at 12 and the
// upper one starts at 2, which leaves room for a pair.
frmstif::frmstif(QWidget* opener)
    : charts::BandChartsWindow(opener,
                               {QStringLiteral("frmstif"),
                                QStringLiteral(" Interruzioni storiche a fasce"),
                                5805,
                                5265,
                                120,
                                -300,
                                3,
                                {},
                                QRect(270, 390, 1950, 1650),
                                kFixedText,
                                QRect(4620, 390, 960, 3660),
                                QRect(4590, 4290, 990, 345),
                                false},
                               {QSize(1950, 1650),
                                {270, 2520},
                                {390, 2400},
                                {3, 3, 3, 4},
                                charts::fixedBands(13),
                                QRect(150, 4140, 3600, 660),
                                1,
                                12,
                                2,
                                13,
                                history_picture()}) {}

// Relies on makeBandChart creating a frmstiud, as the cast checks nothing at run time. Null passes
// through unchanged.
frmstiud* frmstif::bandChart() const {
    return static_cast<frmstiud*>(charts::BandChartsWindow::bandChart());
}

void frmstif::fillChart() {
    const Module1& m = model();
    // Each histogram's size sets the number of rows written, so it has to agree with the row
    // counts given to the constructor. Index n is the interruption count itself and goes to row n
    // + 1.
    const auto fill = [&](charts::BarChart* chart, const auto& hist) {
        for (std::size_t n = 0; n < hist.size(); ++n)
            setCell(chart, static_cast<int>(n) + 1, 1, QString::number(n), whole_percent(hist(n), m.st_ncol));
    };
    fill(bandCharts[0], m.st_intf1);
    fill(bandCharts[1], m.st_intf2);
    fill(bandCharts[2], m.st_intf3);
    fill(bandCharts[3], m.st_intf4);
}

// The limits are captured by value, and the model is fetched inside the callback when the pass
// runs. The result of run_history goes back to the caller unchanged.
bool frmstif::countBand(int a, int b) {
    return run_history([a, b] {
        Module1& m = model();
        return interruptions_band_history(m, a, b, history_source(m));
    });
}

std::unique_ptr<charts::ChartWindow> frmstif::makeBandChart() {
    return std::make_unique<frmstiud>(this);
}

frmstiud::frmstiud(charts::BandChartsWindow* band)
    : UserBandChart(band, {QStringLiteral("frmstiud"),
                           QStringLiteral(" Interruzioni storiche fascia "),
                           4440,
                           4215,
                           350,
                           370,
                           13,
                           {},
                           QRect(390, 165, 3780, 2610),
                           QString(),
                           QRect(135, 2940, 2880, 780),
                           QRect(3135, 3330, 1035, 345),
                           false}) {}

QString frmstiud::labelAtLoad() const {
    return QStringLiteral("Il grafico mostra in percentuale le interruzioni nell'intervallo ") +
           band()->bandText() +
           QStringLiteral(
               " calcolate sulle colonne dell'archivio storico (a partire dalla data impostata nelle "
               "opzioni del menu Strumenti).");
}

// Positions 4 to 9 have five neighbouring pairs, so most = 5 and rows 1 to 6 carry the labels 0 to
// 5. The full range 1 to 13 gives most = 12 and fills all 13 rows, the cap in the loop.
void frmstiud::fillChart() {
    const Module1& m = model();
    const int most = band()->to() - band()->from();
    for (int k = 1; k <= most + 1 && k <= 13; ++k)
        setCell(k, 1, QString::number(k - 1),
                whole_percent(m.st_int(static_cast<std::size_t>(k - 1)), m.st_ncol));
}

} // namespace corvane
