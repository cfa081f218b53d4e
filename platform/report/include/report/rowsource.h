#pragma once
// Where a report's rows come from. A report asks for its rows a page at a time, so a source of
// hundreds of thousands of rows is never read into memory whole; a page shown again in the
// preview is read again.

#include "db/database.h"
#include "db/statement.h"
#include "vb/variant.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct Template;

using Row = std::vector<vb::Variant>; // one value per column of the template

class RowSource {
  public:
    virtual ~RowSource();
    virtual long long rowCount() = 0;
    // Replaces `out` with the rows first .. first + count - 1 (fewer at the end of the rows).
    virtual void rows(long long first, int count, std::vector<Row>& out) = 0;
    // Gives up what the source holds between two reads (a database cursor, whose read lock
    // would keep others from writing the file meanwhile).
    virtual void release() {}
};

// Rows held in memory.
class VectorRowSource : public RowSource {
  public:
    explicit VectorRowSource(std::vector<Row> rows) : rows_(std::move(rows)) {}
    long long rowCount() override { return static_cast<long long>(rows_.size()); }
    void rows(long long first, int count, std::vector<Row>& out) override;

  private:
    std::vector<Row> rows_;
};

// The rows of a table of a database: the template's columns as fields of its table, in the
// template's order (stored order when it names none). The database stays open while the source
// lives. Pages read in turn go on through one cursor; a jump starts a new one at its row.
// Table and field names reach the SQL quoted as names, never as statement text.
class TableRowSource : public RowSource {
  public:
    // Throws db::Error when the table or a field does not exist.
    TableRowSource(db::Database database, const Template& t);
    ~TableRowSource() override;
    long long rowCount() override;
    void rows(long long first, int count, std::vector<Row>& out) override;
    void release() override;

  private:
    db::Database db_;
    std::string from_;
    std::string select_;
    int fields_ = 0;
    std::optional<long long> count_;
    std::optional<db::Statement> cursor_;
    long long next_ = 0; // the row the cursor gives next
    bool done_ = false;  // the cursor has given its last row
};

// Quotes a table or field name for SQL ("quota 13" gives "\"quota 13\"").
std::string quoteName(const QString& name);

} // namespace report
