#pragma once
// How the classic control events map onto Qt signals. Decided once, here, for every window:
//
// - Click of a check box or option button fires also when code sets its value, as it always
//   did: handlers are connected to QAbstractButton::toggled (an option button's Click only for
//   the button becoming selected), never to clicked(). Setting the value it already has fires
//   nothing, in both worlds.
// - Click of a command button: QAbstractButton::clicked (code presses it with click()).
// - Change of a text box fires on every change of its text, including those made by code:
//   QLineEdit::textChanged, never textEdited. Setting the text it already has fires nothing.
// - Click of a combo box fires when its selected entry changes, by the user or by code:
//   QComboBox::currentIndexChanged; its Change (typing into an editable combo) is
//   editTextChanged.
// - Change of a scroll bar: QAbstractSlider::valueChanged.
// - MouseDown of a label: forms::ClickLabel::mouseDown (controls.h); the handlers that react to a
//   press must not wait for the click.
// - GotFocus and LostFocus of a text box: forms::TextBox::gotFocus and lostFocus.
// While code fills controls, the model's flag (upd_lock) is raised; the change handlers test
// it themselves and return at once. forms::UpdateLock raises it for a scope.
//
// The helpers below encode these choices; a window connects its handlers through them.

#include <QMetaObject>

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace forms {

class ClickLabel;

using Handler = std::function<void()>;

QMetaObject::Connection onChange(QLineEdit* box, Handler fn);
QMetaObject::Connection onChange(QComboBox* combo, Handler fn);
QMetaObject::Connection onChange(QAbstractSlider* bar, Handler fn);
QMetaObject::Connection onClick(QCheckBox* box, Handler fn);
QMetaObject::Connection onClick(QRadioButton* option, Handler fn);
QMetaObject::Connection onClick(QAbstractButton* button, Handler fn);
QMetaObject::Connection onClick(QComboBox* combo, Handler fn);
QMetaObject::Connection onClick(ClickLabel* label, Handler fn);

// Raises an update flag for a scope: sets it to -1, and to 0 when the scope ends, as the
// programs always did (the end of any filling clears the flag). Works on the model's
// whole-number flag types.
template <class Int> class UpdateLock {
  public:
    explicit UpdateLock(Int& flag) : flag_(&flag) { *flag_ = static_cast<Int>(-1); }
    ~UpdateLock() { release(); }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

    // Clears the flag before the scope ends.
    void release() {
        if (flag_) *flag_ = static_cast<Int>(0);
        flag_ = nullptr;
    }

  private:
    Int* flag_;
};

} // namespace forms
