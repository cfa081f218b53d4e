/*
 * Reads a box's text by trimming it, taking the sign and digits, and refusing it if anything is
 * left over.
 */
#include "marbelo/filters/Testo.h"

#include <cstdint>

namespace marbelo {

namespace {

bool blank(char ch) {
    return ch == ' ' || ch == '\t';
}

} // namespace

std::optional<int> numero_letto(std::string_view t) {
    while (!t.empty() && blank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blank(t.back()))
        t.remove_suffix(1);
    bool neg = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    std::int64_t whole = 0;
    std::size_t i = 0, digits = 0;
    // Growth stops once whole reaches 1000000, so a long digit string cannot overflow and is still
    // refused by the 16-bit test.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits)
        if (whole < 1000000) whole = whole * 10 + (t[i] - '0');
    bool fraction = false;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits)
            fraction = fraction || t[i] != '0';
    }
    // Digits on either side of the separator count: ",5" reads as 0 and "5," as 5, but "," alone
    // is refused.
    if (digits == 0 || i != t.size()) return std::nullopt;
    // The whole part towards minus infinity, as the boxes read a fraction.
    const std::int64_t v = neg ? -whole - (fraction ? 1 : 0) : whole;
    if (v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return static_cast<int>(v);
}

} // namespace marbelo
