#pragma once
// A prepared statement for bulk and repeated work: prepare once, bind by position, step, read
// columns, reset, bind again. The typed binds and reads touch no variant, so a loop of millions
// of inserts inside one transaction costs little more than SQLite itself.
//
// As in SQLite, parameters are numbered from 1 (the first ?) and result columns from 0.

#include "vb/variant.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace db {

namespace detail {
struct Connection;
}

class Statement {
  public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bindInt64(int pos, long long v);
    void bindDouble(int pos, double v);
    void bindText(int pos, std::string_view v); // the text is copied
    // The text is not copied: it must stay as it is until the statement has run and the
    // parameter is bound again (bulk writes that keep their rows in a buffer of their own).
    void bindTextStatic(int pos, std::string_view v);
    void bindNull(int pos);
    void bind(int pos, const vb::Variant& v);
    int parameterCount() const;

    // Runs the statement to its next row: true when a row is ready to read, false when done.
    bool step();
    // Steps a statement that returns no rows to its end and resets it (bindings stay).
    void run();
    // Makes the statement ready to run again; bindings stay until clearBindings().
    void reset();
    void clearBindings();

    int columnCount() const;
    std::string columnName(int col) const;
    bool columnIsNull(int col) const;
    // True when the value is stored as a number (integer or real), not as text, a blob or Null.
    // Ask before reading the column as another type, which may convert the stored value.
    bool columnIsNumber(int col) const;
    long long columnInt64(int col) const;
    double columnDouble(int col) const;
    std::string columnText(int col) const;
    // Valid until the next step, reset or read of the same column as another type.
    std::string_view columnTextView(int col) const;
    vb::Variant column(int col) const;

    sqlite3_stmt* handle() const { return stmt_; }

  private:
    friend class Database;
    friend class Recordset;
    Statement(std::shared_ptr<detail::Connection> c, sqlite3_stmt* s) : conn_(std::move(c)), stmt_(s) {}
    // Prepares exactly one statement on the connection (db::Error for a bad or a second one).
    static Statement make(const std::shared_ptr<detail::Connection>& c, const std::string& sql);
    void check(int rc, const char* what) const;
    std::shared_ptr<detail::Connection> conn_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace db
