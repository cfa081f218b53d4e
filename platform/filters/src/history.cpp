/*
 * Runs a calculation on the column archive under the busy pointer and turns its outcome into a
 * message or a plain success flag.
 */
#include "filters/history.h"

#include "dialogs/dialogs.h"
#include "forms/pointer.h"

#include <stdexcept>

namespace filters {

namespace {

void warn(const QString& text) {
    dialogs::msgBox(text, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Avvertenza"));
}

} // namespace

QString noColumnsText() {
    return QStringLiteral(
        "Calcolo impossibile. Le impostazioni per i calcoli basati sull'archivio colonne non sono corrette. "
        "Controllare il quadro \"Archivio colonne\" sotto la voce \"Opzioni\" del menu \"Strumenti\".");
}

void warnNoColumns() {
    warn(noColumnsText());
}

// True only for a positive count. Zero brings the archive warning, and a runtime_error is shown
// with its own text.
bool runHistory(const std::function<long long()>& compute) {
    long long columns = 0;
    forms::setBusyPointer(true);
    try {
        columns = compute();
    } catch (const std::runtime_error& e) {
        // The pointer is restored before the message, which waits for the user.
        forms::setBusyPointer(false);
        warn(QString::fromStdString(e.what()));
        return false;
    }
    forms::setBusyPointer(false);
    if (columns < 0) return false; // reported by `compute` itself
    if (columns == 0) {
        warnNoColumns();
        return false;
    }
    return true;
}

} // namespace filters
