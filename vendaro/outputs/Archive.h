#pragma once
// The rows the archive windows store in the winning-columns archive "arc_vd.mdb" and the dates
// its listing reads. Plain C++, no widgets.

#include <optional>
#include <string>
#include <string_view>

namespace vendaro {

// A winning column the archive may keep: 12 characters, one a position, each "0", "1", "2" or
// "M"; a match not played has "-" at both of its positions (2k-1 and 2k).
bool valid_colonna(std::string_view colonna);

// A date typed day first, "dd/mm/yy" or "dd/mm/yyyy" (or as the archive keeps it,
// "yyyy-mm-dd"), written as the archive keeps it, "yyyy-mm-dd"; nothing when it is no day of the
// calendar ("31/02/99"). A two-digit year is 1930..2029 ("99" is 1999, "05" is 2005).
std::optional<std::string> archive_date(std::string_view typed);

// A whole, positive contest number as typed; nothing otherwise.
std::optional<long long> contest_number(std::string_view typed);

} // namespace vendaro
