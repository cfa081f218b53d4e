/*
 * Constructs the window by handing the program folder to sidewin::PromoForm.
 */
#include "corvane/core/ui/frmpromo.h"

#include "corvane/core/Module1.h"

namespace corvane {

frmpromo::frmpromo() : sidewin::PromoForm(model().app_path, true) {}

} // namespace corvane
