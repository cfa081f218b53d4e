#pragma once
// The safe steps of opening and saving a system file, the same in every program that keeps its
// systems as small databases copied from an empty template:
// - opening refuses at once what is no regular file or too large, reads a copy (so the user's
//   file is never changed by reading it), takes only rows from outside, never schema (the file's
//   tables, indexes, views and triggers must be exactly the template's), and checks everything
//   before the caller changes anything;
// - saving fills a temporary file beside the target, reads it back and renames it over the
//   target, after removing what a killed save left in that folder.

#include "sysfile/blocks.h"
#include "vb/textfile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace sysfile {

// A save that could not be completed; what() is the detail for the user.
class WriteFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// True when the name ends in `ext` (".cv2"), in any letter case.
bool hasExtension(std::string_view path, std::string_view ext);
// The name without its folder.
std::string fileTitle(const std::string& path);
// Opening: refuses (BadData) a name that is no regular file (a device or a pipe would be copied
// without end or block the program) or a file larger than maxBytes; then removes what a killed
// opening left beside `beside` (removeStaleTempsBeside), copies the file into a temporary file
// beside `beside` (db::Error when it cannot be read) and returns that copy.
vb::TempFile copyForReading(const std::string& path, const std::string& beside, std::uintmax_t maxBytes);

// The schema of a database: every object (table, index, view, trigger) with its statement.
using Schema = std::vector<std::string>;
Schema schemaOf(db::Database& d);
// The schema of the template database; db::Error when it cannot be read.
Schema templateSchema(const std::string& path, const std::string& connect);
// Refuses (BadData) a database that lacks one of `tables` or whose schema is not `schema`: a
// trigger, a view or a changed table could otherwise make a later save drop what it writes.
void checkSchema(db::Database& d, const Schema& schema, std::initializer_list<const char*> tables);

// The first `count` values of `field` in `table`, in stored order (std::nullopt for Null); the
// rows after them are never read. BadData when the table has fewer rows.
std::vector<std::optional<std::string>> readRows(db::Database& d, const char* table, const char* field,
                                                 int count);
// Checks table finale (fields pos and perc): exactly `rows` rows, each with pos a column number
// 1..integral and perc a whole number 0..maxPerc, both stored as numbers (BadData otherwise);
// hands each row, in stored order, to `take` when one is given.
void checkFinale(db::Database& d, long long integral, double maxPerc, long long rows,
                 const std::function<void(long long pos, long long perc)>& take);
// Replaces the rows of `table` with one row per text, in order, within the caller's transaction.
void writeRows(db::Database& d, const char* table, const char* field, const std::vector<std::string>& rows);

// Saving: removes what a killed save of a `suffix` file left in the folder of `target`, copies
// `source` into a temporary file beside `target`, runs `fill` and then `verify` on it, and renames
// it over `target`. db::Error and BadData from any step, and a failed rename, become WriteFailed
// with the detail; other exceptions pass unchanged. On any failure `target` stays as it was and
// no temporary file is left.
void writeThroughTemp(const std::string& source, const std::string& target, std::string_view suffix,
                      const std::function<void(const std::string& temp)>& fill,
                      const std::function<void(const std::string& temp)>& verify);

} // namespace sysfile
