/*
 * Checks the databases in Corvane's program folder against what the program expects of them:
 * passwords, table layouts, default settings, team standings, winning columns and prepared reduced
 * systems. It also runs the database builder as a separate process and looks at what it leaves
 * behind. The database tests open files mainly through openShipped, which turns a password key
 * into a connection, and read whole figures through num. Rows are added only to a temporary copy
 * of the column list template, so the shipped one stays empty.
 */
#include "db/database.h"
#include "db/recordset.h"
#include "default_passwords.h"
#include "program/passwords.h"
#include "shipped.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// File names are appended to this directly, so the configured path has to end with a separator.
const std::string folder = CORVANE_FOLDER;

using shipped::readFile;

db::Database openShipped(const std::string& file, const std::string& key) {
    return shipped::openShipped(folder, corvane::defaultPasswords(), file, key);
}

// Reads a field of the current row as a whole number. The value passes through a double, so a
// fraction would be cut off towards zero.
long long num(const db::Recordset& rs, const char* f) {
    return static_cast<long long>(rs.field(f).toDouble());
}

TEST(CorvanePasswords, OneSourceForFileDefaultsAndConf) {
    const auto source =
        shipped::expectOnePasswordSource(folder, CORVANE_PASSWORDS_TXT, corvane::defaultPasswords());
    for (const char* key : {"settings", "work", "teams", "columns"}) {
        SCOPED_TRACE(key);
        // Has to stop the test when the key is absent, because at() on the next line would throw.
        ASSERT_TRUE(source.count(key));
        EXPECT_FALSE(source.at(key).empty());
    }
}

TEST(CorvaneDatabases, KeyedWithTheirPasswordsOnly) {
    const std::pair<const char*, const char*> files[] = {
        {"ttc.ini", "settings"}, {"sist.bak", "work"}, {"Squadre.mdb", "teams"}, {"colonne.mdb", "columns"}};
    for (auto [file, key] : files) {
        SCOPED_TRACE(file);
        EXPECT_THROW(db::Database::open(folder + file), db::Error);
        // Each file is tried with the other three passwords as well. This also requires the four
        // passwords to differ: if two were equal, the wrong key would open the file and the test
        // would fail.
        for (const char* other : {"settings", "work", "teams", "columns"})
            if (std::string(other) != key) {
                EXPECT_THROW(openShipped(file, other), db::Error);
            }
        EXPECT_NO_THROW(openShipped(file, key));
    }
    EXPECT_NO_THROW(openShipped("stampa.bak", ""));
}

TEST(CorvaneDatabases, SettingsTableRowsInOrder) {
    vb::setRegional({U',', U'.'});
    db::Database d = openShipped("ttc.ini", "settings");
    db::Recordset rs = d.table("tab_ini");
    // The expected text of row id stands at index id - 1; row 14 holds a single blank, not an
    // empty string.
    const char* want[] = {"800", "Squadre.mdb", "1", "1990", "2160", "1585",    "247",
                          "800", "1",           "1", "1",    "1",    "1936.27", " "};
    long long id = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++id;
        // Ends the test at a fifteenth row, before want is read past its end.
        ASSERT_LE(id, 14);
        EXPECT_EQ(num(rs, "ID_param"), id);
        EXPECT_TRUE(rs.field("param").isText());
        EXPECT_EQ(rs.field("param").toString(), want[id - 1]) << "row " << id;
    }
    EXPECT_EQ(id, 14);
    // Steps to row 2, which holds the file name of the default archive.
    rs.moveFirst();
    rs.moveNext();
    const std::string archive = rs.field("param").toString();
    EXPECT_TRUE(std::regex_match(archive, std::regex("Squad.*\\.mdb"))) << archive;
    EXPECT_TRUE(fs::exists(folder + archive)); // the default archive is shipped
    // The factor is written with "." and reads the same under any regional settings.
    ASSERT_TRUE(rs.findFirst("ID_param = 13"));
    // The recordset stays on row 13 while the regional settings change around it, so both passes
    // read the same stored text.
    for (const vb::Regional r : {vb::Regional{U',', U'.'}, vb::Regional{U'.', U','}}) {
        vb::setRegional(r);
        EXPECT_FLOAT_EQ(static_cast<float>(vb::readStored(rs.field("param").toString())), 1936.27f);
    }
}

TEST(CorvaneDatabases, WorkAndColumnListTemplatesAreEmpty) {
    db::Database w = openShipped("sist.bak", "work");
    // Table names with their fields in stored order; the comparison fails on a reordered field as
    // well as on a missing one.
    const std::map<std::string, std::vector<std::string>> tables{
        {"prospetto", {"prosp"}}, {"sviluppo", {"pos", "perc"}}, {"finale", {"pos", "perc"}}};
    for (const auto& [t, fields] : tables) {
        SCOPED_TRACE(t);
        db::Recordset rs = w.table(t);
        EXPECT_EQ(rs.fieldNames(), fields);
        EXPECT_EQ(rs.recordCount(), 0);
    }

    // A fresh copy of the column list template numbers its rows from 1.
    const std::string work =
        (fs::temp_directory_path() / ("stampa_" + std::to_string(::getpid()) + ".mdb")).string();
    db::copyTemplate(folder + "stampa.bak", work);
    {
        // The inner block closes the recordset and the database before the file is removed.
        db::Database s = db::Database::open(work);
        db::Recordset rs = s.table("colonne");
        EXPECT_EQ(rs.fieldNames(),
                  (std::vector<std::string>{"IDcol", "posizione", "colonna", "percentuale"}));
        EXPECT_EQ(rs.recordCount(), 0);
        for (int i = 0; i < 3; ++i) {
            rs.addNew();
            // Positions run down, 10, 9, 8, while the expected ids run up, so an IDcol taken from
            // posizione would show. IDcol itself is never set here.
            rs.setField("posizione", 10 - i);
            rs.setField("colonna", "1X21X21X21X21");
            rs.setField("percentuale", "38,462");
            rs.update();
        }
        std::vector<long long> ids;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            ids.push_back(num(rs, "IDcol"));
        EXPECT_EQ(ids, (std::vector<long long>{1, 2, 3}));
        // The percentage must come back as the text that went in, decimal comma included.
        EXPECT_EQ(s.scalar("SELECT percentuale FROM colonne WHERE IDcol = 2"), vb::Variant("38,462"));
    }
    fs::remove(work);
}

TEST(CorvaneDatabases, TeamsArchiveStandingsAreCoherent) {
    db::Database d = openShipped("Squadre.mdb", "teams");
    db::Recordset rs = d.table("teams");
    // Row 1 is a blank entry with no name and no points. The loop below counts its id but leaves
    // it out of the names and the totals.
    ASSERT_TRUE(rs.findFirst("ID_squadra = 1"));
    EXPECT_EQ(rs.field("nome").toString(), "");
    EXPECT_EQ(num(rs, "pti"), 0);

    const char* figures[] = {"pti", "rfc", "rsc", "rff", "rsf", "vc", "pc", "sc", "vf", "pf", "sf"};
    // Sums over the teams of one series; the names match the fields of the table.
    struct Totals {
        int teams = 0;
        long long vc = 0, pc = 0, sc = 0, vf = 0, pf = 0, sf = 0, rfc = 0, rsc = 0, rff = 0, rsf = 0;
    };
    std::map<std::string, Totals> series;
    std::set<long long> ids;
    std::set<std::string> names;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        EXPECT_TRUE(ids.insert(num(rs, "ID_squadra")).second);
        if (num(rs, "ID_squadra") == 1) continue;
        const std::string nome = rs.field("nome").toString();
        SCOPED_TRACE(nome);
        EXPECT_FALSE(nome.empty());
        EXPECT_TRUE(names.insert(nome).second);
        for (const char* f : figures) {
            EXPECT_TRUE(rs.field(f).kind() == vb::Variant::Kind::Integer) << f;
            EXPECT_GE(num(rs, f), 0);
            // Figures lie within 0..255, the range the archive itself enforces, as the refused 256
            // at the end of this test shows.
            EXPECT_LE(num(rs, f), 255);
        }
        // Three points a win and one a draw, home and away together: 10 wins and 5 draws make 35.
        EXPECT_EQ(num(rs, "pti"), 3 * (num(rs, "vc") + num(rs, "vf")) + num(rs, "pc") + num(rs, "pf"));
        // Every team has played as many matches at home as away.
        EXPECT_EQ(num(rs, "vc") + num(rs, "pc") + num(rs, "sc"),
                  num(rs, "vf") + num(rs, "pf") + num(rs, "sf"));
        Totals& t = series[rs.field("serie").toString()];
        ++t.teams;
        t.vc += num(rs, "vc"), t.pc += num(rs, "pc"), t.sc += num(rs, "sc");
        t.vf += num(rs, "vf"), t.pf += num(rs, "pf"), t.sf += num(rs, "sf");
        t.rfc += num(rs, "rfc"), t.rsc += num(rs, "rsc"), t.rff += num(rs, "rff"), t.rsf += num(rs, "rsf");
    }
    ASSERT_GE(series["A"].teams, 18);
    ASSERT_GE(series["B"].teams, 20);
    // Every series the automatic percentages know has standings to compute with.
    for (const char* s : {"C1A", "C1B", "C2A", "C2B", "C2C"})
        EXPECT_GE(series[s].teams, 18) << s;
    // The lookups above add an empty entry for a series that is absent, which then fails its team
    // count. Seven entries therefore mean A, B and the five C groups, with no other series in the
    // archive.
    EXPECT_EQ(series.size(), 7u);
    for (const auto& [s, t] : series) {
        SCOPED_TRACE("serie " + s);
        // Every home result is some other team's away result.
        EXPECT_EQ(t.vc, t.sf);
        // Draws pair with draws, while a home win is an away defeat, so the other figures are
        // compared crosswise. These equalities hold for the totals of a series, not for a single
        // team.
        EXPECT_EQ(t.pc, t.pf);
        EXPECT_EQ(t.sc, t.vf);
        EXPECT_EQ(t.rfc, t.rsf);
        EXPECT_EQ(t.rsc, t.rff);
        // Each team hosts every other one once: 18 teams give 18 * 17 = 306 home matches.
        EXPECT_EQ(t.vc + t.pc + t.sc, static_cast<long long>(t.teams) * (t.teams - 1)); // a full double round
    }
    // The staging table of the listing has the thirteen fields, and no rows.
    db::Recordset prn = d.table("tabprn");
    EXPECT_EQ(prn.fieldNames(), (std::vector<std::string>{"nome", "serie", "pti", "vc", "pc", "sc", "vf",
                                                          "pf", "sf", "rfc", "rsc", "rff", "rsf"}));
    EXPECT_EQ(prn.recordCount(), 0);
    // A figure that does not fit is refused by the archive itself.
    EXPECT_THROW(d.execute("UPDATE teams SET pti = 256 WHERE ID_squadra = 2"), db::Error);
}

TEST(CorvaneDatabases, WinningColumnsArchive) {
    db::Database d = openShipped("colonne.mdb", "columns");
    db::Recordset rs = d.table("col");
    EXPECT_GE(rs.recordCount(), 40);
    std::set<std::string> seasons;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string data = rs.field("data").toString();
        SCOPED_TRACE(data);
        EXPECT_TRUE(std::regex_match(data, std::regex("(19|20)[0-9]{2}-.*")));
        // The date text begins with the year, so its first four characters serve as the season.
        seasons.insert(data.substr(0, 4));
        EXPECT_TRUE(std::regex_match(rs.field("colonna").toString(), std::regex("[1X2]{13}")));
        EXPECT_GE(num(rs, "conc"), 1);
    }
    // The query below leaves out seasons before 1990 and columns containing a "-". Its count has
    // to equal the whole table, so no shipped row may be dropped by either condition.
    EXPECT_EQ(seasons.size(), 2u);
    // The archive query of the history computations, from the shipped first season.
    EXPECT_EQ(
        d.scalar(
            "select count(*) from col where CAST(Left([data],4) AS INTEGER)>= 1990 and colonna not glob ?",
            {db::accessLikeToSql("*-*")}),
        vb::Variant(rs.recordCount()));
    EXPECT_EQ(d.table("tabprn").fieldNames(),
              (std::vector<std::string>{"stagione", "concorso", "colonna", "quota 13", "quota 12"}));
}

TEST(CorvaneDatabases, PreparedReducedSystemsHoldEveryShape) {
    db::Database d = openShipped("sisridsw.mdb", ""); // no password
    int tables = 0;
    // Every split of 1 to 13 matches into doubles and triples. A length n has n + 1 splits, and
    // the sum of 2 to 14 is the 104 expected below.
    for (int n = 1; n <= 13; ++n)
        for (int doubles = 0; doubles <= n; ++doubles) {
            // Four matches with one double give "d1t3g12".
            const std::string name =
                "d" + std::to_string(doubles) + "t" + std::to_string(n - doubles) + "g12";
            SCOPED_TRACE(name);
            ASSERT_TRUE(d.hasTable(name));
            ++tables;
            // Each row names one sign index per double (1, 2) then per triple (1, 2, 4).
            const std::string first =
                d.scalar("SELECT N1 FROM " + name + " ORDER BY rowid LIMIT 1").toString();
            // Only the first row of each table is looked at. Its length must be right before it is
            // cut at the number of doubles, since substr throws when the start lies beyond the
            // end.
            ASSERT_EQ(first.size(), static_cast<std::size_t>(n));
            EXPECT_TRUE(
                std::regex_match(first.substr(0, static_cast<std::size_t>(doubles)), std::regex("[12]*")));
            EXPECT_TRUE(
                std::regex_match(first.substr(static_cast<std::size_t>(doubles)), std::regex("[124]*")));
        }
    EXPECT_EQ(tables, 104);
    // The perfect ternary codes: 9 rows for 4 triples, 59049 for 13.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM d0t4g12"), vb::Variant(9));
    // A row covers itself and the columns differing from it in one match, 1 + 13 * 2 = 27 in all.
    // Without overlap that takes 3^13 / 27 = 59049 rows; for 4 triples it is 81 / 9 = 9.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM d0t13g12"), vb::Variant(59049));
}

TEST(Mkdb, ReplacesTheOutputAndKeepsItOnFailure) {
    const fs::path dir = fs::temp_directory_path() / ("mkdb_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string out = (dir / "x.mdb").string();
    std::ofstream(dir / "pw.txt") << "k=chiave\n";
    std::ofstream(dir / "a.sql") << "CREATE TABLE a (x); INSERT INTO a VALUES (1);";
    // The first statement succeeds and the second names a table that does not exist, so the build
    // breaks off with work already done.
    std::ofstream(dir / "bad.sql") << "CREATE TABLE b (x); INSERT INTO nessuna VALUES (1);";
    const std::string mkdb = std::string("\"") + MKDB_PATH + "\" database ";
    // Runs the builder on one script and returns the status, 0 for success. An empty key leaves
    // out both the password file and the key, which asks for a database without a password.
    auto run = [&](const std::string& sql, const std::string& key) {
        const std::string cmd = mkdb + "\"" + (dir / sql).string() + "\" \"" + out + "\"" +
                                (key.empty() ? "" : " \"" + (dir / "pw.txt").string() + "\" " + key) +
                                " 2>/dev/null";
        return std::system(cmd.c_str());
    };
    // The output already exists and is no database; the build has to replace it all the same.
    std::ofstream(out) << "old";
    ASSERT_EQ(run("a.sql", "k"), 0);
    EXPECT_EQ(db::Database::open(out, ";pwd=chiave").scalar("SELECT x FROM a"), vb::Variant(1));
    // Keeps the bytes of the good build, so that the two failed runs can be shown to leave the
    // file exactly as it was.
    const std::string built = readFile(out);
    EXPECT_NE(run("bad.sql", "k"), 0);
    EXPECT_NE(run("a.sql", "manca"), 0); // no password for that key
    EXPECT_EQ(readFile(out), built);
    // Building without a key replaces the keyed file, and the result must then open with no
    // password.
    ASSERT_EQ(run("a.sql", ""), 0);
    EXPECT_NO_THROW(db::Database::open(out));
    // The four are the password file, the two scripts and the output; a leftover temporary file
    // would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4); // no stray files
    fs::remove_all(dir);
}

} // namespace
