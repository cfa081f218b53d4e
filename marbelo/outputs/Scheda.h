#pragma once
// What printing on the Totogol slip puts where: the place of each number's mark, the columns of
// the next single slip of a range, and the list lines of the printed columns. Plain C++.

#include "marbelo/engine/Sviluppo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace marbelo {

inline constexpr int kSlotScheda = 6;                  // columns a slip holds
inline constexpr int kTestataX = 2000, kTestataY = 10; // the heading picture
inline constexpr int kNumeroX = 4600;                  // the number of the slip's first column
// Printing a range that makes more pages or slips than this asks first.
inline constexpr std::int64_t kMoltePagine = 3000;

// The top-left corner, in twips, of the mark of number n (1..32) of the column in slot k (1..6),
// with the corrections of "mbprint.ini".
struct Punto {
    int x = 0, y = 0;
    bool operator==(const Punto&) const = default;
};
Punto segno_scheda(int n, int slot, int xcorr, int ycorr);

// A slip: its first column's number and its columns (number and numbers), at most 6.
struct Schedina {
    std::int64_t prima = 0;
    std::vector<std::pair<std::int64_t, Colonna>> colonne;
};
// The next single slip of the range first..last from column `puntatore` of the work file: up to 6
// columns; the pointer moves past them and back to `first` after the range's last column or the
// file's. False with `errore` set when the file cannot be read or holds a bad column.
bool prossima_scheda(const std::string& path, std::int64_t& puntatore, std::int64_t first, std::int64_t last,
                     Schedina& out, std::string& errore);
// The list line of a printed column: " 12:   1,5,7,9,12,20,21,30".
std::string riga_scheda(std::int64_t k, const Colonna& col);

} // namespace marbelo
