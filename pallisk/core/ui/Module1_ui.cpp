#include "pallisk/core/ui/Module1_ui.h"

#include "pallisk/core/Module1.h"
#include "pallisk/core/ui/Main.h"
#include "pallisk/core/ui/frmMain.h"

namespace pallisk {

void StatoBarra(const QString& text) {
    if (frmMain* f = windows().frmbase) f->setStatusText(text);
}

void SegnaCondizioni() {
    if (frmMain* f = windows().frmbase) f->setCondMenuChecks(condMenuChecks(model().cond));
}

void AzzeraCondizioni() {
    AzzeraCondizioni(model());
    SegnaCondizioni();
}

} // namespace pallisk
