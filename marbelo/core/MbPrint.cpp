/*
 * Reads and writes three whole numbers, one per line, in the order xcorr, ycorr, avviso. Both
 * directions must keep that order, because the lines carry no names. Failures come back as false.
 */
#include "marbelo/core/MbPrint.h"

#include "marbelo/core/WorkFile.h"

#include <array>
#include <fstream>
#include <string_view>

namespace marbelo {

namespace {

// A value of the file: a whole number, possibly negative, with blanks around it.
std::optional<int> iniValue(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    // The minus sign is taken off first and lineValue gets only the rest: " -15" becomes "15" and
    // is negated at the end.
    const bool neg = !line.empty() && line.front() == '-';
    if (neg) line.remove_prefix(1);
    const std::optional<int> v = lineValue(line);
    if (!v) return std::nullopt;
    return neg ? -*v : *v;
}

} // namespace

bool leggi_mbprint(const std::string& path, MbPrint& out) {
    LineReader in(path);
    if (!in.is_open()) return false;
    std::array<int, 3> v{};
    std::string_view line;
    for (int& x : v) {
        if (!in.next(line)) return false;
        const std::optional<int> n = iniValue(line);
        if (!n) return false;
        x = *n;
    }
    // The third value is a flag, so anything but 0 or 1 rejects the whole file.
    if (v[2] != 0 && v[2] != 1) return false;
    // Set only after all three values have passed, so on failure the caller's settings stay as
    // they were.
    out = {v[0], v[1], v[2]};
    return true;
}

bool scrivi_mbprint(const std::string& path, const MbPrint& v) {
    LineWriter out(path);
    for (int x : {v.xcorr, v.ycorr, v.avviso})
        out.write(std::to_string(x) + "\r\n");
    return out.close();
}

} // namespace marbelo
