/*
 * Supplies the report's rows by range, from a list in memory or from a database table. The table
 * source checks the template's names and builds its SELECT once, then reads through a cursor that
 * stays open between calls. A range that starts where the last one ended reads straight on; any
 * other start opens the query again at that offset. release() closes the cursor, and the next read
 * opens a new one.
 */
#include "report/rowsource.h"

#include "db/statement.h"
#include "report/template.h"

#include <algorithm>

namespace report {

RowSource::~RowSource() = default;

// The range is clipped to the rows there are: from 5 rows, 4 starting at 3 give the last two.
void VectorRowSource::rows(long long first, int count, std::vector<Row>& out) {
    out.clear();
    const long long n = static_cast<long long>(rows_.size());
    for (long long r = std::max(0LL, first); r < n && r < first + count; ++r)
        out.push_back(rows_[static_cast<std::size_t>(r)]);
}

// Doubling the inner quotes keeps the name a single identifier: a"b becomes "a""b".
std::string quoteName(const QString& name) {
    std::string q = "\"";
    for (char ch : name.toStdString()) {
        if (ch == '"') q += '"';
        q += ch;
    }
    return q + '"';
}

TableRowSource::TableRowSource(db::Database database, const Template& t) : db_(std::move(database)) {
    // The names are looked up first: SQLite would read a quoted name that is no column as a text.
    const std::string table = t.table.toStdString();
    if (!db_.hasTable(table)) throw db::Error("Tabella inesistente: \"" + table + "\".");
    std::vector<QString> names;
    {
        // LIMIT 0 gives the column names without reading a row.
        db::Statement all = db_.prepare("SELECT * FROM " + quoteName(t.table) + " LIMIT 0");
        for (int c = 0; c < all.columnCount(); ++c)
            names.push_back(QString::fromStdString(all.columnName(c)));
    }
    const auto check = [&](const QString& field) {
        for (const QString& n : names)
            if (n.compare(field, Qt::CaseInsensitive) == 0) return;
        throw db::Error("Campo inesistente: \"" + field.toStdString() + "\".");
    };
    for (const Column& c : t.columns)
        check(c.field);
    for (const OrderKey& k : t.order)
        check(k.field);
    std::string list;
    for (const Column& c : t.columns)
        list += (list.empty() ? "" : ", ") + quoteName(c.field);
    fields_ = static_cast<int>(t.columns.size());
    from_ = " FROM " + quoteName(t.table);
    select_ = "SELECT " + list + from_;
    // A fixed order is also what lets a query reopened at an offset return the rows that belong to
    // that page.
    std::string order;
    for (const OrderKey& k : t.order)
        order += (order.empty() ? "" : ", ") + quoteName(k.field) + (k.descending ? " DESC" : " ASC");
    // Equal keys keep their stored order, the same on every run.
    select_ += " ORDER BY " + (order.empty() ? std::string("rowid") : order + ", rowid");
}

TableRowSource::~TableRowSource() = default;

// Counted once and kept, so the page count does not follow rows added later.
long long TableRowSource::rowCount() {
    if (!count_) count_ = static_cast<long long>(db_.scalar("SELECT COUNT(*)" + from_).toDouble());
    return *count_;
}

void TableRowSource::release() {
    cursor_.reset();
}

void TableRowSource::rows(long long first, int count, std::vector<Row>& out) {
    out.clear();
    if (count <= 0 || first < 0) return;
    // At 46 rows a page, page 1 starts at 46, where page 0 left next_, and reads on; going back to
    // page 0 opens the query again.
    if (!cursor_ || next_ != first) {
        cursor_.reset();
        // SQLite accepts OFFSET only after a LIMIT, and -1 means no limit.
        cursor_.emplace(db_.prepare(select_ + " LIMIT -1 OFFSET ?"));
        cursor_->bindInt64(1, first);
        next_ = first;
        done_ = false;
    }
    while (!done_ && static_cast<int>(out.size()) < count) {
        if (!cursor_->step()) {
            done_ = true; // a finished statement would start again on the next step
            break;
        }
        Row row;
        row.reserve(static_cast<std::size_t>(fields_));
        for (int c = 0; c < fields_; ++c)
            row.push_back(cursor_->column(c));
        out.push_back(std::move(row));
        ++next_;
    }
}

} // namespace report
