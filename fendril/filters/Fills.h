#pragma once
// The automatic fills of the selection over the draw archive "lotto1.mdb": the numbers most or
// least often drawn over a range of draws, those with the largest current delay and those with
// the largest delay ever, on the wheels ticked. Positions are 0-based among all draws ordered by
// date, oldest first. The ranking is an exchange over all 90 × 90 pairs, whose order among equal
// keys decides which numbers are chosen at a tie.

#include <QDate>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace fendril {

inline constexpr const char* kLottoFile = "lotto1.mdb";

// A fill that cannot be made; what() is the description shown.
class FillError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One draw: its date and the fifty fields Ruota1..Ruota50 (archive wheel k owns the fields
// 5k − 4 .. 5k); -1 where a field is empty or holds no number 0..90.
struct Draw {
    QDate data;
    std::array<std::int16_t, 50> ruota{};
};

// Every draw of the archive at `percorso`, oldest first. Throws FillError when the archive
// cannot be opened or read.
std::vector<Draw> readArchive(const std::string& percorso);

// The wheels a fill reads: 0 all fifty fields, k 1..10 archive wheel k (1 Bari .. 10 Venezia).
using WheelFlags = std::array<bool, 11>;
// The flags of the main window's wheel boxes (0 "Tutte", j 1..10 is archive wheel 11 − j).
WheelFlags wheelFlags(const std::array<bool, 11>& boxes);

// A key for each number 1..90 (index 0 unused).
using Keys = std::array<std::int32_t, 91>;

// How often each number was drawn at positions p0..p1 on the flagged wheels (nothing read when
// p1 < p0). Counters are 32-bit. Throws FillError for a position outside the archive or a read
// field that holds no number 0..90.
Keys frequencies(const std::vector<Draw>& draws, int p0, int p1, const WheelFlags& wheels);
// The latest position in p0..p1 at which each number was drawn (0 when never).
Keys currentDelays(const std::vector<Draw>& draws, int p0, int p1, const WheelFlags& wheels);
// The largest gap, in positions relative to p0, between consecutive draws of each number in
// p0..p1, the first counted from p0 (0 when never drawn).
Keys largestDelays(const std::vector<Draw>& draws, int p0, int p1, const WheelFlags& wheels);

// The numbers 1..90 ranked: for each p, for each q, rows p and q exchange when key(q) < key(p)
// (descending) or key(q) > key(p) (ascending).
std::array<int, 90> exchangeRanking(const Keys& keys, bool descending);

enum class Fill : std::uint8_t { MostFrequent = 0, LeastFrequent = 1, CurrentDelay = 2, LargestDelay = 3 };
// The first `numeri` numbers the fill chooses.
std::vector<int> chooseNumbers(Fill fill, const std::vector<Draw>& draws, int p0, int p1,
                               const WheelFlags& wheels, int numeri);

// The progress window's line of the wheels read, from the main window's boxes (0 "Tutte",
// 1 Venezia .. 10 Bari): "Su tutte le ruote", "Sulla ruota di Roma", or "Sulle ruote di " and
// every wheel from Bari to Venezia, each followed by " , ", less the last two characters.
std::string wheelsLine(const std::array<bool, 11>& boxes);

// ---- Dates of the range
// A date typed as the short date (day/month/year), or an invalid date.
QDate parseShortDate(const QString& text);
QString shortDate(QDate d);
// The first position of a draw on `d`, or of the nearest draw before it; -1 when none is on or
// before it. `moved` gets the date the search ended at.
int positionOnOrBefore(const std::vector<Draw>& draws, QDate d, QDate* moved = nullptr);

} // namespace fendril
