// Radius-1 covering codes over mixed binary/ternary coordinates.
//
// A shape dDtT has D binary coordinates (the matches with two signs) followed
// by T ternary coordinates (the matches with three signs). A word is stored as
// its mixed-radix index, first coordinate most significant, symbols 0, 1, 2.
// In the text form a binary symbol is written "1"/"2" and a ternary symbol
// "1"/"2"/"4" (sign 1, X, sign 2), one character per coordinate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace covcodes {

constexpr int kMaxLength = 13;

struct Shape {
    int d = 0; // binary coordinates
    int t = 0; // ternary coordinates

    int length() const { return d + t; }
    int radix(int i) const { return i < d ? 2 : 3; }
    // Number of words of the space.
    uint32_t size() const;
    // Mixed-radix weight of coordinate i (the last coordinate has weight 1).
    uint32_t weight(int i) const;
    // Closed ball size 1 + D + 2T.
    int ballSize() const { return 1 + d + 2 * t; }
    // Table / file stem: "d5t2g12".
    std::string name() const;
    bool operator==(const Shape&) const = default;
};

// Every shape with 1 <= D + T <= maxLength, by length then by D.
std::vector<Shape> allShapes(int maxLength = kMaxLength);

// Digits of a word (coordinate order).
void decode(const Shape& s, uint32_t index, int* digits);
uint32_t encode(const Shape& s, const int* digits);

// Text row of a word and back. parseRow returns false with a reason when the
// row is not exactly D binary characters followed by T ternary characters.
std::string formatRow(const Shape& s, uint32_t index);
bool parseRow(const Shape& s, const std::string& row, uint32_t& index, std::string& why);

// Calls f(neighbour) for every word at distance exactly 1.
template <class F> void forEachNeighbour(const Shape& s, uint32_t index, F&& f) {
    uint32_t w = 1;
    for (int i = s.length() - 1; i >= 0; --i) {
        const uint32_t r = static_cast<uint32_t>(s.radix(i));
        const uint32_t digit = (index / w) % r;
        const uint32_t base = index - digit * w;
        for (uint32_t y = 0; y < r; ++y)
            if (y != digit) f(base + y * w);
        w *= r;
    }
}

struct CheckResult {
    bool ok = false;
    std::string message; // first problem found, or a one-line summary when ok
    uint32_t rows = 0;
};

// Checks a code given by its text rows: well-formed rows, no duplicates and
// every word of the space within distance 1 of some row.
CheckResult checkRows(const Shape& s, const std::vector<std::string>& rows);
// Same for a set of indices (no duplicates allowed either).
CheckResult checkIndices(const Shape& s, const std::vector<uint32_t>& words);
// Reads a file of rows (one per line, "\n" line ends, a final line end is
// optional) and checks it.
CheckResult checkFile(const Shape& s, const std::string& path);

// Reads and writes the text files of a folder: <folder>/<shape name>.txt.
std::string shapeFile(const std::string& folder, const Shape& s);
bool readRows(const std::string& path, std::vector<std::string>& rows, std::string& why);
bool writeCode(const std::string& path, const Shape& s, std::vector<uint32_t> words, std::string& why);

} // namespace covcodes
