/*
 * Turns a play into text and back. Saving builds the text with playFileText and writes it through
 * a temporary file; opening reads a bounded block, splits it into lines and checks each value in
 * turn. Writer and parser must keep the same order of values, since a value is known only by its
 * line. Failures are thrown as PlayFileError with a message for the user.
 */
#include "fendril/core/PlayFile.h"

#include "vb/textfile.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace fendril {

namespace {

// CR LF, a lone CR and a lone LF each end one line. Blank lines are kept, so line numbers in
// messages stay true; a last line without an ending still counts.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

} // namespace

std::string fileInteger(std::int64_t v) {
    return (v < 0 ? std::string() : std::string(" ")) + std::to_string(v) + " ";
}

bool readFileInteger(const std::string& line, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    std::size_t b = line.find_first_not_of(" \t");
    std::size_t e = line.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    const char* first = line.data() + b;
    const char* last = line.data() + e + 1;
    // std::from_chars takes a minus sign but no plus sign, so a plus is stepped over here.
    if (*first == '+') ++first;
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // Requiring `ptr == last` refuses "12a", and `ec` reports overflow. `out` is written only
    // after these checks, so a failure leaves it as it was.
    if (ec != std::errc() || ptr != last || v < lo || v > hi) return false;
    out = v;
    return true;
}

std::string playFileText(const PlayFile& play) {
    std::string s;
    auto line = [&](const std::string& v) { s += v + "\r\n"; };
    for (std::uint8_t f : play.flags)
        line(fileInteger(f));
    for (std::uint8_t r : play.ruote)
        line(fileInteger(r));
    for (std::int32_t v : play.stakes)
        line(fileInteger(v));
    line(vb::utf8ToCp1252(play.sistema));
    line(fileInteger(play.posizione));
    return s;
}

PlayFile parsePlayFile(const std::string& text, const std::string& fileName) {
    const std::vector<std::string> lines = linesOf(text);
    auto bad = [&](std::size_t lineNo) {
        return PlayFileError("Il file " + fileName + " non è una giocata valida (riga " +
                             std::to_string(lineNo) + ").");
    };
    if (lines.size() < static_cast<std::size_t>(kPlayFileLines)) throw bad(lines.size() + 1);
    PlayFile p;
    std::size_t n = 0;
    auto next = [&](std::int64_t lo, std::int64_t hi) {
        std::int64_t v = 0;
        if (!readFileInteger(lines[n], lo, hi, v)) throw bad(n + 1);
        ++n;
        return v;
    };
    for (auto& f : p.flags)
        f = static_cast<std::uint8_t>(next(0, 1));
    for (auto& r : p.ruote)
        r = static_cast<std::uint8_t>(next(0, 1));
    for (auto& v : p.stakes)
        v = static_cast<std::int32_t>(next(INT32_MIN, INT32_MAX));
    p.sistema = vb::cp1252ToUtf8(lines[n++]);
    p.posizione = static_cast<std::int32_t>(next(INT32_MIN, INT32_MAX));
    return p;
}

PlayFile readPlayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlayFileError("Il file " + path + " non può essere aperto.");
    // A play file is 108 short lines: anything far larger is no play file.
    std::string text;
    // The read asks for 65536 bytes. A smaller file runs into its end and sets eof; one of 65536
    // bytes or more fills the buffer without eof and is refused below.
    text.resize(1 << 16);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw PlayFileError("Il file " + path + " non può essere letto.");
    if (!in.eof()) throw PlayFileError("Il file " + path + " non è una giocata valida.");
    return parsePlayFile(text, path);
}

void writePlayFile(const std::string& path, const PlayFile& play) {
    vb::TempFile temp(path);
    {
        std::ofstream out(temp.path(), std::ios::binary | std::ios::trunc);
        out << playFileText(play);
        // Flushing brings a late write error, such as a full disk, into the stream's state before
        // it is tested. The block then closes the file ahead of the rename.
        out.flush();
        if (!out) throw PlayFileError("Il file " + path + " non può essere scritto.");
    }
    if (!temp.renameTo(path)) throw PlayFileError("Il file " + path + " non può essere scritto.");
}

} // namespace fendril
