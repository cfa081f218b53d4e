#pragma once
// Plain transcriptions of the condition test, of the greedy guarantee and of the enumeration, one
// step after the other with no shortcut: what the fast engine is compared with.

#include "pallisk/core/Module1.h"
#include "pallisk/engine/Garanzia.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace pallisk::literal {

// The eight tests in their order on c1..c6; `ascending` takes the pair tests on an ascending
// copy, as the engine does, otherwise on the numbers as given.
inline bool condizioniOk(const Condizioni& k, bool isCond, std::array<int, 6> c, bool ascending = true) {
    if (!isCond) return true;
    for (int f = 1; f <= k.nFissi; ++f)
        if (std::find(c.begin(), c.end(), k.fissi(static_cast<std::size_t>(f))) == c.end()) return false;
    std::array<int, 6> s = c;
    if (ascending) std::sort(s.begin(), s.end());
    auto pairs = [&](auto pred) {
        int n = 0;
        for (std::size_t q = 0; q < 5; ++q)
            n += pred(s[q + 1] - s[q]) ? 1 : 0;
        return n;
    };
    auto out = [](long long cnt, long long min, long long max) { return cnt < min || max * (max - cnt) < 0; };
    if (k.consMin > 0 || k.consMax > 0) {
        if (out(pairs([](int d) { return d == 1; }), k.consMin, k.consMax)) return false;
    }
    if (k.intMin > 0 || k.intMax > 0) {
        if (out(pairs([](int d) { return d > 1; }), k.intMin, k.intMax)) return false;
    }
    long long bounds = 0;
    for (std::size_t r = 1; r <= 3; ++r)
        bounds += k.sommaMin(r) + k.sommaMax(r);
    if (bounds > 0) {
        int sum = 0;
        for (int v : c)
            sum += v;
        for (std::size_t r = 1; r <= 3; ++r)
            if (!(k.sommaMin(r) <= sum && (k.sommaMax(r) <= 0 || sum <= k.sommaMax(r)))) return false;
    }
    int e = 0;
    for (int v : c)
        e += v % 2 == 0;
    if (k.pariMin > 0 || k.pariMax - 1 > 0) {
        if (e < k.pariMin || static_cast<long long>(k.pariMax - 1) * ((k.pariMax - 1) - e) < 0) return false;
    }
    if (k.pariMax == 1 && e > 0) return false;
    const int d = pairs([](int x) { return x % 2 == 0; });
    if (k.distPariMin > 0 || k.distPariMax - 1 > 0) {
        if (d < k.distPariMin || static_cast<long long>(k.distPariMax - 1) * ((k.distPariMax - 1) - d) < 0)
            return false;
    }
    if (k.distPariMax == 1 && d > 0) return false;
    if (k.distMin > 0 || k.distMax > 0) {
        int dmin = 100, dmax = 0;
        for (std::size_t q = 0; q < 5; ++q) {
            dmin = std::min(dmin, std::abs(s[q + 1] - s[q]));
            dmax = std::max(dmax, std::abs(s[q + 1] - s[q]));
        }
        if (dmin < k.distMin || static_cast<long long>(k.distMax) * (k.distMax - dmax) < 0) return false;
    }
    for (std::size_t g = 1; g <= static_cast<std::size_t>(k.nSezioni); ++g) {
        int h = 0;
        for (std::size_t p = 1; p <= 90 && k.sezioni(g, p) != 0; ++p)
            h += std::find(c.begin(), c.end(), k.sezioni(g, p)) != c.end();
        if (h < k.sezMin(g) || (k.sezMax(g) > 0 && h > k.sezMax(g))) return false;
    }
    return true;
}

// GaranziaOk: scans the kept rows from the newest; appends the candidate when none shares g.
inline bool garanziaOk(std::vector<std::array<Byte, 6>>& rows, int g, const std::array<int, 6>& c) {
    if (!rows.empty() && g < 6) {
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
            int shared = 0;
            for (int v : c)
                shared += std::find(r->begin(), r->end(), v) != r->end();
            if (shared >= g) return false;
        }
    }
    std::array<Byte, 6> row{};
    for (std::size_t k = 0; k < 6; ++k)
        row[k] = static_cast<Byte>(c[k]);
    rows.push_back(row);
    return true;
}

// The enumeration case over the model: the starting table (without conditions), then every
// candidate in order through both tests.
inline std::vector<std::array<Byte, 6>> enumerazione(const Module1& m, int g) {
    std::vector<std::array<Byte, 6>> rows;
    const int n = m.nGiocati;
    if (m.cond.condTot == 0)
        for (const RigaPosizioni& r : InitGaranzia(n, g)) {
            std::array<Byte, 6> row{};
            for (std::size_t k = 0; k < 6; ++k)
                row[k] = static_cast<Byte>(m.giocati(static_cast<std::size_t>(r[k])));
            rows.push_back(row);
        }
    const bool isCond = m.cond.condTot > 0;
    for (int i1 = 1; i1 <= n - 5; ++i1)
        for (int i2 = i1 + 1; i2 <= n - 4; ++i2)
            for (int i3 = i2 + 1; i3 <= n - 3; ++i3)
                for (int i4 = i3 + 1; i4 <= n - 2; ++i4)
                    for (int i5 = i4 + 1; i5 <= n - 1; ++i5)
                        for (int i6 = i5 + 1; i6 <= n; ++i6) {
                            std::array<int, 6> c{};
                            const int p[6] = {i1, i2, i3, i4, i5, i6};
                            for (std::size_t k = 0; k < 6; ++k)
                                c[k] = m.giocati(static_cast<std::size_t>(p[k]));
                            if (condizioniOk(m.cond, isCond, c)) garanziaOk(rows, g, c);
                        }
    return rows;
}

} // namespace pallisk::literal
