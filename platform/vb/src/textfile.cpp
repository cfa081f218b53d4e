/*
 * Writes and reads text files as lines, in UTF-8 or Windows-1252, and looks after temporary files
 * placed beside their target. tempPathBeside builds a name with the process id and a counter in
 * it, and a TempFile deletes that path on destruction unless renameTo has succeeded. The
 * removeStale functions later take such names apart again with tempName and delete those whose
 * processes have ended. The format written by tempPathBeside and the one read by tempGroups
 * therefore have to change together. File failures in reading and writing throw FileError, whereas
 * the cleanup ignores errors.
 */
#include "vb/textfile.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <unistd.h>
#include <utility>

namespace vb {
namespace {

// Characters of the bytes 0x80..0x9F; the unassigned bytes map to the control character of the
// same number.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Codes below 0x80 and from 0xA0 to 0xFF equal their byte; the rest are looked up in kHigh, where
// the index gives the byte. U+20AC is at index 0 and becomes 0x80. A character the code page lacks
// becomes '?', so encoding can lose text.
char toCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

std::string encodeFor(std::string_view text, Encoding e) {
    return e == Encoding::Windows1252 ? utf8ToCp1252(text) : std::string(text);
}

// Reads errno, so it has to be called before another library call can overwrite it.
std::string reason() {
    return std::strerror(errno);
}

} // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += toCp1252(utf8::next(utf8, i));
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // char may be signed, and without the cast a byte such as 0x80 would be negative and miss
        // the range test for kHigh.
        const auto b = static_cast<unsigned char>(ch);
        utf8::append(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

TextFileWriter::TextFileWriter(const std::string& path, Mode mode, Encoding encoding)
    : path_(path), encoding_(encoding) {
    // Binary mode keeps the C library from translating line ends; writeLine supplies its own
    // "\r\n". Any mode but Append empties an existing file.
    f_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!f_) throw FileError("Impossibile aprire il file \"" + path + "\" in scrittura: " + reason());
}

// Closes without reporting a failure, since a destructor should not throw. Code that must know
// whether the data was written has to call close() first.
TextFileWriter::~TextFileWriter() {
    if (f_) std::fclose(f_);
}

// fwrite goes through a buffer, so an error such as a full disk may not show here but only in
// close().
void TextFileWriter::put(const std::string& bytes) {
    if (!f_) throw FileError("Il file \"" + path_ + "\" è già chiuso");
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
        throw FileError("Impossibile scrivere il file \"" + path_ + "\": " + reason());
}

void TextFileWriter::write(std::string_view text) {
    put(encodeFor(text, encoding_));
}

void TextFileWriter::writeLine(std::string_view text) {
    put(encodeFor(text, encoding_) + "\r\n");
}

void TextFileWriter::close() {
    if (!f_) return;
    std::FILE* f = f_;
    // Cleared before anything can fail, so that neither a second close() nor the destructor closes
    // the same FILE twice, even after the throw below.
    f_ = nullptr;
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!flushed || !closed) throw FileError("Impossibile scrivere il file \"" + path_ + "\": " + reason());
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines, Encoding encoding) {
    TextFileWriter w(path, TextFileWriter::Mode::Output, encoding);
    for (const auto& l : lines)
        w.writeLine(l);
    // Called explicitly so that errors in flushing the buffer are thrown rather than lost in the
    // destructor.
    w.close();
}

// Reads the whole file, then splits it at "\r\n", "\r" or "\n". A line end at the very end of the
// file adds no empty line, and an empty file gives no lines; "a\n\nb" gives "a", "" and "b".
std::vector<std::string> readTextLines(const std::string& path, Encoding encoding) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw FileError("Impossibile aprire il file \"" + path + "\": " + reason());
    std::string data;
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    // fread returns 0 both at the end and on an error, so ferror decides, and it has to be asked
    // before the file is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw FileError("Impossibile leggere il file \"" + path + "\"");

    std::size_t i = 0;
    // A byte order mark is skipped only for UTF-8; in Windows-1252 the same bytes are three
    // ordinary characters.
    if (encoding == Encoding::Utf8 && data.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    std::vector<std::string> lines;
    auto add = [&](std::string_view raw) {
        lines.push_back(encoding == Encoding::Windows1252 ? cp1252ToUtf8(raw) : std::string(raw));
    };
    std::size_t start = i;
    for (; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n') continue;
        add(std::string_view(data).substr(start, i - start));
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < data.size()) add(std::string_view(data).substr(start));
    return lines;
}

// Gives a free name in the folder of the target, so that a later rename stays within one folder;
// it does not create the file. For "a.db" in process 123 the first name is "a.db.tmp123-1". The
// atomic counter keeps threads from getting the same name.
std::string tempPathBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        std::string t = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        std::error_code ec;
        // symlink_status looks at the link itself, so a link that leads nowhere still counts as a
        // taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(t, ec))) return t;
    }
}

TempFile::TempFile(const std::string& target) : path_(tempPathBeside(target)) {}

// An empty path means there is nothing left to delete, after a successful rename or a move. Errors
// are dropped, which includes the case where the file was never created.
TempFile::~TempFile() {
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
}

TempFile::TempFile(TempFile&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from string has no guaranteed content, so it is cleared to keep the source from
    // deleting the file that now belongs to this object.
    other.path_.clear();
}

// On failure the path is kept, so the destructor still removes the temporary, and the caller may
// try again.
bool TempFile::renameTo(const std::string& target) {
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) return false;
    path_.clear();
    return true;
}

namespace {

bool iendsWith(std::string_view s, std::string_view suffix) {
    if (suffix.size() > s.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (low(s[s.size() - suffix.size() + i]) != low(suffix[i])) return false;
    }
    return true;
}

// Digits from `i` on; false when there are none. Stops at the first other character.
bool digits(std::string_view s, std::size_t& i, long long* value = nullptr) {
    const std::size_t start = i;
    long long v = 0;
    // Digits are consumed to the end but the value stops growing after about 13 digits, so a long
    // run cannot overflow. Such a value is still above the limit in running().
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v < 1000000000000LL) v = v * 10 + (s[i] - '0');
    if (value) *value = v;
    return i > start;
}

// A temporary name: "<target>.tmp<pid>-<n>", the same again for a temporary of that temporary
// (a copy made into it), then nothing, "-journal", "-wal", "-shm" or "." and six letters or digits.
// The target is the name before the first such group; the pids are those of the groups.
struct TempName {
    // A view into the name given to tempName, so it must not outlive that string.
    std::string_view target;
    std::vector<long long> pids;
};

// The pid groups from `i` on, then a valid end; false when the rest of `name` is not that.
bool tempGroups(std::string_view name, std::size_t i, std::vector<long long>& pids) {
    // tempName calls this for several positions with the same vector, so ids left from a failed
    // try must go.
    pids.clear();
    while (name.compare(i, 4, ".tmp") == 0) {
        std::size_t j = i + 4;
        long long pid = 0;
        if (!digits(name, j, &pid) || j >= name.size() || name[j] != '-') break;
        ++j;
        if (!digits(name, j)) break;
        pids.push_back(pid);
        // Moves on only after a complete group. "a.db.tmp12-3.tmp45-1-wal" gives the ids 12 and 45
        // and leaves "-wal" as the ending.
        i = j;
    }
    if (pids.empty()) return false;
    const std::string_view rest = name.substr(i);
    if (rest.empty() || rest == "-journal" || rest == "-wal" || rest == "-shm") return true;
    if (rest.size() != 7 || rest[0] != '.') return false;
    for (char c : rest.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

std::optional<TempName> tempName(std::string_view name) {
    TempName t;
    // The search starts at 1 so that the target is never empty. Each ".tmp" is tried in turn: in
    // "x.tmp.tmp12-1" the first has no digits after it, so the second is used and the target is
    // "x.tmp".
    for (std::size_t at = name.find(".tmp", 1); at != std::string_view::npos;
         at = name.find(".tmp", at + 1)) {
        if (tempGroups(name, at, t.pids)) {
            t.target = name.substr(0, at);
            return t;
        }
    }
    return std::nullopt;
}

bool running(long long pid) {
    // kill treats 0 and negative numbers as groups of processes, and a larger number does not fit
    // pid_t.
    if (pid <= 0 || pid > 0x7FFFFFFF) return false;
    // Signal 0 sends nothing and only checks that the process exists. EPERM means that it does
    // exist but belongs to someone else.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes from `folder` the regular files with a temporary name whose target `ofKind` takes and
// whose processes no longer run.
template <class OfKind> void removeStale(const std::string& folder, OfKind ofKind) {
    namespace fs = std::filesystem;
    // With an error code the iterator does not throw; a folder that cannot be read just ends the
    // scan.
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? std::string(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<TempName> t = tempName(name);
        // One running process among the ids is enough to keep the file. This also protects the
        // temporaries of the calling process itself.
        if (!t || !ofKind(t->target) || std::any_of(t->pids.begin(), t->pids.end(), running)) continue;
        std::error_code e2;
        if (fs::is_regular_file(it->symlink_status(e2))) fs::remove(it->path(), e2);
    }
}

} // namespace

// The target has to be longer than the suffix, so a file named by the suffix alone is not matched.
// ASCII letter case is ignored.
void removeStaleTemps(const std::string& folder, std::string_view targetSuffix) {
    removeStale(folder, [&](std::string_view target) {
        return target.size() > targetSuffix.size() && iendsWith(target, targetSuffix);
    });
}

void removeAllStaleTemps(const std::string& folder) {
    removeStale(folder, [](std::string_view) { return true; });
}

// Goes by extension: for "data/a.db" it clears stale temporaries of all ".db" targets in "data",
// not just those of "a.db". A target without an extension matches only its own exact name.
void removeStaleTempsBeside(const std::string& target) {
    const std::filesystem::path p(target);
    const std::string ext = p.extension().string();
    const std::string name = p.filename().string();
    removeStale(p.parent_path().string(), [&](std::string_view t) {
        return ext.empty() ? t == name : t.size() > ext.size() && iendsWith(t, ext);
    });
}

} // namespace vb
