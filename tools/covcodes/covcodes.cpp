/*
 * Converts words of a mixed binary/ternary space between index, digits and text rows, and tests
 * whether a set of words leaves no word further than distance 1 from it. A file check flows
 * through readRows, parseRow and checkIndices, and the first problem met ends it with a message
 * naming the shape. The index is the common form: it subscripts the coverage tables directly, so
 * the digit order in decode, encode, weight and forEachNeighbour has to agree. Nothing is kept
 * between calls.
 */
#include "covcodes.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace covcodes {

// Fits 32 bits for lengths up to kMaxLength: the largest space, 3^13, has 1594323 words.
uint32_t Shape::size() const {
    uint32_t n = 1;
    for (int i = 0; i < d; ++i)
        n *= 2;
    for (int i = 0; i < t; ++i)
        n *= 3;
    return n;
}

// Multiplies the radices of the coordinates after i, so d1t2 has weights 9, 3, 1.
uint32_t Shape::weight(int i) const {
    uint32_t w = 1;
    for (int j = length() - 1; j > i; --j)
        w *= static_cast<uint32_t>(radix(j));
    return w;
}

std::string Shape::name() const {
    std::string s = "d";
    s += std::to_string(d);
    s += 't';
    s += std::to_string(t);
    s += "g12";
    return s;
}

std::vector<Shape> allShapes(int maxLength) {
    std::vector<Shape> out;
    for (int n = 1; n <= maxLength; ++n)
        for (int d = 0; d <= n; ++d)
            out.push_back(Shape{d, n - d});
    return out;
}

// Peels digits off from the last coordinate, the least significant. In d1t2, index 14 gives 14 % 3
// = 2, then 4 % 3 = 1, then 1, so the digits are 1, 1, 2. The caller provides room for length()
// ints.
void decode(const Shape& s, uint32_t index, int* digits) {
    for (int i = s.length() - 1; i >= 0; --i) {
        const uint32_t r = static_cast<uint32_t>(s.radix(i));
        digits[i] = static_cast<int>(index % r);
        index /= r;
    }
}

// Inverse of decode by Horner's rule: digits 1, 1, 2 in d1t2 give (1 * 3 + 1) * 3 + 2 = 14. Digits
// are not range-checked here; parseRow only passes valid ones.
uint32_t encode(const Shape& s, const int* digits) {
    uint32_t index = 0;
    for (int i = 0; i < s.length(); ++i)
        index = index * static_cast<uint32_t>(s.radix(i)) + static_cast<uint32_t>(digits[i]);
    return index;
}

std::string formatRow(const Shape& s, uint32_t index) {
    static const char kBinary[] = {'1', '2'};
    static const char kTernary[] = {'1', '2', '4'};
    int digits[kMaxLength];
    decode(s, index, digits);
    std::string row(static_cast<size_t>(s.length()), ' ');
    for (int i = 0; i < s.length(); ++i)
        row[static_cast<size_t>(i)] = i < s.d ? kBinary[digits[i]] : kTernary[digits[i]];
    return row;
}

bool parseRow(const Shape& s, const std::string& row, uint32_t& index, std::string& why) {
    // Checked first because the loop below reads length() characters of the row.
    if (row.size() != static_cast<size_t>(s.length())) {
        why = "row \"" + row + "\" has " + std::to_string(row.size()) + " characters, expected " +
              std::to_string(s.length());
        return false;
    }
    int digits[kMaxLength];
    for (int i = 0; i < s.length(); ++i) {
        const char c = row[static_cast<size_t>(i)];
        // Stays -1 for a character the coordinate does not allow, such as '4' in a binary
        // position.
        int v = -1;
        if (i < s.d) {
            if (c == '1')
                v = 0;
            else if (c == '2')
                v = 1;
        } else {
            if (c == '1')
                v = 0;
            else if (c == '2')
                v = 1;
            else if (c == '4')
                v = 2;
        }
        if (v < 0) {
            why = "row \"" + row + "\": character " + std::to_string(i + 1) + " ('" + std::string(1, c) +
                  "') is not a valid " + (i < s.d ? "double digit (1, 2)" : "triple digit (1, 2, 4)");
            return false;
        }
        digits[i] = v;
    }
    // The output index is written only on success.
    index = encode(s, digits);
    return true;
}

CheckResult checkIndices(const Shape& s, const std::vector<uint32_t>& words) {
    CheckResult r;
    r.rows = static_cast<uint32_t>(words.size());
    const uint32_t n = s.size();
    std::vector<uint8_t> isWord(n, 0), covered(n, 0);
    for (uint32_t w : words) {
        // Must precede the table accesses below, which use w as a subscript.
        if (w >= n) {
            r.message = s.name() + ": word index " + std::to_string(w) + " out of range";
            return r;
        }
        // Needs its own table: a row may already be covered by a neighbouring row without being a
        // duplicate.
        if (isWord[w]) {
            r.message = s.name() + ": duplicate row " + formatRow(s, w);
            return r;
        }
        isWord[w] = 1;
        covered[w] = 1;
        forEachNeighbour(s, w, [&](uint32_t v) { covered[v] = 1; });
    }
    uint32_t missing = 0, first = 0;
    // Scanning downwards leaves the lowest uncovered index in first.
    for (uint32_t i = n; i-- > 0;)
        if (!covered[i]) {
            ++missing;
            first = i;
        }
    if (missing) {
        r.message = s.name() + ": " + std::to_string(missing) +
                    " word(s) at distance > 1 from every row, first " + formatRow(s, first);
        return r;
    }
    r.ok = true;
    r.message =
        s.name() + ": " + std::to_string(words.size()) + " rows cover all " + std::to_string(n) + " words";
    return r;
}

CheckResult checkRows(const Shape& s, const std::vector<std::string>& rows) {
    std::vector<uint32_t> words;
    words.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        uint32_t w = 0;
        std::string why;
        if (!parseRow(s, rows[i], w, why)) {
            CheckResult r;
            r.rows = static_cast<uint32_t>(rows.size());
            r.message = s.name() + ": line " + std::to_string(i + 1) + ": " + why;
            return r;
        }
        words.push_back(w);
    }
    return checkIndices(s, words);
}

bool readRows(const std::string& path, std::vector<std::string>& rows, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open " + path;
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    rows.clear();
    size_t start = 0;
    // A final line end adds no row, while an empty line in between yields an empty row.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

CheckResult checkFile(const Shape& s, const std::string& path) {
    std::vector<std::string> rows;
    std::string why;
    if (!readRows(path, rows, why)) {
        CheckResult r;
        r.message = s.name() + ": " + why;
        return r;
    }
    if (rows.empty()) {
        CheckResult r;
        r.message = s.name() + ": " + path + " has no rows";
        return r;
    }
    return checkRows(s, rows);
}

std::string shapeFile(const std::string& folder, const Shape& s) {
    return folder + "/" + s.name() + ".txt";
}

bool writeCode(const std::string& path, const Shape& s, std::vector<uint32_t> words, std::string& why) {
    // Sorts its own copy, so the file depends on the set of words and not on their order.
    std::sort(words.begin(), words.end());
    std::string text;
    text.reserve(words.size() * static_cast<size_t>(s.length() + 1));
    for (uint32_t w : words) {
        text += formatRow(s, w);
        text += '\n';
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        why = "cannot write " + path;
        return false;
    }
    out << text;
    // Closing flushes the buffer, so the test after it also catches late write errors.
    out.close();
    if (!out) {
        why = "error writing " + path;
        return false;
    }
    return true;
}

} // namespace covcodes
