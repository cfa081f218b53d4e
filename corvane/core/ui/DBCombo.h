#pragma once
// The main window's team pickers. DBCombo is a picker whose list shows one field of the rows of a
// data control (the window's hidden `Data1`); it reports a choice only when the user picks an
// entry in its drop-down list, never when its text is typed.

#include "dbgrid/datacontrol.h"

#include <QComboBox>
#include <QString>

namespace corvane {

class DBCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit DBCombo(QWidget* parent = nullptr);

    // Lists field `listField` of the rows of `data` (ListField). The picker keeps its text when
    // the data control is refreshed.
    void bind(dbgrid::DataControl* source, const QString& listField);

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

    dbgrid::DataControl* data_ = nullptr;
    QString listField_;
    QString keptText_;
    bool closingList_ = false;
};

} // namespace corvane
