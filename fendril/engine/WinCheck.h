#pragma once
// The win check of a developed play against one draw: how many numbers of each developed row were
// drawn on each chosen wheel and the prize classes that hit gives, restricted to the classes the
// play has a stake on. Also the draw boxes' rules, the file that keeps the last typed draw and
// the draw dates of the archive. No windows, no money: the stakes only choose the classes.

#include "fendril/engine/Development.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fendril {

// Archive wheels k = 1..10 in archive order; a draw holds five numbers per wheel, box
// 5(k - 1) + p for position p = 0..4.
inline constexpr int kDrawWheels = 10;
inline constexpr int kDrawBoxes = 50;
inline constexpr const char* kDrawWheelNames[kDrawWheels] = {
    "Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino", "Venezia"};

// The classes the play has a stake on.
struct StakeFlags {
    bool estratto = false;
    bool ambo = false;
    bool terno = false;
    bool quaterna = false;
    bool cinquina = false;
};

using DrawNumbers = std::array<std::uint8_t, kDrawBoxes>;
using DrawTexts = std::array<std::string, kDrawBoxes>;

// How many of the first `giocata` numbers of `row` are among the five drawn on a wheel.
int countHits(const PlayRow& row, int giocata, const std::uint8_t* wheelDraw);

// The prize list for `hits` hit numbers, e.g. "1 terno, 3 ambi, 3 estratti" for three hits
// with every stake; empty when no staked class is hit.
std::string prizeText(int hits, const StakeFlags& stakes);

struct WinLine {
    int wheel = 0;         // archive wheel 1..10
    std::string vincita;   // the prize list
    std::int32_t riga = 0; // 1-based position of the developed row
};

// The win lines, wheel by wheel from Bari to Venezia, within a wheel in development order.
std::vector<WinLine> checkWins(const std::vector<PlayRow>& rows, int giocata, const StakeFlags& stakes,
                               const DrawNumbers& draw, const std::array<bool, kDrawWheels>& chosen);

inline constexpr const char* kVinciteFile = "vincite.mdb";

// Writes the win lines into table `vincita` of "vincite.mdb" at `percorso`, emptied first by its
// stored query `query1`; RUOTA is the wheel's name. Throws db::Error.
void writeWins(const std::string& percorso, const std::vector<WinLine>& lines);

// The value of a draw box: numeric, rounded half to even, 1..90; nothing otherwise.
std::optional<std::uint8_t> boxValue(const std::string& text);

// What is wrong with the typed draw: the first invalid box (emptied and focused by the window),
// or a wheel holding the same number twice.
struct DrawFault {
    enum class Kind { Range, Duplicate } kind = Kind::Range;
    int box = -1;  // Range: box 0..49
    int wheel = 0; // Duplicate: archive wheel 1..10
    std::string message() const;
};

// Validates the chosen wheels (the check) or, with `all`, every box first and then every wheel
// (saving). On success `values` holds the numbers of the validated boxes.
std::optional<DrawFault> validateDraw(const DrawTexts& texts, const std::array<bool, kDrawWheels>& chosen,
                                      bool all, DrawNumbers& values);

// "tnum.rnd": 50 records of 2 characters, left-aligned and padded with a blank; a text that is
// not numeric or below zero is kept as "0 ". A missing file or a non-numeric record reads "0".
void writeLastDraw(const std::string& path, const DrawTexts& texts);
DrawTexts readLastDraw(const std::string& path);

// A draw date typed by the user, day/month/year with '/', '-' or '.' between; a two-digit year
// 30..99 is 19xx, 00..29 is 20xx. A null date when it is no calendar date.
QDate parseDrawDate(const std::string& text);

enum class SaveResult { Saved, DatePresent };
// Adds the draw to table `lotto` of the archive at `percorso`, unless a draw of the same date
// (compared as dates, whatever form the date was typed in) is already there. Throws db::Error.
SaveResult saveDraw(const std::string& percorso, const QDate& data, const DrawNumbers& values);

} // namespace fendril
