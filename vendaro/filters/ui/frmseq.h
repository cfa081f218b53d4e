#pragma once
// The sequences window " Sequele": up to 20 runs of 1 to 12 signs "0", "1", "2", "M", each written
// down a column of the grid beside the 12 positions, and for each the numbers of its presences a
// developed column may hold (set in the points window frmpti5, "Presenze seq. n." and the
// sequence's number, opened by "&Presenze" or a double click). A sign ("m" stands for "M") is
// taken in the first row or below another sign only, and Delete clears only a sequence's last
// sign, so every sequence is one unbroken run from row 1. The header of a sequence is light cyan
// while its switch is on.
//
// Reset: every sequence, its counts and switch and the enable flag to 0. Closing: the switch of a
// sequence that admits no count or holds no sign is cleared, then the enable flag when no
// sequence is left on. "Traccia grafico" counts the presences of the current column's sequence
// in every archive column and shows frmstseq; an empty sequence is refused.

#include "filters/filterwindow.h"
#include "vendaro/core/Module1.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace forms {
class FlexGrid;
}

namespace vendaro {

class Frmbase;
class HistoryChart;
class PointsRow;

class frmseq : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmseq(Frmbase* main);
    ~frmseq() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    forms::FlexGrid* Grid1 = nullptr;
    QCheckBox* chkattivo = nullptr;  // the enable toggle
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command5 = nullptr; // "Traccia grafico"
    QPushButton* Command3 = nullptr; // "&Presenze"
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command2 = nullptr; // "&Chiudi"

    // The sequence of the grid's current column (1..20), 0 outside them.
    int currentSequence() const;
    // The points window frmpti5, null while it is not loaded; the chart, null before a history.
    PointsRow* points() const;
    HistoryChart* chart() const { return chart_.get(); }

    void Command3_Click();
    void Grid1_KeyPress(const QString& key);
    void Grid1_KeyDown(int key, Qt::KeyboardModifiers shift);

  protected:
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;

  private:
    void showHeader(int s);

    Frmbase* main_;
    QPointer<PointsRow> points_;
    std::unique_ptr<HistoryChart> chart_;
};

} // namespace vendaro
