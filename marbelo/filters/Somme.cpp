/*
 * Keeps the sum ranges in order while they are typed or stepped, and works out the extreme sums of
 * the current selection. In somme, row 1 holds the minimums, row 2 the maximums and row 3 the
 * active switches.
 */
#include "marbelo/filters/Somme.h"

#include "marbelo/filters/Testo.h"

namespace marbelo {

namespace {

Integer& campo(Condizioni& c, int r, bool max) {
    return c.somme(max ? 2 : 1, static_cast<std::size_t>(r));
}

} // namespace

bool somme_digitato(Condizioni& c, int r, bool max, std::string_view text) {
    const std::optional<int> v = numero_letto(text);
    if (!v) return false;
    const bool ok = max ? *v >= campo(c, r, false) && *v <= 528 : *v >= 36 && *v <= campo(c, r, true);
    if (ok) campo(c, r, max) = static_cast<Integer>(*v);
    return ok;
}

void somme_su(Condizioni& c, int r, bool max) {
    Integer& v = campo(c, r, max);
    // Typing admits a max up to 528, but stepping up ends at 228: a typed 300 ignores this step
    // and still goes down to 299.
    if (v < (max ? 228 : campo(c, r, true))) ++v;
}

void somme_giu(Condizioni& c, int r, bool max) {
    Integer& v = campo(c, r, max);
    if (v > (max ? campo(c, r, false) : 36)) --v;
}

SommeRilevate somme_rilevate(const Modsist& m) {
    SommeRilevate s;
    if (m.nsegni < 8) return s;
    const auto n = static_cast<std::size_t>(m.nsegni);
    for (std::size_t k = 1; k <= 8; ++k) {
        s.min += m.lsegni(k);
        // Takes the last eight entries, so lsegni must be ascending: with 10 numbers selected,
        // entries 3 to 10.
        s.max += m.lsegni(n - 8 + k);
    }
    return s;
}

bool somme_spegni(const Condizioni& c) {
    if (c.sumenable != 1) return false;
    for (std::size_t r = 1; r <= 5; ++r)
        if (c.somme(3, r) == 1) return false;
    return true;
}

bool somme_max_prima(const Condizioni& attuale, int r, int minSalvato) {
    return minSalvato > attuale.somme(2, static_cast<std::size_t>(r));
}

} // namespace marbelo
