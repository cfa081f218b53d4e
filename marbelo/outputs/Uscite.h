#pragma once
// What the outputs read from the work file "last.tpr": its columns, each checked before it is
// used (8 lines, each a number of 1 to 32, ascending), the checking against the 8 winning numbers,
// the statistics of the numbers and of the left and right halves, the count of the columns and
// the lines of the on-screen lists. Plain C++; long reads yield through the run control.

#include "marbelo/core/WorkFile.h"
#include "marbelo/engine/ElabControl.h"
#include "marbelo/engine/Sviluppo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace marbelo {

// The columns of a work file after its line "SIS", in file order.
class LettoreColonne {
  public:
    explicit LettoreColonne(const std::string& path);
    enum class Esito { Letta, Fine, Errore };
    // The next column (Letta). Fine at the end of the file, at a line "0" (no column of the program's
    // holds one) or before an incomplete last column; Errore for anything else that is no number
    // of 1 to 32 in ascending order, or a file that cannot be read or has no "SIS".
    Esito next(Colonna& col);
    std::int64_t lette() const { return lette_; }
    const std::string& errore() const { return errore_; }

  private:
    Esito fallita(const std::string& detail);
    LineReader in_;
    std::int64_t lette_ = 0;
    std::string errore_;
    bool iniziato_ = false;
};

// The checking: the columns with 6, 7 and 8 of the winning numbers, counted, and each one handed
// on with its number in the file as it is found.
struct Vincente {
    std::int64_t ncol = 0;
    int punti = 0;
};
struct EsitoSpoglio {
    std::int64_t npt8 = 0, npt7 = 0, npt6 = 0;
    std::int64_t colonne = 0; // examined
    bool interrotto = false;
    std::string errore; // a file that cannot be read or holds a bad column: for the user
};
// `vincenti`: bit k - 1 set for each winning number k (8 of them).
EsitoSpoglio spoglio(const std::string& path, std::uint32_t vincenti, const ElabControl& ctl,
                     const std::function<void(const Vincente&)>& trovata = {});

// The statistics: occurrences of each number, columns by how many of their numbers are 1 to 16,
// the number of columns; all 64-bit, so the largest system (10 518 300 columns) counts exactly.
struct EsitoStatistiche {
    std::array<std::int64_t, 33> occorr{}; // entries 1..32
    std::array<std::int64_t, 9> sxdx{};    // entry k: columns with k numbers of 1 to 16
    std::int64_t ncolfile = 0;
    bool interrotto = false;
    std::string errore;
};
EsitoStatistiche statistiche(const std::string& path, const ElabControl& ctl);
// `count` of `total` as a whole percentage, rounded to the nearest (a half to the even one); 0
// when there is no column.
int percento(std::int64_t count, std::int64_t total);

// The columns of a work file, as the print window counts them; -1 with `errore` set when the
// file cannot be read or holds a bad column.
std::int64_t conta_colonne(const std::string& path, const ElabControl& ctl, std::string& errore);

// The print range: one step of its first (da) or last (a) column, within 1..a and da..n; true
// when it stepped.
bool intervallo_passo(std::int64_t& da, std::int64_t& a, std::int64_t n, bool ultima, bool up);
// The columns first..last (1-based) of a work file, in order; false with `errore` set when the
// file cannot be read or holds a bad column before the last one wanted.
bool leggi_intervallo(const std::string& path, std::int64_t first, std::int64_t last,
                      const std::function<void(std::int64_t k, const Colonna&)>& colonna,
                      std::string& errore);

// A winning column's line: "Col. 12" then 15 - 2 x (its digits) blanks (none from 8 digits on),
// then "pt. 7".
std::string riga_spoglio(const Vincente& v);
// A column's line in the on-screen list: a blank, k with its sign blank, a colon, the blanks of
// 12 / (the length of k with its sign blank) rounded to the nearest (a half to the even), then
// each number followed by two blanks.
std::string riga_schermo(std::int64_t k, const Colonna& col);

} // namespace marbelo
