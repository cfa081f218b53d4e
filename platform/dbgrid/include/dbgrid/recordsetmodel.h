#pragma once
// A Qt table model over a db::Recordset: the rows of a table or query shown in a combo box
// list or a grid, one column per field, headed by the field names.
//
// The model reads the values once, when a record set is given to it (and on requery()), so that
// painting a view never moves the record set's current row: the current row is the "record
// pointer" that the window moves on purpose (moveTo). Editing (setData) writes one field of one
// row straight to the table through the record set, then re-reads that row; it is offered only
// when the model was made editable and the record set is updatable.
//
// Display text follows the language's number printing (regional decimal separator); Null and
// Empty show as empty text.

#include "db/recordset.h"
#include "vb/variant.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

namespace dbgrid {

// A value of the database layer as a Qt value: Empty and Null give an invalid QVariant, whole
// numbers qlonglong, reals double, Booleans bool, texts QString.
QVariant toQVariant(const vb::Variant& v);
// A Qt value as a value of the database layer (invalid gives Empty; numbers, bools and texts
// keep their kind).
vb::Variant fromQVariant(const QVariant& v);
// The text a value shows: numbers written out in full (vb::plainNumber), "" for Empty and Null.
QString displayText(const vb::Variant& v);

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RecordsetModel(QObject* parent = nullptr);

    // Shows the rows of `rs` (taken over by the model). The record set keeps its current row.
    void setRecordset(db::Recordset rs);
    // Shows no rows and drops the record set.
    void clear();
    bool hasRecordset() const { return rs_.has_value(); }
    // The record set shown; null when there is none. Moving it changes nothing shown; after
    // editing it directly call refresh().
    db::Recordset* recordset() { return rs_ ? &*rs_ : nullptr; }
    const db::Recordset* recordset() const { return rs_ ? &*rs_ : nullptr; }

    // Reloads the rows from the database (Requery) and shows them.
    void requery();
    // Re-reads the rows the record set holds, without asking the database again.
    void refresh();

    // After the record set changed one row: row `row` was updated, a row was added at its end,
    // or row `row` was deleted. The views hear of that one row only, so they keep their cursor.
    void reloadRow(int row);
    void rowAppended();
    void rowRemoved(int row);

    // Moves the record set's current row to `row` (0-based). Returns false, leaving it where it
    // was, for a row that does not exist.
    bool moveTo(int row);

    // Column of a field by name, without regard to case; -1 when there is none.
    int fieldColumn(const QString& name) const;
    // The value of field `name` in `row`; Empty when either does not exist.
    vb::Variant value(int row, const QString& name) const;
    vb::Variant value(int row, int column) const;
    // The first row whose field `name` equals `v` (by the language's comparison); -1 when none.
    int findRow(const QString& name, const vb::Variant& v) const;

    // Editing through setData, for updatable record sets only (off by default).
    void setEditable(bool on) { editable_ = on; }
    bool editable() const { return editable_ && rs_ && rs_->updatable(); }
    // The message of the last refused edit (empty after a successful one).
    const QString& lastError() const { return lastError_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  protected:
    // A row was added to the shown rows at `at` (the base inserts it there).
    virtual void insertShownRow(int at, std::vector<vb::Variant> values);

  private:
    void readAll();
    std::vector<vb::Variant> readRow(long long index);
    std::vector<vb::Variant> readCurrentRow() const;

    std::optional<db::Recordset> rs_;
    std::vector<std::string> names_;
    std::vector<std::vector<vb::Variant>> rows_;
    bool editable_ = false;
    QString lastError_;
};

} // namespace dbgrid
