/*
 * Builds the small options dialog and passes its two ticks on to the main window. Both boxes start
 * ticked, and each box's click handler looks at the other one to keep at least one ticked. Every
 * way out hides the window and does not destroy it, so the same object comes back with its ticks.
 */
#include "fendril/outputs/ui/Form12.h"

#include "fendril/core/ui/Form2.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QPushButton>

namespace fendril {

Form12::Form12(Form2* main) : forms::Form(main, Qt::Dialog), main_(main) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Opzioni di stampa"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setFont(forms::defaultFont());
    setWindowModality(Qt::ApplicationModal);
    forms::setFormSizeTw(this, 3600, 1950);
    forms::frame(this, QStringLiteral("Frame1"), QString(), 120, 60, 3330, 900);
    Check1 = forms::checkBox(this, QStringLiteral("Check1"), QStringLiteral("Stampa prospetto"), 360, 180,
                             2880, 300);
    Check2 = forms::checkBox(this, QStringLiteral("Check2"), QStringLiteral("Stampa sviluppo"), 360, 540,
                             2880, 300);
    Check1->setChecked(true);
    Check2->setChecked(true);
    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Stampa"),
                                    QStringLiteral("Avvia la stampa"), 120, 1080, 1575, 450);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Annulla"),
                                    QStringLiteral("Annulla la stampa"), 1875, 1080, 1575, 450);
    forms::onClick(Check1, [this] { Check1_Click(); });
    forms::onClick(Check2, [this] { Check2_Click(); });
    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
}

// Runs after the box has toggled. If Check2 is off, this click has just cleared the last tick, so
// it is put back; with Check2 on, the click stands.
void Form12::Check1_Click() {
    if (!Check2->isChecked()) Check1->setChecked(true);
}

void Form12::Check2_Click() {
    if (!Check1->isChecked()) Check2->setChecked(true);
}

void Form12::Command1_Click() {
    // Hidden before printing, since an application-modal window would block input to the preview.
    // The ticks can still be read from the hidden boxes.
    hide();
    if (main_) main_->Stampatabulato(Check1->isChecked() ? 1 : 0, Check2->isChecked() ? 1 : 0);
}

// The ticks are not put back to what they were at opening: a change made before "&Annulla" is
// still there next time.
void Form12::Command2_Click() {
    hide();
}

void Form12::Form_QueryUnload(bool& cancel, int) {
    // The close box hides the dialog too, so that the choices stay.
    cancel = true;
    hide();
}

} // namespace fendril
