// The win check's summary over the shipped layout of "spoglio.mdb": the header record with the
// draw, the wheels and the amounts, and one record a win line.

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/tests/ShippedDatabase.h"
#include "fendril/outputs/CheckSummary.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

namespace fendril {
namespace {

// The boxes are ticked out of order to show that the output goes by wheel, from box 10 down to box
// 1: Bari, Napoli (box 5), Venezia.
TEST(CheckSummary, PlayedWheelsAndSentences) {
    std::array<bool, 11> boxes{};
    EXPECT_EQ(playedWheels(boxes), "");
    boxes[10] = true; // Bari
    EXPECT_EQ(playedWheels(boxes), "Bari");
    boxes[1] = true; // Venezia
    boxes[5] = true; // Napoli
    EXPECT_EQ(playedWheels(boxes), "Bari, Napoli, Venezia");
    // The three single wheels are still ticked here, so this also checks that "Tutte" overrides
    // them.
    boxes[0] = true;
    EXPECT_EQ(playedWheels(boxes), "Tutte");
    EXPECT_EQ(winSentence({1, "1 ambo, 2 estratti", 12}),
              "Sulla scheda 12 hai fatto 1 ambo, 2 estratti sulla ruota di Bari.");
}

// Gives each test a new folder with an empty summary database, a draw of 50 texts and two ticked
// wheels, Bari (10) and Venezia (1). rows() reads the table back through its own connection, so it
// sees what was committed.
class CheckSummaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final slash is needed because writeCheckSummary appends the file name by plain
        // concatenation.
        percorso = vb::testing::freshTestFolder("fendril-spoglio").string() + "/";
        testing::createShippedDatabase(percorso + kSpoglioFile, "spoglio.sql");
        // Every text is "1" except the first three of Bari and the last of Venezia, which shows
        // where each block of five begins and ends.
        boxes.fill("1");
        boxes[0] = "12";
        boxes[1] = "5 "; // as read back from the last-draw file
        boxes[2] = "77";
        boxes[49] = "90";
        wheels[10] = true;
        wheels[1] = true;
    }
    // Returns seven columns of each record, `bari` at index 0 to `vincite` at 6. Null and empty
    // text both come back as "", so the tests cannot tell them apart.
    std::vector<std::vector<std::string>> rows() {
        db::Database d = db::Database::open(percorso + kSpoglioFile);
        std::vector<std::vector<std::string>> out;
        for (db::Recordset rs = d.table("spoglio"); !rs.eof(); rs.moveNext()) {
            std::vector<std::string> row;
            for (const char* f : {"bari", "venezia", "ruote", "ambo", "parziale", "totale", "vincite"}) {
                const vb::Variant v = rs.field(f);
                row.push_back(v.isNull() ? "" : v.toString()); // the further records leave the header empty
            }
            out.push_back(row);
        }
        return out;
    }
    std::string percorso;
    DrawTexts boxes;
    std::array<bool, 11> wheels{};
    // Amounts past 32 bits are kept whole.
    std::array<std::int64_t, 7> importi{3000, 1000, 2000, 0, 0, 0, 5000000000LL};
};

TEST_F(CheckSummaryTest, NoWinLineGivesOneHeaderRecord) {
    writeCheckSummary(percorso, boxes, wheels, importi, {});
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    // "5 " gains the separating blank as well, hence the two blanks before 77. The amounts show
    // the reordering: `ambo` is importi[2], `parziale` importi[0] and `totale` importi[6].
    EXPECT_EQ(r[0], (std::vector<std::string>{"12 5  77 1 1 ", "1 1 1 1 90 ", "Bari, Venezia", "2000", "3000",
                                              "5000000000", ""}));
}

TEST_F(CheckSummaryTest, ThreeWinLinesGiveThreeRecordsAndReplaceTheLastSummary) {
    // Leaves one record behind for the second call to clear; were it kept, four records would be
    // found instead of three.
    writeCheckSummary(percorso, boxes, wheels, importi, {});
    writeCheckSummary(percorso, boxes, wheels, importi,
                      {{1, "1 estratto", 2}, {1, "3 ambi", 7}, {10, "1 ambo, 2 estratti", 2}});
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0][0], "12 5  77 1 1 ");
    EXPECT_EQ(r[0][6], "Sulla scheda 2 hai fatto 1 estratto sulla ruota di Bari.");
    EXPECT_EQ(r[1], (std::vector<std::string>{"", "", "", "", "", "",
                                              "Sulla scheda 7 hai fatto 3 ambi sulla ruota di Bari."}));
    // Records keep the order of the lines passed in, here slips 2, 7 and 2, without sorting or
    // merging by slip.
    EXPECT_EQ(r[2][6], "Sulla scheda 2 hai fatto 1 ambo, 2 estratti sulla ruota di Venezia.");
}

} // namespace
} // namespace fendril
