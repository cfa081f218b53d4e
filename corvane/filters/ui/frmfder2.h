#pragma once
// The derived formulas window "Formule derivate": up to 105 formulas (numbers of "1", "X" and
// "2" summing to 13), of which the ones switched on are those a developed column may have. Two
// computations over the winning-columns archive: "Traccia grafico" shows, in a chart panel the
// window widens to, the share of archive columns each formula switched on had and the share they
// cover together; "Top N" replaces the list with the N formulas the archive had most often.
//
// A number cell takes at most two digits: the first digit typed after entering the cell starts a
// new number, the second is appended, a third starts over. Any change of a formula's numbers
// switches it off; switching it on (a click or the space bar in the "On" column) checks that the
// numbers sum to 13. Closing with no formula on clears "Abilita".

#include "corvane/core/Module1.h"
#include "corvane/filters/History.h"
#include "filters/filterwindow.h"
#include "filters/formulas.h"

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

namespace corvane {

class Frmbase;

class frmfder2 : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmfder2(Frmbase* main);

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    forms::FlexGrid* MSFlexGrid1 = nullptr;
    QCheckBox* Check2 = nullptr; // "Abilita"
    QGroupBox* Frame1 = nullptr; // "Top N:"
    forms::MaskEdBox* msktopn = nullptr;
    QPushButton* Command4 = nullptr; // "Ca&lcola"
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command2 = nullptr; // "Traccia grafico"
    QPushButton* Command3 = nullptr; // "C&ancella"
    QPushButton* Command1 = nullptr; // "&Chiudi"
    // The chart panel, shown while the window is widened.
    QFrame* SSPanel3 = nullptr;
    QLabel* Picture1 = nullptr;
    charts::BarChart* MSChart1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label6 = nullptr;        // the coverage
    QPushButton* Command5 = nullptr; // "&Nascondi"

    // The formula table of this opening, in the order the last computation left.
    const std::vector<FormulaCount>& formulas() const { return fder_tab_; }
    // Whether the chart panel shows.
    bool widened() const;

    // "Top N".
    void Command4_Click();
    // "&Nascondi".
    void Command5_Click();

  protected:
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    struct Graphed {
        int row;
        Long count;
    };
    void Grid_KeyPress(const QString& key);
    void Grid_KeyDown(int key, Qt::KeyboardModifiers shift);
    // Switches the formula of `row` on or off after the sum check.
    void toggle(int row);
    // Shows or removes the tick of `row` and stores its "On" field.
    void setOn(int row, bool on);
    // Shows entries p + 1 .. p + 10 of the graphed formulas in the chart.
    void HScroll1_Change(int p);
    // Empties the ten chart points, the coverage and the scroll bar.
    void clearChart();
    // Counts the archive into the formula table; the archive's columns, or -1 when it cannot be
    // read (reported).
    Long countArchive();

    std::vector<FormulaCount> fder_tab_;
    std::vector<Graphed> fder_graf_;
    int digits_ = filters::kCountEntered; // the digits typed in the current cell since entering it
    int loadWidthTw_ = 0;                 // the window's width when it loaded
    QPixmap tick_;                        // "spun.bmp"
};

} // namespace corvane
