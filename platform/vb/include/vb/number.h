#pragma once
// Number reading, whole-number storage and number/time formatting as the programs expect.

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
struct Regional {
    char32_t decimal = U'.';
    char32_t group = U',';
};
// The settings in force: taken from the user's locale on first use.
const Regional& regional();
// Replaces the settings in force (tests use Italian: decimal ',' and group '.').
void setRegional(const Regional& r);
// Sets the settings from a locale name such as "it_IT" or "C".
void setRegionalFromLocale(const std::string& localeName);

// Locale-free reading: decimal point '.', blanks (space, tab, CR, LF) skipped wherever they stand,
// reading stops at the first character that cannot continue the number; no number gives 0.
// Accepts a sign, digits, one decimal point and an exponent (E or D).
double val(std::string_view text);

// Conversion under the regional settings: the whole text (surrounding blanks allowed) must be a
// number in the regional format (regional decimal separator, optional group separators, sign,
// exponent). Throws ConversionError otherwise, also for an empty text.
double cdblRegional(std::string_view text);
// The same, returning false instead of throwing.
bool tryRegional(std::string_view text, double& out);

// Storing into whole-number types: nearest whole number, an exact half to the even neighbour;
// throws ConversionError when the result is outside the type's range.
std::int64_t roundHalfEven(double v);
std::uint8_t toByte(double v);
std::int16_t toInteger(double v);
std::int32_t toLong(double v);
// Single precision, range-checked.
float toSingle(double v);

// Format-style number formatting for the patterns the programs use: "0", "###0", "###0.00",
// "###0.000", "0.###", "00.###", "#,##0" and the like. '0' is a required digit, '#' an optional one,
// '.' the place of the regional decimal separator, ',' between digit places asks for the regional
// group separator. Rounds to the pattern's decimals, an exact half away from zero.
std::string format(double v, std::string_view pattern);
// Time formatting from a count of seconds: "hh:mm:ss", "nn:ss" style patterns (h, n/m, s).
std::string formatTime(double seconds, std::string_view pattern);
// The number as the language prints it with no pattern (shortest form, regional decimal).
std::string str(double v);

} // namespace vb
