/*
 * Writes, checks, saves and opens system files, with the model kept in step with the file on disk.
 * Reading goes from LineReader through lineValue to leggi_sistema, which accepts a file only after
 * its header, the relations between its values and each column have passed. Saving and opening
 * both copy to a temporary file and rename it, so a failure leaves the previous file in place. The
 * model changes only after the rename has succeeded.
 */
#include "marbelo/core/WorkFile.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace marbelo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBuffer = 1 << 20;
// The largest system file: every column of 32 numbers, each line " 32 " with CR LF, and the header.
constexpr std::uintmax_t kMaxFile = 10518300ull * 8 * 6 + 64 * 1024;

// Reduces a path to its last component, for the messages shown to the user.
std::string nameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

// Checks across the values of one set that their single ranges cannot see.
const char* crossCheck(const Condizioni& c) {
    for (std::size_t f = 1; f <= 5; ++f) {
        // Relies on the range check having run, so n is 0 to 32. With n = 3, entries such as 4, 9,
        // 20 must be strictly ascending and entries 4 to 32 must be 0.
        const auto n = static_cast<std::size_t>(c.filt(33, f));
        for (std::size_t i = 1; i <= 32; ++i) {
            const Integer v = c.filt(i, f);
            if (i <= n ? (v < 1 || (i > 1 && v <= c.filt(i - 1, f))) : v != 0)
                return "una formula dei filtri non è valida";
        }
        if (c.somme(1, f) > c.somme(2, f)) return "un limite delle somme non è valido";
    }
    if (c.gar6 + c.gar7 != 1) return "la garanzia della riduzione non è valida";
    int fixed = 0;
    // Only numbers both fixed and selected count towards the limit, which is the size of lfisse. A
    // fixed number that is not selected passes; carica_sis drops it from the working set.
    for (std::size_t k = 1; k <= 32; ++k)
        fixed += c.fisse(k) == 1 && c.segni(k) == 1;
    if (fixed > 7) return "i numeri fissi sono più di 7";
    return nullptr;
}

} // namespace

void appendValueLine(std::string& out, int v) {
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    out += ' ';
    out.append(digits, r.ptr);
    out += " \r\n";
}

std::string scrivi_testa(const Condizioni& c) {
    std::string out;
    // Five bytes is a line with a one-digit value, and the last five are the SIS line. Longer
    // values make the string grow past this.
    out.reserve(kHeaderValues * 5 + 5);
    eachHeaderValue(c, [&](const Integer& v, Range) { appendValueLine(out, v); });
    out += "SIS\r\n";
    return out;
}

// A failed open leaves f_ null: is_open() is false, and next() returns false without setting
// error_.
LineReader::LineReader(const std::string& path) : f_(std::fopen(path.c_str(), "rb")), buf_(kBuffer) {}

LineReader::~LineReader() {
    if (f_) std::fclose(f_);
}

// Bytes pos_ to end_ of the buffer are read but not yet handed out. Each pass returns a line from
// them, or else moves the rest to the front and reads more.
bool LineReader::next(std::string_view& line) {
    if (!f_ || error_) return false;
    for (;;) {
        const char* start = buf_.data() + pos_;
        if (const void* nl = std::memchr(start, '\n', end_ - pos_)) {
            const auto len = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
            line = std::string_view(start, len);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            pos_ += len + 1;
            return true;
        }
        // Text after the last line end counts as a line of its own; the call after it returns
        // false.
        if (eof_) {
            if (pos_ == end_) return false;
            line = std::string_view(start, end_ - pos_);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            pos_ = end_;
            return true;
        }
        // A full buffer without a line end leaves no room to read, so the loop could not advance.
        if (pos_ == 0 && end_ == buf_.size()) {
            error_ = true; // a line longer than the buffer
            return false;
        }
        // The move overwrites the bytes behind the view returned earlier, which is why a line
        // lasts only until the next call.
        std::memmove(buf_.data(), start, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        const std::size_t got = std::fread(buf_.data() + end_, 1, buf_.size() - end_, f_);
        end_ += got;
        // A short read is normal and just goes round again; only a read of nothing is sorted into
        // error or end of file.
        if (got == 0) {
            if (std::ferror(f_)) {
                error_ = true;
                return false;
            }
            eof_ = true;
        }
    }
}

LineWriter::LineWriter(const std::string& path) : f_(std::fopen(path.c_str(), "wb")) {
    // The extra 4096 bytes let a write of up to that size cross the flush threshold without
    // reallocating.
    buf_.reserve(kBuffer + 4096);
}

// Does not flush: text still in buf_ reaches the file only through close().
LineWriter::~LineWriter() {
    if (f_) std::fclose(f_);
}

void LineWriter::write(std::string_view s) {
    if (!f_) return;
    buf_.append(s);
    if (buf_.size() >= kBuffer) flush();
}

void LineWriter::flush() {
    if (f_ && !buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size()) error_ = true;
    // Emptied even after a failed write, so memory stays bounded; error_ remembers the failure for
    // close().
    buf_.clear();
}

bool LineWriter::close() {
    if (!f_) return false;
    flush();
    // The C library may hold back data until now, so a failing fclose counts as a failed write.
    // Clearing f_ then keeps the destructor from closing twice.
    if (std::fclose(f_) != 0) error_ = true;
    f_ = nullptr;
    return !error_;
}

std::optional<int> lineValue(std::string_view line) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    // At most six characters keep v at 999999 or less, so the sum below cannot overflow. A sign is
    // refused as a non-digit.
    if (line.empty() || line.size() > 6) return std::nullopt;
    int v = 0;
    for (const char ch : line) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

std::optional<SistemaLetto> leggi_sistema(const std::string& path, std::string& why,
                                          const std::string& nome) {
    const auto bad = [&](const std::string& detail) -> std::optional<SistemaLetto> {
        why = "Il file " + (nome.empty() ? nameOf(path) : nome) + " non è un sistema valido: " + detail + ".";
        return std::nullopt;
    };
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return bad("non è un file");
    // On failure file_size returns the largest value and sets ec, so an unreadable size is refused
    // here too.
    if (fs::file_size(path, ec) > kMaxFile || ec) return bad("è troppo grande");
    LineReader in(path);
    if (!in.is_open()) return bad("non si può leggere");

    SistemaLetto s;
    std::string_view line;
    int n = 0;
    bool ok = true;
    eachHeaderValue(s.cond, [&](Integer& v, Range r) {
        // eachHeaderValue cannot be stopped, so after the first bad value the remaining calls do
        // nothing. n then holds the count of good values, and n + 1 is the line to report.
        if (!ok) return;
        std::optional<int> x;
        if (in.next(line)) x = lineValue(line);
        if (!x || *x < r.lo || *x > r.hi) {
            ok = false;
            return;
        }
        v = static_cast<Integer>(*x);
        ++n;
    });
    if (!ok)
        return bad("il valore " + std::to_string(n + 1) + " dell'intestazione manca o è fuori dai limiti");
    if (!in.next(line) || line != "SIS") return bad("manca la riga SIS");
    if (const char* detail = crossCheck(s.cond)) return bad(detail);

    std::uint32_t selected = 0;
    int nsel = 0;
    // Bit k - 1 stands for number k, so the column loop tests membership with one AND.
    for (std::size_t k = 1; k <= 32; ++k)
        if (s.cond.segni(k) == 1) selected |= 1u << (k - 1), ++nsel;
    // Builds C(nsel, 8) step by step, each division being exact: for 10 numbers 10, 45, 120, 210,
    // 252, 210, 120, 45.
    std::int64_t most = 1;
    for (int k = 0; k < 8; ++k)
        most = most * (nsel - k) / (k + 1);
    if (nsel < 8) most = 0;

    int pos = 0, prev = 0;
    while (in.next(line)) {
        const std::optional<int> x = lineValue(line);
        // The range test must precede the shift, which is defined only for 0 to 31. prev is
        // ignored at pos 0, since each column starts its own ascending order.
        if (!x || *x < 1 || *x > 32 || !(selected & (1u << (*x - 1))) || (pos > 0 && *x <= prev))
            return bad("la colonna " + std::to_string(s.colonne + 1) + " non è valida");
        prev = *x;
        if (++pos == 8) {
            pos = 0;
            if (++s.colonne > most) return bad("le colonne sono più di quelle del sistema integrale");
        }
    }
    // next() returns false both at the end and on a read error, so a broken read must be told
    // apart before the count is judged.
    if (in.error()) return bad("non si può leggere");
    if (pos != 0) return bad("l'ultima colonna è incompleta");
    return s;
}

std::optional<std::string> salva_rifiuto(Modsist& m) {
    // The comparison is stored in the model as well as used here. A changed system is reported
    // before an incomplete one when both hold.
    m.cambiato = m.sis_cambiato();
    if (m.cambiato) return std::string(kMsgSalvaCambiato);
    if (m.incompleto) return std::string(kMsgSalvaIncompleto);
    return std::nullopt;
}

namespace {

// Copies `source` to a temporary file beside `target` and renames it over `target`; `target`
// stays as it was when any step fails.
bool copyOver(const std::string& source, const std::string& target) {
    // Being in the target's folder keeps the rename within one file system.
    const std::string temp = target + ".salva.tmp";
    std::error_code ec;
    fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, target, ec);
    if (!ec) return true;
    fs::remove(temp, ec);
    return false;
}

} // namespace

// Saves the bytes of the work file, not the sets in memory, and does not itself consult
// salva_rifiuto.
bool salva_sis(Modsist& m, const std::string& target, std::string& why) {
    if (!copyOver(m.path(m.nome_last), target)) {
        why = "Impossibile salvare il sistema nel file " + nameOf(target) + ".";
        return false;
    }
    m.file_corrente = target;
    m.salvato = true;
    return true;
}

bool apri_chiede(const Modsist& m) {
    // Up to eight selected numbers make at most one column, so such a system is replaced without
    // asking.
    return m.nsegni > 8 && (!m.salvato || m.sis_cambiato());
}

void carica_sis(Modsist& m, const Condizioni& letto) {
    m.condizioni2 = letto;
    m.condizioni = letto;
    // Needs the working set in place, as it derives the list, column count and price from it.
    m.conta_segni();
    for (std::size_t k = 1; k <= 32; ++k)
        m.condizioni.fisse(k) = letto.fisse(k) == 1 && letto.segni(k) == 1 ? 1 : 0;
    m.rifai_lfisse();
    m.azz_formula();
}

bool apri_sis(Modsist& m, const std::string& path, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        why = "Il file " + nameOf(path) + " non è un sistema valido: non è un file.";
        return false;
    }
    // The check reads a copy, so the file checked is the file put in place.
    const std::string last = m.path(m.nome_last);
    // Lies beside the work file so that the rename below can replace it in one step.
    const std::string temp = last + ".apri.tmp";
    fs::copy_file(path, temp, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        fs::remove(temp, ec);
        why = "Impossibile leggere il file " + nameOf(path) + ".";
        return false;
    }
    // The user's file name is passed on, so a refusal does not show the temporary one.
    const std::optional<SistemaLetto> s = leggi_sistema(temp, why, nameOf(path));
    if (s) fs::rename(temp, last, ec);
    if (!s || ec) {
        // When the check failed, `why` already holds its reason; only a failed rename needs this
        // text.
        if (s) why = "Impossibile sostituire il sistema corrente con il file " + nameOf(path) + ".";
        fs::remove(temp, ec);
        return false;
    }
    // Must come first: it clears salvato, file_corrente and the conditions, which the next lines
    // set from the opened file.
    m.nuovo_sis();
    carica_sis(m, s->cond);
    m.salvato = true;
    m.file_corrente = path;
    return true;
}

} // namespace marbelo
