/*
 * Opens the shared promo form on the model's `percorso`, adding nothing.
 */
#include "pallisk/core/ui/frmpromo.h"

#include "pallisk/core/Module1.h"

namespace pallisk {

frmpromo::frmpromo() : sidewin::PromoForm(model().percorso, false) {}

} // namespace pallisk
