#pragma once
// Vendaro's main window, the hub from which every tool window is opened. On it the user builds
// the system of the 12 positions: which of the signs "0", "1", "2", "M" are played for each
// position, their percentages with the total of each position, the team of each position, the
// contest number and date, the percentages switch and the reduction block; it shows the count and
// the cost of the integral system and carries the command buttons and the menus. It lives for the
// whole run of the program.
//
// The controls are public members named as the program has always named them: the model's
// procedures and the tool windows read and write them directly (the sign boxes, the percentage
// boxes and their totals, the team lists, the count labels, the percentages switch).
//
// This is the window's frame: every control in its place with its design state; the handlers
// that edit the system come with the window's commands.

#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vendaro {

class Frmbase : public forms::MainForm {
    Q_OBJECT
  public:
    explicit Frmbase(QWidget* parent = nullptr);
    ~Frmbase() override;

    // The sign box, the percentage box and the team list of position p (1..12) and sign code s
    // (1..4): Check1(4(p-1) + s), TxtPic(4(p-1) + s - 1), Combo1(p - 1).
    QCheckBox* signBox(int p, int s) const { return Check1[4 * (p - 1) + s]; }
    forms::TextBox* percBox(int p, int s) const { return TxtPic[4 * (p - 1) + s - 1]; }
    QComboBox* teamList(int p) const { return Combo1[p - 1]; }

    // ---- The grid and its headings
    QLabel* ImgScheda = nullptr; // the bet-slip picture behind every control
    forms::ControlArray<QCheckBox> Check1{QStringLiteral("Check1")};             // 1..48
    forms::ControlArray<forms::ClickLabel> lblsegno{QStringLiteral("lblsegno")}; // 0..3
    forms::ControlArray<forms::TextBox> TxtPic{QStringLiteral("TxtPic")};        // 0..47
    forms::ControlArray<QLabel> Label4{QStringLiteral("Label4")};                // 0..11
    forms::ControlArray<QComboBox> Combo1{QStringLiteral("Combo1")};             // 0..11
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

  private:
    void createGrid(QWidget* client);
    void createCommands(QWidget* client);
    void createMenus();
};

} // namespace vendaro
