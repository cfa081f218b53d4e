/*
 * Runs the fills' counts on one wheel at a time to build a number's ten records, which a second
 * step then stores in place of the table's former contents.
 */
#include "fendril/filters/Statistics.h"

#include "db/database.h"
#include "fendril/engine/WinCheck.h"

namespace fendril {

NumberStatistics numberStatistics(const std::vector<Draw>& draws, int numero, int p0, int p1) {
    if (numero < 1 || numero > 90) throw FillError("Inserire un numero compreso tra uno e novanta.");
    NumberStatistics out;
    const auto n = static_cast<std::size_t>(numero);
    for (int k = 1; k <= kDrawWheels; ++k) {
        WheelFlags wheel{};
        wheel[static_cast<std::size_t>(k)] = true;
        const std::int32_t frequency = frequencies(draws, p0, p1, wheel)[n];
        // The fills' latest position is 0 also for a number last drawn at position 0: the
        // frequency tells the two apart.
        const std::int32_t latest = currentDelays(draws, p0, p1, wheel)[n];
        WheelStatistic& s = out[static_cast<std::size_t>(k - 1)];
        s.ruota = k;
        s.frequenza = frequency;
        // For draws at 0, 3 and 4 in the range 0..9 the delay is 9 - 4 = 5; a number never drawn
        // there gets the length of the range, 9 - 0 + 1 = 10.
        s.ritardoAttuale = frequency > 0 ? p1 - latest : p1 - p0 + 1;
        s.massimoRitardo = largestDelays(draws, p0, p1, wheel)[n];
    }
    return out;
}

void writeStatistics(const std::string& percorso, const NumberStatistics& s) {
    db::Database d = db::Database::open(percorso + kStatisticheFile);
    // Emptying and refilling form one transaction, so a failed insert leaves the former records in
    // place while the error goes on to the caller.
    d.beginTransaction();
    try {
        d.execute("DELETE FROM statistiche");
        for (const WheelStatistic& w : s)
            d.execute("INSERT INTO statistiche (Ruota, Ritardo_attuale, Massimo_Ritardo_Storico, Frequenza) "
                      "VALUES (?, ?, ?, ?)",
                      {kDrawWheelNames[w.ruota - 1], w.ritardoAttuale, w.massimoRitardo, w.frequenza});
        d.commit();
    } catch (...) {
        d.rollback();
        throw;
    }
}

} // namespace fendril
