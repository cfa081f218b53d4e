// Exhaustive search for the smallest radius-1 cover of a small shape.
#pragma once

#include <cstdint>
#include <vector>

#include "covcodes.hpp"

namespace covcodes {

struct ExactResult {
    bool complete = false;      // the whole tree was searched within the node limit
    std::vector<uint32_t> code; // a cover of fewer than `below` words, empty when none was found
    uint64_t nodes = 0;
};

// Looks for a cover with fewer than `below` words by branch and bound: the word 0 is taken
// into the code (the space is transitive, so every code has a translate that holds it), the
// uncovered word with the fewest allowed coverers is branched on, a coverer refused in one
// branch stays refused in the later ones, and a branch ends when the words it still has to
// cover need, pairwise, different new code words (a packing bound) beyond the budget.
// When complete and the code is empty, no cover of fewer than `below` words exists.
ExactResult exactCover(const Shape& s, uint32_t below, uint64_t nodeLimit);

} // namespace covcodes
