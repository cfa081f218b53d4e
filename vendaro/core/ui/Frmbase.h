#pragma once
// Vendaro's main window, the hub from which every tool window is opened. On it the user builds
// the system of the 12 positions: which of the signs "0", "1", "2", "M" are played for each
// position, their percentages with the total of each position, the team of each position, the
// contest number and date, the percentages switch and the reduction block; it shows the count and
// the cost of the integral system and carries the command buttons and the menus. It lives for the
// whole run of the program; leaving it ends the program.
//
// The controls are public members named as the program has always named them: the model's
// procedures and the tool windows read and write them directly (the sign boxes, the percentage
// boxes and their totals, the team lists, the count labels, the percentages switch, Data1).
//
// An edit of the sign grid is taken when the mouse button is released over a sign box (or the
// box is switched with the keyboard): check1_MouseUp. Code that sets a box calls that handler
// itself; setting a box's value alone changes nothing else.
//
// Windows built elsewhere are connected through openers: one function per command (Commands.h),
// set once with setOpener(). A command without an opener keeps its place and its enabling rule
// and opens nothing.

#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "program/openers.h"
#include "vendaro/core/ui/Commands.h"

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace dbgrid {
class DataControl;
}

namespace vendaro {

// Mouse buttons as the handlers take them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;

class Frmbase : public forms::MainForm, public program::MainCommands<Frmbase, Command> {
    Q_OBJECT
  public:
    explicit Frmbase(QWidget* parent = nullptr);
    ~Frmbase() override;

    // Openers of the windows and procedures built elsewhere (Commands.h), and the end of
    // the program: MainCommands.

    // The sign box, the percentage box and the team list of position p (1..12) and sign code s
    // (1..4): Check1(4(p-1) + s), TxtPic(4(p-1) + s - 1), Combo1(p - 1).
    QCheckBox* signBox(int p, int s) const { return Check1[4 * (p - 1) + s]; }
    forms::TextBox* percBox(int p, int s) const { return TxtPic[4 * (p - 1) + s - 1]; }
    QComboBox* teamList(int p) const { return Combo1[p - 1]; }

    // ---- Handlers other code runs
    // The sign grid after box Index (1..48) changed: base, the box's percentage, the counts and
    // the commands. The button is not looked at.
    void check1_MouseUp(int Index, int Button = vbLeftButton);
    // A release over sign label Index (0..3): the left button plays that sign in every position,
    // the right one removes it, one box after the other; other buttons do nothing.
    void lblsegno_MouseUp(int Index, int Button);
    // Refills the 12 team lists from the rows Data1 holds: the empty entry (no team) first, then
    // every team; none is selected.
    void fill_teams();
    // Points Data1 at the teams database app_path + sqd_file and opens it. A database that
    // cannot be opened is reported and leaves Data1 without rows; returns false then.
    bool Data1_Refresh();
    // The date box holds no date or a whole one that exists; anything else ("31/02/99", a date
    // typed in part), which a saved system could not keep, is refused: "Data non valida!", the
    // date the box held before comes back and the box takes the focus. Returns false then. Run
    // when the box is left and before saving.
    bool txtdata_Validate();
    // Shows the total of position p (1..12) in its label, from the position's boxes.
    void showTotal(int p);

    // ---- Commands (buttons and menus run the same)
    void CmdNew_Click();
    void CmdSviluppo_Click();
    void cmdshow_Click();
    void cmdfind_Click();
    void cmdstat_Click();
    void Command2_Click();
    void Command4_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void mnucond_Click();

    // ---- The grid and its headings
    forms::ClickLabel* ImgScheda = nullptr; // the bet-slip picture behind every control
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};             // 1..48
    forms::ControlArray<forms::ClickLabel> lblsegno{QStringLiteral("lblsegno")}; // 0..3
    forms::ControlArray<forms::TextBox> TxtPic{QStringLiteral("TxtPic")};        // 0..47
    forms::ControlArray<QLabel> Label4{QStringLiteral("Label4")};                // 0..11
    forms::ControlArray<QComboBox> Combo1{QStringLiteral("Combo1")};             // 0..11
    dbgrid::DataControl* Data1 = nullptr; // the teams database, source of the team lists
    forms::TextBox* TxtConcorso = nullptr;
    forms::TextBox* txtnull = nullptr;
    forms::TextBox* txtdata = nullptr;
    QLabel* Label5 = nullptr;       // "Combinazioni integrali: "
    QLabel* Label9 = nullptr;       // "Costo integrale: "
    QPushButton* Chkpicc = nullptr; // check box drawn as a push button
    QPushButton* chkrid = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label10 = nullptr; // "BASE"
    QLabel* Label12 = nullptr; // "PICCHETTO"
    QLabel* Label6 = nullptr;  // "SQUADRE"
    QLabel* Label1 = nullptr;  // "PARTITE DEL"
    QLabel* Label8 = nullptr;  // "RIDUZIONE"

    // ---- The command buttons
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdOpen = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* Cmdcons = nullptr;
    QPushButton* CmdFiltriAnd = nullptr;
    QPushButton* cmdor = nullptr;
    QPushButton* CmdPicc = nullptr;
    QPushButton* cmdint = nullptr;
    QPushButton* cmdpres = nullptr;
    QPushButton* cmddists = nullptr;
    QPushButton* cmddistc = nullptr;
    QPushButton* cmdform = nullptr;
    QPushButton* cmdpar = nullptr;
    QPushButton* cmdsimm = nullptr;
    QPushButton* cmdseq = nullptr;
    QPushButton* Command1 = nullptr; // "Filtra per risultato"
    QPushButton* cmdauto = nullptr;
    QPushButton* CmdSviluppo = nullptr;
    QPushButton* cmdshow = nullptr;
    QPushButton* cmdfind = nullptr;
    QPushButton* cmdstat = nullptr;
    QPushButton* cmdtoxls = nullptr;
    QPushButton* cmdsqd = nullptr;
    QPushButton* cmdcol = nullptr;
    QPushButton* Command3 = nullptr; // "Finestra opzioni"
    QPushButton* cmdhelp = nullptr;
    QPushButton* Command6 = nullptr; // "Informazioni sul prodotto"
    QPushButton* Command2 = nullptr; // "Esci"
    QPushButton* Command4 = nullptr; // "Cancella picchetto"
    QPushButton* Command7 = nullptr; // "Tutto"
    QPushButton* Command8 = nullptr; // "Cancella base"
    QPushButton* Command9 = nullptr; // "Cancella squadre"

    // ---- The menu bar
    QMenu* mnufile = nullptr;
    QAction* mnufileNuovo = nullptr;
    QAction* mnufileOpen = nullptr;
    QAction* mnufilesave = nullptr;
    QAction* mnufileclose = nullptr;
    QMenu* mnucond = nullptr;
    QAction* mnucons = nullptr;
    QAction* mnudistc = nullptr;
    QAction* mnudists = nullptr;
    QAction* mnutwincut = nullptr;
    QMenu* mnucondfilt = nullptr;
    QAction* mnufiltand = nullptr;
    QAction* mnufiltor = nullptr;
    QAction* mnucondfder = nullptr;
    QAction* mnucondint = nullptr;
    QAction* mnucondpicc = nullptr;
    QAction* mnucondpar = nullptr;
    QAction* mnucondpres = nullptr;
    QAction* mnucondseq = nullptr;
    QAction* mnucondsim = nullptr;
    QMenu* mnutools = nullptr;
    QAction* mnutoolspicc = nullptr;
    QAction* mnutoolsxls = nullptr;
    QAction* mnutoolsfind = nullptr;
    QAction* mnutoolsstat = nullptr;
    QAction* mnutoolstm = nullptr;
    QAction* mnutoolscol = nullptr;
    QAction* mnutoolsopt = nullptr;
    QAction* mnuelab = nullptr;
    QAction* mnuvissvil = nullptr;
    QAction* mnuhelp = nullptr;
    QAction* mnuinfo = nullptr;
    QAction* mnutarvelline = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // Construction (Frmbase.cpp and Frmbase_commands.cpp).
    void createGrid(QWidget* client);
    void createCommands(QWidget* client);
    void createMenus();
    void loadPictures();

    // The grid, the percentages, the switches, the contest.
    void lblsegno_MouseMove(int Index);
    void lblsegno_MouseDown(int Index);
    void ImgScheda_MouseMove();
    void TxtPic_Change(int Index);
    // The total of position p's boxes as they stand.
    std::int64_t positionTotal(int p) const;
    void Chkpicc_MouseDown();
    // Shows the percentages switch off (unticked, "Disabilitato" or the given caption, the button
    // face) and sets picc_on to 0.
    void pickOff(const QString& caption);
    void chkrid_Click();
    void TxtConcorso_Change();
    void txtdata_Change();

    // An output gate: the boxes and team lists into the model, the change test, the test for
    // columns (when a message is given), then the window.
    void outputGate(const QString& changed, const QString& noColumns, Command window);
    // Asks the exit question; Yes ends the program and returns true.
    bool exitQuestion();

    bool ending_ = false;
};

} // namespace vendaro
