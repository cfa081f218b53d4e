#pragma once
// The percentage boxes of a match (signs 1, X and 2): which box can be edited, and what a value
// typed into one of them does to the others. Plain rules on the chosen signs and the box values,
// for every window that shows the boxes of a forecast.

#include <array>

namespace corvane {

struct Module1;

// The chosen signs of a match: [0] "1", [1] "X", [2] "2".
using ChosenSigns = std::array<bool, 3>;

// The chosen signs of match m (1..13) in the model (pron).
ChosenSigns chosen_signs(const Module1& md, int m);

struct PercBox {
    bool enabled = false; // the box of an unchosen sign is disabled
    bool locked = false;  // the box that receives the remainder to 100
};

// The percentage-box rule: the boxes of unchosen signs are disabled; with two or three chosen
// signs the box of the last chosen sign in the order 1, X, 2 is locked and the other chosen ones
// can be edited. (The lock of a disabled box does not matter: it is reported unlocked.)
std::array<PercBox, 3> perc_boxes(const ChosenSigns& chosen);

// The bound of the box of sign 1 or X in a match with three chosen signs, taken when the box
// receives the focus: 100 less the value of the other of the two.
double perc_bound(double other);

// What a number v typed into the box of sign s (1..3) of a match does, or written into it by
// code: every value written into a partner box is valid for that box, so the handling stops
// after one step.
struct PercEdit {
    enum class Kind {
        None,   // nothing further
        Refuse, // not allowed: "Valore non ammesso!", and the box gets its value at focus back
        Set,    // the box `box` (1..3) receives `value`
    };
    Kind kind = Kind::None;
    int box = 0;
    double value = 0;

    bool operator==(const PercEdit&) const = default;
};
// `bound` is the bound taken at focus time and `other` the value of the other box of 1 and X;
// both count only with three chosen signs.
PercEdit perc_edit(const ChosenSigns& chosen, int s, double v, double bound, double other);

// The three percentages of a match add up to 100: their sum, rounded half to even, is 100.
bool perc_sum_ok(double p1, double px, double p2);

} // namespace corvane
