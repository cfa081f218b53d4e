// The lazy query model: opening counts and reads no row, a row is read with the block around it,
// reading on goes through one cursor, and the columns shown are the fields asked for.

#include "dbgrid/querymodel.h"

#include "db/database.h"
#include "vb/number.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using dbgrid::QueryModel;

// Fixture that gives each test its own database file holding 10000 rows of colonne. The rows are
// built so that the key and posizione run in opposite directions: posizione is always 10001 -
// IDcol, so a test can tell the query's order from the stored one. Tests reach the file through
// open(), which makes a new connection for each setQuery() call.
class QueryModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vb::setRegional({U',', U'.'});
        // The process id keeps test processes running side by side off each other's file. A file
        // left under the same name is removed first, as CREATE TABLE would fail on a table that
        // already exists.
        path_ = fs::temp_directory_path() / ("querymodel-" + std::to_string(::getpid()) + ".db");
        fs::remove(path_);
        db::Database d = db::Database::create(path_.string());
        d.executeScript("CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY, posizione INTEGER, colonna TEXT, "
                        "percentuale TEXT)");
        db::Statement ins =
            d.prepare("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, ?)");
        // All the inserts share one transaction, so the rows are not committed one by one.
        d.beginTransaction();
        // Stored by ascending IDcol with falling posizione: 10000, 9999, ..., 1.
        for (int i = 0; i < kRows; ++i) {
            ins.bindInt64(1, kRows - i);
            // Even i stores text containing the words "order by", so the data itself looks like
            // part of a query.
            ins.bindText(2, i % 2 ? "1X2" : "order by x");
            ins.bindText(3, std::to_string(i % 100) + ",5");
            ins.run();
        }
        d.commit();
    }
    void TearDown() override { fs::remove(path_); }
    db::Database open() { return db::Database::open(path_.string()); }

    // The block counts below need this not to be a multiple of kBlockRows, so that the last block
    // is a partial one, and need the first three blocks to lie clear of that last block.
    static constexpr int kRows = 10000;
    fs::path path_;
};

TEST_F(QueryModelTest, OpeningReadsNoRowAndARowIsReadWithItsBlock) {
    QueryModel m;
    m.setColumns({{QStringLiteral("POSIZIONE"), QStringLiteral("pos."), Qt::AlignRight},
                  {QStringLiteral("colonna"), QStringLiteral("colonna")}});
    m.setQuery(open(), "SELECT * FROM colonne ORDER BY posizione ASC");
    EXPECT_EQ(m.rowCount(), kRows);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.rowsFetched(), 0);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("pos."));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("colonna"));
    EXPECT_EQ(m.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight);

    // The last row, in the query's order, reads one block.
    EXPECT_EQ(m.index(kRows - 1, 0).data().toString(), QStringLiteral("10000"));
    // The last block holds only the remainder of the rows, so that is all the count rises by.
    EXPECT_EQ(m.rowsFetched(), kRows % QueryModel::kBlockRows);
    // The first rows, then reading on through the next blocks.
    for (int r = 0; r < 3 * QueryModel::kBlockRows; ++r)
        ASSERT_EQ(m.value(r, 0), vb::Variant(r + 1)) << r;
    // Row 1 has posizione 2, stored at i = 9998; that is even, hence this text.
    EXPECT_EQ(m.index(1, 1).data().toString(), QStringLiteral("order by x"));
    EXPECT_EQ(m.rowsFetched(), kRows % QueryModel::kBlockRows + 3 * QueryModel::kBlockRows);
    // A block read before is kept.
    m.value(5, 0);
    EXPECT_EQ(m.rowsFetched(), kRows % QueryModel::kBlockRows + 3 * QueryModel::kBlockRows);
    // Outside the rows nothing is read.
    EXPECT_TRUE(m.value(kRows, 0).isEmpty());
    EXPECT_TRUE(m.value(0, 2).isEmpty());
}

TEST_F(QueryModelTest, CountsWithTheQuerysConditionAndShowsEveryFieldByDefault) {
    QueryModel m;
    // The quoted 'order by' must not be taken for the query's own ORDER BY when the rows are
    // counted. It excludes no row, since the stored text is "order by x", so the first condition
    // alone leaves 100.
    m.setQuery(open(),
               "SELECT * FROM colonne WHERE posizione <= ? AND colonna <> 'order by' ORDER BY IDcol DESC",
               {vb::Variant(100)});
    EXPECT_EQ(m.rowCount(), 100);
    ASSERT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), QStringLiteral("percentuale"));
    EXPECT_EQ(m.index(0, 1).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(m.index(99, 1).data().toString(), QStringLiteral("100"));
    // Descending keys start at posizione 1, so row 99 is posizione 100, stored at i = 9900; 9900 %
    // 100 is 0, which gives "0,5".
    EXPECT_EQ(m.index(99, 3).data().toString(), QStringLiteral("0,5"));
}

TEST_F(QueryModelTest, TheRowOfAKeyIsCountedUnderTheQuerysOwnCondition) {
    QueryModel m;
    EXPECT_EQ(m.rowsWhere("IDcol < ?", {vb::Variant(5)}), 0) << "no query";
    m.setQuery(open(), "SELECT * FROM colonne WHERE IDcol > ? ORDER BY IDcol ASC", {vb::Variant(100)});
    // Counting the rows that sort before a key gives that key's row number. Keys 101 to 4999 pass
    // both conditions, which makes 4899, and the zero-based row 4899 holds key 101 + 4899 = 5000.
    // This works only while the condition matches the query's sort order.
    const long long row = m.rowsWhere("IDcol < ?", {vb::Variant(5000)});
    EXPECT_EQ(row, 4899);
    EXPECT_EQ(m.value(static_cast<int>(row), 0), vb::Variant(5000));
    // The query's own parameter still applies though none is passed here: keys 101 to 10000 are
    // 9900 rows, half of them "1X2".
    EXPECT_EQ(m.rowsWhere("colonna = '1X2'"), (kRows - 100) / 2);
    EXPECT_THROW(m.rowsWhere("manca < 1"), db::Error);
}

TEST_F(QueryModelTest, AFieldTheQueryLacksShowsNoRowsAndClearingClosesTheDatabase) {
    QueryModel m;
    m.setQuery(open(), "SELECT * FROM colonne");
    m.setColumns({{QStringLiteral("nessuno"), QStringLiteral("x")}});
    EXPECT_EQ(m.columnCount(), 1) << "the columns are headed before any query";
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
    // The field list set above outlives the query it was set on and is checked against the next
    // one. The failure leaves the model with no query at all, not with the earlier one.
    EXPECT_THROW(m.setQuery(open(), "SELECT * FROM colonne"), db::Error);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_FALSE(m.hasQuery());
    EXPECT_THROW(m.setQuery(open(), "SELECT * FROM manca"), db::Error);
    // An empty list goes back to showing every field; with "nessuno" still asked for, the next
    // setQuery() would throw again.
    m.setColumns({});
    m.setQuery(open(), "SELECT * FROM colonne");
    m.clear();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(m.value(0, 0).isEmpty());
}

} // namespace
