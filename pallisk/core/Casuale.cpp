/*
 * Checks the boxes of a random choice and draws its distinct numbers. The checks and the draw
 * share intervalloCorto, so they agree on when a range is too short. estraiCasuali advances the
 * generator it is handed, and generatoreCasuale makes one.
 */
#include "pallisk/core/Casuale.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace pallisk {

namespace {

std::optional<std::uint32_t>& semeFisso() {
    static std::optional<std::uint32_t> seed;
    return seed;
}

} // namespace

bool casellaNumerica(const QString& text) {
    const QString t = text.trimmed();
    // A sign or a decimal point makes the text non-numeric, so "-5" does not pass.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

int valoreCasella(const QString& text) {
    return casellaNumerica(text) ? text.trimmed().toInt() : 0;
}

EsitoConteggio controllaConteggio(const QString& count, int low, int high) {
    if (!casellaNumerica(count)) return EsitoConteggio::NonNumerico;
    const int c = valoreCasella(count);
    // For a count of 6 the range 1..5 is too short (6 < 7), while 1..6 just fits (7 < 7 is false).
    if (c < 1 || c > 90 || intervalloCorto(c, low, high)) return EsitoConteggio::Svuota;
    return EsitoConteggio::Valido;
}

bool minimoRifiutato(int count, int low, int high) {
    return low < 1 || low > 90 || intervalloCorto(count, low, high);
}

bool massimoRifiutato(int count, int low, int high) {
    return low < 1 || high > 90 || intervalloCorto(count, low, high);
}

void fissaSemeCasuale(std::optional<std::uint32_t> seed) {
    semeFisso() = seed;
}

std::mt19937 generatoreCasuale() {
    // While a seed is fixed, each call starts the same sequence again.
    if (semeFisso()) return std::mt19937(*semeFisso());
    return std::mt19937(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

std::vector<int> estraiCasuali(int count, int low, int high, std::mt19937& rng) {
    std::vector<int> drawn;
    if (count < 1 || low < 1 || high > 90 || intervalloCorto(count, low, high)) return drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const int span = high - low + 1;
    while (static_cast<int>(drawn.size()) < count) {
        double r = uniform(rng);
        if (r >= 1.0) r = std::nextafter(1.0, 0.0); // some libraries can return the upper bound
        // For 10..19 the span is 10, so r = 0.37 gives 13.7 and the number 13. A number already
        // drawn is dropped and the loop tries again.
        const int n = static_cast<int>(std::floor(span * r + low));
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
    }
    return drawn;
}

} // namespace pallisk
