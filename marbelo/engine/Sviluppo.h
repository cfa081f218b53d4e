#pragma once
// The development: every 8-number column of the selected numbers in lexicographic order, in
// blocks of 2000, each block conditioned and its surviving columns appended to "last.tpr" after
// the conditions header.

#include "marbelo/core/Modsist.h"
#include "marbelo/engine/ElabControl.h"

#include <array>
#include <cstdint>

namespace marbelo {

using Colonna = std::array<std::uint8_t, 8>; // eight numbers 1..32, ascending

// True when x is odd.
bool dispari(int x);

// The enabled conditions of a working set, prepared for testing columns. A column survives only
// when it passes every enabled test; the tests are independent, so the order in which they are
// applied does not change which columns survive.
class Condiziona {
  public:
    // `lfisse`/`nfisse`: the fixed numbers that are also selected.
    Condiziona(const Condizioni& c, const Arr<Integer, 7>& lfisse, Integer nfisse);
    bool passa(const Colonna& col) const;

  private:
    bool consecutive(const Colonna& col) const;
    bool paridispari(const Colonna& col) const;
    bool sezioni(std::uint32_t mask) const;
    bool filtri(std::uint32_t mask) const;
    bool somme(const Colonna& col) const;
    bool distanze(const Colonna& col) const;

    bool fix_ = false, cons_ = false, ccon_ = false, cgon_ = false;
    bool pd_ = false, pdlim_ = false, pdcons_ = false;
    bool sec_ = false, filt_ = false, sum_ = false, par_ = false, simm_ = false, dist_ = false;
    std::uint32_t fixmask_ = 0;
    int nexcl_ = 0;
    std::array<std::uint32_t, 21> excluded_{}; // the excluded patterns, 3 bits a run length
    int cgenmin_ = 1, cgenmax_ = 8;
    int parimin_ = 0, parimax_ = 8, dispmin_ = 0, dispmax_ = 8, paricons_ = 8, dispcons_ = 8;
    struct Sezione {
        std::uint32_t mask;
        int min, max, run;
    };
    int nsez_ = 0;
    std::array<Sezione, 6> sez_{};
    struct Filtro {
        std::uint32_t mask;
        bool whole;           // eight numbers and delfilt: a column equal to it is deleted
        std::uint8_t ammessi; // bit h: h hits admitted
    };
    int nfilt_ = 0;
    std::array<Filtro, 5> filt_list_{};
    int nsum_ = 0;
    std::array<std::array<int, 2>, 5> sum_list_{};
    std::uint8_t par_ok_ = 0, simm_ok_ = 0; // bit P: P pairs admitted
    struct Distanza {
        int from, to;
        std::uint32_t ok; // bit d: distance d admitted
    };
    int ndist_ = 0;
    std::array<Distanza, 6> dist_list_{};
};

// The development with conditioning of the working set into "last.tpr" (sviluppo): the header,
// then the surviving columns; colfin counts the columns written. A stop request leaves the header
// and the blocks already written; a file error ends the run with ErroreFile.
EsitoElab sviluppo(Modsist& m, const ElabControl& ctl);

} // namespace marbelo
