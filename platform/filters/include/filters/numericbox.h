#pragma once
// The rule of the filter windows' numeric input boxes:
// - when the box gets the focus its whole text is selected and remembered (see remember/recall);
// - when its text changes to a number (under the regional settings), the number is taken in the
//   box's number type (a double, a single-precision number or a whole number rounded half to
//   even, as storing it does); outside the box's range "Valore non ammesso!" (exclamation icon,
//   title "AVVERTENZA") is shown and the remembered text comes back, selected; a number inside
//   the range goes to the window's onValue, any other text to its onText (what a non-numeric
//   text does while typing is each box's own);
// - when the box loses the focus, a number is rewritten in the plain form of its type (no
//   leading zeros, no trailing decimal zeros: "050" reads back as "50", "1,50" as "1,5" under
//   Italian settings; a whole number without decimals); any other text shows "Inserire un valore
//   numerico!" (exclamation, "AVVERTENZA") and the focus returns to the box.
// The numbers are read and written as the main window's percentage boxes read and write theirs.

#include <QObject>
#include <QString>

#include <functional>

namespace forms {
class TextBox;
}

namespace filters {

class NumericBox : public QObject {
    Q_OBJECT
  public:
    enum class Type { Double, Single, Whole };

    NumericBox(forms::TextBox* box, double lo, double hi, Type type = Type::Double);

    forms::TextBox* box() const { return box_; }
    void setRange(double lo, double hi);
    // While this returns true the box's changes do nothing (code is filling the controls).
    std::function<bool()> locked;
    // A change to a number inside the range, in the box's type.
    std::function<void(double)> onValue;
    // A change to a text that is no number.
    std::function<void()> onText;
    // What the box remembers when it gets the focus (given its text) and the text it puts back
    // after a refusal. Unset, the box remembers its own text; a window that remembers a value, or
    // one value for all its boxes, sets both.
    std::function<void(const QString&)> remember;
    std::function<QString()> recall;
    // Refuses the box's text as a value outside the range is refused (onText may call it).
    void refuse();

    // The box's text as a number under the regional settings; false when it is none.
    static bool value(const QString& text, double& v);
    // A number as the box shows it.
    static QString text(double v);
    // A number taken in `type`; false when the type cannot hold it.
    static bool typed(double v, Type type, double& out);
    // A number of `type` in its plain form.
    static QString text(double v, Type type);

  private:
    void GotFocus();
    void Change();
    void LostFocus();

    forms::TextBox* box_;
    double lo_, hi_;
    Type type_;
    QString remembered_;
};

} // namespace filters
