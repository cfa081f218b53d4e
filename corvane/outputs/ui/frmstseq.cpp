/*
 * Charts how often one sequence occurs, with as many rows as its length allows. The counts, the
 * length and the total come from the model, while the sequence's number for the caption comes from
 * the callback given by the opener.
 */
#include "corvane/outputs/ui/frmstseq.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/Statistics.h"

namespace corvane {

// The callback is kept and called later, so it must not be empty and whatever it refers to must
// still exist when the window loads.
frmstseq::frmstseq(QWidget* opener, std::function<int()> sequence)
    : charts::ChartWindow(
          opener, {QStringLiteral("frmstseq"),
                   QStringLiteral(" Presenze storiche sequela n."),
                   4410,
                   4380,
                   1800,
                   -300,
                   14,
                   {},
                   QRect(390, 165, 3690, 2610),
                   QStringLiteral(
                       "Il grafico mostra in percentuale le presenze della sequela prescelta calcolate sulle "
                       "colonne dell'archivio storico (a partire dalla data impostata nelle opzioni del menu "
                       "Strumenti)."),
                   QRect(135, 2970, 2700, 840),
                   QRect(3045, 3315, 1035, 345),
                   false}),
      sequence_(std::move(sequence)) {}

QString frmstseq::captionAtLoad() const {
    return layout().caption + QString::number(sequence_());
}

void frmstseq::fillChart() {
    const Module1& m = model();
    // A sequence of L signs occurs at most 13 / L times.
    const int most = m.st_seqlen > 0 ? 13 / m.st_seqlen : 13;
    // Count 0 needs a row too, hence most + 1. With length 3, 13 / 3 gives 4 and the rows are
    // labelled 0 to 4; a length of 0 avoids the division and gives 0 to 13.
    for (int k = 1; k <= most + 1; ++k)
        setCell(k, 1, QString::number(k - 1),
                whole_percent(m.st_seq(static_cast<std::size_t>(k - 1)), m.st_ncol));
}

} // namespace corvane
