/*
 * Builds the starting rows of a reduced development, tests whether a candidate shares enough
 * numbers with a kept row, and stores the kept rows. The starting rows hold positions in the list
 * of played numbers, while the coverage set works on the numbers themselves, so a caller
 * translates between the two. Copertura turns each g-subset into a rank with one bit of its own,
 * so the cost of a test does not grow with the rows kept. TabellaSestine writes straight into the
 * model and reports a refused or failed allocation as false.
 */
#include "pallisk/engine/Garanzia.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <new>
#include <string>
#include <unistd.h>

namespace pallisk {

namespace {

RigaPosizioni consecutive(int da) {
    return {da, da + 1, da + 2, da + 3, da + 4, da + 5};
}

bool crescente(const RigaPosizioni& r) {
    for (std::size_t k = 1; k < 6; ++k)
        if (r[k] <= r[k - 1]) return false;
    return true;
}

// n / 2 to the nearest whole number, an exact half going to the even neighbour.
int metaPari(int n) {
    // 13 gives 6 and 15 gives 8.
    const int h = n / 2;
    if (n % 2 == 0) return h;
    return h % 2 == 0 ? h : h + 1;
}

} // namespace

// Rows are built on relative positions 1..m and shifted to ini..fin by `at`. For ini = 1 and m = 7
// the pairs part gives 1 2 3 4 5 6 and 1 2 3 4 5 7, the tail part adds 1 2 3 4 6 7, and the last
// row is 2 3 4 5 6 7.
void TerzToSest(int ini, int fin, int n, std::vector<RigaPosizioni>& righe) {
    const int m = fin - ini + 1;
    auto at = [ini](int x) { return ini - 1 + x; };
    auto riga = [&](std::array<int, 6> x) {
        for (int& v : x)
            v = at(v);
        return x;
    };
    // The pairs part: a position, four from a block of four, and one after them.
    const bool coppie = m >= 6;
    for (int i = 1; i <= m - 5; ++i)
        for (int j = 2; j <= m - 1; j += 4)
            if (i < j)
                for (int k = j + 4; k <= m; ++k)
                    righe.push_back(riga({i, j, j + 1, j + 2, j + 3, k}));
    // A short range takes six positions from its start, reaching beyond its end.
    if (!coppie && m >= 3 && n > 15) righe.push_back(riga(consecutive(1)));
    // With m = 10 the blocks 2..5 and 6..9 fill the range up to m - 1, so there is no tail part.
    if (!coppie || (m - 2) % 4 == 0) return;
    // The tail part: q leading positions and the last 6 - q of the range.
    const int q = 5 - (m - 2) % 4;
    const int ultimoX = m == 8 ? 4 : m == 9 ? 6 : m - 2;
    for (int x = 1; x <= ultimoX; x += q) {
        RigaPosizioni r{};
        for (int t = 0; t < q; ++t)
            r[static_cast<std::size_t>(t)] = x + t;
        for (int t = q; t < 6; ++t)
            r[static_cast<std::size_t>(t)] = m - 5 + t;
        // Near the end the leading positions run into the last ones: m = 7 and x = 5 would give 5
        // 6 7 8 6 7, so the range's last six stand in.
        righe.push_back(riga(crescente(r) ? r : consecutive(m - 5)));
    }
    // The last row becomes the range's last six positions, and goes when it repeats the first four
    // of the row before it.
    righe.back() = riga(consecutive(m - 5));
    const std::size_t s = righe.size();
    if (s >= 2 && std::equal(righe[s - 1].begin(), righe[s - 1].begin() + 4, righe[s - 2].begin()))
        righe.pop_back();
}

std::vector<RigaPosizioni> InitGaranzia(int n, int garanzia) {
    std::vector<RigaPosizioni> righe;
    const int p = std::max(1, n / 6);
    for (int k = 1; k <= p; ++k)
        righe.push_back(consecutive(6 * k - 5));
    switch (garanzia) {
    case 3:
        if (n < 12) {
            if (n > 9) righe.push_back(consecutive(n - 5));
            break;
        } else {
            righe.clear();
            // The positions are split into a first half and a rest that stops before the last
            // five; the loop below joins those five to each position of the rest. For n = 12 the
            // result is 1..6 and 7..12.
            const int h = metaPari(n);
            TerzToSest(1, h, n, righe);
            TerzToSest(h + 1, n - 5, n, righe);
            for (int j = h + 1; j <= n - 5; ++j)
                righe.push_back({j, n - 4, n - 3, n - 2, n - 1, n});
        }
        break;
    case 4:
        righe.clear();
        // Positions 1..6p are cut into 2p triples and each pair of triples makes a row: n = 12
        // gives 4 triples and 6 rows.
        for (int a = 1; a <= 2 * p - 1; ++a)
            for (int b = a + 1; b <= 2 * p; ++b)
                righe.push_back({3 * a - 2, 3 * a - 1, 3 * a, 3 * b - 2, 3 * b - 1, 3 * b});
        break;
    case 5:
        righe.clear();
        // Neighbouring rows overlap by four positions: n = 12 gives rows starting at 1, 3, 5 and
        // 7.
        for (int x = 1; x <= 6 * p - 5; x += 2)
            righe.push_back(consecutive(x));
        break;
    default:
        break;
    }
    return righe;
}

Copertura::Copertura(int g) : g_(std::clamp(g, 3, 5)) {
    std::int64_t size = 1;
    // After each step the value is C(90, t + 1), so the division is exact.
    for (int t = 0; t < g_; ++t)
        size = size * (90 - t) / (t + 1);
    bit_.assign(static_cast<std::size_t>(size / 64 + 1), 0);
    for (int t = 0; t < g_; ++t) {
        for (int v = 0; v < 90; ++v) {
            // C(v, t + 1)
            std::uint64_t c = 1;
            for (int u = 0; u <= t; ++u)
                c = v - u < 0 ? 0 : c * static_cast<std::uint64_t>(v - u) / static_cast<std::uint64_t>(u + 1);
            rk_[static_cast<std::size_t>(t)][static_cast<std::size_t>(v)] = static_cast<std::uint32_t>(c);
        }
    }
    // The index lists are worked out once here, because the tests run inside the innermost loops
    // of a development.
    for (int k = g_; k <= 6; ++k)
        for (unsigned mask = 0; mask < (1u << k); ++mask) {
            if (std::popcount(mask) != g_) continue;
            Sotto s{};
            int t = 0;
            for (int b = 0; b < k; ++b)
                if (mask & (1u << b)) s[static_cast<std::size_t>(t++)] = static_cast<std::uint8_t>(b);
            for (int j = 0; j < k; ++j)
                if (mask & (1u << j))
                    conUltimo_[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)].push_back(s);
            if (k == 6) tutte_.push_back(s);
        }
}

// Sums C(v, t + 1) over the subset's numbers less one, which gives each g-subset a different rank
// from 0 to C(90, g) - 1. For g = 3, the numbers 1 2 3 give 0, 1 2 4 give 1 and 88 89 90 give
// 117479. The numbers must be ascending, or two subsets could share a rank.
std::uint32_t Copertura::rango(const int* ordinati, const Sotto& s) const {
    std::uint32_t r = 0;
    for (int t = 0; t < g_; ++t)
        r += rk_[static_cast<std::size_t>(t)]
                [static_cast<std::size_t>(ordinati[s[static_cast<std::size_t>(t)]] - 1)];
    return r;
}

bool Copertura::preso(std::uint32_t r) const {
    return (bit_[r >> 6] >> (r & 63)) & 1;
}

void Copertura::prendi(const std::array<int, 6>& numeri) {
    std::array<int, 6> o = numeri;
    // Kept rows come in the order of play, and the rank needs ascending numbers.
    std::sort(o.begin(), o.end());
    for (const Sotto& s : tutte_) {
        const std::uint32_t r = rango(o.data(), s);
        bit_[r >> 6] |= std::uint64_t{1} << (r & 63);
    }
}

void Copertura::prendi(const std::array<Byte, 6>& numeri) {
    std::array<int, 6> o{};
    std::copy(numeri.begin(), numeri.end(), o.begin());
    prendi(o);
}

// Looks only at subsets holding index j; the caller must have tested the others before that number
// was added.
bool Copertura::copreConUltimo(const int* ordinati, int k, int j) const {
    for (const Sotto& s : conUltimo_[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)])
        if (preso(rango(ordinati, s))) return true;
    return false;
}

bool Copertura::copre(const std::array<int, 6>& ordinati) const {
    for (const Sotto& s : tutte_)
        if (preso(rango(ordinati.data(), s))) return true;
    return false;
}

Allocatore allocatoreDiSistema() {
    return [](std::size_t righe) {
        long long disponibili = -1;
        std::ifstream f("/proc/meminfo");
        std::string chiave;
        long long kb = 0;
        std::string unita;
        while (f >> chiave >> kb >> unita)
            if (chiave == "MemAvailable:") {
                disponibili = kb * 1024;
                break;
            }
        // Without a MemAvailable entry, half of the physical memory counts as available.
        if (disponibili < 0)
            disponibili = static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 2;
        return static_cast<long long>(righe) * 6 <= disponibili / 4 * 3;
    };
}

TabellaSestine::TabellaSestine(Module1& m, Allocatore alloc) : m_(m), alloc_(std::move(alloc)) {}

bool TabellaSestine::cresci(std::size_t righe) {
    if (alloc_ && !alloc_(righe)) return false;
    try {
        // A reserve that throws leaves the rows already stored intact.
        m_.sestOk.reserve(righe);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

bool TabellaSestine::inizia() {
    // Swapping with an empty vector gives the old memory back, which clear() would not do.
    std::vector<std::array<Byte, 6>>().swap(m_.sestOk);
    m_.nSestOk = 0;
    return cresci(4000);
}

bool TabellaSestine::aggiungi(const std::array<Byte, 6>& riga) {
    const std::size_t cap = m_.sestOk.capacity();
    // Growth happens here, under the allocator's control, so the push_back below does not
    // reallocate. A capacity of 4000 asks for 6000, then 9000.
    if (m_.sestOk.size() == cap && !cresci(std::max<std::size_t>(4000, cap + cap / 2))) return false;
    m_.sestOk.push_back(riga);
    m_.nSestOk = static_cast<Long>(m_.sestOk.size());
    return true;
}

} // namespace pallisk
