/*
 * Connects a control's change or click signal to a handler that takes no arguments. The overload
 * is chosen by the control's type, and the returned connection lets the caller undo it. The
 * control is also the context object, so the handler goes when the control does.
 */
#include "forms/events.h"

#include "forms/controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace forms {

QMetaObject::Connection onChange(QLineEdit* box, Handler fn) {
    return QObject::connect(box, &QLineEdit::textChanged, box,
                            [fn = std::move(fn)](const QString&) { fn(); });
}

QMetaObject::Connection onChange(QComboBox* combo, Handler fn) {
    // Only an editable combo box has the line edit that sends this signal.
    return QObject::connect(combo, &QComboBox::editTextChanged, combo,
                            [fn = std::move(fn)](const QString&) { fn(); });
}

QMetaObject::Connection onChange(QAbstractSlider* bar, Handler fn) {
    return QObject::connect(bar, &QAbstractSlider::valueChanged, bar, [fn = std::move(fn)](int) { fn(); });
}

QMetaObject::Connection onClick(QCheckBox* box, Handler fn) {
    // Unlike clicked, toggled also comes when code changes the check mark.
    return QObject::connect(box, &QAbstractButton::toggled, box, [fn = std::move(fn)](bool) { fn(); });
}

QMetaObject::Connection onClick(QRadioButton* option, Handler fn) {
    return QObject::connect(option, &QAbstractButton::toggled, option, [fn = std::move(fn)](bool on) {
        // Choosing one option switches another off, which toggles too; only the chosen one calls
        // its handler.
        if (on) fn();
    });
}

QMetaObject::Connection onClick(QAbstractButton* button, Handler fn) {
    return QObject::connect(button, &QAbstractButton::clicked, button, [fn = std::move(fn)](bool) { fn(); });
}

QMetaObject::Connection onClick(QComboBox* combo, Handler fn) {
    // Also comes when code changes the selection.
    return QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                            [fn = std::move(fn)](int) { fn(); });
}

QMetaObject::Connection onClick(ClickLabel* label, Handler fn) {
    return QObject::connect(label, &ClickLabel::clicked, label, [fn = std::move(fn)] { fn(); });
}

} // namespace forms
