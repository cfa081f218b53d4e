#pragma once
// Spreadsheet export: an Office Open XML workbook (".xlsx", the format every current spreadsheet
// program opens) of one worksheet of text cells, written with libxlsxwriter without any
// spreadsheet application. The workbook is written as it goes, so a sheet of a million cells
// takes little memory, and it reaches its file name only when it is complete: it is saved into a
// temporary file beside the target and renamed over it, so a failure leaves the user's file as it
// was and nothing behind; what a workbook killed before its rename left beside a file of the same
// kind is removed when the next one is made there.

#include "vb/textfile.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sheet {

// A workbook that cannot be made or saved; what() says why, for the user, in Italian, as the end
// of a sentence the caller begins ("il file non può essere creato in quella cartella", "il disco è
// pieno").
class SheetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The size of a worksheet.
inline constexpr std::uint32_t kMaxRows = 1048576;
inline constexpr std::uint32_t kMaxColumns = 16384;

class TextWorkbook {
  public:
    // A workbook for `target` with one worksheet named `sheetName`. Throws SheetError.
    explicit TextWorkbook(const std::string& target, const std::string& sheetName = "Foglio1");
    // Abandons a workbook that was not saved: the target stays as it was.
    ~TextWorkbook();
    TextWorkbook(const TextWorkbook&) = delete;
    TextWorkbook& operator=(const TextWorkbook&) = delete;

    // A text cell (UTF-8), kept as text by every spreadsheet program ("0" is not the number 0).
    // Rows and columns count from 1; rows come in ascending order (a row is final once a later
    // one is written), the columns of a row in any order. Throws SheetError.
    void text(std::uint32_t row, std::uint32_t column, std::string_view utf8);
    // Completes the workbook and renames it over the target. Throws SheetError.
    void save();

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace sheet
