// The consecutives dialog's rules: the pattern captions, MIN. and MAX. typed and stepped, and the
// switches that go off on leaving.

#include "marbelo/filters/Consecutivi.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

// The expected texts pin the spacing as well as the counts: four blanks follow a one-digit number
// and two follow a two-digit one, so the columns line up. Pattern 3 keeps its extra blank at the
// end, and pattern 21 shows a count in the seventh and last place.
TEST(Consecutivi, ThePatternCaptionsShowTheRunCountsUnderTheirLengths) {
    const Patterns p = patternsBuiltIn();
    EXPECT_EQ(cons_caption(p, 1), "1:    1   _   _   _   _   _   _");
    EXPECT_EQ(cons_caption(p, 3), "3:    3   _   _   _   _   _   _ ");
    EXPECT_EQ(cons_caption(p, 10), "10:  2   1   _   _   _   _   _");
    EXPECT_EQ(cons_caption(p, 21), "21:  _   _   _   _   _   _   1");
}

// The cases sit on the bounds, where a wrong comparison would show: equal limits may be typed, but
// neither arrow may make them cross.
TEST(Consecutivi, MinAndMaxStayWithin1And8AndNeverCross) {
    struct Case {
        const char* why;
        int min, max;
        bool isMax;
        const char* text; // "+" and "-" are the arrows
        bool changed;
        int afterMin, afterMax;
    };
    const Case cases[] = {
        {"0 into MIN.", 1, 8, false, "0", false, 1, 8},
        {"9 into MAX.", 1, 8, true, "9", false, 1, 8},
        {"5 into MIN. while MAX. is 3", 1, 3, false, "5", false, 1, 3},
        {"3 into MIN. while MAX. is 3", 1, 3, false, "3", true, 3, 3},
        {"a letter into MIN.", 2, 8, false, "x", false, 2, 8},
        {"2 into MAX. while MIN. is 3", 3, 8, true, "2", false, 3, 8},
        {"MIN. up at MAX.", 3, 3, false, "+", false, 3, 3},
        {"MAX. down at MIN.", 3, 3, true, "-", false, 3, 3},
        {"MIN. down at 1", 1, 8, false, "-", false, 1, 8},
        {"MAX. up at 8", 1, 8, true, "+", false, 1, 8},
        {"MAX. down", 1, 8, true, "-", true, 1, 7},
        {"MIN. up", 1, 8, false, "+", true, 2, 8},
    };
    for (const Case& k : cases) {
        Condizioni c;
        c.cgenmin = static_cast<Integer>(k.min), c.cgenmax = static_cast<Integer>(k.max);
        const std::string t = k.text;
        // The text picks the function, so "+" and "-" cannot serve as typed entries in this table.
        const bool r = t == "+"   ? cons_su(c, k.isMax)
                       : t == "-" ? cons_giu(c, k.isMax)
                                  : cons_digitato(c, k.isMax, t);
        EXPECT_EQ(r, k.changed) << k.why;
        // Both limits are compared even when one was edited, so a write to the wrong member fails
        // too.
        EXPECT_EQ(c.cgenmin, k.afterMin) << k.why;
        EXPECT_EQ(c.cgenmax, k.afterMax) << k.why;
    }
}

// The condition starts ticked in each case, so the last expected flag shows whether a part stays
// on. With the general part at 2 and 8, the patterns part goes off but the general part remains,
// and so does the condition. Parts that are off already are not reported again, yet the condition
// still goes off.
TEST(Consecutivi, LeavingUnticksThePartsThatExcludeNothingAndThenTheCondition) {
    struct Case {
        const char* why;
        bool pattern;
        int min, max, ccon, cgon;
        ConsSpegni off;
    };
    const Case cases[] = {
        {"a pattern excluded", true, 1, 8, 1, 0, {false, false, false}},
        {"no pattern excluded", false, 1, 8, 1, 0, {true, false, true}},
        {"general part at 1 and 8", false, 1, 8, 0, 1, {false, true, true}},
        {"general part alone at 2 and 8", false, 2, 8, 1, 1, {true, false, false}},
        {"both parts off already", false, 1, 8, 0, 0, {false, false, true}},
    };
    for (const Case& k : cases) {
        Condizioni c;
        // The built-in patterns must carry no exclusion mark of their own, or the case with no
        // pattern excluded would fail; entry 8 of pattern 1 is then set where a case needs one.
        c.pcons = patternsBuiltIn();
        if (k.pattern) c.pcons(8, 1) = 1;
        c.cgenmin = static_cast<Integer>(k.min), c.cgenmax = static_cast<Integer>(k.max);
        c.ccon = static_cast<Integer>(k.ccon), c.cgon = static_cast<Integer>(k.cgon), c.conson = 1;
        const ConsSpegni s = cons_spegni(c);
        EXPECT_EQ(s.ccon, k.off.ccon) << k.why;
        EXPECT_EQ(s.cgon, k.off.cgon) << k.why;
        EXPECT_EQ(s.conson, k.off.conson) << k.why;
    }
}

} // namespace
} // namespace marbelo
