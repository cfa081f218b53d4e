// Constructions of mixed binary/ternary radius-1 covering codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "covcodes.hpp"
#include "search.hpp"

namespace covcodes {

// A code given by the matrix method: the group G = Z_2^a x Z_3^b, a column of
// G for every coordinate (binary coordinates take elements of the Z_2^a part,
// ternary ones elements of the Z_3^b part) and a set S of syndromes. The
// code is every word whose syndrome (the sum of digit * column) lies in S;
// it has covering radius 1 when S + {0, +-columns} is the whole of G.
struct MatrixCode {
    SmallGroup group;
    std::vector<uint32_t> columns;   // one per coordinate
    std::vector<uint32_t> syndromes; // S
};

// The connection set of the Cayley graph: the columns (negatives are added
// by cayleyGraph).
BallGraph syndromeGraph(const MatrixCode& m);
bool columnsSpan(const Shape& s, const MatrixCode& m);
// |S| * |space| / |G| when the columns span G.
uint64_t matrixCodeSize(const Shape& s, const MatrixCode& m);
std::vector<uint32_t> expandMatrixCode(const Shape& s, const MatrixCode& m);

struct MatrixSearch {
    int a = 0, b = 0;
    int trials = 20;             // random column sets
    int climbs = 50;             // single-column changes tried on the best set
    uint64_t innerSteps = 50000; // tabu moves per syndrome search
    uint32_t tenure = 4;
};

// Searches columns and syndromes for the given group; returns the best found
// (syndromes empty when nothing was found).
MatrixCode searchMatrixCode(const Shape& s, const MatrixSearch& p, Rng& rng);

// Derived codes. Every result is a cover of the target shape; callers drop
// redundant words afterwards.
// Delete coordinate i.
std::vector<uint32_t> projectCode(const Shape& s, const std::vector<uint32_t>& code, int i, Shape& out);
// Turn ternary coordinate i into a binary one (it becomes the last binary
// coordinate) by sending the symbols to map[0], map[1], map[2] in {0, 1}
// (two of them equal).
std::vector<uint32_t> mergeCode(const Shape& s, const std::vector<uint32_t>& code, int i, const int map[3],
                                Shape& out);
// Replace binary coordinates i < j by one ternary coordinate (the first one):
// the pairs (x_i, x_j) are sent to 0, 1, 2 by pairMap[2 * x_i + x_j], with
// pairMap a permutation of {0, 1, 1, 2} in which the pairs sent to 0 and 2 are
// complementary.
std::vector<uint32_t> pairCode(const Shape& s, const std::vector<uint32_t>& code, int i, int j,
                               const int pairMap[4], Shape& out);
// Add a free coordinate (all symbols), binary (as the last binary one) or
// ternary (as the last one).
std::vector<uint32_t> extendCode(const Shape& s, const std::vector<uint32_t>& code, bool ternary, Shape& out);

// dropRedundant for the Hamming space of a shape without building its graph;
// words are scanned in the given order.
std::vector<uint32_t> dropRedundantWords(const Shape& s, const std::vector<uint32_t>& code);

} // namespace covcodes
