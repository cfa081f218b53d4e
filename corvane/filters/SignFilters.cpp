/*
 * Moves filter signs between grid texts and the model's code slots, and settles at closing which
 * filters stay on. AND and OR filters share this code through SignFilters, whose references make
 * every write land in the model at once. Closing stores the cells first, then corrects the On
 * flags, and settles the enable flag last because it depends on both. The base column and the
 * points history work without the slots.
 */
#include "corvane/filters/SignFilters.h"

#include <cmath>

namespace corvane {

namespace {

// The sign code a slot holds, 0 for anything that is no code 1..3.
int slot_code(int v) {
    return v >= 1 && v <= 3 ? v : 0;
}

std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

SignFilters and_filters(Module1& m) {
    // The result refers into m, so it must not outlive the model.
    return {m.qand, m.qand_pti, m.qand_on};
}

SignFilters or_filters(Module1& m) {
    return {m.qor, m.qor_pti, m.qor_on};
}

bool type_sign(std::string& cell, int& state, char key) {
    return ::pointfilters::type_sign(kSigns, cell, state, key);
}

void delete_cell(const SignFilters& q, std::string& cell, int match, int filter) {
    cell.clear();
    q.signs(ix(match), ix(filter), 1) = 0;
    q.signs(ix(match), ix(filter), 2) = 0;
}

int sign_code(char c) {
    return ::pointfilters::sign_code(kSigns, c);
}

std::string sign_text(int code) {
    return ::pointfilters::sign_text(kSigns, slot_code(code));
}

std::string cell_text(const SignFilters& q, int match, int filter) {
    // An empty slot 1 leaves no gap: slots 0 and 3 show "2", and storing that text puts the code
    // in slot 1.
    return sign_text(q.signs(ix(match), ix(filter), 1)) + sign_text(q.signs(ix(match), ix(filter), 2));
}

GridCells grid_cells(const SignFilters& q) {
    GridCells cells;
    for (int f = 1; f <= 20; ++f)
        for (int m = 1; m <= 13; ++m)
            cells(ix(m), ix(f)) = cell_text(q, m, f);
    return cells;
}

void store_cells(const SignFilters& q, const GridCells& cells) {
    for (int f = 1; f <= 20; ++f)
        for (int m = 1; m <= 13; ++m) {
            // Cleared first because a short text fills fewer slots: "X" stored over 1 and 3 must
            // leave 2 and 0.
            q.signs(ix(m), ix(f), 1) = 0;
            q.signs(ix(m), ix(f), 2) = 0;
            const std::string& t = cells(ix(m), ix(f));
            for (std::size_t k = 1; k <= 2 && k <= t.size(); ++k)
                q.signs(ix(m), ix(f), k) = static_cast<unsigned char>(sign_code(t[k - 1]));
        }
}

bool has_points(const SignFilters& q, int f) {
    // Stops at 14 since 15 is the On flag. A filter that allows only 0 points has index 1 set and
    // so counts as having points.
    for (int k = 1; k <= 14; ++k)
        if (q.points(ix(f), ix(k)) != 0) return true;
    return false;
}

bool has_signs(const SignFilters& q, int f) {
    for (int m = 1; m <= 13; ++m)
        if (slot_code(q.signs(ix(m), ix(f), 1)) != 0) return true;
    return false;
}

void settle_enable(const SignFilters& q) {
    bool anyOn = false, anySign = false;
    for (int f = 1; f <= 20; ++f) {
        anyOn = anyOn || q.points(ix(f), 15) == 1;
        for (int m = 1; m <= 13; ++m)
            anySign = anySign || slot_code(q.signs(ix(m), ix(f), 1)) != 0 ||
                      slot_code(q.signs(ix(m), ix(f), 2)) != 0;
    }
    // The flag is only cleared here, never set. The filter that is on and the sign found may
    // belong to different filters.
    if (!anyOn || !anySign) q.on = 0;
}

void close_or(Module1& m, const GridCells& cells) {
    const SignFilters q = or_filters(m);
    store_cells(q, cells);
    for (int f = 1; f <= 20; ++f)
        if (!has_points(q, f)) q.points(ix(f), 15) = 0;
    // The slots tested here are those store_cells has just written. Both loops only switch off, so
    // their order does not matter.
    for (int f = 1; f <= 20; ++f) {
        bool empty = true;
        for (int mt = 1; mt <= 13 && empty; ++mt)
            empty = slot_code(q.signs(ix(mt), ix(f), 1)) == 0 && slot_code(q.signs(ix(mt), ix(f), 2)) == 0;
        if (empty) q.points(ix(f), 15) = 0;
    }
    settle_enable(q);
}

Arr<Byte, 13> base_column(const Arr2<Byte, 13, 3>& lsegni, const Arr2<Byte, 13, 3>& lperc) {
    Arr<Byte, 13> base{};
    for (std::size_t m = 1; m <= 13; ++m) {
        std::size_t best = 1;
        // The chosen signs stand from position 1 on, and a 0 ends them. Percentages are read by
        // position, not by sign code: signs 1, 3, 0 with 40 and 55 give best = 2 and base 3, the
        // sign "2". Without a chosen sign best stays 1 and the base is 0.
        for (std::size_t k = 2; k <= 3 && lsegni(m, k) != 0; ++k)
            if (lperc(m, k) > lperc(m, best)) best = k;
        base(m) = lsegni(m, best);
    }
    return base;
}

int cell_points(const std::array<std::string, 14>& cells, std::string_view colonna) {
    int points = 0;
    // cells[0] is not used, and a short column ends the count early. A cell "11" still scores one
    // point for a "1".
    for (std::size_t m = 1; m <= 13 && m <= colonna.size(); ++m)
        if (cells[m].find(colonna[m - 1]) != std::string::npos) ++points;
    return points;
}

Long points_history(Module1& m, const std::array<std::string, 14>& cells, const ArchiveSource& src) {
    // The cells come from the caller, not from the model's slots, so texts not yet stored can be
    // counted. Scores run 0..13, and each column raises one entry.
    return count_history(
        m, src, [&] { m.st_pti.fill(0); },
        [&](std::string_view c) { ++m.st_pti(static_cast<std::size_t>(cell_points(cells, c))); });
}

} // namespace corvane
