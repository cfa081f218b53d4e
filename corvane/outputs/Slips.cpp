/*
 * Turns stored columns into sign codes and computes where their marks are printed. SlipReader
 * prepares one query on the caller's database and reuses it for each slip, passing each text
 * through slip_column; mark_position places such a code within the SlipLayout that slip_layout
 * copies from the model.
 */
#include "corvane/outputs/Slips.h"

#include "corvane/outputs/Checking.h"

#include "db/database.h"
#include "db/statement.h"

namespace corvane {

std::optional<SlipColumn> slip_column(std::string_view colonna) {
    if (!is_developed_column(colonna)) return std::nullopt;
    SlipColumn codes{};
    for (std::size_t m = 0; m < 13; ++m)
        codes[m] = sign_index(colonna[m]);
    return codes;
}

SlipReader::SlipReader(db::Database& d)
    : query_(std::make_unique<db::Statement>(
          d.prepare("SELECT IDcol, colonna FROM colonne WHERE IDcol >= ? ORDER BY IDcol LIMIT ?"))) {}

SlipReader::~SlipReader() = default;

std::vector<SlipColumn> SlipReader::read(const SlipRange& slip) {
    // Both ends count, so 5 to 8 is 4 columns. slip.to must not lie below slip.from, as n also
    // sizes the reservation.
    const Long n = slip.to - slip.from + 1;
    db::Statement& q = *query_;
    q.reset();
    q.bindInt64(1, slip.from);
    q.bindInt64(2, n);
    std::vector<SlipColumn> out;
    out.reserve(static_cast<std::size_t>(n));
    while (q.step()) {
        const long long id = q.columnInt64(0);
        // The query starts at the first row at or after slip.from, so a missing first row must be
        // caught here. Later gaps are accepted: 5 to 8 over rows 5, 6, 8, 9 returns those four.
        if (out.empty() && id != slip.from) break;
        const std::optional<SlipColumn> codes = slip_column(q.columnTextView(1));
        if (!codes)
            throw SlipError("La colonna n. " + std::to_string(id) +
                            " del database delle colonne \"stampa.mdb\" non è valida.");
        out.push_back(*codes);
    }
    q.reset();
    if (static_cast<Long>(out.size()) != n)
        throw SlipError("Il database delle colonne \"stampa.mdb\" non contiene le colonne da " +
                        std::to_string(slip.from) + " a " + std::to_string(slip.to) + ".");
    return out;
}

SlipLayout slip_layout(const Module1& m) {
    return SlipLayout{m.sch_x, m.sch_y, m.sch_dist, m.sch_hdist, m.sch_conc == 1};
}

// With x = 100, y = 80, dist = 50 and hdist = 200, column 2, match 3, sign "X" lands at 50 + 100 +
// 200 = 350 across and 100 + 80 = 180 down.
TwPoint mark_position(const SlipLayout& l, int c, int m, int s) {
    return TwPoint{s * l.dist + l.x + (c - 1) * l.hdist, (m - 1) * l.dist + l.y};
}

} // namespace corvane
