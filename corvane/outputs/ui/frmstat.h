#pragma once
// The statistics window " Statistiche": on "Ca&lcola" it computes, over the developed columns of
// the current result, the presences of the signs at the 13 positions (a chart), the derived
// formulas (how many columns have each count of "1", "X" and "2") and the historical yield over
// a range of seasons of the winning-columns archive (per contest the 13s and 12s, the win and the
// win less the cost of the system). The computation yields to the event loop; "&Annulla" stops
// it and "&Chiudi" or the close box stop it and then close the window. The window disables the
// main window while it is loaded.

#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace charts {
class BarChart;
}

namespace forms {
class FlexGrid;
class TextBox;
} // namespace forms

namespace corvane {

class Frmbase;

class frmstat : public forms::Form {
    Q_OBJECT
  public:
    explicit frmstat(Frmbase* main);

    // True while "Ca&lcola" runs.
    bool computing() const { return running_; }
    // The chart's value at position i (1..13) for sign s (1 "1", 2 "X", 3 "2").
    int chartValue(int i, int s) const;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QLabel* Label2 = nullptr;
    charts::BarChart* MSChart1 = nullptr;
    QFrame* Image1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    forms::FlexGrid* grid1 = nullptr; // derived formulas
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command1 = nullptr; // "Ca&lcola"
    QPushButton* cmdabort = nullptr; // "&Annulla"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    QGroupBox* Frame3 = nullptr;
    QLabel* Label6 = nullptr;
    forms::TextBox* Text2 = nullptr; // first year of the first season
    QLabel* Label8 = nullptr;
    QLabel* Label4 = nullptr; // second year of the first season
    QLabel* Label7 = nullptr;
    forms::TextBox* Text3 = nullptr; // first year of the last season
    QLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr; // second year of the last season
    QGroupBox* Frame5 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label3 = nullptr; // the season being processed
    QLabel* Label12 = nullptr;
    QLabel* Label10 = nullptr; // the contest being processed
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkpres = nullptr;
    QCheckBox* chkform = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* chkrend = nullptr;
    QRadioButton* opt1312 = nullptr;
    QRadioButton* opt13 = nullptr;
    QRadioButton* opt12 = nullptr;
    QCheckBox* chkall = nullptr;
    forms::FlexGrid* grid2 = nullptr; // yield per contest

    // ---- Handlers
    void Command1_Click();
    void cmdabort_Click();
    void Command2_Click();

  protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

  private:
    void createControls();
    void createChart();
    void Text2_Change();
    void Text3_Change();
    void chkall_Click();
    // Runs the two passes; false when a request ended the computation early.
    bool firstPass();
    bool secondPass();
    // Yields to the event loop, then tells whether a stop or close request ends the computation.
    bool yieldAndCheck();
    bool requested() const { return stopReq_ || closeReq_; }

    QPointer<Frmbase> main_;
    bool running_ = false;
    bool stopReq_ = false;
    bool closeReq_ = false;
};

// Sets the main window's opener of frmstat: the first use creates the window, every use shows
// it.
void connect_frmstat(Frmbase& main);
// The window made by the opener, or null before its first use.
frmstat* frmstat_window();

} // namespace corvane
