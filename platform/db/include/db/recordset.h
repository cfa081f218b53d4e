#pragma once
// A record set: the rows of a table (in stored order) or of a query, loaded with their row ids,
// walked with moveFirst/moveNext/moveLast, read by case-insensitive field name, and edited with
// edit/addNew + update and remove. Changes go to the table straight away on update/remove.
//
// Values stored through update() are converted to the field's declared type as the Access engine
// does: a number into a text field becomes its regional text, a text into a number field is read
// under the regional settings (and rounded half to even for a whole-number field); a value that
// does not convert is refused with db::Error and nothing is written.

#include "vb/variant.h"

#include <memory>
#include <string>
#include <vector>

namespace db {

class Database;
namespace detail {
struct Connection;
}

class Recordset {
  public:
    bool eof() const;
    bool bof() const;
    long long recordCount() const;
    // 0-based index of the current row, -1 at BOF or EOF.
    long long absolutePosition() const;
    // True for a record set over one table (table() or a plain "SELECT * FROM t ..." query).
    bool updatable() const { return !table_.empty(); }
    // Name of the table an updatable record set edits (empty for a read-only one).
    const std::string& tableName() const { return table_; }

    // Moving discards an edit in progress that was not updated (as the Access engine does).
    // moveNext at EOF and movePrevious at BOF throw db::Error ("no current record").
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Goes to the row with 0-based index `index` (db::Error when out of range).
    void moveTo(long long index);
    // Goes to the row last added or updated through this record set.
    void moveToLastModified();

    // Field value of the current row by case-insensitive name (db::Error when there is none).
    vb::Variant field(const std::string& name) const;
    vb::Variant field(int index) const;
    int fieldCount() const { return static_cast<int>(names_.size()); }
    int fieldIndex(const std::string& name) const; // -1 when there is no such field
    std::vector<std::string> fieldNames() const;

    // Editing: edit() the current row or addNew(), set fields, then update().
    void edit();
    void addNew();
    void setField(const std::string& name, const vb::Variant& value);
    void update();
    void cancelUpdate();
    bool editing() const { return editing_ || adding_; }
    // Deletes the current row; the record set stays on the deleted position until moved
    // (reading a field there throws), and moveNext goes to the row that followed it.
    void remove();

    // Finds the first row, from the start, matching `criterion`: "field = value" / "field=value"
    // with a number or a quoted text ('...' with '' for a quote inside, or "..."), the operators
    // = <> < > <= >=, field names plain or in [brackets], terms joined by AND. Returns false
    // (and leaves noMatch() true, the position unchanged) when no row matches. A criterion that
    // cannot be read, or names no field of the record set, throws db::Error.
    bool findFirst(const std::string& criterion);
    bool noMatch() const { return noMatch_; }

    // Reloads the rows from the database (position: first row).
    void requery();

  private:
    friend class Database;
    void load();
    void ensureCurrent() const;
    void leaveEdit();
    void reloadRow(long long index);
    std::size_t fieldOrThrow(const std::string& name) const;

    std::shared_ptr<detail::Connection> conn_;
    std::string table_; // empty for a read-only query
    std::string sql_;   // the statement that loads the rows (row id first when updatable)
    std::vector<vb::Variant> params_;
    std::vector<std::string> names_;
    std::vector<std::string> types_;  // declared types of the fields (empty when unknown)
    std::vector<vb::Variant> values_; // row-major, names_.size() values per row
    std::vector<long long> rowids_;
    long long pos_ = -1;     // -1: BOF; rows: EOF
    bool onDeleted_ = false; // the current position is a row just removed
    bool editing_ = false, adding_ = false, noMatch_ = false;
    std::vector<vb::Variant> buffer_;
    std::vector<bool> dirty_;
    long long lastModified_ = -1; // row id
};

} // namespace db
