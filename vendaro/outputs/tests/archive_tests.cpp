// What the archive windows store and the listing reads: the winning columns kept, the dates
// typed day first and the contest numbers.

#include "vendaro/outputs/Archive.h"

#include <gtest/gtest.h>

namespace {

// In the accepted rows dashes come in pairs, at characters 1-2 and 5-8. A lone dash, as in
// "0-0112110012", or a dash paired with a sign is refused. The lengths 11 and 13 are tried on both
// sides of twelve.
TEST(ArchiveRows, OnlyTwelveSignsOrAWholeVoidMatchAreKept) {
    const struct {
        const char* colonna;
        bool kept;
    } cases[] = {
        {"MMM012201200", true},
        {"0112110012M1", true},
        {"--0112110012", true},
        {"0112----0012", true},
        {"mMM012201200", false}, // capitals are made by the window, not here
        {"MMM01220120", false},
        {"MMM0122012000", false},
        {"-M0112110012", false},
        {"0-0112110012", false},
        {"X12012201200", false},
        {"3MM012201200", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vendaro::valid_colonna(c.colonna), c.kept) << c.colonna;
}

// A two-digit year up to 29 falls in the 2000s and from 30 in the 1900s: "12/03/29" gives 2029,
// "12/03/30" gives 1930. The stored form is also accepted as input, with blanks around it, but its
// day must exist too.
TEST(ArchiveRows, DatesAreReadDayFirstAndMustExist) {
    const struct {
        const char* typed;
        const char* stored; // null: refused
    } cases[] = {
        {"05/09/99", "1999-09-05"},   {"5/9/99", "1999-09-05"},
        {"31/12/1999", "1999-12-31"}, {"01/01/00", "2000-01-01"},
        {"29/02/00", "2000-02-29"},   {"12/03/29", "2029-03-12"},
        {"12/03/30", "1930-03-12"},   {" 1999-09-05 ", "1999-09-05"},
        {"31/02/99", nullptr},        {"29/02/99", nullptr},
        {"00/01/99", nullptr},        {"01/13/99", nullptr},
        {"01/01/999", nullptr},       {"01-01-99", nullptr},
        {"aa/01/99", nullptr},        {"", nullptr},
        {"1999-02-30", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = vendaro::archive_date(c.typed);
        // A null `stored` marks a refusal. The ASSERT stops the test before an empty result would
        // be dereferenced.
        if (c.stored) {
            ASSERT_TRUE(got.has_value()) << c.typed;
            EXPECT_EQ(*got, c.stored) << c.typed;
        } else {
            EXPECT_FALSE(got.has_value()) << c.typed;
        }
    }
}

// Ten nines are more than a 32-bit signed number holds (2147483647), so that input must be
// refused, not wrapped to another number.
TEST(ArchiveRows, ContestNumbersAreWholeAndPositive) {
    EXPECT_EQ(vendaro::contest_number("12"), 12);
    EXPECT_EQ(vendaro::contest_number(" 7 "), 7);
    for (const char* bad : {"0", "-3", "1,5", "12a", "", "9999999999"})
        EXPECT_FALSE(vendaro::contest_number(bad).has_value()) << bad;
}

} // namespace
