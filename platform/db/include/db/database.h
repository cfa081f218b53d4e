#pragma once
// The database engine stand-in on SQLCipher. A database is a file opened with a connect string
// (";pwd=" followed by the password, which is the SQLCipher key; no password opens a plain file).
// Record sets walk a table in its stored order (the row id) or the rows of a query, and edit,
// add and delete rows. Every value that comes from outside is bound as a parameter.
//
// Every connection knows the SQL functions the programs' Access-style statements use:
// Left(text, n), Right(text, n) and Mid(text, start[, length]), counting characters, not bytes.
// They return text, and SQLite, unlike Access, does not read a text as a number in a comparison
// (a text is greater than any number): write "CAST(Left([data],4) AS INTEGER) >= ?" or bind the
// other side as a text. [bracketed] names work as they are. Access's Like patterns do not: see
// accessLikeToSql. Neither does "DELETE * FROM t": write "DELETE FROM t".

#include "vb/variant.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Any failure of the engine: a file that cannot be opened, a wrong password, a bad statement.
// Messages never carry a password or a connect string.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Recordset;
class Statement;

namespace detail {
// One open SQLite connection, shared by the Database and the record sets and statements made
// from it, so none of them dangles when the Database object is moved.
struct Connection {
    sqlite3* h = nullptr;
    ~Connection();
    sqlite3* get() const; // throws db::Error once the database has been closed
    void close();
};
} // namespace detail

class Database {
  public:
    // Opens an existing database file. `connect` is the connect string (";pwd=secret" or "").
    // Throws db::Error when the file is missing, is not a database or the password is wrong.
    static Database open(const std::string& path, const std::string& connect = {});
    // The same for a connection that one thread uses at a time (one from open may be shared
    // between threads): the engine then does not lock the connection on each call, which bulk
    // work pays millions of times.
    static Database openForOneThread(const std::string& path, const std::string& connect = {});
    // Creates a new, empty database file (replacing none: throws if the file exists).
    static Database create(const std::string& path, const std::string& connect = {});

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Runs a statement that returns no rows; `params` bind the statement's ? placeholders.
    // Returns the number of rows changed.
    long long execute(const std::string& sql, const std::vector<vb::Variant>& params = {});
    // Runs a script of several statements with no parameters (building databases from SQL text).
    void executeScript(const std::string& sql);
    // One value of a query (Empty when it returns no row).
    vb::Variant scalar(const std::string& sql, const std::vector<vb::Variant>& params = {});

    // A record set over a whole table in stored order.
    Recordset table(const std::string& name);
    // A record set over the rows of a query. A query of the form "SELECT * FROM <table>
    // [WHERE ...] [ORDER BY ...]" gives an updatable record set over that table (rows with equal
    // sort keys keep their stored order; no ORDER BY means stored order); any other query, and
    // the same form over a view, gives a read-only one.
    Recordset query(const std::string& sql, const std::vector<vb::Variant>& params = {});
    // A prepared statement for repeated or bulk work.
    Statement prepare(const std::string& sql);

    void beginTransaction();
    void commit();
    // Undoes the open transaction; nothing to do when there is none, as after an error on which
    // SQLite rolls back by itself (a full disk, a trigger's RAISE(ROLLBACK)).
    void rollback();
    bool inTransaction() const;

    // Rewrites the file without the free pages that deleted rows left (outside a transaction),
    // keeping every table, index and the stored order of the rows. A file whose free pages are
    // fewer than a quarter of its pages is left as it is: rewriting a large file to win little
    // space is not worth its time. Returns whether it was rewritten.
    bool compact();

    // For a file built whole from an empty copy and renamed into place only when complete
    // (see replaceFile), so that a failure or a crash leaves the old file as it was: no rollback journal
    // and no syncs (a failed build is thrown away, never rolled back), and the sorts of CREATE
    // INDEX spill sorted runs to temporary files, helped by up to `sortThreads` threads, in place
    // of one long list in memory. Call before the first statement.
    void configureScratchBuild(int sortThreads);
    // Gives this connection a replace(text, pattern, replacement) that returns what the engine's
    // own returns without taking memory for each call: building an index on an expression with
    // replace over a million rows spends a good part of its time there. Other connections read
    // such an index alike with the engine's own.
    void useLeanReplace();

    bool hasTable(const std::string& name);
    // Row id given to the last row inserted through this connection (the counter field's value
    // for a table whose counter is its INTEGER PRIMARY KEY).
    long long lastInsertRowid() const;
    void close();
    bool isOpen() const;

    sqlite3* handle() const;

  private:
    explicit Database(std::shared_ptr<detail::Connection> c);
    static Database openExisting(const std::string& path, const std::string& connect, int flags);
    std::shared_ptr<detail::Connection> conn_;
};

// Builds the connect string for a password (empty password: no key).
std::string connectString(const std::string& password);
// The password carried by a connect string (";pwd=..." anywhere among ';'-separated parts,
// the key matched without regard to case); empty when there is none.
std::string passwordOf(const std::string& connect);

// Copies a template database file over a work database (the work file is replaced whole).
// The copy is written next to the work file and renamed over it, so a failure leaves the old
// work file as it was. Throws db::Error on failure.
void copyTemplate(const std::string& templatePath, const std::string& workPath);

// Renames the database file `from` over `to` and removes the journal files the old `to` left,
// which would otherwise be played back into the new file on its next open. A helper thread gives
// the old file's space back: freeing a large file written moments ago waits for its writes to
// reach the disk, which the caller need not wait for. Throws db::Error when the rename fails.
void replaceFile(const std::string& from, const std::string& to);

// Turns an Access Like pattern into a SQLite GLOB pattern with the same meaning: '*' any run,
// '?' one character, '#' one digit, "[abc]", "[a-z]" and "[!abc]" character lists; letters
// match without regard to case (ASCII), as Access compares. Bind the result and compare with
// GLOB: "colonna NOT GLOB ?" with accessLikeToSql("*-*"). Throws db::Error for a list that is
// not closed.
std::string accessLikeToSql(const std::string& pattern);

// True for a plain identifier (letters, digits, '_', not starting with a digit), the only form
// of table or field name this layer splices into SQL.
bool isPlainIdentifier(const std::string& name);

} // namespace db
