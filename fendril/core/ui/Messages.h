#pragma once
// Fendril's refusal and failure box: the exclamation icon, an OK button and the title "Errore."
// unless another is given.

#include "dialogs/dialogs.h"

#include <QString>

namespace fendril {

inline void failure(const QString& text, const QString& title = QStringLiteral("Errore.")) {
    dialogs::msgBox(text, dialogs::vbExclamation | dialogs::vbOKOnly, title);
}

} // namespace fendril
