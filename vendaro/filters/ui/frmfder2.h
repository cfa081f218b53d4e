#pragma once
// The derived formulas window "Formule derivate": 455 rows, each a formula (the counts of "0",
// "1", "2" and "M" of a column) that can be ticked; with the filter on, a developed column passes
// only when its counts equal those of a ticked row. Every edit reaches the model at once.
//
// A count cell takes at most two digits: the first digit typed after entering the cell starts a
// new number and unticks the row, the second is appended, a third starts over. Ticking (the space
// bar or a mouse press in the "On" column) checks that the four counts add up to 12. Closing with
// no row ticked switches the filter off.
//
// Two computations over the winning-columns archive: "Top N" replaces the rows by the N formulas
// the archive had most often, ticked; "Traccia grafico" widens the window to its chart panel and
// shows the share of archive columns each ticked formula had, ten at a time, and the share they
// cover together. The formula table keeps the order the last computation left while the window
// stays open.

#include "filters/filterwindow.h"
#include "filters/formulas.h"
#include "vendaro/core/Module1.h"
#include "vendaro/filters/Percentages.h"

#include <QPixmap>

#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace charts {
class BarChart;
}
namespace forms {
class FlexGrid;
class MaskEdBox;
} // namespace forms

namespace vendaro {

class Frmbase;

class frmfder2 : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmfder2(Frmbase* main);

    // ---- Controls
    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check2 = nullptr; // the enable toggle
    forms::FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Command2 = nullptr; // "Traccia grafico"
    QGroupBox* Frame3 = nullptr;     // "Top N:"
    forms::MaskEdBox* msktopn = nullptr;
    QPushButton* Command4 = nullptr; // "Ca&lcola"
    QPushButton* Command3 = nullptr; // "C&ancella"
    QPushButton* Command6 = nullptr; // "?"
    QPushButton* Command1 = nullptr; // "&Chiudi"
    // The chart panel, on view while the window is widened.
    QGroupBox* Frame2 = nullptr;
    QLabel* Picture1 = nullptr;
    charts::BarChart* MSChart1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* Command5 = nullptr; // "&Nascondi"
    QLabel* Label6 = nullptr;        // the coverage

    // The formula table of this opening and the chart list of the last chart.
    const std::vector<filters::Formula>& formulas() const { return tab_form_; }
    const std::vector<ChartEntry>& chartList() const { return graf_tab_; }
    // Whether the chart panel is on view.
    bool widened() const;

    void Command4_Click(); // "Top N"
    void Command5_Click(); // "&Nascondi"

  protected:
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Grid_KeyPress(const QString& key);
    void Grid_KeyDown(int key, Qt::KeyboardModifiers shift);
    // Ticks or unticks `row` after the sum check.
    void toggle(int row);
    // Shows or removes the tick of `row` and stores it.
    void setOn(int row, bool on);
    // Rewrites the grid's row r from fder.
    void showRow(int r);
    // Shows entries p + 1 .. p + 10 of the chart list.
    void HScroll1_Change(int p);
    // Empties the ten bars, the coverage and the scroll bar.
    void clearChart();

    std::vector<filters::Formula> tab_form_;
    std::vector<ChartEntry> graf_tab_;
    int n_cifre_ = kNoDigits;
    int larg_base_ = 0; // the window's width at load, twips
    QPixmap tick_;      // "spun.bmp"
};

} // namespace vendaro
