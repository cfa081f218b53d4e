#pragma once
// The report database of a printed report: an empty template copied over the report's data file
// at every run and filled with one row a printed line, the lines in print order. Plain C++.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace report {

// One printed line: the texts of the line's fields in table order; a field the line does not set
// stays null.
using Cells = std::vector<std::optional<std::string>>;
using CellSink = std::function<void(const Cells&)>;

// Rebuilds the report database `target`: copies `templateFile` into a temporary file beside it,
// opens it with `connect`, appends the rows that `write` gives to `table` (fields `fields`, every
// value bound) in one transaction and renames it over `target`. Throws sysfile::WriteFailed (a
// database error, with its message) or what `write` throws; `target` then holds the last report
// as it was and no temporary file is left. A reader that still has the last report open (a
// preview) goes on reading it undisturbed.
void rebuild_report_database(const std::string& templateFile, const std::string& target,
                             const std::string& connect, const std::string& table,
                             const std::vector<std::string>& fields,
                             const std::function<void(const CellSink&)>& write);

} // namespace report
