/*
 * Checks and steps the fields of a section, reading and writing them in place through campo. Each
 * field is held against its partner: start against end, min against max. Typing, stepping up and
 * stepping down each work out their own bounds, so a changed range has to be changed in all three.
 */
#include "marbelo/filters/Sezioni.h"

#include "vb/number.h"

#include <algorithm>
#include <cmath>

namespace marbelo {

namespace {

Integer& campo(Condizioni& c, int s, SezCampo f) {
    // The enumerator's value is the second index of sez, so renumbering SezCampo would redirect
    // these reads and writes to other fields.
    return c.sez(static_cast<std::size_t>(s), static_cast<std::size_t>(f));
}

} // namespace

bool sez_digitato(Condizioni& c, int s, SezCampo f, std::string_view text) {
    if (text.empty()) return false;
    const double v = std::floor(vb::val(text));
    const int start = campo(c, s, SezCampo::start), end = campo(c, s, SezCampo::end);
    const int min = campo(c, s, SezCampo::min), max = campo(c, s, SezCampo::max);
    bool ok = false;
    switch (f) {
    case SezCampo::start:
        ok = v >= 1 && v <= end;
        break;
    case SezCampo::end:
        ok = v >= start && v <= 32;
        break;
    case SezCampo::min:
        // A text without a number reads as 0, which is a valid min, so the leading character is
        // tested too. The start, max and cons fields refuse such a text by their lower bound of 1.
        ok = text.front() >= '0' && text.front() <= '8' && v <= max;
        break;
    case SezCampo::max:
        ok = v >= 1 && v >= min;
        break;
    case SezCampo::cons:
        ok = v >= 1 && v <= 8;
        break;
    }
    if (ok) campo(c, s, f) = static_cast<Integer>(v);
    return ok;
}

bool sez_su(Condizioni& c, int s, SezCampo f) {
    Integer& v = campo(c, s, f);
    int hi = 8;
    switch (f) {
    case SezCampo::start:
        hi = campo(c, s, SezCampo::end);
        break;
    case SezCampo::end:
        hi = 32;
        break;
    case SezCampo::min:
        hi = campo(c, s, SezCampo::max);
        break;
    case SezCampo::max:
    case SezCampo::cons:
        break;
    }
    if (v >= hi) return false;
    ++v;
    return true;
}

bool sez_giu(Condizioni& c, int s, SezCampo f) {
    Integer& v = campo(c, s, f);
    int lo = 1;
    switch (f) {
    case SezCampo::start:
    case SezCampo::cons:
        break;
    case SezCampo::end:
        lo = campo(c, s, SezCampo::start);
        break;
    case SezCampo::min:
        lo = 0;
        break;
    case SezCampo::max:
        // With a min of 0 the max still stops at 1. The explicit int gives the literal and the
        // Integer field one common type.
        lo = std::max<int>(1, campo(c, s, SezCampo::min));
        break;
    }
    if (v <= lo) return false;
    --v;
    return true;
}

bool sez_spegni(const Condizioni& c) {
    if (c.secenable != 1) return false;
    for (std::size_t s = 1; s <= 6; ++s)
        if (c.sez(s, 6) == 1) return false;
    return true;
}

} // namespace marbelo
