#pragma once
// How a development or a reduction talks to the elaboration window while it runs on the window's
// thread: at its yield points it lets the window handle its events, at most once an interval, and
// then stops at once when the window asks it to (ESCI or the close box).

#include "runctl/runctl.h"

#include <string>

namespace marbelo {

// `yield` lets the window handle its events; `stop` is the window's stop request (stopelab), read
// after every yield; a `yield_interval` of 0 yields at every yield point.
struct ElabControl : runctl::Control<> {};

// How a run ended. A stopped or failed run leaves incompleto as it was (true during a run).
enum class Esito { Completo, Interrotto, ErroreFile };
struct EsitoElab {
    Esito esito = Esito::Completo;
    std::string errore; // ErroreFile: what failed, for the user
};

// The yield points of one run: yields when the interval has passed since the last yield and
// tells whether the window asked to stop.
class Pacer {
  public:
    // The clock is read once every 64 points: most points cost a counter.
    explicit Pacer(const ElabControl& ctl)
        : ctl_(ctl), pacer_(ctl), every_(ctl.yield_interval.count() > 0 ? 64u : 1u) {}
    bool stop() {
        if (!ctl_.yield || !every_() || !pacer_.due()) return false;
        return ctl_.stopped();
    }

  private:
    const ElabControl& ctl_;
    runctl::Pacer pacer_;
    runctl::Every every_;
};

} // namespace marbelo
