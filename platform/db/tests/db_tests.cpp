/*
 * Exercises the database layer against real files: recordset navigation and editing, search
 * criteria, queries, passwords and derived keys, Access string functions and patterns, file
 * replacement, compaction and bulk statements. Each test gets a fresh temporary directory from the
 * fixture and builds its databases there, many from the same five-row teams table, whose stored
 * order the expected id lists rely on. Tests often close a database and open it again, so that
 * what is checked is the file and not the state of a connection.
 */
#include "../src/keycache.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class DbTest : public ::testing::Test {
  protected:
    // mkdtemp writes the final name over the X characters of tmpl, so dir is taken from it only
    // afterwards. The regional signs are set here so that texts such as "12,5" read the same on
    // every machine.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "db_tests_XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        vb::setRegional({U',', U'.'});
    }
    // The databases are locals of the test body, so they are already closed when the directory
    // goes.
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // A teams-like table with out-of-key-order rows.
    db::Database teams(const std::string& name = "squadre.db", const std::string& connect = {}) {
        // The stored order is 1, 12, 4, 30, 7, which differs from key order. Rows 12, 30 and 7
        // share 50 points, giving ties to sort, and one name holds a quote. An empty connect
        // string makes a plain file.
        db::Database d = db::Database::create(path(name), connect);
        d.executeScript("CREATE TABLE teams (ID_squadra INTEGER, nome TEXT, serie TEXT, pti INTEGER);"
                        "INSERT INTO teams VALUES (1, '', 'A', 0);"
                        "INSERT INTO teams VALUES (12, 'Bologna', 'A', 50);"
                        "INSERT INTO teams VALUES (4, 'Bergamo', 'A', 61);"
                        "INSERT INTO teams VALUES (30, 'Lecce', 'B', 50);"
                        "INSERT INTO teams VALUES (7, 'D''Angelo', 'A', 50);");
        return d;
    }

    // Starts from the first row wherever the cursor stood, and leaves the recordset at eof: a
    // caller must move before it reads a field.
    static std::vector<long long> ids(db::Recordset& rs, const std::string& field) {
        std::vector<long long> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(static_cast<long long>(rs.field(field).toDouble()));
        return out;
    }

    // Binary mode, because callers compare database files byte for byte or search them for a text.
    static std::string readFile(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path dir;
};

TEST_F(DbTest, TableOrderIsInsertionOrderAfterInsertsAndDeletes) {
    db::Database d = db::Database::create(path("order.db"));
    // An index on the key tempts SQLite into key order for an unsorted SELECT.
    d.executeScript(
        "CREATE TABLE tab_ini (ID_param INTEGER, param TEXT); CREATE INDEX k ON tab_ini(ID_param);");
    // Inserted as 5, 3, 9, 1, 7. Without 3 and 7 there remain 5, 9, 1, and the later 2 and 0 must
    // come last although their keys are small.
    for (int id : {5, 3, 9, 1, 7})
        d.execute("INSERT INTO tab_ini VALUES (?, 'x')", {id});
    d.execute("DELETE FROM tab_ini WHERE ID_param IN (3, 7)"); // 7 was the last row
    d.execute("INSERT INTO tab_ini VALUES (2, 'y')");
    d.execute("INSERT INTO tab_ini VALUES (0, 'z')");
    db::Recordset rs = d.table("tab_ini");
    // The field name is given in another case than in the table, so this also shows that names
    // match without regard to case.
    EXPECT_EQ(ids(rs, "id_param"), (std::vector<long long>{5, 9, 1, 2, 0}));
    EXPECT_EQ(rs.recordCount(), 5);
    // Walking back and forth.
    rs.moveLast();
    EXPECT_EQ(rs.field("ID_param"), vb::Variant(0));
    rs.movePrevious();
    EXPECT_EQ(rs.field(0), vb::Variant(2));
    rs.moveFirst();
    // One step before the first row is allowed and sets bof; a further step throws. The end
    // behaves the same way with eof.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_THROW(rs.movePrevious(), db::Error);
    rs.moveLast();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.moveNext(), db::Error);
    // At eof there is no current row to read from.
    EXPECT_THROW(rs.field("param"), db::Error);
    // table takes a name, not SQL: a text with more in it is refused instead of being run.
    EXPECT_THROW(d.table("tab_ini; DROP TABLE tab_ini"), db::Error);
}

// With no rows both ends hold at once, so a loop that tests only eof never enters its body.
TEST_F(DbTest, EmptyTableIsBothBofAndEof) {
    db::Database d = db::Database::create(path("e.db"));
    d.executeScript("CREATE TABLE t (a INTEGER)");
    db::Recordset rs = d.table("t");
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST_F(DbTest, EditAddNewAndRemoveReachTheTable) {
    {
        // The block ends the first connection, so the checks after it read what reached the file.
        db::Database d = teams();
        db::Recordset rs = d.table("teams");
        ASSERT_TRUE(rs.findFirst("ID_squadra = 4"));
        rs.edit();
        rs.setField("nome", "Brescia");
        EXPECT_EQ(rs.field("NOME"), vb::Variant("Brescia")); // an edit reads what was set
        rs.update();

        // The cursor goes to row 1 first, so that the check after update can tell staying there
        // from moving to the new row.
        rs.moveFirst();
        rs.addNew();
        rs.setField("ID_squadra", 99);
        rs.setField("nome", "Novara");
        rs.update();
        EXPECT_EQ(rs.field("ID_squadra"), vb::Variant(1)); // the current row stays current
        EXPECT_EQ(rs.recordCount(), 6);
        // The added row is reached only by asking for it; its serie was not set and therefore
        // reads as Null.
        rs.moveToLastModified();
        EXPECT_EQ(rs.field("nome"), vb::Variant("Novara"));
        EXPECT_TRUE(rs.field("serie").isNull());

        ASSERT_TRUE(rs.findFirst("ID_squadra = 12"));
        rs.remove();
        // The deleted row stays the current position but has no fields any more. In stored order
        // 12 stood between 1 and 4, so the next step lands on 4.
        EXPECT_THROW(rs.field("nome"), db::Error);
        rs.moveNext(); // the row after the deleted one
        EXPECT_EQ(rs.field("ID_squadra"), vb::Variant(4));

        EXPECT_THROW(rs.setField("nome", "x"), db::Error); // no edit()
        rs.edit();
        rs.setField("nome", "scartato");
        // cancelUpdate ends the edit, so the update that follows has nothing open to write and
        // throws.
        rs.cancelUpdate();
        EXPECT_THROW(rs.update(), db::Error);
    }
    db::Database d = db::Database::open(path("squadre.db"));
    db::Recordset rs = d.table("teams");
    // Row 12 is gone and 99 stands last; the edited row 4 has kept its place.
    EXPECT_EQ(ids(rs, "ID_squadra"), (std::vector<long long>{1, 4, 30, 7, 99}));
    ASSERT_TRUE(rs.findFirst("ID_squadra = 4"));
    EXPECT_EQ(rs.field("nome"), vb::Variant("Brescia"));
}

TEST_F(DbTest, RemovingEveryRowInALoop) {
    db::Database d = teams();
    db::Recordset rs = d.table("teams");
    // remove must not advance by itself: if it did, moveNext would skip every second row and leave
    // some behind.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rs.remove();
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM teams"), vb::Variant(0));
}

TEST_F(DbTest, StoredValuesTakeTheFieldType) {
    db::Database d = db::Database::create(path("t.db"));
    d.executeScript("CREATE TABLE t (n INTEGER, r REAL, s TEXT); INSERT INTO t VALUES (1, 1, '1');");
    db::Recordset rs = d.table("t");
    // A recordset opens on its first row, so edit needs no move before it.
    rs.edit();
    rs.setField("s", 1936.27); // a number into text: regional text, as the engine stores it
    rs.setField("n", "12,5");  // a regional text into a whole number: half to even
    rs.setField("r", "61,538");
    rs.update();
    EXPECT_EQ(d.scalar("SELECT s FROM t"), vb::Variant("1936,27"));
    // typeof is joined to the value to check both at once: 12.5 rounds to the even 12 and is
    // stored as an integer, not as the text "12,5".
    EXPECT_EQ(d.scalar("SELECT typeof(n) || n FROM t"), vb::Variant("integer12"));
    // SQLite does not read a comma as a decimal sign, so an unconverted "61,538" would have stayed
    // a text in this column.
    EXPECT_EQ(d.scalar("SELECT typeof(r) FROM t"), vb::Variant("real"));
    EXPECT_DOUBLE_EQ(rs.field("r").toDouble(), 61.538);

    rs.edit();
    // A value that cannot take the field's type is refused by setField itself, before any update;
    // after the cancel the row still holds 12.
    EXPECT_THROW(rs.setField("n", "abc"), db::Error);
    EXPECT_THROW(rs.setField("n", 1e30), db::Error);
    rs.cancelUpdate();
    EXPECT_EQ(d.scalar("SELECT n FROM t"), vb::Variant(12));
}

TEST_F(DbTest, FindFirstWithNumberAndTextCriteria) {
    db::Database d = teams();
    db::Recordset rs = d.table("teams");
    struct Case {
        const char* criterion;
        long long id; // 0: no match
    };
    // Where several rows match, the first in stored order is expected: "serie = 'A' AND pti = 50"
    // fits both 12 and 7 and gives 12. Doubled quotes stand for one quote inside the value.
    const Case cases[] = {
        {"ID_squadra = 4", 4},
        {"ID_squadra=12", 12},
        {"ID_squadra = 5", 0},
        {"nome = 'Lecce'", 30},
        {"NOME='bologna'", 12}, // text compares without regard to case
        {"serie = 'A' AND pti = 50", 12},
        {"serie='B' and pti=50", 30},
        {"[nome] = 'D''Angelo'", 7},
        {"nome = \"D'Angelo\"", 7},
        {"pti > 55", 4},
        {"ID_squadra <> 1 AND pti <= 50", 12},
        // A quote inside the value never becomes SQL.
        {"nome = 'x'' OR ''1''=''1'", 0},
        {"nome = 'x''; DROP TABLE teams; --'", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        // Each search starts from the last row, id 7. A match on 12 shows that the search begins
        // at the first row and not at the cursor.
        rs.moveLast();
        const bool found = rs.findFirst(c.criterion);
        EXPECT_EQ(found, c.id != 0);
        EXPECT_EQ(rs.noMatch(), c.id == 0);
        // Found: on the match; not found: the position is unchanged (the last row).
        EXPECT_EQ(rs.field("ID_squadra"), vb::Variant(c.id ? c.id : 7));
    }
    // After the criteria with quotes and a DROP in their value, the table and its five rows must
    // still be there.
    EXPECT_TRUE(d.hasTable("TEAMS"));
    EXPECT_EQ(d.scalar("SELECT count(*) FROM teams"), vb::Variant(5));
    // A malformed criterion throws and does not count as "no match". In turn: no operator, no
    // value, an unclosed quote, an unknown field, an OR, and no field name.
    for (const char* bad :
         {"ID_squadra", "ID_squadra = ", "nome = 'open", "colore = 3", "pti = 3 OR 1=1", "= 4"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(rs.findFirst(bad), db::Error);
    }
}

TEST_F(DbTest, SimpleQueriesAreUpdatableAndKeepStoredOrderAmongTies) {
    db::Database d = teams();
    // Row 4 leads serie A with 61 points. 12 and 7 tie on 50 and keep their stored order, where
    // key order would put 7 first; 30 is the only B.
    db::Recordset rs = d.query("select * from teams where ID_squadra <>1 order by serie, pti desc");
    ASSERT_TRUE(rs.updatable());
    EXPECT_EQ(ids(rs, "ID_squadra"), (std::vector<long long>{4, 12, 7, 30}));
    ASSERT_TRUE(rs.findFirst("ID_squadra = 7"));
    rs.edit();
    rs.setField("serie", "B");
    rs.update();
    // Read through a separate statement, so the edit is shown to be in the table and not just in
    // the recordset.
    EXPECT_EQ(d.scalar("SELECT serie FROM teams WHERE ID_squadra = 7"), vb::Variant("B"));

    // Row 7 has just moved to serie B, which is why it is absent from this list.
    db::Recordset byParam = d.query("SELECT * FROM teams WHERE serie = ?", {"A"});
    EXPECT_EQ(ids(byParam, "ID_squadra"), (std::vector<long long>{1, 12, 4})); // stored order

    db::Recordset sub =
        d.query("SELECT * FROM teams WHERE pti IN (SELECT pti FROM teams GROUP BY pti HAVING count(*) > 1 "
                "ORDER BY pti)");
    // Only the 50 points occur more than once, in rows 12, 30 and 7. The GROUP BY and ORDER BY
    // inside the subquery must not cost the outer query its updatable form or its stored order.
    ASSERT_TRUE(sub.updatable());
    EXPECT_EQ(ids(sub, "ID_squadra"), (std::vector<long long>{12, 30, 7}));

    // A grouped row stands for several table rows, so there is none to edit. findFirst still works
    // on it: serie B now counts 30 and 7, hence n is 2.
    db::Recordset agg = d.query("SELECT serie, count(*) AS n FROM teams GROUP BY serie ORDER BY serie");
    EXPECT_FALSE(agg.updatable());
    EXPECT_THROW(agg.edit(), db::Error);
    ASSERT_TRUE(agg.findFirst("serie = 'b'"));
    EXPECT_EQ(agg.field("n"), vb::Variant(2));
    EXPECT_FALSE(agg.findFirst("n > 5"));

    // The simple form over a view reads its rows and edits nothing (a view has no row ids).
    d.execute("CREATE VIEW serieA AS SELECT * FROM teams WHERE serie = 'A'");
    db::Recordset view = d.query("SELECT * FROM serieA WHERE ID_squadra <> ?", {vb::Variant(1)});
    EXPECT_FALSE(view.updatable());
    // Serie A holds 1, 12 and 4 by now, and the bound parameter leaves out 1.
    EXPECT_EQ(ids(view, "ID_squadra"), (std::vector<long long>{12, 4}));
}

TEST_F(DbTest, KeyedDatabaseNeedsItsPassword) {
    // The password holds a semicolon, the character that also separates the parts of a connect
    // string; it must be taken whole, not cut there.
    teams("keyed.db", db::connectString("s3gr3t;x")).close();
    const std::string p = path("keyed.db");
    EXPECT_THROW(db::Database::open(p), db::Error);
    EXPECT_THROW(db::Database::open(p, ";pwd=sbagliata"), db::Error);
    // Written out instead of EXPECT_THROW because the message is needed as well: it must not
    // repeat the password that was tried.
    try {
        db::Database::open(p, ";pwd=s3gr3t");
        FAIL() << "a prefix of the password opened the file";
    } catch (const db::Error& e) {
        EXPECT_EQ(std::string(e.what()).find("s3gr3t"), std::string::npos)
            << "the message shows the password";
    }
    // The capital PWD shows that the key word is found in either case.
    db::Database d = db::Database::open(p, ";PWD=s3gr3t;x");
    EXPECT_EQ(d.scalar("SELECT nome FROM teams WHERE ID_squadra = 4"), vb::Variant("Bergamo"));
    // The file's contents are not readable without the key.
    EXPECT_EQ(readFile(p).find("Bergamo"), std::string::npos);
}

// A file's key is derived once a session and serves its copies (they share its salt); every
// open still proves the password on the file itself.
TEST_F(DbTest, DerivedKeysServeCopiesAndStillProveThePassword) {
    teams("a.db", ";pwd=prima").close();
    db::Database::open(path("a.db"), ";pwd=prima").close();
    // The copy shares the salt of a.db, so a key derived for one fits the other until one of them
    // is keyed anew.
    db::copyTemplate(path("a.db"), path("b.db"));
    {
        db::Database b = db::Database::open(path("b.db"), ";pwd=prima");
        b.execute("UPDATE teams SET nome = 'Como' WHERE ID_squadra = 4");
    }
    // Knowing the key for this salt must not let a wrong or absent password through.
    EXPECT_THROW(db::Database::open(path("b.db"), ";pwd=dopo"), db::Error);
    EXPECT_THROW(db::Database::open(path("b.db")), db::Error);

    // Keyed anew: the key kept for the old password no longer opens it, the new one does.
    db::Database::open(path("b.db"), ";pwd=prima").executeScript("PRAGMA rekey = 'dopo'");
    EXPECT_THROW(db::Database::open(path("b.db"), ";pwd=prima"), db::Error);
    // Rekeying keeps the contents: the name changed in b.db is still there under the new password.
    EXPECT_EQ(
        db::Database::open(path("b.db"), ";pwd=dopo").scalar("SELECT nome FROM teams WHERE ID_squadra = 4"),
        vb::Variant("Como"));
    // The original keeps both its old password and its old row, so neither the update nor the
    // rekey reached it.
    EXPECT_EQ(
        db::Database::open(path("a.db"), ";pwd=prima").scalar("SELECT nome FROM teams WHERE ID_squadra = 4"),
        vb::Variant("Bergamo"));
}

// The key derived for a file is the engine's own: were they to disagree, every open would pay
// for two derivations and the derived keys would be switched off for the session.
TEST_F(DbTest, TheDerivedKeyIsTheEnginesAndADisagreeingOneFallsBackToThePassword) {
    teams("a.db", ";pwd=prima").close();
    for (int i = 0; i < 2; ++i)
        db::Database::open(path("a.db"), ";pwd=prima").close();
    // A key is returned here only while the derived keys are in use; the check after b.db below
    // expects none for this same file.
    EXPECT_TRUE(db::detail::rawKeyFor(path("a.db"), "prima").has_value())
        << "the derived key did not open it";

    // A file keyed with fewer rounds than the derivation uses: its derived key is wrong, the open
    // goes on with the password, and the derived keys are given up.
    db::Database::create(path("other.db")).executeScript("PRAGMA cipher_default_kdf_iter = 4000");
    teams("b.db", ";pwd=seconda").close();
    EXPECT_EQ(db::Database::open(path("b.db"), ";pwd=seconda")
                  .scalar("SELECT nome FROM teams WHERE ID_squadra = 4"),
              vb::Variant("Bergamo"));
    // The disagreement was found on b.db, yet a.db loses its key as well: giving up applies to the
    // session, not to one file.
    EXPECT_FALSE(db::detail::rawKeyFor(path("a.db"), "prima").has_value());
    db::Database::create(path("reset.db")).executeScript("PRAGMA cipher_default_kdf_iter = 64000");
    // The files still open with their password, and only with it.
    EXPECT_NO_THROW(db::Database::open(path("a.db"), ";pwd=prima"));
    // The fallback must still refuse a wrong password, including the one that opens b.db.
    EXPECT_THROW(db::Database::open(path("a.db"), ";pwd=seconda"), db::Error);
}

TEST_F(DbTest, PlainFileOpensWithoutPassword) {
    teams("plain.db").close();
    EXPECT_NO_THROW(db::Database::open(path("plain.db")));
    // A password given for a plain file is an error and is not ignored, so a caller finds out that
    // the file is not protected.
    EXPECT_THROW(db::Database::open(path("plain.db"), ";pwd=qualcosa"), db::Error);
}

TEST_F(DbTest, MissingOrEmptyFileIsRefusedAndNeverCreated) {
    EXPECT_THROW(db::Database::open(path("manca.mdb")), db::Error);
    // SQLite can create a missing file when it opens one, so the refusal alone would not show that
    // nothing was left on disk.
    EXPECT_FALSE(fs::exists(path("manca.mdb")));
    std::ofstream(path("vuoto.mdb")).close();
    // SQLite accepts a file of zero bytes as a new, empty database, so refusing one needs a check
    // of its own.
    EXPECT_THROW(db::Database::open(path("vuoto.mdb"), ";pwd=x"), db::Error);
    teams("c.db").close();
    // create is for new files only: an existing database is not opened or overwritten.
    EXPECT_THROW(db::Database::create(path("c.db")), db::Error);
}

TEST_F(DbTest, ExecuteScalarAndStatementsBindValues) {
    db::Database d = teams();
    // execute returns the number of changed rows: 1, 12, 4 and 7 are in serie A.
    EXPECT_EQ(d.execute("UPDATE teams SET pti = pti + ? WHERE serie = ?", {1, "A"}), 4);
    // A bound value needs no doubled quote. The 51 is the 50 points of this row plus the one just
    // added.
    EXPECT_EQ(d.scalar("SELECT pti FROM teams WHERE nome = ?", {"D'Angelo"}), vb::Variant(51));
    // No row at all gives Empty, while a row that holds Null gives Null; callers can tell the two
    // apart.
    EXPECT_TRUE(d.scalar("SELECT pti FROM teams WHERE nome = ?", {"nessuno"}).isEmpty());
    EXPECT_TRUE(d.scalar("SELECT NULL").isNull());
    EXPECT_THROW(d.execute("DELETE FROM teams; DELETE FROM teams"), db::Error);
    EXPECT_THROW(d.execute("SELECT * FROM nessuna"), db::Error);
    EXPECT_FALSE(d.hasTable("nessuna"));
}

TEST_F(DbTest, AccessStringFunctions) {
    db::Database d = db::Database::create(path("f.db"));
    struct Case {
        const char* sql;
        const char* want;
    };
    // The accented letter takes two bytes in UTF-8, so a count by bytes would cut "città" at 5 in
    // the middle of it. The last two cases put "Left(" inside a literal and inside comments, where
    // it must stay as written, and call left with a blank before the bracket.
    const Case cases[] = {
        {"SELECT Left('1995-96', 4)", "1995"},
        {"SELECT LEFT('ab', 5)", "ab"},
        {"SELECT Left('città', 4)", "citt"},
        {"SELECT Left('città', 5)", "città"},
        {"SELECT Right('città', 2)", "tà"},
        {"SELECT Mid('1X2X1', 2, 3)", "X2X"},
        {"SELECT Mid('1X2X1', 4)", "X1"},
        {"SELECT Left(2019, 2)", "20"},
        {"SELECT 'Left(' || left ('abc', 1) -- it's Left(\n", "Left(a"},
        {"SELECT [x] FROM (SELECT RIGHT('abc', 2) AS [x]) /* Left( */", "bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(d.scalar(c.sql), vb::Variant(c.want));
    }
    EXPECT_TRUE(d.scalar("SELECT Left(NULL, 4)").isNull());
    // Here LEFT is followed by JOIN and not by a bracket, so it must remain a keyword. The
    // unmatched row of x is kept, which gives 1.
    EXPECT_EQ(d.scalar("SELECT count(*) FROM (SELECT 1 AS a) x LEFT JOIN (SELECT 2 AS a) y ON x.a = y.a"),
              vb::Variant(1));
    // A negative length is an error, unlike one that is too long, which gives the whole text.
    EXPECT_THROW(d.scalar("SELECT Left('abc', -1)"), db::Error);

    // The archive query's shape: seasons from a first year on, no void match.
    d.executeScript("CREATE TABLE col (data TEXT, conc INTEGER, colonna TEXT);"
                    "INSERT INTO col VALUES ('1994-95', 1, '1X21X21X21X21');"
                    "INSERT INTO col VALUES ('1995-96', 1, '1X21X21X21X21');"
                    "INSERT INTO col VALUES ('1995-96', 2, '1X21X2-X21X21');"
                    "INSERT INTO col VALUES ('1996-97', 1, '2222222222222');");
    // Left gives a text: compared as a number after a CAST, or with a bound text year.
    EXPECT_EQ(
        d.scalar(
            "select count(*) from col where CAST(Left([data],4) AS INTEGER)>= 1995 and colonna not glob ?",
            {db::accessLikeToSql("*-*")}),
        vb::Variant(2));
    // Four-digit years compare as texts in the same order as numbers, so only 1996-97 passes. The
    // count of 2 above comes from three rows from 1995 on, less the one with a "-" in its column.
    EXPECT_EQ(d.scalar("select count(*) from col where Left([data],4) >= ?", {"1996"}), vb::Variant(1));
}

TEST_F(DbTest, AccessLikePatternsAsGlob) {
    db::Database d = db::Database::create(path("g.db"));
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // SQLite's own GLOB tells capitals from small letters, so "a?c" matching "ABC" shows that the
    // translated pattern does not. In Access "!" negates a class and "^" is an ordinary character,
    // hence "[^x]" matches "^" and not "a". The SQL wildcards "%" and "_" stand for themselves.
    const Case cases[] = {
        {"*-*", "1X2-", true},  {"*-*", "1X21", false}, {"a?c", "ABC", true},   {"a?c", "abbc", false},
        {"#*", "5x", true},     {"#*", "x5", false},    {"[!a-c]*", "d", true}, {"[!a-c]*", "B", false},
        {"[a-c]x", "Bx", true}, {"[*]*", "*z", true},   {"[*]*", "z", false},   {"[^x]", "^", true},
        {"[^x]", "a", false},   {"100%", "100%", true}, {"a_b", "axb", false},  {"C1?", "c1a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        EXPECT_EQ(d.scalar("SELECT ? GLOB ?", {c.text, db::accessLikeToSql(c.pattern)}),
                  vb::Variant(c.match ? 1 : 0));
    }
    // A class that is never closed is refused, not matched as plain text.
    EXPECT_THROW(db::accessLikeToSql("[abc"), db::Error);
}

TEST_F(DbTest, CopyTemplateReplacesTheWorkFile) {
    {
        // Both databases close at the end of this block, so the copy works on finished files.
        db::Database t = db::Database::create(path("sist.bak"), ";pwd=k");
        t.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER);");
        db::Database w = db::Database::create(path("sist.mdb"), ";pwd=k");
        w.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER); INSERT INTO finale VALUES (1, 2);"
                        "CREATE TABLE vecchia (x);");
    }
    ::chmod(path("sist.mdb").c_str(), 0640);
    // SQLite could take a journal left beside the new file for its own and roll the old pages back
    // into it, so the replacement has to remove it.
    std::ofstream(path("sist.mdb-journal")) << "a journal of the old file";
    db::copyTemplate(path("sist.bak"), path("sist.mdb"));
    EXPECT_FALSE(fs::exists(path("sist.mdb-journal")));
    EXPECT_EQ(readFile(path("sist.mdb")), readFile(path("sist.bak")));
    struct stat st {};
    ASSERT_EQ(::stat(path("sist.mdb").c_str(), &st), 0);
    // The work file keeps the access rights it had before, 0640, whatever those of the template
    // are.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    db::Database w = db::Database::open(path("sist.mdb"), ";pwd=k");
    // The row and the extra table belonged to the old work file; nothing of it is merged into the
    // copy.
    EXPECT_EQ(w.scalar("SELECT count(*) FROM finale"), vb::Variant(0));
    EXPECT_FALSE(w.hasTable("vecchia"));

    // A failed copy leaves the work file as it was and no stray file behind.
    const std::string before = readFile(path("sist.mdb"));
    // First the source is missing, then the folder of the target. Neither may touch the existing
    // work file, which is compared with its earlier bytes below.
    EXPECT_THROW(db::copyTemplate(path("manca.bak"), path("sist.mdb")), db::Error);
    EXPECT_THROW(db::copyTemplate(path("sist.bak"), path("nessuna/cartella.mdb")), db::Error);
    // Only a regular file is copied: a pipe would block the copy, a device never end it.
    ASSERT_EQ(::mkfifo(path("tubo").c_str(), 0600), 0);
    EXPECT_THROW(db::copyTemplate(path("tubo"), path("sist.mdb")), db::Error);
    EXPECT_THROW(db::copyTemplate("/dev/zero", path("sist.mdb")), db::Error);
    // The pipe was made by the test itself and must go before the files are counted.
    fs::remove(path("tubo"));
    EXPECT_EQ(readFile(path("sist.mdb")), before);
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
        ++files;
    // Only sist.bak and sist.mdb may be left; a third entry would be a temporary of a failed copy.
    EXPECT_EQ(files, 2);
}

TEST_F(DbTest, CompactDropsTheSpaceOfDeletedRowsAndKeepsTablesOrderAndPassword) {
    const std::string file = path("grande.mdb");
    {
        db::Database d = db::Database::create(file, ";pwd=k");
        d.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER); CREATE INDEX p ON finale(perc);"
                        "CREATE TABLE prospetto (prosp TEXT);");
        // compact returns whether it rebuilt the file, so false is the expected answer here and
        // not an error.
        EXPECT_FALSE(d.compact()) << "nothing to drop";
        // One transaction for the 30000 inserts, since a commit for each row would make the test
        // slow.
        d.beginTransaction();
        db::Statement ins = d.prepare("INSERT INTO finale VALUES (?, ?)");
        for (int i = 1; i <= 30000; ++i) {
            ins.bindInt64(1, i);
            ins.bindInt64(2, i % 1301);
            ins.run();
        }
        d.commit();
    }
    // Measured after the block has closed the database, with all rows in the file.
    const auto full = fs::file_size(file);
    // The lambda collects the schema first and only then deletes and compacts, so the list it
    // returns describes the file before compaction. Sorting by name makes it comparable with the
    // later list.
    const std::vector<std::string> schemaBefore = [&] {
        db::Database d = db::Database::open(file, ";pwd=k");
        std::vector<std::string> out;
        for (db::Recordset rs = d.query("SELECT sql FROM sqlite_master ORDER BY name"); !rs.eof();
             rs.moveNext())
            out.push_back(rs.field("sql").toString());
        // 3000 of 30000 rows leave about a tenth of the file free, which is not yet worth a
        // rebuild.
        d.execute("DELETE FROM finale WHERE pos <= 3000");
        EXPECT_FALSE(d.compact()) << "a tenth of the file free";
        d.execute("DELETE FROM finale");
        // Ids out of key order, so that a rebuild which sorted the rows would show in the check
        // below.
        for (int pos : {9, 3, 7})
            d.execute("INSERT INTO finale VALUES (?, 0)", {pos});
        d.execute("INSERT INTO prospetto VALUES ('a')");
        EXPECT_TRUE(d.compact());
        // The free space is gone after the first call, so a second one finds nothing to do.
        EXPECT_FALSE(d.compact());
        return out;
    }();
    EXPECT_LT(fs::file_size(file) * 10, full);
    // The rebuilt file must be under the same password as before.
    EXPECT_THROW(db::Database::open(file, ";pwd=altra"), db::Error);
    db::Database d = db::Database::open(file, ";pwd=k");
    db::Recordset rs = d.table("finale");
    EXPECT_EQ(ids(rs, "pos"), (std::vector<long long>{9, 3, 7}));
    std::vector<std::string> schemaAfter;
    for (db::Recordset r = d.query("SELECT sql FROM sqlite_master ORDER BY name"); !r.eof(); r.moveNext())
        schemaAfter.push_back(r.field("sql").toString());
    // Both tables and the index on perc must come back with the same definitions.
    EXPECT_EQ(schemaAfter, schemaBefore);
}

TEST_F(DbTest, StatementBulkInsertInOneTransaction) {
    db::Database d = db::Database::create(path("bulk.db"), ";pwd=k");
    d.executeScript("CREATE TABLE finale (pos INTEGER, perc INTEGER)");
    const long long n = 200000;
    d.beginTransaction();
    EXPECT_TRUE(d.inTransaction());
    {
        db::Statement ins = d.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
        for (long long i = 1; i <= n; ++i) {
            ins.bindInt64(1, i);
            ins.bindInt64(2, i % 1301);
            // run resets the statement at its end, so the next round can bind new values at once.
            ins.run();
        }
    }
    d.commit();
    EXPECT_FALSE(d.inTransaction());
    db::Statement sum = d.prepare("SELECT count(*), sum(pos), max(perc) FROM finale");
    ASSERT_TRUE(sum.step());
    EXPECT_EQ(sum.columnInt64(0), n);
    // The sum is 20000100000, beyond 32 bits, so the 64-bit read is needed for it.
    EXPECT_EQ(sum.columnInt64(1), n * (n + 1) / 2);
    // i % 1301 runs from 0 to 1300, and 200000 rows go through that range many times.
    EXPECT_EQ(sum.columnInt64(2), 1300);
    // An aggregate gives one row, so the second step reports the end.
    EXPECT_FALSE(sum.step());

    // Reading back in stored order, reusing the statement with new bindings.
    db::Statement rd =
        d.prepare("SELECT pos, perc, 'x' || pos, NULL FROM finale WHERE pos > ? ORDER BY rowid LIMIT 2");
    for (long long from : {0LL, n - 1}) {
        // The previous round stopped on a row, and SQLite refuses new bindings until the statement
        // is reset. The two starts, 0 and n - 1, give the first and the last row.
        rd.reset();
        rd.bindInt64(1, from);
        ASSERT_TRUE(rd.step());
        EXPECT_TRUE(rd.columnIsNumber(0));
        // The type is asked for before columnText reads the same column, because SQLite leaves the
        // type undefined after a conversion.
        EXPECT_FALSE(rd.columnIsNumber(2)); // a text
        EXPECT_FALSE(rd.columnIsNumber(3));
        EXPECT_EQ(rd.columnInt64(0), from + 1);
        EXPECT_EQ(rd.columnText(2), "x" + std::to_string(from + 1));
        EXPECT_TRUE(rd.columnIsNull(3));
        EXPECT_EQ(rd.columnName(1), "perc");
    }

    // A rolled-back transaction leaves nothing.
    d.beginTransaction();
    db::Statement ins = d.prepare("INSERT INTO finale VALUES (?, ?)");
    ins.bindInt64(1, -1);
    ins.bindDouble(2, 2.5);
    ins.run();
    d.rollback();
    // The row with -1 was inserted and then undone, so the count is again that of the committed
    // rows.
    EXPECT_EQ(d.scalar("SELECT count(*) FROM finale"), vb::Variant(n));
    d.close();
    // The statement outlives the close and still holds the connection object; step asks that
    // object first and gets an error, so the closed database is not used.
    EXPECT_THROW(ins.run(), db::Error);
}

// A file built whole without a journal, as a temporary that is renamed into place: what was
// committed is there and sound once it is closed, texts bound in place included, and no journal
// is ever written beside it.
TEST_F(DbTest, ScratchBuildHoldsWhatWasCommitted) {
    db::Database::create(path("vuoto.db")).executeScript("CREATE TABLE t (n INTEGER, s TEXT)");
    // Enough rows that the index's sort runs in several parts on the helper threads.
    constexpr int n = 200000, perStatement = 50;
    {
        db::Database d = db::Database::openForOneThread(path("vuoto.db"));
        d.configureScratchBuild(2);
        d.beginTransaction();
        // One statement carries 50 rows of two values, that is 100 parameters, and runs 4000 times
        // for the 200000 rows.
        std::string sql = "INSERT INTO t VALUES (?, ?)";
        for (int k = 1; k < perStatement; ++k)
            sql += ", (?, ?)";
        db::Statement ins = d.prepare(sql);
        // bindTextStatic keeps only a pointer, so the texts must outlive each run. All are made
        // before the first bind, since a growing vector may move its strings and the bytes with
        // them.
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i)
            texts.push_back("riga " + std::to_string(i));
        for (int i = 0; i < n; i += perStatement) {
            for (int k = 0; k < perStatement; ++k) {
                // Parameters count from 1: row k takes 2k + 1 and 2k + 2, up to 99 and 100. As
                // 7919 shares no factor with 200000, the products modulo n give each number once,
                // in scattered order, so the index has real sorting to do.
                ins.bindInt64(2 * k + 1, (static_cast<long long>(i + k) * 7919) % n);
                ins.bindTextStatic(2 * k + 2, texts[static_cast<std::size_t>(i + k)]);
            }
            ins.run();
        }
        d.execute("CREATE INDEX t_n ON t (n)");
        // Checked inside the open transaction, when an ordinary journal would be on disk; after
        // the commit its absence would prove little.
        EXPECT_FALSE(fs::exists(path("vuoto.db-journal")));
        d.commit();
    }
    db::Database d = db::Database::open(path("vuoto.db"));
    EXPECT_EQ(d.scalar("PRAGMA integrity_check"), vb::Variant("ok"));
    // Row 1 got the number 1 * 7919, so this lookup checks that numbers and texts were paired
    // correctly.
    EXPECT_EQ(d.scalar("SELECT s FROM t WHERE n = 7919"), vb::Variant("riga 1"));
    EXPECT_EQ(d.scalar("SELECT count(*) FROM t"), vb::Variant(n));

    // Closed before the file is renamed, so that no connection still refers to it under its old
    // name.
    d.close();

    // Renamed over an older file, whose journals go with it.
    db::Database::create(path("vecchio.db")).executeScript("CREATE TABLE vecchia (x)");
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::ofstream(path("vecchio.db") + suffix) << "old";
    db::replaceFile(path("vuoto.db"), path("vecchio.db"));
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.insert(e.path().filename().string());
    // One file is left: the new one was moved, not copied, and the three files beside the old
    // database are gone.
    EXPECT_EQ(left, (std::set<std::string>{"vecchio.db"}));
    EXPECT_EQ(db::Database::open(path("vecchio.db")).scalar("SELECT count(*) FROM t"), vb::Variant(n));
    EXPECT_THROW(db::replaceFile(path("manca.db"), path("vecchio.db")), db::Error);
}

TEST_F(DbTest, LeanReplaceGivesWhatTheEnginesGives) {
    db::Database::create(path("r.db")).executeScript("CREATE TABLE t (x)");
    // Two connections to the same file, of which only the second gets the replacement function;
    // the first gives the expected answers, so none are written out here.
    db::Database engine = db::Database::open(path("r.db"));
    db::Database lean = db::Database::open(path("r.db"));
    lean.useLeanReplace();
    for (const char* call :
         {"replace('38,462', ',', '.')", "replace('1,2,,3', ',', '')", "replace('aaaa', 'aa', 'b')",
          "replace('abcabc', 'bc', 'xyz')", "replace('ab', 'abc', 'x')", "replace('', 'a', 'b')",
          "replace('abc', '', 'z')", "replace(7, '', 'z')", "replace(12.5, '.', ',')",
          "replace(NULL, ',', '.')", "replace('a', NULL, 'b')", "replace('a', 'a', NULL)",
          "replace('è,è', 'è', 'e')", "replace(x'610062', x'00', 'z')", "replace(x'610062', x'0062', 'z')",
          "replace(hex(zeroblob(100)), '0', 'xy')"}) {
        // quote tells Null from an empty text, and typeof shows whether an empty pattern hands
        // back the argument with its own type, as with the number 7. The blobs hold a zero byte,
        // where a length taken up to the first zero would be wrong. The last call has 200
        // characters of text and a longer replacement, so it takes the path with a growing string.
        const std::string sql = std::string("SELECT quote(") + call + "), typeof(" + call + ")";
        EXPECT_EQ(lean.query(sql).field(0), engine.query(sql).field(0)) << call;
        EXPECT_EQ(lean.query(sql).field(1), engine.query(sql).field(1)) << call;
    }
}

TEST_F(DbTest, ConnectStrings) {
    EXPECT_EQ(db::connectString(""), "");
    EXPECT_EQ(db::connectString("a;b"), ";pwd=a;b");
    // The password runs to the end of the string, so one that holds a semicolon survives the way
    // there and back.
    EXPECT_EQ(db::passwordOf(db::connectString("a;b")), "a;b");
    EXPECT_EQ(db::passwordOf("MS Access;PWD=x"), "x");
    // "pwd=" counts only at the start of a part; here it is inside the value of another key.
    EXPECT_EQ(db::passwordOf(";dbq=pwd=x"), "");
    EXPECT_EQ(db::passwordOf(""), "");
}

} // namespace
