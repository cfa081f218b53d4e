#pragma once
// The win-check window: the five numbers drawn on each of the ten wheels, typed or loaded from
// the draw archive (Form14), checked against every developed row of the main window on the
// wheels chosen there; the win lines go to "vincite.mdb" and into the wins grid, whose current
// line selects its row in the main window's development. The typed draw can be saved into the
// archive and is kept in "tnum.rnd" when the window closes; "&Stampa" prints the check's summary.
// Opened modeless over the main window, which it disables until it closes.

#include "fendril/engine/WinCheck.h"
#include "fendril/filters/Fills.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QComboBox;

namespace dbgrid {
class DataControl;
class DBGrid;
} // namespace dbgrid

namespace fendril {

class Form2;
class Form14;

class Form11 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form11(Form2* main);
    ~Form11() override;

    // Set by the opener before the window is shown.
    std::uint8_t giocata = 0;
    bool Estratto = false, Ambo = false, Terno = false, Quaterna = false, Cinquina = false;

    void Command1_Click(); // "&Verifica"
    void Command2_Click(); // "&Carica"
    void Command3_Click(); // "&Esci"
    void Command4_Click(); // " &Salva"
    void Command5_Click(); // "&Stampa"
    void Command6_Click(); // "C&ancella"

    // Validates the typed draw (`tutte`: every box and wheel, else the chosen wheels); shows the
    // fault, empties and focuses a bad box. `values` gets the numbers.
    bool Controllanumeri(bool tutte, DrawNumbers& values);
    // Empties the wins list and shows it again.
    void Svuotavincite();

    DrawTexts boxTexts() const;
    // The wheels the check takes (their labels yellow).
    std::array<bool, kDrawWheels> chosenWheels() const;
    Form14* datePicker() const { return form14_.data(); }

    forms::ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* Data1 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Data1_Reposition();
    std::vector<WinLine> lastLines() const;

    QPointer<Form2> main_;
    QPointer<Form14> form14_;
};

// The date picker "Data estrazione": a draw of the archive chosen by its date (a date without a
// draw goes back to the nearest earlier one) is copied into the win-check window's boxes.
class Form14 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form14(Form11* check);

    void Command1_Click(); // "&Ok"
    void Command2_Click(); // "&Annulla"

    QComboBox* DBCombo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    void Form_Load() override;

  private:
    QPointer<Form11> check_;
    std::vector<Draw> draws_;
};

} // namespace fendril
