#pragma once
// The settings file "mbprint.ini" of the program folder: three whole numbers, one a line, the
// shift of the print on the bet slip across and down (xcorr, ycorr) and whether the advice
// window opens at start (avviso, 1 or 0).

#include <string>

namespace marbelo {

struct MbPrint {
    int xcorr = 0;
    int ycorr = 0;
    int avviso = 1;
    bool operator==(const MbPrint&) const = default;
};

// Reads the file; false, and `out` untouched, when it is missing, short or holds a line that is
// not a whole number (avviso must be 0 or 1).
bool leggi_mbprint(const std::string& path, MbPrint& out);
// Writes the three values, each line ended by CR LF; false when the file cannot be written.
bool scrivi_mbprint(const std::string& path, const MbPrint& v);

} // namespace marbelo
