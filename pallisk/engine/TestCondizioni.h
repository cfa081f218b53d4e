#pragma once
// The condition test of a sestina (CondizioniOk): the eight tests of the condition set, each
// skipped while its bounds are not set, the first failure deciding. The pair tests (consecutive
// numbers, interruptions, even differences, distances) look at the six numbers in ascending
// order, whatever order the sestina is stored in: with fixed numbers moved to the front of
// giocati a sestina's numbers are not ascending, and neighbours in that order would count pairs
// that are not neighbours at all.
//
// The test is built once from the condition set; the counts of a sestina are built number by
// number (Conteggi), so the development carries them down its nested loops and adds one number
// a level.

#include "pallisk/core/Module1.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pallisk {

// What the tests count on a set of distinct numbers.
struct Valori {
    int somma = 0;
    int pari = 0;           // even numbers
    int consecutive = 0;    // neighbours (in ascending order) differing by 1
    int differenzePari = 0; // neighbours whose difference is even
    int dmin = 100;         // smallest and largest difference of neighbours
    int dmax = 0;
    std::uint32_t fissi = 0;   // one bit per entry of fissi that is among the numbers
    std::uint64_t sezioni = 0; // per section group, 10 bits: its entries among the numbers
};

// The counts with the numbers themselves, built by adding one number at a time.
struct Conteggi : Valori {
    std::array<int, 6> ordinati{}; // the numbers so far, ascending
    int k = 0;                     // how many
    int ultimoIndice = 0;          // where the last number added went in `ordinati`
};

class TestCondizioni {
  public:
    // With `isCond` false every sestina passes. The set must hold nFissi 0..5 and nSezioni 0..6
    // (controllaValori of the development checks this before a run).
    TestCondizioni(const Condizioni& c, bool isCond);

    bool attivo() const { return attivo_; }

    // Adds `numero` (1..90, not yet among them) to the counts.
    void aggiungi(Conteggi& c, int numero) const;
    // Adds `numero`, larger than every number so far (the largest is `ultimo`), to the values
    // only; with no number so far `ultimo` is 0.
    void aggiungiInCoda(Valori& c, int ultimo, int numero) const;
    // The eight tests on the counts of six numbers.
    bool passa(const Valori& c) const;
    // The test of the six numbers in any order.
    bool CondizioniOk(const std::array<int, 6>& numeri) const;

  private:
    bool attivo_ = false;
    std::uint32_t fissiRichiesti_ = 0;
    bool consOn_ = false, intOn_ = false, sommeOn_ = false, pariOn_ = false, diffPariOn_ = false,
         distOn_ = false;
    std::int64_t consMin_ = 0, consMax_ = 0, intMin_ = 0, intMax_ = 0;
    std::array<std::int64_t, 3> sommaMin_{}, sommaMax_{};
    std::int64_t pariMin_ = 0, pariMax_ = 0, distPariMin_ = 0, distPariMax_ = 0, distMin_ = 0, distMax_ = 0;
    int nSezioni_ = 0;
    std::array<int, 6> sezMin_{}, sezMax_{};
    std::array<std::uint32_t, 91> fissoDi_{};   // by number: the bits of the fissi entries it equals
    std::array<std::uint64_t, 91> sezioneDi_{}; // by number: its count in each group
};

namespace condizioni_detail {

constexpr int kBitSezione = 10;
constexpr std::uint64_t kMascheraSezione = (1u << kBitSezione) - 1;

// A count within a lower bound and an upper bound kept as the conditions store it: fails below
// `min`, or when max x (max - count) is negative (max > 0 and count above it).
inline bool fuori(std::int64_t count, std::int64_t min, std::int64_t max) {
    return count < min || max * (max - count) < 0;
}

} // namespace condizioni_detail

inline void TestCondizioni::aggiungiInCoda(Valori& c, int ultimo, int numero) const {
    const std::size_t v = static_cast<std::size_t>(numero);
    c.somma += numero;
    c.pari += (numero & 1) == 0;
    c.fissi |= fissoDi_[v];
    c.sezioni += sezioneDi_[v];
    if (ultimo > 0) {
        const int d = numero - ultimo;
        c.consecutive += d == 1;
        c.differenzePari += (d & 1) == 0;
        c.dmin = std::min(c.dmin, d);
        c.dmax = std::max(c.dmax, d);
    }
}

inline void TestCondizioni::aggiungi(Conteggi& c, int numero) const {
    const int ultimo = c.k == 0 ? 0 : c.ordinati[static_cast<std::size_t>(c.k - 1)];
    if (numero > ultimo) {
        // The usual case: the number goes last, adding one pair.
        aggiungiInCoda(c, ultimo, numero);
        c.ultimoIndice = c.k;
        c.ordinati[static_cast<std::size_t>(c.k++)] = numero;
        return;
    }
    const std::size_t v = static_cast<std::size_t>(numero);
    c.somma += numero;
    c.pari += (numero & 1) == 0;
    c.fissi |= fissoDi_[v];
    c.sezioni += sezioneDi_[v];
    int j = c.k;
    while (j > 0 && c.ordinati[static_cast<std::size_t>(j - 1)] > numero) {
        c.ordinati[static_cast<std::size_t>(j)] = c.ordinati[static_cast<std::size_t>(j - 1)];
        --j;
    }
    c.ordinati[static_cast<std::size_t>(j)] = numero;
    c.ultimoIndice = j;
    ++c.k;
    c.consecutive = c.differenzePari = 0;
    c.dmin = 100;
    c.dmax = 0;
    for (int q = 1; q < c.k; ++q) {
        const int d = c.ordinati[static_cast<std::size_t>(q)] - c.ordinati[static_cast<std::size_t>(q - 1)];
        c.consecutive += d == 1;
        c.differenzePari += (d & 1) == 0;
        c.dmin = std::min(c.dmin, d);
        c.dmax = std::max(c.dmax, d);
    }
}

inline bool TestCondizioni::passa(const Valori& c) const {
    if (!attivo_) return true;
    // 1: every fixed number present.
    if ((c.fissi & fissiRichiesti_) != fissiRichiesti_) return false;
    // 2, 3: consecutive pairs and interruptions (the other neighbours, all of them differing).
    if (consOn_ && condizioni_detail::fuori(c.consecutive, consMin_, consMax_)) return false;
    if (intOn_ && condizioni_detail::fuori(5 - c.consecutive, intMin_, intMax_)) return false;
    // 4: the sum inside every range that is set.
    if (sommeOn_) {
        for (std::size_t r = 0; r < 3; ++r)
            if (c.somma < sommaMin_[r] || (sommaMax_[r] > 0 && c.somma > sommaMax_[r])) return false;
    }
    // 5: even numbers; the list position 1 means none at all.
    if (pariOn_ && condizioni_detail::fuori(c.pari, pariMin_, pariMax_ - 1)) return false;
    if (pariMax_ == 1 && c.pari > 0) return false;
    // 6: even differences, the same way.
    if (diffPariOn_ && condizioni_detail::fuori(c.differenzePari, distPariMin_, distPariMax_ - 1))
        return false;
    if (distPariMax_ == 1 && c.differenzePari > 0) return false;
    // 7: the smallest and the largest distance of neighbours.
    if (distOn_ && (c.dmin < distMin_ || distMax_ * (distMax_ - c.dmax) < 0)) return false;
    // 8: the section groups.
    for (int g = 0; g < nSezioni_; ++g) {
        const int h = static_cast<int>((c.sezioni >> (condizioni_detail::kBitSezione * g)) &
                                       condizioni_detail::kMascheraSezione);
        const std::size_t gi = static_cast<std::size_t>(g);
        if (h < sezMin_[gi] || (sezMax_[gi] > 0 && h > sezMax_[gi])) return false;
    }
    return true;
}

// CondizioniOk on positions i1..i6 of giocati, as the grid and the print windows ask it.
bool CondizioniOk(const Module1& m, bool isCond, const std::array<int, 6>& posizioni);

} // namespace pallisk
