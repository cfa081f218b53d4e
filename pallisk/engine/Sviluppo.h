#pragma once
// The development of the played numbers into sestine, without widgets. Three cases:
// - integral (guarantee 6, no condition but fixed numbers): nothing is enumerated; the rows are
//   the first nIntegrale ranks (the board puts the fixed numbers first), found by unranking;
// - guarantee 3 without conditions: the starting table is the development;
// - every other case: all C(n, 6) sestine in lexicographic order of positions, each through the
//   condition test and then the greedy guarantee test; the survivors are appended to sestOk.
//
// The enumeration carries the counts of the condition test down its nested loops, one number a
// level, and looks a subset of the guarantee up when its last number is added: a prefix that is
// already covered is skipped whole, and after a kept row the rest of the prefix of g positions it
// shares is skipped (every candidate there shares those g numbers with it). The rows kept and
// their order are those of testing every candidate against every kept row. The run yields to
// its window and reports its progress through a runctl::Control, at most once per interval.

#include "pallisk/core/Module1.h"
#include "pallisk/engine/Garanzia.h"
#include "pallisk/engine/TestCondizioni.h"
#include "runctl/runctl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pallisk {

enum class Caso { Integrale, Tabella, Enumerazione };
// The case of a run with `garanzia` and the condition set's condTot and nFissi.
Caso casoDi(int garanzia, Long condTot, Long nFissi);

// An empty text when the model can be developed with `garanzia`, else the message that refuses
// the run: every value that indexes a table is checked first.
std::string controllaValori(const Module1& m, int garanzia);

enum class Fine {
    Finito,       // the development is complete
    Fermato,      // the window asked the run to stop
    SenzaMemoria, // the table of kept rows could not grow (kMsgRisorse)
    Rifiutato,    // a value of the model is not valid (the message says which)
};

// What a run hands its window at each yield: the sestine examined and kept so far.
using Controllo = runctl::Control<std::int64_t, std::int64_t>;

struct EsitoSviluppo {
    Fine fine = Fine::Finito;
    std::int64_t esaminate = 0; // candidates enumerated (0 unless enumerating)
    std::int64_t tenute = 0;    // rows of sestOk (for the integral case, nIntegrale)
};

class Sviluppo {
  public:
    explicit Sviluppo(Module1& m, Allocatore alloc = allocatoreDiSistema());
    ~Sviluppo();

    // The steps before the run: checks the values, sets garanzia, nIntegrale and isCond, empties
    // sestOk and, with conditions or a guarantee below 6, prepares the starting table there.
    // Finito when the run can go on; else Rifiutato (messaggio()) or SenzaMemoria.
    Fine prepara(int garanzia);
    // The case prepared, C(nGiocati, 6), whether conditions are set.
    Caso caso() const { return caso_; }
    std::int64_t c6() const { return c6_; }
    bool isCond() const { return isCond_; }
    const std::string& messaggio() const { return messaggio_; }

    // Runs the prepared case. totSestine follows the rows kept while the run goes on.
    EsitoSviluppo esegui(const Controllo& ctl);

  private:
    struct Motore;
    Module1& m_;
    Allocatore alloc_;
    Caso caso_ = Caso::Integrale;
    std::int64_t c6_ = 0;
    bool isCond_ = false;
    std::string messaggio_;
    std::unique_ptr<TabellaSestine> tabella_;
};

// The text of a development's row r (0-based) as the grid lists it: the six numbers in stored
// order, one blank between them. An integral development gives rank r + 1 of the played
// numbers; the others row r + 1 of sestOk.
std::array<int, 6> rigaSviluppo(const Module1& m, bool integrale, std::int64_t r);

} // namespace pallisk
