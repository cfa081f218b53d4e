// Simulated annealing for matrix codes: the columns and the syndrome set are
// searched together, the cost being the number of group elements left
// uncovered by a syndrome set of fixed size. Each time the cost reaches 0 the
// least useful syndrome is dropped and the search goes on with one less.
#pragma once

#include <cstdint>
#include <vector>

#include "construct.hpp"

namespace covcodes {

struct AnnealParams {
    int a = 0, b = 0;          // group Z_2^a x Z_3^b
    uint64_t steps = 10000000; // total moves
    uint64_t cycle = 2000000;  // moves per cooling cycle (the temperature restarts at t0)
    double t0 = 0.6, t1 = 0.05;
    double columnRate = 0.01;  // share of moves that change a column
    uint32_t sample = 6;       // syndromes sampled for the one a move takes out
    MatrixCode start;          // a cover of the same group to start from (random columns and a
                               // greedy cover when its syndromes are empty)
    bool fixedColumns = false; // keep the starting columns (a plain search in the syndrome graph)
    uint32_t stopAt = 0;       // stop once this many syndromes suffice
};

// Returns the smallest cover found (syndromes empty when none was found).
// The columns of the result span G unless the shape cannot span it.
MatrixCode annealMatrixCode(const Shape& s, const AnnealParams& p, Rng& rng);

// The same code as a matrix code over a group with one more binary (binary = true) or
// ternary factor: the columns gain a random new digit (keeping them spanning) and every
// syndrome becomes its whole preimage. A search from there can drop syndromes the coarser
// group could not.
MatrixCode liftMatrixCode(const Shape& s, const MatrixCode& m, bool binary, Rng& rng);

} // namespace covcodes
