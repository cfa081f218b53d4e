#pragma once
// The statistical percentages window "Picchetto statistico": "C&alcola" counts, over the
// winning-columns archive from the first season on, how often each sign stands at each of the 12
// positions, charts these real shares and derives the processed percentages: at each position
// the signs below the threshold ("Soglia") are dropped, their share spread over the others in
// proportion, and the result rounded to whole percents totalling 100. "Acce&tta" writes them into
// the main window as the base and its percentages (a sign with 0 is removed), switches the
// percentages off and closes the window; the elaborated snapshot is left as it was, so the
// outputs ask for a new development afterwards.

#include "filters/filterwindow.h"
#include "vendaro/core/Module1.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace charts {
class BarChart;
}
namespace forms {
class FlexGrid;
class TextBox;
} // namespace forms

namespace vendaro {

class Frmbase;

class frmauto : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmauto(Frmbase* main);

    // ---- Controls
    QGroupBox* Frame2 = nullptr; // "Valori elaborati"
    forms::TextBox* Text1 = nullptr;
    forms::FlexGrid* Grid1 = nullptr;
    QPushButton* Command3 = nullptr; // "Acce&tta"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    QPushButton* Command1 = nullptr; // "C&alcola"
    QGroupBox* Frame1 = nullptr;     // "Valori reali"
    QLabel* Picture1 = nullptr;
    charts::BarChart* MSChart1 = nullptr;

    void Command1_Click();
    void Command3_Click();

    // The processed percentages of the last "C&alcola" that found archive columns.
    const Arr2<double, 12, 4>& values() const { return val_elab_; }

  protected:
    void resetSettings() override {}
    void Form_Load() override;

  private:
    void Text1_Change();

    Arr2<double, 12, 4> val_elab_;
};

} // namespace vendaro
