/*
 * Opens a report template over a database, both named relative to the program folder, and hands
 * the report to the preview window. Any standard exception from the opening becomes a message and
 * a null result, so callers must expect null.
 */
#include "fendril/outputs/ui/Reports.h"

#include "dialogs/dialogs.h"
#include "fendril/core/Module1.h"
#include "forms/pointer.h"
#include "report/preview.h"

#include <exception>

namespace fendril {

report::PreviewWindow* runReport(const std::string& templateName, const std::string& databaseFile) {
    const std::string& folder = model().Percorso;
    std::unique_ptr<report::Report> r;
    try {
        // Lives only inside the try block, so it is gone before the message box or the preview
        // appears.
        forms::HourGlass busy;
        r = report::Report::open(QString::fromStdString(folder + templateName),
                                 QString::fromStdString(folder + databaseFile));
    } catch (const std::exception& e) {
        dialogs::msgBox(QString::fromUtf8(e.what()), dialogs::vbExclamation | dialogs::vbOKOnly,
                        QStringLiteral("Errore."));
        return nullptr;
    }
    return report::showPreview(std::move(r));
}

} // namespace fendril
