/*
 * Pins the text that the number and time formatters produce, mostly through tables of a value, a
 * pattern and the expected string that one loop walks. Tests whose output holds separators run on
 * a fixture that sets the shared regional settings first, so the same pattern can be checked with
 * an Italian comma and with a C point. Doubles, Singles and 64-bit integers go through separate
 * functions because they differ in how many digits they can vouch for. Expectations are non-fatal,
 * so a failing row leaves the remaining rows to run.
 */
#include "regional_fixture.h"

#include "vb/number.h"

#include <limits>

namespace {

using vbFormatItalian = ItalianTest;
using vbFormatC = CLocaleTest;

struct FormatCase {
    double v;
    const char* pattern;
    const char* expected;
};

// Rows share one EXPECT_EQ line, so the message streams the value and its pattern to tell which
// one failed.
void checkAll(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(vb::format(c.v, c.pattern), c.expected) << c.v << " with \"" << c.pattern << '"';
}

// In a pattern the point and the comma are fixed placeholders, and the regional characters appear
// only in the result: 12345 with "#,##0.00" gives 12.345,00. A comma after the last digit place
// divides by a thousand, so 1500000 becomes 1.500.
TEST_F(vbFormatItalian, Patterns) {
    // Rounding comes before the sign and the digit count are settled: 9.9996 with three decimals
    // carries into a second integer digit, and -0.4 with "0" rounds to zero and loses its minus.
    // An empty second section, as in "0;", falls back to the first with a minus.
    checkAll({
        // average percentages and ratios, as the column lists and result labels show them
        {500.0 / 13, "###0.000", "38,462"},
        {4.5, "###0.000", "4,500"},
        {0.25, "###0.000", "0,250"},
        {100.0 / 3, "###0.00", "33,33"},
        {7, "###0.00", "7,00"},
        {0.25, "###0", "0"},
        // exact halves go away from zero, also where the double lies just below the half
        {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {5.0005, "0.###", "5,001"},
        {9.9996, "0.000", "10,000"},
        // optional decimals and padding
        {12, "0.###", "12"},
        {12.5, "0.###", "12,5"},
        {12.3456, "0.###", "12,346"},
        {12.0004, "0.###", "12"},
        {3.2, "00.###", "03,2"},
        {400.0 / 13, "00.###", "30,769"},
        {123.25, "00.###", "123,25"},
        {0.02, "0.0#", "0,02"},
        {0.1, "0.0#", "0,1"},
        {12.5, ".00", "12,50"},
        {0.5, "#.00", ",50"},
        // grouping, scaling and literals
        {1234567.891, "#,##0", "1.234.568"},
        {999.5, "#,##0", "1.000"},
        {12345, "#,##0.00", "12.345,00"},
        {123, "#,##0", "123"},
        {1500000, "#,##0,", "1.500"},
        {0.125, "0.0%", "12,5%"},
        {5, "\"N. \"0", "N. 5"},
        {5, "\\#0", "#5"},
        {1234, "0.0", "1234,0"},
        // signs and sections
        {-0.4, "0", "0"},
        {-0.004, "0.00", "0,00"},
        {-1234.5, "#,##0.0", "-1.234,5"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;-0;\"zero\"", "zero"},
        {-5, "0;", "-5"},
        // named formats and the empty pattern
        {12.5, "Fixed", "12,50"},
        {1234.5, "Standard", "1.234,50"},
        {0.5, "Percent", "50,00%"},
        {0.5, "", "0,5"},
        {0.5, "General Number", "0,5"},
    });
}

// A double cannot hold 2^53 + 1 and would give 9007199254740992, so formatWhole() has to take its
// digits from the integer itself.
TEST_F(vbFormatItalian, WholeNumbersShowEveryDigit) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The magnitude of this value is one more than kMax, so negating it in 64 signed bits
    // overflows; its rows catch code that strips the sign that way.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // v is a 64-bit integer here because FormatCase would turn it into a double before the call.
    // The LL in the products keeps the multiplication in 64 bits.
    const struct {
        std::int64_t v;
        const char* pattern;
        const char* expected;
    } cases[] = {
        // the largest integral system at the largest price the settings take
        {16777216LL * 99999999, "#,###", "1.677.721.583.222.784"},
        {16777216LL * 2147483647, "#,###", "36.028.797.002.186.752"},
        {(1LL << 53) + 1, "#,###", "9.007.199.254.740.993"},
        {(1LL << 53) + 1, "0", "9007199254740993"},
        {kMax, "#,##0", "9.223.372.036.854.775.807"},
        {kMin, "#,##0", "-9.223.372.036.854.775.808"},
        {kMin, "", "-9223372036854775808"},
        {-1234567, "0;(0)", "(1234567)"},
        {999, "#,###", "999"},
        {1000, "#,###", "1.000"},
        {0, "#,###", ""},
        {0, "0", "0"},
        {0, "0;-0;\"zero\"", "zero"},
        {12, "0.00", "12,00"},
        {1234, "Standard", "1.234,00"},
        {5, "0%", "500%"},
        {1500000, "#,##0,", "1.500"},
    };
    // Zero with "#,###" yields an empty string, since # shows no digit for it, while "0" forces
    // one.
    for (const auto& c : cases)
        EXPECT_EQ(vb::formatWhole(c.v, c.pattern), c.expected) << c.v << " with \"" << c.pattern << '"';
    // The same values through a double lose their last digits.
    EXPECT_EQ(vb::format(static_cast<double>(16777216LL * 99999999), "#,###"), "1.677.721.583.222.780");
}

// Only the separators in the result may change with the settings: 1234567.891 reads 1,234,568 here
// and 1.234.568 under the Italian ones.
TEST_F(vbFormatC, PatternsUseThePointAndTheComma) {
    checkAll({
        {500.0 / 13, "###0.000", "38.462"},
        {1234567.891, "#,##0", "1,234,568"},
        {12.5, "0.###", "12.5"},
        {12, "0.###", "12"},
        {100.0 / 3, "###0.00", "33.33"},
    });
    EXPECT_EQ(vb::formatWhole(16777216LL * 99999999, "#,###"), "1,677,721,583,222,784");
}

TEST_F(vbFormatItalian, SingleRoundsTheSinglesOwnDigits) {
    // 2.675f is 2.67499995... as a double: rounding that would give 2,67.
    EXPECT_EQ(vb::format(static_cast<double>(2.675f), "0.00"), "2,67");
    // Seven significant digits give 2.675000, an exact half that goes away from zero.
    EXPECT_EQ(vb::formatSingle(2.675f, "0.00"), "2,68");
    EXPECT_EQ(vb::formatSingle(400.0f / 13, "00.###"), "30,769");
    EXPECT_EQ(vb::formatSingle(-1.5f, "0"), "-2");
    // With an empty pattern the Single's short digits remain; the widened double would show
    // 0,100000001490116.
    EXPECT_EQ(vb::formatSingle(0.1f, ""), "0,1");
}

// str() keeps at most 15 significant digits and drops trailing zeros: 0.1 + 0.2 is held as
// 0.30000000000000004 and reads 0,3. The exponent form starts once the integer part needs 16
// digits, so 123456789012345 stays plain and 1e15 becomes 1E+15.
TEST_F(vbFormatItalian, StrIsTheShortestText) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "0,5"},
        {3, "3"},
        {-2.25, "-2,25"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1.5e-7, "-1,5E-07"},
        {0.0001, "0,0001"},
        {1234567.5, "1234567,5"},
    };
    for (const auto& [v, s] : cases)
        EXPECT_EQ(vb::str(v), s) << v;
    // Singles keep 7 digits, so the switch to an exponent comes already at 1e7, which has eight.
    EXPECT_EQ(vb::strSingle(1.0f / 3), "0,3333333");
    EXPECT_EQ(vb::strSingle(0.1f), "0,1");
    EXPECT_EQ(vb::strSingle(1e7f), "1E+07");
}

// Reports, listings and labels write the digits str() gives, never in exponent form.
TEST_F(vbFormatItalian, PlainNumbersAreWrittenOutInFull) {
    // Leading zeros do not count towards the 7 digits: 1.2345678e-7 is rounded to 1.234568 and
    // written after six decimal zeros.
    const std::pair<float, const char*> singles[] = {
        {1e-5f, "0,00001"}, // str: "1E-05"; its double is 0,00000999999974737875
        {5e-5f, "0,00005"}, // str: "5E-05"
        {0.5f, "0,5"},
        {12, "12"},
        {100, "100"},
        {0, "0"},
        {-0.0f, "0"},
        {-0.00001f, "-0,00001"},
        {-2.75f, "-2,75"},
        {0.1f, "0,1"},     // its double is 0,100000001490116
        {35.55f, "35,55"}, // its double is 35,5499992370605
        {1.0f / 3, "0,3333333"},
        {100.0f / 13, "7,692307"}, // 7,69230747222900
        {1.2345678e-7f, "0,0000001234568"},
        {1e7f, "10000000"},          // str: "1E+07"
        {123456789.0f, "123456800"}, // the Single's 7 digits, then zeros
        {3.4e38f, "340000000000000000000000000000000000000"},
    };
    for (const auto& [v, s] : singles)
        EXPECT_EQ(vb::plainSingle(v), s) << v;
    // Doubles get 15 digits, and places beyond them are filled with zeros: 1.5e21 becomes 15
    // followed by twenty zeros.
    const std::pair<double, const char*> doubles[] = {
        {1e-5, "0,00001"},
        {0.5, "0,5"},
        {12, "12"},
        {100, "100"},
        {-1.5e-7, "-0,00000015"},
        {0.1 + 0.2, "0,3"},
        {2.0 / 3, "0,666666666666667"},
        {1e15, "1000000000000000"},
        {1677721583222784.0, "1677721583222780"}, // 15 significant digits, as str()
        {1.5e21, "1500000000000000000000"},
        {800 / 1936.27, "0,413165519271589"},
    };
    for (const auto& [v, s] : doubles)
        EXPECT_EQ(vb::plainNumber(v), s) << v;
    // Infinity and NaN have no digits to write, so the plain forms throw instead of returning a
    // word.
    EXPECT_THROW(vb::plainNumber(std::numeric_limits<double>::infinity()), vb::ConversionError);
    EXPECT_THROW(vb::plainSingle(std::numeric_limits<float>::quiet_NaN()), vb::ConversionError);
}

TEST_F(vbFormatC, PlainNumbersTakeTheRegionalSeparator) {
    EXPECT_EQ(vb::plainSingle(1e-5f), "0.00001");
    EXPECT_EQ(vb::plainNumber(1234567.25), "1234567.25"); // never grouped
}

// The largest unit in the pattern takes the whole amount instead of wrapping: 90000 seconds show
// 25 hours, and 3700 with "nn:ss" show 61 minutes and 40 seconds. Both mm and nn stand for
// minutes. Seconds are rounded before the split, so 65.6 becomes 66 and shows 00:01:06.
TEST(vbFormatTime, PatternsOfElapsedSeconds) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {65, "hh:mm:ss", "00:01:05"}, {3725, "hh:mm:ss", "01:02:05"}, {90000, "hh:mm:ss", "25:00:00"},
        {0, "hh:mm:ss", "00:00:00"},  {65.6, "hh:mm:ss", "00:01:06"}, {65, "nn:ss", "01:05"},
        {65, "mm:ss", "01:05"},       {3700, "nn:ss", "61:40"},       {5, "h:n:s", "0:0:5"},
        {125, "ss", "125"},
    };
    for (const auto& [s, p, e] : cases)
        EXPECT_EQ(vb::formatTime(s, p), e) << s << " with " << p;
    EXPECT_THROW(vb::formatTime(-1, "hh:mm:ss"), vb::ConversionError);
}

TEST(vbFormatTime, RunLengthsOfTheMonotonicClock) {
    using namespace std::chrono;
    // 23:59:30 to 00:00:45 of the next day: 75 seconds, not a negative time of day.
    const auto start = steady_clock::time_point(hours(23) + minutes(59) + seconds(30));
    EXPECT_EQ(vb::formatElapsed(start + seconds(75) - start), "00:01:15");
    EXPECT_EQ(vb::formatElapsed(hours(26) + milliseconds(400)), "26:00:00");
    // A negative duration shows as zero here, whereas formatTime() throws for a negative count of
    // seconds.
    EXPECT_EQ(vb::formatElapsed(-seconds(3)), "00:00:00");
}

TEST(vbFormat, NonFiniteValuesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(vb::format(nan, "0"), vb::ConversionError);
    EXPECT_THROW(vb::format(inf, "0.00"), vb::ConversionError);
    EXPECT_THROW(vb::str(inf), vb::ConversionError);
    // NaN fails every ordered comparison, so a check for negative seconds alone would let it
    // through.
    EXPECT_THROW(vb::formatTime(nan, "ss"), vb::ConversionError);
}

} // namespace
