/*
 * Fills table `tabulato` for the play report and names the template that prints it. One nine-field
 * record is reused throughout: the summary goes into its first eight fields, a developed row into
 * the ninth, and it is reset to nulls after each row, so the summary is written once. The same two
 * switches, prospetto and sviluppo, decide both the records and the template.
 */
#include "fendril/outputs/Tabulato.h"

#include "db/database.h"
#include "fendril/core/Library.h"
#include "fendril/core/Module1.h"

namespace fendril {

std::string developedRowText(std::int64_t ordinal, const PlayRow& row, int tipo) {
    std::string text = std::to_string(ordinal) + ">(";
    // A tipo above 5 still writes only five numbers.
    for (int i = 0; i < tipo && i < 5; ++i)
        text += (i ? "," : "") + std::to_string(row[static_cast<std::size_t>(i)]);
    return text + ") ";
}

void writeTabulato(const std::string& percorso, const PlaySummary& s, bool prospetto,
                   const std::vector<PlayRow>& rows, int tipo, bool sviluppo) {
    runStoredQuery(percorso + kTabulatoFile, "query1");
    db::Database d = db::Database::open(percorso + kTabulatoFile);
    const std::string sql =
        "INSERT INTO tabulato (numeri, RUOTE, ESTRATTO, AMBO, TERNO, QUATERNA, CINQUINA, SVILUPPO, "
        "SISTEMA_SVILUPPATO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    std::vector<vb::Variant> record(9, vb::Variant::null());
    if (prospetto) {
        std::string numeri;
        for (int i = 0; i < 90; ++i)
            if (s.segnati[static_cast<std::size_t>(i)] == 1)
                numeri += (numeri.empty() ? "" : ", ") + std::to_string(i + 1);
        std::string ruote;
        for (int k = 0; k < kWheelBoxes; ++k)
            if (s.wheelBoxes[static_cast<std::size_t>(k)])
                ruote += std::string(ruote.empty() ? "" : ", ") + kWheelNames[k];
        record[0] = numeri;
        record[1] = ruote;
        // Stakes 1 to 5 go to fields 2 to 6, ESTRATTO to CINQUINA; importi 0 and 6 are not stored.
        for (std::size_t i = 1; i <= 5; ++i)
            record[i + 1] = static_cast<long long>(s.importi[i]);
        record[7] = s.sviluppo;
    }
    d.beginTransaction();
    try {
        if (sviluppo)
            for (std::size_t r = 0; r < rows.size(); ++r) {
                record[8] = developedRowText(static_cast<std::int64_t>(r + 1), rows[r], tipo);
                d.execute(sql, record);
                record.assign(9, vb::Variant::null());
            }
        // After rows this record is all null, so two rows give three records. Without rows it is
        // the one that carries the summary.
        d.execute(sql, record);
        d.commit();
    } catch (...) {
        d.rollback();
        throw;
    }
}

const char* tabulatoTemplate(bool prospetto, bool sviluppo) {
    if (prospetto && sviluppo) return "tabulato.rpt";
    return prospetto ? "tabula2.rpt" : "tabula1.rpt";
}

} // namespace fendril
