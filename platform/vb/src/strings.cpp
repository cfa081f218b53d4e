/*
 * String functions over UTF-8 text that count in characters, meaning code points, with positions
 * that start at 1. They turn a character position into a byte offset with utf8::offsetOf and then
 * cut the bytes, so a character is not split. likeMatch works on decoded text instead: parseLike
 * turns the pattern into tokens, matchOne tests one token against one character, and the loop in
 * likeMatch handles '*'. No state is kept between calls.
 */
#include "vb/strings.h"

#include "utf8.h"

#include <QChar>

#include <stdexcept>
#include <utility>
#include <vector>

namespace vb {
namespace {

// Testing single bytes is enough for UTF-8, because the bytes of a multi-byte character are all
// 0x80 or above. A no-break space does not count as blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Maps each code point to exactly one other, so the number of characters stays the same although
// the number of bytes may change. A malformed byte comes out as U+FFFD.
std::string mapCase(std::string_view s, bool toUpper) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = utf8::next(s, i);
        utf8::append(out, toUpper ? QChar::toUpper(c) : QChar::toLower(c));
    }
    return out;
}

// One element of a pattern. `c` has a meaning only for Char, and `negate` and `ranges` only for
// Set, where a single character is stored as a range with equal ends.
struct LikeTok {
    enum Kind { Star, Any, Digit, Set, Char };
    explicit LikeTok(Kind kind, char32_t ch = 0) : k(kind), c(ch) {}
    Kind k;
    char32_t c;
    bool negate = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;
};

std::vector<LikeTok> parseLike(const std::u32string& p) {
    std::vector<LikeTok> toks;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'*') {
            // A run of '*' matches the same as one, so only the first is kept.
            if (toks.empty() || toks.back().k != LikeTok::Star) toks.emplace_back(LikeTok::Star);
        } else if (c == U'?') {
            toks.emplace_back(LikeTok::Any);
        } else if (c == U'#') {
            toks.emplace_back(LikeTok::Digit);
        } else if (c == U'[') {
            // The first ']' after the bracket closes the set, so a set cannot contain one. Outside
            // a set, ']' is an ordinary character.
            const std::size_t end = p.find(U']', i + 1);
            if (end == std::u32string::npos) throw std::invalid_argument("Stringa di criterio non valida");
            std::u32string body = p.substr(i + 1, end - i - 1);
            i = end;
            LikeTok t(LikeTok::Set);
            if (!body.empty() && body[0] == U'!') {
                body.erase(0, 1);
                if (body.empty()) { // "[!]" has nothing to negate: the '!' itself
                    toks.emplace_back(LikeTok::Char, U'!');
                    continue;
                }
                t.negate = true;
            }
            if (body.empty()) continue; // "[]" takes no character
            for (std::size_t k = 0; k < body.size(); ++k) {
                // A '-' makes a range only between two characters. In "[a-]" it is last and stands
                // for itself, so the set holds 'a' and '-'.
                if (k + 2 < body.size() && body[k + 1] == U'-') {
                    if (body[k] > body[k + 2]) throw std::invalid_argument("Stringa di criterio non valida");
                    t.ranges.emplace_back(body[k], body[k + 2]);
                    k += 2;
                } else {
                    t.ranges.emplace_back(body[k], body[k]);
                }
            }
            toks.push_back(std::move(t));
        } else {
            toks.emplace_back(LikeTok::Char, c);
        }
    }
    return toks;
}

bool inSet(const LikeTok& t, char32_t c, bool noCase) {
    auto in = [&](char32_t x) {
        for (const auto& [lo, hi] : t.ranges)
            if (x >= lo && x <= hi) return true;
        return false;
    };
    // The ranges keep the case they were written in, so the character is tried in both cases: 'B'
    // finds "[a-c]" through 'b'. Negation is applied after this, so "[!a-c]" refuses 'B' too when
    // case is ignored.
    const bool hit = in(c) || (noCase && (in(QChar::toLower(c)) || in(QChar::toUpper(c))));
    return hit != t.negate;
}

bool matchOne(const LikeTok& t, char32_t c, bool noCase) {
    switch (t.k) {
    case LikeTok::Any:
        return true;
    case LikeTok::Digit:
        return c >= U'0' && c <= U'9';
    case LikeTok::Set:
        return inSet(t, c, noCase);
    case LikeTok::Char:
        return c == t.c || (noCase && QChar::toCaseFolded(c) == QChar::toCaseFolded(t.c));
    // likeMatch deals with '*' before it calls matchOne; the case is here to complete the switch.
    case LikeTok::Star:
        break;
    }
    return false;
}

} // namespace

std::string trim(std::string_view s) {
    // The temporary string from rtrim lives until the end of the whole expression, so the view
    // that ltrim takes of it stays valid.
    return ltrim(rtrim(s));
}

std::string ltrim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && isBlank(s[b]))
        ++b;
    return std::string(s.substr(b));
}

std::string rtrim(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && isBlank(s[e - 1]))
        --e;
    return std::string(s.substr(0, e));
}

std::size_t len(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n)
        utf8::next(s, i);
    return n;
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, utf8::offsetOf(s, n)));
}

std::string right(std::string_view s, std::size_t n) {
    const std::size_t l = len(s);
    // `l - n` cannot wrap because the case n >= l has already been answered with the whole text.
    return n >= l ? std::string(s) : std::string(s.substr(utf8::offsetOf(s, l - n)));
}

// Positions past the end give an empty string, since offsetOf stops at the size of the text.
// Position 0 throws, as `start - 1` would wrap.
std::string mid(std::string_view s, std::size_t start, std::size_t length) {
    if (start == 0) throw std::out_of_range("Argomento non valido: posizione 0");
    const std::size_t b = utf8::offsetOf(s, start - 1);
    const std::string_view rest = s.substr(b);
    if (length == std::string_view::npos) return std::string(rest);
    return std::string(rest.substr(0, utf8::offsetOf(rest, length)));
}

// Returns a character position from 1, or 0 when nothing is found or `start` lies past the end. An
// empty `find` is found at `start` itself.
std::size_t instr(std::string_view s, std::string_view find, std::size_t start) {
    if (start == 0) throw std::out_of_range("Argomento non valido: posizione 0");
    const std::size_t l = len(s);
    if (start > l) return 0;
    if (find.empty()) return start;
    const std::size_t b = utf8::offsetOf(s, start - 1);
    const std::size_t at = s.find(find, b);
    if (at == std::string_view::npos) return 0;
    // The search gives a byte offset, which is turned back into characters: in "perché no", "no"
    // is at byte 8 with 7 characters before it, so the result is 8.
    return len(s.substr(0, at)) + 1;
}

std::string upper(std::string_view s) {
    return mapCase(s, true);
}
std::string lower(std::string_view s) {
    return mapCase(s, false);
}

bool likeMatch(std::string_view text, std::string_view pattern, Compare compare) {
    const std::u32string t = utf8::decode(text);
    // The pattern is parsed in full before matching starts, so a malformed one throws whatever the
    // text is.
    const std::vector<LikeTok> p = parseLike(utf8::decode(pattern));
    const bool noCase = compare == Compare::Text;
    // Each token other than '*' takes exactly one character, so going back to the last '*' and
    // letting it take one more character finds a match whenever there is one.
    std::size_t ti = 0, pi = 0;
    std::size_t starP = std::string::npos, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].k == LikeTok::Star) {
            starP = pi++;
            starT = ti;
        } else if (pi < p.size() && matchOne(p[pi], t[ti], noCase)) {
            ++pi, ++ti;
        } else if (starP != std::string::npos) {
            // With "*ab" on "abab", the first "ab" uses up the pattern with text left over. The
            // '*' then takes 'a', and next 'b', after which the second "ab" matches to the end.
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up; what remains of the pattern may only be '*', which matches nothing as
    // well.
    while (pi < p.size() && p[pi].k == LikeTok::Star)
        ++pi;
    return pi == p.size();
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + text + "\"";
    std::size_t cut = kShown;
    // The limit counts bytes, so it can fall inside a character. If a two-byte 'é' fills bytes 39
    // and 40, byte 40 is a continuation byte and the cut moves back to 39.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // whole characters only
    return "\"" + text.substr(0, cut) + "...\"";
}

} // namespace vb
