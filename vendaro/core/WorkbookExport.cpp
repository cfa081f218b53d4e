/*
 * Writes the developed columns of a system into an .xlsx sheet as text cells. The settings give
 * the layout and with it the column limit, which is checked before a workbook is opened. The
 * column numbers in col_num are then turned into sign texts one at a time, the cells are filled
 * row by row, and the save comes last. A SheetError leaves as an ExportError with an Italian
 * message that names the file.
 */
#include "vendaro/core/WorkbookExport.h"

#include "numbering/numbering.h"
#include "sheet/workbook.h"
#include "sysfile/safefile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vendaro {

namespace {

using std::size_t;

// The columns of the integral system of the development's sign lists.
long long integral(const Module1& m) {
    return numbering::total<12>([&m](size_t p) { return m.nsegni(p); });
}

} // namespace

SheetLayout sheet_layout(const Module1& m) {
    if (m.xls_cella != 1) return SheetLayout::ColumnText;
    return m.xls_righe ? SheetLayout::SignsByRows : SheetLayout::SignsByColumns;
}

Long sheet_limit(SheetLayout layout) {
    return layout == SheetLayout::SignsByColumns ? 230 : 65535;
}

void check_export_allowed(const Module1& m) {
    if (m.cond_diff())
        throw ExportError(
            ExportError::Kind::Changed,
            "Il sistema è stato cambiato. Prima di esportarlo è necessaria una nuova elaborazione.");
}

std::string with_xlsx_extension(const std::string& path) {
    return sysfile::hasExtension(path, ".xlsx") ? path : path + ".xlsx";
}

std::string export_workbook(Module1& m, const std::string& chosen, const std::function<void()>& yield) {
    using K = ExportError::Kind;
    const SheetLayout layout = sheet_layout(m);
    const Long limit = sheet_limit(layout);
    if (m.n_col > limit)
        throw ExportError(K::TooMany, "Attenzione: in questa modalità non si possono salvare più di " +
                                          std::to_string(limit) + " colonne.");
    const std::string path = with_xlsx_extension(chosen);
    const std::string title = sysfile::fileTitle(path);
    const auto failed = [&](const std::string& detail) {
        return ExportError(K::Failed,
                           "Impossibile salvare le colonne nel file \"" + title + "\": " + detail + ".");
    };
    const auto n = static_cast<size_t>(std::max<Long>(m.n_col, 0));
    // The numbers stand at col_num[1] to col_num[n], so 5 columns need at least 6 elements. With
    // no columns the test is skipped and a workbook without cells is saved.
    if (n > 0 && n >= m.col_num.size()) throw failed("le colonne dello sviluppo non sono complete");

    m.col_pesi();
    const long long size = integral(m);
    const auto text = [&](size_t i) {
        const Long num = m.col_num[i];
        // A number of 0 or past the size of the system never reaches col_str. The ExportError is
        // no SheetError, so it passes the handler below unchanged and the export ends before the
        // save.
        if (num < 1 || num > size)
            throw failed("la colonna numero " + std::to_string(num) + " non appartiene al sistema");
        return m.col_str(num);
    };
    try {
        sheet::TextWorkbook wb(path);
        switch (layout) {
        case SheetLayout::SignsByRows:
        case SheetLayout::ColumnText:
            for (size_t i = 1; i <= n; ++i) {
                const std::string t = text(i);
                const auto row = static_cast<std::uint32_t>(i);
                if (layout == SheetLayout::ColumnText) {
                    wb.text(row, 1, t);
                } else {
                    // Sheet columns count from 1 and text offsets from 0: sign 12 goes to column
                    // 12 from offset 11.
                    for (size_t j = 1; j <= 12; ++j)
                        wb.text(row, static_cast<std::uint32_t>(j), t.substr(j - 1, 1));
                }
                // The layout by columns has no such call: with at most 230 columns it would not
                // reach 1000.
                if (yield && i % 1000 == 0) yield();
            }
            break;
        case SheetLayout::SignsByColumns: {
            // The sheet is written row by row: each column is decoded once, first.
            std::vector<std::string> texts(n + 1);
            for (size_t i = 1; i <= n; ++i)
                texts[i] = text(i);
            for (size_t j = 1; j <= 12; ++j)
                for (size_t i = 1; i <= n; ++i)
                    wb.text(static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(i),
                            texts[i].substr(j - 1, 1));
            break;
        }
        }
        wb.save();
    } catch (const sheet::SheetError& e) {
        throw failed(e.what());
    }
    return path;
}

} // namespace vendaro
