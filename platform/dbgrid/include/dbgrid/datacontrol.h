#pragma once
// A data control and the grid bound to it: the way a window shows the rows of a table, lets the
// user edit them in place and add new ones, and hears of every record action.
//
// DataControl holds a database file, its connect string and a record source (a query), and the
// record set they give; it is drawn as a bar with the record-navigation arrows and a caption.
// Edits of a row go into the record set's edit buffer and are stored when the user moves off
// the row, when the window asks for it (updateRecord) and when the control closes. Before every
// record action it emits Validate, whose handler may cancel the action; after the current
// record changed it emits Reposition; a database error raised through it (a value that does not
// fit its field, a refused update) emits Error, whose handler may show its own message in place
// of the control's.
//
// DBGrid shows the rows of a DataControl: one column per bound field (hidden ones too, such as a
// key), the current record marked in the record selectors, a pencil while it is being edited,
// and, when adding is allowed, an empty new-record row after the last, where typing starts a
// new record. After a cell edit it emits AfterColEdit. After every refusal of its data control
// it takes the keyboard, wherever the refused action came from (a button, the arrows), so that
// the user corrects the row or drops it with Esc at once.

#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/recordsetmodel.h"
#include "vb/variant.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QTableView>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace forms {
class NavigationBar;
}

namespace dbgrid {

// The record actions, with their classic numbers.
enum class DataAction {
    Cancel = 0,
    MoveFirst = 1,
    MovePrevious = 2,
    MoveNext = 3,
    MoveLast = 4,
    AddNew = 5,
    Update = 6,
    Delete = 7,
    Find = 8,
    Bookmark = 9,
    Close = 10,
    Unload = 11,
};

// A column of a bound grid.
struct GridColumn {
    GridColumn(QString f, QString c, int w, std::string fmt = {},
               Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, bool v = true)
        : field(std::move(f)), caption(std::move(c)), widthTw(w), visible(v), format(std::move(fmt)),
          alignment(a) {}
    QString field;
    QString caption;
    int widthTw = 1000;
    bool visible = true;
    std::string format; // vb::format pattern for numbers shown (not while edited)
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class BoundModel;

class DataControl : public QWidget {
    Q_OBJECT
  public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    QString DatabaseName;            // full path of the database file
    std::string Connect;             // ";pwd=..." or empty
    std::string RecordSource;        // the query whose rows are shown
    std::vector<vb::Variant> Params; // bound to the record source's ? placeholders

    // Opens the database afresh and runs the record source; the first row becomes current.
    // Throws db::Error (the rows are then empty).
    void Refresh();
    // Stores a pending edit (Validate with Close first) and closes the database. Returns false
    // when the pending edit could not be stored (Error was emitted); the control closes anyway
    // unless `keepWhenRefused`.
    bool close(bool keepWhenRefused = false);
    bool isOpen() const { return db_.has_value(); }

    db::Recordset* Recordset();
    BoundModel* model() { return model_; }

    QString Caption() const;
    void setCaption(const QString& caption);

    // The record actions. Each emits Validate first (a cancel ends it and returns false), stores
    // a pending edit of the current row (a failure ends it and returns false), then acts and,
    // when the current record changed, emits Reposition.
    bool moveFirst();
    bool movePrevious();
    bool moveNext();
    bool moveLast();
    // To row `row` (0-based) of the record set, or onto the new-record row (row = recordCount).
    bool moveTo(long long row);
    // Stores the pending edit of the current row or the new record.
    bool updateRecord();
    // Deletes the current record (the record set stays on its place until moved).
    bool deleteRecord();
    // Drops the pending edit.
    void cancelEdit();

    // The row shown as current: the record set's position, recordCount on the new-record row,
    // -1 before the first.
    long long currentRow() const;
    // The row whose edit is pending (the new-record row while adding); -1 when none.
    long long editRow() const { return editRow_; }
    bool onNewRow() const { return onNewRow_; }
    // True while the control itself adds or removes a shown row: a grid's cursor moved by that is
    // no move of the user's.
    bool changingRows() const { return changingRows_; }

    // An edit of one field of `row` from the grid: starts the row's edit (a new record on the
    // new-record row) and puts the value into the buffer. Returns false when the value does not
    // fit the field (Error was emitted).
    bool setField(long long row, const QString& field, const vb::Variant& value);

  signals:
    void Validate(dbgrid::DataAction action, bool* cancel);
    void Reposition();
    // `useDefault` starts true: left so, the control shows `description` in a message box.
    void Error(const QString& description, bool* useDefault);
    // An action or a value was refused (its message, if any, was shown); the edit stays pending.
    void Refused();

  private:
    bool begin(DataAction action);
    bool storePending();
    void raiseError(const QString& description);
    void repositioned();

    std::optional<db::Database> db_;
    BoundModel* model_ = nullptr;
    forms::NavigationBar* bar_ = nullptr;
    long long editRow_ = -1;
    bool onNewRow_ = false;
    bool changingRows_ = false;
};

// The rows of a DataControl as the grid shows them.
class BoundModel : public RecordsetModel {
    Q_OBJECT
  public:
    explicit BoundModel(DataControl* owner);

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    void setNewRowShown(bool on);
    bool newRowShown() const { return newRow_; }
    bool isNewRow(int row) const { return newRow_ && row == recordRows(); }
    int recordRows() const { return RecordsetModel::rowCount(); }
    void setUpdatable(bool on) { updatable_ = on; }
    // The text a cell offers for editing: its value without number format.
    QString editText(int row, int column) const;
    // Tells the views that the marks of the record selectors or a row changed.
    void rowChanged(int row);
    void marksChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    // A cell was edited from a view and the value went into the row's buffer.
    void edited(int row, int column);

  private:
    vb::Variant cell(int row, int column) const;

    DataControl* owner_;
    std::vector<GridColumn> columns_;
    bool newRow_ = false;
    bool updatable_ = true;
};

class DBGrid : public QTableView {
    Q_OBJECT
  public:
    explicit DBGrid(QWidget* parent = nullptr);
    using QTableView::edit;

    void setDataSource(DataControl* source);
    DataControl* dataSource() const { return data_; }
    void setColumns(std::vector<GridColumn> columns);
    // Width of column `column` in twips.
    void setColumnWidthTw(int column, int widthTw);

    void setAllowAddNew(bool on);
    void setAllowUpdate(bool on);

    // The current cell: its row and column, its text as offered for editing, and a new text for
    // it (an edit of the field, as if typed).
    int row() const;
    int col() const;
    QString text() const;
    bool setText(const QString& text);
    // Moves the cursor to `row` (the new-record row is recordCount); false when refused.
    bool setRow(int row);

  signals:
    // An editor is about to open on a cell of `column` (typing or a double click starts an edit).
    void BeforeColEdit(int column);
    // A typed value of a cell of `column` went into the row; while it is handled the edited cell
    // is the current one (row, col, text, setText), wherever the cursor goes next.
    void AfterColEdit(int column);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void follow(); // puts the cursor on the data control's current row
    DataControl* data_ = nullptr;
    bool following_ = false;
    QPersistentModelIndex edited_;         // the cell whose typed value went into the row
    QPersistentModelIndex afterEdit_;      // the current cell while AfterColEdit is emitted
    QPersistentModelIndex pressedCurrent_; // the current cell, when the mouse was pressed on it
};

} // namespace dbgrid
