/*
 * Shows a message box with an exclamation icon and a lone OK button under one of two titles; the
 * narrow-text overloads convert to QString and call the QString one.
 */
#include "dialogs/messages.h"

#include "dialogs/dialogs.h"

namespace dialogs {

void warn(const QString& text) {
    msgBox(text, vbExclamation | vbOKOnly, QStringLiteral("Avvertenza"));
}
void warn(const std::string& text) {
    warn(qs(text));
}
void warn(const char* text) {
    warn(QString::fromUtf8(text));
}

void fail(const QString& text) {
    msgBox(text, vbExclamation | vbOKOnly, QStringLiteral("Errore"));
}
void fail(const std::string& text) {
    fail(qs(text));
}
void fail(const char* text) {
    fail(QString::fromUtf8(text));
}

} // namespace dialogs
