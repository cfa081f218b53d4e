#pragma once
// The display window "Visualizzazione - Stampa": the developed columns four at a time on four
// coupon-shaped grids of 12 positions by 4 signs, paged with "<" and ">" (which repeat while
// held) and a go-to box, and the two outputs of the columns: the panel "Schedine" prints them on
// Totosei bet slips, three columns a slip, one slip a press or all of them, with the marker
// picture chosen; the panel "Prospetto" prints the A4 report of the system.
//
// Modeless, made modal by hand: it disables the main window while it is loaded. The grids show
// the columns of the development with the base that produced it; the window counts the columns
// it shows itself and changes nothing of the model but the default marker (row 12 of "vds.ini").
// "Tutte" prints one slip after the other and keeps the window answering: the print button reads
// "&Interrompi" meanwhile and stops after the slip being printed, as closing the window does.

#include "forms/controlarray.h"
#include "forms/form.h"
#include "print/printer.h"
#include "print/slips.h"
#include "print/target.h"
#include "vendaro/core/Module1.h"

#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace forms {
class TextBox;
}

namespace vendaro {

class Frmbase;

// Prints one slip of the developed columns first..last (positions in col_num, at most four) with
// the slip geometry and the contest of the model and the program's title, and ends its job.
void draw_slip(print::Printer& printer, const Module1& m, Long first, Long last,
               const print::Picture& marker);

class frmshow : public forms::Form {
    Q_OBJECT
  public:
    explicit frmshow(Frmbase* main);
    ~frmshow() override;

    // ---- The window's state
    Long pagina = 0;      // page shown: the columns 4 × pagina + 1 .. 4 × pagina + 4
    Long liv_max = 0;     // full length of the level bar, twips
    Single liv_passo = 0; // length of the level bar per page, twips
    Integer rip_tick = 0; // ticks of the auto-repeat since a page button went down
    bool rip_avanti = false;
    Long sch_da = 0, sch_a = 0;     // the accepted slip range
    Long prosp_da = 0, prosp_a = 0; // the accepted report range
    Long ult_da = 0, ult_a = 0;     // the slip printed last (0, 0: none yet)
    Long sch_next = 0;              // full slips printed in the single-slip run under way
    Long n_mostrate = 0;            // the columns the window shows (n_col at its activation)

    // ---- Procedures
    // Fills the four grids with the columns of page `pagina`.
    void col_mostra();
    // Unticks the 192 sign boxes.
    void col_azzera();
    // Prints one slip of the columns first..last (at most three) on the printer of the print
    // command in progress. False when it failed; the message has been shown.
    bool prn_sched(Long first, Long last);
    // One tick of the auto-repeat timer.
    void Timer1_Timer();

    // The ten marker pictures (1..10).
    const print::Picture& marker(int number) const;
    bool printing() const { return printing_; }

    // ---- Controls
    forms::ControlArray<QGroupBox> FrmSviluppo{QStringLiteral("FrmSviluppo")};
    std::array<QLabel*, 4> Label{}; // Label0 .. Label3, the column headers
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};
    forms::ControlArray<QLabel> Label4{QStringLiteral("Label4")};
    forms::ControlArray<QLabel> LblPerc{QStringLiteral("LblPerc")};
    QPushButton* cmdSinistra = nullptr;
    QPushButton* CmdDestra = nullptr;
    QLabel* lblIntervallo = nullptr;
    QLabel* LblLivello = nullptr;
    QGroupBox* Frame1 = nullptr; // "Vai a..."
    forms::TextBox* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    QLabel* Label10 = nullptr;       // "Colonne: "
    QLabel* Label11 = nullptr;       // "Costo: "
    QRadioButton* Option1 = nullptr; // "Schedine"
    QRadioButton* Option2 = nullptr; // "Prospetto"
    QTimer* Timer1 = nullptr;

    // The panel "Schedine".
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame2 = nullptr;     // "Colonne"
    forms::TextBox* Text3 = nullptr; // "Da:"
    forms::TextBox* Text2 = nullptr; // "A:"
    QGroupBox* Frame3 = nullptr;     // "Stampa"
    QRadioButton* Option3 = nullptr; // "Schedina singola"
    QRadioButton* Option4 = nullptr; // "Tutte"
    QGroupBox* Frame4 = nullptr;     // "Marcatura"
    QScrollBar* HScroll1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* Check2 = nullptr;     // "Default"
    QPushButton* Command3 = nullptr; // "&Stampa" / "S&uccessiva" / "&Interrompi"
    QPushButton* Command8 = nullptr; // "&Ripeti"
    QPushButton* Command6 = nullptr; // "&Imposta"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command2 = nullptr; // "&Chiudi"

    // The panel "Prospetto".
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;     // "Opzioni"
    QCheckBox* Check7 = nullptr;     // "Prospetto"
    QCheckBox* Check3 = nullptr;     // "Colonne"
    QGroupBox* Frame8 = nullptr;     // "Colonne"
    forms::TextBox* Text4 = nullptr; // "Da:"
    forms::TextBox* Text5 = nullptr; // "A:"
    QGroupBox* Frame9 = nullptr;     // "Stampa"
    QRadioButton* Option5 = nullptr; // "Anteprima"
    QRadioButton* Option6 = nullptr; // "Diretta"
    QPushButton* Command4 = nullptr; // "&Stampa"
    QPushButton* Command5 = nullptr; // "?"
    QPushButton* Command9 = nullptr; // "&Chiudi"

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

  private:
    void CmdDestra_Click();
    void cmdSinistra_Click();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command8_Click();
    void HScroll1_Change();
    void Check2_Click(bool ticked);
    void Text1_Change();
    void range_Change();
    void showPanel(bool slips);

    void readMarkerDefault();
    void setLevel(double widthTw);
    void setCaption(bool further);
    void printAll(const print::SlipRange& range);
    void setRunning(bool on);

    QPointer<Frmbase> main_;
    std::array<print::Picture, 11> markers_; // 1..10
    print::PrintCommands commands_{QStringLiteral("Stampa schedine")};
    bool printing_ = false;
    bool stop_ = false;
    bool closeAfterRun_ = false;
    bool ripetiWasEnabled_ = false;
};

// Registers the opener frmshow with the main window (its "Visualizza" and the development
// window's). The window is made on first use and lives as long as the main window.
void connect_frmshow(Frmbase& main);
// The window, null before the first opening.
frmshow* frmshow_window();

} // namespace vendaro
