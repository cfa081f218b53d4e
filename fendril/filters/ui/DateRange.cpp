/*
 * Turns two typed dates into draw positions in three passes, format, archive bounds and move back
 * to a draw, so that neither box is rewritten until both dates are accepted.
 */
#include "fendril/filters/ui/DateRange.h"

#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "fendril/core/ui/Messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"

namespace fendril {

std::optional<std::array<int, 2>> rangePositions(const std::vector<Draw>& draws,
                                                 const std::array<forms::TextBox*, 2>& boxes) {
    QDate dates[2];
    for (std::size_t i = 0; i < 2; ++i) {
        dates[i] = parseShortDate(boxes[i]->text());
        if (!dates[i].isValid()) {
            failure(QStringLiteral("Formato data non valido."));
            boxes[i]->setFocus();
            return std::nullopt;
        }
    }
    // The test for an empty archive comes first because front() and back() need a draw. Past this
    // loop each date has a draw on or before it, so the search below cannot end at -1.
    for (std::size_t i = 0; i < 2; ++i)
        if (draws.empty() || dates[i] < draws.front().data || dates[i] > draws.back().data) {
            const QString first = draws.empty() ? QString() : shortDate(draws.front().data);
            const QString last = draws.empty() ? QString() : shortDate(draws.back().data);
            dialogs::msgBox(QStringLiteral("Inserire una data compresa tra ") + first +
                                QStringLiteral(" e ") + last + QStringLiteral("."),
                            dialogs::vbInformation | dialogs::vbOKOnly, QString::fromUtf8(kAppTitle));
            boxes[i]->setFocus();
            return std::nullopt;
        }
    std::array<int, 2> positions{};
    for (std::size_t i = 0; i < 2; ++i) {
        QDate moved = dates[i];
        positions[i] = positionOnOrBefore(draws, dates[i], &moved);
        boxes[i]->setText(shortDate(moved));
        dates[i] = moved;
        forms::doEvents();
    }
    // The order is judged on the moved dates: with draws on 4 and 7 September, a start of the 9th
    // and an end of the 8th both become the 7th and pass as a range of one draw.
    if (dates[1] < dates[0]) {
        failure(QStringLiteral("Intervallo non valido tra le due date."));
        return std::nullopt;
    }
    return positions;
}

} // namespace fendril
