// The sums dialog's rules: a whole text read as a number, typed entries and spin steps within
// 36..528 (the arrows up to 228), the least and greatest sum of the selection, the switch-off on
// leaving and the order a saved range is written back in.

#include "marbelo/filters/Somme.h"
#include "marbelo/filters/Testo.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

// Sets the defaults for all ranges, then range 3 alone. The first index chooses the field, 1 for
// the min and 2 for the max, and the second the range, the reverse of the sections' order.
Condizioni con(int min, int max) {
    Condizioni c;
    Modsist::azz_somme(c);
    c.somme(1, 3) = static_cast<Integer>(min);
    c.somme(2, 3) = static_cast<Integer>(max);
    return c;
}

TEST(Somme, AWholeTextReadsAsANumberOrAsNothing) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks around the number and a sign are accepted, and a fraction after a point or comma is
    // rounded down, so -1.5 gives -2 and not -1. Anything else in the text makes it no number at
    // all, and so does a value above 32767, the largest a 16-bit integer holds.
    const Case cases[] = {
        {"40", 40},
        {" 40 ", 40},
        {"+40", 40},
        {"-5", -5},
        {"40.7", 40},
        {"40,2", 40},
        {"-1.5", -2},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"40x", std::nullopt},
        {"4 0", std::nullopt},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"99999999", std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(numero_letto(k.text), k.value) << '"' << k.text << '"';
}

TEST(Somme, TypedKeystrokesAndArrowsKeepEachRangeWithin36And528) {
    struct Case {
        const char* why;
        int min, max;
        bool isMax;
        const char* keys; // typed one after the other; "+" and "-" alone are the arrows
        int afterMin, afterMax;
    };
    // A refused prefix leaves the last good value. Typing 300 into a max with a min of 36 has 3
    // and 30 refused and 300 taken. With 529, 5 is refused, 52 taken and 529 is over 528, so 52
    // remains. With 40x, 40 is taken and the x makes the text no number, which changes nothing.
    const Case cases[] = {
        {"300 typed into a max", 36, 228, true, "300", 36, 300},
        {"150 into a max: 1 and 15 refused", 36, 228, true, "150", 36, 150},
        {"100 into a min: 1 and 10 refused", 36, 228, false, "100", 100, 228},
        {"35 into a min", 40, 228, false, "35", 40, 228},
        {"a min above the max", 36, 90, false, "95", 36, 90},
        {"529 into a max: 52 taken, 529 refused", 36, 228, true, "529", 36, 52},
        {"40x into a min", 36, 228, false, "40x", 40, 228},
        {"a lone minus", 36, 228, false, "-", 36, 228},
    };
    for (const Case& k : cases) {
        Condizioni c = con(k.min, k.max);
        const std::string keys = k.keys;
        // Hands over the text as it grows, one character at a time; the lone minus goes through
        // here too, as a typed text.
        for (std::size_t n = 1; n <= keys.size(); ++n)
            somme_digitato(c, 3, k.isMax, std::string_view(keys).substr(0, n));
        EXPECT_EQ(c.somme(1, 3), k.afterMin) << k.why;
        EXPECT_EQ(c.somme(2, 3), k.afterMax) << k.why;
        EXPECT_EQ(c.somme(1, 1), 36) << k.why << ": another range changed";
    }

    struct Step {
        const char* why;
        int min, max;
        bool isMax, up;
        int afterMin, afterMax;
    };
    // The arrows raise a max only up to 228, yet a typed 300 is not pulled down to it: up leaves
    // 300 and down gives 299. When min and max are equal, neither can step past the other.
    const Step steps[] = {
        {"a typed 300 max goes no higher", 36, 300, true, true, 36, 300},
        {"a typed 300 max steps down", 36, 300, true, false, 36, 299},
        {"a max up stops at 228", 36, 228, true, true, 36, 228},
        {"a min up", 36, 228, false, true, 37, 228},
        {"a min down stops at 36", 36, 228, false, false, 36, 228},
        {"min equal to max: min up", 80, 80, false, true, 80, 80},
        {"min equal to max: max down", 80, 80, true, false, 80, 80},
    };
    for (const Step& k : steps) {
        Condizioni c = con(k.min, k.max);
        k.up ? somme_su(c, 3, k.isMax) : somme_giu(c, 3, k.isMax);
        EXPECT_EQ(c.somme(1, 3), k.afterMin) << k.why;
        EXPECT_EQ(c.somme(2, 3), k.afterMax) << k.why;
    }
}

TEST(Somme, TheLeastAndGreatestSumAreThoseOfTheEightSmallestAndLargestSelected) {
    Modsist m;
    // Clears the previous selection, marks the new one and then counts it; the count has to come
    // last so that it matches the marks.
    const auto select = [&m](std::initializer_list<int> ks) {
        m.azz_segni();
        for (const int k : ks)
            m.condizioni.segni(static_cast<std::size_t>(k)) = 1;
        m.conta_segni();
    };
    // Nine numbers, so each sum leaves one out: 1 to 8 give 36 and 2 to 9 give 44.
    select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(somme_rilevate(m).min, 36);
    EXPECT_EQ(somme_rilevate(m).max, 44);
    // The gap after 3 shows that the sums use the selected numbers themselves. The greatest leaves
    // out the 3 and takes 25 to 32, which is 228; the least takes the 3 in place of 32, which is
    // 199.
    select({3, 25, 26, 27, 28, 29, 30, 31, 32});
    EXPECT_EQ(somme_rilevate(m).min, 3 + 25 + 26 + 27 + 28 + 29 + 30 + 31);
    EXPECT_EQ(somme_rilevate(m).max, 228);
}

TEST(Somme, LeavingAndLoadingFollowTheActiveRangesAndTheCurrentMax) {
    Condizioni c;
    Modsist::azz_somme(c);
    c.sumenable = 1;
    EXPECT_TRUE(somme_spegni(c));
    // Field 3 marks a range as active. One is enough to keep the condition on, whatever its min
    // and max.
    c.somme(3, 5) = 1;
    EXPECT_FALSE(somme_spegni(c));
    // A saved min above the box's max of 228 must wait for its max.
    EXPECT_TRUE(somme_max_prima(c, 1, 229));
    // A min equal to the current max is allowed, so 228 need not wait; 229 is the first value that
    // must.
    EXPECT_FALSE(somme_max_prima(c, 1, 228));
}

} // namespace
} // namespace marbelo
