/*
 * Prepares and prints the archive listings. A caller reads its year with listing_year, then hands
 * print_listing a function that inserts the rows; these are committed to tabprn and the database
 * is closed before run_report opens the template over the same path. Failures in preparing the
 * rows end in a message and false, so callers need no handler of their own.
 */
#include "corvane/outputs/ui/ArchiveListing.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "db/database.h"
#include "forms/controls.h"
#include "forms/pointer.h"
#include "report/preview.h"
#include "vb/number.h"

#include <cmath>
#include <exception>

namespace corvane {

std::string leading_blank(double v) {
    return (v >= 0 ? " " : "") + vb::plainNumber(v);
}

std::optional<int> listing_year(forms::TextBox* box, int fallback) {
    if (box->text().trimmed().isEmpty()) {
        box->setText(QString::number(fallback));
        return fallback;
    }
    double v = 0;
    // The range is tested before the cast, so a huge number never reaches int; "1999,5" fails the
    // floor test under a decimal comma.
    if (vb::tryRegional(box->text().toStdString(), v) && v == std::floor(v) && v >= 1000 && v <= 9999)
        return static_cast<int>(v);
    warn(QStringLiteral("Inserire l'anno di inizio della stagione, di quattro cifre."));
    box->setFocus();
    return std::nullopt;
}

bool print_listing(const std::string& databasePath, const std::string& connect,
                   const std::string& templateName, bool direct,
                   const std::function<void(db::Database&)>& fill) {
    try {
        forms::HourGlass busy;
        db::Database d = db::Database::open(databasePath, connect);
        // Emptying and filling form one transaction: if fill throws, the previous rows of tabprn
        // come back.
        d.beginTransaction();
        try {
            d.execute("DELETE FROM tabprn");
            fill(d);
            d.commit();
        } catch (...) {
            // A failure that ended the transaction already (a full disk, a trigger's rollback)
            // is reported as it is, not as a rollback with no transaction.
            if (d.inTransaction()) d.rollback();
            // Passed on to the outer handler, which shows the message once the rollback is done.
            throw;
        }
        d.close();
    } catch (const std::exception& e) {
        warn(QStringLiteral("Impossibile preparare la stampa: ") + QString::fromUtf8(e.what()));
        return false;
    }
    return run_report(templateName, databasePath, connect, direct);
}

bool run_report(const std::string& templateName, const std::string& databasePath, const std::string& connect,
                bool direct) {
    return report::runReport(QString::fromStdString(model().app_path + templateName),
                             QString::fromStdString(databasePath), connect, direct);
}

} // namespace corvane
