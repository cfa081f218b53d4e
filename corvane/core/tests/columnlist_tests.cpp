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
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace corvane {
namespace {

constexpr const char* kWork = "wk-test";

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Match 1 on "1", "X", "2", match 2 on "1", "X", every other match on "1": six columns.
void smallForecast(Module1& m) {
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

TEST(ColumnDecode, ColumnNumbersGiveTheirSigns) {
    auto m = std::make_unique<Module1>();
    m->init_segni();
    smallForecast(*m);
    EXPECT_EQ(decoded(*m, 1), "1111111111111");
    EXPECT_EQ(decoded(*m, 2), "1X11111111111");
    EXPECT_EQ(decoded(*m, 4), "XX11111111111");
    EXPECT_EQ(decoded(*m, 6), "2X11111111111");
    EXPECT_EQ(column_text(*decode(4, m->nsegni, m->lsegni), m->segni_col), "2211111111111");
    for (Long bad : {0, -1, 7, 1000000})
        EXPECT_FALSE(decode(bad, m->nsegni, m->lsegni).has_value()) << bad;
}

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
    const Long n = static_cast<Long>(m->n_int.toDouble());
    // The development's nested loops, match 13 innermost, give the numbers 1, 2, 3 ...
    std::vector<std::size_t> k(14, 1);
    for (Long pos = 1; pos <= n; ++pos) {
        const Column c = *dec(pos);
        for (std::size_t i = 1; i <= 13; ++i)
            ASSERT_EQ(c[i], m->lsegni(i, k[i])) << pos;
        for (std::size_t i = 13; i >= 1; --i) {
            if (++k[i] <= m->nsegni(i)) break;
            k[i] = 1;
        }
    }
    EXPECT_EQ(dec.size(), n);
    EXPECT_FALSE(dec(n + 1).has_value());
}

TEST(ColumnPercent, ThreeDecimalsInTheRegionalFormat) {
    vb::setRegional({U',', U'.'});
    EXPECT_EQ(percentuale(500), "38,462");
    EXPECT_EQ(percentuale(0), "0,000");
    EXPECT_EQ(percentuale(1300), "100,000");
    EXPECT_EQ(percentuale(13), "1,000");
    vb::setRegional({U'.', U','});
    EXPECT_EQ(percentuale(500), "38.462");
    vb::setRegionalFromLocale("C");
}

// On an Italian machine.
class ColumnListTest : public vb::testing::FolderTest {
  protected:
    ColumnListTest() : FolderTest("corvane-collist", true) {}

    void SetUp() override {
        FolderTest::SetUp();
        std::ofstream(dir_ / "passwords.conf") << "work=" << kWork << "\n";
        load_passwords(dir_.string() + "/");
        {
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
        m_->sist_snap();
        m_->annulla = false;
        m_->int_file = " ";
    }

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
        m_->rid_fatta = -1;
    }

    std::unique_ptr<Module1> m_;
};

// ------------------------------------------------------------------ column text file

TEST_F(ColumnListTest, TextFileBytesWithAndWithoutHeader) {
    setFinale({{4, 500}, {6, 700}, {1, 0}}); // stored order, not sorted
    const std::string body = "2211111111111\r\n4211111111111\r\n1111111111111\r\n0\r\n20\r\n";
    struct Case {
        std::string header;
        std::string expected;
    };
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
    m_->lsegni.fill(0); // stale lists
    genera_file_colonnare(*m_, at("nuovo.col"));
    EXPECT_EQ(readBytes(dir_ / "nuovo.col"), "4211111111111\r\n0\r\n20\r\n");
}

TEST_F(ColumnListTest, AColumnOutsideTheForecastIsRefused) {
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

TEST_F(ColumnListTest, StampaRefusesAReductionItsArraysDoNotHold) {
    struct Case {
        const char* what;
        long cap;   // the arrays hold columns 0..cap; -1: never sized
        Long count; // n_fin(1)
    };
    for (const Case& c : {Case{"never sized", -1, 1}, Case{"one column short", 2, 3}}) {
        SCOPED_TRACE(c.what);
        m_ = std::make_unique<Module1>();
        m_->init_segni();
        m_->app_path = dir_.string() + "/";
        smallForecast(*m_);
        if (c.cap >= 0) reduce(static_cast<std::size_t>(c.cap));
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

TEST_F(ColumnListTest, PercentageOrderIsNumericWithTiesByPosition) {
    // Sums chosen so that a text sort of percentuale would put them in another order.
    setFinale({{1, 117}, {2, 1300}, {3, 500}, {4, 1287}, {5, 500}, {6, 13}});
    mk_stampa(*m_);
    const std::string cols = "IDcol, posizione, colonna, percentuale";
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

} // namespace
} // namespace corvane
