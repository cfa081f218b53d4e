/*
 * Draws score percentages from totals already in the model; it counts nothing itself, so those
 * totals must be ready when fillChart runs. The grid passed in is used only to name the filter in
 * the caption.
 */
#include "corvane/outputs/ui/frmstand.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/Statistics.h"
#include "forms/flexgrid.h"

namespace corvane {

frmstand::frmstand(QWidget* opener, const forms::FlexGrid* grid)
    : frmstand(opener, grid,
               {QStringLiteral("frmstand"),
                QStringLiteral(" Punti storici filtro n."),
                4575,
                4080,
                1150,
                -250,
                14,
                {},
                QRect(390, 120, 3960, 2520),
                pointsLabel(),
                QRect(150, 2790, 3030, 780),
                QRect(3300, 3000, 1035, 345),
                true}) {}

// Lets a derived chart bring its own layout. The grid is borrowed as a plain pointer and must
// outlive its use in captionAtLoad.
frmstand::frmstand(QWidget* opener, const forms::FlexGrid* grid, charts::ChartLayout layout)
    : charts::ChartWindow(opener, std::move(layout)), grid_(grid) {}

QString frmstand::pointsLabel() {
    return QStringLiteral("Il grafico mostra i punti realizzati in percentuale dal filtro sulle colonne "
                          "dell'archivio storico (a partire dalla data impostata nelle opzioni del menu "
                          "Strumenti).");
}

QString frmstand::captionAtLoad() const {
    // Filters start at grid column 6: column 6 gives 1 and column 8 gives 3.
    return layout().caption + QString::number(grid_->col() - 5);
}

void frmstand::fillChart() {
    const Module1& m = model();
    // Chart rows count from 1 and scores from 0, so row 1 shows score 0 and row 14 shows 13.
    for (int k = 1; k <= 14; ++k)
        setCell(k, 1, QString::number(k - 1),
                whole_percent(m.st_pti(static_cast<std::size_t>(k - 1)), m.st_ncol));
}

} // namespace corvane
