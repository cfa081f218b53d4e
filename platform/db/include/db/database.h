#pragma once
// The database engine stand-in on SQLCipher. A database is a file opened with a connect string
// (";pwd=" followed by the password, which is the SQLCipher key; no password opens a plain file).
// Record sets walk a table in its stored order (the row id) or the rows of a query, and edit,
// add and delete rows. Every value that comes from outside is bound as a parameter.

#include "vb/variant.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Any failure of the engine: a file that cannot be opened, a wrong password, a bad statement.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Recordset;

class Database {
public:
    // Opens an existing database file. `connect` is the connect string (";pwd=secret" or "").
    // Throws db::Error when the file is missing, is not a database or the password is wrong.
    static Database open(const std::string& path, const std::string& connect = {});
    // Creates a new, empty database file (replacing none: throws if the file exists).
    static Database create(const std::string& path, const std::string& connect = {});

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Runs a statement that returns no rows; `params` bind the statement's ? placeholders.
    // Returns the number of rows changed.
    long long execute(const std::string& sql, const std::vector<vb::Variant>& params = {});
    // One value of a query (Empty when it returns no row).
    vb::Variant scalar(const std::string& sql, const std::vector<vb::Variant>& params = {});

    // A record set over a whole table in stored order.
    Recordset table(const std::string& name);
    // A record set over the rows of a query.
    Recordset query(const std::string& sql, const std::vector<vb::Variant>& params = {});

    void beginTransaction();
    void commit();
    void rollback();

    bool hasTable(const std::string& name);
    void close();

    sqlite3* handle() const { return db_; }

private:
    explicit Database(sqlite3* h);
    sqlite3* db_ = nullptr;
};

// Builds the connect string for a password (empty password: no key).
std::string connectString(const std::string& password);

// Copies a template database file over a work database (the work file is replaced whole).
void copyTemplate(const std::string& templatePath, const std::string& workPath);

} // namespace db
