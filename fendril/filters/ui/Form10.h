#pragma once
// The statistics window "Statistiche": the current delay, the largest delay and the frequency of
// one number on each wheel over a range of draw dates. A date picked from the list goes to the
// end date. Opened modeless over the main window, which it disables until it closes.

#include "fendril/filters/Fills.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

namespace dbgrid {
class DataControl;
class DBGrid;
} // namespace dbgrid

namespace fendril {

class Form10 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form10(QWidget* main);

    void Command1_Click();  // "&Calcola"
    void Command11_Click(); // "&Esci"
    // A date picked from the list of DBCombo1.
    void DBCombo1_Click();
    // Kept for the callers that empty the result grid: it does nothing.
    void delgrid2() {}

    forms::TextBox* Text15 = nullptr;
    QComboBox* DBCombo1 = nullptr;
    forms::ControlArray<QLabel> Label3{QStringLiteral("Label3")};
    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")};
    QPushButton* Command1 = nullptr;
    QPushButton* Command11 = nullptr;
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data2 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    QPointer<QWidget> main_;
    std::vector<Draw> draws_;
};

} // namespace fendril
