// The systems of the Lotto scheme library: integral systems (every row of `tipo` numbers out of
// `numeri`) and reduced systems with a guarantee (covering designs: whenever `garanzia` of the
// drawn numbers are among the `numeri` played, some row holds all of them). A row is a list of
// positions 1..numeri in the ascending list of the numbers the player selects.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace schemes {

using Row = std::array<std::uint8_t, 5>; // positions, the first `tipo` used, ascending

constexpr int kMaxRows = 32767; // rows a system may have
constexpr int kMaxReduced = 20; // numbers of the largest reduced system

struct Scheme {
    int numeri = 0;   // numbers to select
    int tipo = 0;     // numbers in a row (2..5)
    int garanzia = 0; // guaranteed class; equal to tipo for an integral system
    std::vector<Row> rows;

    bool integral() const { return garanzia == tipo; }
};

long long binomial(int n, int k);

// Every row of `tipo` positions out of `numeri`, in lexicographic order.
std::vector<Row> integralRows(int numeri, int tipo);

// The largest count of numbers whose integral system of rows of `tipo` fits kMaxRows rows (at
// most 90 numbers).
int largestIntegral(int tipo);

// The (tipo, garanzia) pairs of the reduced systems: terzine, quartine and cinquine, each with
// every guarantee below its row size from the ambo up.
std::vector<std::pair<int, int>> reducedKinds();

// A reduced system of rows of `tipo` out of `numeri` covering every set of `garanzia` positions:
// greedy (the row that covers most sets not covered yet, ties at random), rows left redundant
// removed; the smallest of `tries` runs.
std::vector<Row> generateCover(int numeri, int tipo, int garanzia, int tries, std::mt19937& rng);

// Tries to make a cover smaller: again and again a few of its rows are dropped, the sets left
// uncovered are covered greedily by the rows that cover most of them, and rows left redundant are
// removed; a result no larger than before is kept (so the search moves across equal sizes). Returns
// the smallest cover met, which still covers every set.
std::vector<Row> improveCover(int numeri, int tipo, int garanzia, std::vector<Row> rows, int iterations,
                              std::mt19937& rng);

// Checks a scheme exhaustively: at most kMaxRows rows, each `tipo` distinct ascending positions
// within 1..numeri, no row twice, and every set of `garanzia` positions inside some row. On
// failure returns false and says why.
bool check(const Scheme& s, std::string& why);

// The display name ("Integrale 10 numeri - ambi", "Ridotto 12 numeri - terzine - ambo
// garantito") and the row table name ("i10k2", "r12k3g2").
std::string displayName(const Scheme& s);
std::string tableName(const Scheme& s);
// The file of the reduced system in the data folder: "v12k3g2.txt".
std::string reducedFile(int numeri, int tipo, int garanzia);

// Rows as text, one a line, positions separated by a blank; '#' starts a comment line.
std::string formatRows(const std::vector<Row>& rows, int tipo);
bool parseRows(const std::string& text, int tipo, std::vector<Row>& rows, std::string& why);

} // namespace schemes
