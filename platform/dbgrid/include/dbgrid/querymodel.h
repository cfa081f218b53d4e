#pragma once
// A read-only Qt table model over the rows of a query, fetched as the view shows them: opening
// counts the rows and reads none, and a view that paints rows 1,000,000 to 1,000,030 reads a
// block around them. So a grid over a result of any size opens at once; scrolling through it
// reads the blocks it reaches (the last few are kept).
//
// The database stays open while the model shows its rows. Display text follows the language's
// number printing (regional decimal separator); Null and Empty show as empty text.

#include "db/database.h"
#include "db/statement.h"
#include "vb/variant.h"

#include <QAbstractTableModel>
#include <QString>

#include <list>
#include <optional>
#include <string>
#include <vector>

namespace dbgrid {

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // A column shown: a field of the query, its heading and the alignment of its cells.
    struct Column {
        Column(QString f, QString c, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
            : field(std::move(f)), caption(std::move(c)), alignment(a) {}
        QString field;
        QString caption;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit QueryModel(QObject* parent = nullptr);
    ~QueryModel() override;

    // The columns to show, in order, headed also while no query is shown; empty (the default)
    // shows every field of the query headed by its name. Clears the rows shown.
    void setColumns(std::vector<Column> columns);

    // Shows the rows of `sql` (a SELECT without LIMIT) over `database`, which the model keeps open.
    // Counts the rows at once. Throws db::Error for a bad statement or a column the query lacks;
    // the model then shows no rows.
    void setQuery(db::Database database, const std::string& sql, std::vector<vb::Variant> params = {});
    // Shows no rows and closes the database.
    void clear();
    bool hasQuery() const { return db_.has_value(); }

    // The value of a shown column in `row`; Empty out of range. Throws db::Error when the rows
    // cannot be read.
    vb::Variant value(int row, int column) const;
    // How many rows of the query meet `condition`, an SQL expression over its fields whose
    // parameters follow the query's own; with a condition on the ordering key, the row at which
    // a value stands ("IDcol < ?" gives the row of IDcol). 0 while no query is shown. Reads no
    // row into the model. Throws db::Error for a bad condition.
    long long rowsWhere(const std::string& condition, const std::vector<vb::Variant>& params = {}) const;
    // Rows read from the database so far (a measure of laziness for tests and benchmarks).
    long long rowsFetched() const { return fetched_; }

    static constexpr int kBlockRows = 256;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    struct Block {
        long long index = 0;
        std::vector<vb::Variant> values; // row-major, columns_.size() values a row
    };
    const Block& block(long long index) const;

    mutable std::optional<db::Database> db_; // reading a block prepares a statement on it
    std::string sql_;
    std::vector<vb::Variant> params_;
    std::vector<Column> wanted_;
    std::vector<Column> columns_;
    std::vector<int> fieldOf_; // column of the statement for each shown column
    long long rows_ = 0;
    mutable std::list<Block> blocks_; // most recently used first
    mutable std::optional<db::Statement> cursor_;
    mutable long long next_ = 0; // the row the cursor gives next
    mutable long long fetched_ = 0;
};

} // namespace dbgrid
