/*
 * Holds a copy of all the rows of a recordset for a Qt table, so cells are drawn without moving
 * the record pointer. readAll() fills the copy, and the calls for single rows keep it in step, on
 * the rule that shown row n is record n. Edits go the other way: setData() writes through the
 * recordset first and then reads the row back. The conversions at the top carry values between the
 * database's variants and Qt's.
 */
#include "dbgrid/recordsetmodel.h"

#include "db/database.h"
#include "vb/number.h"

#include <cmath>

namespace dbgrid {

QVariant toQVariant(const vb::Variant& v) {
    switch (v.kind()) {
    case vb::Variant::Kind::Empty:
    case vb::Variant::Kind::Null:
        return {};
    case vb::Variant::Kind::Integer:
        return QVariant(static_cast<qlonglong>(v.toDouble()));
    case vb::Variant::Kind::Real:
        return QVariant(v.toDouble());
    case vb::Variant::Kind::Boolean:
        return QVariant(v.toBool());
    case vb::Variant::Kind::Text:
        return QVariant(QString::fromStdString(v.toString()));
    }
    return {};
}

vb::Variant fromQVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return vb::Variant(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return vb::Variant(static_cast<long long>(v.toLongLong()));
    // Kept unsigned, as values above the signed 64-bit maximum would not survive the signed path.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return vb::Variant(static_cast<unsigned long long>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return vb::Variant(v.toDouble());
    default:
        return vb::Variant(v.toString().toStdString());
    }
}

QString displayText(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return {};
    return QString::fromStdString(v.toPlainString());
}

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::setRecordset(db::Recordset rs) {
    beginResetModel();
    rs_ = std::move(rs);
    readAll();
    endResetModel();
}

void RecordsetModel::clear() {
    beginResetModel();
    rs_.reset();
    names_.clear();
    rows_.clear();
    endResetModel();
}

void RecordsetModel::requery() {
    if (!rs_) return;
    beginResetModel();
    try {
        rs_->requery();
    } catch (...) {
        // A database that went away shows no rows rather than stale ones.
        rs_.reset();
        names_.clear();
        rows_.clear();
        // The reset is closed before rethrowing, so that views are not left in the middle of it.
        endResetModel();
        throw;
    }
    readAll();
    endResetModel();
}

// Copies the recordset again without running its query, unlike requery().
void RecordsetModel::refresh() {
    beginResetModel();
    readAll();
    endResetModel();
}

// Needs names_ filled and the record pointer on a record.
std::vector<vb::Variant> RecordsetModel::readCurrentRow() const {
    std::vector<vb::Variant> row;
    row.reserve(names_.size());
    for (int c = 0; c < static_cast<int>(names_.size()); ++c)
        row.push_back(rs_->field(c));
    return row;
}

void RecordsetModel::readAll() {
    names_.clear();
    rows_.clear();
    if (!rs_) return;
    // Names come first, since readCurrentRow() takes its width from them. With no records they
    // remain, so the headers still show.
    names_ = rs_->fieldNames();
    const long long count = rs_->recordCount();
    if (count == 0) return;

    // Reading walks the rows; the record pointer is put back where it stood.
    const long long pos = rs_->absolutePosition();
    const bool atBof = rs_->bof();
    rows_.reserve(static_cast<std::size_t>(count));
    for (rs_->moveFirst(); !rs_->eof(); rs_->moveNext())
        rows_.push_back(readCurrentRow());
    // The walk ends at EOF. A position such as 4 is restored directly; a negative one means the
    // pointer stood on no record, and BOF is reached again by stepping back from the first.
    if (pos >= 0) {
        rs_->moveTo(pos);
    } else if (atBof) {
        rs_->moveFirst();
        rs_->movePrevious();
    }
    // Otherwise the walk has left it at EOF, where it was.
}

std::vector<vb::Variant> RecordsetModel::readRow(long long index) {
    // Reading moves the record pointer; it is put back where it stood.
    const long long pos = rs_->absolutePosition();
    // Noted before moveTo() leaves that place; EOF is restored below by stepping past the last
    // record.
    const bool atEof = pos < 0 && rs_->eof() && rs_->recordCount() > 0;
    rs_->moveTo(index);
    std::vector<vb::Variant> row = readCurrentRow();
    if (pos >= 0) {
        rs_->moveTo(pos);
    } else if (atEof) {
        rs_->moveLast();
        rs_->moveNext();
    }
    return row;
}

void RecordsetModel::reloadRow(int row) {
    if (!rs_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
    rows_[static_cast<std::size_t>(row)] = readRow(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The position may equal the row count, which appends. Qt needs the begin call before the rows
// change and the end call after.
void RecordsetModel::insertShownRow(int at, std::vector<vb::Variant> values) {
    beginInsertRows({}, at, at);
    rows_.insert(rows_.begin() + at, std::move(values));
    endInsertRows();
}

// With 3 rows shown and 4 records, record 3 alone is read and added, without a reset that would
// cost the view its selection. Any other difference means the copy is out of step, and everything
// is read again.
void RecordsetModel::rowAppended() {
    if (!rs_ || rs_->recordCount() != static_cast<long long>(rows_.size()) + 1) return refresh();
    insertShownRow(static_cast<int>(rows_.size()), readRow(rs_->recordCount() - 1));
}

// Drops only the shown copy; the recordset is not touched here.
void RecordsetModel::rowRemoved(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

bool RecordsetModel::moveTo(int row) {
    // Both limits are checked because the recordset can be shorter than the copy, for instance
    // between a deletion and rowRemoved().
    if (!rs_ || row < 0 || row >= static_cast<int>(rows_.size()) || row >= rs_->recordCount()) return false;
    rs_->moveTo(row);
    return true;
}

// Ignores case, and with duplicate names the first column wins. The -1 for an unknown name fails
// the range check in value(), which then returns an empty value.
int RecordsetModel::fieldColumn(const QString& name) const {
    const QString wanted = name.toCaseFolded();
    for (std::size_t c = 0; c < names_.size(); ++c)
        if (QString::fromStdString(names_[c]).toCaseFolded() == wanted) return static_cast<int>(c);
    return -1;
}

vb::Variant RecordsetModel::value(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    if (column < 0 || column >= static_cast<int>(names_.size())) return {};
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

vb::Variant RecordsetModel::value(int row, const QString& name) const {
    return value(row, fieldColumn(name));
}

// Gives the first match in shown order, or -1 if the field or the value is not found.
int RecordsetModel::findRow(const QString& name, const vb::Variant& v) const {
    const int column = fieldColumn(name);
    if (column < 0) return -1;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r][static_cast<std::size_t>(column)] == v) return static_cast<int>(r);
    return -1;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const vb::Variant v = value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(v);
    // Editors get the typed value, not the text made for display.
    case Qt::EditRole:
        return toQVariant(v);
    default:
        return {};
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= static_cast<int>(names_.size())) return {};
        return QString::fromStdString(names_[static_cast<std::size_t>(section)]);
    }
    return section + 1;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable()) f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !editable()) return false;
    const int row = index.row();
    const int column = index.column();
    if (row >= static_cast<int>(rows_.size()) || column >= static_cast<int>(names_.size())) return false;
    // The refusals above leave an earlier message in place; from here on it concerns this edit.
    lastError_.clear();
    try {
        rs_->moveTo(row);
        rs_->edit();
        rs_->setField(names_[static_cast<std::size_t>(column)], fromQVariant(value));
        rs_->update();
        // The row is read back because what was stored may differ from what was typed, for
        // instance after conversion to the field's type. The record pointer stays on this row,
        // unlike in readRow().
        rs_->moveTo(row);
        rows_[static_cast<std::size_t>(row)] = readCurrentRow();
    } catch (const std::exception& e) {
        // The engine refused the value (it does not convert to the field's type, a constraint):
        // nothing was written and the row keeps what it showed.
        if (rs_->editing()) rs_->cancelUpdate();
        lastError_ = QString::fromUtf8(e.what());
        return false;
    }
    // The whole row is announced, since all of it was read back.
    emit dataChanged(this->index(row, 0), this->index(row, static_cast<int>(names_.size()) - 1),
                     {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace dbgrid
