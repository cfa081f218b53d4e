/*
 * Works out where the marks of a bet slip go and keeps the print settings file. planSlip draws
 * nothing: it gathers points from stakeMarks, numberMark and the wheel boxes, all shifted by x0
 * and y0. The settings have two readers over the same helpers: readSlipSettings takes what it can,
 * readPrintSettings takes all three values or none.
 */
#include "fendril/outputs/Slip.h"

#include "fendril/core/PlayFile.h"
#include "vb/textfile.h"

namespace fendril {

// Takes each box value at most once, from 50000 down, subtracting as it goes. A stake of 12350
// marks 10000 (X 3780), 2000 (X 2725), 300 (X 1715) and 50 (X 975), each plus x0; a stake below 50
// marks nothing.
std::vector<TwPoint> stakeMarks(std::int64_t stake, int x0, int y) {
    std::vector<TwPoint> out;
    struct Digit {
        std::int64_t unit;
        int base; // X of the box of digit d is base − (6 − d) × 240
    };
    const Digit digits[] = {{10000, 4980}, {1000, 3685}, {100, 2435}};
    for (const Digit& g : digits)
        for (int d = 5; d >= 1; --d) {
            const std::int64_t v = g.unit * d;
            if (stake / v >= 1) {
                out.push_back({x0 + g.base - (6 - d) * 240, y});
                stake -= v;
            }
        }
    if (stake >= 50) out.push_back({x0 + 975, y});
    return out;
}

TwPoint numberMark(int n, int x0, int y0) {
    // Number 1 gets row 9, column 10, so X 8595 and Y 3135; number 90 gets row 1, column 1, so X
    // 6435 and Y 1215.
    const int row = 9 - (n - 1) / 10;
    const int column = 10 - (n - 1) % 10;
    return {x0 + 6195 + 240 * column, y0 + 975 + 240 * row};
}

SlipPlan planSlip(const std::array<std::int64_t, 7>& importi, const std::array<bool, 11>& wheels,
                  const std::vector<int>& numbers, int x0, int y0) {
    SlipPlan p;
    // Stake 5 lands at Y 1920 and stake 1 at 2880; importi 0 and 6 are not marked.
    for (int k = 5; k >= 1; --k) {
        const auto m = stakeMarks(importi[static_cast<std::size_t>(k)], x0, y0 + 1680 + (6 - k) * 240);
        p.marks.insert(p.marks.end(), m.begin(), m.end());
    }
    if (wheels[0]) p.marks.push_back({x0 + 5715, y0 + 240});
    p.title = {x0 + 1500, y0 + 50};
    p.numberText = {x0 + 5, y0 + 300};
    for (int i = 1; i <= 10; ++i)
        if (wheels[static_cast<std::size_t>(i)]) p.marks.push_back({x0 + 5715, y0 + 720 + 240 * i});
    for (int n : numbers)
        if (n >= 1 && n <= 90) p.marks.push_back(numberMark(n, x0, y0));
    return p;
}

namespace {

// `out` is written only on success, so a caller's value survives a bad line.
bool readValue(const std::string& line, long lo, long hi, long& out) {
    std::int64_t v = 0;
    if (!readFileInteger(line, lo, hi, v)) return false;
    out = static_cast<long>(v);
    return true;
}

// An unreadable file counts as one without lines, which both readers handle through their size
// checks.
std::vector<std::string> linesOr(const std::string& path) {
    try {
        return vb::readTextLines(path);
    } catch (const vb::FileError&) {
        return {};
    }
}

} // namespace

PrintSettings readSlipSettings(const std::string& path, PrintSettings kept) {
    const std::vector<std::string> lines = linesOr(path);
    // Cleared before the first early return: a file holding just "100" replaces x, keeps y and
    // gives symbol 0.
    kept.symbol = 0;
    long v = 0;
    if (lines.size() < 1 || !readValue(lines[0], INT16_MIN, INT16_MAX, v)) return kept;
    kept.x = static_cast<std::int16_t>(v);
    if (lines.size() < 2 || !readValue(lines[1], INT16_MIN, INT16_MAX, v)) return kept;
    kept.y = static_cast<std::int16_t>(v);
    if (lines.size() < 3 || !readValue(lines[2], 0, 3, v)) return kept;
    kept.symbol = static_cast<std::uint8_t>(v);
    return kept;
}

bool readPrintSettings(const std::string& path, PrintSettings& out) {
    const std::vector<std::string> lines = linesOr(path);
    long x = 0, y = 0, s = 0;
    if (lines.size() < 3 || !readValue(lines[0], -kShiftLimit, kShiftLimit, x) ||
        !readValue(lines[1], -kShiftLimit, kShiftLimit, y) || !readValue(lines[2], 0, 3, s))
        return false;
    // Assigned only once all three values have passed, so a failed read leaves `out` untouched.
    out = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::uint8_t>(s)};
    return true;
}

void writePrintSettings(const std::string& path, const PrintSettings& s) {
    vb::TextFileWriter w(path);
    w.writeLine(fileInteger(s.x));
    w.writeLine(fileInteger(s.y));
    w.writeLine(fileInteger(s.symbol));
    w.close();
}

} // namespace fendril
