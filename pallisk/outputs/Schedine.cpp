/*
 * Turns a range of sestine into bet slips and places each number on the paper. Ranges are cut into
 * slips of five either all at once or one slip per call, and only the second way keeps state
 * between calls. A sestina's text becomes six ascending numbers, and each number with its panel
 * becomes a point in twips.
 */
#include "pallisk/outputs/Schedine.h"

#include "pallisk/core/Module1.h"

#include <cstdlib>

namespace pallisk {

GeometriaSchedina geometria(const Module1& m) {
    return {m.origX, m.origY, m.distOriz, m.distVert};
}

Punto posizioneSegno(const GeometriaSchedina& g, int n, int j) {
    int line = 0, column = 0;
    if (n <= 6) {
        column = n + 7;
    } else {
        line = (n - 7) / 14 + 1;
        column = n - 7 - 14 * (line - 1);
    }
    return {g.origX + g.distOriz * column, g.origY + g.distVert * line + 7 * g.distVert * (j - 1)};
}

std::array<int, 6> numeriSestina(const std::string& testo) {
    std::array<int, 6> numeri{};
    std::string t = testo;
    auto trim = [](std::string s) {
        const auto b = s.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        return s.substr(b, s.find_last_not_of(' ') - b + 1);
    };
    for (int& n : numeri) {
        const auto blank = t.find(' ');
        n = std::atoi((blank == std::string::npos ? t : t.substr(0, blank)).c_str());
        // Without a further blank `t` stays as it is, so the remaining turns read the same last
        // number again.
        if (blank != std::string::npos) t = trim(t.substr(blank + 1));
    }
    // Ascending, as the slip marks them (a selection, taking each place once).
    std::array<int, 6> sorted{};
    // Marking places rather than values lets equal numbers all come through.
    std::array<bool, 6> taken{};
    for (int& s : sorted) {
        int best = -1;
        for (int k = 0; k < 6; ++k)
            if (!taken[static_cast<std::size_t>(k)] &&
                (best < 0 || numeri[static_cast<std::size_t>(k)] < numeri[static_cast<std::size_t>(best)]))
                best = k;
        taken[static_cast<std::size_t>(best)] = true;
        s = numeri[static_cast<std::size_t>(best)];
    }
    return sorted;
}

std::vector<Schedina> schedineTutte(long long da, long long a) {
    std::vector<Schedina> out;
    for (long long s = da; s <= a; s += 5)
        out.push_back({s, std::min(s + 4, a)});
    return out;
}

// The count belongs to one range, so a changed range needs ricomincia() first. For 1..12 the
// presses give 1..5, 6..10 and 11..12.
Schedina GiroSchedine::avanti(long long da, long long a) {
    const long long piene = (a - da + 1) / 5;
    const long long resto = (a - da + 1) % 5;
    if (fatte_ < piene) {
        const Schedina s{da + 5 * fatte_, da + 5 * fatte_ + 4};
        ++fatte_;
        // With no rest the last full slip ends the walk: for 1..10 the second press resets the
        // count, or a third would give an empty slip.
        if (resto == 0 && fatte_ == piene) fatte_ = 0;
        return s;
    }
    fatte_ = 0;
    return {da + 5 * piene, da + 5 * piene + resto - 1};
}

} // namespace pallisk
