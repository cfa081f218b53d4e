#pragma once
// How a development talks to its window while it runs on the window's thread.
//
// The run offers the window a yield every 1000 columns (and every 1000 candidates of the
// reduction), and calls `yield` when `yield_interval` has passed since the last call (0: every
// time). Closing the window during a yield sets the model's da_elab, which the run reads after
// every yield: it then stops at once and calls nothing more, so it never draws on a closed
// window.

#include "runctl/runctl.h"
#include "vendaro/core/Module1.h"

#include <functional>
#include <string>

namespace vendaro {

// `yield` lets the window handle its events; `progress(fraction, exact_ends)` draws the progress
// bar (Module1.prog_draw). The run's stop is the model's da_elab, not `stop`.
struct ElabControl : runctl::Control<Single, bool> {
    // The state of the run for lblmsg: "Condizionamento in corso...", "Riduzione in corso...".
    std::function<void(const std::string& text)> message;
    // The enumeration is complete: the texts of lblcolin and lblcolout.
    std::function<void(const std::string& colin, const std::string& colout)> developed;
    // Takes the elaborated snapshot of a completed run; empty: Module1::cond_snap. The window
    // reads its team lists first.
    std::function<void()> snapshot;
};

} // namespace vendaro
