/*
 * Covers the way from text to a number and from there into narrower types, plus the form in which
 * numbers are kept in files. val() is lenient: it reads a leading number under fixed rules and
 * gives 0 where there is none. The regional readers take the whole text or refuse it, following
 * the separators in force. Storing rounds first and checks the range afterwards. The regional
 * settings are shared state, so the tests without a fixture that change them finish on the decimal
 * point.
 */
#include "regional_fixture.h"

#include "vb/number.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using vbValItalian = ItalianTest;
using vbRegionalItalian = ItalianTest;
using vbRegionalC = CLocaleTest;

// expected needs no "not a number" state: text without a number is valid input to val() and gives
// 0.
struct ValCase {
    const char* text;
    double expected;
};

// Blanks are skipped even between digits, so "1 2" is 12. An exponent without digits is dropped,
// making "3e+x" 3, and D works like E. Hexadecimal that fits 16 bits is read as a signed 16-bit
// value: &HFFFF is -1, but &H10000 is 65536.
TEST_F(vbValItalian, ReadsLocaleFreeAndStopsAtTheFirstForeignCharacter) {
    const ValCase cases[] = {
        {"800.4", 800.4},   {"800.5", 800.5},   {"2160 abc", 2160}, {"abc", 0},    {"", 0},
        {"1 2", 12},        {" -3.5", -3.5},    {"- 5", -5},        {"+7", 7},     {".5", 0.5},
        {"1.2.3", 1.2},     {"1,5", 1},         {"1e3", 1000},      {"1D2", 100},  {"2.5E-1", 0.25},
        {"1e", 1},          {"3e+x", 3},        {"\t4\r\n", 4},     {"&HFF", 255}, {"&HFFFF", -1},
        {"&H8000", -32768}, {"&H10000", 65536}, {"&O17", 15},       {"&Hzz", 0},   {"--5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vb::val(c.text), c.expected) << '"' << c.text << '"';
    // Too large a number throws, while one too small for a double becomes 0, as with 1e-400 below.
    EXPECT_THROW(vb::val("1e400"), vb::ConversionError);
    EXPECT_THROW(vb::val("&H100000000"), vb::ConversionError);
    EXPECT_EQ(vb::val("1e-400"), 0.0);
}

// A tie goes to the even neighbour, so 33.5 and 34.5 both give 34. 0.49999999999999994 is the
// double just below one half: adding 0.5 and taking the floor would give 1, because that sum
// rounds to 1.0.
TEST(vbStoring, RoundsHalfToEven) {
    const std::pair<double, std::int64_t> cases[] = {
        {33.5, 34},     {34.5, 34},
        {800.4, 800},   {800.5, 800},
        {801.5, 802},   {-0.5, 0},
        {-1.5, -2},     {-2.5, -2},
        {2.5000001, 3}, {0.49999999999999994, 0},
        {-7.6, -8},     {1e15 + 0.5, 1000000000000000},
    };
    for (const auto& [v, r] : cases)
        EXPECT_EQ(vb::roundHalfEven(v), r) << v;
}

// val() keeps the fraction and the conversion does the rounding, so 800.5 ends at the even 800 and
// 801.5 at 802.
TEST(vbStoring, SettingsRowsReadThenStored) {
    EXPECT_EQ(vb::toLong(vb::val("800.4")), 800);
    EXPECT_EQ(vb::toLong(vb::val("800.5")), 800);
    EXPECT_EQ(vb::toLong(vb::val("801.5")), 802);
    EXPECT_EQ(vb::toInteger(vb::val("2160 abc")), 2160);
    EXPECT_EQ(vb::toInteger(vb::val("letters")), 0);
}

// The range applies to the rounded value: 255.5 becomes 256 and no longer fits a Byte, while
// -32768.5 becomes -32768 and still fits an Integer.
TEST(vbStoring, RangeOfEachTypeAfterRounding) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An empty optional means that the conversion to that type must throw.
    struct Case {
        double v;
        std::optional<long long> byte, integer, lng;
    };
    const Case cases[] = {
        {255.4, 255, 255, 255},
        {255.5, {}, 256, 256},
        {-0.5, 0, 0, 0},
        {-0.6, {}, -1, -1},
        {32767.5, {}, {}, 32768},
        {-32768.5, {}, -32768, -32768},
        {-32769, {}, {}, -32769},
        {2147483647.4, {}, {}, 2147483647},
        {2147483647.5, {}, {}, {}},
        {-2147483648.5, {}, {}, -2147483648LL},
        {1e300, {}, {}, {}},
        {nan, {}, {}, {}},
    };
    for (const auto& c : cases) {
        if (c.byte)
            EXPECT_EQ(vb::toByte(c.v), *c.byte) << c.v;
        else
            EXPECT_THROW(vb::toByte(c.v), vb::ConversionError) << c.v;
        if (c.integer)
            EXPECT_EQ(vb::toInteger(c.v), *c.integer) << c.v;
        else
            EXPECT_THROW(vb::toInteger(c.v), vb::ConversionError) << c.v;
        if (c.lng)
            EXPECT_EQ(vb::toLong(c.v), *c.lng) << c.v;
        else
            EXPECT_THROW(vb::toLong(c.v), vb::ConversionError) << c.v;
    }
    EXPECT_FLOAT_EQ(vb::toSingle(3.4e38), 3.4e38f);
    EXPECT_FLOAT_EQ(vb::toSingle(-0.1), -0.1f);
    // The largest finite float is about 3.4028e38, so 3.4e38 above fits and this does not.
    EXPECT_THROW(vb::toSingle(3.5e38), vb::ConversionError);
    EXPECT_THROW(vb::toSingle(-1e39), vb::ConversionError);
    EXPECT_THROW(vb::toSingle(inf), vb::ConversionError);
    EXPECT_THROW(vb::toSingle(nan), vb::ConversionError);
}

// From the second call on, each setting differs from the one before in its decimal mark, so a call
// that changed nothing would be noticed.
TEST(vbRegional, FromLocaleNames) {
    vb::setRegionalFromLocale("it_IT");
    EXPECT_EQ(vb::regional().decimal, U',');
    EXPECT_EQ(vb::regional().group, U'.');
    vb::setRegionalFromLocale("C");
    EXPECT_EQ(vb::regional().decimal, U'.');
    EXPECT_EQ(vb::regional().group, U',');
    vb::setRegionalFromLocale("it_IT.UTF-8");
    EXPECT_EQ(vb::regional().decimal, U',');
    vb::setRegional({U'.', U','});
    EXPECT_EQ(vb::regional().decimal, U'.');
}

struct RegionalCase {
    const char* text;
    std::optional<double> expected; // none: not a number
};

// Runs one text through both readers, which must agree: where tryRegional() returns false,
// cdblRegional() throws.
void checkRegional(const RegionalCase& c) {
    // No row expects -99, so a reader that reports success without writing d fails the comparison.
    double d = -99;
    const bool ok = vb::tryRegional(c.text, d);
    EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
    if (c.expected) {
        EXPECT_DOUBLE_EQ(d, *c.expected) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(vb::cdblRegional(c.text), *c.expected);
    } else {
        EXPECT_THROW(vb::cdblRegional(c.text), vb::ConversionError) << '"' << c.text << '"';
    }
}

// Unlike with val(), a leftover character or a blank between digits refuses the text. Groups after
// the first need exactly three digits and the first at most three: "1.000" is 1000, but "1.00" and
// "1234.567" are refused, and so is "0.5", whose point can only be a group mark.
TEST_F(vbRegionalItalian, TakesTheDecimalCommaAndRefusesTheRest) {
    const RegionalCase cases[] = {
        {"0,5", 0.5},    {" 1.936,27 ", 1936.27},
        {"1.000", 1000}, {"1.000.000,5", 1000000.5},
        {"-3", -3},      {"+2", 2},
        {"- 2", -2},     {",5", 0.5},
        {"5,", 5},       {"1,5E3", 1500},
        {"2d-1", 0.2},   {"\t7\r\n", 7},
        {"&H10", 16},    {"0,5", 0.5},
        {"", {}},        {"   ", {}},
        {"0.5", {}},     {"1936.27", {}},
        {"abc", {}},     {"12a", {}},
        {"1,2,3", {}},   {"1.00", {}},
        {"1..000", {}},  {".100", {}},
        {"1.000.", {}},  {"1234.567", {}},
        {",", {}},       {"-", {}},
        {"1e", {}},      {"1 2", {}},
        {"1,000.5", {}}, {"5-", {}},
        {"1e400", {}},   {"&H", {}},
    };
    for (const auto& c : cases)
        checkRegional(c);
}

// The comma is the group mark here, so "0,5" is refused for its one-digit group and read neither
// as 5 nor as 0.5.
TEST_F(vbRegionalC, RefusesTheDecimalComma) {
    const RegionalCase cases[] = {
        {"0.5", 0.5}, {"1,000.5", 1000.5}, {"1e3", 1000}, {"-12", -12},
        {"0,5", {}},  {"1,5", {}},         {"1.2.3", {}}, {"12,34.5", {}},
    };
    for (const auto& c : cases)
        checkRegional(c);
}

} // namespace

namespace {

// Numbers kept in the programs' own files: one written form, read back under any regional settings.
TEST(vbStored, WritesOneFormAndReadsItUnderEveryRegionalSetting) {
    EXPECT_EQ(vb::storedNumber(1936.27), "1936.27");
    // Widened to a double this Single is 1936.27001953125; storedSingle() writes the Single's own
    // digits instead.
    EXPECT_EQ(vb::storedSingle(1936.27f), "1936.27");
    EXPECT_EQ(vb::storedNumber(-12), "-12");
    EXPECT_EQ(vb::storedNumber(-0.0), "0");
    EXPECT_EQ(vb::storedNumber(1e20), "100000000000000000000"); // never an exponent
    EXPECT_EQ(vb::storedNumber(0.001), "0.001");
    EXPECT_THROW(vb::storedNumber(std::nan("")), vb::ConversionError);

    const vb::Regional italian{U',', U'.'}, english{U'.', U','}, french{U',', U'\u202F'};
    for (const vb::Regional& r : {italian, english, french}) {
        vb::setRegional(r);
        // Compared exactly, without a tolerance: the written digits must lead back to the same
        // double.
        for (double v : {1936.27, -0.5, 12.0, 1.936, 0.0, 123456789.125})
            EXPECT_EQ(vb::readStored(vb::storedNumber(v)), v) << vb::storedNumber(v);
        EXPECT_EQ(vb::readStored(" 1.936 "), 1.936); // never a thousands separator
        EXPECT_EQ(vb::readStored("+7"), 7);
        double d = 0;
        for (const char* bad : {"", "  ", "abc", "1.2.3", "12a"})
            EXPECT_FALSE(vb::tryStored(bad, d)) << '"' << bad << '"';
        EXPECT_THROW(vb::readStored("abc"), vb::ConversionError);
    }
    // This test has no fixture whose TearDown would put the settings back.
    vb::setRegionalFromLocale("C");
}

// Files written the older way hold the regional form, which reads under the same settings.
TEST_F(vbRegionalItalian, StoredNumbersAlsoReadTheRegionalForm) {
    EXPECT_FLOAT_EQ(static_cast<float>(vb::readStored("1936,27")), 1936.27f);
    // A point and a comma together cannot be the stored form, so the Italian reading applies. A
    // lone point does not get that far: "1.936" stays 1.936 under Italian separators too.
    EXPECT_EQ(vb::readStored("1.936,27"), 1936.27);
}

} // namespace
