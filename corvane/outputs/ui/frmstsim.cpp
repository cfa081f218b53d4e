/*
 * Gives the inherited chart its own caption, text and geometry. The drawing is frmstpar's, which
 * reads the model's st_ps, so that array must hold the symmetry counts, not the parallels, when
 * this window is filled.
 */
#include "corvane/outputs/ui/frmstsim.h"

namespace corvane {

frmstsim::frmstsim(QWidget* opener)
    : frmstpar(opener,
               {QStringLiteral("frmstsim"),
                QStringLiteral(" Simmetrie storiche"),
                4875,
                3060,
                400,
                270,
                7,
                {},
                QRect(330, 30, 2925, 2610),
                QStringLiteral("Il grafico mostra, in percentuale,le simmetrie  presenti sulle colonne "
                               "dell'archivio storico (a partire dalla data impostata nelle opzioni del "
                               "menu Strumenti)."),
                QRect(3465, 150, 1200, 1800),
                QRect(3555, 2100, 1035, 345),
                false}) {}

} // namespace corvane
