/*
 * Draws one series from the model's st_ps, each count turned into a share of st_ncol. Nothing is
 * counted here: both values must already be in the model when fillChart runs.
 */
#include "corvane/outputs/ui/frmstpar.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/Statistics.h"

namespace corvane {

frmstpar::frmstpar(QWidget* opener)
    : frmstpar(opener,
               {QStringLiteral("frmstpar"),
                QStringLiteral(" Paralleli storici"),
                5085,
                3375,
                400,
                270,
                7,
                {},
                QRect(390, 165, 2925, 2610),
                QStringLiteral("Il grafico mostra, in percentuale, i paralleli  presenti sulle colonne "
                               "dell'archivio storico (a partire dalla data impostata nelle opzioni del "
                               "menu Strumenti)."),
                QRect(3525, 225, 1290, 1845),
                QRect(3660, 2400, 1035, 345),
                false}) {}

// Lets a derived window bring its own layout while sharing fillChart, so the derived chart also
// reads st_ps.
frmstpar::frmstpar(QWidget* opener, charts::ChartLayout layout)
    : charts::ChartWindow(opener, std::move(layout)) {}

void frmstpar::fillChart() {
    const Module1& m = model();
    // Rows start at 1 and counts at 0: count 0 goes to row 1 and count 6 to row 7.
    for (int n = 0; n <= 6; ++n)
        setCell(n + 1, 1, QStringLiteral(" ") + QString::number(n),
                whole_percent(m.st_ps(static_cast<std::size_t>(n)), m.st_ncol));
}

} // namespace corvane
