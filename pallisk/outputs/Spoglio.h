#pragma once
// Checking a development against a draw: the rules of the checking window's boxes and the query
// that scores every sestina of a ".svi" file.

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <string>

namespace pallisk {

// The date of a "dd/mm/yy" text; a two-digit year yy is 20yy up to 29 and 19yy from 30 on.
// Empty for a text that is no date.
std::optional<QDate> dataSpoglio(const QString& testo);

// The boxes of the checking window: 1..6 the numbers, 7 the jolly, 0 for no choice.
using CaselleSpoglio = std::array<int, 8>; // index 0 unused

// The first box without a choice, 1..7; 0 when all are chosen.
int primaVuota(const CaselleSpoglio& c);
// The six numbers of boxes 1..6 ascending, the jolly left in box 7.
CaselleSpoglio ordinate(CaselleSpoglio c);
// After ordinate: the box to mend when two numbers are equal (the second of the pair, 2..6) or
// the jolly equals one of the six (7); 0 when the draw is sound.
int caselleDoppie(const CaselleSpoglio& c);

// The score query over table Sviluppo: columns numero (the sestina's row), Sestine (its numbers
// joined by blanks) and Punteggio (the hits, followed by " + jolly" when the jolly is among its
// numbers); ordered 6, 5 + jolly, 5, 4 + jolly, 4 ... 0 and equal scores by row. It takes seven
// bound values: the six winning numbers, then the jolly.
std::string sorgenteSpoglio();

} // namespace pallisk
