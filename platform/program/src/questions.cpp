/*
 * Asks the user to confirm a step that discards or ends something, and gives true for the
 * affirmative button alone, any other answer counting as no.
 */
#include "program/questions.h"

#include "dialogs/dialogs.h"

namespace program {

using dialogs::msgBox;
using dialogs::vbOK;
using dialogs::vbOKCancel;
using dialogs::vbQuestion;
using dialogs::vbYes;
using dialogs::vbYesNo;

// This dialog offers OK and Cancel, so its answer is compared with vbOK; the two below offer Yes
// and No.
bool confirmNewSystem() {
    return msgBox(QStringLiteral("Attenzione: questa operazione inizializzerà il sistema. Continuare ?"),
                  vbQuestion | vbOKCancel, QStringLiteral("Avvertenza")) == vbOK;
}

bool confirmReplaceSystem() {
    return msgBox(QStringLiteral("Sostituire il sistema corrente ?"), vbQuestion | vbYesNo,
                  QStringLiteral("Apri")) == vbYes;
}

bool confirmExit() {
    return msgBox(QStringLiteral("Sei sicuro di voler uscire ?"), vbQuestion | vbYesNo,
                  QStringLiteral("Uscita dal programma")) == vbYes;
}

} // namespace program
