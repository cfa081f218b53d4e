#pragma once
// The random choice of numbers for the board, without widgets: the checks of its three boxes and
// the draw of distinct numbers within a range.

#include <QString>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace pallisk {

// The value of a two-digit box: its digits as a number; an empty box counts as 0.
int valoreCasella(const QString& text);
// Whether the box's text is a number (an empty box is not).
bool casellaNumerica(const QString& text);

// Whether the range low..high holds fewer than `count` numbers.
inline bool intervalloCorto(int count, int low, int high) {
    return high + 1 < low + count;
}

// What the count box's check does when it loses the focus.
enum class EsitoConteggio {
    Valido,      // enables "&OK"
    NonNumerico, // disables "&OK" and both range boxes
    Svuota,      // empties the box and keeps the focus there
};
EsitoConteggio controllaConteggio(const QString& count, int low, int high);
// Whether the lowest and the highest box refuse their value (then set back to 1 and 90).
bool minimoRifiutato(int count, int low, int high);
bool massimoRifiutato(int count, int low, int high);

// The generator of the draws: seeded from the clock for every draw, unless a fixed seed was set
// (tests); std::nullopt goes back to the clock.
void fissaSemeCasuale(std::optional<std::uint32_t> seed);
std::mt19937 generatoreCasuale();

// Draws `count` distinct numbers of low..high in draw order, each the whole part of
// (high - low + 1) * r + low for a uniform r in [0, 1). A count below 1 draws nothing; a range
// too short for the count (or outside 1..90) draws nothing, so the loop always ends.
std::vector<int> estraiCasuali(int count, int low, int high, std::mt19937& rng);

} // namespace pallisk
