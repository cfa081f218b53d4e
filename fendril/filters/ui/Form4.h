#pragma once
// The date-range window "Date di estrazione" of the automatic fills: the first and the last date
// of the range, each moved back to the nearest draw on or before it, then the fill chosen by
// TipoGiocata run by the main window over the positions found. Shown modal.

#include "fendril/filters/Fills.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <functional>
#include <vector>

class QComboBox;
class QPushButton;

namespace fendril {

class Form4 : public forms::Form {
    Q_OBJECT
  public:
    // `run` gets the fill and the two positions once OK has checked them.
    Form4(QWidget* parent, std::function<void(Fill, int, int)> run);

    Fill TipoGiocata = Fill::MostFrequent;
    QDate LaData;

    void Command1_Click(); // "&Ok"
    void Command2_Click(); // "&Annulla"
    // Clicking a date label or box: its label gets the highlight.
    void highlight(int Index);
    // An entry picked from the list goes to the box whose label is highlighted.
    void DBCombo1_Click();

    QComboBox* DBCombo1 = nullptr;
    forms::ControlArray<QLabel> Label3{QStringLiteral("Label3")};
    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    std::function<void(Fill, int, int)> run_;
    std::vector<Draw> draws_;
    int highlighted_ = 0;
};

} // namespace fendril
