#pragma once
// What the two archive listings share: reading a year typed for a listing, filling the archive's
// staging table tabprn and printing a report template over it (as the A4 report does too).

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace db {
class Database;
}
namespace forms {
class TextBox;
}

namespace corvane {

// A number written out in full (never in exponent form) with a blank before it when it is not
// negative (" 1999", "-4").
std::string leading_blank(double v);

// The year of a listing box: an empty box takes `fallback` (written into it); a whole
// four-digit year is taken as it is; anything else is refused with a message and gives nothing.
std::optional<int> listing_year(forms::TextBox* box, int fallback);

// Empties tabprn of the archive at `databasePath`, lets `fill` insert the rows to list (in one
// transaction), then prints the template `templateName` of the program folder over it: to the
// printer when `direct`, else to a preview window. A failure is shown and gives false.
bool print_listing(const std::string& databasePath, const std::string& connect,
                   const std::string& templateName, bool direct,
                   const std::function<void(db::Database&)>& fill);

// Prints the template `templateName` of the program folder over the database at `databasePath`:
// after the printer dialog when `direct`, else into a preview window. A failure is shown and
// gives false, as does cancelling the printer dialog.
bool run_report(const std::string& templateName, const std::string& databasePath, const std::string& connect,
                bool direct);

} // namespace corvane
