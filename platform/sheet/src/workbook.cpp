#include "sheet/workbook.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace sheet {

namespace {

// What a failed file operation tells the user, from the system's error number; empty for an error
// the user can do nothing about, which the caller names its own way.
std::string fileProblem(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return "il disco è pieno";
    case EFBIG:
        return "il file è troppo grande per quel disco";
    case EROFS:
        return "il disco è protetto dalla scrittura";
    case EACCES:
    case EPERM:
        return "il file non può essere creato in quella cartella";
    case ENOENT:
    case ENOTDIR:
        return "la cartella non esiste";
    case EIO:
        return "errore di lettura o scrittura sul disco";
    default:
        return {};
    }
}

} // namespace

struct TextWorkbook::Impl {
    std::string target;
    std::string folder; // where the library keeps its own temporary files while it writes
    std::optional<vb::TempFile> temp;
    lxw_workbook* book = nullptr;
    lxw_worksheet* ws = nullptr;
    std::uint32_t lastRow = 0;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // An unsaved workbook is abandoned, also one whose making failed half-way.
    ~Impl() {
        if (book) lxw_workbook_free(book);
    }

    [[noreturn]] void fail(const std::string& detail) { throw SheetError(detail); }
    // `err`: the system's error number right after the failed call.
    [[noreturn]] void fail(lxw_error e, int err) {
        switch (e) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            fail("memoria insufficiente");
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE: {
            const std::string problem = fileProblem(err);
            if (!problem.empty()) fail(problem);
            fail(e == LXW_ERROR_CREATING_XLSX_FILE ? "il file non può essere creato in quella cartella"
                                                   : "il file non può essere scritto");
        }
        default:
            fail("errore interno nella scrittura della cartella di lavoro (codice " + std::to_string(e) +
                 ")");
        }
    }
};

TextWorkbook::TextWorkbook(const std::string& target, const std::string& sheetName)
    : d_(std::make_unique<Impl>()) {
    d_->target = target;
    // What a workbook killed before its rename left beside a file of this kind goes first.
    vb::removeStaleTempsBeside(target);
    d_->temp.emplace(target);
    // The library's own temporary files (unlinked as soon as made) go on the target's disk, not
    // the system's: the library does not check their writes, so a full temporary folder would
    // otherwise give a workbook that lacks its cells and still reports success; on the target's
    // disk a lack of space fails the workbook's own writes as well.
    const std::string parent = std::filesystem::path(target).parent_path().string();
    d_->folder = parent.empty() ? std::string(".") : parent;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = d_->folder.data();
    d_->book = workbook_new_opt(d_->temp->path().c_str(), &options);
    if (!d_->book) d_->fail("memoria insufficiente");
    if (workbook_validate_sheet_name(d_->book, sheetName.c_str()) != LXW_NO_ERROR)
        d_->fail("il nome del foglio non è valido");
    d_->ws = workbook_add_worksheet(d_->book, sheetName.c_str());
    if (!d_->ws) d_->fail("memoria insufficiente");
}

TextWorkbook::~TextWorkbook() = default;

void TextWorkbook::text(std::uint32_t row, std::uint32_t column, std::string_view utf8) {
    if (!d_->book) d_->fail("la cartella di lavoro è già stata chiusa");
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        d_->fail("la cella " + std::to_string(row) + ", " + std::to_string(column) + " è fuori dal foglio");
    if (row < d_->lastRow) d_->fail("le righe devono essere scritte in ordine");
    d_->lastRow = row;
    const std::string s(utf8);
    errno = 0;
    const lxw_error e =
        worksheet_write_string(d_->ws, row - 1, static_cast<lxw_col_t>(column - 1), s.c_str(), nullptr);
    if (e != LXW_NO_ERROR) d_->fail(e, errno);
}

void TextWorkbook::save() {
    if (!d_->book) d_->fail("la cartella di lavoro è già stata chiusa");
    lxw_workbook* book = d_->book;
    d_->book = nullptr; // workbook_close frees it, whatever its outcome
    errno = 0;
    const lxw_error e = workbook_close(book);
    if (e != LXW_NO_ERROR) d_->fail(e, errno);
    if (!d_->temp->renameTo(d_->target)) d_->fail("il file non può essere scritto in quella cartella");
}

} // namespace sheet
