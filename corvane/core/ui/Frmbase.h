#pragma once
// Corvane's main window: the hub from which every tool window is opened. On it the user enters
// the 13 matches of a contest (teams, chosen signs, percentages of the chosen signs) and the
// contest number and date; it shows the size of the integral system and the reduction state,
// and carries the picture buttons and menus of every command. It lives for the whole run of the
// program; leaving it ends the program.
//
// The controls are public members named as the program has always named them: tool windows
// read and write some of them directly (the team pickers' texts, the sign labels, the
// percentage boxes, the counts, Text4 and Text5, Data1).
//
// Windows built elsewhere are connected through openers: one function per command (Commands.h),
// set once with setOpener(). A command without an opener is placed and enabled by its rule and
// opens nothing.

#include "corvane/core/Module1.h"
#include "corvane/core/ui/Commands.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "program/openers.h"

#include <QString>

#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace corvane {

class DataControl;
class DBCombo;

class Frmbase : public forms::MainForm, public program::MainCommands<Frmbase, Command> {
    Q_OBJECT
  public:
    explicit Frmbase(QWidget* parent = nullptr);
    ~Frmbase() override;

    // Openers of the windows and procedures built elsewhere (Commands.h), and the end of
    // the program: MainCommands.

    // ---- Public procedures
    // Tests the percentages of the 13 matches (each match's three boxes must add up to 100,
    // rounded half to even); on the first failure shows the message, unticks Checkpicc and
    // sets picc_on to 0. Returns whether every match passed.
    bool picc_scan();
    // Colours the 39 sign labels from pron: chosen yellow, not chosen light grey.
    void base_disp();
    // Shows n_int in Label7, n_doppie in Label8, n_triple in Label9, n_fissi in Label10; a new
    // caption of Label7 runs the count change (unless upd_lock is set).
    void disp_fdtcol();
    // Writes picc(m, s) into the 39 percentage boxes.
    void picc_disp();
    // The percentage-box rule for match m (1..13): boxes of unchosen signs disabled; with two
    // or three chosen signs the box of the last chosen one (in the order 1, X, 2) locked, the
    // others editable.
    void box_rule(int m);
    // Binds Data1 to the teams archive app_path + arc_sqd (password of the teams archives,
    // every team ordered by series and name) and refreshes it. An archive that cannot be
    // opened is reported with a message and leaves the pickers empty; returns false then.
    bool bind_teams();
    // Refreshes Data1 as it is bound, with the same message on failure.
    bool Data1_Refresh();

    // The sign label and the percentage box of match m (1..13) and sign s (1 "1", 2 "X", 3 "2").
    forms::ClickLabel* signLabel(int m, int s) const;
    forms::TextBox* percBox(int m, int s) const;
    // The team picker of match m (1..13), side 1 home or 2 away.
    DBCombo* teamPicker(int m, int side) const;
    // Text of a status bar panel (1 or 2).
    QString panelText(int panel) const;

    // ---- Form-level values
    bool picc_azzera = false; // while True a change of a box of a match clears that match's boxes
    double picc_max = 0;      // bound of the focused box 1 or X in a match with three signs
    Byte picc_prec = 0;       // the focused box's value at focus time, as a whole number

    // ---- Controls
    // Frame "Integrale": the counts.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label7 = nullptr;  // columns of the integral system
    QLabel* Label10 = nullptr; // F: matches with one sign
    QLabel* Label8 = nullptr;  // D: two signs
    QLabel* Label9 = nullptr;  // T: three signs
    // Contest number and date.
    forms::TextBox* Text4 = nullptr;
    forms::TextBox* Text5 = nullptr;
    // Teams.
    DataControl* Data1 = nullptr;
    forms::ControlArray<DBCombo> DBCombo1{QStringLiteral("DBCombo1")};
    forms::ControlArray<DBCombo> DBCombo2{QStringLiteral("DBCombo2")};
    forms::ControlArray<QLabel> Label17{QStringLiteral("Label17")};
    QPushButton* Command2 = nullptr; // "Cancella squadre"
    // Frame "Pronostico".
    QGroupBox* Frame2 = nullptr;
    forms::ControlArray<forms::ClickLabel> Label1{QStringLiteral("Label1")};
    forms::ControlArray<forms::ClickLabel> Label2{QStringLiteral("Label2")};
    forms::ControlArray<forms::ClickLabel> Label3{QStringLiteral("Label3")};
    QPushButton* Command3 = nullptr; // "Seleziona tutto"
    QPushButton* Command4 = nullptr; // "Cancella pronostico"
    // Frame "Picchetto %".
    QGroupBox* Frame3 = nullptr;
    forms::ControlArray<forms::TextBox> Text1{QStringLiteral("Text1")};
    forms::ControlArray<forms::TextBox> Text2{QStringLiteral("Text2")};
    forms::ControlArray<forms::TextBox> Text3{QStringLiteral("Text3")};
    QCheckBox* Checkpicc = nullptr;
    QPushButton* Command5 = nullptr; // "Cancella picchetto"
    // The command buttons.
    QPushButton* cmdnew = nullptr;
    QPushButton* cmdopen = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdcons = nullptr;
    QPushButton* cmddistc = nullptr;
    QPushButton* cmddists = nullptr;
    QPushButton* cmdand = nullptr;
    QPushButton* cmdor = nullptr;
    QPushButton* cmdform = nullptr;
    QPushButton* cmdint = nullptr;
    QPushButton* cmdpar = nullptr;
    QPushButton* cmdpicc = nullptr;
    QPushButton* cmdpres = nullptr;
    QPushButton* cmdseq = nullptr;
    QPushButton* cmdsimm = nullptr;
    QPushButton* cmdelab = nullptr;
    QPushButton* cmdprna4 = nullptr;
    QPushButton* cmdprnsc = nullptr;
    QPushButton* cmdfind = nullptr;
    QPushButton* cmdstat = nullptr;
    QPushButton* cmdauto = nullptr;
    QPushButton* cmdsqd = nullptr;
    QPushButton* cmdcol = nullptr;
    QPushButton* cmdmkcol = nullptr;
    forms::ClickLabel* lblexit = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The menu bar.
    QMenu* mnufile = nullptr;
    QAction* mnufilenuovo = nullptr;
    QAction* mnufileopen = nullptr;
    QAction* mnufilesave = nullptr;
    QAction* mnufileclose = nullptr;
    QMenu* mnucond = nullptr;
    QAction* mnucons = nullptr;
    QAction* mnudistc = nullptr;
    QAction* mnudists = nullptr;
    QMenu* mnucondfilt = nullptr;
    QAction* mnufiltand = nullptr;
    QAction* mnufiltor = nullptr;
    QAction* mnucondfder = nullptr;
    QAction* mnucondint = nullptr;
    QAction* mnucondpar = nullptr;
    QAction* mnucondpicc = nullptr;
    QAction* mnucondpres = nullptr;
    QAction* mnucondseq = nullptr;
    QAction* mnucondsim = nullptr;
    QAction* mnuelab = nullptr;
    QMenu* mnutools = nullptr;
    QMenu* mnutoolsprn = nullptr;
    QAction* mnuprnsheet = nullptr;
    QAction* mnuprncard = nullptr;
    QAction* mnutoolsfind = nullptr;
    QAction* mnutoolsstat = nullptr;
    QAction* mnutoolsmkcol = nullptr;
    QAction* mnutoolsauto = nullptr;
    QAction* mnutoolstm = nullptr;
    QAction* mnutoolscol = nullptr;
    QAction* mnutoolsopt = nullptr;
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
    void createForecastArea(QWidget* client);
    void createCommands(QWidget* client);
    void createMenus();
    void loadPictures();

    // Forecast, teams and percentages.
    void sign_MouseDown(int m, int s);
    void box_Change(int m, int s);
    void box_GotFocus(int m, int s);
    void box_LostFocus(int m, int s);
    void refuseBox(int m, int s);
    void setLabel7(const QString& caption);
    void Label7_Change();
    void Checkpicc_Click();
    void team_Click(int m, int side, int row);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Commands.
    void cmdelab_Click();
    // An output gate: the change test, the test for columns, then the target window, or its
    // progress window when the column list database is not current.
    void outputGate(const QString& changed, const QString& noColumns, Command target, Command progress);
    void cmdfind_Click();
    void cmdstat_Click();
    void cmdprnsc_Click();
    void cmdprna4_Click();
    void cmdmkcol_Click();
    void mnucond_Show();
    // Asks the exit question; Yes ends the program and returns true.
    bool exitQuestion();

    QWidget* client_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    bool ending_ = false;
    bool destroying_ = false;
};

} // namespace corvane
