#pragma once
// Fendril's main window, where the player builds a Lotto play: the numbers 1 to 90 marked on the
// grid, the wheels, a system of the scheme library, a stake for each prize class; the
// development of the system onto the numbers is shown in its grid. It lives for the whole run of
// the program; leaving it (the exit button or the close box) asks before the program ends.
//
// The controls are public members named as the program has always named them: the other windows
// of the program read and write them directly.

#include "dbgrid/datacontrol.h"
#include "fendril/core/Library.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace fendril {

// Mouse buttons as the handlers take them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;

class Form2 : public forms::MainForm {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    // Whether the last load could not open the two databases or empty the development (the
    // program then ends with a message).
    bool loadFailed() const { return loadFailed_; }

    // What "Yes" to the exit question runs; by default (or given no function) it ends the
    // program's event loop.
    static void setEndProgram(std::function<void()> fn);

    // The systems of the list, in its order.
    const std::vector<SchemeEntry>& systems() const { return systems_; }

    // ---- Handlers other code runs
    // Button 1 toggles number Index + 1 (0..89); other buttons do nothing.
    void Label1_MouseDown(int Index, int Button);
    void Label1_MouseUp(int Index, int Button);
    // After wheel box Index (0..10) changed.
    void Check1_Click(int Index);
    // The system choice; Area 2 is a click on an entry of the list.
    void DBCombo1_Click(int Area);
    // The development (" &Calcola     ").
    void Command1_Click();
    void Command2_Click();  // "C&ancella numeri"
    void Command3_Click();  // "Ca&ncella sviluppo"
    void Command34_Click(); // "Seleziona &tutto "
    void Command4_Click();  // "     &Esci          "
    // The exit procedure: "Sicuro di voler uscire ?"; Yes ends the program.
    void mnuesci_Click();
    // Empties the development table and refreshes the grid. Throws db::Error.
    void Svuotasviluppo();
    // Focus handlers of the stake boxes (0..6): entering a stake box shows its amount plainly,
    // leaving any box runs the stake rule and recomputes Parziale and Totale.
    void Text2_GotFocus(int Index);
    void Text2_LostFocus(int Index);
    // Each stake box 1..5 entered and left in turn (`all`: the disabled ones too), then the focus
    // parked on Text1: every stake re-accepted and the amounts recomputed.
    void refreshStakes(bool all);
    void Data2_Reposition();

    // ---- Controls
    forms::ControlArray<forms::ClickLabel> Label1{QStringLiteral("Label1")};
    QLabel* Label7 = nullptr;
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};
    forms::ControlArray<forms::TextBox> Text2{QStringLiteral("Text2")};
    forms::ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    forms::TextBox* Text1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* DBCombo1 = nullptr;
    dbgrid::DataControl* Data2 = nullptr;
    dbgrid::DBGrid* DBGrid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command34 = nullptr;
    QPushButton* Command4 = nullptr;
    // The two hidden pointer pictures: 0 pressed, 1 normal (PressedPointer holds them as pointers).
    forms::ControlArray<QLabel> Image1{QStringLiteral("Image1")};

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void createGrid(QWidget* client);
    void createWheels(QWidget* client);
    void createStakes(QWidget* client);
    void createSystem(QWidget* client);
    void createCommands(QWidget* client);
    // Shows number i + 1 selected or not.
    void paintNumber(int i, bool selected);
    void setCounter(int n);
    // Empties the development, reporting a failure; the play goes on.
    void emptyDevelopment();
    void showAmount(int Index);

    std::vector<SchemeEntry> systems_;
    bool loadFailed_ = false;
    bool applyingWheels_ = false;
    bool ending_ = false;
};

} // namespace fendril
