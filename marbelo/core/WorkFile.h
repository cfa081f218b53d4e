#pragma once
// The work file "last.tpr" and the saved systems (".ttg", byte-for-byte copies of it): a header
// of 732 values, the line "SIS", then the columns, eight lines each, every line ended by CR LF.
// One table of the header's layout (eachHeaderValue) writes it, reads it back and checks it, so
// the three cannot disagree.

#include "marbelo/core/Modsist.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marbelo {

inline constexpr int kHeaderValues = 732;
using Header = std::array<Integer, kHeaderValues>;

// The range a header value must lie in: what the dialogs can store (a section's most numbers
// and longest run typed up to 9, a distance range end typed as 0).
struct Range {
    Integer lo, hi;
};

// Calls f(value, range) for every header value of `c`, lines 1 to 732 in order (`C` is
// Condizioni or const Condizioni).
template <class C, class F> void eachHeaderValue(C& c, F&& f) {
    constexpr Range flag{0, 1}, num{0, 32}, count{0, 8}, run{1, 8}, sum{36, 528}, runs{0, 4};
    for (std::size_t k = 1; k <= 32; ++k)
        f(c.segni(k), flag);
    for (std::size_t k = 1; k <= 32; ++k)
        f(c.fisse(k), flag);
    f(c.fixon, flag);
    for (std::size_t r = 1; r <= 21; ++r)
        for (std::size_t j = 1; j <= 8; ++j)
            f(c.pcons(j, r), j == 8 ? flag : runs);
    f(c.cgenmin, run);
    f(c.cgenmax, run);
    f(c.ccon, flag);
    f(c.cgon, flag);
    f(c.conson, flag);
    f(c.parimin, count);
    f(c.parimax, count);
    f(c.dispmin, count);
    f(c.dispmax, count);
    f(c.pdlimen, flag);
    f(c.paricons, count);
    f(c.dispcons, count);
    f(c.pdconsen, flag);
    f(c.pdenable, flag);
    for (std::size_t fl = 1; fl <= 6; ++fl)
        for (std::size_t s = 1; s <= 6; ++s)
            f(c.sez(s, fl), fl <= 2 ? Range{1, 32} : fl == 3 ? count : fl == 6 ? flag : Range{0, 9});
    f(c.secenable, flag);
    for (std::size_t fo = 1; fo <= 5; ++fo)
        for (std::size_t i = 1; i <= 34; ++i)
            f(c.filt(i, fo), i == 34 ? flag : num);
    for (std::size_t fo = 1; fo <= 5; ++fo)
        for (std::size_t p = 0; p <= 7; ++p)
            f(c.punti(p, fo), flag);
    f(c.delfilt, flag);
    f(c.filton, flag);
    for (std::size_t r = 1; r <= 5; ++r)
        for (std::size_t i = 1; i <= 3; ++i)
            f(c.somme(i, r), i == 3 ? flag : sum);
    f(c.sumenable, flag);
    for (std::size_t k = 0; k <= 4; ++k)
        f(c.par(k), flag);
    f(c.paron, flag);
    for (std::size_t k = 0; k <= 4; ++k)
        f(c.simm(k), flag);
    f(c.simmon, flag);
    for (std::size_t d = 1; d <= 34; ++d)
        for (std::size_t s = 1; s <= 6; ++s)
            f(c.dist(s, d), d <= 32 ? flag : num);
    f(c.distsenable, flag);
    f(c.gar6, flag);
    f(c.gar7, flag);
    f(c.ridon, flag);
}

// A value as the header writer and the development write it: " 17 " (one blank for the sign,
// one after).
void appendValueLine(std::string& out, int v);
// The 733 header lines (scrivi_testa) of `c`.
std::string scrivi_testa(const Condizioni& c);

// Reads a text file line by line through a large buffer; a line's CR LF or LF is dropped.
class LineReader {
  public:
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    bool is_open() const { return f_ != nullptr; }
    // The next line, valid until the next call; false at the end of the file or on an error
    // (error() tells which; a line longer than the buffer is an error).
    bool next(std::string_view& line);
    bool error() const { return error_; }

  private:
    std::FILE* f_ = nullptr;
    std::vector<char> buf_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false, error_ = false;
};

// Writes a file through a large buffer; failures are kept, so a caller checks once at close().
class LineWriter {
  public:
    // Creates or replaces `path`.
    explicit LineWriter(const std::string& path);
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    bool ok() const { return f_ != nullptr && !error_; }
    void write(std::string_view s);
    // Flushes and closes; false when any write failed.
    bool close();

  private:
    void flush();
    std::FILE* f_ = nullptr;
    std::string buf_;
    bool error_ = false;
};

// A line's value: the decimal digits of a whole number with blanks around them; nullopt for
// anything else.
std::optional<int> lineValue(std::string_view line);

// A checked system file: its header as the committed set, and its column count.
struct SistemaLetto {
    Condizioni cond;
    std::int64_t colonne = 0;
};
// Reads and checks a whole system file: 732 values each in its range (a formula's count within
// its numbers, each range's least sum at most its greatest, exactly one guarantee, at most 7
// fixed numbers among the selected), the line "SIS", then whole columns of 8 ascending numbers
// of the selected ones. nullopt with `why` (Italian, for the user, naming the file as `nome`, by
// default the name of `path`) when anything is wrong.
std::optional<SistemaLetto> leggi_sistema(const std::string& path, std::string& why,
                                          const std::string& nome = {});

// Messages of the saving refusals.
inline constexpr const char* kMsgSalvaCambiato =
    "Il sistema è stato cambiato; prima di salvarlo è necessaria una nuova elaborazione.";
inline constexpr const char* kMsgSalvaIncompleto =
    "Il sistema richiede una elaborazione completa prima di essere salvato.";
// The refusal of saving the current system, if any (cambiato is kept).
std::optional<std::string> salva_rifiuto(Modsist& m);
// Copies "last.tpr" to `target` through a temporary file beside it, renamed over it; on success
// file_corrente := target and salvato := true. On failure `target`, file_corrente and salvato
// stay as they were and `why` tells the user what failed.
bool salva_sis(Modsist& m, const std::string& target, std::string& why);

// Whether opening must first ask "Sostituire il sistema corrente ?".
bool apri_chiede(const Modsist& m);
// Opens a saved system: copies it beside "last.tpr", checks it whole, then puts the copy in place
// of "last.tpr" and loads its header (the model side of nuovo_sis and carica_sis: the committed
// set is the file's, the working set equals it but for fixed numbers not selected), salvato :=
// true, file_corrente := path. A bad file, or a failed copy, changes nothing and `why` tells the
// user.
bool apri_sis(Modsist& m, const std::string& path, std::string& why);
// The model side of carica_sis: loads a checked header into both sets.
void carica_sis(Modsist& m, const Condizioni& letto);

} // namespace marbelo
