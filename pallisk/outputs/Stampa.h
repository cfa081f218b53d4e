#pragma once
// What the two print windows share: the sestine they print, numbered from 1, from the development
// on screen or from a development file ".svi", and the range boxes "Da:" and "A:".

#include "pallisk/core/DevelopmentFile.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pallisk {

// The sestine a print window lists and prints: row k (from 0) as its number and its six numbers
// in shown order. The development on screen numbers its rows 1..n; a file gives each row's own
// Sestina, which may leave gaps.
struct RigheStampa {
    long long n = 0;
    std::function<std::array<int, 6>(long long k)> riga;
    std::function<long long(long long k)> numero;
};

// The rows of the development on screen: row k is sestina k + 1, computed when asked for (an
// integral development is never stored).
RigheStampa righeSchermo(const RigheSviluppo& righe);
// The rows of a development file in table order. Throws db::Error when the file cannot be read
// (missing, wrong password, no table Sviluppo).
RigheStampa righeFile(const std::string& path, const std::string& connect);

// The text of a sestina: its numbers in plain decimal joined by single blanks.
std::string testoRiga(const std::array<int, 6>& numeri);
// A whole number with the digit groups of the locale ("###,###,###"); 0 gives an empty text.
std::string migliaia(long long n);

// The whole number a box holds (blanks and the mask's "_" around it skipped), none when it holds
// no number.
std::optional<long long> valoreCasella(const std::string& testo);

// What leaving "Da:" makes of it, given "A:": above "A:" it takes "A:", 0 or empty becomes 1,
// then its plain value. A text without a number that no step mends stays as it is.
std::string lasciaDa(const std::string& da, const std::string& a);
// What leaving "A:" makes of it: below "Da:" (an empty "A:" counts as 0) it takes "Da:", above
// `stampaA` it takes `stampaA`, then its plain value.
std::string lasciaA(const std::string& a, const std::string& da, long long stampaA);

// A print range accepted for `conteggio` sestine: both boxes hold numbers, 1 <= da <= a <=
// conteggio. None when it is refused.
struct Intervallo {
    long long da = 0;
    long long a = 0;
    long long quante() const { return a - da + 1; }
};
std::optional<Intervallo> intervalloAccettato(const std::string& da, const std::string& a,
                                              long long conteggio);

// The warning of a refused range.
inline constexpr const char* kIntervalloErrato =
    "C'è stato un errore nell'impostazione dell'intervallo di stampa delle colonne. "
    "Saranno ripristinati i vecchi valori.";

// Above this many slips or report pages the windows ask before printing.
inline constexpr long long kMoltePagine = 2000;

} // namespace pallisk
