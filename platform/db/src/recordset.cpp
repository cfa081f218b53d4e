/*
 * Holds the complete result of a statement in memory and moves a cursor through it. load() fills
 * values_, a flat array stored row after row, and rowids_, whose size is the row count; field f of
 * row r lies at r * names_.size() + f. Changes pass through buffer_: edit() or addNew() comes
 * first, setField() fills the buffer and marks dirty_, and update() writes the marked fields to
 * table_ and rereads the row. Moving the cursor drops a pending change. After remove(), onDeleted_
 * marks a gap at pos_, where the following row already stands.
 */
#include "db/recordset.h"

#include "db/database.h"
#include "db/statement.h"
#include "internal.h"

#include <cctype>
#include <charconv>
#include <unordered_set>

namespace db {

namespace {

Error noCurrent() {
    return Error("Nessun record corrente.");
}

} // namespace

void Recordset::load() {
    Statement st = Statement::make(conn_, sql_);
    for (std::size_t i = 0; i < params_.size(); ++i)
        st.bind(static_cast<int>(i + 1), params_[i]);
    // An updatable set's statement selects the row id as column 0; it goes to rowids_ and is not
    // counted as a field.
    const int first = updatable() ? 1 : 0;
    const int n = st.columnCount();
    names_.clear();
    types_.clear();
    for (int c = first; c < n; ++c) {
        names_.push_back(st.columnName(c));
        // SQLite gives no declared type for an expression; the empty string stored instead means
        // no affinity, so coerceForField() leaves non-null values unconverted.
        const char* t = sqlite3_column_decltype(st.handle(), c);
        types_.push_back(t ? t : "");
    }
    values_.clear();
    rowids_.clear();
    while (st.step()) {
        if (updatable()) rowids_.push_back(st.columnInt64(0));
        for (int c = first; c < n; ++c)
            values_.push_back(st.column(c));
    }
    // Read-only rows get placeholder ids of 0, so that rowids_.size() is the row count here too:
    // 12 values in 3 fields make 4 rows. The divisor 1 avoids dividing by zero when there are no
    // columns.
    if (!updatable()) rowids_.assign(values_.size() / (names_.empty() ? 1 : names_.size()), 0);
    pos_ = 0;
    onDeleted_ = editing_ = adding_ = noMatch_ = false;
    buffer_.clear();
    dirty_.clear();
}

void Recordset::requery() {
    load();
}

long long Recordset::recordCount() const {
    return static_cast<long long>(rowids_.size());
}

// An empty set is at EOF and BOF at once, while a just deleted row is at neither, even if it was
// the last one.
bool Recordset::eof() const {
    if (onDeleted_) return false;
    return rowids_.empty() || pos_ >= recordCount();
}

bool Recordset::bof() const {
    if (onDeleted_) return false;
    return rowids_.empty() || pos_ < 0;
}

long long Recordset::absolutePosition() const {
    if (onDeleted_ || pos_ < 0 || pos_ >= recordCount()) return -1;
    return pos_;
}

void Recordset::leaveEdit() {
    editing_ = adding_ = false;
    buffer_.clear();
    dirty_.clear();
}

void Recordset::moveFirst() {
    leaveEdit();
    onDeleted_ = false;
    pos_ = 0;
}

void Recordset::moveLast() {
    leaveEdit();
    onDeleted_ = false;
    pos_ = rowids_.empty() ? 0 : recordCount() - 1;
}

// From the last row this steps to recordCount(), which is EOF; a further call throws. A pending
// edit is dropped even when the move throws.
void Recordset::moveNext() {
    leaveEdit();
    if (onDeleted_) { // the row that followed the deleted one now stands at its index
        onDeleted_ = false;
        return;
    }
    if (eof()) throw noCurrent();
    ++pos_;
}

void Recordset::movePrevious() {
    leaveEdit();
    if (onDeleted_) {
        onDeleted_ = false;
        // With row 2 deleted, index 2 holds its follower, so the row before the gap is 1. Deleting
        // row 0 leads to -1, which is BOF.
        --pos_;
        return;
    }
    if (bof()) throw noCurrent();
    --pos_;
}

void Recordset::moveTo(long long index) {
    // Checked before leaveEdit(), so a refused index leaves the position and the pending edit as
    // they were.
    if (index < 0 || index >= recordCount()) throw noCurrent();
    leaveEdit();
    onDeleted_ = false;
    pos_ = index;
}

// Searches by row id, because the index of the row may have shifted through deletions. Read-only
// sets are excluded, as their ids are placeholders; a row no longer in the set gives the "no
// current record" error.
void Recordset::moveToLastModified() {
    for (long long i = 0; i < recordCount(); ++i)
        if (rowids_[static_cast<std::size_t>(i)] == lastModified_ && updatable()) {
            moveTo(i);
            return;
        }
    throw noCurrent();
}

void Recordset::ensureCurrent() const {
    // This test must come first: after a deletion pos_ is usually a valid index, but of the next
    // row.
    if (onDeleted_) throw Error("Il record è stato eliminato.");
    if (pos_ < 0 || pos_ >= recordCount()) throw noCurrent();
}

// Takes a name with or without one pair of square brackets and ignores case. If two columns share
// a name, the first one is found; -1 means none.
int Recordset::fieldIndex(const std::string& name) const {
    std::string bare = name;
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (detail::iequals(names_[i], bare)) return static_cast<int>(i);
    return -1;
}

std::size_t Recordset::fieldOrThrow(const std::string& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw Error("Campo inesistente: \"" + name + "\".");
    return static_cast<std::size_t>(i);
}

std::vector<std::string> Recordset::fieldNames() const {
    return names_;
}

vb::Variant Recordset::field(const std::string& name) const {
    return field(static_cast<int>(fieldOrThrow(name)));
}

vb::Variant Recordset::field(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= names_.size())
        throw Error("Campo inesistente: " + std::to_string(index) + ".");
    // While editing, a field reads what has been set into it.
    if (editing_ || adding_) return buffer_[static_cast<std::size_t>(index)];
    ensureCurrent();
    return values_[static_cast<std::size_t>(pos_) * names_.size() + static_cast<std::size_t>(index)];
}

// Copies the current row into the buffer, so fields that are not set still read their stored
// values. Calling it again during an edit starts over from the stored row.
void Recordset::edit() {
    if (!updatable()) throw Error("Il recordset non è aggiornabile.");
    ensureCurrent();
    leaveEdit();
    const auto begin =
        values_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(pos_) * names_.size());
    buffer_.assign(begin, begin + static_cast<std::ptrdiff_t>(names_.size()));
    dirty_.assign(names_.size(), false);
    editing_ = true;
}

// Needs no current row and leaves pos_ alone, so cancelling returns to the same place. Until they
// are set, the fields read as Null.
void Recordset::addNew() {
    if (!updatable()) throw Error("Il recordset non è aggiornabile.");
    leaveEdit();
    buffer_.assign(names_.size(), vb::Variant::null());
    dirty_.assign(names_.size(), false);
    adding_ = true;
}

void Recordset::setField(const std::string& name, const vb::Variant& value) {
    if (!editing_ && !adding_) throw Error("Aggiornamento senza AddNew o Edit.");
    const std::size_t i = fieldOrThrow(name);
    // A value that cannot be converted throws here, before the field is marked, and the buffer
    // keeps its former value. A real 2.7 set into an INTEGER field is held as 3.
    buffer_[i] = detail::coerceForField(value, types_[i], names_[i]);
    dirty_[i] = true;
}

void Recordset::cancelUpdate() {
    leaveEdit();
}

// Rereading from the table brings in what SQLite itself made of the row, such as column defaults,
// type conversions and the work of triggers, which the buffer does not show.
void Recordset::reloadRow(long long index) {
    Statement st = Statement::make(conn_, "SELECT * FROM " + detail::quoteIdent(table_) + " WHERE rowid = ?");
    st.bindInt64(1, rowids_[static_cast<std::size_t>(index)]);
    if (!st.step()) throw Error("Il record non esiste più nella tabella.");
    // Field order of "SELECT *" is the record set's own, with or without the row id in front.
    const std::size_t base = static_cast<std::size_t>(index) * names_.size();
    for (std::size_t c = 0; c < names_.size() && static_cast<int>(c) < st.columnCount(); ++c)
        values_[base + c] = st.column(static_cast<int>(c));
}

void Recordset::update() {
    if (!editing_ && !adding_) throw Error("Aggiornamento senza AddNew o Edit.");
    std::string cols, marks;
    std::vector<std::size_t> set;
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (dirty_[i]) set.push_back(i);
    if (editing_) {
        ensureCurrent();
        const long long rowid = rowids_[static_cast<std::size_t>(pos_)];
        // With no field set no statement is run, yet the row still counts as the last modified
        // one.
        if (!set.empty()) {
            // Names are quoted into the text and values are bound. Setting a and c gives "a" = ?,
            // "c" = ? with the values as parameters 1 and 2, and the row id as parameter 3.
            for (std::size_t k = 0; k < set.size(); ++k)
                cols += (k ? ", " : "") + detail::quoteIdent(names_[set[k]]) + " = ?";
            Statement st = Statement::make(conn_, "UPDATE " + detail::quoteIdent(table_) + " SET " + cols +
                                                      " WHERE rowid = ?");
            int p = 1;
            for (std::size_t i : set)
                st.bind(p++, buffer_[i]);
            st.bindInt64(p, rowid);
            st.run();
            reloadRow(pos_);
        }
        lastModified_ = rowid;
    } else {
        // Fields that were not set are left out of the INSERT rather than sent as Null, so the
        // table's own defaults apply to them.
        std::string sql = "INSERT INTO " + detail::quoteIdent(table_);
        if (set.empty()) {
            // SQLite does not accept an empty column list, so a row without set fields needs this
            // form.
            sql += " DEFAULT VALUES";
        } else {
            for (std::size_t k = 0; k < set.size(); ++k) {
                cols += (k ? ", " : "") + detail::quoteIdent(names_[set[k]]);
                marks += k ? ", ?" : "?";
            }
            sql += " (" + cols + ") VALUES (" + marks + ")";
        }
        Statement st = Statement::make(conn_, sql);
        int p = 1;
        for (std::size_t i : set)
            st.bind(p++, buffer_[i]);
        st.run();
        // Must be read before another insert runs on this connection, since SQLite keeps just the
        // latest row id.
        const long long rowid = sqlite3_last_insert_rowid(conn_->get());
        // The new row joins the end of the record set; the current row stays current
        // (and a record set at EOF stays at EOF).
        const bool atEof = !onDeleted_ && pos_ >= recordCount();
        // The id and the room for the values have to be in place before reloadRow(), which looks
        // up the one and fills the other.
        rowids_.push_back(rowid);
        values_.resize(values_.size() + names_.size());
        reloadRow(recordCount() - 1);
        // With 5 rows and pos_ at 5, the added row would itself become current; moving pos_ to 6
        // keeps the set at EOF.
        if (atEof) pos_ = recordCount();
        lastModified_ = rowid;
    }
    // An exception above skips this, so the buffer and the mode survive, and the caller can
    // correct a field and call update() again or cancel.
    leaveEdit();
}

// Deletes the row from the table first and from memory afterwards, so a failed statement leaves
// the set unchanged. pos_ stays put, and a second call before a move throws, as the gap is not a
// current row.
void Recordset::remove() {
    if (!updatable()) throw Error("Il recordset non è aggiornabile.");
    leaveEdit();
    ensureCurrent();
    const auto idx = static_cast<std::size_t>(pos_);
    Statement st = Statement::make(conn_, "DELETE FROM " + detail::quoteIdent(table_) + " WHERE rowid = ?");
    st.bindInt64(1, rowids_[idx]);
    st.run();
    rowids_.erase(rowids_.begin() + static_cast<std::ptrdiff_t>(idx));
    // Removes the row's slice of the flat array: with 3 fields, row 2 is values 6 to 8.
    const auto begin = values_.begin() + static_cast<std::ptrdiff_t>(idx * names_.size());
    values_.erase(begin, begin + static_cast<std::ptrdiff_t>(names_.size()));
    onDeleted_ = true;
}

namespace {

// One comparison of a search criterion, field then operator then literal; the terms of a criterion
// must all hold.
struct Term {
    std::string field;
    std::string op;
    vb::Variant value;
};

// Reads a criterion such as "ID_param = 4", "nome='D''Angelo' AND serie = 'A'".
std::vector<Term> parseCriterion(const std::string& c) {
    // Reads left to right with i as the shared position. Anything left over after a term, other
    // than And and a further term, makes the whole criterion invalid; Or and parentheses are not
    // understood.
    auto bad = [&] { return Error("Criterio di ricerca non valido: \"" + c + "\"."); };
    std::vector<Term> terms;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < c.size() && std::isspace(static_cast<unsigned char>(c[i])))
            ++i;
    };
    for (;;) {
        Term t;
        skip();
        if (i < c.size() && c[i] == '[') {
            const std::size_t e = c.find(']', i + 1);
            if (e == std::string::npos) throw bad();
            t.field = c.substr(i + 1, e - i - 1);
            i = e + 1;
        } else {
            const std::size_t s = i;
            while (i < c.size() && (std::isalnum(static_cast<unsigned char>(c[i])) || c[i] == '_'))
                ++i;
            t.field = c.substr(s, i - s);
        }
        if (t.field.empty()) throw bad();
        skip();
        // The two-character operators come first; otherwise "<=" would be taken as "<" and the "="
        // left in front of the value.
        static const char* ops[] = {"<>", "<=", ">=", "!=", "=", "<", ">"};
        for (const char* op : ops) {
            const std::string o(op);
            if (c.compare(i, o.size(), o) == 0) {
                t.op = o == "!=" ? "<>" : o;
                i += o.size();
                break;
            }
        }
        if (t.op.empty()) throw bad();
        skip();
        if (i >= c.size()) throw bad();
        if (c[i] == '\'' || c[i] == '"') {
            const char q = c[i++];
            std::string text;
            for (;;) {
                if (i >= c.size()) throw bad();
                if (c[i] == q) {
                    // A doubled quote stands for one quote character and the text goes on; a
                    // single one ends it.
                    if (i + 1 < c.size() && c[i + 1] == q) {
                        text += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += c[i++];
            }
            t.value = vb::Variant(std::move(text));
        } else {
            const std::size_t s = i;
            // A sign is taken at the start or right after an exponent letter, so "1e-5" is one
            // number, while "3-1" stops after 3 and the rest is refused.
            if (c[i] == '-' || c[i] == '+') ++i;
            while (i < c.size() &&
                   (std::isdigit(static_cast<unsigned char>(c[i])) || c[i] == '.' || c[i] == 'e' ||
                    c[i] == 'E' || ((c[i] == '-' || c[i] == '+') && (c[i - 1] == 'e' || c[i - 1] == 'E'))))
                ++i;
            std::string num = c.substr(s, i - s);
            // std::from_chars does not accept a leading plus sign.
            if (!num.empty() && num[0] == '+') num.erase(0, 1);
            long long iv = 0;
            double dv = 0;
            const char* b = num.data();
            const char* e = num.data() + num.size();
            if (num.empty()) throw bad();
            // Both attempts must use up the whole text. "4" becomes an integer; "4.5" stops the
            // integer reading at the point and becomes a double, as does a whole number too large
            // for long long.
            if (auto r = std::from_chars(b, e, iv); r.ec == std::errc() && r.ptr == e) {
                t.value = vb::Variant(iv);
            } else if (auto r2 = std::from_chars(b, e, dv); r2.ec == std::errc() && r2.ptr == e) {
                t.value = vb::Variant(dv);
            } else {
                throw bad();
            }
        }
        terms.push_back(std::move(t));
        skip();
        if (i == c.size()) break;
        // And counts as a joiner only with white space after it, so a name such as "android" is
        // not split; a trailing "and" with nothing behind it is refused.
        if (c.size() - i > 3 && detail::iequals(c.substr(i, 3), "and") &&
            std::isspace(static_cast<unsigned char>(c[i + 3]))) {
            i += 3;
            continue;
        }
        throw bad();
    }
    return terms;
}

// In-memory comparison for read-only record sets: numbers as numbers, texts without regard to
// case, as the engine compares.
bool compare(const vb::Variant& a, const std::string& op, const vb::Variant& b) {
    // As in SQL, a Null field satisfies no comparison, not even "<>".
    if (a.isNull() || a.isEmpty()) return false;
    int cmp = 0;
    if (a.isText() && b.isText()) {
        std::string x = a.toString(), y = b.toString();
        for (auto& ch : x)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (auto& ch : y)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        cmp = x.compare(y);
    } else {
        // Unless both values are numeric nothing matches, so "<>" is false as well when a text
        // meets a number.
        if (!a.isNumeric() || !b.isNumeric()) return false;
        const double x = a.toDouble(), y = b.toDouble();
        cmp = x < y ? -1 : (x > y ? 1 : 0);
    }
    if (op == "=") return cmp == 0;
    if (op == "<>") return cmp != 0;
    if (op == "<") return cmp < 0;
    if (op == ">") return cmp > 0;
    if (op == "<=") return cmp <= 0;
    // The parser yields six operators, and ">=" is the one left.
    return cmp >= 0;
}

} // namespace

// Searches from the first row, wherever the cursor stands. An invalid criterion or unknown field
// throws before the position or noMatch_ changes.
bool Recordset::findFirst(const std::string& criterion) {
    std::vector<Term> terms = parseCriterion(criterion);
    std::vector<std::size_t> idx;
    for (auto& t : terms)
        idx.push_back(fieldOrThrow(t.field));
    long long found = -1;
    if (updatable()) {
        // The values go to SQLite as bound parameters; only the record set's own field names
        // (quoted) enter the statement text.
        std::string where;
        for (std::size_t k = 0; k < terms.size(); ++k) {
            where += (k ? " AND " : "") + detail::quoteIdent(names_[idx[k]]) + " " + terms[k].op + " ?";
            // Makes nome = 'rossi' find "ROSSI" too; SQLite's NOCASE folds the ASCII letters only.
            if (terms[k].value.isText()) where += " COLLATE NOCASE";
        }
        Statement st =
            Statement::make(conn_, "SELECT rowid FROM " + detail::quoteIdent(table_) + " WHERE " + where);
        for (std::size_t k = 0; k < terms.size(); ++k)
            st.bind(static_cast<int>(k + 1), terms[k].value);
        std::unordered_set<long long> match;
        while (st.step())
            match.insert(st.columnInt64(0));
        // The statement searches the whole table, so its hits may lie outside this set or come in
        // another order. Walking the set's own rows finds the first hit as the set is sorted.
        for (long long r = 0; r < recordCount() && !match.empty(); ++r)
            if (match.count(rowids_[static_cast<std::size_t>(r)])) {
                found = r;
                break;
            }
    } else {
        for (long long r = 0; r < recordCount() && found < 0; ++r) {
            bool all = true;
            for (std::size_t k = 0; k < terms.size() && all; ++k)
                all = compare(values_[static_cast<std::size_t>(r) * names_.size() + idx[k]], terms[k].op,
                              terms[k].value);
            if (all) found = r;
        }
    }
    noMatch_ = found < 0;
    // A hit moves the cursor and so drops a pending edit; without one, both the position and the
    // edit stay.
    if (!noMatch_) moveTo(found);
    return !noMatch_;
}

} // namespace db
