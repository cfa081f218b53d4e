// The column filter test, one table of cases per filter, built from the edge cases of the
// filters' rules.
#include "corvane/engine/ColumnTest.h"
#include "corvane/engine/Prepared.h"
#include "corvane/engine/tests/engine_test_util.h"

#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::column_of;
using testing::fresh_model;

// One row of a filter table. The test runs setup on a freshly reset model, turns column into sign
// codes and hands those and perc to vercond, whose answer must equal passes. The name ends up in
// the test's name, so it may hold only letters, digits and underscores and must differ from the
// others of its suite.
struct FilterCase {
    const char* name;
    std::function<void(Module1&)> setup;
    const char* column;
    int perc;
    bool passes;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FilterCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterCases : public ::testing::TestWithParam<FilterCase> {
  protected:
    // Set again before each case, so that a case meets the same two separators whichever test ran
    // before it.
    void SetUp() override { vb::setRegional(vb::Regional{U',', U'.'}); }
};

// The order matters: the resets come first, because they would wipe what setup writes, and prepare
// comes after setup, because vercond is given the prepared data and not the model.
TEST_P(FilterCases, Vercond) {
    const FilterCase& c = GetParam();
    auto m = fresh_model();
    c.setup(*m);
    const Prepared p = prepare(*m);
    EXPECT_EQ(vercond(column_of(c.column), c.perc, p), c.passes) << c.column << " perc " << c.perc;
}

// Replaces GoogleTest's default numbering of the cases by their names. The suite's own name stands
// in front, so DisabledFilter can occur in several suites but not twice in one.
std::string case_name(const ::testing::TestParamInfo<FilterCase>& info) {
    return info.param.name;
}

// Stands in for "change nothing": calling an empty std::function would throw, so even the case
// without a filter needs a real one.
void no_setup(Module1&) {}

// ---- 1. Interruptions
void int_band4(Module1& m) {
    // int_on is the switch of the whole filter, column 5 of int_fasce the switch of one band. The
    // band's limits are left as the resets set them.
    m.int_on = 1;
    m.int_fasce(4, 5) = 1; // 10 to 13, at most 3
}
void int_band4_max2(Module1& m) {
    int_band4(m);
    // Column 4 is the most interruptions the band may have. Lowering it from 3 to 2 turns the
    // result for 1111111111X1X, which has three.
    m.int_fasce(4, 4) = 2;
}
void int_band1_none(Module1& m) {
    m.int_on = 1;
    m.int_fasce(1, 5) = 1;
    m.int_fasce(1, 4) = 0;
}
void int_band1_from0(Module1& m) {
    int_band1_none(m);
    // Column 1 is the band's first match. Starting at 0 must not make the filter compare match 1
    // with a match before it.
    m.int_fasce(1, 1) = 0;
}
void int_band4_to14(Module1& m) {
    int_band4(m);
    // Column 2 is the band's last match, here one past the column's 13. With 0 interruptions
    // allowed, a comparison of match 13 with a fourteenth would show up as a rejection.
    m.int_fasce(4, 2) = 14;
    m.int_fasce(4, 4) = 0;
}
void int_general(Module1& m) {
    m.int_on = 1;
    // The general limit counts over the whole column: 13 matches make 12 neighbouring pairs, so 12
    // is the highest count there can be.
    m.int_gen = 1;
}
void int_general_min1(Module1& m) {
    int_general(m);
    m.int_min = 1;
}
void int_band_while_off(Module1& m) {
    int_band1_none(m);
    // Must come after int_band1_none, which switches the filter on. The band's rule stays in the
    // model, so the case shows that int_on alone decides whether it is tested.
    m.int_on = 0;
}

// An interruption is a pair of neighbouring matches with different signs. 1X21X21X21X21 has 12 of
// them and 1111111111111 none. In 111X111111111 the changes fall between matches 3 and 4 and
// between 4 and 5, outside band 1, while 11X1111111111 has one between 2 and 3, inside it. In
// 1111111111112 the change between 12 and 13 still counts although the band is said to end at 14.
INSTANTIATE_TEST_SUITE_P(
    Interruptions, FilterCases,
    ::testing::Values(FilterCase{"NoFilterPassesAll", no_setup, "1X21X21X21X21", 0, true},
                      FilterCase{"GeneralZeroToTwelvePassesAll", int_general, "1X21X21X21X21", 0, true},
                      FilterCase{"GeneralMinOneRejectsOneSign", int_general_min1, "1111111111111", 0, false},
                      FilterCase{"Band10To13AllowsThree", int_band4, "1111111111X1X", 0, true},
                      FilterCase{"Band10To13MaxTwoRejectsThree", int_band4_max2, "1111111111X1X", 0, false},
                      FilterCase{"PairAcrossBandEdgeNotCounted", int_band1_none, "111X111111111", 0, true},
                      FilterCase{"PairInsideBandCounted", int_band1_none, "11X1111111111", 0, false},
                      FilterCase{"BandFromZeroCountsNoPairBeforeMatch1", int_band1_from0, "1111111111111", 0,
                                 true},
                      FilterCase{"BandFromZeroCountsPair1To2", int_band1_from0, "X111111111111", 0, false},
                      FilterCase{"BandToFourteenEndsAt13", int_band4_to14, "1111111111112", 0, false},
                      FilterCase{"BandToFourteenPassesEqual", int_band4_to14, "1111111111111", 0, true},
                      FilterCase{"DisabledFilterTestsNothing", int_band_while_off, "11X1111111111", 0, true}),
    case_name);

// ---- 2. Presences
void pres_x_none(Module1& m) {
    m.pres_on = 1;
    // Column 15 switches the sign's row on. With no count allowed in it, even a column without any
    // X fails, since zero is a count that must be allowed too.
    m.pres(2, 15) = 1;
}
void pres_x_257(Module1& m) {
    pres_x_none(m);
    // A count c is allowed in column c + 1, because column 1 stands for zero times. Five X are
    // therefore looked up in column 6.
    for (int c : {2, 5, 7})
        m.pres(2, c + 1) = 1;
}
void pres_x_disabled(Module1& m) {
    pres_x_none(m);
    m.pres_on = 0;
}
// Sign "1" exactly 4 times, sign "2" 5 or 6 times; X unconstrained.
void pres_1_and_2(Module1& m) {
    m.pres_on = 1;
    m.pres(1, 15) = 1;
    m.pres(1, 4 + 1) = 1;
    m.pres(3, 15) = 1;
    m.pres(3, 5 + 1) = 1;
    m.pres(3, 6 + 1) = 1;
}
void pres_sign_off(Module1& m) {
    m.pres_on = 1;
    // The filter is on but the row of sign "1" is not, so the missing counts of that row must not
    // reject anything.
    m.pres(1, 15) = 0;
}

// XXXXX11111111 has five X, one of the allowed 2, 5 and 7; XXXX111111111 has four. The last two
// cases catch mixed-up signs: 1111XXXXX2222 has four "2" and five X, so it would pass if X were
// counted for "2", and 11111XX222222 has five "1", a count allowed for "2" but not for "1".
INSTANTIATE_TEST_SUITE_P(
    Presences, FilterCases,
    ::testing::Values(FilterCase{"SignWithNoCountRejectsAll", pres_x_none, "1111111111111", 0, false},
                      FilterCase{"AllowedCountPasses", pres_x_257, "XXXXX11111111", 0, true},
                      FilterCase{"OtherCountFails", pres_x_257, "XXXX111111111", 0, false},
                      FilterCase{"DisabledFilter", pres_x_disabled, "1111111111111", 0, true},
                      FilterCase{"SignNotSwitchedOn", pres_sign_off, "1111111111111", 0, true},
                      FilterCase{"OnesAndTwosCounted", pres_1_and_2, "1111XXX222222", 0, true},
                      FilterCase{"TwosCountedNotDraws", pres_1_and_2, "1111XXXXX2222", 0, false},
                      FilterCase{"OnesCountedNotTwos", pres_1_and_2, "11111XX222222", 0, false}),
    case_name);

// ---- 3. Derived formulas
void fder_none(Module1& m) {
    // Only the filter's switch is set. With no formula allowed, no column can match one, so the
    // expected answer is a rejection and not "nothing to test".
    m.fder_on = 1;
}
void fder_544(Module1& m) {
    fder_none(m);
    // Columns 1 to 3 of a formula hold the counts of "1", X and "2", which add up to 13, and
    // column 4 allows the formula.
    m.fder(7, 1) = 5;
    m.fder(7, 2) = 4;
    m.fder(7, 3) = 4;
    m.fder(7, 4) = 1;
}

// Five "1", three "X" and five "2": the counts of X and 2 differ.
void fder_535(Module1& m) {
    // In the 5-4-4 formula X and "2" have equal counts, so swapping them would go unnoticed. 5-3-5
    // tells them apart.
    fder_none(m);
    m.fder(30, 1) = 5;
    m.fder(30, 2) = 3;
    m.fder(30, 3) = 5;
    m.fder(30, 4) = 1;
}

// 11111XXXX2222 counts 5, 4 and 4 and matches row 7; 1111XXXXX2222 counts 4, 5 and 4 and does not.
// For row 30, 11111XXX22222 gives 5, 3, 5, while 11111XXXXX222 gives 5, 5, 3 and must fail.
INSTANTIATE_TEST_SUITE_P(
    DerivedFormulas, FilterCases,
    ::testing::Values(FilterCase{"NoAllowedFormulaRejectsAll", fder_none, "11111XXXX2222", 0, false},
                      FilterCase{"CountsOfOneAndXMatch", fder_544, "11111XXXX2222", 0, true},
                      FilterCase{"OtherCountsFail", fder_544, "1111XXXXX2222", 0, false},
                      FilterCase{"CountOfXNotOf2", fder_535, "11111XXX22222", 0, true},
                      FilterCase{"CountOf2IsNoCountOfX", fder_535, "11111XXXXX222", 0, false}),
    case_name);

// ---- 4. AND filters with links
void and_one_sign(Module1& m, int f, int match, int sign, int points) {
    // The third index of qand is the slot within the cell, so that one match can hold more than
    // one sign. Points are stored like counts, shifted by one: 1 point is column 2, and column 15
    // switches the filter on.
    m.qand(match, f, 1) = static_cast<Byte>(sign);
    m.qand_pti(f, points + 1) = 1;
    m.qand_pti(f, 15) = 1;
}
void and_link(Module1& m, int l, std::initializer_list<int> filters, std::initializer_list<int> counts) {
    // Both link rows begin with their length, so the entries start at column 2 and k is set back
    // to 2 for the second list. The entries of the first are ordinals among the filters switched
    // on, not filter numbers: filter 4 alone is ordinal 1.
    m.qand_lfil(l, 1) = static_cast<Byte>(filters.size());
    int k = 2;
    for (int f : filters)
        m.qand_lfil(l, k++) = static_cast<Byte>(f);
    m.qand_lpti(l, 1) = static_cast<Byte>(counts.size());
    k = 2;
    for (int c : counts)
        m.qand_lpti(l, k++) = static_cast<Byte>(c);
}
// Filters 1 ("1" at match 1), 2 ("X" at match 2), 3 ("2" at match 3), each needing 1 point;
// a user link over 1 and 2 allowing exactly one satisfied, then the link of filter 3.
void and_links(Module1& m) {
    m.qand_on = 1;
    and_one_sign(m, 1, 1, 1, 1);
    and_one_sign(m, 2, 2, 2, 1);
    and_one_sign(m, 3, 3, 3, 1);
    // Link 1 wants exactly one of its two filters satisfied. Filter 3 is left out of it, and link
    // 2 makes that one compulsory.
    and_link(m, 1, {1, 2}, {1});
    and_link(m, 2, {3}, {1});
}
void and_two_signs(Module1& m) {
    m.qand_on = 1;
    and_one_sign(m, 1, 1, 1, 2); // needs two points
    m.qand(1, 1, 2) = 2;         // "1X" at match 1: one point however it matches
    m.qand(2, 1, 1) = 3;
    and_link(m, 1, {1}, {1});
}
void and_no_signs_zero_points(Module1& m) {
    m.qand_on = 1;
    // Filter 4 has points but no signs. Its score is 0 for any column, so allowing 0 points
    // satisfies it and allowing 1 point never does.
    m.qand_pti(4, 1) = 1;
    m.qand_pti(4, 15) = 1;
    and_link(m, 1, {1}, {1});
}
void and_no_signs_one_point(Module1& m) {
    m.qand_on = 1;
    m.qand_pti(4, 2) = 1;
    m.qand_pti(4, 15) = 1;
    and_link(m, 1, {1}, {1});
}
void and_bad_ordinal_zero_allowed(Module1& m) {
    m.qand_on = 1;
    and_one_sign(m, 1, 1, 1, 1);
    // Only one filter is on, so ordinal 5 points at nothing. It must count as not satisfied, which
    // leaves the link at one satisfied filter.
    and_link(m, 1, {1, 5}, {1});
}
void and_bad_ordinal_both_needed(Module1& m) {
    and_bad_ordinal_zero_allowed(m);
    // Overwrites the single allowed count with 2 and leaves the list's length at 1. Two cannot be
    // reached, as ordinal 5 never counts.
    m.qand_lpti(1, 2) = 2;
}
void and_disabled(Module1& m) {
    and_links(m);
    m.qand_on = 0;
}

// For and_links, 1121111111111 satisfies filters 1 and 3, so both links hold; 1X2 at the start
// satisfies 1 and 2 together and 212 neither. 11X keeps link 1 but loses filter 3. For
// and_two_signs, X2 scores one point at match 1 and one at match 2, while 1X scores only the
// first, short of the two needed.
INSTANTIATE_TEST_SUITE_P(
    AndFilters, FilterCases,
    ::testing::Values(
        FilterCase{"ExactlyOneOfUserLinkPasses", and_links, "1121111111111", 0, true},
        FilterCase{"BothOfUserLinkFail", and_links, "1X21111111111", 0, false},
        FilterCase{"NeitherOfUserLinkFails", and_links, "2121111111111", 0, false},
        FilterCase{"FilterOutsideUserLinksMustHold", and_links, "11X1111111111", 0, false},
        FilterCase{"TwoSignCellFirstSignIsOnePoint", and_two_signs, "1X21111111111", 0, false},
        FilterCase{"TwoSignCellSecondSign", and_two_signs, "X211111111111", 0, true},
        FilterCase{"NoSignsScoreZeroPoints", and_no_signs_zero_points, "1X21X21X21X21", 0, true},
        FilterCase{"NoSignsNeverScoreAPoint", and_no_signs_one_point, "1X21X21X21X21", 0, false},
        FilterCase{"OrdinalPastFiltersNeverSatisfied", and_bad_ordinal_zero_allowed, "1111111111111", 0,
                   true},
        FilterCase{"OrdinalPastFiltersCannotMakeTwo", and_bad_ordinal_both_needed, "1111111111111", 0, false},
        FilterCase{"DisabledFilter", and_disabled, "1X21111111111", 0, true}),
    case_name);

// ---- 5. OR filters
void or_one_sign(Module1& m, int f, int match, int sign) {
    m.qor(match, f, 1) = static_cast<Byte>(sign);
    m.qor_pti(f, 2) = 1;
    m.qor_pti(f, 15) = 1;
}
void or_three(Module1& m) {
    m.qor_on = 1;
    or_one_sign(m, 1, 1, 2);
    or_one_sign(m, 2, 2, 2);
    // Filter 5 leaves 3 and 4 unused, so the test must look past filters that are off, up to the
    // last one switched on.
    or_one_sign(m, 5, 13, 3);
}
void or_none_on(Module1& m) {
    m.qor_on = 1;
}

// One satisfied filter is enough, whichever it is: the final "2" satisfies filter 5 and the
// leading X filter 1. With no filter switched on the column passes, unlike the derived formulas,
// where an empty choice rejects.
INSTANTIATE_TEST_SUITE_P(
    OrFilters, FilterCases,
    ::testing::Values(FilterCase{"OnlyTheLastSatisfiedPasses", or_three, "1111111111112", 0, true},
                      FilterCase{"OnlyTheFirstSatisfiedPasses", or_three, "X111111111111", 0, true},
                      FilterCase{"NoneSatisfiedFails", or_three, "1111111111111", 0, false},
                      FilterCase{"NoFilterSwitchedOnPasses", or_none_on, "1111111111111", 0, true}),
    case_name);

// ---- 6. Consecutiveness
void cons_one_absent(Module1& m) {
    m.cons_on = 1;
    // A run length n is stored in column n + 1. Allowing length 0 alone means that the sign must
    // not appear at all.
    m.cons_gen(1, 1) = 1;
    m.cons_gen(1, 15) = 1;
}
void cons_x_two(Module1& m) {
    m.cons_on = 1;
    // Column 3 is length 2. Length 0 is not allowed here, so a column without an X fails as well.
    m.cons_gen(2, 3) = 1;
    m.cons_gen(2, 15) = 1;
}
void cons_band1_one_three(Module1& m) {
    m.cons_on = 1;
    m.cons_pti(1, 4) = 1; // band 1, sign "1": runs of 3 only
    m.cons_pti(1, 15) = 1;
}
void cons_band1_two_once(Module1& m) {
    m.cons_on = 1;
    m.cons_pti(3, 2) = 1; // band 1, sign "2": runs of 1 only, absence not allowed
    m.cons_pti(3, 15) = 1;
}
void cons_sign_off(Module1& m) {
    m.cons_on = 1;
    // Length 0 is allowed but column 15 is not set, so a column full of "1" must still pass.
    m.cons_gen(1, 1) = 1;
}

// Each run is tested, not just the longest or the first: XX1XXX fails on its second run. A run
// that reaches the end must be closed there, as in 1111111XX1XXX, whose last run of three ends at
// match 13. Bands cut runs: thirteen "1" leave a run of 3 in band 1 and pass, while X11X leaves
// one of 2, ending at the band's last match, and fails. 1112222222222 has no "2" within band 1,
// which is length 0 there.
INSTANTIATE_TEST_SUITE_P(
    Consecutiveness, FilterCases,
    ::testing::Values(FilterCase{"OnlyLengthZeroPassesWithout1", cons_one_absent, "XXXXXXXXXXXX2", 0, true},
                      FilterCase{"OnlyLengthZeroRejectsA1", cons_one_absent, "XXXXXX1XXXXX2", 0, false},
                      FilterCase{"EveryRunMustBeAllowed", cons_x_two, "XX1XX11111111", 0, true},
                      FilterCase{"ARunOfThreeFails", cons_x_two, "XX1XXX1111111", 0, false},
                      FilterCase{"AbsentSignNeedsLengthZero", cons_x_two, "1111111111111", 0, false},
                      FilterCase{"BandRunOfThree", cons_band1_one_three, "111X111111111", 0, true},
                      FilterCase{"BandCutsRunAtItsEdge", cons_band1_one_three, "1111111111111", 0, true},
                      FilterCase{"BandRunOfTwoFails", cons_band1_one_three, "11X1111111111", 0, false},
                      FilterCase{"BandRunEndingAtItsLastMatchFails", cons_band1_one_three, "X11X111111111", 0,
                                 false},
                      FilterCase{"RunEndingAtMatch13Fails", cons_x_two, "1111111XX1XXX", 0, false},
                      FilterCase{"BandAbsentSignFails", cons_band1_two_once, "1112222222222", 0, false},
                      FilterCase{"BandSingleSignPasses", cons_band1_two_once, "1121111111111", 0, true},
                      FilterCase{"SignNotSwitchedOn", cons_sign_off, "1111111111111", 0, true}),
    case_name);

// ---- 7. Sequences
void seq_11(Module1& m, int allowed) {
    m.seq_on = 1;
    // The two signs stand in rows 4 and 9 on purpose: the empty rows between are dropped, and the
    // sequence searched for is two neighbouring "1".
    m.seq(4, 1) = 1;
    m.seq(9, 1) = 1;
    m.seq_pti(1, allowed + 1) = 1;
    m.seq_pti(1, 15) = 1;
}
void seq_11_two(Module1& m) {
    seq_11(m, 2);
}
void seq_11_three(Module1& m) {
    seq_11(m, 3);
}
void seq_empty(Module1& m) {
    m.seq_on = 1;
    // Sequence 3 is switched on with neither signs nor an allowed count. It has to be skipped, or
    // the missing count would reject the column.
    m.seq_pti(3, 15) = 1;
}
void seq_disabled(Module1& m) {
    seq_11(m, 3);
    m.seq_on = 0;
}

// Matches found do not share signs: 1111 holds "11" twice, not three times. In 111X2X2X2X2X1 the
// run of three gives one, and the lone "1" at the end adds nothing; with overlaps it would give
// two and wrongly pass.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FilterCases,
    ::testing::Values(FilterCase{"CountedWithoutOverlap", seq_11_two, "1111X2X2X2X2X", 0, true},
                      FilterCase{"NotThreeTimes", seq_11_three, "1111X2X2X2X2X", 0, false},
                      FilterCase{"OddRunCountsDown", seq_11_two, "111X2X2X2X2X1", 0, false},
                      FilterCase{"SequenceWithoutSignsSkipped", seq_empty, "1111111111111", 0, true},
                      FilterCase{"DisabledFilter", seq_disabled, "1111X2X2X2X2X", 0, true}),
    case_name);

// ---- 8, 9. Parallels and symmetries
void par_six(Module1& m) {
    m.par_on = 1;
    // The index is the number itself, without the shift by one that the filters above use, because
    // the array starts at 0.
    m.par[6] = 1;
}
void par_zero(Module1& m) {
    m.par_on = 1;
    m.par[0] = 1;
}
void simm_six(Module1& m) {
    m.simm_on = 1;
    m.simm[6] = 1;
}
void simm_five(Module1& m) {
    m.simm_on = 1;
    m.simm[5] = 1;
}

// Parallels compare match k with k + 7 and symmetries k with 14 - k, for k from 1 to 6; match 7
// has no partner in either. 1X21X2 X 1X21X2 has six parallels, and putting "2" at match 7 changes
// nothing, but X at match 13 breaks the pair 6 and 13 and leaves five. In 1X2X1X2X1X2XX the pair 1
// and 13 differs, so five symmetries remain.
INSTANTIATE_TEST_SUITE_P(ParallelsSymmetries, FilterCases,
                         ::testing::Values(FilterCase{"SixParallels", par_six, "1X21X2X1X21X2", 0, true},
                                           FilterCase{"Match7TakesNoPart", par_six, "1X21X221X21X2", 0, true},
                                           FilterCase{"FiveParallelsFail", par_six, "1X21X2X1X21XX", 0,
                                                      false},
                                           FilterCase{"NoParallel", par_zero, "1111111XXXXXX", 0, true},
                                           FilterCase{"SixSymmetries", simm_six, "1X2X1X2X1X2X1", 0, true},
                                           FilterCase{"FiveSymmetries", simm_five, "1X2X1X2X1X2XX", 0, true},
                                           FilterCase{"SixIsNotFive", simm_five, "1X2X1X2X1X2X1", 0, false}),
                         case_name);

// ---- 10. Sign distances
void dists_x_none(Module1& m) {
    m.dists_on = 1;
    // Column 13 is the sign's switch here, not 15: two of 13 matches are at most 12 apart, and a
    // distance is stored in its own column without a shift.
    m.dists(2, 13) = 1;
}
void dists_x_two(Module1& m) {
    dists_x_none(m);
    m.dists(2, 2) = 1;
}
void dists_disabled(Module1& m) {
    dists_x_none(m);
    m.dists_on = 0;
}

// Distances are taken between one X and the next. 1X1X1X1X1X1X1 gives only 2s and passes, although
// its first and third X are 4 apart. 1X1X1X11X1111 has X at 2, 4, 6 and 9, so the distances are 2,
// 2 and 3, and the 3 fails. A single X has no distance to test.
INSTANTIATE_TEST_SUITE_P(
    SignDistances, FilterCases,
    ::testing::Values(FilterCase{"SingleSignPasses", dists_x_none, "1111X11111111", 0, true},
                      FilterCase{"DisallowedDistanceFails", dists_x_none, "1X1X111111111", 0, false},
                      FilterCase{"AllowedDistancePasses", dists_x_two, "1X1X1X1X1X1X1", 0, true},
                      FilterCase{"EveryDistanceCounts", dists_x_two, "1X1X1X11X1111", 0, false},
                      FilterCase{"DisabledFilter", dists_disabled, "1X1X111111111", 0, true}),
    case_name);

// ---- 11, 12. Column distance and percentage ranges
void distc_zero(Module1& m) {
    m.distc_on = 1;
    // With the reference at 800 and the distance at 0, one point off in either direction is too
    // much: 801 and 799 both fail.
    m.distc_sum = 800;
    m.distc_simm = 1;
    m.distc_d = 0;
}
void ranges_off(Module1& m) {
    m.picc_on = 1;
    // Column 3 of prange is a range's switch. Range 1 is on after the resets, and turning it off
    // leaves no range that could accept a column.
    m.prange(1, 3) = 0;
}
void range_40_45(Module1& m) {
    ranges_off(m);
    // Range 1 stays off through ranges_off, so that this range alone decides. Its bounds are per
    // match, while perc is the sum over 13 matches.
    m.prange(2, 1) = 40;
    m.prange(2, 2) = 45;
    m.prange(2, 3) = 1;
}
void prime_n(Module1& m) {
    ranges_off(m);
    m.picc_mfasce = 0;
    // All ranges are off here as well, so a pass proves that this mode skips the range test.
    m.picc_mprime = 1;
}
void ranges_with_percentages_disabled(Module1& m) {
    ranges_off(m);
    m.picc_on = 0;
}

// Range 40 to 45 becomes 40 * 13 = 520 to 45 * 13 = 585 for the sum, both ends included, so 586 is
// the first value above it. The disabled and prime cases use the 650 that EveryRangeOffRejects
// refuses, which shows that no range test was made.
INSTANTIATE_TEST_SUITE_P(
    Percentages, FilterCases,
    ::testing::Values(FilterCase{"DistanceZeroPassesReference", distc_zero, "1111111111111", 800, true},
                      FilterCase{"DistanceZeroRejectsAbove", distc_zero, "1111111111111", 801, false},
                      FilterCase{"DistanceZeroRejectsBelow", distc_zero, "1111111111111", 799, false},
                      FilterCase{"EveryRangeOffRejects", ranges_off, "1111111111111", 650, false},
                      FilterCase{"DefaultRangePasses", [](Module1& m) { m.picc_on = 1; }, "1111111111111",
                                 650, true},
                      FilterCase{"RangeUpperBoundInclusive", range_40_45, "1111111111111", 585, true},
                      FilterCase{"RangeAboveFails", range_40_45, "1111111111111", 586, false},
                      FilterCase{"RangeLowerBoundInclusive", range_40_45, "1111111111111", 520, true},
                      FilterCase{"PrimeNMakesNoRangeTest", prime_n, "1111111111111", 650, true},
                      FilterCase{"PercentagesDisabledNoRangeTest", ranges_with_percentages_disabled,
                                 "1111111111111", 650, true},
                      FilterCase{"LaterFilterStillRejects",
                                 [](Module1& m) {
                                     // The general interruptions accept this column, with 12
                                     // changes, so the rejection has to come from the ranges. A
                                     // filter that passes must not end the test early.
                                     int_general(m);
                                     ranges_off(m);
                                 },
                                 "1X21X21X21X21", 650, false}),
    case_name);

} // namespace
} // namespace corvane
