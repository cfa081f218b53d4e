/*
 * Turns the played numbers, the guarantee and the condition set into the lines of a system file
 * and back, and moves those lines to and from the disk. Saving takes two calls: righeSistema
 * builds the lines, then scriviSistema stores them. Loading takes one: leggiSistema checks the
 * size, reads the lines and passes them to leggiRighe, which fetches each value through a Reader
 * by its fixed row number. A bad row throws, so the caller gets a filled Sistema or none. Writer
 * and reader each spell out the row order, so a change in one must be repeated in the other.
 */
#include "pallisk/core/SystemFile.h"

#include "sysfile/safefile.h"
#include "vb/textfile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pallisk {

namespace {

// Also the row of the last header, so the first group's numbers stand on row 21.
constexpr int kFixedLines = 20;
// Bounds a group both ways: the places looked at when writing and the numbers accepted when
// reading.
constexpr std::size_t kPosti = 90;
// Twenty short lines and six groups of at most 90 numbers: far below this.
constexpr std::uintmax_t kMaxBytes = 64 * 1024;

// The header lines by line number.
struct Header {
    // Counted from 1, as Reader::line expects.
    int line;
    const char* text;
};
constexpr Header kHeaders[] = {
    {1, "[Numeri giocati]"},  {3, "[Garanzia]"},     {5, "[Numeri fissi]"},
    {7, "[Consecutivita`]"},  {9, "[Interruzioni]"}, {11, "[Somme]"},
    {15, "[Pari e dispari]"}, {17, "[Distanze]"},    {20, "[Sezioni]"},
};

std::string joined(const std::vector<int>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) s += ',';
        s += std::to_string(v[i]);
    }
    return s;
}

// An unset pair is a lone comma, which fields() splits into two empty strings and pairOf then
// reads as 0 and 0.
std::string pair(bool set, long long a, long long b) {
    return set ? std::to_string(a) + ',' + std::to_string(b) : std::string(",");
}

// Empty fields are kept, because pairOf counts them: "," gives two, "3,4," gives three and an
// empty line gives one.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        out.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Strips blanks only, so a tab stays in the field and number() refuses it. A line of blanks alone
// becomes empty.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Reads the lines of one file, each by its number from 1.
class Reader {
  public:
    // Keeps a reference, so the vector must outlive the Reader and keep its lines while it is in
    // use.
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}

    // The index is not checked: leggiRighe makes sure of 20 lines first and derives the later rows
    // from the line count.
    const std::string& line(int n) const { return lines_[static_cast<std::size_t>(n - 1)]; }

    // A whole number in lo..hi; an empty field gives 0 when `emptyIsZero`.
    long long number(int row, const char* name, const std::string& field, long long lo, long long hi,
                     bool emptyIsZero) const {
        const std::string t = trimmed(field);
        if (t.empty()) {
            if (emptyIsZero) return 0;
            throw sysfile::BadData(sysfile::rowDetail(row, name, "ha un valore mancante"));
        }
        long long v = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The parse must use up the whole field, or "12x" would pass as 12. from_chars also takes
        // no plus sign.
        if (ec != std::errc() || end != t.data() + t.size())
            throw sysfile::BadData(
                sysfile::rowDetail(row, name, "ha un valore non valido (" + sysfile::quoted(t) + ")"));
        // Callers narrow the result to smaller types without a further check, so the range has to
        // be settled here.
        if (v < lo || v > hi)
            throw sysfile::BadData(sysfile::rowDetail(
                row, name, "ha un valore fuori dall'intervallo ammesso (" + sysfile::quoted(t) + ")"));
        return v;
    }

    // Two values separated by one comma.
    std::pair<long long, long long> pairOf(int row, const char* name, long long lo1, long long hi1,
                                           long long lo2, long long hi2, bool secondMayBeEmpty = true) const {
        const std::vector<std::string> f = fields(line(row));
        if (f.size() != 2) throw sysfile::BadData(sysfile::rowDetail(row, name, "non ha due valori"));
        // Braces evaluate from left to right, so when both fields are bad the first one is
        // reported.
        return {number(row, name, f[0], lo1, hi1, true), number(row, name, f[1], lo2, hi2, secondMayBeEmpty)};
    }

    // A list of numbers 1..90 (an empty line gives none); a repeat counts once. With `among`,
    // every number must be one of those.
    std::vector<int> numbers(int row, const char* name, std::size_t most,
                             const std::vector<int>* among) const {
        std::vector<int> out;
        // Without this a blank line would count as one empty field and be refused as a missing
        // value.
        if (trimmed(line(row)).empty()) return out;
        for (const std::string& f : fields(line(row))) {
            const int v = static_cast<int>(number(row, name, f, 1, 90, false));
            // The binary search needs `among` in ascending order, which is why leggiRighe sorts
            // the played numbers before passing them.
            if (among && !std::binary_search(among->begin(), among->end(), v))
                throw sysfile::BadData(
                    sysfile::rowDetail(row, name, "ha un numero non giocato (" + std::to_string(v) + ")"));
            // Repeats are skipped before the count is checked, so with a limit of five
            // "1,1,2,3,4,5" is accepted. First appearances keep their order.
            if (std::find(out.begin(), out.end(), v) != out.end()) continue;
            out.push_back(v);
            if (out.size() > most)
                throw sysfile::BadData(
                    sysfile::rowDetail(row, name, "ha più di " + std::to_string(most) + " numeri"));
        }
        return out;
    }

  private:
    const std::vector<std::string>& lines_;
};

} // namespace

std::vector<std::string> righeSistema(const std::vector<int>& giocati, const Module1& m) {
    const Condizioni& c = m.cond;
    const bool set = m.condImpostate;
    std::vector<std::string> l;
    l.emplace_back("[Numeri giocati]");
    l.push_back(joined(giocati));
    l.emplace_back("[Garanzia]");
    // A guarantee outside 3..6 is written as 6, since leggiRighe would refuse it: 0 becomes " 6".
    l.push_back(' ' + std::to_string(m.garanzia >= 3 && m.garanzia <= 6 ? m.garanzia : 6));
    l.emplace_back("[Numeri fissi]");
    std::vector<int> fissi;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(std::clamp(c.nFissi, 0, 5)); ++i)
        fissi.push_back(c.fissi(i));
    l.push_back(joined(fissi));
    l.emplace_back("[Consecutivita`]");
    l.push_back(pair(set, c.consMin, c.consMax));
    l.emplace_back("[Interruzioni]");
    l.push_back(pair(set, c.intMin, c.intMax));
    l.emplace_back("[Somme]");
    for (std::size_t r = 1; r <= 3; ++r)
        l.push_back(pair(set, c.sommaMin(r), c.sommaMax(r)));
    l.emplace_back("[Pari e dispari]");
    // pariMax is held one above the count in the file, with 0 for no maximum: 5 is written as 4
    // and 0 as -1. leggiRighe adds the 1 back.
    l.push_back(set ? pair(true, c.pariMin, static_cast<long long>(c.pariMax) - 1) : std::string(",-1"));
    l.emplace_back("[Distanze]");
    l.push_back(pair(set, c.distPariMin, c.distPariMax));
    l.push_back(pair(set, c.distMin, c.distMax));
    l.emplace_back("[Sezioni]");
    for (std::size_t g = 1; g <= static_cast<std::size_t>(std::clamp(c.nSezioni, 0, 6)); ++g) {
        std::vector<int> v;
        // A list ends at its first 0 or after 90 places. The place is tested first, so place 91 is
        // not read.
        for (std::size_t p = 1; p <= kPosti && c.sezioni(g, p) > 0; ++p)
            v.push_back(static_cast<int>(c.sezioni(g, p)));
        l.push_back(joined(v));
        // A group that exists has bounds even when `set` is false, hence the constant true.
        l.push_back(pair(true, c.sezMin(g), c.sezMax(g)));
    }
    return l;
}

Sistema leggiRighe(const std::vector<std::string>& input) {
    std::vector<std::string> lines = input;
    // Empty lines at the end (an editor's last line end) carry nothing.
    while (lines.size() > static_cast<std::size_t>(kFixedLines) && trimmed(lines.back()).empty())
        lines.pop_back();
    if (lines.size() < static_cast<std::size_t>(kFixedLines))
        throw sysfile::BadData("il file finisce alla riga " + std::to_string(lines.size()) + " (ne servono " +
                               std::to_string(kFixedLines) + ")");
    const Reader r(lines);
    // Headers are checked before the values, so an inserted or lost line shows up as a wrong
    // header and not as an odd number.
    for (const Header& h : kHeaders)
        if (trimmed(r.line(h.line)) != h.text)
            throw sysfile::BadData(
                sysfile::rowDetail(h.line, "intestazione", "non è " + sysfile::quoted(h.text)));

    Sistema s;
    Condizioni& c = s.cond;
    s.giocati = r.numbers(2, "numeri giocati", 90, nullptr);
    // The file may list the numbers in another order; the membership checks below rely on this
    // sort.
    std::sort(s.giocati.begin(), s.giocati.end());
    s.garanzia = static_cast<Long>(r.number(4, "garanzia", r.line(4), 3, 6, false));
    const std::vector<int> fissi = r.numbers(6, "numeri fissi", 5, &s.giocati);
    c.nFissi = static_cast<Long>(fissi.size());
    for (std::size_t i = 0; i < fissi.size(); ++i)
        c.fissi(i + 1) = static_cast<Integer>(fissi[i]);
    std::tie(c.consMin, c.consMax) = r.pairOf(8, "consecutivita`", 0, 5, 0, 5);
    std::tie(c.intMin, c.intMax) = r.pairOf(10, "interruzioni", 0, 5, 0, 5);
    for (std::size_t k = 1; k <= 3; ++k)
        std::tie(c.sommaMin(k), c.sommaMax(k)) = r.pairOf(11 + static_cast<int>(k), "somme", 0, 999, 0, 999);
    // The second field may not be empty here: it would read as 0, which means no even numbers,
    // while -1 means no maximum.
    const auto [pariMin, pariMost] = r.pairOf(16, "pari e dispari", 0, 6, -1, 6, false);
    c.pariMin = static_cast<Long>(pariMin);
    c.pariMax = static_cast<Long>(pariMost + 1);
    std::tie(c.distPariMin, c.distPariMax) = r.pairOf(18, "distanze pari", 0, 6, 0, 7);
    std::tie(c.distMin, c.distMax) = r.pairOf(19, "distanze", 0, 89, 0, 89);

    const std::size_t rest = lines.size() - static_cast<std::size_t>(kFixedLines);
    // Groups take two lines each, so an odd rest means the last one has numbers without bounds. 26
    // lines leave 6, which is three groups.
    if (rest % 2 != 0)
        throw sysfile::BadData("l'ultima sezione (riga " + std::to_string(lines.size()) +
                               ") non ha i punteggi");
    if (rest / 2 > 6) throw sysfile::BadData("ha più di 6 sezioni");
    c.nSezioni = static_cast<Long>(rest / 2);
    for (std::size_t g = 1; g <= rest / 2; ++g) {
        // Group 1 has its numbers on row 21 and its bounds on 22, group 2 on 23 and 24.
        const int row = kFixedLines + static_cast<int>(2 * g) - 1;
        const std::vector<int> v = r.numbers(row, "sezione", kPosti, &s.giocati);
        // numbers() accepts a blank line, so an empty group has to be refused separately.
        if (v.empty()) throw sysfile::BadData(sysfile::rowDetail(row, "sezione", "non ha numeri"));
        for (std::size_t p = 0; p < v.size(); ++p)
            c.sezioni(g, p + 1) = v[p];
        const auto [lo, hi] = r.pairOf(row + 1, "punteggi della sezione", 0, 6, 0, 6);
        c.sezMin(g) = static_cast<Byte>(lo);
        c.sezMax(g) = static_cast<Byte>(hi);
    }
    return s;
}

Sistema leggiSistema(const std::string& path) {
    std::error_code ec;
    // With an error code a missing path gives false instead of a filesystem exception, so the
    // caller sees vb::FileError.
    if (!std::filesystem::is_regular_file(path, ec)) throw vb::FileError("Non posso aprire il file: " + path);
    // When the size cannot be had, file_size returns the largest value, which is refused here as
    // well.
    if (std::filesystem::file_size(path, ec) > kMaxBytes) throw sysfile::BadData("il file è troppo grande");
    return leggiRighe(vb::readTextLines(path));
}

void scriviSistema(const std::string& path, const std::vector<std::string>& lines) {
    // Done before this call's own temporary file exists, so the two cannot meet.
    vb::removeStaleTempsBeside(path);
    vb::TempFile temp(path);
    try {
        vb::writeTextFile(temp.path(), lines);
        // The comparison comes before the rename, so lines that do not survive the round trip
        // leave the old file in place.
        if (vb::readTextLines(temp.path()) != lines)
            throw sysfile::WriteFailed("il file scritto non si rilegge uguale");
    } catch (const vb::FileError& e) {
        throw sysfile::WriteFailed(e.what());
    }
    if (!temp.renameTo(path)) throw sysfile::WriteFailed("il file non può essere sostituito");
}

} // namespace pallisk
