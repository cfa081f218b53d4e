#include "report/listing.h"

#include "db/database.h"
#include "dialogs/messages.h"
#include "forms/pointer.h"
#include "report/run.h"

#include <exception>

namespace report {

namespace {

void notReady(const std::exception& e) {
    dialogs::warn(QStringLiteral("Impossibile preparare la stampa: ") + QString::fromUtf8(e.what()));
}

} // namespace

bool printListing(const std::string& databasePath, const std::string& connect, const QString& templatePath,
                  bool direct, const std::function<void(db::Database&)>& fill) {
    try {
        forms::HourGlass busy;
        db::Database d = db::Database::open(databasePath, connect);
        d.beginTransaction();
        try {
            d.execute("DELETE FROM tabprn");
            fill(d);
            d.commit();
        } catch (...) {
            // A failure that ended the transaction already (a full disk, a trigger's rollback)
            // is reported as it is, not as a rollback with no transaction.
            if (d.inTransaction()) d.rollback();
            throw;
        }
        d.close();
    } catch (const std::exception& e) {
        notReady(e);
        return false;
    }
    return run_report(templatePath, QString::fromStdString(databasePath), connect, direct);
}

} // namespace report
