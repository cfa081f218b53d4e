#include "vb/textfile.h"

#include "utf8.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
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

char toCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

std::string encodeFor(std::string_view text, Encoding e) {
    return e == Encoding::Windows1252 ? utf8ToCp1252(text) : std::string(text);
}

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
        const auto b = static_cast<unsigned char>(ch);
        utf8::append(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

TextFileWriter::TextFileWriter(const std::string& path, Mode mode, Encoding encoding)
    : path_(path), encoding_(encoding) {
    f_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!f_) throw FileError("Impossibile aprire il file \"" + path + "\" in scrittura: " + reason());
}

TextFileWriter::~TextFileWriter() {
    if (f_) std::fclose(f_);
}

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
    f_ = nullptr;
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!flushed || !closed) throw FileError("Impossibile scrivere il file \"" + path_ + "\": " + reason());
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines, Encoding encoding) {
    TextFileWriter w(path, TextFileWriter::Mode::Output, encoding);
    for (const auto& l : lines)
        w.writeLine(l);
    w.close();
}

std::vector<std::string> readTextLines(const std::string& path, Encoding encoding) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw FileError("Impossibile aprire il file \"" + path + "\": " + reason());
    std::string data;
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw FileError("Impossibile leggere il file \"" + path + "\"");

    std::size_t i = 0;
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

std::string tempPathBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        std::string t = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(t, ec))) return t;
    }
}

TempFile::TempFile(const std::string& target) : path_(tempPathBeside(target)) {}

TempFile::~TempFile() {
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
}

TempFile::TempFile(TempFile&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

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
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v < 1000000000000LL) v = v * 10 + (s[i] - '0');
    if (value) *value = v;
    return i > start;
}

// The process whose pid a temporary name of `targetSuffix` carries, or 0 when `name` is no such
// name: "<target><suffix>.tmp<pid>-<n>", then nothing, "-journal", "-wal", "-shm" or "." and six
// letters or digits.
long long tempOwner(std::string_view name, std::string_view targetSuffix) {
    const std::size_t at = name.rfind(".tmp");
    if (at == std::string_view::npos || !iendsWith(name.substr(0, at), targetSuffix) ||
        at == targetSuffix.size())
        return 0;
    std::size_t i = at + 4;
    long long pid = 0;
    if (!digits(name, i, &pid) || i >= name.size() || name[i] != '-') return 0;
    ++i;
    if (!digits(name, i)) return 0;
    const std::string_view rest = name.substr(i);
    if (rest.empty() || rest == "-journal" || rest == "-wal" || rest == "-shm") return pid;
    if (rest.size() == 7 && rest[0] == '.') {
        for (char c : rest.substr(1))
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return 0;
        return pid;
    }
    return 0;
}

bool running(long long pid) {
    if (pid <= 0 || pid > 0x7FFFFFFF) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

void removeStaleTemps(const std::string& folder, std::string_view targetSuffix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long long pid = tempOwner(name, targetSuffix);
        if (pid == 0 || running(pid)) continue;
        std::error_code e2;
        if (fs::is_regular_file(it->symlink_status(e2))) fs::remove(it->path(), e2);
    }
}

} // namespace vb
