// The percentage-box rule and the editing of a match's percentages, without a window.

#include "corvane/core/Module1.h"
#include "corvane/core/PercBoxes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using corvane::ChosenSigns;
using corvane::PercEdit;
using K = PercEdit::Kind;

// 'd' disabled, 'e' editable, 'l' locked, for the boxes of 1, X and 2.
std::string states(const ChosenSigns& chosen) {
    std::string out;
    // One letter per box, in the order 1, X, 2. Disabled is tested first, so a locked box that is
    // also disabled would show as 'd'.
    for (const corvane::PercBox& b : corvane::perc_boxes(chosen))
        out += !b.enabled ? 'd' : b.locked ? 'l' : 'e';
    return out;
}

TEST(PercBoxes, TheBoxOfTheLastChosenSignOfADoubleOrATripleIsLocked) {
    // All eight choices of signs. A single sign stays editable. With two or more the last chosen
    // one is locked because it takes the rest, so 1 and 2 give "edl".
    const std::pair<ChosenSigns, const char*> table[] = {
        {{false, false, false}, "ddd"}, {{true, false, false}, "edd"}, {{false, true, false}, "ded"},
        {{false, false, true}, "dde"},  {{true, true, false}, "eld"},  {{true, false, true}, "edl"},
        {{false, true, true}, "del"},   {{true, true, true}, "eel"},
    };
    for (const auto& [chosen, want] : table)
        EXPECT_EQ(states(chosen), want) << chosen[0] << chosen[1] << chosen[2];
}

TEST(PercBoxes, ATypedValueFillsTheRemainderOrIsRefused) {
    const ChosenSigns one{false, true, false}, oneX{true, true, false}, oneTwo{true, false, true},
        xTwo{false, true, true}, all{true, true, true};
    // v is the value typed into box. bound and other count only for a triple: other is the
    // percentage of the other editable box and bound the most that v may be. The doubles pass 0
    // for both and are still accepted.
    struct Case {
        const char* what;
        ChosenSigns chosen;
        int box;
        double v, bound, other;
        PercEdit want;
    };
    // An empty result means nothing to do, which ends the chain when code writes the locked box.
    // For a triple the locked box gets 100 - v - other: 20 typed with 50 in the other box leaves
    // 30.
    const Case table[] = {
        {"a single sign holds 100 whatever is typed", one, 2, 37, 0, 0, {K::Set, 2, 100}},
        {"1 X: box 1 gives X the rest", oneX, 1, 15, 0, 0, {K::Set, 2, 85}},
        {"1 X: X written by code stops", oneX, 2, 85, 0, 0, {}},
        {"1 X: above 100", oneX, 1, 150, 0, 0, {K::Refuse, 0, 0}},
        {"1 X: below 0", oneX, 1, -1, 0, 0, {K::Refuse, 0, 0}},
        {"1 2: box 1 gives 2 the rest", oneTwo, 1, 100, 0, 0, {K::Set, 3, 0}},
        {"X 2: box X gives 2 the rest", xTwo, 2, 40, 0, 0, {K::Set, 3, 60}},
        {"a double's locked box stops", xTwo, 3, 60, 0, 0, {}},
        {"triple: 1 up to its bound", all, 1, 70, 70, 30, {K::Set, 3, 0}},
        {"triple: 1 above its bound", all, 1, 71, 70, 30, {K::Refuse, 0, 0}},
        {"triple: X with 1 at 50", all, 2, 20, 50, 50, {K::Set, 3, 30}},
        {"triple: the locked box stops", all, 3, 30, 0, 0, {}},
        {"no sign: nothing", {false, false, false}, 1, 5, 0, 0, {}},
    };
    for (const Case& c : table)
        EXPECT_EQ(corvane::perc_edit(c.chosen, c.box, c.v, c.bound, c.other), c.want) << c.what;
    // The bound is what the other box leaves free, 100 - 30.
    EXPECT_DOUBLE_EQ(corvane::perc_bound(30), 70);
}

TEST(PercBoxes, PercentagesAddUpTo100RoundedHalfToEven) {
    EXPECT_TRUE(corvane::perc_sum_ok(50, 40, 10));
    // The sum is rounded, not each part: 99.6 gives 100 and passes, while 99.4 gives 99 and 101.5
    // gives 102, which both fail.
    EXPECT_TRUE(corvane::perc_sum_ok(50, 40, 9.6));
    EXPECT_FALSE(corvane::perc_sum_ok(50, 40, 9.4));
    EXPECT_TRUE(corvane::perc_sum_ok(50, 40, 10.5)) << "100.5 rounds to the even 100";
    EXPECT_FALSE(corvane::perc_sum_ok(50, 40, 11.5));
    EXPECT_FALSE(corvane::perc_sum_ok(50, 40, 0));
}

TEST(PercBoxes, TheChosenSignsComeFromTheForecast) {
    // A model of its own, not the shared one, so no reset is needed. Match 5 is left untouched and
    // must read as no sign chosen.
    corvane::Module1 m;
    m.pron(4, 1) = 1;
    m.pron(4, 3) = 1;
    EXPECT_EQ(corvane::chosen_signs(m, 4), (ChosenSigns{true, false, true}));
    EXPECT_EQ(corvane::chosen_signs(m, 5), (ChosenSigns{false, false, false}));
}

} // namespace
