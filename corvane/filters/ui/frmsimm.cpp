/*
 * Turns the parallels window into the symmetries one by passing another Twin record to the base
 * constructor. history and chart are overridden because the chart has its own type and lives in
 * this class's own chart_, separate from the private one of the base.
 */
#include "corvane/filters/ui/frmsimm.h"

#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/frmstsim.h"

namespace corvane {

frmsimm::frmsimm(Frmbase* main)
    : frmpar(main, {QStringLiteral("frmsimm"), 2970, 2880, QStringLiteral("Ammesse"), &Module1::simm,
                    &Module1::simm_on, Pairs::Symmetries}) {}

frmsimm::~frmsimm() = default;

frmstpar* frmsimm::chart() const {
    return chart_.get();
}

void frmsimm::history() {
    history_chart(this, chart_, [this] { return count(); });
}

} // namespace corvane
