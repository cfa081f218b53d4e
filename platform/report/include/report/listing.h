#pragma once
// Archive listings: a database's staging table tabprn emptied and refilled with the rows to list,
// then a report template printed over that database, to a preview window or to the printer. Every
// failure is shown to the user through the dialog gateway.

#include <QString>

#include <functional>
#include <string>

namespace db {
class Database;
}

namespace report {

// Empties tabprn of the database at `databasePath`, lets `fill` insert the rows to list (all in
// one transaction, rolled back on a failure), then runs the template at `templatePath` over the
// database (run_report of report/run.h). A failure is shown and gives false.
bool printListing(const std::string& databasePath, const std::string& connect, const QString& templatePath,
                  bool direct, const std::function<void(db::Database&)>& fill);

} // namespace report
