#pragma once
// A record set: the rows of a table (in stored order) or of a query, loaded with their row ids,
// walked with moveFirst/moveNext/moveLast, read by case-insensitive field name, and edited with
// edit/addNew + update and remove. Changes go to the table straight away on update/remove.

#include "vb/variant.h"

#include <string>
#include <vector>

namespace db {

class Database;

class Recordset {
public:
    bool eof() const;
    bool bof() const;
    long long recordCount() const;

    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

    // Field value of the current row by case-insensitive name (db::Error when there is none).
    vb::Variant field(const std::string& name) const;
    vb::Variant field(int index) const;
    std::vector<std::string> fieldNames() const;

    // Editing: edit() the current row or addNew(), set fields, then update().
    void edit();
    void addNew();
    void setField(const std::string& name, const vb::Variant& value);
    void update();
    void cancelUpdate();
    // Deletes the current row; the record set stays on the deleted position until moved.
    void remove();

    // Finds the first row, from the start, matching `criterion`: "field = value" / "field=value"
    // with a number or a quoted text, optionally joined by AND. Returns false (and leaves
    // noMatch() true) when no row matches.
    bool findFirst(const std::string& criterion);
    bool noMatch() const { return noMatch_; }

private:
    friend class Database;
    // implementation details are private to database.cpp
    Database* db_ = nullptr;
    std::string table_;                  // empty for a read-only query
    std::vector<std::string> names_;
    std::vector<std::vector<vb::Variant>> rows_;
    std::vector<long long> rowids_;
    long long pos_ = 0;
    bool editing_ = false, adding_ = false, noMatch_ = false;
    std::vector<vb::Variant> buffer_;
};

} // namespace db
