#pragma once
// Number reading, whole-number storage and number/time formatting as the programs expect.

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {

// A value that cannot be stored or converted (out of range, not a number, Null).
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The regional number settings used by every "regional" conversion and format.
// A group of 0 means the locale has no group separator.
struct Regional {
    char32_t decimal = U'.';
    char32_t group = U',';
};
// The settings in force: taken from the user's locale (QLocale::system(), which follows
// LC_ALL, LC_NUMERIC and LANG) on first use, then kept; the C locale, which means no regional
// settings at all, gives the Italian ones.
const Regional& regional();
// Replaces the settings in force (tests use Italian: decimal ',' and group '.').
void setRegional(const Regional& r);
// Sets the settings from a locale name such as "it_IT", "it_IT.UTF-8" or "C".
void setRegionalFromLocale(const std::string& localeName);
// The regional decimal separator as UTF-8 text.
std::string regionalDecimal();

// Locale-free reading: decimal point '.', blanks (space, tab, CR, LF) skipped wherever they stand,
// reading stops at the first character that cannot continue the number; no number gives 0.
// Accepts a sign, digits, one decimal point and an exponent (E or D), or a hexadecimal (&H) or
// octal (&O) whole number, which is 16-bit when it fits in four hex digits ("&HFFFF" is -1) and
// 32-bit otherwise. Throws ConversionError only on overflow ("1E400", more than 32 bits of hex).
double val(std::string_view text);

// Conversion under the regional settings: the whole text (surrounding blanks allowed) must be a
// number in the regional format: an optional sign, digits with optional group separators, the
// regional decimal separator, an optional exponent (E or D); &H/&O whole numbers as in val().
// Group separators must stand between groups of three digits of the whole part: under Italian
// "1.936,27" is 1936.27 and "1.000" is 1000, while "0.5" and "1936.27" are not numbers (they are
// refused rather than read as 5 or 193627, which is never what the user meant).
// Throws ConversionError otherwise, also for an empty text.
double cdblRegional(std::string_view text);
// The same, returning false instead of throwing.
bool tryRegional(std::string_view text, double& out);

// Numbers the programs keep in their own files (settings rows, system files) are written in one
// form on every machine, so a file moves between regional settings: "." as the decimal separator,
// no grouping, no exponent, whole values without a decimal part, the shortest digits that read back
// the same value ("1936.27", "-12", "0"). Throws ConversionError for NaN and infinities.
std::string storedNumber(double v);
// The same for a single-precision value (1936.27f gives "1936.27").
std::string storedSingle(float v);
// Reads such a number back: a text of that form (an optional sign, digits, "." and digits;
// surrounding blanks allowed) is read as written, since no stored number carries a group separator;
// any other text is converted under the regional settings, as files written the older way hold it
// (under Italian "1936,27" and "1.936,27"). So "1.936" is 1.936 on every machine, never 1936.
// Throws ConversionError when the text is neither, also for an empty text.
double readStored(std::string_view text);
// The same, returning false instead of throwing.
bool tryStored(std::string_view text, double& out);

// Storing into whole-number types: nearest whole number, an exact half to the even neighbour;
// throws ConversionError when the result is outside the type's range (or the value is NaN).
std::int64_t roundHalfEven(double v);
std::uint8_t toByte(double v);
std::int16_t toInteger(double v);
std::int32_t toLong(double v);
// Single precision, range-checked (finite and at most FLT_MAX in magnitude).
float toSingle(double v);

// Format-style number formatting for the patterns the programs use: "0", "###0", "###0.00",
// "###0.000", "0.###", "00.###", "#,##0" and the like. '0' is a required digit, '#' an optional one,
// '.' the place of the regional decimal separator, ',' between digit places asks for the regional
// group separator (',' right before the decimal point divides by 1000), '%' multiplies by 100,
// "\x" and "text" are literals; up to three sections "positive;negative;zero". The names
// "General Number", "Fixed", "Standard" and "Percent" are understood; an empty pattern gives str().
// Rounds to the pattern's decimals, an exact half away from zero. The value is first taken as the
// decimal text of its 15 significant digits, so 2.675 rounds to "2.68" with "0.00" as it would
// written on paper, although the nearest double lies just below 2.675.
// Optional decimals ('#') that come out as zeros are dropped, and so is the decimal separator when
// no decimal is left ("0.###" gives "12" for 12). A minus sign is shown only when some shown digit
// is not zero. Throws ConversionError for NaN and infinities.
std::string format(double v, std::string_view pattern);
// The same for a whole number, laid out from its own digits: every digit of a 64-bit value shows
// ("#,###" gives "1.677.721.583.222.784" under Italian), where format() would round it to 15
// significant digits. Costs and amounts of money are formatted with this. A pattern that scales
// ('%', a ',' after the last digit place) goes through format().
std::string formatWhole(std::int64_t v, std::string_view pattern);
// The same for a single-precision value, taken as the decimal text of its 7 significant digits.
std::string formatSingle(float v, std::string_view pattern);
// Time formatting from a count of seconds (rounded to the nearest second): "hh:mm:ss", "nn:ss",
// "mm:ss" style patterns: h hours, n or m minutes, s seconds, doubled for two digits; other
// characters are literals. The largest unit in the pattern takes the whole count, so "hh:mm:ss"
// shows 25 hours as "25:00:00" and "nn:ss" shows 3700 s as "61:40".
// Throws ConversionError for a negative or non-finite count.
std::string formatTime(double seconds, std::string_view pattern);
// The length of a run as "hh:mm:ss". It takes a duration of the monotonic clock, so a run across
// midnight or a change of the system clock shows its real length; a negative one shows 0.
std::string formatElapsed(std::chrono::steady_clock::duration d);
// The number as the language prints it with no pattern: at most 15 significant digits, no
// trailing zeros, regional decimal separator, no group separator; exponent form ("1E+15",
// "1,5E-07") when the decimal exponent is below -4 or above 14. Throws for NaN/infinities.
std::string str(double v);
// The same for a single-precision value (7 significant digits, as the language prints a Single).
std::string strSingle(float v);
// A number as the programs write it into reports, listings and labels: the digits str() gives,
// always written out in full, never in exponent form: a whole value without a decimal separator,
// a fraction with the regional one, no group separator, no trailing zeros ("0,00001", "0,5",
// "12", "-2,75", "1500000000000000000000"). Throws ConversionError for NaN and infinities.
std::string plainNumber(double v);
// The same for a single-precision value, from the 7 significant digits the language prints for
// a Single: 1E-05 gives "0,00001" and 0.1 gives "0,1", not the digits of the nearest double.
std::string plainSingle(float v);

} // namespace vb
