/*
 * Links the shared model to the main window: status text, check marks worked out from the model's
 * conditions, and the rebuild of the archive's working table. The main window is looked up at each
 * call, so without one the model still changes and the display steps do nothing.
 */
#include "pallisk/core/ui/Module1_ui.h"

#include "dialogs/dialogs.h"
#include "forms/form.h"
#include "pallisk/core/Archivio.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/settings/Passwords.h"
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

bool CreaSenal8() {
    Module1& m = model();
    for (int k = 1; k <= kViste; ++k) {
        if (k == kSlotArchivio) continue;
        // A slot that holds no widget casts to null and is passed over, as is a view not loaded.
        if (auto* w = qobject_cast<QWidget*>(m.vista[static_cast<std::size_t>(k)].data()))
            if (forms::FormLifecycle* f = forms::lifecycleOf(w); f && f->isLoaded()) f->unload();
    }
    try {
        db::Database d = db::Database::open(m.percorso + "estraz.mdb", connect(PasswordKey::Archive));
        creaSenal8(d, m.anno0);
    } catch (const db::Error& e) {
        dialogs::msgBox(QStringLiteral("Impossibile aggiornare l'archivio di lavoro: ") +
                            QString::fromStdString(e.what()),
                        dialogs::vbExclamation | dialogs::vbOKOnly);
        return false;
    }
    return true;
}

} // namespace pallisk
