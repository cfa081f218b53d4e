#pragma once
// Helpers shared by the files of the database layer.

#include "db/database.h"

#include <sqlite3.h>

#include <string>

namespace db::detail {

// Registers the Access-style SQL functions (Left, Right, Mid) on a connection.
void registerFunctions(sqlite3* h);
// Puts a replace() that takes no memory per call in place of the engine's own on a connection.
void registerLeanReplace(sqlite3* h);
// The statement with its calls of Left( and Right( renamed to the registered functions
// (both are join keywords to SQLite's parser); quoted texts and names are left alone.
std::string accessSql(const std::string& sql);

// "message: SQLite's reason" for the connection's last error.
std::string sqliteMessage(sqlite3* h, const std::string& what);

// A name quoted as an SQL identifier ("a""b"). Only for names taken from the schema or already
// checked as plain identifiers.
std::string quoteIdent(const std::string& name);

bool iequals(const std::string& a, const std::string& b);

// Column affinity from a declared type, by SQLite's own rules.
enum class Affinity { None, Integer, Real, Numeric, Text };
Affinity affinityOf(const std::string& declType);

// A value made fit for a field of the declared type, as the Access engine converts on store.
// Throws db::Error when it cannot be converted (`field` names the field in the message).
vb::Variant coerceForField(const vb::Variant& v, const std::string& declType, const std::string& field);

// Binds a value: Empty and Null as NULL, Boolean as -1/0 (the engine's True and False).
int bindVariant(sqlite3_stmt* s, int pos, const vb::Variant& v);
vb::Variant columnVariant(sqlite3_stmt* s, int col);

} // namespace db::detail
