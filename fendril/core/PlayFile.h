#pragma once
// The play file ".fgl": a text file of 108 lines ended by CR LF, one value a line: the 90 number
// flags (1 selected), the 11 wheel boxes ("Tutte", Venezia .. Bari; 1 ticked), the five stakes
// Estratto to Cinquina in lire, the chosen system's display name and its 0-based position in the
// system list. An integer is written with a blank (or its minus sign) before it and a blank
// after it; the name is written as it is, in the system's 8-bit code page.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fendril {

inline constexpr int kPlayFileLines = 108;

struct PlayFile {
    std::array<std::uint8_t, 90> flags{};
    std::array<std::uint8_t, 11> ruote{};
    std::array<std::int32_t, 5> stakes{}; // Estratto .. Cinquina
    std::string sistema;
    std::int32_t posizione = 0;

    bool operator==(const PlayFile&) const = default;
};

// Why a play file cannot be read or written; what() names the file.
class PlayFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An integer as the program's text files hold it: a blank (or the minus sign) before it and a
// blank after it.
std::string fileInteger(std::int64_t v);
// Reads such a line: a whole number within lo..hi, blanks around it skipped.
bool readFileInteger(const std::string& line, std::int64_t lo, std::int64_t hi, std::int64_t& out);

// The file's text.
std::string playFileText(const PlayFile& play);
// Reads and checks all 108 lines before anything is returned: a missing line, a value that is
// no whole number (flags and wheels 0 or 1, stakes and position 32-bit) refuses the whole file.
PlayFile parsePlayFile(const std::string& text, const std::string& fileName);
PlayFile readPlayFile(const std::string& path);
// Writes to a temporary file beside `path`, then renames it over `path`: a failed save leaves an
// earlier file whole.
void writePlayFile(const std::string& path, const PlayFile& play);

} // namespace fendril
