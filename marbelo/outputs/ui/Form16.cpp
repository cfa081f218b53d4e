/*
 * Shows a fixed notice with an OK button and a check box that works on the model's avviso flag.
 * Toggling the box flips the flag and saves it; unloading clears it in memory only, without
 * writing the file. The main window is then brought back to the front.
 */
#include "marbelo/outputs/ui/Form16.h"

#include "marbelo/core/MbPrint.h"
#include "marbelo/core/ui/Form1.h"

#include "forms/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace marbelo {

Form16::Form16(Form1* main)
    : DialogFrame(main, {QStringLiteral("Form16"), QStringLiteral(" AVVERTENZA"), 6075, 2610, 1800, 1500,
                         false, false}) {
    forms::setBackColor(this, forms::vbColor(0x00C0C0C0));
    setFont(forms::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = forms::label(this, QStringLiteral("Label1"), QString::fromUtf8(kAvviso), 396, 240, 5352, 1428,
                             Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setFont(forms::font(QStringLiteral("Arial"), 10.5, true));
    forms::setForeColor(l, forms::vbColor(0x00800000));
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), {}, 600, 1800,
                                    1332, 372);
    Command1->setFont(forms::boldFont());
    forms::setDefaultButton(Command1);
    Check3D1 = forms::checkBox(this, QStringLiteral("Check3D1"), QStringLiteral(" DISABILITA MESSAGGIO"),
                               3075, 1800, 2865, 375);
    Check3D1->setFont(forms::font(QStringLiteral("Arial"), 9.75, true));
    connect(Check3D1, &QCheckBox::toggled, this, &Form16::Check3D1_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

void Form16::Form_Load() {
    // Made afresh at each showing and destroyed when it closes.
    onNextUnload([this](bool) { deleteLater(); });
}

void Form16::Check3D1_Click() {
    Modsist& m = model();
    // Flips 1 to 0 and 0 to 1, so avviso must hold one of these two; the box's own state is not
    // read, and a second click restores the earlier value.
    m.avviso = static_cast<Integer>(1 - m.avviso);
    // The two corrections go along unchanged because the record written holds all three values.
    scrivi_mbprint(m.path(m.nome_ini), {m.xcorr, m.ycorr, m.avviso});
}

void Form16::Form_Unload(bool& cancel) {
    model().avviso = 0;
    DialogFrame::Form_Unload(cancel);
    if (QWidget* main = mainWindow()) forms::showAndActivate(main);
}

} // namespace marbelo
