// The even/odd dialog's rules: typed entries, the spin steps and the switches that go off when
// the dialog is left with settings admitting every column.

#include "marbelo/filters/PariDispari.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

using B = PdCasella;

// The six values in the order of the boxes: parimin, parimax, dispmin, dispmax, paricons, dispcons.
struct Valori {
    // con and expectValori read these by position, so a change of order has to be made in both and
    // in every table row.
    int v[6];
};

// Sets the six values on a fresh object, whose part switches and main switch keep their initial
// state until a test sets them.
Condizioni con(const Valori& x) {
    Condizioni c;
    c.parimin = static_cast<Integer>(x.v[0]), c.parimax = static_cast<Integer>(x.v[1]);
    c.dispmin = static_cast<Integer>(x.v[2]), c.dispmax = static_cast<Integer>(x.v[3]);
    c.paricons = static_cast<Integer>(x.v[4]), c.dispcons = static_cast<Integer>(x.v[5]);
    return c;
}

// Compares all six values and not just the box under test, so a change that spills over into
// another box fails as well.
void expectValori(const Condizioni& c, const Valori& x, const char* why) {
    EXPECT_EQ(c.parimin, x.v[0]) << why;
    EXPECT_EQ(c.parimax, x.v[1]) << why;
    EXPECT_EQ(c.dispmin, x.v[2]) << why;
    EXPECT_EQ(c.dispmax, x.v[3]) << why;
    EXPECT_EQ(c.paricons, x.v[4]) << why;
    EXPECT_EQ(c.dispcons, x.v[5]) << why;
}

// Minima at 0 and the other four at 8 fit any column of eight numbers, which is why leaving the
// dialog with these values unticks the parts.
constexpr Valori kDefault{{0, 8, 0, 8, 8, 8}};

TEST(PariDispari, ATypedTextIsTakenOnlyWhenItsDigitAndValueFitTheBox) {
    struct Case {
        const char* why;
        Valori before;
        B box;
        const char* text;
        bool taken;
        Valori after;
    };
    // The first character decides: 4x is taken as 4, x is refused. A minimum may equal its maximum
    // but not pass it, so with a maximum of 3 the text 3 is taken and 5 is not. A run limit is not
    // held to the maximum when typed: 7 goes in beside a maximum of 4.
    const Case cases[] = {
        {"9 in a maximum", kDefault, B::parimax, "9", false, kDefault},
        {"9 in a run limit", kDefault, B::dispcons, "9", false, kDefault},
        {"0 in the even run limit", kDefault, B::paricons, "0", false, kDefault},
        {"0 in the odd run limit", kDefault, B::dispcons, "0", false, kDefault},
        {"empty text", kDefault, B::parimin, "", false, kDefault},
        {"a letter", kDefault, B::parimin, "x", false, kDefault},
        {"a digit then a letter", kDefault, B::parimin, "4x", true, {{4, 8, 0, 8, 8, 8}}},
        {"even minimum above its maximum",
         {{0, 3, 0, 8, 8, 8}},
         B::parimin,
         "5",
         false,
         {{0, 3, 0, 8, 8, 8}}},
        {"even minimum at its maximum", {{0, 3, 0, 8, 8, 8}}, B::parimin, "3", true, {{3, 3, 0, 8, 8, 8}}},
        {"even maximum below its minimum",
         {{4, 8, 0, 8, 8, 8}},
         B::parimax,
         "3",
         false,
         {{4, 8, 0, 8, 8, 8}}},
        {"odd minimum above its maximum", {{0, 8, 0, 2, 8, 8}}, B::dispmin, "3", false, {{0, 8, 0, 2, 8, 8}}},
        {"odd maximum typed 0", {{0, 8, 0, 1, 8, 8}}, B::dispmax, "0", true, {{0, 8, 0, 0, 8, 8}}},
        {"run limit above its maximum", {{0, 4, 0, 8, 8, 8}}, B::paricons, "7", true, {{0, 4, 0, 8, 7, 8}}},
        // Limits of the two parities are not compared with each other.
        {"both minima at 5", {{5, 8, 0, 8, 8, 8}}, B::dispmin, "5", true, {{5, 8, 5, 8, 8, 8}}},
    };
    for (const Case& k : cases) {
        Condizioni c = con(k.before);
        // The answer and the values are checked apart: a refused text must return false and also
        // leave all six values as they were.
        EXPECT_EQ(pd_digitato(c, k.box, k.text), k.taken) << k.why;
        expectValori(c, k.after, k.why);
    }
}

TEST(PariDispari, TheSpinStepsStopAtTheirBounds) {
    struct Case {
        const char* why;
        Valori before;
        B box;
        bool up;
        Valori after;
    };
    // The bounds differ from those of typing. The even maximum steps down to 0 if its minimum
    // allows, but the odd one stops at 1 even with a minimum of 0, though 0 can be typed there. A
    // run limit moves between 1 and the maximum of its own parity: 3 goes up to 4 under a maximum
    // of 4 and stays there.
    const Case cases[] = {
        {"even maximum up at 8", kDefault, B::parimax, true, kDefault},
        {"even minimum up to its maximum", {{3, 3, 0, 8, 8, 8}}, B::parimin, true, {{3, 3, 0, 8, 8, 8}}},
        {"even minimum up", {{2, 3, 0, 8, 8, 8}}, B::parimin, true, {{3, 3, 0, 8, 8, 8}}},
        {"even minimum down at 0", kDefault, B::parimin, false, kDefault},
        {"even maximum down to 0", {{0, 1, 0, 8, 8, 8}}, B::parimax, false, {{0, 0, 0, 8, 8, 8}}},
        {"even maximum down at its minimum", {{2, 2, 0, 8, 8, 8}}, B::parimax, false, {{2, 2, 0, 8, 8, 8}}},
        {"odd maximum down stops at 1", {{0, 8, 0, 1, 8, 8}}, B::dispmax, false, {{0, 8, 0, 1, 8, 8}}},
        {"odd maximum down at its minimum", {{0, 8, 3, 3, 8, 8}}, B::dispmax, false, {{0, 8, 3, 3, 8, 8}}},
        {"odd maximum down", {{0, 8, 3, 5, 8, 8}}, B::dispmax, false, {{0, 8, 3, 4, 8, 8}}},
        {"odd minimum up to its maximum", {{0, 8, 1, 2, 8, 8}}, B::dispmin, true, {{0, 8, 2, 2, 8, 8}}},
        {"even run up stops at the maximum", {{0, 4, 0, 8, 4, 8}}, B::paricons, true, {{0, 4, 0, 8, 4, 8}}},
        {"even run up below the maximum", {{0, 4, 0, 8, 3, 8}}, B::paricons, true, {{0, 4, 0, 8, 4, 8}}},
        {"odd run up stops at the maximum", {{0, 8, 0, 5, 8, 5}}, B::dispcons, true, {{0, 8, 0, 5, 8, 5}}},
        {"run down stops at 1", {{0, 8, 0, 8, 1, 1}}, B::dispcons, false, {{0, 8, 0, 8, 1, 1}}},
        {"run down", kDefault, B::paricons, false, {{0, 8, 0, 8, 7, 8}}},
    };
    for (const Case& k : cases) {
        Condizioni c = con(k.before);
        // Neither step's result is looked at; a step that is stopped shows only as unchanged
        // values.
        k.up ? pd_su(c, k.box) : pd_giu(c, k.box);
        expectValori(c, k.after, k.why);
    }
}

TEST(PariDispari, LeavingUnticksThePartsThatAdmitEveryColumnAndThenTheCondition) {
    struct Case {
        const char* why;
        Valori values;
        int lim, cons, enable;
        // The expected answers for the limits, the runs and the whole condition, in that order;
        // true means that the switch has to be unticked.
        PdSpegni off;
    };
    // The parts are judged first, the condition after them by what is left. With the even maximum
    // at 6 and the runs at 8, the runs go off but the limits stay, so the condition stays. With
    // both parts off already there is nothing to untick but the condition itself. A condition that
    // is off gives false for itself, while its idle parts are still unticked.
    const Case cases[] = {
        {"limits at their defaults", kDefault, 1, 0, 1, {true, false, true}},
        {"even maximum at 6", {{0, 6, 0, 8, 8, 8}}, 1, 0, 1, {false, false, false}},
        {"runs at 8 alone", kDefault, 0, 1, 1, {false, true, true}},
        {"runs at 8, limits on", {{0, 6, 0, 8, 8, 8}}, 1, 1, 1, {false, true, false}},
        {"runs at 7, limits at defaults", {{0, 8, 0, 8, 7, 8}}, 1, 1, 1, {true, false, false}},
        {"both parts off already", kDefault, 0, 0, 1, {false, false, true}},
        {"switched off already", kDefault, 0, 0, 0, {false, false, false}},
        {"parts ticked, condition off", kDefault, 1, 1, 0, {true, true, false}},
    };
    for (const Case& k : cases) {
        Condizioni c = con(k.values);
        c.pdlimen = static_cast<Integer>(k.lim), c.pdconsen = static_cast<Integer>(k.cons);
        c.pdenable = static_cast<Integer>(k.enable);
        // Reads the values together with the three switches, so all of them must be set before
        // this call.
        const PdSpegni s = pd_spegni(c);
        EXPECT_EQ(s.limiti, k.off.limiti) << k.why;
        EXPECT_EQ(s.consec, k.off.consec) << k.why;
        EXPECT_EQ(s.abilita, k.off.abilita) << k.why;
    }
}

} // namespace
} // namespace marbelo
