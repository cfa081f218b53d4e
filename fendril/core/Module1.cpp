/*
 * Keeps the rules of the play that need no window. A selection is packed into ascending numbers,
 * the ticked wheels are reduced to a count, and the stakes are multiplied by the wheels and then
 * by the rows. The play itself sits in one shared Module1, reached through model().
 */
#include "fendril/core/Module1.h"

#include "program/model.h"
#include "vb/number.h"

#include <algorithm>
#include <numeric>

namespace fendril {

Module1& model() {
    return program::programModel<Module1>();
}

void resetModelForTests() {
    program::resetProgramModel<Module1>();
}

void Module1::Compattanumeri() {
    // Without this, a shorter selection would leave old numbers in the tail and packedCount would
    // count them.
    Compattati.fill(0);
    std::size_t w = 0;
    for (std::uint8_t v : Selezione)
        if (v != 0) Compattati[w++] = v;
}

int Module1::packedCount() const {
    return static_cast<int>(
        std::count_if(Compattati.begin(), Compattati.end(), [](std::uint8_t v) { return v != 0; }));
}

WheelBoxes wheelRule(WheelBoxes boxes, int index) {
    auto singles = [&](bool ticked, bool enabled) {
        for (int j = 1; j < kWheelBoxes; ++j) {
            boxes.ticked[static_cast<std::size_t>(j)] = ticked;
            boxes.enabled[static_cast<std::size_t>(j)] = enabled;
        }
    };
    const bool allTen = std::all_of(boxes.ticked.begin() + 1, boxes.ticked.end(), [](bool t) { return t; });
    if (allTen) {
        singles(false, false);
        boxes.ticked[kTutte] = true;
    } else if (index == kTutte) {
        singles(false, !boxes.ticked[kTutte]);
    }
    return boxes;
}

int countedWheels(const std::array<std::uint8_t, 11>& ruote) {
    return std::accumulate(ruote.begin(), ruote.end(), 0);
}

std::int64_t acceptStake(const std::string& text) {
    double v = 0;
    if (!vb::tryRegional(text, v)) return 0;
    // The negated range also turns NaN away, and it keeps the value within 64 bits before
    // rounding.
    if (!(v >= -1e18 && v <= 1e18)) return 0;
    const std::int64_t lire = vb::roundHalfEven(v);
    if (lire < 0 || lire > kMaxStake) return 0;
    // Integer division drops the remainder: 520 / 50 is 10, so 520 becomes 500.
    return lire / kStakeStep * kStakeStep;
}

std::string formatLire(std::int64_t lire) {
    return vb::formatWhole(lire, "£#,##0;(£#,##0)");
}

void computeTotals(std::array<std::int64_t, 7>& importi, int wheels, std::int64_t righe) {
    std::int64_t stakes = 0;
    // Parziale (0) and Totale (6) lie outside the loop, so earlier results are not added in again.
    for (int k = Estratto; k <= Cinquina; ++k)
        stakes += importi[static_cast<std::size_t>(k)];
    importi[Parziale] = stakes * wheels;
    importi[Totale] = importi[Parziale] * righe;
}

} // namespace fendril
