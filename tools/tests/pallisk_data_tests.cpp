// What Pallisk ships in its program folder: which files carry which password, the settings rows
// and the example draw archive with its working table.

#include "db/database.h"
#include "db/recordset.h"
#include "default_passwords.h"
#include "program/passwords.h"
#include "shipped.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string folder = PALLISK_FOLDER;

using shipped::readFile;

db::Database openShipped(const std::string& file, const std::string& key) {
    return shipped::openShipped(folder, pallisk::defaultPasswords(), file, key);
}

TEST(PalliskPasswords, OneSourceForFileDefaultsAndConf) {
    const auto source =
        shipped::expectOnePasswordSource(folder, PALLISK_PASSWORDS_TXT, pallisk::defaultPasswords());
    EXPECT_EQ(source.size(), 3u);
}

TEST(PalliskDatabases, EachOpensWithItsOwnPasswordOnly) {
    for (auto [file, key, other] :
         {std::tuple{"sen8.ini", "settings", "archive"}, std::tuple{"estraz.mdb", "archive", "settings"}}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(openShipped(file, ""), db::Error);
        EXPECT_THROW(openShipped(file, other), db::Error);
        EXPECT_NO_THROW(openShipped(file, key));
    }
}

TEST(PalliskDatabases, FifteenSettingsRowsInKeyOrderWithTheDefaultsOfTheSettingsWindow) {
    db::Database d = openShipped("sen8.ini", "settings");
    db::Recordset rs = d.table("tab_ini");
    long long id = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++id;
        EXPECT_EQ(rs.field("ID_param").toDouble(), static_cast<double>(id));
        EXPECT_TRUE(rs.field("param").isText()) << "row " << id;
    }
    EXPECT_EQ(id, 15);
    // The slip positions and the colours the two "&Default" buttons put back.
    for (auto [row, value] : {std::pair{5, " 200"},
                              {6, " 1000"},
                              {7, " 280"},
                              {8, " 170"},
                              {10, " 12582912"},
                              {11, " 4210752"},
                              {12, " 12632256"},
                              {15, " 12632256"}}) {
        ASSERT_TRUE(rs.findFirst("ID_param = " + std::to_string(row)));
        EXPECT_EQ(rs.field("param").toString(), value) << "row " << row;
    }
}

// Every example draw is six different numbers of 1 to 90 in ascending order and a jolly that is
// none of them, numbered and dated in order; the working table holds the draws from 1 January of
// the settings' first year, as the program rebuilds it.
TEST(PalliskDatabases, TheExampleDrawsAreWellFormedAndTheWorkingTableStartsAtTheFirstYear) {
    db::Database s = openShipped("sen8.ini", "settings");
    db::Recordset ini = s.table("tab_ini");
    ASSERT_TRUE(ini.findFirst("ID_param = 4"));
    const int anno0 = std::stoi(ini.field("param").toString());

    db::Database d = openShipped("estraz.mdb", "archive");
    const std::vector<std::string> fields = {"id_estrazione", "Data",    "numero1", "numero2", "numero3",
                                             "numero4",       "numero5", "numero6", "jolly"};
    using Row = std::vector<std::string>;
    auto rows = [&](const char* table) {
        std::vector<Row> out;
        db::Recordset rs = d.table(table);
        EXPECT_EQ(rs.fieldNames(), fields);
        for (; !rs.eof(); rs.moveNext()) {
            Row r;
            for (const std::string& f : fields)
                r.push_back(rs.field(f).toString());
            out.push_back(r);
        }
        return out;
    };
    const std::vector<Row> tutto = rows("tblTutto");
    ASSERT_GE(tutto.size(), 20u);
    std::vector<Row> fromYear;
    int lastId = 0;
    std::string lastDate;
    for (const Row& r : tutto) {
        SCOPED_TRACE(r[0] + " " + r[1]);
        const int id = std::stoi(r[0]);
        EXPECT_EQ(id, lastId + 1);
        lastId = id;
        EXPECT_TRUE(std::regex_match(r[1], std::regex("(19|20)[0-9]{2}-[01][0-9]-[0-3][0-9]")));
        EXPECT_GT(r[1], lastDate);
        lastDate = r[1];
        std::set<int> seen;
        int previous = 0;
        for (int k = 2; k <= 7; ++k) {
            const int n = std::stoi(r[static_cast<std::size_t>(k)]);
            EXPECT_GT(n, previous);
            EXPECT_LE(n, 90);
            previous = n;
            seen.insert(n);
        }
        const int jolly = std::stoi(r[8]);
        EXPECT_TRUE(jolly >= 1 && jolly <= 90 && seen.count(jolly) == 0);
        if (std::stoi(r[1].substr(0, 4)) >= anno0) fromYear.push_back(r);
    }
    EXPECT_LT(fromYear.size(), tutto.size()); // some example draws lie before the first year
    EXPECT_EQ(rows("tblSenal8"), fromYear);
}

} // namespace
