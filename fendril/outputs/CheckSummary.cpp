/*
 * Stores the outcome of a win check as records of table `spoglio`. The old records are cleared
 * first, then one parameterised INSERT serves for every new record: the header values go into the
 * first, nulls take their place in the others, and each ends with a sentence from winSentence. The
 * inserts share one transaction.
 */
#include "fendril/outputs/CheckSummary.h"

#include "db/database.h"
#include "fendril/core/Library.h"

namespace fendril {

namespace {
// Same order as the blocks of five draw texts: entry k takes texts 5k to 5k + 4, so "venezia",
// entry 9, takes 45 to 49.
constexpr const char* kWheelFields[kDrawWheels] = {"bari",   "cagliari", "firenze", "genova", "milano",
                                                   "napoli", "palermo",  "roma",    "torino", "venezia"};
}

std::string winSentence(const WinLine& line) {
    return "Sulla scheda " + std::to_string(line.riga) + " hai fatto " + line.vincita + " sulla ruota di " +
           kDrawWheelNames[line.wheel - 1] + ".";
}

std::string playedWheels(const std::array<bool, 11>& boxes) {
    if (boxes[0]) return "Tutte";
    std::string out;
    // The boxes run opposite to the wheels: k = 1, Bari, reads box 10 and k = 10, Venezia, reads
    // box 1.
    for (int k = 1; k <= kDrawWheels; ++k)
        if (boxes[static_cast<std::size_t>(11 - k)])
            out += std::string(out.empty() ? "" : ", ") + kDrawWheelNames[k - 1];
    return out;
}

void writeCheckSummary(const std::string& percorso, const DrawTexts& boxes,
                       const std::array<bool, 11>& wheelBoxes, const std::array<std::int64_t, 7>& importi,
                       const std::vector<WinLine>& lines) {
    runStoredQuery(percorso + kSpoglioFile, "query1");
    db::Database d = db::Database::open(percorso + kSpoglioFile);
    std::string sql = "INSERT INTO spoglio (";
    std::vector<vb::Variant> header;
    for (int k = 0; k < kDrawWheels; ++k) {
        std::string numbers;
        for (int p = 0; p < 5; ++p)
            numbers += boxes[static_cast<std::size_t>(5 * k + p)] + " ";
        sql += std::string(kWheelFields[k]) + ", ";
        header.emplace_back(numbers);
    }
    sql += "ruote, estratto, ambo, terno, quaterna, cinquina, parziale, totale, vincite) VALUES (?";
    header.emplace_back(playedWheels(wheelBoxes));
    // Follows the column order of the INSERT: the five stakes, then `parziale` (0), then `totale`
    // (6).
    for (std::size_t i : {1u, 2u, 3u, 4u, 5u, 0u, 6u})
        header.emplace_back(static_cast<long long>(importi[i]));
    // The header has 18 values and `vincite` makes 19; one "?" is already in the text, so 18 are
    // added.
    for (std::size_t i = 1; i < header.size() + 1; ++i)
        sql += ", ?";
    sql += ")";
    // query1 has already run outside this transaction, so a rollback undoes the inserts but not
    // the clearing.
    d.beginTransaction();
    try {
        std::vector<vb::Variant> row = header;
        row.emplace_back(lines.empty() ? std::string() : winSentence(lines.front()));
        d.execute(sql, row);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::vector<vb::Variant> more(header.size(), vb::Variant::null());
            more.emplace_back(winSentence(lines[i]));
            d.execute(sql, more);
        }
        d.commit();
    } catch (...) {
        d.rollback();
        throw;
    }
}

} // namespace fendril
