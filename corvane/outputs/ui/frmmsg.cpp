/*
 * Shows a data-entry warning beside an archive window and remembers the user's wish not to see it
 * again. The constructor's settings row decides both which flag of the shared model is cleared and
 * which record of the settings table is rewritten. Nothing is saved while the window is open: the
 * check box is read once, at unload.
 */
#include "corvane/outputs/ui/frmmsg.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/recordset.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace corvane {

frmmsg::frmmsg(QWidget* archiveWindow, int settingsRow, int dxTw, int dyTw)
    : forms::Form(nullptr), archive_(archiveWindow), row_(settingsRow), dx_(dxTw), dy_(dyTw) {
    setWindowTitle(QStringLiteral(" Avvertenza"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 4935, 2370);
    Label1 = forms::label(
        this, QStringLiteral("Label1"),
        QStringLiteral("Attenzione: immettendo i dati in maniera errata in questo archivio si possono "
                       "compromettere i calcoli basati su di esso o, nel caso peggiore, si può causare "
                       "il blocco del programma. Rispettare il formato dei dati già presenti. In caso "
                       "di dubbio consultare la guida in linea."),
        120, 120, 4605, 1155, Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    forms::setForeColor(Label1, QColor(0, 0, 128));
    Check1 = forms::checkBox(this, QStringLiteral("Check1"),
                             QStringLiteral("Non mostrare questo messaggio in futuro"), 120, 1530, 3375, 255);
    cmdClose = forms::commandButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 3750, 1440, 975, 375);
    connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

void frmmsg::showOver() {
    // Qt reads this attribute while showing the window, so it has to be set before show().
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}

void frmmsg::Form_Load() {
    // A window loaded again starts unticked, whatever was chosen last time.
    Check1->setChecked(false);
    // The QPointer is null once the archive window is gone; there is then nothing to place the
    // warning against.
    if (!archive_) return;
    forms::placeAtOffset(this, archive_, dx_, dy_);
    // Above its archive window whatever is shown over that window meanwhile (a refusal's message
    // box), so that its check box stays within reach.
    forms::keepAboveOpener(this, archive_);
}

void frmmsg::Form_Unload(bool& cancel) {
    (void)cancel;
    if (!Check1->isChecked()) return;
    Module1& m = model();
    (row_ == 10 ? m.msg1_show : m.msg2_show) = 0;
    try {
        db::Database d = db::Database::open(m.app_path + "ttc.ini", corvane::connect(PasswordKey::Settings));
        db::Recordset rs = d.table("tab_ini");
        // A missing row is turned into an exception, so it ends in the same message as a file that
        // cannot be opened.
        if (!rs.findFirst("ID_param = " + std::to_string(row_)))
            throw db::Error("manca la riga " + std::to_string(row_) + " della tabella tab_ini");
        rs.edit();
        rs.setField("param", vb::Variant("0"));
        rs.update();
    } catch (const std::exception& e) {
        // The choice holds for this run; the file keeps showing the warning at the next start.
        dialogs::msgBox(QStringLiteral("Impossibile salvare l'impostazione in \"ttc.ini\": ") +
                            QString::fromUtf8(e.what()),
                        dialogs::vbExclamation, QStringLiteral("Avvertenza"));
    }
}

} // namespace corvane
