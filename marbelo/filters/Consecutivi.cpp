/*
 * Applies the consecutives dialog's rules straight to a Condizioni, with no widget involved. Typed
 * entries and spin steps change cgenmin or cgenmax only when the pair stays in order, and report
 * whether they did. On leaving, cons_spegni only reports what to untick and leaves the working set
 * as it is.
 */
#include "marbelo/filters/Consecutivi.h"

#include "vb/number.h"

#include <cmath>

namespace marbelo {

std::string cons_caption(const Patterns& p, int r) {
    const auto rr = static_cast<std::size_t>(r);
    std::string out = std::to_string(r) + (r < 10 ? ":    " : ":  ");
    for (std::size_t j = 1; j <= 7; ++j) {
        if (j > 1) out += "   ";
        const Integer n = p(j, rr);
        out += n == 0 ? std::string("_") : std::to_string(n);
    }
    // Kept as the box always read: pattern 3 carries one more blank at the end.
    if (r == 3) out += ' ';
    return out;
}

bool cons_digitato(Condizioni& c, bool max, std::string_view text) {
    if (text.empty()) return false;
    // A text with no number reads as 0, which MIN. refuses because it needs more than 0; "2.7" is
    // stored as 2.
    const double v = std::floor(vb::val(text));
    const bool ok = max ? v >= c.cgenmin && v <= 8 : v > 0 && v <= c.cgenmax;
    if (ok) (max ? c.cgenmax : c.cgenmin) = static_cast<Integer>(v);
    return ok;
}

bool cons_su(Condizioni& c, bool max) {
    Integer& v = max ? c.cgenmax : c.cgenmin;
    if (v >= (max ? 8 : c.cgenmax)) return false;
    ++v;
    return true;
}

bool cons_giu(Condizioni& c, bool max) {
    Integer& v = max ? c.cgenmax : c.cgenmin;
    if (v <= (max ? c.cgenmin : 1)) return false;
    --v;
    return true;
}

ConsSpegni cons_spegni(const Condizioni& c) {
    bool anyPattern = false;
    for (std::size_t r = 1; r <= 21; ++r)
        anyPattern = anyPattern || c.pcons(8, r) == 1;
    ConsSpegni s;
    s.ccon = c.ccon == 1 && !anyPattern;
    s.cgon = c.cgon == 1 && c.cgenmin == 1 && c.cgenmax == 8;
    // These are the parts still on once the unticking above is counted, so conson follows the
    // state after it, not before.
    const bool ccon = c.ccon == 1 && !s.ccon, cgon = c.cgon == 1 && !s.cgon;
    s.conson = c.conson == 1 && !ccon && !cgon;
    return s;
}

} // namespace marbelo
