/*
 * Draws three series in one chart from the model's st_segni, which is indexed by count and then by
 * sign. Every cell is measured against the same total, st_ncol, so the signs can be compared. The
 * figures must be in the model before the chart is filled.
 */
#include "corvane/outputs/ui/frmstpr.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/Statistics.h"

namespace corvane {

frmstpr::frmstpr(QWidget* opener)
    : charts::ChartWindow(
          opener,
          {QStringLiteral("frmstpr"),
           QStringLiteral(" Presenze storiche"),
           5265,
           3960,
           400,
           270,
           14,
           {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")},
           QRect(390, 165, 4620, 2520),
           QStringLiteral("Il grafico mostra in percentuale le presenze dei segni 1,X e 2 calcolate sulle "
                          "colonne dell'archivio storico (a partire dalla data impostata nelle opzioni del "
                          "menu Strumenti)."),
           QRect(135, 2850, 3705, 600),
           QRect(3990, 2940, 1035, 345),
           false}) {}

void frmstpr::fillChart() {
    const Module1& m = model();
    // Signs are numbered from 1 but counts from 0. Row 14 of series 2, for example, is labelled 13
    // and reads st_segni(13, 2).
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= 14; ++k)
            setCell(k, s, QString::number(k - 1),
                    whole_percent(m.st_segni(static_cast<std::size_t>(k - 1), static_cast<std::size_t>(s)),
                                  m.st_ncol));
}

} // namespace corvane
