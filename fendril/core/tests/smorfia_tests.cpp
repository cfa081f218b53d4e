// The dream-book's searches over the shipped entries: an apostrophe, the wildcards, both fields,
// none, one and many matches, a malformed pattern; the caption and the raised first letter.

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/Smorfia.h"
#include "fendril/core/tests/ShippedDatabase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

namespace fendril {
namespace {

// Each test gets a freshly built database file of its own and removes it afterwards, so no test
// sees what another has left.
class SmorfiaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep runs going on side by side from sharing a file.
        path = (std::filesystem::temp_directory_path() /
                ("fendril_smorfia_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".mdb"))
                   .string();
        // A file left by a run that was broken off would otherwise be there when the database is
        // created; removing a missing file is no error.
        std::filesystem::remove(path);
        testing::createShippedDatabase(path, "smorfia.sql");
    }
    void TearDown() override { std::filesystem::remove(path); }

    // Runs a search the whole way, from the two field texts through smorfiaSearch() to the rows,
    // and joins number and description so that one string identifies a match.
    std::vector<std::string> found(const char* numero, const char* testo, bool byText, bool both = false) {
        const SmorfiaQuery q = smorfiaSearch(numero, testo, byText, both);
        db::Database d = db::Database::open(path);
        db::Recordset rs = d.query(q.sql, q.params);
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.field("numero").toString() + " " + rs.field("descrizione").toString());
        return out;
    }
    std::string path;
};

TEST_F(SmorfiaTest, EveryNumberHasAnEntry) {
    db::Database d = db::Database::open(path);
    // DISTINCT matters because a number may have several entries, as 47 does; together with the
    // next check it shows that 1 to 90 are covered and nothing lies outside.
    EXPECT_EQ(d.scalar("SELECT COUNT(DISTINCT numero) FROM smorfia WHERE numero BETWEEN 1 AND 90").toDouble(),
              90);
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM smorfia WHERE numero < 1 OR numero > 90").toDouble(), 0);
}

TEST_F(SmorfiaTest, SearchesByNumberTextOrBoth) {
    struct Case {
        const char* numero;
        const char* testo;
        bool byText, both;
        std::vector<std::string> expected;
    };
    // "9?" leaves 9 itself out because the mark stands for exactly one character, and "gatta"
    // without wildcards finds nothing because the whole description has to match. Letter case is
    // ignored, and an empty number finds no rows.
    const Case cases[] = {
        {"3", "", false, false, {"3 La gatta"}},
        {"47", "", false, false, {"47 Il morto", "47 il funerale", "47 la bara"}},
        {"", "", false, false, {}},
        {"9?", "", false, false, {"90 La paura"}},
        {"8#",
         "",
         false,
         false,
         {"80 il bacio", "80 La bocca", "81 I fiori", "82 La tavola imbandita", "83 Il maltempo",
          "84 La chiesa", "85 Le anime del purgatorio", "86 La bottega", "87 I pidocchi", "88 I caciocavalli",
          "88 la forma di formaggio", "89 La vecchia"}},
        // An apostrophe is searched as typed.
        {"", "l'acqua che scorre", true, false, {"1 l'acqua che scorre"}},
        {"", "L'ITALIA", true, false, {"1 L'Italia"}},
        {"", "*gatt*", true, false, {"17 gatto nero che attraversa la strada", "3 La gatta"}},
        {"", "la [bg]a*", true, false, {"2 La bambina", "3 La gatta", "47 la bara"}},
        {"", "gatta", true, false, {}},
        // Both fields, whichever button.
        {"47", "la*", false, true, {"47 la bara"}},
        {"47", "la*", true, true, {"47 la bara"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got = found(c.numero, c.testo, c.byText, c.both);
        // The order of the rows is left open, but a multiset still catches a row that comes back
        // twice.
        std::multiset<std::string> a(got.begin(), got.end()), b(c.expected.begin(), c.expected.end());
        EXPECT_EQ(a, b) << '"' << c.numero << "\" \"" << c.testo << '"';
    }
}

TEST_F(SmorfiaTest, FaultsOfTheSearchTexts) {
    SmorfiaFault fault = SmorfiaFault::None;
    smorfiaSearch("ab", "", false, false, &fault);
    EXPECT_EQ(fault, SmorfiaFault::NotANumber);
    // The same "ab" is a fault only when the search uses the number; here the search goes by text.
    smorfiaSearch("ab", "x", true, false, &fault);
    EXPECT_EQ(fault, SmorfiaFault::None) << "the number is not used";
    smorfiaSearch("4*", "", false, false, &fault);
    EXPECT_EQ(fault, SmorfiaFault::None);
    // An unclosed bracket is not reported through the fault argument but thrown, so callers need
    // to handle both ways.
    EXPECT_THROW(smorfiaSearch("", "[ab", true, false), db::Error);
}

TEST(Smorfia, CaptionAndFirstLetter) {
    EXPECT_EQ(smorfiaCaption(0), "Nessun argomento associato");
    EXPECT_EQ(smorfiaCaption(1), "1 argomento associato");
    EXPECT_EQ(smorfiaCaption(3), "3 argomenti associati");
    EXPECT_EQ(raiseFirst("la bara"), "La bara");
    // The accented letter takes two bytes in UTF-8, so raising just the first byte would not do.
    EXPECT_EQ(raiseFirst("èra"), "Èra");
    EXPECT_EQ(raiseFirst("Il morto"), "Il morto");
    EXPECT_EQ(raiseFirst(""), "");
}

} // namespace
} // namespace fendril
