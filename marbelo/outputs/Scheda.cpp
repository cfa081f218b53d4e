/*
 * Computes where marks go on a slip, reads the next slip's columns from the work file and formats
 * their list lines. The caller keeps the pointer between calls.
 */
#include "marbelo/outputs/Scheda.h"

#include "marbelo/outputs/Uscite.h"

namespace marbelo {

// Numbers run leftwards, 232 apart; from 17 on they restart lower down: in slot 1 without
// corrections, 1 is at 5248, 2440 and 17 at 5256, 2694.
Punto segno_scheda(int n, int slot, int xcorr, int ycorr) {
    return {5480 + xcorr - 232 * n + (n > 16 ? 3720 : 0),
            2440 + ycorr + 528 * (slot - 1) + (n > 16 ? 254 : 0)};
}

bool prossima_scheda(const std::string& path, std::int64_t& puntatore, std::int64_t first, std::int64_t last,
                     Schedina& out, std::string& errore) {
    out = Schedina{puntatore, {}};
    const std::int64_t fine = std::min(last, puntatore + kSlotScheda - 1);
    if (!leggi_intervallo(
            path, puntatore, fine,
            [&out](std::int64_t k, const Colonna& col) { out.colonne.emplace_back(k, col); }, errore))
        return false;
    // For range 1 to 8, the pointer goes 1, 7, 1.
    const std::int64_t dopo = puntatore + static_cast<std::int64_t>(out.colonne.size());
    // Past the range's last column, or the file's, the next slip starts the range again.
    puntatore =
        dopo > last || out.colonne.size() < static_cast<std::size_t>(fine - puntatore + 1) ? first : dopo;
    return true;
}

std::string riga_scheda(std::int64_t k, const Colonna& col) {
    std::string out = ' ' + std::to_string(k) + ":   ";
    for (std::size_t i = 0; i < col.size(); ++i)
        out += (i ? "," : "") + std::to_string(col[i]);
    return out;
}

} // namespace marbelo
