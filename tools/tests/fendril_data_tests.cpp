// What Fendril ships in its program folder: the keyed files, the work database, the example
// draws and, above all, the scheme library: every system checked again here, by brute force and
// independently of the builder, against what its name promises.

#include "db/database.h"
#include "db/recordset.h"
#include "default_passwords.h"
#include "program/passwords.h"
#include "shipped.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <regex>
#include <set>
#include <vector>

namespace {

const std::string folder = FENDRIL_FOLDER;

db::Database openShipped(const std::string& file, const std::string& key) {
    return shipped::openShipped(folder, fendril::defaultPasswords(), file, key);
}

TEST(FendrilData, KeyedFilesOpenOnlyWithTheirPassword) {
    for (const char* file : {"dbschemi.mdb", "lotto1.mdb"}) {
        EXPECT_THROW(db::Database::open(folder + file), db::Error) << file;
    }
    EXPECT_NO_THROW(openShipped("lotto1.mdb", "lotto"));
    db::Database work = openShipped("sviluppo.mdb", "");
    EXPECT_TRUE(work.hasTable("tsw"));
    EXPECT_EQ(work.scalar("SELECT sql FROM querydefs WHERE name = 'query1'").toString(), "DELETE FROM tsw");
}

TEST(FendrilData, ExampleDrawsHoldFiveDistinctNumbersOnEveryWheel) {
    db::Database d = openShipped("lotto1.mdb", "lotto");
    int draws = 0;
    for (db::Recordset rs = d.query("SELECT * FROM lotto ORDER BY data"); !rs.eof(); rs.moveNext(), ++draws) {
        for (int wheel = 0; wheel < 10; ++wheel) {
            std::set<double> numbers;
            for (int j = 1; j <= 5; ++j) {
                const double n = rs.field("Ruota" + std::to_string(wheel * 5 + j)).toDouble();
                EXPECT_TRUE(n >= 1 && n <= 90);
                numbers.insert(n);
            }
            EXPECT_EQ(numbers.size(), 5u) << rs.field("data").toString();
        }
    }
    EXPECT_GT(draws, 0);
}

long long binomial(int n, int k) {
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The guarantee a reduced system's name promises: the drawn numbers among those played that some
// row holds all of.
int promised(const std::string& name) {
    static const std::pair<const char*, int> words[] = {
        {"ambo garantito", 2}, {"terno garantito", 3}, {"quaterna garantita", 4}};
    for (const auto& [w, t] : words)
        if (name.find(w) != std::string::npos) return t;
    return 0;
}

TEST(FendrilData, EverySchemeKeepsWhatItsNameSays) {
    db::Database d = openShipped("dbschemi.mdb", "schemi");
    const std::regex named(R"((Integrale|Ridotto) (\d+) numeri - (ambi|terzine|quartine|cinquine)(.*))");
    const std::map<std::string, int> sizes = {{"ambi", 2}, {"terzine", 3}, {"quartine", 4}, {"cinquine", 5}};
    std::set<std::pair<int, int>> integrals;
    int reduced = 0, lastNumbers = 0;
    for (db::Recordset rs = d.table("schemi"); !rs.eof(); rs.moveNext()) {
        const std::string name = rs.field("giocata").toString();
        const int numeri = static_cast<int>(rs.field("numeri").toDouble());
        const int tipo = static_cast<int>(rs.field("tipo").toDouble());
        const long long righe = static_cast<long long>(rs.field("righe").toDouble());
        SCOPED_TRACE(name);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(name, m, named));
        EXPECT_EQ(std::stoi(m[2]), numeri);
        EXPECT_EQ(sizes.at(m[3]), tipo);
        EXPECT_GE(numeri, lastNumbers); // stored in the list's order
        lastNumbers = numeri;
        ASSERT_TRUE(righe >= 1 && righe <= 32767);

        std::vector<std::uint32_t> rows; // one bit a position (the reduced systems: 20 at most)
        std::set<std::vector<int>> distinct;
        const std::string table = rs.field("nome_tab").toString();
        ASSERT_TRUE(db::isPlainIdentifier(table));
        for (db::Recordset r = d.table(table); !r.eof(); r.moveNext()) {
            std::vector<int> p;
            for (int f = 1; f <= tipo; ++f)
                p.push_back(static_cast<int>(r.field("pos" + std::to_string(f)).toDouble()));
            for (int x : p)
                ASSERT_TRUE(x >= 1 && x <= numeri);
            ASSERT_EQ(std::set<int>(p.begin(), p.end()).size(), p.size()) << "a position repeated in a row";
            std::uint32_t bits = 0;
            for (int x : p)
                if (x <= 32) bits |= std::uint32_t{1} << (x - 1);
            rows.push_back(bits);
            distinct.insert(p);
        }
        EXPECT_EQ(static_cast<long long>(distinct.size()), righe);
        if (m[1] == "Integrale") {
            // Distinct rows of `tipo` positions, as many as there are: every row there is.
            EXPECT_EQ(righe, binomial(numeri, tipo));
            integrals.insert({numeri, tipo});
            continue;
        }
        ++reduced;
        const int t = promised(m[4]);
        ASSERT_TRUE(t >= 2 && t < tipo);
        ASSERT_LE(numeri, 20);
        EXPECT_LT(righe, binomial(numeri, tipo));
        // Every set of t positions lies inside some row.
        for (std::uint32_t set = 0; set < (std::uint32_t{1} << numeri); ++set) {
            if (std::popcount(set) != t) continue;
            bool held = false;
            for (std::uint32_t row : rows)
                if ((row & set) == set) {
                    held = true;
                    break;
                }
            ASSERT_TRUE(held) << "positions " << set << " in no row";
        }
    }
    // The integral systems: for each row size, every count of numbers whose rows fit 32767.
    for (int tipo = 2; tipo <= 5; ++tipo)
        for (int n = tipo; n <= 90; ++n)
            EXPECT_EQ(integrals.count({n, tipo}) == 1, binomial(n, tipo) <= 32767) << n << " " << tipo;
    EXPECT_GE(reduced, 90);
}

} // namespace
