#pragma once
// The statistics window " Statistiche" of the developed system: the presences of each sign at
// the 12 positions (a chart of whole percentages), the formulas of the developed columns (how
// many "0", "1", "2", "M" they hold, with the columns of each) and the historical yield (for each
// archive contest of the chosen years, the columns with 6, 5 and 4 right, the prizes won and the
// return after the cost). "Ca&lcola" runs what is ticked; "&Annulla" stops the run and "&Chiudi"
// or the close box close the window at the run's next look at its requests. The main window is
// disabled while the window is loaded.

#include "forms/eventloop.h"
#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace charts {
class BarChart;
}

namespace forms {
class FlexGrid;
class TextBox;
} // namespace forms

namespace vendaro {

class Frmbase;

class frmstat : public forms::Form {
    Q_OBJECT
  public:
    explicit frmstat(Frmbase* main);

    // True while "Ca&lcola" runs.
    bool computing() const { return running_; }
    // The chart's value at position p (1..12) for sign code s (1..4).
    int chartValue(int p, int s) const;

    QLabel* Label2 = nullptr;
    charts::BarChart* MSChart1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    forms::FlexGrid* Grid1 = nullptr; // the formulas
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command1 = nullptr; // "Ca&lcola"
    QPushButton* cmdabort = nullptr; // "&Annulla"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    QGroupBox* Frame3 = nullptr;
    forms::TextBox* Text2 = nullptr; // "Dal"
    QLabel* Label4 = nullptr;        // the year after it
    forms::TextBox* Text3 = nullptr; // "Al"
    QLabel* Label5 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label3 = nullptr;  // the date of the contest being read
    QLabel* Label10 = nullptr; // its number
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkpres = nullptr;
    QCheckBox* chkform = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* chkrend = nullptr;
    QCheckBox* chk6 = nullptr;
    QCheckBox* chk5 = nullptr;
    QCheckBox* chk4 = nullptr;
    QCheckBox* chkall = nullptr;
    forms::FlexGrid* Grid2 = nullptr; // the yield

    void Command1_Click();
    void cmdabort_Click();
    void Command2_Click();

  protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

  private:
    void createControls();
    void yearChange(forms::TextBox* box, QLabel* next);
    void chkall_Click();
    // The two computations; false when a request ended the run.
    bool columnStatistics();
    bool historicalYield();
    // Yields to the event loop when due, then tells whether the run goes on.
    bool checkpoint();
    bool requested() const { return stopReq_ || closeReq_; }

    QPointer<Frmbase> main_;
    bool running_ = false;
    bool stopReq_ = false;
    bool closeReq_ = false;
    forms::YieldTimer yield_;
};

// Sets the main window's opener of frmstat: the first use creates the window, every use shows it.
void connect_frmstat(Frmbase& main);
frmstat* frmstat_window();

} // namespace vendaro
