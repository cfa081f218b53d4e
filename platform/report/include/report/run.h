#pragma once
// What a report command does once its data file is written: the template over it in a preview
// window, or straight to the printer chosen in the printer dialog.

#include <QString>

#include <string>

namespace report {

// Prints the template at `templatePath` over the database at `databasePath` (opened with
// `connect`): after the printer dialog when `direct`, else into a preview window. A failure is
// shown to the user and gives false, as does cancelling the printer dialog.
bool run_report(const QString& templatePath, const QString& databasePath, const std::string& connect,
                bool direct);

} // namespace report
