#pragma once
// Fendril's main window, where the player builds a Lotto play: the numbers 1 to 90 marked on the
// grid, the wheels, a system of the scheme library, a stake for each prize class; the
// development of the system onto the numbers is shown in its grid. It lives for the whole run of
// the program; leaving it (the exit button or the close box) asks before the program ends.
//
// The controls are public members named as the program has always named them: the other windows
// of the program read and write them directly.

#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "fendril/core/Library.h"
#include "fendril/core/PlayFile.h"
#include "fendril/core/ui/Commands.h"
#include "fendril/engine/Development.h"
#include "fendril/filters/Fills.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "program/openers.h"

#include <QPrinter>

#include <functional>
#include <vector>

namespace print {
class Printer;
class Picture;
} // namespace print

class QAction;
class QMenu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace fendril {

class Form3;
class Form4;
class Form6;
class Form12;

// What the win check is handed: the numbers of a developed row and the prize classes staked.
struct VerificaVincite {
    std::uint8_t giocata = 0;
    bool Estratto = false, Ambo = false, Terno = false, Quaterna = false, Cinquina = false;
    bool operator==(const VerificaVincite&) const = default;
};

// Mouse buttons as the handlers take them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;

class Form2 : public forms::MainForm, public program::MainCommands<Form2, Command> {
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

    // The windows the openers of Command::Form4 and Command::Form6 show.
    void showDateWindow();
    void showPrintSettings();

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

    // ---- The play file and the prompts before a play is left
    // Offers to save a changed play before it is left: Chiamata 1 exit, 2 open, 3 new. Raises
    // Annullato when the user cancels; with 1 it may end the program.
    void Salva(int Chiamata);
    void mnusalva_Click(); // "&Salva con nome"
    void mnuapri_Click();  // "&Apri"
    void mnunuovo_Click(); // "&Nuovo"

    // ---- Fills of the selection
    void autoFill(Fill fill); // the four entries of "&Compilazione Automatica"
    void mnurandom_Click();   // "&Casuale"
    // The fills the date-range window runs over the positions p0..p1 of the archive.
    void Leggi(int posizione0, int posizione1, int giocata, const WheelFlags& LaRuota);
    void Ritardoattuale(int posizione0, int posizione1);
    void Massimoritardostorico(int posizione0, int posizione1);

    // ---- Printing and the other entries
    void mnustatabu_Click();
    // The play report: `StampaProspetto` 1 the summary, `StampaSviluppo` 1 the developed rows;
    // "tabulato.mdb" is written afresh and the template of the choice is shown.
    void Stampatabulato(int StampaProspetto, int StampaSviluppo);
    // Prints developed plays on bet slips: 0 the selected one, 1 all asking before each further
    // slip, 2 all.
    void Stampaschedina(int modo);
    void mnuimposta_Click();
    void mnuverifica_Click();
    // The hand-over the last "&Verifica vincite" made.
    const VerificaVincite& verifica() const { return verifica_; }
    Form4* form4() const { return form4_; }
    Form6* form6() const { return form6_; }
    Form12* form12() const { return form12_; }
    // The rows of the development table, their first `tipo` numbers; the table's current row is
    // left past the last. Throws db::Error.
    std::vector<PlayRow> developedRows(int tipo);
    // The window the opener of Command::Form12 shows.
    void showReportOptions();
    QPrinter& printer() { return printer_; }

    // The file dialog of Open and Save As.
    dialogs::FileDialog CommonDialog1;
    // The menus by name.
    QMenu* mnufile = nullptr;
    QMenu* mnuopzioni = nullptr;
    QAction* mnustatistiche = nullptr;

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
    void createMenus();
    void setCaption();
    // Every number unselected, the counter at 0.
    void clearNumbers();
    // Whether a system is chosen that selects numbers; the message when not.
    bool systemChosen();
    bool anyWheel() const;
    // The wheel boxes ticked (0 "Tutte", 1 Venezia .. 10 Bari).
    std::array<bool, 11> tickedWheels() const;
    // The play as the file keeps it.
    PlayFile currentPlay();
    // Runs a fill over the archive with the progress window and selects the numbers it chooses.
    void runFill(Fill fill, const WheelFlags& wheels, int posizione0, int posizione1);
    // One slip for the current play of the development table.
    void printSlip(print::Printer& out, const print::Picture& mark, int x0, int y0);

    VerificaVincite verifica_;
    Fill tipoGiocata_ = Fill::MostFrequent; // the fill the date window runs
    // Made at first use, owned by this window.
    Form3* form3_ = nullptr;
    Form4* form4_ = nullptr;
    Form6* form6_ = nullptr;
    Form12* form12_ = nullptr;
    QPrinter printer_;

    std::vector<SchemeEntry> systems_;
    bool loadFailed_ = false;
    bool applyingWheels_ = false;
    bool ending_ = false;
};

} // namespace fendril
