#pragma once
// The guarantee reduction: the starting tables of guarantees 3, 4 and 5 (InitGaranzia, with the
// guarantee-3 construction TerzToSest), the greedy test of a candidate against the kept rows
// (GaranziaOk) and the table of kept rows that grows while memory allows.
//
// A candidate is covered when some kept row shares at least g of its numbers. GaranziaOk keeps,
// in place of a scan of every kept row, the set of the g-subsets of the kept rows (20, 15 or 6 a
// row for g = 3, 4, 5): the candidate is covered exactly when one of its own g-subsets is in the
// set, so the rows kept, and their order, are those of the scan.

#include "pallisk/core/Module1.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace pallisk {

// A row of six positions of giocati, from 1, in the order they are stored.
using RigaPosizioni = std::array<int, 6>;

// Appends to `righe` the guarantee-3 rows of the positions ini..fin (ini <= fin) of n played
// numbers.
void TerzToSest(int ini, int fin, int n, std::vector<RigaPosizioni>& righe);

// The starting table of `garanzia` (3, 4 or 5) for n played numbers and no conditions, as
// positions; with conditions the table starts empty. Guarantee 6 has no table.
std::vector<RigaPosizioni> InitGaranzia(int n, int garanzia);

// The set of the g-subsets (3 <= g <= 5) of the kept rows, over the numbers 1..90.
class Copertura {
  public:
    explicit Copertura(int g);
    int g() const { return g_; }

    // Takes the row's g-subsets; the numbers are distinct, in any order.
    void prendi(const std::array<int, 6>& numeri);
    void prendi(const std::array<Byte, 6>& numeri);
    // Whether a g-subset of the k ascending numbers that holds the one at index j was taken
    // (k from g to 6). Together over the levels of a development this is the whole test: a
    // subset is looked at when its last number is added.
    bool copreConUltimo(const int* ordinati, int k, int j) const;
    // Whether some kept row shares at least g numbers with the six ascending numbers.
    bool copre(const std::array<int, 6>& ordinati) const;

  private:
    // The indexes of a g-subset of the ascending numbers, ascending.
    using Sotto = std::array<std::uint8_t, 5>;
    std::uint32_t rango(const int* ordinati, const Sotto& s) const;
    bool preso(std::uint32_t r) const;
    int g_;
    std::vector<std::uint64_t> bit_;                    // by the subset's rank among the g-subsets of 0..89
    std::array<std::array<std::uint32_t, 90>, 5> rk_{}; // rk_[t][v] = C(v, t + 1)
    // By k (g..6) and j: the g-subsets of k indexes that hold index j; and those of six.
    std::array<std::array<std::vector<Sotto>, 6>, 7> conUltimo_{};
    std::vector<Sotto> tutte_;
};

// Where the table of kept rows gets its memory: asked before it grows to `righe` rows; false
// when they cannot be had.
using Allocatore = std::function<bool(std::size_t righe)>;
// The system's: the rows must fit in three quarters of the memory the system has available.
Allocatore allocatoreDiSistema();

// The kept rows in the model's sestOk (row r is sestOk[r - 1], nSestOk rows), growing by half
// its size at a time from the first 4000 rows.
class TabellaSestine {
  public:
    TabellaSestine(Module1& m, Allocatore alloc);
    // Empties the table and allocates its first rows; false without memory.
    bool inizia();
    // Appends a row; false when the table cannot grow (the row is not appended).
    bool aggiungi(const std::array<Byte, 6>& riga);
    std::size_t righe() const { return m_.sestOk.size(); }
    std::size_t allocate() const { return m_.sestOk.capacity(); }

  private:
    bool cresci(std::size_t righe);
    Module1& m_;
    Allocatore alloc_;
};

// The message of a table that cannot grow.
inline constexpr const char* kMsgRisorse = "Non hai sufficienti risorse per continuare lo sviluppo!";

} // namespace pallisk
