/*
 * Turns numbers into text: the plain or exponent text the language shows, text laid out by a
 * Format pattern, and durations in hours, minutes and seconds. Number text mostly starts in
 * toDigits, which fixes the significant decimal digits first, so later rounding works on what the
 * user sees and not on the binary value. toFixed then splits those digits at the decimal point. On
 * the pattern path, formatSections picks one ';' section by sign and zero, and formatSection
 * scales, rounds and lays out the digits. The separators come from regional() at each use, so the
 * settings in force at the call decide them.
 */
#include "vb/number.h"

#include "utf8.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace vb {
namespace {

// ---------------------------------------------------------------- decimal text of a binary number

// A non-negative number as decimal digits: value = 0.digits x 10^point.
struct Digits {
    // Most significant first, with no trailing zeros. 1234.5 is "12345" with point 4, and 0.001 is
    // "1" with point -2.
    std::string digits;
    int point = 0;
};

// The value's decimal text at `sig` significant digits: the text the language shows for it, which
// is also the text its formatting rounds from.
template <typename T> Digits toDigits(T a, int sig) {
    // `a` must be finite and not negative: the parsing below relies on an exponent being there,
    // and a sign would end up among the digits.
    Digits g;
    if (a == 0) {
        g.digits.push_back('0'); // (an assignment here trips a false -Wrestrict in GCC 12 at -O3)
        // Point 1 makes the zero a whole digit, which toFixed then strips to an empty whole part.
        g.point = 1;
        return g;
    }
    char buf[64];
    // One digit stands before the point, so sig - 1 decimals give `sig` significant digits. At 15
    // digits 0.1 + 0.2 comes out as 3.00000000000000e-01, which ends as plain "3" with point 0.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, sig - 1);
    const std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = t.find('e');
    for (char c : t.substr(0, e))
        if (c != '.') g.digits += c;
    // std::from_chars refuses a leading '+', so the sign is taken off by hand.
    std::string_view ex = t.substr(e + 1);
    bool neg = false;
    if (!ex.empty() && (ex.front() == '+' || ex.front() == '-')) neg = ex.front() == '-', ex.remove_prefix(1);
    int exp = 0;
    std::from_chars(ex.data(), ex.data() + ex.size(), exp);
    // The text reads d.ddd but Digits means 0.dddd, hence one more: 1.2345e+03 gives point 4.
    g.point = (neg ? -exp : exp) + 1;
    while (g.digits.size() > 1 && g.digits.back() == '0')
        g.digits.pop_back();
    return g;
}

// Whole and fractional digits; the whole part has no leading zeros ("" for zero).
struct Fixed {
    std::string ip;
    std::string fp;
};

// Three cases by where the point falls: "1" with point -2 gives "" and "001"; "12" with point 5
// gives "12000" and ""; "12345" with point 4 gives "1234" and "5".
Fixed toFixed(const Digits& g) {
    Fixed f;
    const int n = static_cast<int>(g.digits.size());
    if (g.point <= 0) {
        f.fp = std::string(static_cast<std::size_t>(-g.point), '0') + g.digits;
    } else if (g.point >= n) {
        f.ip = g.digits + std::string(static_cast<std::size_t>(g.point - n), '0');
    } else {
        f.ip = g.digits.substr(0, static_cast<std::size_t>(g.point));
        f.fp = g.digits.substr(static_cast<std::size_t>(g.point));
    }
    const std::size_t nz = f.ip.find_first_not_of('0');
    f.ip.erase(0, nz == std::string::npos ? f.ip.size() : nz);
    return f;
}

// Rounds to `decimals` fractional digits, an exact half (and anything above) going away from zero.
void roundFixed(Fixed& f, std::size_t decimals) {
    // On every return `fp` holds exactly `decimals` characters; formatSection indexes it by
    // decimal place and relies on that.
    if (f.fp.size() <= decimals) {
        f.fp.append(decimals - f.fp.size(), '0');
        return;
    }
    // The first dropped digit decides alone. 1.005 is slightly less in binary, but its 15-digit
    // text is exact, so two decimals give 1.01.
    const bool up = f.fp[decimals] >= '5';
    f.fp.resize(decimals);
    if (!up) return;
    // The carry runs left through the nines, from the fraction into the whole part: 9.996 at two
    // decimals becomes 10.00. With an empty whole part the final insert supplies the 1, as for
    // 0.999.
    for (std::size_t k = f.fp.size(); k-- > 0;) {
        if (f.fp[k] != '9') {
            ++f.fp[k];
            return;
        }
        f.fp[k] = '0';
    }
    for (std::size_t k = f.ip.size(); k-- > 0;) {
        if (f.ip[k] != '9') {
            ++f.ip[k];
            return;
        }
        f.ip[k] = '0';
    }
    f.ip.insert(f.ip.begin(), '1');
}

std::string decimalSep() {
    std::string s;
    utf8::append(s, regional().decimal);
    return s;
}

// A group character of 0 means no grouping, and the empty text makes formatSection leave the
// separators out.
std::string groupSep() {
    std::string s;
    if (regional().group != 0) utf8::append(s, regional().group);
    return s;
}

void checkFinite(double v) {
    if (!std::isfinite(v)) throw ConversionError("Overflow");
}

// ---------------------------------------------------------------- str

constexpr int kDoubleDigits = 15;
// Seven digits hide the binary tail of a single: 0.1f shows as 0.1, where 15 digits would show
// 0.100000001490116.
constexpr int kSingleDigits = 7;

// The digits written out in full: the whole part (or "0"), then the regional decimal separator
// and the fraction when there is one.
std::string plainDigits(double v, const Digits& g) {
    // `g` holds the digits of the magnitude, so the sign has to come from `v`. Negative zero shows
    // as "0".
    if (v == 0) return "0";
    const Fixed f = toFixed(g);
    std::string out = v < 0 ? "-" : "";
    out += f.ip.empty() ? "0" : f.ip;
    if (!f.fp.empty()) out += decimalSep() + f.fp;
    return out;
}

// Exponent form is used below 10^-4 and from 10^sig on: 0.0001 is written out, 0.00001 gives
// "1E-05", and 10^15 at 15 digits gives "1E+15".
std::string strDigits(double v, const Digits& g, int sig) {
    // The exponent is that of the rounded digits, so 999999999999999.9 counts as 10^15 and takes
    // the exponent form.
    const int exp10 = g.point - 1;
    if (v == 0 || (exp10 >= -4 && exp10 < sig)) return plainDigits(v, g);
    std::string out = v < 0 ? "-" : "";
    out += g.digits[0];
    if (g.digits.size() > 1) out += decimalSep() + g.digits.substr(1);
    const int a = exp10 < 0 ? -exp10 : exp10;
    out += exp10 < 0 ? "E-" : "E+";
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
}

// ---------------------------------------------------------------- format

struct Tok {
    // Only Lit and Percent carry text to print; the other kinds are told apart by `k` alone.
    enum Kind { Zero, Hash, Point, Comma, Percent, Lit } k;
    std::string text;
    bool isDigit() const { return k == Zero || k == Hash; }
};

// A ';' inside quotes or after a backslash does not split. The result has at least one section,
// even for an empty pattern, so callers may take the first unchecked. The views point into `p`,
// which must outlive them.
std::vector<std::string_view> splitSections(std::string_view p) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (quoted) {
            if (p[i] == '"') quoted = false;
        } else if (p[i] == '"') {
            quoted = true;
        } else if (p[i] == '\\') {
            ++i;
        } else if (p[i] == ';') {
            out.push_back(p.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(p.substr(start));
    return out;
}

std::vector<Tok> tokenize(std::string_view sec) {
    std::vector<Tok> toks;
    bool seenPoint = false;
    for (std::size_t i = 0; i < sec.size(); ++i) {
        const char c = sec[i];
        switch (c) {
        case '0':
            toks.push_back({Tok::Zero, {}});
            break;
        case '#':
            toks.push_back({Tok::Hash, {}});
            break;
        case ',':
            toks.push_back({Tok::Comma, {}});
            break;
        case '%':
            toks.push_back({Tok::Percent, "%"});
            break;
        case '.':
            // Only the first point separates the decimals; later ones print as they are.
            toks.push_back(seenPoint ? Tok{Tok::Lit, "."} : Tok{Tok::Point, {}});
            seenPoint = true;
            break;
        case '\\':
            // The escaped character is taken whole, however many bytes it has. A backslash at the
            // very end prints nothing.
            if (i + 1 < sec.size()) {
                std::size_t j = i + 1;
                utf8::next(sec, j);
                toks.push_back({Tok::Lit, std::string(sec.substr(i + 1, j - i - 1))});
                i = j - 1;
            }
            break;
        case '"': {
            // A quote that is never closed runs to the end of the section.
            const std::size_t end = sec.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? sec.size() : end;
            toks.push_back({Tok::Lit, std::string(sec.substr(i + 1, stop - i - 1))});
            i = stop;
            break;
        }
        default:
            // A character of several bytes becomes several literals; they stay in order because
            // the layout keeps the order of the tokens.
            toks.push_back({Tok::Lit, std::string(1, c)});
            break;
        }
    }
    return toks;
}

// The magnitude a section formats: a double taken as its decimal text at `sig` significant digits,
// or a whole number (an amount of money, a count) laid out digit for digit.
struct Magnitude {
    double a = 0;
    int sig = kDoubleDigits;
    // Chooses `u` over `a`; `sig` then plays no part.
    bool whole = false;
    std::uint64_t u = 0;
};

Fixed fixedOf(const Magnitude& m, int percents, int thousands) {
    // Without scaling, the integer's own digits are used, so all 64 bits survive. A '%' or a
    // scaling comma sends the value through a double and back to 15 digits.
    if (m.whole && percents == 0 && thousands == 0) {
        Fixed f;
        if (m.u != 0) f.ip = std::to_string(m.u);
        return f;
    }
    double a = m.whole ? static_cast<double>(m.u) : m.a;
    for (int k = 0; k < percents; ++k)
        a *= 100;
    for (int k = 0; k < thousands; ++k)
        a /= 1000;
    // Scaling can overflow a finite value: 1e308 under a '%' becomes infinite and throws here.
    checkFinite(a);
    return toFixed(toDigits(a, m.whole ? kDoubleDigits : m.sig));
}

// The steps depend on their order: the commas get their meaning before scaling, scaling comes
// before rounding, and the rounded digits are then laid into the places.
std::string formatSection(const Magnitude& mag, bool negative, std::string_view section) {
    std::vector<Tok> toks = tokenize(section);
    auto pointAt = [&] {
        // Without a point this gives toks.size(), so the whole section counts as whole part.
        std::size_t p = 0;
        while (p < toks.size() && toks[p].k != Tok::Point)
            ++p;
        return p;
    };
    std::size_t point = pointAt();
    auto countDigits = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t t = from; t < to; ++t)
            n += toks[t].isDigit();
        return n;
    };
    // ".00": the whole part still shows its digits, right before the separator.
    if (point < toks.size() && countDigits(0, point) == 0) {
        // The added place is a '#', so it forces no zero: ".00" shows 12.5 with its 12, but 0.5
        // starts with the separator.
        toks.insert(toks.begin() + static_cast<std::ptrdiff_t>(point), Tok{Tok::Hash, {}});
        ++point;
    }
    const int intPh = countDigits(0, point);
    const int fracPh = countDigits(point, toks.size());

    // Commas of the whole part: between digit places they ask for grouping; after the last digit
    // place each divides by 1000; before any digit place they are literal.
    bool group = false;
    int thousands = 0;
    int percents = 0;
    for (std::size_t t = 0; t < toks.size(); ++t) {
        if (toks[t].k == Tok::Percent) ++percents;
        if (toks[t].k != Tok::Comma) continue;
        if (t > point) continue; // ignored among decimals
        const bool before = countDigits(0, t) > 0;
        const bool after = countDigits(t + 1, point) > 0;
        if (before && after)
            group = true;
        else if (before)
            ++thousands;
        else
            toks[t] = Tok{Tok::Lit, ","};
    }
    // "#,##0," on 1234567 groups and divides once: 1234.567 rounds to 1235 and prints as 1,235
    // where the group separator is a comma.
    Fixed f = fixedOf(mag, percents, thousands);
    roundFixed(f, static_cast<std::size_t>(fracPh));

    // Whole digits: at least as many as the places from the first '0' on.
    int minDigits = 0;
    for (std::size_t t = 0, seen = 0; t < point; ++t) {
        if (!toks[t].isDigit()) continue;
        if (toks[t].k == Tok::Zero) {
            // Places after the first '0' count even when they are '#': "#0##" needs three digits,
            // so 5 gives "005".
            minDigits = intPh - static_cast<int>(seen);
            break;
        }
        ++seen;
    }
    std::string whole = f.ip;
    if (static_cast<int>(whole.size()) < minDigits)
        whole.insert(0, static_cast<std::size_t>(minDigits) - whole.size(), '0');

    // Lay the whole digits into their places from the right; the leftmost place takes the rest.
    const std::string gsep = group ? groupSep() : std::string();
    std::vector<std::string> rev; // pieces, right to left
    const int K = static_cast<int>(whole.size());
    int j = K - 1;
    auto emitDigit = [&](int p) {
        // The separator is pushed before its digit because `rev` runs right to left: in 1234567
        // the 4 has three digits to its right, which gives 4,567.
        const int right = K - 1 - p;
        if (right > 0 && right % 3 == 0 && !gsep.empty()) rev.push_back(gsep);
        rev.emplace_back(1, whole[static_cast<std::size_t>(p)]);
    };
    int seen = 0;
    for (std::size_t t = point; t-- > 0;) {
        const Tok& tok = toks[t];
        if (tok.isDigit()) {
            // "000-00" on 12345678 puts 8 and 7 after the dash, then 6 and 5, and the leftmost
            // place takes 4321, giving 123456-78.
            if (++seen == intPh) {
                for (; j >= 0; --j)
                    emitDigit(j);
            } else if (j >= 0) {
                emitDigit(j--);
            }
        } else if (tok.k != Tok::Comma) {
            rev.push_back(tok.text);
        }
    }
    std::string out;
    for (auto it = rev.rbegin(); it != rev.rend(); ++it)
        out += *it;

    // Decimals: optional places that come out as trailing zeros are dropped.
    std::vector<const Tok*> fracPlaces;
    for (std::size_t t = point; t < toks.size(); ++t)
        if (toks[t].isDigit()) fracPlaces.push_back(&toks[t]);
    std::size_t keep = fracPlaces.size();
    // Stops at the first '0' place or nonzero digit from the right: 1.5 under "0.0##" keeps one
    // decimal.
    while (keep > 0 && fracPlaces[keep - 1]->k == Tok::Hash && f.fp[keep - 1] == '0')
        --keep;
    for (std::size_t t = point, k = 0; t < toks.size(); ++t) {
        const Tok& tok = toks[t];
        if (tok.k == Tok::Point) {
            // The separator goes too when no decimal is left: 3 under "0.##" is just "3".
            if (keep > 0) out += decimalSep();
        } else if (tok.isDigit()) {
            if (k < keep) out += f.fp[k];
            ++k;
        } else if (tok.k != Tok::Comma) {
            out += tok.text;
        }
    }

    // Tested after rounding, so -0.001 under "0.00" gives zero without a minus sign. The sign goes
    // before any leading literal.
    const bool nonZero =
        f.ip.find_first_not_of('0') != std::string::npos || f.fp.find_first_not_of('0') != std::string::npos;
    return negative && nonZero ? "-" + out : out;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lo = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lo(a[i]) != lo(b[i])) return false;
    }
    return true;
}

std::string strDouble(double v);

// The pattern a named format stands for; any other pattern as it is.
std::string_view namedPattern(std::string_view pattern) {
    if (sameName(pattern, "Fixed")) return "0.00";
    if (sameName(pattern, "Standard")) return "#,##0.00";
    if (sameName(pattern, "Percent")) return "0.00%";
    return pattern;
}

// The third section serves zero and the second negative numbers; a missing or empty one falls back
// to the first. The second section gets no automatic minus, as it writes its own mark: -5 under
// "0;(0)" gives "(5)". Zero is judged before rounding, so 0.001 uses the first section even if it
// prints as 0.
std::string formatSections(const Magnitude& mag, bool zero, bool negative, std::string_view pattern) {
    const auto secs = splitSections(namedPattern(pattern));
    if (zero && secs.size() >= 3 && !secs[2].empty()) return formatSection(Magnitude{}, false, secs[2]);
    if (negative && secs.size() >= 2 && !secs[1].empty()) return formatSection(mag, false, secs[1]);
    return formatSection(mag, negative, secs[0]);
}

// `sig` counts only for real patterns; an empty one and "General Number" use the 15-digit text.
std::string formatWith(double v, std::string_view pattern, int sig) {
    checkFinite(v);
    if (pattern.empty() || sameName(pattern, "General Number")) return strDouble(v);
    return formatSections(Magnitude{std::fabs(v), sig, false, 0}, v == 0, v < 0, pattern);
}

std::string strDouble(double v) {
    checkFinite(v);
    return strDigits(v, toDigits(std::fabs(v), kDoubleDigits), kDoubleDigits);
}

} // namespace

std::string str(double v) {
    return strDouble(v);
}

// The limit of 7 also moves the switch to exponent form: 10000000 as a single gives "1E+07", while
// a double is written out.
std::string strSingle(float v) {
    checkFinite(v);
    return strDigits(v, toDigits(std::fabs(v), kSingleDigits), kSingleDigits);
}

// Differs from str only in never using an exponent: 1e20 is written with all its zeros.
std::string plainNumber(double v) {
    checkFinite(v);
    return plainDigits(v, toDigits(std::fabs(v), kDoubleDigits));
}

// Digits past the seventh become zeros: 16777216 as a single gives "16777220".
std::string plainSingle(float v) {
    checkFinite(v);
    return plainDigits(v, toDigits(std::fabs(v), kSingleDigits));
}

std::string format(double v, std::string_view pattern) {
    checkFinite(v);
    return formatWith(v, pattern, kDoubleDigits);
}

// Keeps digits a double would lose: 9007199254740993 under "0" stays exact. "General Number"
// writes all the digits, never an exponent.
std::string formatWhole(std::int64_t v, std::string_view pattern) {
    // The magnitude of the most negative value does not fit the signed type.
    const std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    if (pattern.empty() || sameName(pattern, "General Number")) return (v < 0 ? "-" : "") + std::to_string(u);
    return formatSections(Magnitude{0, 0, true, u}, v == 0, v < 0, pattern);
}

std::string formatSingle(float v, std::string_view pattern) {
    checkFinite(v);
    // The single's own decimal text is what gets rounded, not its longer double expansion.
    if (pattern.empty() || sameName(pattern, "General Number")) return strSingle(v);
    // The 7-digit text is read back as a double, so 0.1f becomes 0.1 and a pattern with many
    // decimals shows zeros after the 1. std::from_chars expects '.' whatever the regional settings
    // are.
    const Digits g = toDigits(std::fabs(v), kSingleDigits);
    double d = 0;
    const std::string text = "0." + g.digits + "e" + std::to_string(g.point);
    std::from_chars(text.data(), text.data() + text.size(), d);
    return formatWith(v < 0 ? -d : d, pattern, kDoubleDigits);
}

// The largest unit in the pattern takes all the time above it: 3725 seconds give "01:02:05" under
// "hh:mm:ss" but "62:05" under "n:ss". Hours do not wrap into days.
std::string formatTime(double seconds, std::string_view pattern) {
    if (!std::isfinite(seconds) || seconds < 0) throw ConversionError("Overflow");
    // Rounded before the split, so that 59.6 seconds carry into a full minute and never show as 60
    // seconds.
    long long rest = std::llround(seconds);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    bool hasH = false, hasM = false;
    for (char c : pattern) {
        hasH = hasH || lower(c) == 'h';
        hasM = hasM || lower(c) == 'n' || lower(c) == 'm';
    }
    long long h = 0, m = 0;
    if (hasH) h = rest / 3600, rest %= 3600;
    if (hasM) m = rest / 60, rest %= 60;
    const long long s = rest;

    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = lower(pattern[i]);
        // Both 'n' and 'm' mean minutes, in either case. There is no quoting here, so each of
        // these letters in the pattern becomes a number.
        const long long* unit = c == 'h' ? &h : (c == 'n' || c == 'm') ? &m : c == 's' ? &s : nullptr;
        if (!unit) {
            out += pattern[i++];
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && lower(pattern[i + run]) == c)
            ++run;
        const std::string n = std::to_string(*unit);
        // A run pads to two digits at most, however long it is.
        if (run >= 2 && n.size() < 2) out += '0';
        out += n;
        i += run;
    }
    return out;
}

std::string formatElapsed(std::chrono::steady_clock::duration d) {
    const double seconds = std::chrono::duration<double>(d).count();
    // A negative duration is shown as zero, since formatTime throws for one.
    return formatTime(seconds < 0 ? 0 : seconds, "hh:mm:ss");
}

} // namespace vb
