/*
 * Checks a typed draw and builds the query that scores a development against it. The boxes are
 * first searched for a missing choice, then sorted, and only then searched for doubles, because
 * that search compares neighbours. The seven values in box order match the query's parameters ?1
 * to ?7.
 */
#include "pallisk/outputs/Spoglio.h"

#include <QStringList>

#include <algorithm>

namespace pallisk {

std::optional<QDate> dataSpoglio(const QString& testo) {
    const QStringList parts = testo.trimmed().split(u'/');
    if (parts.size() != 3) return std::nullopt;
    std::array<int, 3> v{};
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        // Exactly two characters a part, so "1/2/98" is refused.
        if (parts[k].size() != 2) return std::nullopt;
        v[static_cast<std::size_t>(k)] = parts[k].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const int anno = v[2] < 30 ? 2000 + v[2] : 1900 + v[2];
    const QDate d(anno, v[1], v[0]);
    if (!d.isValid()) return std::nullopt;
    return d;
}

int primaVuota(const CaselleSpoglio& c) {
    for (int k = 1; k <= 7; ++k)
        if (c[static_cast<std::size_t>(k)] == 0) return k;
    return 0;
}

CaselleSpoglio ordinate(CaselleSpoglio c) {
    // The end is exclusive: places 1 to 6 are sorted, 0 and 7 stay.
    std::sort(c.begin() + 1, c.begin() + 7);
    return c;
}

int caselleDoppie(const CaselleSpoglio& c) {
    for (std::size_t k = 2; k <= 6; ++k)
        if (c[k] == c[k - 1]) return static_cast<int>(k);
    for (std::size_t k = 1; k <= 6; ++k)
        if (c[7] == c[k]) return 7;
    return 0;
}

// Each IN test yields 1 or 0, so their sum is the number of hits; the inner SELECT names it so
// that text and order can both use it.
std::string sorgenteSpoglio() {
    std::string hits;
    for (int w = 1; w <= 6; ++w)
        hits += (w > 1 ? " + " : "") + std::string("(?") + std::to_string(w) +
                " IN (num1, num2, num3, num4, num5, num6))";
    return "SELECT Sestina AS numero, "
           "num1 || ' ' || num2 || ' ' || num3 || ' ' || num4 || ' ' || num5 || ' ' || num6 AS Sestine, "
           "CAST(punti AS TEXT) || CASE WHEN conJolly THEN ' + jolly' ELSE '' END AS Punteggio "
           "FROM (SELECT Sestina, num1, num2, num3, num4, num5, num6, " +
           hits +
           " AS punti, (?7 IN (num1, num2, num3, num4, num5, num6)) AS conJolly FROM Sviluppo) "
           "ORDER BY punti DESC, conJolly DESC, Sestina";
}

} // namespace pallisk
