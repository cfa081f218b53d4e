#pragma once
// The A4 report window " Stampa report": prints the report of the current system (the summary of
// the forecast and of every enabled filter, and optionally a range of the columns, four to a
// line) into a preview window or to the printer. Each print rebuilds the report database
// "stama4.mdb" from its template "stama4.bak" and runs the report template "repa4.rpt" over it.
// The window also shows the column list "stampa.mdb" in a grid, with a jump to a column, and the
// system's number of columns, reduction factor and cost.
//
// Modeless, made modal by hand: it disables the main window while it is loaded and gives the
// focus back to the main window's report button when it closes.

#include "corvane/core/Module1.h"
#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace dbgrid {
class QueryModel;
}
namespace forms {
class TextBox;
}

namespace corvane {

class Frmbase;

class frmprna4 : public forms::Form {
    Q_OBJECT
  public:
    explicit frmprna4(Frmbase* main);
    ~frmprna4() override;

    // The handlers, public so that tests run them as a click does. Command1_Click returns whether
    // a report was run (previewed, or printed after the printer dialog).
    bool Command1_Click();
    void Command6_Click();

    // The range and the jump as last accepted.
    Long col_da = 0;
    Long col_a = 0;
    Long col_vai = 0;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    dbgrid::QueryModel* Data1 = nullptr;
    QGroupBox* Frame4 = nullptr;     // "Vai a colonna"
    forms::TextBox* Text3 = nullptr; // the column to jump to
    QPushButton* Command6 = nullptr; // "&OK"
    QPushButton* Command5 = nullptr; // "<<"
    QPushButton* Command4 = nullptr; // ">>"
    QGroupBox* Frame1 = nullptr;     // "Opzioni"
    QCheckBox* Check1 = nullptr;     // "Prospetto"
    QCheckBox* Check2 = nullptr;     // "Colonne"
    QGroupBox* Frame3 = nullptr;     // "Stampa"
    QRadioButton* Option3 = nullptr; // "Anteprima"
    QRadioButton* Option4 = nullptr; // "Diretta"
    QGroupBox* Frame2 = nullptr;     // "Colonne"
    forms::TextBox* Text1 = nullptr; // "Da:"
    forms::TextBox* Text2 = nullptr; // "A:"
    QGroupBox* Frame7 = nullptr;     // "Dati sistema"
    QLabel* Label4 = nullptr;        // columns
    QLabel* Label8 = nullptr;        // reduction factor
    QLabel* Label3 = nullptr;        // cost
    QFrame* Shape1 = nullptr;
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command1 = nullptr; // "&Stampa"
    QPushButton* Command2 = nullptr; // "&Chiudi"

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    // Makes `row` the grid's current row, shown (at the top of the grid with `atTop`).
    void moveGrid(int row, bool atTop = false);
    // Shows the whole column list; false (after a message) when it cannot be read.
    bool bindGrid();
    void restoreRange();

    QPointer<Frmbase> main_;
};

// Registers the opener frmprna4 with the main window (what its report command and the progress
// window frmbar4 open). The window is created on first use and lives as long as the main window.
void connect_frmprna4(Frmbase& main);
// The window, null before the first opening.
frmprna4* frmprna4_window();

} // namespace corvane
