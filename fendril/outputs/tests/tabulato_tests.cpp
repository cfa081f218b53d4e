// The play report's table over the shipped layout of "tabulato.mdb": the records for the summary
// alone, the rows alone and both, and the template each choice prints with.

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/tests/ShippedDatabase.h"
#include "fendril/outputs/Tabulato.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

namespace fendril {
namespace {

TEST(Tabulato, RowTextAndTemplates) {
    // The last argument says how many of the five places are printed. Whatever stands after them
    // is ignored, as the 1, 2, 3 in the next check show. The closing blank belongs to the text.
    EXPECT_EQ(developedRowText(3, {5, 12, 40, 0, 0}, 3), "3>(5,12,40) ");
    EXPECT_EQ(developedRowText(1, {7, 90, 1, 2, 3}, 2), "1>(7,90) ");
    EXPECT_STREQ(tabulatoTemplate(true, true), "tabulato.rpt");
    EXPECT_STREQ(tabulatoTemplate(true, false), "tabula2.rpt");
    EXPECT_STREQ(tabulatoTemplate(false, true), "tabula1.rpt");
}

TEST(Tabulato, RecordsForEachChoice) {
    const std::string percorso = vb::testing::freshTestFolder("fendril-tabulato").string() + "/";
    testing::createShippedDatabase(percorso + kTabulatoFile, "tabulato.sql");
    PlaySummary s;
    // The index is the number less one: 4, 11 and 39 mark 5, 12 and 40.
    s.segnati[4] = s.segnati[11] = s.segnati[39] = 1;
    s.wheelBoxes[10] = true; // Bari alone
    // 3000000000 does not fit in a signed 32-bit integer, so it shows that the stake keeps its
    // full value through the database.
    s.importi = {0, 1000, 0, 3000000000LL, 0, 0, 0};
    s.sviluppo = "Integrale 3 numeri";
    const std::vector<PlayRow> rows = {{5, 12, 0, 0, 0}, {5, 40, 0, 0, 0}, {12, 40, 0, 0, 0}};

    // Opens the database anew on each call and gives one line per record, the six fields each
    // closed by "|" and a null shown as "-".
    auto records = [&] {
        db::Database d = db::Database::open(percorso + kTabulatoFile);
        std::vector<std::string> out;
        for (db::Recordset rs = d.table("tabulato"); !rs.eof(); rs.moveNext()) {
            std::string line;
            for (const char* f : {"numeri", "RUOTE", "ESTRATTO", "TERNO", "SVILUPPO", "SISTEMA_SVILUPPATO"}) {
                const vb::Variant v = rs.field(f);
                line += (v.isNull() ? "-" : v.toString()) + "|";
            }
            out.push_back(line);
        }
        return out;
    };
    const std::string summary = "5, 12, 40|Bari|1000|3000000000|Integrale 3 numeri|";
    writeTabulato(percorso, s, true, rows, 2, false);
    EXPECT_EQ(records(), (std::vector<std::string>{summary + "-|"}));
    // The three rows are followed by a record whose six fields are null, so four in all. The
    // summary of the write before is gone: each write replaces the records.
    writeTabulato(percorso, s, false, rows, 2, true);
    EXPECT_EQ(records(), (std::vector<std::string>{"-|-|-|-|-|1>(5,12) |", "-|-|-|-|-|2>(5,40) |",
                                                   "-|-|-|-|-|3>(12,40) |", "-|-|-|-|-|-|"}));
    s.wheelBoxes[1] = true; // Venezia: box order, Venezia before Bari
    // The first row shares its record with the summary, so both parts together still take four
    // records: summary with row 1, row 2, row 3 and the empty one.
    writeTabulato(percorso, s, true, rows, 2, true);
    const auto both = records();
    ASSERT_EQ(both.size(), 4u);
    EXPECT_EQ(both[0], "5, 12, 40|Venezia, Bari|1000|3000000000|Integrale 3 numeri|1>(5,12) |");
    EXPECT_EQ(both[1], "-|-|-|-|-|2>(5,40) |");
    EXPECT_EQ(both[3], "-|-|-|-|-|-|");
}

} // namespace
} // namespace fendril
