#pragma once
// The development of a play: each row of the chosen system's row table names positions in the
// ascending list of the selected numbers (Compattati); the developed row holds the numbers at
// those positions. The rows go into table `tsw` of the work database in row-table order.

#include "fendril/core/Module1.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace db {
class Database;
}

namespace fendril {

// A failure of the development, its description in Italian, ready to be shown.
class DevelopmentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using PlayRow = std::array<std::uint8_t, 5>; // the first `tipo` entries used

inline constexpr std::int32_t kMaxDevelopedRows = 32767;

// The positions of the first `s.righe` rows of the row table `s.nome_tab` of the open library,
// in stored order. Throws DevelopmentError when the system declares no rows or more than 32767,
// the table or one of its fields pos1 .. pos<tipo> is missing, it holds fewer rows, or a position
// is no whole number.
std::vector<PlayRow> readSchemeRows(db::Database& library, const Sistema& s);

// The developed rows: position p of a row gives the p-th smallest selected number,
// compattati[p - 1]. Throws DevelopmentError for a position outside 1..s.numeri, which names no
// selected number.
std::vector<PlayRow> developRows(const std::vector<PlayRow>& positions, const Sistema& s,
                                 const std::array<std::uint8_t, 90>& compattati);

// The whole development for the program folder `percorso`: reads the scheme, develops it and
// writes `tsw` afresh (emptied by `query1`, then the rows, in one transaction). On any failure
// `tsw` is left empty and DevelopmentError describes it.
void develop(const std::string& percorso, const Sistema& s, const std::array<std::uint8_t, 90>& compattati);

} // namespace fendril
