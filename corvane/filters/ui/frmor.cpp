/*
 * Configures the shared sign grid window for the OR filters. Closing hands the grid's cells to
 * close_or and is never refused, and history() charts what countPoints() returns, passing Grid1
 * along.
 */
#include "corvane/filters/ui/frmor.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/frmstor.h"

namespace corvane {

frmor::frmor(Frmbase* main)
    : SignGridWindow(main, {QStringLiteral("frmor"), 8280, 4050, 3465, QStringLiteral("frmpti2"),
                            QStringLiteral("Punti filtro OR n."), 2460, 1275, &or_filters}) {}

frmor::~frmor() = default;

bool frmor::settle() {
    close_or(model(), cells());
    return true;
}

void frmor::history() {
    history_chart(
        this, chart_, [this] { return countPoints(); }, Grid1);
}

} // namespace corvane
