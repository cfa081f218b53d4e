/*
 * Sets up the frmpar window for symmetries by passing it the simm settings.
 */
#include "vendaro/filters/ui/frmsimm.h"

namespace vendaro {

frmsimm::frmsimm(Frmbase* main)
    : frmpar(main, {QStringLiteral("frmsimm"), QStringLiteral("Ammesse"), &Module1::simm, &Module1::simm_on,
                    Pairs::Symmetries, QStringLiteral("frmstsim")}) {}

} // namespace vendaro
