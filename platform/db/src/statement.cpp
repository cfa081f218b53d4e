/*
 * Wraps one prepared SQLite statement and holds its connection for as long as the statement lives.
 * make translates and compiles the text, the bind methods fill parameters numbered from 1, step
 * moves row by row, and the column methods read the current row, numbered from 0. After a step
 * that gave a row, reset must come before new bindings; run does this itself. SQLite errors in
 * preparing, binding and stepping become Error.
 */
#include "db/statement.h"

#include "internal.h"

#include <cctype>

namespace db {

Statement Statement::make(const std::shared_ptr<detail::Connection>& c, const std::string& accessStyle) {
    sqlite3* h = c->get();
    const std::string sql = detail::accessSql(accessStyle);
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), static_cast<int>(sql.size()), &s, &tail) != SQLITE_OK)
        throw Error(detail::sqliteMessage(h, "Istruzione SQL non valida"));
    // Owned from here on, so the throws below still finalize it. A text of only blanks or comments
    // compiles to a null handle.
    Statement st(c, s);
    if (!s) throw Error("Istruzione SQL vuota.");
    // After the first statement only blanks and semicolons may follow: a second DELETE is refused,
    // and so is a comment after the semicolon.
    for (; tail && *tail; ++tail)
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
            throw Error("Una sola istruzione SQL alla volta.");
    return st;
}

Statement::Statement(Statement&& o) noexcept : conn_(std::move(o.conn_)), stmt_(o.stmt_) {
    o.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // Finalized while its own connection is still held; the next line may release that
        // connection.
        if (stmt_) sqlite3_finalize(stmt_);
        conn_ = std::move(o.conn_);
        stmt_ = o.stmt_;
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

void Statement::check(int rc, const char* what) const {
    if (rc != SQLITE_OK) throw Error(detail::sqliteMessage(sqlite3_db_handle(stmt_), what));
}

void Statement::bindInt64(int pos, long long v) {
    check(sqlite3_bind_int64(stmt_, pos, v), "Parametro non valido");
}

void Statement::bindDouble(int pos, double v) {
    check(sqlite3_bind_double(stmt_, pos, v), "Parametro non valido");
}

void Statement::bindText(int pos, std::string_view v) {
    check(sqlite3_bind_text(stmt_, pos, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT),
          "Parametro non valido");
}

// The bytes are not copied: the caller keeps them alive and unchanged until the parameter is bound
// again or the statement is finalized.
void Statement::bindTextStatic(int pos, std::string_view v) {
    check(sqlite3_bind_text(stmt_, pos, v.data(), static_cast<int>(v.size()), SQLITE_STATIC),
          "Parametro non valido");
}

void Statement::bindNull(int pos) {
    check(sqlite3_bind_null(stmt_, pos), "Parametro non valido");
}

void Statement::bind(int pos, const vb::Variant& v) {
    check(detail::bindVariant(stmt_, pos, v), "Parametro non valido");
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(stmt_);
}

bool Statement::step() {
    conn_->get(); // refuses a statement whose database was closed
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string msg =
        detail::sqliteMessage(sqlite3_db_handle(stmt_), "Errore nell'esecuzione dell'istruzione SQL");
    // The message is copied before the reset, which leaves the statement ready to be bound and run
    // again.
    sqlite3_reset(stmt_);
    throw Error(msg);
}

void Statement::run() {
    while (step()) {
    }
    sqlite3_reset(stmt_);
}

// Bindings survive a reset; clearBindings sets them to Null.
void Statement::reset() {
    sqlite3_reset(stmt_);
}

void Statement::clearBindings() {
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string Statement::columnName(int col) const {
    const char* n = sqlite3_column_name(stmt_, col);
    return n ? n : "";
}

bool Statement::columnIsNull(int col) const {
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

bool Statement::columnIsNumber(int col) const {
    const int t = sqlite3_column_type(stmt_, col);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

long long Statement::columnInt64(int col) const {
    return sqlite3_column_int64(stmt_, col);
}

double Statement::columnDouble(int col) const {
    return sqlite3_column_double(stmt_, col);
}

std::string Statement::columnText(int col) const {
    return std::string(columnTextView(col));
}

// The text is asked for before its length, since the first call may convert the value. The view
// lasts until the next step or reset at most, and a Null looks like an empty text here.
std::string_view Statement::columnTextView(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))};
}

vb::Variant Statement::column(int col) const {
    return detail::columnVariant(stmt_, col);
}

} // namespace db
