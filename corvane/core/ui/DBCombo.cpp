#include "corvane/core/ui/DBCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace corvane {

DBCombo::DBCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typing completes nothing and chooses nothing: the text is only the text.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &DBCombo::onActivated);
}

void DBCombo::bind(dbgrid::DataControl* source, const QString& listField) {
    data_ = source;
    listField_ = listField;
    auto* m = source->model();
    const QString text = currentText();
    setModel(m);
    const auto showField = [this, m] {
        const int column = m->fieldColumn(listField_);
        setModelColumn(column >= 0 ? column : 0);
    };
    showField();
    // Qt selects the first row of a new or reset model; the picker keeps the text it had.
    const auto restore = [this](const QString& t) {
        setCurrentIndex(t.isEmpty() ? -1 : findText(t, Qt::MatchExactly));
        setEditText(t);
    };
    restore(text);
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keptText_ = currentText(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this, showField, restore] {
        showField();
        restore(keptText_);
    });
}

void DBCombo::chooseFromList(int row) {
    if (row < 0 || row >= count()) return;
    setCurrentIndex(row);
    setEditText(itemText(row));
    emit listClick(row);
}

void DBCombo::hidePopup() {
    // A choice made in the list is reported by Qt right after it closes the list.
    closingList_ = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { closingList_ = false; });
}

void DBCombo::keyPressEvent(QKeyEvent* e) {
    // The arrow keys step through the list's entries: that is choosing from the list.
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!(e->modifiers() & Qt::AltModifier)) {
            closingList_ = true;
            QComboBox::keyPressEvent(e);
            closingList_ = false;
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(e);
}

void DBCombo::wheelEvent(QWheelEvent* e) {
    // The wheel scrolls the window, never the picker's choice.
    e->ignore();
}

void DBCombo::onActivated(int row) {
    if (!closingList_) return; // Enter in the text or the mouse wheel: no choice from the list
    closingList_ = false;
    emit listClick(row);
}

} // namespace corvane
