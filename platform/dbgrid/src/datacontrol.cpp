/*
 * Shows the rows of one query in a grid and edits them, one pending row at a time. A typed cell
 * goes from the grid through BoundModel::setData to DataControl::setField, which opens an edit on
 * the record set; storePending writes the row when it is left or an update is asked for. Moves,
 * updates and deletes first pass begin(), which validates and stores. The control's current row
 * leads: Reposition makes the grid follow, and a cursor move in the grid asks the control to move.
 * Call DBGrid::setDataSource before the grid's column and permission setters, which use the
 * source.
 */
#include "dbgrid/datacontrol.h"

#include "dialogs/dialogs.h"
#include "forms/navbar.h"
#include "forms/twips.h"
#include "vb/number.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <exception>

namespace dbgrid {

namespace {

QString message(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// ---------------------------------------------------------------------------------------------

DataControl::DataControl(QWidget* parent) : QWidget(parent) {
    model_ = new BoundModel(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    bar_ = new forms::NavigationBar(this, QStringLiteral("Bar"), QString());
    row->addWidget(bar_);
    // The arrows never leave the rows: past the last they stay on the last, as the control did.
    connect(bar_, &forms::NavigationBar::moveFirst, this, [this] { moveFirst(); });
    connect(bar_, &forms::NavigationBar::moveLast, this, [this] { moveLast(); });
    connect(bar_, &forms::NavigationBar::moveNext, this, [this] {
        db::Recordset* rs = Recordset();
        if (!rs || rs->recordCount() == 0) return;
        // With 10 records, row 9 and the new-record row (numbered 10) both go to moveLast. It is
        // called even when the last row is already current, because it still validates and stores
        // a pending edit.
        if (onNewRow_ || currentRow() >= rs->recordCount() - 1) {
            moveLast();
            return;
        }
        moveNext();
    });
    connect(bar_, &forms::NavigationBar::movePrevious, this, [this] {
        db::Recordset* rs = Recordset();
        if (!rs || rs->recordCount() == 0) return;
        if (currentRow() <= 0 && !onNewRow_) {
            moveFirst();
            return;
        }
        // The new-record row stands just after the last record, so one step back from it is the
        // last record.
        if (onNewRow_) {
            moveLast();
            return;
        }
        movePrevious();
    });
}

DataControl::~DataControl() = default;

db::Recordset* DataControl::Recordset() {
    return model_->recordset();
}

QString DataControl::Caption() const {
    return bar_->caption();
}

void DataControl::setCaption(const QString& caption) {
    bar_->setCaption(caption);
}

void DataControl::Refresh() {
    // A pending edit is dropped here without Validate and without being stored. The model then
    // gives up its record set before the database it came from is closed; the failure path below
    // and close() keep the same order.
    editRow_ = -1;
    onNewRow_ = false;
    model_->clear();
    db_.reset();
    try {
        db_ = db::Database::open(DatabaseName.toStdString(), Connect);
        model_->setRecordset(db_->query(RecordSource, Params));
    } catch (...) {
        // A database that does not open or a bad statement leaves the control closed, not half
        // open; the caller gets the exception and no Reposition is emitted.
        model_->clear();
        db_.reset();
        throw;
    }
    repositioned();
}

bool DataControl::close(bool keepWhenRefused) {
    if (!db_) return true;
    bool cancel = false;
    emit Validate(DataAction::Close, &cancel);
    const bool stored = storePending();
    // When the pending row cannot be stored, the caller's choice decides: either all stays open
    // with the row still pending, or the edit is dropped and the control closes. In the second
    // case false means that the edits were lost, not that the database is still open.
    if (!stored && keepWhenRefused) {
        emit Refused();
        return false;
    }
    if (!stored) cancelEdit();
    editRow_ = -1;
    onNewRow_ = false;
    model_->clear();
    db_.reset();
    return stored;
}

long long DataControl::currentRow() const {
    const db::Recordset* rs = model_->recordset();
    if (!rs) return -1;
    // The new-record row is numbered one past the last record: with 10 records it is row 10, the
    // same index at which the model shows it.
    if (onNewRow_) return rs->recordCount();
    return rs->absolutePosition();
}

void DataControl::raiseError(const QString& description) {
    // A handler of Error that shows the message in its own way clears useDefault; with no handler
    // it stays true and the message box appears.
    bool useDefault = true;
    emit Error(description, &useDefault);
    if (useDefault) dialogs::msgBox(description, dialogs::vbExclamation);
}

// Writes the pending row, if there is one; true also means that there was nothing to write. When
// the update fails editRow_ keeps its value, so the row still counts as being edited until it is
// corrected or cancelled.
bool DataControl::storePending() {
    db::Recordset* rs = Recordset();
    if (editRow_ < 0 || !rs) {
        editRow_ = -1;
        return true;
    }
    if (!rs->editing()) {
        editRow_ = -1;
        return true;
    }
    const long long row = editRow_;
    const bool adding = onNewRow_;
    try {
        rs->update();
    } catch (const std::exception& e) {
        raiseError(message(e));
        return false;
    }
    // Cleared before the model and the listeners hear of the change, so that cells and record
    // selectors are no longer drawn as being edited.
    editRow_ = -1;
    if (adding) {
        // The new record is a row of the set now, and the current one.
        changingRows_ = true;
        // Inserting a row can shift the view's current index. DBGrid::currentChanged ignores that
        // while changingRows_ is set; otherwise it could ask for a move in the middle of the
        // store.
        model_->rowAppended();
        changingRows_ = false;
        onNewRow_ = false;
        try {
            // The record is already stored at this point, so failing to move to it does not make
            // the store a failure.
            rs->moveToLastModified();
        } catch (const std::exception&) {
        }
        model_->marksChanged();
        emit Reposition();
        return true;
    } else {
        model_->reloadRow(static_cast<int>(row));
    }
    model_->marksChanged();
    return true;
}

// Returns true only when a query is open, no handler of Validate cancelled and the pending row, if
// any, was stored. The handler is asked first, so a cancel leaves the pending row unwritten.
// Callers must look at rows and counts again afterwards, because storing a new record adds a row
// and moves the current one.
bool DataControl::begin(DataAction action) {
    if (!Recordset()) return false;
    bool cancel = false;
    emit Validate(action, &cancel);
    if (!cancel && storePending()) return true;
    emit Refused();
    return false;
}

void DataControl::repositioned() {
    model_->marksChanged();
    emit Reposition();
}

bool DataControl::moveFirst() {
    if (!begin(DataAction::MoveFirst)) return false;
    // Cleared only after begin(): storePending reads it to tell an added record from a changed
    // one.
    onNewRow_ = false;
    Recordset()->moveFirst();
    repositioned();
    return true;
}

bool DataControl::moveLast() {
    if (!begin(DataAction::MoveLast)) return false;
    onNewRow_ = false;
    Recordset()->moveLast();
    repositioned();
    return true;
}

bool DataControl::moveNext() {
    if (!begin(DataAction::MoveNext)) return false;
    try {
        Recordset()->moveNext();
    } catch (const std::exception&) {
        return false; // already past the last row
    }
    onNewRow_ = false;
    repositioned();
    return true;
}

bool DataControl::movePrevious() {
    if (!begin(DataAction::MovePrevious)) return false;
    try {
        Recordset()->movePrevious();
    } catch (const std::exception&) {
        return false;
    }
    onNewRow_ = false;
    repositioned();
    return true;
}

bool DataControl::moveTo(long long row) {
    db::Recordset* rs = Recordset();
    // With 10 records, 0 to 9 are records and 10 is the new-record row, which can be reached only
    // while the model shows it.
    if (!rs || row < 0 || row > rs->recordCount()) return false;
    // Staying on the same row is no move: Validate is not asked and a pending edit stays pending.
    if (row == currentRow()) return true;
    const bool toNewRow = row == rs->recordCount();
    if (toNewRow && !model_->newRowShown()) return false;
    if (!begin(DataAction::Bookmark)) return false;
    // Storing a new record may have made it a row before the target: the row numbers before the
    // new-record row do not change.
    if (toNewRow || row >= rs->recordCount()) {
        // The record set is put past its last record, so that no stored record is current while
        // the new one is typed. An empty set has nowhere to move.
        if (rs->recordCount() > 0) {
            rs->moveLast();
            rs->moveNext();
        }
        onNewRow_ = true;
    } else {
        rs->moveTo(row);
        onNewRow_ = false;
    }
    repositioned();
    return true;
}

bool DataControl::updateRecord() {
    // Storing is the whole action and begin() does it, so no step follows; with nothing pending it
    // returns true.
    return begin(DataAction::Update);
}

bool DataControl::deleteRecord() {
    db::Recordset* rs = Recordset();
    // The new-record row is not a record yet, so there is nothing to delete.
    if (!rs || onNewRow_ || rs->absolutePosition() < 0) return false;
    if (!begin(DataAction::Delete)) return false;
    // Read after begin(), whose handlers may move the current record, and before remove() takes
    // the record away.
    const long long row = rs->absolutePosition();
    try {
        rs->remove();
    } catch (const std::exception& e) {
        raiseError(message(e));
        emit Refused();
        return false;
    }
    changingRows_ = true;
    model_->rowRemoved(static_cast<int>(row));
    changingRows_ = false;
    model_->marksChanged();
    return true;
}

void DataControl::cancelEdit() {
    db::Recordset* rs = Recordset();
    if (rs && rs->editing()) rs->cancelUpdate();
    const long long row = editRow_;
    // Cleared before rowChanged, so that the repainted cells come from the stored values and not
    // from the edit.
    editRow_ = -1;
    if (row >= 0) model_->rowChanged(static_cast<int>(row));
    model_->marksChanged();
}

// Puts one value into the pending edit of `row`. The first value for a row makes it current and
// opens the edit, with addNew on the new-record row and edit elsewhere; later values for that row
// join the same edit. The table is written only by storePending.
bool DataControl::setField(long long row, const QString& field, const vb::Variant& value) {
    db::Recordset* rs = Recordset();
    if (!rs) return false;
    if (editRow_ != row) {
        // moveTo stores the row edited before, or refuses, so two rows are not pending at once.
        if (row != currentRow() && !moveTo(row)) return false;
        try {
            if (onNewRow_) {
                // Adding is validated when the first value is entered, not when the cursor reaches
                // the new-record row.
                bool cancel = false;
                emit Validate(DataAction::AddNew, &cancel);
                if (cancel) {
                    emit Refused();
                    return false;
                }
                rs->addNew();
            } else {
                rs->edit();
            }
        } catch (const std::exception& e) {
            raiseError(message(e));
            emit Refused();
            return false;
        }
        editRow_ = row;
    }
    // A refused value leaves editRow_ set, so the row stays pending and can be corrected, stored
    // or cancelled.
    try {
        rs->setField(field.toStdString(), value);
    } catch (const std::exception& e) {
        raiseError(message(e));
        emit Refused();
        return false;
    }
    model_->rowChanged(static_cast<int>(row));
    model_->marksChanged();
    return true;
}

// ---------------------------------------------------------------------------------------------

BoundModel::BoundModel(DataControl* owner) : RecordsetModel(owner), owner_(owner) {}

void BoundModel::setColumns(std::vector<GridColumn> columns) {
    // A full reset, since the number and meaning of the columns may change; the grid sets widths
    // and hiding again on modelReset.
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void BoundModel::setNewRowShown(bool on) {
    if (on == newRow_) return;
    // The extra row takes the index after the last record, the number that currentRow and moveTo
    // use for it.
    const int at = recordRows();
    if (on) {
        beginInsertRows({}, at, at);
        newRow_ = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, at, at);
        newRow_ = false;
        endRemoveRows();
    }
}

void BoundModel::rowChanged(int row) {
    if (row < 0 || row >= rowCount()) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The record selectors depend on the control's current and edited rows, which the model does not
// watch, so a change to either must be followed by this call.
void BoundModel::marksChanged() {
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int BoundModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !recordset()) return 0;
    return recordRows() + (newRow_ ? 1 : 0);
}

int BoundModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return columns_.empty() ? RecordsetModel::columnCount() : static_cast<int>(columns_.size());
}

vb::Variant BoundModel::cell(int row, int column) const {
    const QString field = columns_.empty() ? RecordsetModel::headerData(column, Qt::Horizontal).toString()
                                           : columns_[static_cast<std::size_t>(column)].field;
    // The row being edited is read from the record set's open edit, so typed values show before
    // they are stored; other rows come from the values read earlier. This test comes before
    // isNewRow because the new-record row has values of its own once typing has begun.
    if (row == owner_->editRow() && recordset() && recordset()->editing()) {
        try {
            return recordset()->field(field.toStdString());
        } catch (const std::exception&) {
            return {};
        }
    }
    if (isNewRow(row)) return {};
    return value(row, field);
}

QString BoundModel::editText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return displayText(cell(row, column));
}

QVariant BoundModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const GridColumn* c = columns_.empty() ? nullptr : &columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole: {
        const vb::Variant v = cell(index.row(), index.column());
        using K = vb::Variant::Kind;
        // Only numbers take the column's format. A format that throws falls through to the plain
        // text, so the cell still shows its value.
        if (c && !c->format.empty() && (v.kind() == K::Integer || v.kind() == K::Real)) {
            try {
                return QString::fromStdString(v.format(c->format));
            } catch (const std::exception&) {
            }
        }
        return displayText(v);
    }
    case Qt::EditRole:
        // Always a text: the grid edits every field in a text box, as the control did.
        return editText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (c) return QVariant::fromValue(c->alignment);
        return {};
    default:
        return {};
    }
}

QVariant BoundModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole) return {};
        if (columns_.empty()) return RecordsetModel::headerData(section, orientation, role);
        if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
        return columns_[static_cast<std::size_t>(section)].caption;
    }
    // The record selectors: the current record, the pencil while it is edited, the new-record row.
    if (role != Qt::DisplayRole) return {};
    // The order matters: a row being edited is usually also the current one and shows the pencil,
    // and a new-record row that is current shows the arrow instead of the star.
    if (section == owner_->editRow()) return QStringLiteral("✎");
    if (section == owner_->currentRow()) return QStringLiteral("▶");
    if (isNewRow(section)) return QStringLiteral("*");
    return QString();
}

Qt::ItemFlags BoundModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool canWrite = recordset() && recordset()->updatable();
    // The new-record row accepts typing even with updating turned off, so a grid can allow adding
    // without letting stored records be changed.
    if (canWrite && (isNewRow(index.row()) || updatable_)) f |= Qt::ItemIsEditable;
    return f;
}

bool BoundModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const QString text = value.toString();
    // Closing an editor without a change must not open an edit on the row, nor write to a Null
    // that shows as empty text.
    if (text == editText(index.row(), index.column())) return true; // nothing typed
    const QString field = columns_.empty()
                              ? RecordsetModel::headerData(index.column(), Qt::Horizontal).toString()
                              : columns_[static_cast<std::size_t>(index.column())].field;
    // An emptied cell stores Null, as the control did.
    const vb::Variant v = text.isEmpty() ? vb::Variant::null() : vb::Variant(text.toStdString());
    const bool ok = owner_->setField(index.row(), field, v);
    // Emitted only for an accepted value: DBGrid notes the cell and later announces AfterColEdit
    // for it.
    if (ok) emit edited(index.row(), index.column());
    return ok;
}

// ---------------------------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the current cell edits it at once (mouseReleaseEvent), not after the wait for a
    // double click: keys typed meanwhile would be lost.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(forms::twipsToPx(240));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(forms::twipsToPx(285));
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
}

void DBGrid::setDataSource(DataControl* source) {
    data_ = source;
    setModel(source->model());
    connect(source, &DataControl::Reposition, this, [this] { follow(); });
    // A value refused while an editor is open is refocused by closeEditor, once the editor is gone.
    connect(source, &DataControl::Refused, this, [this] {
        if (state() == QAbstractItemView::EditingState || !isVisible() || !isEnabled()) return;
        setFocus(Qt::OtherFocusReason);
    });
    // Only noted here, because the editor is still open while its value is stored; closeEditor
    // makes the announcement.
    connect(source->model(), &BoundModel::edited, this,
            [this](int row, int column) { edited_ = model()->index(row, column); });
    // Hiding and width belong to the view, not the model, so they are applied again after each
    // reset. With an empty column list, where every field shows, the loop does nothing.
    connect(source->model(), &QAbstractItemModel::modelReset, this, [this] {
        const std::vector<GridColumn>& cols = data_->model()->columns();
        for (std::size_t c = 0; c < cols.size(); ++c) {
            setColumnHidden(static_cast<int>(c), !cols[c].visible);
            setColumnWidth(static_cast<int>(c), forms::twipsToPx(cols[c].widthTw));
        }
    });
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    data_->model()->setColumns(std::move(columns));
}

void DBGrid::setColumnWidthTw(int column, int widthTw) {
    setColumnWidth(column, forms::twipsToPx(widthTw));
}

void DBGrid::setAllowAddNew(bool on) {
    data_->model()->setNewRowShown(on);
}

void DBGrid::setAllowUpdate(bool on) {
    data_->model()->setUpdatable(on);
}

int DBGrid::row() const {
    // While AfterColEdit is handled, the edited cell stands in for the cursor, here and in col(),
    // and through them in text() and setText().
    if (afterEdit_.isValid()) return afterEdit_.row();
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int DBGrid::col() const {
    if (afterEdit_.isValid()) return afterEdit_.column();
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

QString DBGrid::text() const {
    return data_ ? data_->model()->editText(row(), col()) : QString();
}

bool DBGrid::setText(const QString& text) {
    if (!data_ || row() < 0 || col() < 0) return false;
    if (text == this->text()) return true;
    // The field name comes from the column list, so columns must have been set: at() throws
    // std::out_of_range on an empty list. The value goes straight to the control and not through
    // setData, so no edited signal follows and a handler of AfterColEdit can call this without
    // being announced again.
    const GridColumn& c = data_->model()->columns().at(static_cast<std::size_t>(col()));
    return data_->setField(row(), c.field,
                           text.isEmpty() ? vb::Variant::null() : vb::Variant(text.toStdString()));
}

bool DBGrid::setRow(int row) {
    if (!data_) return false;
    int column = col();
    if (column < 0) column = 0;
    while (column < model()->columnCount() && isColumnHidden(column))
        ++column;
    // currentChanged does the actual move by asking the control, and a refusal puts the cursor
    // back; so the result is judged by the control's current row.
    setCurrentIndex(model()->index(row, column));
    return data_->currentRow() == row;
}

void DBGrid::follow() {
    if (!data_) return;
    const long long r = data_->currentRow();
    // When the control stands past the last record and no new-record row is shown, there is no
    // cell to go to and the cursor stays.
    if (r < 0 || r >= model()->rowCount()) return;
    int column = col();
    if (column < 0 || isColumnHidden(column)) {
        column = 0;
        while (column < model()->columnCount() && isColumnHidden(column))
            ++column;
    }
    // The control has already moved; the flag stops currentChanged from sending this cursor change
    // back to it as a new move.
    following_ = true;
    setCurrentIndex(model()->index(static_cast<int>(r), column));
    scrollTo(currentIndex());
    following_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !data_ || !current.isValid() || data_->changingRows()) return;
    // Moving between cells of the current row is no record move, so it neither validates nor
    // stores.
    if (current.row() == data_->currentRow()) return;
    if (!data_->moveTo(current.row())) {
        // Refused (the row being left could not be stored): the cursor stays on it.
        following_ = true;
        // After a failed store the cursor returns to the pending row; when nothing is pending and
        // a handler of Validate cancelled, it returns to the control's current row.
        const long long r = data_->editRow() >= 0 ? data_->editRow() : data_->currentRow();
        if (r >= 0) setCurrentIndex(model()->index(static_cast<int>(r), current.column()));
        following_ = false;
    }
}

void DBGrid::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState && data_) {
        data_->cancelEdit(); // Esc outside a cell drops the row's edits
        return;
    }
    QTableView::keyPressEvent(e);
}

void DBGrid::mousePressEvent(QMouseEvent* e) {
    const QModelIndex at = indexAt(e->pos());
    // Compared before the base class handles the press, which makes the clicked cell current;
    // afterwards a first click on another cell would look like a click on the current one.
    pressedCurrent_ = e->button() == Qt::LeftButton && at.isValid() && at == currentIndex()
                          ? QPersistentModelIndex(at)
                          : QPersistentModelIndex();
    QTableView::mousePressEvent(e);
}

void DBGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    const QPersistentModelIndex pressed = pressedCurrent_;
    pressedCurrent_ = QPersistentModelIndex();
    if (e->button() != Qt::LeftButton || !pressed.isValid() || indexAt(e->pos()) != pressed) return;
    // The base class may have moved the cursor or opened an editor by now; a second editor must
    // not be asked for.
    if (pressed != currentIndex() || state() == QAbstractItemView::EditingState) return;
    // AllEditTriggers opens the editor although a click on the selected cell is not among the
    // triggers set in the constructor.
    edit(pressed, QAbstractItemView::AllEditTriggers, nullptr);
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The row being edited could not be left (the move was refused): no editor opens on another
    // row, as Tab would open on the cell it meant to move to.
    if (data_ && index.isValid() && data_->editRow() >= 0 && index.row() != data_->editRow()) return false;
    // Announced before the editor opens, so that what the announcement shows (a warning window)
    // cannot close an editor that has just opened.
    const bool mayEdit = index.isValid() && (model()->flags(index) & Qt::ItemIsEditable) &&
                         (trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger));
    // Qt also calls edit() with triggers that open nothing, as on a plain mouse press; mayEdit
    // limits BeforeColEdit to calls that can open an editor, and the state test to those made
    // while none is open.
    if (mayEdit && state() != QAbstractItemView::EditingState) {
        edited_ = QPersistentModelIndex(); // only what this editor stores counts as its edit
        emit BeforeColEdit(index.column());
    }
    return QTableView::edit(index, trigger, event);
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // AfterColEdit comes before the cursor moves on (Tab) and before the row is left, and its
    // handler sees the edited cell as the current one even when the cursor has already moved to
    // another cell while the editor was open.
    if (edited_.isValid()) {
        afterEdit_ = edited_;
        // Cleared before the signal, so that an editor closed from within the handler does not
        // announce the same edit twice.
        edited_ = QPersistentModelIndex();
        emit AfterColEdit(afterEdit_.column());
        afterEdit_ = QPersistentModelIndex();
    }
    // A message shown while the value was stored (a value that does not fit) made the window
    // inactive, so the editor no longer has the focus: the grid takes it back all the same, or
    // the window would give it to its first control once the editor is gone.
    const bool editorHeldFocus = editor && window()->focusWidget() == editor;
    QTableView::closeEditor(editor, hint);
    if (editorHeldFocus && window()->focusWidget() != this && focusPolicy() != Qt::NoFocus) setFocus();
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex from = currentIndex();
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    if (!from.isValid() || !to.isValid() || !data_) return to;
    // The base class goes from the last cell round to the first and back. With 11 rows shown, Next
    // from row 10 to row 0 is a wrap, while Next from row 3 to row 4 is an ordinary step and
    // passes through.
    const bool wrapsForward = action == MoveNext && to.row() < from.row();
    const bool wrapsBack = action == MovePrevious && to.row() > from.row();
    if (!wrapsForward && !wrapsBack) return to;
    // Tab never wraps round to another row: past the last cell of the new-record row the typed
    // record is stored and the new empty row takes the typing; otherwise the cursor stays.
    if (wrapsForward && data_->onNewRow() && data_->editRow() >= 0 && data_->updateRecord()) {
        // With 10 records before, the record just stored is now the current row 10 and the empty
        // row has become row 11. The wrapped target supplies the column, the one where a row's
        // typing starts.
        const int row = static_cast<int>(data_->currentRow()) + 1;
        if (data_->model()->isNewRow(row)) return model()->index(row, to.column());
    }
    return from;
}

} // namespace dbgrid
