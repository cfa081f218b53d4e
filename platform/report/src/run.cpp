/*
 * Opens a report from its template and database, then shows it in a preview or prints it through
 * the printer dialog; failures end as a warning and false.
 */
#include "report/run.h"

#include "dialogs/messages.h"
#include "forms/pointer.h"
#include "report/preview.h"

#include <exception>

namespace report {

bool run_report(const QString& templatePath, const QString& databasePath, const std::string& connect,
                bool direct) {
    std::unique_ptr<Report> r;
    try {
        forms::HourGlass busy;
        r = Report::open(templatePath, databasePath, connect);
    } catch (const std::exception& e) {
        dialogs::warn(QStringLiteral("Impossibile preparare la stampa: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // The preview window takes over the report and outlives this call, so true means shown, not
    // printed.
    if (!direct) {
        showPreview(std::move(r));
        return true;
    }
    try {
        return printWithDialog(*r);
    } catch (const std::exception& e) {
        dialogs::warn(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace report
