/*
 * Draws how often each distance between equal signs occurs, as one chart of 12 rows and three
 * series. The counts come from st_segni in the shared Module1 model when the chart is filled, so
 * they must be in place by then.
 */
#include "corvane/outputs/ui/frmstds.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/Statistics.h"

namespace corvane {

frmstds::frmstds(QWidget* opener)
    : charts::ChartWindow(
          opener,
          {QStringLiteral("frmstds"),
           QStringLiteral(" Distanze storiche"),
           4920,
           4080,
           400,
           270,
           12,
           {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")},
           QRect(390, 165, 4260, 2610),
           QStringLiteral("Il grafico mostra, in percentuale, le distanze dei segni 1,X e 2 calcolate "
                          "sulle colonne dell'archivio storico (a partire dalla data impostata nelle "
                          "opzioni del menu Strumenti)."),
           QRect(135, 2880, 3420, 750),
           QRect(3660, 3030, 1035, 345),
           false}) {}

void frmstds::fillChart() {
    // The base is the 12 gaps a column of 13 matches has at most.
    const Module1& m = model();
    // The base grows with both columns and gaps: with 100 columns it is 1200, so a count of 300
    // shows as 25.
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 12; ++d)
            setCell(d, s, QStringLiteral(" ") + QString::number(d),
                    whole_percent(m.st_segni(static_cast<std::size_t>(d), static_cast<std::size_t>(s)),
                                  m.st_ncol, 12));
}

} // namespace corvane
