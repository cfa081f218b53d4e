/*
 * Edits the even and odd limits through one box identifier, which valore turns into the member to
 * change. Typing checks a new value against its partner limit, and the spin steps work out a bound
 * from the same partners. pd_spegni then reads the result on leaving and reports the switches to
 * untick without changing them.
 */
#include "marbelo/filters/PariDispari.h"

#include "vb/number.h"

#include <cmath>

namespace marbelo {

namespace {

// Returns a reference, so callers read and write the member in place. The dispcons case leaves the
// switch so that the function ends in a return on each path.
Integer& valore(Condizioni& c, PdCasella b) {
    switch (b) {
    case PdCasella::parimin:
        return c.parimin;
    case PdCasella::parimax:
        return c.parimax;
    case PdCasella::dispmin:
        return c.dispmin;
    case PdCasella::dispmax:
        return c.dispmax;
    case PdCasella::paricons:
        return c.paricons;
    case PdCasella::dispcons:
        break;
    }
    return c.dispcons;
}

bool conteggio(PdCasella b) {
    return b != PdCasella::paricons && b != PdCasella::dispcons;
}

} // namespace

bool pd_digitato(Condizioni& c, PdCasella b, std::string_view text) {
    if (text.empty()) return false;
    const char first = text.front();
    // A leading blank, sign or letter is refused here, before the text is read as a number; run
    // boxes refuse a leading 0 as well.
    if (first < (conteggio(b) ? '0' : '1') || first > '8') return false;
    const double v = std::floor(vb::val(text));
    bool ok = true;
    switch (b) {
    case PdCasella::parimin:
        ok = v <= c.parimax;
        break;
    case PdCasella::parimax:
        ok = v >= c.parimin;
        break;
    case PdCasella::dispmin:
        ok = v <= c.dispmax;
        break;
    case PdCasella::dispmax:
        ok = v >= c.dispmin;
        break;
    case PdCasella::paricons:
    case PdCasella::dispcons:
        break;
    }
    if (!ok) return false;
    valore(c, b) = static_cast<Integer>(v);
    return true;
}

void pd_su(Condizioni& c, PdCasella b) {
    Integer& v = valore(c, b);
    // The 8 stands for both maximums. A minimum stops at its own maximum, and a run limit stops at
    // the maximum count of its kind: with parimax 5, paricons steps no higher than 5.
    int hi = 8;
    switch (b) {
    case PdCasella::parimin:
        hi = c.parimax;
        break;
    case PdCasella::dispmin:
        hi = c.dispmax;
        break;
    case PdCasella::paricons:
        hi = c.parimax;
        break;
    case PdCasella::dispcons:
        hi = c.dispmax;
        break;
    case PdCasella::parimax:
    case PdCasella::dispmax:
        break;
    }
    if (v < hi) ++v;
}

void pd_giu(Condizioni& c, PdCasella b) {
    Integer& v = valore(c, b);
    int lo = 0;
    switch (b) {
    case PdCasella::parimax:
        lo = c.parimin;
        break;
    // The odd maximum stops at 1 even when the odd minimum is 0 (a typed 0 is still taken).
    case PdCasella::dispmax:
        lo = c.dispmin > 1 ? c.dispmin : 1;
        break;
    case PdCasella::paricons:
    case PdCasella::dispcons:
        lo = 1;
        break;
    case PdCasella::parimin:
    case PdCasella::dispmin:
        break;
    }
    // A value already at or under the bound stays put, so a dispmax of 0 is not raised to 1.
    if (v > lo) --v;
}

PdSpegni pd_spegni(const Condizioni& c) {
    PdSpegni s;
    s.limiti = c.pdlimen == 1 && c.parimin == 0 && c.parimax == 8 && c.dispmin == 0 && c.dispmax == 8;
    s.consec = c.pdconsen == 1 && c.paricons == 8 && c.dispcons == 8;
    // With limits 0, 8, 0, 8 ticked and the runs part off, limiti is true, lim is false, and
    // abilita follows as true.
    const bool lim = c.pdlimen == 1 && !s.limiti;
    const bool cons = c.pdconsen == 1 && !s.consec;
    s.abilita = c.pdenable == 1 && !lim && !cons;
    return s;
}

} // namespace marbelo
