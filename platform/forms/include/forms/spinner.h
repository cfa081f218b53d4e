#pragma once
// Number boxes with a spinner, as the classic masked edit box and up-down control made them.
//
// - MaskEdBox: a text box of a few digit places (mask "##", prompt character "_"): only digits
//   can be typed, each over a place; the places not filled show the prompt. Any other character
//   is refused and changes nothing, also over a selection (which stays). Its value is the
//   number its leading digits form, 0 when it starts with no digit ("_5" reads 0), as the box
//   shows it. Change fires
//   on every change of its text, as a text box's does. The filter windows keep a typed value
//   within its box's largest value with cappedValue().
// - UpDown: the spinner bound to a buddy box, whose text it sets. A click on an arrow (held, it
//   repeats) reads the number in the buddy, steps it by the increment within minimum..maximum,
//   writes the result into the buddy's text and fires change(); at a limit nothing happens. Its
//   value is the buddy's number kept within its range. The range may change at any time; a
//   minimum above the maximum (or a maximum below the minimum) is refused and the range stays.

#include "forms/controls.h"

#include <QString>
#include <QWidget>

class QToolButton;

namespace forms {

class MaskEdBox : public TextBox {
    Q_OBJECT
  public:
    explicit MaskEdBox(QWidget* parent = nullptr, int digits = 2);

    int value() const { return leadingNumber(displayText()); }
    // The value kept at most `cap`: a value above it is written back into the box as the cap
    // (which fires Change again) and the cap is returned.
    int cappedValue(int cap);
    // The number the leading digits of a text form, 0 without one.
    static int leadingNumber(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy) { buddy_ = buddy; }
    QLineEdit* buddy() const { return buddy_; }

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // False (and nothing changes) when the range would be empty.
    bool setMinimum(int v);
    bool setMaximum(int v);
    void setRange(int lo, int hi);
    void setIncrement(int step) { step_ = step; }

    // The buddy's number within the range; without a buddy the value last set.
    int value() const;
    // Sets the value (kept within the range) and writes it into the buddy; change() fires when it
    // differs.
    void setValue(int v);

    // What a click on the up or down arrow does.
    void stepUp() { step(step_); }
    void stepDown() { step(-step_); }

  signals:
    void change();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void step(int delta);
    int current() const;

    QLineEdit* buddy_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0, max_ = 10, step_ = 1, value_ = 0;
};

// A two-digit masked box at left, top, width and height in twips with its spinner of
// `spinWidthTw` at its right, ranging lo..hi.
struct SpinBox {
    MaskEdBox* box;
    UpDown* spin;
};
SpinBox spinBox(QWidget* parent, const QString& boxName, const QString& spinName, int leftTw, int topTw,
                int widthTw, int heightTw, int spinWidthTw, int lo, int hi);
// A spinner `widthTw` wide bound to `buddy`, standing at its right as high as it is.
UpDown* upDown(QWidget* parent, const QString& name, QLineEdit* buddy, int widthTw, int lo, int hi);

} // namespace forms
