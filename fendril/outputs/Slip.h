#pragma once
// One Lotto bet slip as it is printed, in twips on the printer page: the slip is fed upside
// down, so number 1 comes out at the lower right of the number block and 90 at the upper left.
// And the slip-print settings "stampa.dat": three lines, the horizontal shift stored negated,
// the vertical shift and the mark symbol 0..3.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fendril {

inline constexpr const char* kStampaFile = "stampa.dat";

struct TwPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TwPoint&) const = default;
};

struct SlipPlan {
    std::vector<TwPoint> marks; // the mark picture, upper-left corner here
    TwPoint title;              // the title picture
    TwPoint numberText;         // "N. " and the play's number
};

// The boxes marked for one stake on row `y`, largest first: 50000 .. 10000, 5000 .. 1000,
// 500 .. 100, then the box 50.
std::vector<TwPoint> stakeMarks(std::int64_t stake, int x0, int y);
// The whole slip: stakes 1..5 (Cinquina row first), "Tutte" or the ticked single wheels
// (boxes 0 "Tutte", 1 Venezia .. 10 Bari), the play's numbers.
SlipPlan planSlip(const std::array<std::int64_t, 7>& importi, const std::array<bool, 11>& wheels,
                  const std::vector<int>& numbers, int x0, int y0);
// Where number n (1..90) is marked.
TwPoint numberMark(int n, int x0, int y0);

// The settings as stored: x is the file's first line (the shift shown, negated).
struct PrintSettings {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t symbol = 0;
    bool operator==(const PrintSettings&) const = default;
};

inline constexpr int kShiftLimit = 8000;

// The slip printer's read: the values the file holds, in order, replace those of `kept`; a
// value missing or unreadable ends the read, keeping the offsets from there on; the symbol is 0
// unless read.
PrintSettings readSlipSettings(const std::string& path, PrintSettings kept);
// The settings window's read: the three values, each in its range (shifts −8000..8000, symbol
// 0..3); false when the file is missing or any value is out of place.
bool readPrintSettings(const std::string& path, PrintSettings& out);
// Writes the three lines; throws vb::FileError.
void writePrintSettings(const std::string& path, const PrintSettings& s);

} // namespace fendril
