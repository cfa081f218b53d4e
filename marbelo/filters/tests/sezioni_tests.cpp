// The sections dialog's rules: typed entries judged keystroke by keystroke, the spin steps from
// the stored value, and the condition going off with no section active.

#include "marbelo/filters/Sezioni.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

using F = SezCampo;

// Section 2's fields 1..5, the other sections at their defaults.
struct Sez {
    // In order: start, end, min, max and cons. Field f of the model sits at v[f - 1], because the
    // model counts fields from 1.
    int v[5];
};
// The whole range 1 to 32, with 0 to 8 numbers and runs up to 8.
constexpr Sez kDefault{{1, 32, 0, 8, 8}};

Condizioni con(const Sez& x) {
    Condizioni c;
    // The defaults must be written first: they cover every section, and would wipe out section 2's
    // values if written after them.
    Modsist::azz_sez(c);
    for (std::size_t f = 1; f <= 5; ++f)
        c.sez(2, f) = static_cast<Integer>(x.v[f - 1]);
    return c;
}

void expectSez(const Condizioni& c, const Sez& x, const std::string& why) {
    for (std::size_t f = 1; f <= 5; ++f)
        EXPECT_EQ(c.sez(2, f), x.v[f - 1]) << why << " field " << f;
    // Section 1 still has to hold the defaults, which catches a write that lands in the wrong
    // section.
    for (std::size_t f = 1; f <= 5; ++f)
        EXPECT_EQ(c.sez(1, f), kDefault.v[f - 1]) << why << ": another section changed";
}

TEST(Sezioni, EachKeystrokeIsJudgedByTheNumberItsTextBeginsWith) {
    struct Case {
        const char* why;
        Sez before;
        F field;
        const char* keys; // typed one after the other, each the whole text so far
        Sez after;
    };
    // Each text is judged against what the earlier keystrokes left. With 25 into an end whose
    // start is 3, the 2 is below the start and refused, then 25 is taken. With 11 into a start
    // whose end is 10, the 1 is taken and 11 refused, leaving 1. A start of x reads as 0 and fails
    // the lower bound of 1; a min could hold 0, so its x is refused for not beginning with a
    // digit, and the stored 2 shows it.
    const Case cases[] = {
        {"9 in a max is taken", kDefault, F::max, "9", {{1, 32, 0, 9, 8}}},
        {"9 in a min is refused", kDefault, F::min, "9", kDefault},
        {"0 in a start", kDefault, F::start, "0", kDefault},
        {"0 in a max", kDefault, F::max, "0", kDefault},
        {"0 in a cons", kDefault, F::cons, "0", kDefault},
        {"33 in an end", {{5, 20, 0, 8, 8}}, F::end, "33", {{5, 20, 0, 8, 8}}},
        {"5x in a start counts as 5", kDefault, F::start, "5x", {{5, 32, 0, 8, 8}}},
        {"25 into an end whose start is 3: 2 refused, 25 taken",
         {{3, 20, 0, 8, 8}},
         F::end,
         "25",
         {{3, 25, 0, 8, 8}}},
        {"12 into a start: 1 then 12", {{4, 32, 0, 8, 8}}, F::start, "12", {{12, 32, 0, 8, 8}}},
        {"a start beyond the end", {{1, 10, 0, 8, 8}}, F::start, "11", {{1, 10, 0, 8, 8}}},
        {"a min above the max", {{1, 32, 0, 3, 8}}, F::min, "4", {{1, 32, 0, 3, 8}}},
        {"a max below the min", {{1, 32, 4, 8, 8}}, F::max, "3", {{1, 32, 4, 8, 8}}},
        {"a min beginning with a blank", kDefault, F::min, " 2", kDefault},
        {"a text with no number reads 0", {{1, 32, 2, 8, 8}}, F::start, "x", {{1, 32, 2, 8, 8}}},
        {"a min beginning with a letter", {{1, 32, 2, 8, 8}}, F::min, "x", {{1, 32, 2, 8, 8}}},
        {"an empty text", kDefault, F::cons, "", kDefault},
    };
    for (const Case& k : cases) {
        Condizioni c = con(k.before);
        const std::string keys = k.keys;
        // An empty text has no keystrokes and the loop below would not run, so it is passed in
        // once by hand.
        if (keys.empty()) {
            EXPECT_FALSE(sez_digitato(c, 2, k.field, keys)) << k.why;
        }
        // Passes every prefix in turn, as a text box does while someone types. The answers are
        // dropped because refusals on the way are normal; only the final values count.
        for (std::size_t n = 1; n <= keys.size(); ++n)
            sez_digitato(c, 2, k.field, std::string_view(keys).substr(0, n));
        expectSez(c, k.after, k.why);
    }
}

TEST(Sezioni, TheArrowsStepTheStoredValueWithinItsBounds) {
    struct Case {
        const char* why;
        Sez before;
        F field;
        bool up;
        bool stepped;
        Sez after;
    };
    // Start and end push against each other and against 1 and 32, min and max against each other
    // and 0 to 8. A max can be typed as 9 but not stepped there: from 9 the up arrow does nothing
    // and the down arrow gives 8. Max and cons both stop at 1 going down.
    const Case cases[] = {
        {"start up", kDefault, F::start, true, true, {{2, 32, 0, 8, 8}}},
        {"start down at 1", kDefault, F::start, false, false, kDefault},
        {"start up at the end", {{7, 7, 0, 8, 8}}, F::start, true, false, {{7, 7, 0, 8, 8}}},
        {"end down at the start", {{7, 7, 0, 8, 8}}, F::end, false, false, {{7, 7, 0, 8, 8}}},
        {"end up at 32", kDefault, F::end, true, false, kDefault},
        {"min up at the max", {{1, 32, 3, 3, 8}}, F::min, true, false, {{1, 32, 3, 3, 8}}},
        {"max down at the min", {{1, 32, 3, 3, 8}}, F::max, false, false, {{1, 32, 3, 3, 8}}},
        {"min down at 0", kDefault, F::min, false, false, kDefault},
        {"a typed max of 9 goes no higher", {{1, 32, 0, 9, 8}}, F::max, true, false, {{1, 32, 0, 9, 8}}},
        {"a typed max of 9 steps down to 8", {{1, 32, 0, 9, 8}}, F::max, false, true, {{1, 32, 0, 8, 8}}},
        {"max down stops at 1", {{1, 32, 0, 1, 8}}, F::max, false, false, {{1, 32, 0, 1, 8}}},
        {"cons up at 8", kDefault, F::cons, true, false, kDefault},
        {"cons down stops at 1", {{1, 32, 0, 8, 1}}, F::cons, false, false, {{1, 32, 0, 8, 1}}},
    };
    for (const Case& k : cases) {
        Condizioni c = con(k.before);
        // Both functions tell whether they moved the value, so a step stopped at a bound must
        // answer false and also leave the section unchanged.
        EXPECT_EQ(k.up ? sez_su(c, 2, k.field) : sez_giu(c, 2, k.field), k.stepped) << k.why;
        expectSez(c, k.after, k.why);
    }
}

TEST(Sezioni, LeavingSwitchesTheConditionOffOnlyWhenNoSectionIsActive) {
    Condizioni c;
    EXPECT_FALSE(sez_spegni(c)) << "already off";
    c.secenable = 1;
    EXPECT_TRUE(sez_spegni(c));
    // Field 6 comes after the five number fields and marks the section as active. One active
    // section, here the sixth, is enough to keep the condition on.
    c.sez(6, 6) = 1;
    EXPECT_FALSE(sez_spegni(c));
}

} // namespace
} // namespace marbelo
