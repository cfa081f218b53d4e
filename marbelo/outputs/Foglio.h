#pragma once
// What printing on sheet puts on paper, as text: the prospect of the conditions of a working set,
// line by line, and the places of the columns, three to a printed line. Plain C++; the sheet
// window draws it through the printer.

#include "marbelo/core/Modsist.h"
#include "marbelo/engine/Sviluppo.h"

#include <string>
#include <vector>

namespace marbelo {

// A line of the prospect; `tratto`: before the line ends a horizontal line is drawn under the
// heading of the consecutive patterns.
struct RigaProspetto {
    std::string testo;
    bool tratto = false;
};
// The prospect of `c`, one entry a printed line (an empty text is an empty line).
std::vector<RigaProspetto> prospetto(const Condizioni& c);

// The horizontal line under the patterns' heading, in twips.
inline constexpr int kTrattoX1 = 2900, kTrattoX2 = 5300, kTrattoY = 3600;

// Where column slot 0, 1 or 2 of a line prints its label ("k:") and its numbers, in twips.
struct PostoColonna {
    int etichettaX, numeriX;
};
inline constexpr PostoColonna kPosti[3] = {{520, 1270}, {4020, 4770}, {7520, 8270}};
// A page ends after a line of columns that ends more than this far from the top of the page.
inline constexpr int kFondoPagina = 15200;
// About how many pages `n` columns take, three to a line (for the question before a long print).
std::int64_t pagine_foglio(std::int64_t n);
// The label and the numbers of column k: " 12:" and "1, 5, 7, 9, 12, 20, 21, 30".
std::string etichetta_colonna(std::int64_t k);
std::string numeri_colonna(const Colonna& col);

} // namespace marbelo
