// The development of a system onto the selected numbers, over a small scheme library and the
// shipped layout of the work database.

#include "db/database.h"
#include "db/recordset.h"
#include "fendril/core/Library.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/engine/Development.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fendril {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives each test a fresh program folder with an empty work database and a library whose `schemi`
// table has no rows. `library` stays open during a test to add tables, while develop opens the
// same files by itself through `percorso`.
class DevelopmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = vb::testing::freshTestFolder("fendril-development");
        percorso = folder.string() + "/";
        load_passwords(percorso); // no passwords file: the built-in defaults
        db::Database::create(percorso + kSviluppoFile).executeScript(readFile(FENDRIL_DATA "/sviluppo.sql"));
        library = std::make_unique<db::Database>(
            db::Database::create(percorso + kSchemiFile, connect(PasswordKey::Schemi)));
        library->execute(
            "CREATE TABLE schemi (id_giocata INTEGER, giocata TEXT, numeri INTEGER, nome_tab TEXT, "
            "tipo INTEGER, righe INTEGER)");
    }
    void TearDown() override {
        // The connection is closed before its file is deleted with the folder.
        library.reset();
        std::filesystem::remove_all(folder);
    }

    // A row table `name` of rows of two positions.
    void scheme(const std::string& name, const std::vector<std::pair<int, int>>& rows) {
        library->execute("CREATE TABLE " + name + " (pos1 INTEGER, pos2 INTEGER)");
        for (const auto& [a, b] : rows)
            library->execute("INSERT INTO " + name + " VALUES (?, ?)", {a, b});
    }
    // The numbers must be given in ascending order, since nothing here sorts them and position p
    // means the p-th smallest. The unused entries stay 0.
    static std::array<std::uint8_t, 90> selection(std::initializer_list<int> numbers) {
        std::array<std::uint8_t, 90> c{};
        std::size_t i = 0;
        for (int n : numbers)
            c[i++] = static_cast<std::uint8_t>(n);
        return c;
    }
    // The rows of tsw as "a b" texts.
    std::vector<std::string> tsw() {
        // Opens the work database anew on each call, so it sees what develop has left in the file.
        // A NULL column prints as "-", which lets the tests tell an unused column from a stored 0.
        db::Database d = db::Database::open(percorso + kSviluppoFile);
        std::vector<std::string> out;
        for (db::Recordset rs = d.table("tsw"); !rs.eof(); rs.moveNext()) {
            std::string row;
            for (int f = 0; f < 5; ++f)
                row += (f ? " " : "") + (rs.field(f).isNull() ? std::string("-") : rs.field(f).toString());
            out.push_back(row);
        }
        return out;
    }

    std::filesystem::path folder;
    std::string percorso;
    std::unique_ptr<db::Database> library;
};

// Checks the mapping, the row order, and that a repeated or shorter development replaces the
// earlier rows.
TEST_F(DevelopmentTest, PositionsTakeThePackedNumbers) {
    scheme("s4", {{1, 3}, {2, 4}, {1, 2}});
    // The fields are, in order, the row table, the positions per row, the declared rows and the
    // count of selected numbers. Row (2, 4) must therefore give the second and fourth numbers, 17
    // and 88.
    const Sistema s{"s4", 2, 3, 4};
    develop(percorso, s, selection({5, 17, 40, 88}));
    EXPECT_EQ(tsw(), (std::vector<std::string>{"5 40 - - -", "17 88 - - -", "5 17 - - -"}));
    // A second development rebuilds the same rows, never adds to them.
    develop(percorso, s, selection({5, 17, 40, 88}));
    EXPECT_EQ(tsw().size(), 3u);
    // Only the first `righe` rows of the table count.
    develop(percorso, {"s4", 2, 1, 4}, selection({5, 17, 40, 88}));
    EXPECT_EQ(tsw(), (std::vector<std::string>{"5 40 - - -"}));
}

// Runs each kind of bad system against a table that already holds rows, and expects both the right
// message and an empty `tsw`.
TEST_F(DevelopmentTest, AFailedDevelopmentLeavesTheTableEmpty) {
    scheme("s4", {{1, 3}, {2, 4}});
    scheme("beyond", {{1, 2}, {3, 5}}); // position 5 of a system of 4 numbers
    scheme("zero", {{1, 2}, {0, 3}});
    // Has pos1 only, so a system of two positions fails when the query asks for pos2.
    library->execute("CREATE TABLE oneField (pos1 INTEGER)");
    library->execute("INSERT INTO oneField VALUES (1)");
    struct Case {
        const char* what;
        Sistema s;
        const char* says;
    };
    // Position 0 and position 5 lie just outside 1..4, and 0 and 32768 rows lie just outside
    // 1..32767, so these cases pin the edges of the accepted ranges.
    const Case cases[] = {
        {"a position above the numbers",
         {"beyond", 2, 2, 4},
         "Riga 2 dello schema \"beyond\": la posizione 5 non è tra 1 e 4."},
        {"a position 0", {"zero", 2, 2, 4}, "Riga 2 dello schema \"zero\": la posizione 0 non è tra 1 e 4."},
        {"fewer rows than declared",
         {"s4", 2, 3, 4},
         "Lo schema \"s4\" ha 2 righe: il sistema ne dichiara 3."},
        {"more rows than a development holds", {"s4", 2, 32768, 4}, "Il sistema dichiara 32768 righe"},
        {"no rows", {"s4", 2, 0, 4}, "Il sistema dichiara 0 righe"},
        {"a missing row table", {"nothere", 2, 1, 4}, "Lo schema \"nothere\" non si trova"},
        {"a table name that is no name", {"s4; DROP TABLE schemi", 2, 1, 4}, "non si trova"},
        {"a missing field", {"oneField", 2, 1, 4}, "non ha i campi pos1, pos2"},
    };
    for (const Case& c : cases) {
        // A good development first puts two rows into `tsw`. Without it the table could be empty
        // from the case before, and the check after the failure would prove nothing.
        develop(percorso, {"s4", 2, 2, 4}, selection({5, 17, 40, 88}));
        ASSERT_EQ(tsw().size(), 2u);
        try {
            develop(percorso, c.s, selection({5, 17, 40, 88}));
            ADD_FAILURE() << c.what << ": developed";
        } catch (const DevelopmentError& e) {
            // Searches for a part of the message, so a case may quote only its telling words.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(tsw().empty()) << c.what;
    }
    // The name carrying a DROP statement must be refused before it reaches SQL, so the table it
    // mentions is still there.
    EXPECT_TRUE(library->hasTable("schemi"));
}

// The same missing library surfaces in two ways: develop turns the database error into a
// DevelopmentError, while readSchemes lets db::Error through. The fixture's own connection is
// closed before the file is removed.
TEST_F(DevelopmentTest, ALibraryThatCannotBeOpenedIsReported) {
    library.reset();
    std::filesystem::remove(percorso + kSchemiFile);
    EXPECT_THROW(develop(percorso, {"s4", 2, 1, 4}, selection({1, 2, 3, 4})), DevelopmentError);
    EXPECT_THROW(readSchemes(percorso), db::Error);
}

// Four of the eight systems must be left out: six positions per row, 91 numbers, a table name with
// a blank, and fewer numbers than positions. The others come by ascending `numeri`, and the two
// with 4 numbers in the order of ids 2 and 8, which is also that of their types 2 and 4.
TEST_F(DevelopmentTest, TheListHoldsThePlayableSystemsByTheirNumbers) {
    const char* rows =
        "INSERT INTO schemi VALUES "
        "(1, 'dieci', 10, 'a', 2, 45), (2, 'quattro', 4, 'b', 2, 6), (3, 'sei', 6, 'c', 3, 20), "
        "(4, 'tipo 6', 8, 'd', 6, 1), (5, 'novantuno', 91, 'e', 2, 1), (6, 'nome', 8, 'x y', 2, 1), "
        "(7, 'meno numeri del tipo', 2, 'f', 3, 1), (8, 'altri quattro', 4, 'g', 4, 1)";
    library->execute(rows);
    std::vector<std::string> names;
    for (const SchemeEntry& e : readSchemes(percorso))
        names.push_back(e.giocata);
    EXPECT_EQ(names, (std::vector<std::string>{"quattro", "altri quattro", "sei", "dieci"}));
}

} // namespace
} // namespace fendril
