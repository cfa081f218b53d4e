// What Vendaro ships in its program folder: which files carry a password, the settings rows,
// the empty system template, the teams database and the example winning columns.

#include "db/database.h"
#include "db/recordset.h"
#include "default_passwords.h"
#include "program/passwords.h"
#include "shipped.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string folder = VENDARO_FOLDER;

using shipped::readFile;

// Supplies the folder and the default passwords, so that a test states just a file and a key, and
// every test here opens files from the same place with the same set.
db::Database openShipped(const std::string& file, const std::string& key) {
    return shipped::openShipped(folder, vendaro::defaultPasswords(), file, key);
}

TEST(VendaroPasswords, OneSourceForFileDefaultsAndConf) {
    const auto source =
        shipped::expectOnePasswordSource(folder, VENDARO_PASSWORDS_TXT, vendaro::defaultPasswords());
    // Three entries for the three key names used in this file: "teams", "columns" and "report".
    EXPECT_EQ(source.size(), 3u);
}

TEST(VendaroDatabases, OnlyTheArchivesCarryPasswords) {
    EXPECT_NO_THROW(openShipped("vds.ini", ""));
    EXPECT_NO_THROW(openShipped("Sist.bak", ""));
    // Each row holds a file, its own key and a key that belongs to a different file. The wrong key
    // is a real one, so a refusal shows that the files have different passwords, not that the key
    // name is unknown.
    for (auto [file, key, other] :
         {std::tuple{"Squadre.mdb", "teams", "columns"}, std::tuple{"arc_vd.mdb", "columns", "teams"},
          std::tuple{"stama4.bak", "report", "teams"}, std::tuple{"stama4.mdb", "report", "columns"}}) {
        SCOPED_TRACE(file);
        // Just db::Error satisfies this check; an exception of an unrelated type fails the test.
        EXPECT_THROW(openShipped(file, ""), db::Error);
        EXPECT_THROW(openShipped(file, other), db::Error);
        EXPECT_NO_THROW(openShipped(file, key));
    }
}

TEST(VendaroDatabases, SettingsRowsInKeyOrderAndTheSystemTemplateEmpty) {
    vb::setRegional({U',', U'.'});
    db::Database d = openShipped("vds.ini", "");
    db::Recordset rs = d.table("tab_ini");
    long long id = 0;
    // The counter is both the row count and the expected ID, so a gap, a duplicate or a swapped
    // row shows at once. With IDs 1, 2, 4 the third row expects 3 and fails.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++id;
        EXPECT_EQ(rs.field("ID_param").toDouble(), static_cast<double>(id));
        EXPECT_TRUE(rs.field("param").isText()) << "row " << id;
    }
    EXPECT_EQ(id, 16);
    ASSERT_TRUE(rs.findFirst("ID_param = 2"));
    const std::string teams = rs.field("param").toString();
    // regex_match must cover the whole text: "Squadre.mdb" passes, "Squadre.mdb.bak" does not.
    EXPECT_TRUE(std::regex_match(teams, std::regex("Squad.*\\.mdb"))) << teams;
    // The name is appended directly, so the folder text has to end with a separator.
    EXPECT_TRUE(fs::exists(folder + teams)); // the teams database in use is shipped
    // The Default button's print settings.
    for (auto [row, value] : {std::pair{5, "2160"}, {6, "1585"}, {7, "247"}, {8, "1050"}}) {
        // Stops the test if the row is absent, since the field read next would not belong to it.
        ASSERT_TRUE(rs.findFirst("ID_param = " + std::to_string(row)));
        EXPECT_EQ(rs.field("param").toString(), value);
    }

    db::Database s = openShipped("Sist.bak", "");
    EXPECT_EQ(s.table("prospetto").fieldNames(), std::vector<std::string>{"prosp"});
    EXPECT_EQ(s.table("finale").fieldNames(), (std::vector<std::string>{"perc", "pos"}));
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM prospetto"), vb::Variant(0));
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM finale"), vb::Variant(0));
}

TEST(VendaroDatabases, TeamsOfEverySeries) {
    db::Database d = openShipped("Squadre.mdb", "teams");
    db::Recordset rs = d.table("teams");
    ASSERT_TRUE(rs.findFirst("ID_squadra = 1"));
    // Row 1 has to exist, because rst_sqd gives every position the team ID 1.
    EXPECT_EQ(rs.field("nome").toString(), ""); // no team
    std::set<std::string> series;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.field("ID_squadra").toDouble() != 1) series.insert(rs.field("serie").toString());
    // Comparing whole sets catches a missing series as well as an unexpected one, whatever the row
    // order.
    EXPECT_EQ(series, (std::set<std::string>{"A", "B", "C1A", "C1B", "C2A", "C2B", "C2C"}));
    EXPECT_EQ(d.table("tabprn").recordCount(), 0);
}

TEST(VendaroDatabases, WinningColumnsArchive) {
    db::Database d = openShipped("arc_vd.mdb", "columns");
    db::Recordset rs = d.table("col");
    EXPECT_GE(rs.recordCount(), 40);
    int complete = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string data = rs.field("data").toString();
        const std::string col = rs.field("colonna").toString();
        SCOPED_TRACE(data + " " + col);
        EXPECT_TRUE(std::regex_match(data, std::regex("(19|20)[0-9]{2}-[01][0-9]-[0-3][0-9]")));
        // Comparing as text orders the years correctly because they have four digits and come
        // first.
        EXPECT_GE(data.substr(0, 4), "1999"); // the shipped first season
        // Twelve results; a match not played has "-" at both of its positions.
        EXPECT_TRUE(std::regex_match(col, std::regex("(([012M]{2})|--){6}")));
        if (col.find('-') == std::string::npos) ++complete;
        EXPECT_GE(rs.field("conc").toDouble(), 1);
    }
    // Exactly one column may contain "-": with 40 rows, 39 must be complete.
    EXPECT_EQ(complete, rs.recordCount() - 1); // one example of a match not played
    EXPECT_EQ(d.table("tabprn").fieldNames(),
              (std::vector<std::string>{"data", "concorso", "colonna", "quota 6", "quota 5", "quota 4"}));
}

} // namespace
