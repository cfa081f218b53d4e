#pragma once
// The workbook export of the developed columns ("Converti in Excel"): the model part of the main
// window's Command5_Click. Each developed column is written as its signs "0", "1", "2", "M"
// (Module1::col_str), as text cells, into the first worksheet of a new ".xlsx" workbook, in one
// of three layouts chosen by the settings xls_cella and xls_righe.

#include "vendaro/core/Module1.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace vendaro {

enum class SheetLayout {
    SignsByRows,    // xls_cella 1, xls_righe true: column i in row i, position j in sheet column j
    SignsByColumns, // xls_cella 1, xls_righe false: column i in sheet column i, position j in row j
    ColumnText,     // any other xls_cella: the 12 signs of column i as one text in row i, column 1
};
SheetLayout sheet_layout(const Module1& m);
// The most developed columns a layout takes: 230 by columns, 65535 otherwise.
Long sheet_limit(SheetLayout layout);

// A refused or failed export. what() is the Italian text for the user.
class ExportError : public std::runtime_error {
  public:
    enum class Kind {
        Changed, // the system has changed since its development
        TooMany, // more columns than the layout takes; nothing is written
        Failed,  // a column that belongs to no system of the development, or the file failed
    };
    ExportError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

// The gate of every output: a system changed since its development (cond_diff; the window reads
// its boxes and team lists first) is refused with ExportError Changed.
void check_export_allowed(const Module1& m);

// The name the export writes to: ".xlsx" added unless the name ends with it (in any letter case).
std::string with_xlsx_extension(const std::string& path);

// Writes the n_col developed columns into the workbook `path` (with_xlsx_extension) and returns
// the name written. More columns than the layout takes are refused (TooMany) before anything is
// written. The columns are decoded with the sign lists of their development (nsegni, lsegni, as
// the development or the opening of the file left them), never with a base changed since; a
// column number outside that system fails the export. The workbook replaces a file of that name
// only once it is complete (ExportError Failed otherwise, the file as it was). `yield` runs every
// 1000 columns.
std::string export_workbook(Module1& m, const std::string& path, const std::function<void()>& yield = {});

} // namespace vendaro
