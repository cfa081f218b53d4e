#pragma once
// The rule of the filter windows' numeric input boxes:
// - when the box gets the focus its whole text is selected and its text remembered;
// - when its text changes to a number (under the regional settings) outside the box's range,
//   "Valore non ammesso!" (exclamation icon, title "AVVERTENZA") is shown and the remembered
//   text comes back, selected; a number inside the range goes to the window's onValue, any
//   other text to its onText (what a non-numeric text does while typing is each box's own);
// - when the box loses the focus, a number is rewritten in its plain form (no leading zeros, no
//   trailing decimal zeros: "050" reads back as "50", "1,50" as "1,5" under Italian settings);
//   any other text shows "Inserire un valore numerico!" (exclamation, "AVVERTENZA") and the
//   focus returns to the box.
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
    NumericBox(forms::TextBox* box, double lo, double hi);

    forms::TextBox* box() const { return box_; }
    void setRange(double lo, double hi);
    // While this returns true the box's changes do nothing (code is filling the controls).
    std::function<bool()> locked;
    // A change to a number inside the range.
    std::function<void(double)> onValue;
    // A change to a text that is no number.
    std::function<void()> onText;

    // The box's text as a number under the regional settings; false when it is none.
    static bool value(const QString& text, double& v);
    // A number as the box shows it.
    static QString text(double v);

  private:
    void GotFocus();
    void Change();
    void LostFocus();

    forms::TextBox* box_;
    double lo_, hi_;
    QString remembered_;
    bool restoring_ = false;
};

} // namespace filters
