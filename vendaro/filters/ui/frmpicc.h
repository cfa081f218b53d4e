#pragma once
// The percentage bands window "Picchetto": up to ten bands of a column's percentage (the mean of
// the typed percentages of its 12 signs), each with its bounds and its switch, and the exclusion
// of columns whose percentage equals that of a column already kept. The settings count only while
// the main window's switch of the percentages (picc_on) is on, so the window has no enable toggle.
// It shows the lowest and the highest column percentage the base allows.
//
// It rereads the model every time it becomes active; every edit reaches the model at once. Band
// 1 has no switch of its own: a picture shows its state, and a note says when no band is on (no
// column then passes).

#include "filters/filterwindow.h"
#include "forms/controlarray.h"
#include "vendaro/core/Module1.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace forms {
class TextBox;
}

namespace vendaro {

class Frmbase;

class frmpicc : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmpicc(Frmbase* main);

    // ---- Controls
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command2 = nullptr;                                    // "C&ancella"
    QPushButton* Command1 = nullptr;                                    // "&Chiudi"
    QPushButton* Command3 = nullptr;                                    // "?"
    QGroupBox* Frame3 = nullptr;                                        // "Estrai per fasce di percentuale"
    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")}; // lower bounds
    forms::ControlArray<forms::TextBox> Text2{QStringLiteral("Text2")}; // upper bounds
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};    // switches, 0 never shown
    QLabel* Image1 = nullptr;                                           // the state of band 1
    QLabel* Label7 = nullptr;                                           // "Nessuna fascia attiva"
    QGroupBox* Frame2 = nullptr;                                        // "Limiti"
    QLabel* Label4 = nullptr;                                           // the lowest column percentage
    QLabel* Label3 = nullptr;                                           // the highest
    QCheckBox* Check2 = nullptr;                                        // " Escludi percentuali   uguali"

  protected:
    void resetSettings() override;
    void fillControls() override;

  private:
    // Band 1's picture and the note of no band on, from the model.
    void showBandState();

    Single val_prec_ = 0; // the bound box's value when it took the focus
};

} // namespace vendaro
