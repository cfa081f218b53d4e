#include "sheet/workbook.h"

#include <xlsxwriter.h>

#include <optional>

namespace sheet {

struct TextWorkbook::Impl {
    std::string target;
    std::optional<vb::TempFile> temp;
    lxw_workbook* book = nullptr;
    lxw_worksheet* ws = nullptr;
    std::uint32_t lastRow = 0;

    [[noreturn]] void fail(const std::string& detail) { throw SheetError(detail); }
    [[noreturn]] void fail(lxw_error e) {
        switch (e) {
        case LXW_ERROR_CREATING_XLSX_FILE:
            fail("il file non può essere creato in quella cartella");
        case LXW_ERROR_CREATING_TMPFILE:
            fail("non è possibile creare i file temporanei");
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            fail("memoria insufficiente");
        default:
            fail(std::string("errore della libreria dei fogli di calcolo (") + lxw_strerror(e) + ")");
        }
    }
};

TextWorkbook::TextWorkbook(const std::string& target, const std::string& sheetName)
    : d_(std::make_unique<Impl>()) {
    d_->target = target;
    d_->temp.emplace(target);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    d_->book = workbook_new_opt(d_->temp->path().c_str(), &options);
    if (!d_->book) d_->fail("memoria insufficiente");
    d_->ws = workbook_add_worksheet(d_->book, sheetName.c_str());
    if (!d_->ws) d_->fail("il nome del foglio non è valido");
}

TextWorkbook::~TextWorkbook() {
    if (d_ && d_->book) lxw_workbook_free(d_->book);
}

void TextWorkbook::text(std::uint32_t row, std::uint32_t column, std::string_view utf8) {
    if (!d_->book) d_->fail("la cartella è già stata chiusa");
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        d_->fail("la cella " + std::to_string(row) + ", " + std::to_string(column) + " è fuori dal foglio");
    if (row < d_->lastRow) d_->fail("le righe devono essere scritte in ordine");
    d_->lastRow = row;
    const std::string s(utf8);
    const lxw_error e =
        worksheet_write_string(d_->ws, row - 1, static_cast<lxw_col_t>(column - 1), s.c_str(), nullptr);
    if (e != LXW_NO_ERROR) d_->fail(e);
}

void TextWorkbook::save() {
    if (!d_->book) d_->fail("la cartella è già stata chiusa");
    lxw_workbook* book = d_->book;
    d_->book = nullptr; // workbook_close frees it, whatever its outcome
    const lxw_error e = workbook_close(book);
    if (e != LXW_NO_ERROR) d_->fail(e);
    if (!d_->temp->renameTo(d_->target)) d_->fail("il file non può essere scritto in quella cartella");
}

} // namespace sheet
