#include "corvane/outputs/Slips.h"

#include "corvane/outputs/Checking.h"

#include "db/database.h"
#include "db/statement.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr Long kSlipColumns = 4;

std::optional<Long> wholeNumber(std::string_view text, Long max) {
    double v = 0;
    if (!vb::tryRegional(text, v)) return std::nullopt;
    if (v != std::floor(v) || v < 0 || v > max) return std::nullopt;
    return static_cast<Long>(v);
}

std::string signPlace(Long n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

} // namespace

std::optional<SlipRange> check_range(std::string_view da, std::string_view a, Long columns) {
    const std::optional<Long> from = wholeNumber(da, columns);
    const std::optional<Long> to = wholeNumber(a, columns);
    if (!from || !to || *from < 1 || *to < *from) return std::nullopt;
    return SlipRange{*from, *to};
}

SlipPlan plan(const SlipRange& range) {
    const Long n = range.to - range.from + 1;
    return SlipPlan{n / kSlipColumns, n % kSlipColumns};
}

Long slip_count(const SlipRange& range) {
    const SlipPlan p = plan(range);
    return p.full + (p.remaining > 0 ? 1 : 0);
}

SlipRange slip_of(const SlipRange& range, Long index) {
    const Long first = range.from + index * kSlipColumns;
    return SlipRange{first, std::min(first + kSlipColumns - 1, range.to)};
}

SinglePress single_press(const SlipRange& range, Long counter) {
    const SlipPlan p = plan(range);
    SinglePress out;
    if (counter < p.full) {
        const Long first = counter * kSlipColumns + range.from;
        out.slip = SlipRange{first, first + kSlipColumns - 1};
        out.counter = counter + 1;
        out.further = p.remaining > 0 || out.counter != p.full;
        if (!out.further) out.counter = 0;
        return out;
    }
    // Every full slip printed: the partial slip, if any, and the next press starts again.
    if (p.remaining > 0) {
        const Long first = p.full * kSlipColumns + range.from;
        out.slip = SlipRange{first, first + p.remaining - 1};
    }
    out.counter = 0;
    out.further = false;
    return out;
}

std::string range_text(const SlipRange& slip) {
    return signPlace(slip.from) + "-" + signPlace(slip.to);
}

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
    const Long n = slip.to - slip.from + 1;
    db::Statement& q = *query_;
    q.reset();
    q.bindInt64(1, slip.from);
    q.bindInt64(2, n);
    std::vector<SlipColumn> out;
    out.reserve(static_cast<std::size_t>(n));
    while (q.step()) {
        const long long id = q.columnInt64(0);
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

TwPoint mark_position(const SlipLayout& l, int c, int m, int s) {
    return TwPoint{s * l.dist + l.x + (c - 1) * l.hdist, (m - 1) * l.dist + l.y};
}

TwPoint contest_number_position(const SlipLayout& l) {
    return TwPoint{l.x - 1950, l.y - 1150};
}

TwPoint contest_date_position(const SlipLayout& l) {
    return TwPoint{l.x - 1800, l.y - 520};
}

TwPoint title_position(const SlipLayout& l) {
    return TwPoint{l.x - 2120, l.y - 810};
}

TwPoint range_position(const SlipLayout& l) {
    return TwPoint{l.x - 2000, l.y + 300};
}

} // namespace corvane
