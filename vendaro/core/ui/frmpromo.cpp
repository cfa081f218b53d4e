/*
 * Builds the product-line window from the shared form and the program folder.
 */
#include "vendaro/core/ui/frmpromo.h"

#include "vendaro/core/Module1.h"

namespace vendaro {

frmpromo::frmpromo() : sidewin::PromoForm(model().app_path, false) {}

} // namespace vendaro
