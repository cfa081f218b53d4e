#pragma once
// The settings of a filter of admitted counts: one box a count (1 when the count is admitted)
// and the filter's switch, as the twin windows of parallel and opposite pairs keep them.

namespace filters {

// The reset: no count admitted and the filter off.
template <class Counts, class Flag> void clearCounts(Counts& counts, Flag& on) {
    counts.fill(0);
    on = 0;
}

// On closing: a filter that admits no count is switched off.
template <class Counts, class Flag> void offWithoutCounts(const Counts& counts, Flag& on) {
    for (const auto& v : counts)
        if (v == 1) return;
    on = 0;
}

} // namespace filters
