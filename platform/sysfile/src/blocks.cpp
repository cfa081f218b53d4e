/*
 * Reads, checks, stores and writes back the single values of a system file. A text goes through
 * readValue under a Rule, passes judges the result against a Check, limit narrows a value that the
 * Limited check lets through, and store puts it into the variable a Cell points to. writeValue
 * goes the other way, from the variable to the text to be saved. The functions share no state;
 * what they change is reached through the Cell.
 */
#include "sysfile/blocks.h"

#include <algorithm>
#include <cmath>

namespace sysfile {

// The numeric rules leave the text empty, and Text leaves the number 0. The narrowing rules
// convert to their type here and back to double, so passes already sees a value of that type.
Value readValue(Rule r, const std::string& text) {
    switch (r) {
    case Rule::Number:
        return {vb::val(text), {}};
    case Rule::Byte:
        return {static_cast<double>(vb::toByte(vb::val(text))), {}};
    case Rule::Long:
        return {static_cast<double>(vb::toLong(vb::val(text))), {}};
    case Rule::LocalSingle:
        return {static_cast<double>(vb::toSingle(vb::readStored(text))), {}};
    case Rule::LocalByte:
        return {static_cast<double>(vb::toByte(vb::readStored(text))), {}};
    case Rule::LocalInteger:
        return {static_cast<double>(vb::toInteger(vb::readStored(text))), {}};
    case Rule::LocalLong:
        return {static_cast<double>(vb::toLong(vb::readStored(text))), {}};
    case Rule::Text:
        return {0, text};
    }
    return {};
}

// None and Same both keep the working rule: snapRule(Snap::Same, Rule::LocalLong) stays LocalLong,
// while Snap::Byte turns it into Rule::Byte.
Rule snapRule(Snap s, Rule work) {
    switch (s) {
    case Snap::Byte:
        return Rule::Byte;
    case Snap::Long:
        return Rule::Long;
    case Snap::Number:
        return Rule::Number;
    case Snap::None:
    case Snap::Same:
        break;
    }
    return work;
}

namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "è", two bytes long,
// counts as one.
std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// An entry counts only when a bar closes it: "2" is found in "1|X|2|" but not in "1|X|2".
bool listed(std::string_view list, std::string_view text) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        if (bar == std::string_view::npos) return false;
        if (list.substr(0, bar) == text) return true;
        list.remove_prefix(bar + 1);
    }
    return false;
}

} // namespace

bool passes(const Check& c, const Value& v) {
    switch (c.kind) {
    case Check::Kind::None:
        return true;
    case Check::Kind::Whole:
        // The floor comparison refuses fractions: 2.5 differs from its floor 2.
        return v.num >= c.lo && v.num <= c.hi && v.num == std::floor(v.num);
    case Check::Kind::Real:
        return v.num >= c.lo && v.num <= c.hi; // false for NaN
    case Check::Kind::OneOf:
        return listed(c.texts, v.text);
    case Check::Kind::MaxLen:
        return static_cast<double>(utf8Length(v.text)) <= c.hi;
    case Check::Kind::Limited:
        // The check's own lo and hi play no part here; limit applies them afterwards. With lo 1
        // and hi 20, 200 passes and is then cut to 20, while 300 is refused.
        return v.num >= 0 && v.num <= 255 && v.num == std::floor(v.num);
    case Check::Kind::LinkText:
        // Empty text has to be let through here, because isLinkText refuses it.
        return v.text.empty() || isLinkText(v.text);
    }
    return false;
}

Value limit(const Check& c, Value v) {
    // std::clamp requires lo <= hi.
    if (c.kind == Check::Kind::Limited) v.num = std::clamp(v.num, c.lo, c.hi);
    return v;
}

// Accepts a text such as "Filtri: 1 3 Punti: 0 2 ", the last blank included. The lambda eats `t`
// from the front, so the second call starts where the first one stopped.
bool isLinkText(std::string_view t) {
    // The numbers after `head` up to `stop` (or the end): each 0..max, no leading zero, ascending,
    // followed by one blank; at least one. Returns how many, or -1.
    const auto numbers = [&t](std::string_view head, int lo, int max, std::string_view stop) {
        if (t.substr(0, head.size()) != head) return -1;
        t.remove_prefix(head.size());
        int n = 0, last = -1;
        while (!t.empty() && (stop.empty() || t.substr(0, stop.size()) != stop)) {
            std::size_t i = 0;
            int v = 0;
            // Three digits at most keep `v` below 1000; a fourth stands where the blank must be
            // and is refused.
            while (i < t.size() && i < 3 && t[i] >= '0' && t[i] <= '9')
                v = v * 10 + (t[i++] - '0');
            if (i == 0 || i >= t.size() || t[i] != ' ' || (i > 1 && t[0] == '0') || v < lo || v > max ||
                v <= last)
                return -1;
            last = v;
            t.remove_prefix(i + 1);
            ++n;
        }
        return n > 0 ? n : -1;
    };
    constexpr int kFilters = 20;
    const int filters = numbers("Filtri: ", 1, kFilters, "Punti: ");
    // The order matters: the first part must be consumed before the second, and its count bounds
    // the second. Two filters allow points 0 to 2.
    return filters > 0 && numbers("Punti: ", 0, filters, std::string_view()) > 0 && t.empty();
}

// The type behind the cell picks the conversion; the rule matters only for a Variant, which can
// hold either form.
void store(Cell cell, Rule r, const Value& v) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Variant>)
                *p = r == Rule::Text ? Variant(v.text) : Variant(v.num);
            else if constexpr (std::is_same_v<T, Byte>)
                *p = vb::toByte(v.num);
            else if constexpr (std::is_same_v<T, Integer>)
                *p = vb::toInteger(v.num);
            else if constexpr (std::is_same_v<T, Long>)
                *p = vb::toLong(v.num);
            else if constexpr (std::is_same_v<T, Single>)
                *p = vb::toSingle(v.num);
            else
                *p = v.text;
        },
        cell);
}

void copyCell(Cell dst, Cell src) {
    // Copies the value, not the pointer. Both cells must point to the same type, or std::get
    // throws std::bad_variant_access.
    std::visit([&](auto* d) { *d = *std::get<decltype(d)>(src); }, dst);
}

std::string writeValue(Cell cell, Rule r) {
    return std::visit(
        [&](auto* p) -> std::string {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Variant>) {
                // A Variant never set is written as "0" under a numeric rule, and as no text under
                // Text.
                if (p->isEmpty()) return r == Rule::Text ? std::string() : std::string("0");
                if (r == Rule::Text) return p->isNull() ? std::string() : p->toString();
                return vb::storedNumber(p->toDouble()); // a box text reads under the regional settings
            } else if constexpr (std::is_same_v<T, String>) {
                return *p;
            } else if constexpr (std::is_same_v<T, Single>) {
                return vb::storedSingle(*p);
            } else {
                return std::to_string(static_cast<long long>(*p));
            }
        },
        cell);
}

// rowDetail(3, "x", "manca") gives "la riga 3 (x) manca", a fragment to be set into a longer
// message.
std::string rowDetail(int row, const char* name, const std::string& what) {
    return "la riga " + std::to_string(row) + " (" + name + ") " + what;
}

} // namespace sysfile
