/*
 * Shows the rows of an SQL query in a Qt table while holding only part of them in memory. Setting
 * a query maps its fields to columns and counts its rows; requests for cells then go through
 * value() to block(), which reads rows in blocks from a cursor and keeps the recently used ones.
 * The cursor, its position next_ and the blocks belong to the open database and are dropped with
 * it.
 */
#include "dbgrid/querymodel.h"

#include "dbgrid/recordsetmodel.h"

#include <cctype>

namespace dbgrid {

namespace {

constexpr std::size_t kKeptBlocks = 16;

// The query without its final ORDER BY: counting needs no order, and an order without an index
// would make the count sort every row.
std::string withoutOrder(const std::string& sql) {
    // The depth skips an ORDER BY inside parentheses, as in a subquery, and quote skips quoted
    // text and names. A doubled quote, as in 'l''anno', closes and reopens at once, so it needs no
    // case of its own.
    int depth = 0;
    char quote = 0;
    std::size_t orderAt = std::string::npos;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
        } else if (c == '[') {
            quote = ']';
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && (c == 'o' || c == 'O') &&
                   (i == 0 || std::isspace(static_cast<unsigned char>(sql[i - 1])))) {
            std::string word;
            for (std::size_t j = i; j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j])); ++j)
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(sql[j])));
            // A later match overwrites an earlier one, so the last one outside parentheses is the
            // cut: "SELECT a FROM t ORDER BY a" becomes "SELECT a FROM t ".
            if (word == "order") orderAt = i;
        }
    }
    return orderAt == std::string::npos ? sql : sql.substr(0, orderAt);
}

} // namespace

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

QueryModel::~QueryModel() = default;

void QueryModel::setColumns(std::vector<Column> columns) {
    wanted_ = std::move(columns);
    clear();
}

void QueryModel::clear() {
    beginResetModel();
    // The cursor goes first, before the connection it was prepared on is closed.
    cursor_.reset();
    blocks_.clear();
    columns_ = wanted_;
    fieldOf_.clear();
    rows_ = 0;
    next_ = 0;
    if (db_) db_->close();
    db_.reset();
    endResetModel();
}

void QueryModel::setQuery(db::Database database, const std::string& sql, std::vector<vb::Variant> params) {
    // This is a complete reset of its own, so it must end before the next one begins. The old
    // query is gone even if the new one fails.
    clear();
    beginResetModel();
    try {
        std::vector<Column> columns;
        std::vector<int> fieldOf;
        {
            // The inner scope ends this statement before the database is moved into db_.
            db::Statement probe = database.prepare(sql);
            std::vector<QString> names;
            for (int c = 0; c < probe.columnCount(); ++c)
                names.push_back(QString::fromStdString(probe.columnName(c)));
            if (wanted_.empty()) {
                for (int c = 0; c < static_cast<int>(names.size()); ++c) {
                    columns.push_back(
                        {names[static_cast<std::size_t>(c)], names[static_cast<std::size_t>(c)]});
                    fieldOf.push_back(c);
                }
            } else {
                for (const Column& w : wanted_) {
                    int found = -1;
                    // Case is ignored, and the first match wins if the query returns a name twice.
                    for (int c = 0; c < static_cast<int>(names.size()) && found < 0; ++c)
                        if (names[static_cast<std::size_t>(c)].compare(w.field, Qt::CaseInsensitive) == 0)
                            found = c;
                    if (found < 0) throw db::Error("Campo inesistente: \"" + w.field.toStdString() + "\".");
                    columns.push_back(w);
                    fieldOf.push_back(found);
                }
            }
        }
        const vb::Variant n = database.scalar("SELECT COUNT(*) FROM (" + withoutOrder(sql) + ")", params);
        rows_ = static_cast<long long>(n.toDouble());
        db_ = std::move(database);
        sql_ = sql;
        params_ = std::move(params);
        columns_ = std::move(columns);
        fieldOf_ = std::move(fieldOf);
    } catch (...) {
        rows_ = 0;
        columns_ = wanted_;
        // The reset is closed before the exception leaves, or attached views would be stuck in the
        // middle of it.
        endResetModel();
        throw;
    }
    endResetModel();
}

// Finds a block in the cache or reads it. The list runs from the most to the least recently used,
// so a hit is spliced to the front without copying values. The reference holds until later reads
// push the block out or the model is cleared.
const QueryModel::Block& QueryModel::block(long long index) const {
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->index != index) continue;
        if (it != blocks_.begin()) blocks_.splice(blocks_.begin(), blocks_, it);
        return blocks_.front();
    }
    const long long first = index * kBlockRows;
    if (!cursor_ || next_ != first) {
        // Reading on from where the cursor stands costs nothing; a jump starts a new cursor there.
        cursor_.reset();
        // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. The offset is the last
        // placeholder, bound after the query's own values: with two of those it is number 3.
        cursor_.emplace(db_->prepare(sql_ + " LIMIT -1 OFFSET ?"));
        int p = 1;
        for (const vb::Variant& v : params_)
            cursor_->bind(p++, v);
        cursor_->bindInt64(p, first);
        next_ = first;
    }
    Block b;
    b.index = index;
    b.values.reserve(static_cast<std::size_t>(kBlockRows) * columns_.size());
    // next_ counts the rows really read, so if the cursor ends early, a request for the following
    // block starts a new one.
    for (int r = 0; r < kBlockRows && next_ < rows_; ++r) {
        if (!cursor_->step()) break;
        for (int f : fieldOf_)
            b.values.push_back(cursor_->column(f));
        ++next_;
        ++fetched_;
    }
    blocks_.push_front(std::move(b));
    if (blocks_.size() > kKeptBlocks) blocks_.pop_back();
    return blocks_.front();
}

long long QueryModel::rowsWhere(const std::string& condition, const std::vector<vb::Variant>& params) const {
    if (!db_) return 0;
    // The query's own values come first because its text stands before the condition.
    std::vector<vb::Variant> all = params_;
    all.insert(all.end(), params.begin(), params.end());
    const vb::Variant n =
        db_->scalar("SELECT COUNT(*) FROM (" + withoutOrder(sql_) + ") WHERE " + condition, all);
    return static_cast<long long>(n.toDouble());
}

vb::Variant QueryModel::value(int row, int column) const {
    if (!db_ || row < 0 || row >= rows_ || column < 0 || column >= static_cast<int>(fieldOf_.size()))
        return {};
    const Block& b = block(row / kBlockRows);
    // Values lie row after row in one flat vector. If blocks had 100 rows and there were 4
    // columns, row 250, column 1 would be in block 2 at 50 * 4 + 1 = 201. A block cut short may
    // end before that, which gives an empty value.
    const std::size_t at =
        static_cast<std::size_t>(row % kBlockRows) * columns_.size() + static_cast<std::size_t>(column);
    return at < b.values.size() ? b.values[at] : vb::Variant();
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_);
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
        try {
            return displayText(value(index.row(), index.column()));
        } catch (const std::exception&) {
            // The database went away under the view: the cell shows nothing.
            return QString();
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[static_cast<std::size_t>(index.column())].alignment);
    default:
        return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
        return columns_[static_cast<std::size_t>(section)].caption;
    }
    return section + 1;
}

} // namespace dbgrid
