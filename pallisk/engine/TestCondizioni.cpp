/*
 * Turns a condition set into bounds, switches and tables indexed by number, then judges sestine
 * with them. The constructor does this work once; CondizioniOk adds six numbers one by one to a
 * fresh Conteggi and lets passa decide on the counts. The free function first turns positions of
 * giocati into numbers, and builds a new tester at each call.
 */
#include "pallisk/engine/TestCondizioni.h"

#include <algorithm>

namespace pallisk {

TestCondizioni::TestCondizioni(const Condizioni& c, bool isCond) : attivo_(isCond) {
    if (!attivo_) return;
    const int nFissi = std::clamp<int>(c.nFissi, 0, 5);
    for (int f = 1; f <= nFissi; ++f) {
        fissiRichiesti_ |= 1u << f;
        const int v = c.fissi(static_cast<std::size_t>(f));
        // A fixed number outside 1..90 is in no sestina: the test then always fails.
        if (v >= 1 && v <= 90) fissoDi_[static_cast<std::size_t>(v)] |= 1u << f;
    }
    consMin_ = c.consMin, consMax_ = c.consMax;
    consOn_ = consMin_ > 0 || consMax_ > 0;
    intMin_ = c.intMin, intMax_ = c.intMax;
    intOn_ = intMin_ > 0 || intMax_ > 0;
    std::int64_t somme = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        sommaMin_[r] = c.sommaMin(r + 1);
        sommaMax_[r] = c.sommaMax(r + 1);
        somme += sommaMin_[r] + sommaMax_[r];
    }
    sommeOn_ = somme > 0;
    pariMin_ = c.pariMin, pariMax_ = c.pariMax;
    // The stored maximum is one above the count it allows: 3 means at most two even numbers, 0
    // means no limit. A maximum of 1 leaves this switch off, so passa tests it apart.
    pariOn_ = pariMin_ > 0 || pariMax_ - 1 > 0;
    distPariMin_ = c.distPariMin, distPariMax_ = c.distPariMax;
    diffPariOn_ = distPariMin_ > 0 || distPariMax_ - 1 > 0;
    distMin_ = c.distMin, distMax_ = c.distMax;
    distOn_ = distMin_ > 0 || distMax_ > 0;
    nSezioni_ = std::clamp<int>(c.nSezioni, 0, 6);
    for (int g = 1; g <= nSezioni_; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        sezMin_[gi - 1] = c.sezMin(gi);
        sezMax_[gi - 1] = c.sezMax(gi);
        // The list ends at its first zero. With at most 90 entries a group's count stays below
        // 1024, so its 10 bits never carry into the next group.
        for (std::size_t p = 1; p <= 90; ++p) {
            const Long v = c.sezioni(gi, p);
            if (v == 0) break;
            // An entry is counted once for each time it is listed; one outside 1..90 never matches.
            if (v >= 1 && v <= 90)
                sezioneDi_[static_cast<std::size_t>(v)] += std::uint64_t{1}
                                                           << (condizioni_detail::kBitSezione * (g - 1));
        }
    }
}

bool TestCondizioni::CondizioniOk(const std::array<int, 6>& numeri) const {
    if (!attivo_) return true;
    Conteggi c;
    for (int v : numeri)
        aggiungi(c, v);
    return passa(c);
}

bool CondizioniOk(const Module1& m, bool isCond, const std::array<int, 6>& posizioni) {
    std::array<int, 6> numeri{};
    for (std::size_t k = 0; k < 6; ++k)
        numeri[k] = m.giocati(static_cast<std::size_t>(posizioni[k]));
    return TestCondizioni(m.cond, isCond).CondizioniOk(numeri);
}

} // namespace pallisk
