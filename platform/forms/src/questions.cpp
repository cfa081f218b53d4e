/*
 * Puts fixed questions to the user in message boxes and returns true only when msgBox reports the
 * consenting button, vbOK or vbYes, so a different result counts as a refusal.
 */
#include "forms/questions.h"

#include "forms/dialogs.h"

namespace forms {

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

} // namespace forms
