// The column list database and the column text file: decoding of column numbers, the exact
// bytes of the text file, the rebuilt table colonne, and the numeric order of percentuale.

#include "corvane/core/ColumnList.h"
#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "testing/vb.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace corvane {
namespace {

// The work password of these tests. SetUp writes it to passwords.conf and the helpers open
// sist.mdb with it, so the two must stay the same or the code under test could not read finale.
constexpr const char* kWork = "wk-test";

// Binary mode keeps the CR LF pairs as stored, which the byte comparisons need. A file that cannot
// be opened gives an empty string, not an error.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Match 1 on "1", "X", "2", match 2 on "1", "X", every other match on "1": six columns.
void smallForecast(Module1& m) {
    // nsegni is set by hand beside pron, so the two must agree: a match with signs 1 and X needs
    // pron 1 in both places and a count of 2.
    for (std::size_t i = 1; i <= 13; ++i) {
        m.pron(i, 1) = 1;
        m.nsegni(i) = 1;
    }
    m.pron(1, 2) = 1;
    m.pron(1, 3) = 1;
    m.nsegni(1) = 3;
    m.pron(2, 2) = 1;
    m.nsegni(2) = 2;
    m.mk_lsegni();
    m.calc_fdt();
}

std::string decoded(const Module1& m, Long pos) {
    return column_text(*decode(pos, m.nsegni, m.lsegni), m.segni);
}

// Match 2 changes faster than match 1, so a column number is (place of the sign in match 1 - 1) *
// 2 + place in match 2. Column 4 is (2 - 1) * 2 + 2, X and X; column 6 is (3 - 1) * 2 + 2, 2 and
// X.
TEST(ColumnDecode, ColumnNumbersGiveTheirSigns) {
    auto m = std::make_unique<Module1>();
    m->init_segni();
    smallForecast(*m);
    EXPECT_EQ(decoded(*m, 1), "1111111111111");
    EXPECT_EQ(decoded(*m, 2), "1X11111111111");
    EXPECT_EQ(decoded(*m, 4), "XX11111111111");
    EXPECT_EQ(decoded(*m, 6), "2X11111111111");
    EXPECT_EQ(column_text(*decode(4, m->nsegni, m->lsegni), m->segni_col), "2211111111111");
    // Numbers start at 1, so 0 is as invalid as -1, and 7 is the first past the six columns.
    for (Long bad : {0, -1, 7, 1000000})
        EXPECT_FALSE(decode(bad, m->nsegni, m->lsegni).has_value()) << bad;
}

// Each match has sign 1, the odd ones add X and the multiples of 3 add 2. Matches 3 and 9 get
// three signs and seven others two, so the integral has 9 * 128 = 1152 columns. Matches 6 and 12
// hold 1 and 2 without X, which makes the place in the sign list differ from the sign.
TEST(ColumnDecode, EveryColumnOfAnIntegralOnceInDevelopmentOrder) {
    auto m = std::make_unique<Module1>();
    m->init_segni();
    for (std::size_t i = 1; i <= 13; ++i) {
        m->pron(i, 1) = 1;
        m->pron(i, 2) = i % 2;
        m->pron(i, 3) = i % 3 == 0 ? 1 : 0;
        m->nsegni(i) = static_cast<Byte>(1 + i % 2 + (i % 3 == 0 ? 1 : 0));
    }
    m->mk_lsegni();
    m->calc_fdt();
    const ColumnDecoder dec(m->nsegni, m->lsegni);
    const Long n = static_cast<Long>(m->n_int);
    // The development's nested loops, match 13 innermost, give the numbers 1, 2, 3 ...
    std::vector<std::size_t> k(14, 1);
    for (Long pos = 1; pos <= n; ++pos) {
        const Column c = *dec(pos);
        for (std::size_t i = 1; i <= 13; ++i)
            ASSERT_EQ(c[i], m->lsegni(i, k[i])) << pos;
        // An odometer over the places in the sign lists: match 13 steps first, and a match past
        // its last sign goes back to 1 and carries to the one before it. After the last column all
        // places are 1 again and i reaches 0, which ends the loop before the unsigned index could
        // wrap.
        for (std::size_t i = 13; i >= 1; --i) {
            if (++k[i] <= m->nsegni(i)) break;
            k[i] = 1;
        }
    }
    EXPECT_EQ(dec.size(), n);
    EXPECT_FALSE(dec(n + 1).has_value());
}

// The argument is a sum over the 13 matches and the text is its mean: 500 / 13 = 38.4615, shown as
// 38,462, and 1300 / 13 = 100.
TEST(ColumnPercent, ThreeDecimalsInTheRegionalFormat) {
    vb::setRegional({U',', U'.'});
    EXPECT_EQ(percentuale(500), "38,462");
    EXPECT_EQ(percentuale(0), "0,000");
    EXPECT_EQ(percentuale(1300), "100,000");
    EXPECT_EQ(percentuale(13), "1,000");
    vb::setRegional({U'.', U','});
    EXPECT_EQ(percentuale(500), "38.462");
    // The regional format outlives the test, so it is set back for the tests that follow. The
    // EXPECT checks above do not stop the test, so this line is reached even after a mismatch.
    vb::setRegionalFromLocale("C");
}

// On an Italian machine.
class ColumnListTest : public vb::testing::FolderTest {
  protected:
    ColumnListTest() : FolderTest("corvane-collist", true) {}

    void SetUp() override {
        FolderTest::SetUp();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // loadPasswords reads it.
        std::ofstream(dir_ / "passwords.conf") << "work=" << kWork << "\n";
        program::loadPasswords<corvane::PasswordKey>(dir_.string() + "/");
        {
            // The block closes the database before a test opens it again. finale has no key column
            // of its own, so its order is the row id, that is the order of insertion.
            db::Database d = db::Database::create(at("sist.mdb"), db::connectString(kWork));
            d.executeScript(
                "CREATE TABLE prospetto (prosp TEXT); CREATE TABLE sviluppo (pos INTEGER, perc INTEGER);"
                "CREATE TABLE finale (pos INTEGER, perc INTEGER);");
        }
        {
            db::Database d = db::Database::create(at("stampa.bak"));
            d.executeScript(
                "CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY AUTOINCREMENT, posizione INTEGER,"
                " colonna TEXT, percentuale TEXT);");
        }
        m_ = std::make_unique<Module1>();
        m_->app_path = dir_.string() + "/";
        m_->reset_all();
        m_->init_segni();
        smallForecast(*m_);
        // The snapshot must follow the forecast: the change test compares the model with it, so
        // signs added afterwards make the text file be refused.
        m_->sist_snap();
        m_->annulla = false;
        m_->int_file = " ";
    }

    // After the DELETE the table is empty and row ids start from 1 again, so the order of the list
    // given here is the stored order that the writers must follow.
    void setFinale(const std::vector<std::pair<int, int>>& rows) {
        db::Database d = db::Database::open(at("sist.mdb"), db::connectString(kWork));
        d.execute("DELETE FROM finale");
        for (auto [pos, perc] : rows)
            d.execute("INSERT INTO finale VALUES (?, ?)", {pos, perc});
    }
    std::vector<std::pair<long long, long long>> finale() {
        db::Database d = db::Database::open(at("sist.mdb"), db::connectString(kWork));
        db::Statement st = d.prepare("SELECT pos, perc FROM finale ORDER BY rowid");
        std::vector<std::pair<long long, long long>> out;
        while (st.step())
            out.emplace_back(st.columnInt64(0), st.columnInt64(1));
        return out;
    }
    using Row = std::tuple<long long, long long, std::string, std::string>;
    // Columns are read by place, so a query given here must return IDcol, posizione, colonna and
    // percentuale in that order.
    std::vector<Row>
    colonne(const std::string& sql =
                "SELECT IDcol, posizione, colonna, percentuale FROM colonne ORDER BY IDcol") {
        db::Database d = db::Database::open(at("stampa.mdb"));
        db::Statement st = d.prepare(sql);
        std::vector<Row> out;
        while (st.step())
            out.emplace_back(st.columnInt64(0), st.columnInt64(1), st.columnText(2), st.columnText(3));
        return out;
    }
    // A reduction of two columns held in memory, in arrays sized to columns 0..cap.
    void reduce(std::size_t cap = 5) {
        // cap must be 2 or more: the two columns go to places 1 and 2, and place 0 stays unused.
        m_->redim_rid(cap, false);
        const std::vector<std::tuple<int, int, std::string>> cols = {{6, 390, "2X11111111111"},
                                                                     {1, 0, "1111111111111"}};
        for (std::size_t c = 1; c <= cols.size(); ++c) {
            const auto& [pos, perc, signs] = cols[c - 1];
            m_->rid_pos[c] = pos;
            m_->rid_perc[c] = static_cast<Integer>(perc);
            for (std::size_t i = 1; i <= 13; ++i)
                m_->rid_col(i, c) = static_cast<Byte>(signs[i - 1] == '1' ? 1 : signs[i - 1] == 'X' ? 2 : 3);
        }
        m_->n_fin(0) = 2;
        m_->n_fin(1) = 2;
        // From here the columns come from the arrays, n_fin(1) of them, and what finale holds is
        // passed over.
        m_->rid_fatta = -1;
    }

    // Matches 1..threes on "1", "X", "2" and the others on "1": 3^threes columns.
    void integralForecast(int threes) {
        // Sign 1 is left as SetUp chose it, so SetUp's forecast must be in place. The snapshot is
        // not taken again: this serves mk_stampa, which builds the list without the change test.
        for (std::size_t i = 1; i <= 13; ++i) {
            const bool three = static_cast<int>(i) <= threes;
            m_->pron(i, 2) = three ? 1 : 0;
            m_->pron(i, 3) = three ? 1 : 0;
            m_->nsegni(i) = three ? 3 : 1;
        }
        m_->mk_lsegni();
        m_->calc_fdt();
    }
    // Rows of finale with the given row ids, in one transaction.
    void fillFinale(const std::vector<std::tuple<long long, long long, long long>>& rows) {
        db::Database d = db::Database::open(at("sist.mdb"), db::connectString(kWork));
        d.execute("DELETE FROM finale");
        d.beginTransaction();
        // Row ids are given, not assigned, so a test can leave gaps or put rows at the ends of the
        // range; the stored order follows them and not the order of insertion.
        db::Statement ins = d.prepare("INSERT INTO finale (rowid, pos, perc) VALUES (?, ?, ?)");
        for (const auto& [rowid, pos, perc] : rows) {
            ins.bindInt64(1, rowid);
            ins.bindInt64(2, pos);
            ins.bindInt64(3, perc);
            ins.run();
        }
        d.commit();
    }

    std::unique_ptr<Module1> m_;
};

// ------------------------------------------------------------------ column text file

TEST_F(ColumnListTest, TextFileBytesWithAndWithoutHeader) {
    setFinale({{4, 500}, {6, 700}, {1, 0}}); // stored order, not sorted
    // Columns 4, 6 and 1 are XX, 2X and 11 in matches 1 and 2, written with 1, 2 and 4 for the
    // signs 1, X and 2. Two fixed lines, 0 and 20, close the file.
    const std::string body = "2211111111111\r\n4211111111111\r\n1111111111111\r\n0\r\n20\r\n";
    struct Case {
        std::string header;
        std::string expected;
    };
    // A header that is empty or all blanks gives no line. Any other is written as it stands,
    // blanks included, with one byte for "è".
    const std::vector<Case> cases = {
        {" ", body}, // the stored blank header
        {"", body},
        {"   ", body},
        {"Concorso 12 è", "Concorso 12 \xE8\r\n" + body}, // Windows-1252
        {"  rientro", "  rientro\r\n" + body},            // leading blanks kept
    };
    for (const Case& c : cases) {
        m_->int_file = c.header;
        mk_colfile(*m_, at("nuovo.col"));
        EXPECT_EQ(readBytes(dir_ / "nuovo.col"), c.expected) << "[" << c.header << "]";
        EXPECT_EQ(m_->prog_cnt, 3);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4); // no temporary left
}

TEST_F(ColumnListTest, TextFileOfNoColumnsHasOnlyTheTrailers) {
    mk_colfile(*m_, at("vuoto.col"));
    EXPECT_EQ(readBytes(dir_ / "vuoto.col"), "0\r\n20\r\n");
    EXPECT_EQ(m_->prog_cnt, 0);
}

TEST_F(ColumnListTest, TextFileAfterAReductionRewritesFinale) {
    // Three rows go in and the reduction holds two other columns. Both the file and finale must
    // end with the reduction's columns, in its order: 6, then 1.
    setFinale({{4, 500}, {5, 1}, {3, 2}});
    reduce();
    mk_colfile(*m_, at("rid.col"));
    EXPECT_EQ(readBytes(dir_ / "rid.col"), "4211111111111\r\n1111111111111\r\n0\r\n20\r\n");
    EXPECT_EQ(finale(), (std::vector<std::pair<long long, long long>>{{6, 390}, {1, 0}}));
}

TEST_F(ColumnListTest, TextFileRefusedWithoutAValidResultOrAfterAChange) {
    setFinale({{4, 500}});
    std::ofstream(dir_ / "vecchio.col") << "old";
    m_->annulla = true; // an aborted development
    try {
        genera_file_colonnare(*m_, at("vecchio.col"));
        ADD_FAILURE() << "written";
    } catch (const ColumnListError& e) {
        EXPECT_EQ(e.kind(), ColumnListError::Kind::NoResult);
    }
    EXPECT_THROW(mk_colfile(*m_, at("vecchio.col")), ColumnListError);
    EXPECT_EQ(readBytes(dir_ / "vecchio.col"), "old");

    // The result is made valid again first, so that the added sign X of match 5 is the one reason
    // left for the refusal.
    m_->annulla = false;
    m_->pron(5, 2) = 1;
    m_->nsegni(5) = 2;
    try {
        check_colfile_allowed(*m_);
        ADD_FAILURE() << "allowed";
    } catch (const ColumnListError& e) {
        EXPECT_EQ(e.kind(), ColumnListError::Kind::Changed);
        EXPECT_STREQ(e.what(), "Il sistema è stato cambiato. Prima di generare il file .COL è necessaria una "
                               "nuova elaborazione.");
    }
    EXPECT_THROW(genera_file_colonnare(*m_, at("vecchio.col")), ColumnListError);
    EXPECT_EQ(readBytes(dir_ / "vecchio.col"), "old");
}

TEST_F(ColumnListTest, CommandRebuildsTheSignListsFirst) {
    setFinale({{6, 700}});
    // With zeroed lists decoding would give no valid signs, so the right bytes prove that the
    // command builds the lists from the forecast before it writes.
    m_->lsegni.fill(0); // stale lists
    genera_file_colonnare(*m_, at("nuovo.col"));
    EXPECT_EQ(readBytes(dir_ / "nuovo.col"), "4211111111111\r\n0\r\n20\r\n");
}

TEST_F(ColumnListTest, AColumnOutsideTheForecastIsRefused) {
    // The forecast has six columns, so 7 does not exist. The valid column 4 comes first: the
    // failure falls in the middle of the work and still no file may appear.
    setFinale({{4, 500}, {7, 500}});
    EXPECT_THROW(mk_colfile(*m_, at("x.col")), ColumnListError);
    EXPECT_FALSE(fs::exists(dir_ / "x.col"));
    EXPECT_THROW(mk_stampa(*m_), ColumnListError);
}

// ------------------------------------------------------------------ column list database

TEST_F(ColumnListTest, StampaFromFinaleInStoredOrder) {
    setFinale({{4, 500}, {6, 1300}, {1, 0}});
    db::Database::create(at("stampa.mdb")).executeScript("CREATE TABLE vecchia (x)"); // replaced
    mk_stampa(*m_);
    EXPECT_EQ(colonne(), (std::vector<Row>{{1, 4, "XX11111111111", "38,462"},
                                           {2, 6, "2X11111111111", "100,000"},
                                           {3, 1, "1111111111111", "0,000"}}));
    EXPECT_EQ(m_->prog_cnt, 3);
    mk_stampa(*m_); // every rebuild starts from a fresh copy: IDcol from 1 again
    EXPECT_EQ(std::get<0>(colonne().front()), 1);
    EXPECT_EQ(colonne().size(), 3u);
}

TEST_F(ColumnListTest, StampaFromTheReduction) {
    setFinale({{4, 500}});
    reduce();
    mk_stampa(*m_);
    EXPECT_EQ(colonne(),
              (std::vector<Row>{{1, 6, "2X11111111111", "30,000"}, {2, 1, "1111111111111", "0,000"}}));
    EXPECT_EQ(m_->prog_cnt, 2);
}

// n_fin(1) can promise more columns than the arrays hold: one column from arrays never sized, or
// three from arrays whose last place is 2. Both must end in BadData, not in a list.
TEST_F(ColumnListTest, StampaRefusesAReductionItsArraysDoNotHold) {
    struct Case {
        const char* what;
        long cap;   // the arrays hold columns 0..cap; -1: never sized
        Long count; // n_fin(1)
    };
    for (const Case& c : {Case{"never sized", -1, 1}, Case{"one column short", 2, 3}}) {
        SCOPED_TRACE(c.what);
        // A new model for each case, since arrays sized by one case would still be there in the
        // next.
        m_ = std::make_unique<Module1>();
        m_->init_segni();
        m_->app_path = dir_.string() + "/";
        smallForecast(*m_);
        if (c.cap >= 0) reduce(static_cast<std::size_t>(c.cap));
        // reduce is skipped in the first case and sets n_fin(1) to 2 in the second, so the flag
        // and the count are set after it.
        m_->rid_fatta = -1;
        m_->n_fin(1) = c.count;
        try {
            mk_stampa(*m_);
            ADD_FAILURE() << "built";
        } catch (const ColumnListError& e) {
            EXPECT_EQ(e.kind(), ColumnListError::Kind::BadData);
        }
    }
}

TEST_F(ColumnListTest, StampaOfNoColumnsIsEmpty) {
    mk_stampa(*m_);
    EXPECT_TRUE(colonne().empty());
    EXPECT_EQ(m_->prog_cnt, 0);
}

// Divided by 13 the sums are 9, 100, 38.462, 99, 38.462 and 1. As text in falling order, "99,000"
// and "9,000" would come before "100,000". Columns 3 and 5 tie and fall back to the position.
TEST_F(ColumnListTest, PercentageOrderIsNumericWithTiesByPosition) {
    // Sums chosen so that a text sort of percentuale would put them in another order.
    setFinale({{1, 117}, {2, 1300}, {3, 500}, {4, 1287}, {5, 500}, {6, 13}});
    mk_stampa(*m_);
    const std::string cols = "IDcol, posizione, colonna, percentuale";
    // The preview's query selects *; the columns are named instead so that colonne can read them
    // by place. The ORDER BY under test stays untouched.
    auto order = [&](ColonneOrder o) {
        std::string sql = colonne_query(o);
        sql.replace(sql.find('*'), 1, cols);
        std::vector<long long> pos;
        for (const Row& r : colonne(sql))
            pos.push_back(std::get<1>(r));
        return pos;
    };
    // 100,000  99,000  38,462 (pos 3, then 5)  9,000  1,000
    EXPECT_EQ(order(ColonneOrder::Percentuale), (std::vector<long long>{2, 4, 3, 5, 1, 6}));
    EXPECT_EQ(order(ColonneOrder::Posizione), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(colonne_query(ColonneOrder::Posizione), "SELECT * FROM colonne ORDER BY posizione ASC");
    // The grid's record set takes the query as it is.
    db::Database d = db::Database::open(at("stampa.mdb"));
    auto rs = d.query(colonne_query(ColonneOrder::Percentuale));
    EXPECT_EQ(rs.field("posizione").toDouble(), 2);
}

// ------------------------------------------------------------------ the rebuild against a plain writer

// What a reader can tell of a database file: its settings, the schema, every row of every table
// in stored order with the type of each value, and the engine's check of the indexes against the
// rows. Two files alike in all of it differ only in where their pages lie.
std::vector<std::string> contents(const std::string& path) {
    db::Database d = db::Database::open(path);
    std::vector<std::string> out;
    // A value is written as kind:text|, so number 1 and text "1" differ, and so do a null and an
    // empty text, which look alike but have another kind.
    auto rows = [&](const std::string& sql) {
        db::Statement st = d.prepare(sql);
        while (st.step()) {
            std::string line;
            for (int c = 0; c < st.columnCount(); ++c) {
                const vb::Variant v = st.column(c);
                line +=
                    std::to_string(static_cast<int>(v.kind())) + ":" + (v.isNull() ? "" : v.toString()) + "|";
            }
            out.push_back(line);
        }
    };
    for (const char* pragma : {"page_size", "encoding", "auto_vacuum", "user_version", "integrity_check"})
        rows(std::string("PRAGMA ") + pragma);
    rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");
    // The list includes sqlite_sequence, which SQLite keeps for AUTOINCREMENT, so the last number
    // given out is compared too.
    db::Statement tables = d.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tables.step())
        rows("SELECT rowid, * FROM \"" + tables.columnText(0) + "\" ORDER BY rowid");
    return out;
}

// The first line where two contents differ, or "" when they are alike.
std::string firstDifference(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(none)",
                          e = i < expected.size() ? expected[i] : "(none)";
        if (g != e) return "line " + std::to_string(i) + ": " + g + " instead of " + e;
    }
    return {};
}

// The column list as a plain writer builds it: a fresh copy of the template, one statement per row
// in one transaction, then an index for each order of the preview.
void plainStampa(const Module1& m, const std::string& dir, const std::string& file) {
    db::copyTemplate(dir + "stampa.bak", file);
    db::Database out = db::Database::open(file);
    db::Statement ins = out.prepare("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, ?)");
    out.beginTransaction();
    auto add = [&](long long pos, const Column& c, long long perc) {
        ins.bindInt64(1, pos);
        ins.bindText(2, column_text(c, m.segni));
        ins.bindText(3, percentuale(static_cast<long>(perc)));
        ins.run();
    };
    if (m.rid_fatta == -1) {
        for (std::size_t c = 1; c <= static_cast<std::size_t>(m.n_fin(1)); ++c) {
            Column col{};
            for (std::size_t i = 1; i <= 13; ++i)
                col[i] = m.rid_col(i, c);
            add(m.rid_pos[c], col, m.rid_perc[c]);
        }
    } else {
        db::Database sist = db::Database::open(dir + "sist.mdb", db::connectString(kWork));
        db::Statement rd = sist.prepare("SELECT pos, perc FROM finale ORDER BY rowid");
        // The result of decode is used without a test, so finale may hold nothing but columns of
        // the current forecast.
        while (rd.step())
            add(rd.columnInt64(0), *decode(static_cast<Long>(rd.columnInt64(0)), m.nsegni, m.lsegni),
                rd.columnInt64(1));
    }
    for (ColonneOrder o : {ColonneOrder::Posizione, ColonneOrder::Percentuale}) {
        const std::string q = colonne_query(o);
        // The 9 characters of "ORDER BY " are skipped, so the rest of the query, such as
        // "posizione ASC", becomes the key list of the index, and the index matches the sort of
        // the preview.
        const std::string keys = q.substr(q.find("ORDER BY ") + 9);
        out.execute(std::string("CREATE INDEX ") +
                    (o == ColonneOrder::Posizione ? "colonne_pos" : "colonne_perc") + " ON colonne (" + keys +
                    ")");
    }
    out.commit();
}

TEST_F(ColumnListTest, RebuildWritesWhatAPlainWriterWrites) {
    integralForecast(10); // 59049 columns: several blocks of rows and many statements
    const long long n = 59049;
    // A development's rows in an order of its list passes, whose row ids have gaps where rows were
    // taken out; sums outside 0..1300 from a file written elsewhere.
    std::vector<std::tuple<long long, long long, long long>> shuffled;
    // 7919 has no factor 3 and n is 3^10, so different i give different positions in 1..n: i = 1
    // gives 7920. Row ids are even and each eleventh i is left out, hence the gaps. Sums lie in
    // 0..1300 but for i = 5 and i = 6.
    for (long long i = 1; i <= n; ++i) {
        if (i % 11 == 0) continue;
        const long long pos = (i * 7919) % n + 1;
        shuffled.emplace_back(i * 2, pos, i == 5 ? -7 : i == 6 ? 5000 : (pos * 37) % 1301);
    }
    // Row ids at both ends of their range, around a few ordinary ones.
    const std::vector<std::tuple<long long, long long, long long>> farapart = {
        {-9000000000000000000LL, 3, 500}, {1, 1, 13}, {2, 2, 26}, {9000000000000000000LL, n, 1300}};
    struct Case {
        const char* what;
        std::vector<std::tuple<long long, long long, long long>> finale;
        bool reduction;
    };
    const std::vector<Case> cases = {{"finale in a list pass's order", shuffled, false},
                                     {"finale with far-apart row ids", farapart, false},
                                     {"finale empty", {}, false},
                                     {"a reduction in memory", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillFinale(c.finale);
        m_->rid_fatta = 0;
        if (c.reduction) {
            const std::size_t cols = 450; // two statements of rows and then some
            m_->redim_rid(cols, false);
            for (std::size_t k = 1; k <= cols; ++k) {
                const Long pos = static_cast<Long>((k * 131) % static_cast<std::size_t>(n) + 1);
                m_->rid_pos[k] = pos;
                m_->rid_perc[k] = static_cast<Integer>(k % 1301);
                const Column col = *decode(pos, m_->nsegni, m_->lsegni);
                for (std::size_t i = 1; i <= 13; ++i)
                    m_->rid_col(i, k) = col[i];
            }
            m_->n_fin(0) = m_->n_fin(1) = static_cast<Long>(cols);
            m_->rid_fatta = -1;
        }
        mk_stampa(*m_);
        plainStampa(*m_, dir_.string() + "/", at("piano.mdb"));
        const std::vector<std::string> expected = contents(at("piano.mdb"));
        EXPECT_EQ(firstDifference(contents(at("stampa.mdb")), expected), "");
        // The reference file must itself be sound: a damaged index in both files would otherwise
        // compare as equal.
        EXPECT_EQ(expected[4], std::to_string(static_cast<int>(vb::Variant::Kind::Text)) + ":ok|");
        EXPECT_EQ(m_->prog_cnt, static_cast<Long>(c.reduction ? 450 : c.finale.size()));
        EXPECT_EQ(files(), (std::set<std::string>{"passwords.conf", "piano.mdb", "sist.mdb", "stampa.bak",
                                                  "stampa.mdb"}));
    }
}

// A failed or stopped rebuild leaves the previous column list as it was and nothing beside it;
// the first failure in stored order is the one reported.
TEST_F(ColumnListTest, AFailedOrStoppedRebuildKeepsThePreviousList) {
    setFinale({{4, 500}, {6, 1300}});
    mk_stampa(*m_);
    const std::vector<std::string> previous = contents(at("stampa.mdb"));

    integralForecast(11); // long enough to be asked to yield
    const long long n = 177147;
    std::vector<std::tuple<long long, long long, long long>> rows;
    for (long long i = 1; i <= n; ++i)
        rows.emplace_back(i, i, i % 1301);
    fillFinale(rows);
    struct Stop {};
    // The callback is called while the list is built and may throw; the local type Stop shows that
    // its own exception comes out, not one turned into a ColumnListError.
    EXPECT_THROW(mk_stampa(*m_, [] { throw Stop{}; }), Stop);
    EXPECT_EQ(firstDifference(contents(at("stampa.mdb")), previous), "");
    EXPECT_EQ(files(), (std::set<std::string>{"passwords.conf", "sist.mdb", "stampa.bak", "stampa.mdb"}));

    // The vector counts from 0, so these are stored rows 60001 and 30001. The second one changed
    // here lies earlier in the table, and the message must name its number 0, not 177148.
    std::get<1>(rows[60000]) = n + 1; // in a later block than the first
    std::get<1>(rows[30000]) = 0;     // the first in stored order
    fillFinale(rows);
    try {
        mk_stampa(*m_);
        ADD_FAILURE() << "built";
    } catch (const ColumnListError& e) {
        EXPECT_EQ(e.kind(), ColumnListError::Kind::BadData);
        EXPECT_STREQ(e.what(), "La colonna numero 0 non appartiene al sistema corrente.");
    }
    EXPECT_EQ(firstDifference(contents(at("stampa.mdb")), previous), "");
    EXPECT_EQ(files(), (std::set<std::string>{"passwords.conf", "sist.mdb", "stampa.bak", "stampa.mdb"}));
}

// What a run killed while building left is removed by the next one: its temporary, and a journal
// of the old list that would otherwise be played back into the new one.
TEST_F(ColumnListTest, RebuildRemovesWhatAKilledRunLeft) {
    setFinale({{4, 500}});
    std::ofstream(dir_ / "stampa.mdb.tmp2147483647-1") << "a half-built list";
    std::ofstream(dir_ / "stampa.mdb-journal") << "a journal of the old list";
    mk_stampa(*m_);
    EXPECT_EQ(files(), (std::set<std::string>{"passwords.conf", "sist.mdb", "stampa.bak", "stampa.mdb"}));
    EXPECT_EQ(colonne(), (std::vector<Row>{{1, 4, "XX11111111111", "38,462"}}));
}

} // namespace
} // namespace corvane
