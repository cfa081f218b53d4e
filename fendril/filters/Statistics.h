#pragma once
// The statistics of one number over a range of draws, wheel by wheel, with the automatic fills'
// own definitions: the current delay counts the draws of the range after the number's latest
// draw on the wheel (all of them when it was never drawn there), the largest delay is the fills'
// largest gap between consecutive draws, the first counted from the range's start, and the
// frequency how often it was drawn. One record a wheel, Bari to Venezia, in "statistiche.mdb".

#include "fendril/filters/Fills.h"

#include <array>
#include <string>

namespace fendril {

inline constexpr const char* kStatisticheFile = "statistiche.mdb";

struct WheelStatistic {
    int ruota = 0; // archive wheel 1..10
    std::int32_t ritardoAttuale = 0;
    std::int32_t massimoRitardo = 0;
    std::int32_t frequenza = 0;
};
using NumberStatistics = std::array<WheelStatistic, 10>;

// The statistics of `numero` (1..90) over the positions p0..p1. Throws FillError as the fills do.
NumberStatistics numberStatistics(const std::vector<Draw>& draws, int numero, int p0, int p1);

// Writes the ten records into table `statistiche` of "statistiche.mdb" at `percorso`, emptied
// first. Throws db::Error.
void writeStatistics(const std::string& percorso, const NumberStatistics& s);

} // namespace fendril
