/*
 * Turns sign run counts into whole percentages and draws them as bar charts, three series per
 * chart. Both windows take their figures from the shared Module1 model at fill time, with st_ncol
 * as the base, so a chart shows what the model holds at that moment. The fixed-band window draws
 * four separate histograms. For a chosen band, countBand passes its limits to a history pass, and
 * the chart built by makeBandChart reads st_cons over the width of that band.
 */
#include "corvane/outputs/ui/frmstcf.h"

#include "corvane/core/Module1.h"
#include "corvane/filters/RunHistories.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/Statistics.h"

#include <type_traits>

namespace corvane {

namespace {

const QString kFixedText = QStringLiteral(
    "Il grafico mostra in percentuale le consecutività presenti nelle quattro fasce predefinite 1-3, 4-6, "
    "7-9, 10-13, sulle colonne dell'archivio storico (a partire dalla data impostata nelle opzioni del menu "
    "Strumenti).");
const QString kFrom = QStringLiteral(" (a partire dalla data impostata nelle opzioni del menu Strumenti).");
const QStringList kSigns = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};

} // namespace

// The counts 4, 4, 4, 5 are the rows each fixed band needs: a band of three positions allows runs
// of 0 to 3, and 10-13 allows 0 to 4.
frmstcf::frmstcf(QWidget* opener)
    : charts::BandChartsWindow(opener,
                               {QStringLiteral("frmstcf"), QStringLiteral(" Consecutività storica a fasce"),
                                6480, 5655, -350, -800, 4, kSigns, QRect(270, 300, 2850, 1650), kFixedText,
                                QRect(150, 3945, 6090, 540), QRect(5190, 4740, 1035, 345), false},
                               {QSize(2850, 1650),
                                {270, 3420},
                                {300, 2250},
                                {4, 4, 4, 5},
                                charts::fixedBands(13),
                                QRect(150, 4530, 3600, 615),
                                1,
                                13,
                                1,
                                13,
                                history_picture()}) {}

// The cast is unchecked and holds because makeBandChart creates a frmstcud; it must change with
// that method. A null pointer stays null.
frmstcud* frmstcf::bandChart() const {
    return static_cast<frmstcud*>(charts::BandChartsWindow::bandChart());
}

void frmstcf::fillChart() {
    const Module1& m = model();
    // The loop bound comes from each histogram's own type, so one lambda serves bands of different
    // widths. Run length l goes to row l + 1, since rows start at 1 while lengths start at 0.
    const auto fill = [&](charts::BarChart* chart, const auto& hist) {
        for (int s = 1; s <= 3; ++s)
            for (std::size_t l = 0; l <= std::remove_cvref_t<decltype(hist)>::last1; ++l)
                setCell(chart, static_cast<int>(l) + 1, s, QString::number(l),
                        whole_percent(hist(l, static_cast<std::size_t>(s)), m.st_ncol));
    };
    fill(bandCharts[0], m.st_consf1);
    fill(bandCharts[1], m.st_consf2);
    fill(bandCharts[2], m.st_consf3);
    fill(bandCharts[3], m.st_consf4);
}

bool frmstcf::countBand(int a, int b) {
    return run_history([a, b] {
        Module1& m = model();
        return consecutiveness_band_history(m, a, b, history_source(m));
    });
}

std::unique_ptr<charts::ChartWindow> frmstcf::makeBandChart() {
    return std::make_unique<frmstcud>(this);
}

frmstcud::frmstcud(charts::BandChartsWindow* band)
    : UserBandChart(band, {QStringLiteral("frmstcud"), QStringLiteral(" Consecutività storica fascia "), 5565,
                           3915, 480, 800, 14, kSigns, QRect(390, 165, 4890, 2460), QString(),
                           QRect(135, 2790, 3900, 660), QRect(4245, 3060, 1035, 345), false}) {}

QString frmstcud::labelAtLoad() const {
    return QStringLiteral(
               "Il grafico mostra quante volte in percentuale sono state presenti le consecutività da 0 a ") +
           QString::number(band()->to() - band()->from() + 1) +
           QStringLiteral(" nelle colonne dell'archivio storico nella fascia ") + band()->bandText() + kFrom;
}

// A run can fill the whole band, so 4 to 9 gives longest = 6 and rows 1 to 7, labelled 0 to 6. The
// widest band, 1 to 13, needs exactly the 14 rows the chart is built with.
void frmstcud::fillChart() {
    const Module1& m = model();
    const int longest = band()->to() - band()->from() + 1;
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= longest + 1 && k <= 14; ++k)
            setCell(k, s, QString::number(k - 1),
                    whole_percent(m.st_cons(static_cast<std::size_t>(k - 1), static_cast<std::size_t>(s)),
                                  m.st_ncol));
}

} // namespace corvane
