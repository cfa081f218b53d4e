#include "marbelo/engine/Riduzione.h"

#include "marbelo/core/WorkFile.h"

#include <array>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace marbelo {

namespace fs = std::filesystem;

namespace {

// C(n, k) for n 0..32 and k 0..8.
struct Binomi {
    std::array<std::array<std::uint32_t, 9>, 33> c{};
    Binomi() {
        for (std::size_t n = 0; n <= 32; ++n) {
            c[n][0] = 1;
            for (std::size_t k = 1; k <= 8 && k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
    std::uint32_t operator()(std::size_t n, std::size_t k) const { return k <= n ? c[n][k] : 0; }
};
const Binomi binomi;

// The set of the subsets of `soglia` numbers of the kept columns, one bit a subset at its rank in
// the combinatorial number system (the rank of a0 < a1 < ... , numbers from 0, is the sum of
// C(a_t, t + 1)).
class Sottoinsiemi {
  public:
    explicit Sottoinsiemi(int soglia)
        : soglia_(soglia), bits_(binomi(32, static_cast<std::size_t>(soglia)) / 64 + 1, 0) {}

    // Keeps the column of the eight numbers a (from 0, ascending) unless one of its subsets is
    // already in the set; true when it kept it.
    bool tieni(const std::array<std::uint32_t, 8>& a) {
        // Prefix sums of the three shifts of the terms: p1 before the omitted numbers, p0 between
        // them, pm after them.
        std::array<std::uint32_t, 9> p1{}, p0{}, pm{};
        for (std::size_t t = 0; t < 8; ++t) {
            p1[t + 1] = p1[t] + binomi(a[t], t + 1);
            p0[t + 1] = p0[t] + binomi(a[t], t);
            pm[t + 1] = pm[t] + (t > 0 ? binomi(a[t], t - 1) : 0);
        }
        std::array<std::uint32_t, 28> rank;
        std::size_t n = 0;
        if (soglia_ == 7) {
            for (std::size_t j = 0; j < 8; ++j)
                rank[n++] = p1[j] + (p0[8] - p0[j + 1]);
        } else {
            for (std::size_t j = 0; j < 8; ++j)
                for (std::size_t l = j + 1; l < 8; ++l)
                    rank[n++] = p1[j] + (p0[l] - p0[j + 1]) + (pm[8] - pm[l + 1]);
        }
        for (std::size_t i = 0; i < n; ++i)
            if (bits_[rank[i] >> 6] >> (rank[i] & 63) & 1) return false;
        for (std::size_t i = 0; i < n; ++i)
            bits_[rank[i] >> 6] |= std::uint64_t{1} << (rank[i] & 63);
        return true;
    }

  private:
    int soglia_;
    std::vector<std::uint64_t> bits_;
};

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

EsitoElab rid_grande(Modsist& m, const ElabControl& ctl) {
    if (m.colfin < 2) return {};
    const std::string last = m.path(m.nome_last), rnd = m.path(m.nome_rnd), rid = m.path(m.nome_rid);
    const auto fallita = [&](const std::string& nome) {
        std::error_code ec;
        fs::remove(rid, ec);
        return EsitoElab{Esito::ErroreFile,
                         "Errore nella riduzione: impossibile usare il file " + nome + "."};
    };

    std::error_code ec;
    fs::remove(rnd, ec);
    LineReader in(last);
    if (!in.is_open()) return fallita(m.nome_last);
    LineWriter scratch(rnd);
    if (!scratch.ok()) return fallita(m.nome_rnd);

    // The header, up to the item "SIS", as the text items postrid.tpr gets.
    std::vector<std::string> testa;
    std::string_view line;
    while (in.next(line)) {
        testa.push_back(trimmed(line));
        if (testa.back() == "SIS") break;
    }
    if (testa.empty() || testa.back() != "SIS") return fallita(m.nome_last);

    Sottoinsiemi kept(m.condizioni.gar6 == 1 ? 6 : 7);
    Pacer pacer(ctl);
    std::int64_t nkept = 0;
    std::array<std::uint8_t, 8> col{};
    std::string records;
    int p = 0;
    while (in.next(line)) {
        const std::optional<int> x = lineValue(line);
        if (!x || *x < 1 || *x > 32) return fallita(m.nome_last);
        col[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(*x);
        if (++p < 8) continue;
        p = 0;
        if (pacer.stop()) return EsitoElab{Esito::Interrotto, {}};
        std::uint32_t mask = 0;
        for (const std::uint8_t v : col)
            mask |= 1u << (v - 1);
        if (std::popcount(mask) != 8) return fallita(m.nome_last);
        std::array<std::uint32_t, 8> a;
        for (std::size_t t = 0; t < 8; ++t, mask &= mask - 1)
            a[t] = static_cast<std::uint32_t>(std::countr_zero(mask));
        if (!kept.tieni(a)) continue;
        ++nkept;
        for (const std::uint8_t v : col) {
            const char rec[8] = {2, 0, static_cast<char>(v), 0, 0, 0, 0, 0};
            records.append(rec, sizeof rec);
        }
        if (records.size() >= 8 * 8 * kBlocco) {
            scratch.write(records);
            records.clear();
        }
    }
    if (in.error() || p != 0) return fallita(m.nome_last);
    scratch.write(records);
    if (!scratch.close()) return fallita(m.nome_rnd);

    // postrid.tpr: the header items, then the kept numbers read back from lastrnd.tpr.
    LineWriter out(rid);
    std::string text;
    for (const std::string& item : testa)
        text.append(item).append("\r\n");
    out.write(text);
    std::FILE* f = std::fopen(rnd.c_str(), "rb");
    if (!f) return fallita(m.nome_rnd);
    std::vector<char> buf(8 * 8 * kBlocco);
    std::int64_t read = 0;
    while (const std::size_t got = std::fread(buf.data(), 1, buf.size(), f)) {
        text.clear();
        for (std::size_t r = 0; r + 8 <= got; r += 8) {
            const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(buf[r + 2]) |
                                                     static_cast<std::uint8_t>(buf[r + 3]) << 8);
            text += ' ';
            text += std::to_string(v);
            text += "\r\n";
        }
        read += static_cast<std::int64_t>(got / 8);
        out.write(text);
    }
    const bool rndOk = !std::ferror(f);
    std::fclose(f);
    if (!rndOk || read != 8 * nkept) return fallita(m.nome_rnd);
    if (!out.close()) return fallita(m.nome_rid);
    // Renamed over "last.tpr" only once complete, so "last.tpr" is never an incomplete copy.
    fs::rename(rid, last, ec);
    if (ec) return fallita(m.nome_last);
    fs::remove(rnd, ec);
    m.colfin = nkept;
    return {};
}

} // namespace marbelo
