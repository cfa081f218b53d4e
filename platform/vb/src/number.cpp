/*
 * Turns text into numbers and numbers into text in two notations: the regional one, whose
 * separators sit in the single Regional that current() holds, and a stored form that uses "."
 * whatever the region. The readers work the same way: they check the characters themselves, build
 * a plain ASCII copy and let parseAscii turn it into a double. val reads as much of the start as
 * it can, while tryRegional and tryStored accept the text only as a whole and leave `out`
 * untouched on failure. The narrowing conversions to whole types round through roundHalfEven first
 * and test the range afterwards.
 */
#include "vb/number.h"
#include "vb/locale.h"

#include "utf8.h"

#include <QLocale>
#include <QString>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace vb {
namespace {

// Only the first code point of each separator is kept. A locale without a decimal point leaves the
// default of Regional, and a group of 0 means that no grouping is accepted.
Regional fromLocale(const QLocale& l) {
    Regional r;
    const auto d = l.decimalPoint().toUcs4();
    const auto g = l.groupSeparator().toUcs4();
    if (!d.isEmpty()) r.decimal = d.front();
    r.group = g.isEmpty() ? 0 : g.front();
    return r;
}

// The user's regional settings. A machine with no regional settings of its own (the C or POSIX
// locale) takes the Italian ones, the programs' own: their shipped settings write numbers that way.
Regional userRegional() {
    return fromLocale(userLocale());
}

} // namespace

QLocale userLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Italian, QLocale::Italy) : system;
}

namespace {

// The settings are worked out on first use. setRegional and setRegionalFromLocale overwrite this
// same object, so a reference obtained from regional() shows the new values afterwards.
Regional& current() {
    static Regional r = userRegional();
    return r;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isExponent(char32_t c) {
    return c == U'e' || c == U'E' || c == U'd' || c == U'D';
}

// Returns -1 for a character that is not a digit in the radix, which is what ends the callers'
// loops. With radix 8, '9' gives 9, fails the test against the radix and becomes -1.
int hexValue(char32_t c, int radix) {
    int d = -1;
    if (c >= U'0' && c <= U'9')
        d = static_cast<int>(c - U'0');
    else if (c >= U'a' && c <= U'f')
        d = static_cast<int>(c - U'a') + 10;
    else if (c >= U'A' && c <= U'F')
        d = static_cast<int>(c - U'A') + 10;
    return d < radix ? d : -1;
}

[[noreturn]] void overflow() {
    throw ConversionError("Overflow");
}

// Parses a plain ASCII number ("-012.5e+3") without regard to the C locale in force.
// Returns false on overflow; underflow gives 0.
bool parseAscii(const std::string& s, double& out) {
    // Created once and kept for the life of the process, so that "." is the decimal point even
    // after a setlocale call.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const double d = strtod_l(s.c_str(), nullptr, c);
    // The callers pass nothing but signs, digits, "." and an exponent, so an infinite result means
    // a value too large for a double, such as 1e999.
    if (std::isinf(d)) return false;
    out = d;
    return true;
}

// A &H/&O whole number: 16-bit when it fits in 16 bits, otherwise 32-bit, as the language reads
// these literals. Returns false on more than 32 bits.
bool hexToNumber(std::uint64_t v, bool any, double& out) {
    // Only val gets here without digits ("&H" reads as 0); tryRegional tests `any` before calling.
    if (!any) {
        out = 0;
    } else if (v <= 0xFFFF) {
        // The 16 bits are taken as signed: &HFFFF gives -1 and &H8000 gives -32768, while &H10000
        // is already 32-bit and stays 65536.
        out = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    } else if (v <= 0xFFFFFFFF) {
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    } else {
        return false;
    }
    return true;
}

} // namespace

const Regional& regional() {
    return current();
}

void setRegional(const Regional& r) {
    current() = r;
}

std::string regionalDecimal() {
    std::string out;
    utf8::append(out, current().decimal);
    return out;
}

// Cuts the encoding and modifier off a POSIX name, so "it_IT.UTF-8" becomes "it_IT". Here "C" and
// "POSIX" select the plain C locale, unlike userLocale, which replaces it with the Italian one.
void setRegionalFromLocale(const std::string& localeName) {
    std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    current() =
        fromLocale(name.empty() || name == "C" || name == "POSIX" ? QLocale::c()
                                                                  : QLocale(QString::fromStdString(name)));
}

// Reads the number at the start of the text and ignores what follows it; text that starts with no
// number gives 0. The decimal point is "." whatever the regional settings. Only a value out of
// range throws.
double val(std::string_view text) {
    const std::u32string s = utf8::decode(text);
    std::size_t i = 0;
    // Skips blanks before every character, even between digits, so "1 2 3" reads as 123. It moves
    // `i` as it does so, which is why the loops below may use s[i] right after calling it.
    auto peek = [&]() -> char32_t {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        return i < s.size() ? s[i] : 0;
    };

    if (peek() == U'&') {
        ++i;
        // Octal is the default when no letter follows the '&': "&17" gives 1 * 8 + 7 = 15.
        int radix = 8;
        const char32_t p = peek();
        if (p == U'h' || p == U'H') {
            radix = 16, ++i;
        } else if (p == U'o' || p == U'O') {
            ++i;
        }
        std::uint64_t v = 0;
        bool any = false;
        for (int d; (d = hexValue(peek(), radix)) >= 0; ++i) {
            v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
            // Tested after each digit, so `v` is at most 32 bits before the next multiplication
            // and cannot wrap in 64 bits.
            if (v > 0xFFFFFFFFull) overflow();
            any = true;
        }
        double out = 0;
        // The result needs no check, because the loop has already refused anything wider than 32
        // bits.
        hexToNumber(v, any, out);
        return out;
    }

    std::string num;
    if (const char32_t c = peek(); c == U'-' || c == U'+') {
        if (c == U'-') num += '-';
        ++i;
    }
    // The leading zero lets ".5" reach parseAscii as "0.5" and does not change other values.
    num += '0';
    bool digits = false;
    for (; isDigit(peek()); ++i)
        num += static_cast<char>(s[i]), digits = true;
    if (peek() == U'.') {
        ++i;
        num += '.';
        for (; isDigit(peek()); ++i)
            num += static_cast<char>(s[i]), digits = true;
    }
    if (!digits) return 0;
    if (isExponent(peek())) {
        const std::size_t save = i;
        // The exponent is gathered apart and joined only if it has digits, so "12e+" still gives
        // 12. It starts with 'e' because strtod does not know the 'd' form: "1d3" becomes "01e3",
        // which is 1000.
        std::string e = "e";
        ++i;
        if (const char32_t c = peek(); c == U'-' || c == U'+') e += static_cast<char>(c), ++i;
        bool expDigits = false;
        for (; isDigit(peek()); ++i)
            e += static_cast<char>(s[i]), expDigits = true;
        if (expDigits)
            num += e;
        else
            i = save;
    }
    double out = 0;
    if (!parseAscii(num, out)) overflow();
    return out == 0 ? 0.0 : out; // no negative zero
}

// Accepts the text only if all of it, apart from blanks at either end, is one number in the
// regional notation. Blanks inside are refused except after the sign or where a space is the group
// separator. Empty text and values too large for a double return false.
bool tryRegional(std::string_view text, double& out) {
    const Regional& r = current();
    const std::u32string s = utf8::decode(text);
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    if (b == e) return false;
    std::size_t i = b;

    // Where the locale groups with a no-break space, a plain space is accepted as well.
    const bool spaceGroup = r.group == U' ' || r.group == U'\u00A0' || r.group == U'\u202F';
    // The decimal separator wins if both settings hold the same character. The test for 0 keeps a
    // NUL in the text from passing as a separator when there is no grouping.
    auto isGroup = [&](char32_t c) {
        if (r.group == 0 || c == r.decimal) return false;
        return c == r.group || (spaceGroup && (c == U' ' || c == U'\u00A0' || c == U'\u202F'));
    };

    if (s[i] == U'&') {
        int radix = 8;
        ++i;
        if (i < e && (s[i] == U'h' || s[i] == U'H'))
            radix = 16, ++i;
        else if (i < e && (s[i] == U'o' || s[i] == U'O'))
            ++i;
        std::uint64_t v = 0;
        bool any = false;
        for (int d; i < e && (d = hexValue(s[i], radix)) >= 0; ++i) {
            v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
            if (v > 0xFFFFFFFFull) return false;
            any = true;
        }
        // Stricter than val: "&H" without digits and "&H1G" with a leftover character both fail.
        return i == e && any && hexToNumber(v, any, out);
    }

    std::string num;
    if (s[i] == U'-' || s[i] == U'+') {
        if (s[i] == U'-') num += '-';
        ++i;
        while (i < e && isBlank(s[i]))
            ++i;
    }
    num += '0';
    // Whole part: digits, with group separators only between groups of three.
    int intDigits = 0;
    int groupLen = -1; // digits since the last separator; -1 while no separator has been seen
    for (; i < e; ++i) {
        if (isDigit(s[i])) {
            num += static_cast<char>(s[i]);
            ++intDigits;
            if (groupLen >= 0) ++groupLen;
        } else if (isGroup(s[i])) {
            // The first group has one to three digits and each later one exactly three. With "."
            // grouping, "1.234" passes, while "1234.567" stops here with four digits before the
            // first separator.
            if (intDigits == 0 || (groupLen < 0 ? intDigits > 3 : groupLen != 3)) return false;
            groupLen = 0;
        } else {
            break;
        }
    }
    // The last group has no separator after it, so its length is checked here: "12.34" ends with a
    // group of two and is refused.
    if (groupLen >= 0 && groupLen != 3) return false;
    int fracDigits = 0;
    if (i < e && s[i] == r.decimal) {
        ++i;
        // Whatever the regional decimal is, the copy gets ".", the only form parseAscii reads.
        num += '.';
        for (; i < e && isDigit(s[i]); ++i)
            num += static_cast<char>(s[i]), ++fracDigits;
    }
    // One side of the decimal separator may be empty, so "5," and ",5" pass with a decimal comma,
    // but a lone sign or separator does not.
    if (intDigits + fracDigits == 0) return false;
    if (i < e && isExponent(s[i])) {
        ++i;
        num += 'e';
        if (i < e && (s[i] == U'-' || s[i] == U'+')) num += static_cast<char>(s[i]), ++i;
        int expDigits = 0;
        for (; i < e && isDigit(s[i]); ++i)
            num += static_cast<char>(s[i]), ++expDigits;
        // An exponent mark without digits makes the whole text invalid, where val would drop it.
        if (expDigits == 0) return false;
    }
    if (i != e) return false;
    double d = 0;
    if (!parseAscii(num, d)) return false;
    out = d == 0 ? 0.0 : d;
    return true;
}

// A number too large for a double gets the same message as text that is no number, because
// tryRegional does not tell them apart.
double cdblRegional(std::string_view text) {
    double d = 0;
    if (!tryRegional(text, d))
        throw ConversionError("Tipo non corrispondente: \"" + std::string(text) + "\" non è un numero");
    return d;
}

namespace {

// Writes the fewest digits that read back as the same F, never with an exponent. Infinity and NaN
// throw, since the stored form has no way to write them.
template <class F> std::string shortestFixed(F v) {
    if (!std::isfinite(v)) throw ConversionError("Il valore non è un numero finito");
    if (v == 0) return "0"; // no negative zero
    // Fixed notation can be long: the smallest double, 5e-324, takes "0." and 324 decimals. The
    // buffer holds that with a sign, so the error code of to_chars is not consulted.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// An optional sign, digits, and "." with digits: the form storedNumber writes.
bool isStoredForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            ++digits;
    }
    // "5." and ".5" pass; a lone "." or sign, an exponent or anything left over does not.
    return digits > 0 && i == t.size();
}

} // namespace

std::string storedNumber(double v) {
    return shortestFixed(v);
}

// Kept apart from storedNumber so that the digits are the shortest for a float: 0.1f gives "0.1",
// whereas widening it to double first would give 0.10000000149011612.
std::string storedSingle(float v) {
    return shortestFixed(v);
}

bool tryStored(std::string_view text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && isBlank(static_cast<unsigned char>(text[e - 1])))
        --e;
    const std::string_view t = text.substr(b, e - b);
    // The stored form is tried first because "1.234" can mean two things: here it is 1.234, even
    // where "." groups thousands and tryRegional would read 1234. Text such as "1,5" goes on to
    // the regional reading.
    if (isStoredForm(t)) {
        double d = 0;
        if (!parseAscii(std::string(t), d)) return false;
        out = d == 0 ? 0.0 : d;
        return true;
    }
    return tryRegional(text, out);
}

double readStored(std::string_view text) {
    double d = 0;
    if (!tryStored(text, d))
        throw ConversionError("Tipo non corrispondente: \"" + std::string(text) + "\" non è un numero");
    return d;
}

// Rounds to the nearest whole number, and a tie to the even one: 2.5 gives 2 and 3.5 gives 4. For
// -2.5 the floor is -3 and the difference 0.5; -3 is odd, so the result is -2.
std::int64_t roundHalfEven(double v) {
    // NaN makes every comparison below false, so it would slip past the range test to the cast.
    // Infinity needs no test of its own, as the range test stops it.
    if (std::isnan(v)) overflow();
    const double f = std::floor(v);
    const double diff = v - f;
    double r = f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) r = f + 1;
    // 2^63 is the first double outside int64.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) overflow();
    return static_cast<std::int64_t>(r);
}

// Since rounding comes before the range test, -0.5 becomes 0 and is accepted, while 255.5 becomes
// 256 and overflows.
std::uint8_t toByte(double v) {
    const auto r = roundHalfEven(v);
    if (r < 0 || r > 255) overflow();
    return static_cast<std::uint8_t>(r);
}

// The same order applies: 32766.5 rounds to 32766, but 32767.5 rounds to 32768 and overflows.
std::int16_t toInteger(double v) {
    const auto r = roundHalfEven(v);
    if (r < INT16_MIN || r > INT16_MAX) overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t toLong(double v) {
    const auto r = roundHalfEven(v);
    if (r < INT32_MIN || r > INT32_MAX) overflow();
    return static_cast<std::int32_t>(r);
}

float toSingle(double v) {
    // Tested before the cast, because converting a double outside the range of float is undefined.
    // Precision may still be lost without an error.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) overflow();
    return static_cast<float>(v);
}

} // namespace vb
