/*
 * Words the errors a user sees when a system cannot be opened or saved, each with a Kind that
 * callers can tell apart. badFile and saveFailed only build the error for the caller to throw,
 * while checkSavable and programTemplateSchema throw it themselves.
 */
#include "sysfile/systemfile.h"

namespace sysfile {

// `detail` continues a sentence and gets its full stop here, so it should bring none.
SystemFileError badFile(const std::string& title, const std::string& detail) {
    return SystemFileError(SystemFileError::Kind::BadFile,
                           "Il file \"" + title + "\" non è un sistema valido: " + detail +
                               ". Il sistema corrente non è stato modificato.");
}

SystemFileError saveFailed(const std::string& title, const std::string& detail) {
    return SystemFileError(SystemFileError::Kind::Failed,
                           "Impossibile salvare il sistema nel file \"" + title + "\": " + detail + ".");
}

// When both flags are set, the missing result is the one reported.
void checkSavable(bool noResult, bool changed) {
    using K = SystemFileError::Kind;
    if (noResult)
        throw SystemFileError(K::NoResult,
                              "Il sistema non ha un'elaborazione valida: non può essere salvato.");
    if (changed)
        throw SystemFileError(
            K::Changed,
            "Il sistema è stato cambiato. Prima di salvarlo è necessaria una nuova elaborazione.");
}

Schema programTemplateSchema(const std::string& app, const std::string& name, const std::string& connect) {
    try {
        // The two parts are joined without a separator, so `app` has to end with one.
        return templateSchema(app + name, connect);
    } catch (const db::Error&) {
        throw SystemFileError(SystemFileError::Kind::Failed,
                              "Impossibile leggere il modello dei sistemi \"" + name + "\".");
    }
}

} // namespace sysfile
