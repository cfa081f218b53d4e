/*
 * Turns a match's chosen signs into box states and works out, from plain values without changing
 * the model, which box takes the remainder to 100.
 */
#include "corvane/core/PercBoxes.h"

#include "corvane/core/Module1.h"
#include "vb/number.h"

namespace corvane {

ChosenSigns chosen_signs(const Module1& md, int m) {
    ChosenSigns c{};
    for (int s = 1; s <= 3; ++s)
        c[s - 1] = md.pron(static_cast<std::size_t>(m), static_cast<std::size_t>(s)) == 1;
    return c;
}

std::array<PercBox, 3> perc_boxes(const ChosenSigns& chosen) {
    int count = 0, last = -1;
    for (int k = 0; k < 3; ++k) {
        if (!chosen[k]) continue;
        ++count;
        last = k;
    }
    std::array<PercBox, 3> boxes{};
    for (int k = 0; k < 3; ++k) {
        boxes[k].enabled = chosen[k];
        boxes[k].locked = chosen[k] && count >= 2 && k == last;
    }
    return boxes;
}

double perc_bound(double other) {
    return 100.0 - other;
}

PercEdit perc_edit(const ChosenSigns& chosen, int s, double v, double bound, double other) {
    using K = PercEdit::Kind;
    const int count = int(chosen[0]) + int(chosen[1]) + int(chosen[2]);
    switch (count) {
    case 1:
        // A single sign always holds the whole 100.
        return {K::Set, s, 100.0};
    case 2:
        if (s == 3) return {}; // the locked box
        if (v < 0 || v > 100) return {K::Refuse, 0, 0};
        // With 1 and 2 chosen, typing 40 into box 1 puts 60 into box 3.
        if (chosen[2]) return {K::Set, 3, 100.0 - v};
        if (s == 1) return {K::Set, 2, 100.0 - v};
        // With 1 and X chosen, box 2 holds the remainder, so its value goes no further.
        return {};
    case 3:
        if (s == 3) return {};
        if (v < 0 || v > bound) return {K::Refuse, 0, 0};
        // With other at 30 the bound is 70, so v = 45 leaves 25 and the remainder cannot go
        // negative.
        return {K::Set, 3, 100.0 - v - other};
    default:
        return {};
    }
}

bool perc_sum_ok(double p1, double px, double p2) {
    try {
        // Half to even accepts both 99.5 and 100.5, so three times 33.3 passes.
        return vb::roundHalfEven(p1 + px + p2) == 100;
    } catch (const vb::ConversionError&) {
        return false;
    }
}

} // namespace corvane
