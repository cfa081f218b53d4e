#pragma once
// The main window's team pickers and the data control that feeds them.
//
// DataControl stands for the window's data control `Data1`: a database file, its connect string
// and a record source (an SQL query), and the record set they give, shown through a table model
// of our own. DBCombo is a picker whose list shows one field of a data control's rows; it reports
// a choice only when the user picks an entry in its drop-down list, never when its text is typed.

#include "db/database.h"
#include "dbgrid/recordsetmodel.h"

#include <QComboBox>
#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace corvane {

class DataControl : public QObject {
    Q_OBJECT
  public:
    explicit DataControl(QObject* parent = nullptr);

    QString DatabaseName;     // full path of the database file
    std::string Connect;      // ";pwd=..." or empty
    std::string RecordSource; // the query whose rows are shown

    // Opens the database afresh and runs the record source (Refresh). Throws db::Error when the
    // file or the table cannot be opened; the rows are then empty and Recordset() is null.
    void Refresh();

    dbgrid::RecordsetModel* model() { return &model_; }
    // The record set of the last successful Refresh, positioned on its current row; null when
    // there is none.
    db::Recordset* Recordset() { return model_.recordset(); }

  private:
    std::optional<db::Database> db_;
    dbgrid::RecordsetModel model_;
};

class DBCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit DBCombo(QWidget* parent = nullptr);

    // Lists field `listField` of the rows of `data` (ListField). The picker keeps its text when
    // the data control is refreshed.
    void bind(DataControl* source, const QString& listField);

    // What a click on entry `row` of the drop-down list does: the entry becomes the text and
    // listClick(row) is emitted.
    void chooseFromList(int row);

    void hidePopup() override;

  signals:
    // The user picked entry `row` of the drop-down list (a row of the data control's model).
    void listClick(int row);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    void onActivated(int row);

    DataControl* data_ = nullptr;
    QString listField_;
    QString keptText_;
    bool closingList_ = false;
};

} // namespace corvane
