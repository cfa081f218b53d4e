// The rules of the parallels, symmetries and distances dialogs: the switch-off on leaving, and
// the distances' range boxes typed and stepped.

#include "marbelo/filters/Paralleli.h"

#include <gtest/gtest.h>

namespace marbelo {
namespace {

// Admitting all five counts rejects nothing, and admitting none is treated in the same way: both
// make coppie_spegni answer true while the condition is on.
TEST(Paralleli, AConditionAdmittingEveryCountOrNoneGoesOff) {
    struct Case {
        const char* why;
        int ammessi[5];
        int on;
        bool off;
    };
    const Case cases[] = {
        {"all five admitted", {1, 1, 1, 1, 1}, 1, true},
        {"none admitted", {0, 0, 0, 0, 0}, 1, true},
        {"some admitted", {1, 0, 1, 0, 0}, 1, false},
        {"switched off already", {1, 1, 1, 1, 1}, 0, false},
    };
    for (const Case& k : cases) {
        // The bound 4 is the last index, not the size: the array is indexed 0 to 4, one place for
        // each count.
        Arr<Integer, 4> a;
        for (std::size_t i = 0; i <= 4; ++i)
            a(i) = static_cast<Integer>(k.ammessi[i]);
        // True means that the switch has to be turned off now, so a condition already off gives
        // false even with all five admitted.
        EXPECT_EQ(coppie_spegni(a, static_cast<Integer>(k.on)), k.off) << k.why;
    }
}

TEST(Paralleli, ARangeBoxStoresItsNumberOrEmptiesItselfAndStores0) {
    struct Case {
        const char* text;
        int stored;
        bool emptied;
    };
    const Case cases[] = {
        {"0", 0, false}, {"17", 17, false}, {"32", 32, false}, {"33", 0, true},
        {"-1", 0, true}, {"x", 0, true},    {"4x", 0, true},   {"", 0, false},
    };
    // A text is judged as a whole: 4x is not read as 4. The empty text stores 0 without asking for
    // the box to be emptied, since it is empty already.
    for (const Case& k : cases) {
        const DistLetta d = dist_letta(k.text);
        EXPECT_EQ(d.valore, k.stored) << '"' << k.text << '"';
        EXPECT_EQ(d.svuota, k.emptied) << '"' << k.text << '"';
    }
    struct Step {
        const char* text;
        bool up;
        std::optional<int> written;
    };
    // A missing value means that the arrow writes nothing. An empty box counts as 0 going up and
    // becomes 1; going down, nothing below 1 is written, so both 1 and 0 stay as they are.
    const Step steps[] = {
        {"1", false, std::nullopt}, {"2", false, 1}, {"32", true, std::nullopt},
        {"31", true, 32},           {"", true, 1},   {"0", false, std::nullopt},
    };
    for (const Step& k : steps)
        EXPECT_EQ(dist_passo(k.text, k.up), k.written) << '"' << k.text << '"' << (k.up ? " up" : " down");
}

} // namespace
} // namespace marbelo
