#pragma once
// The sequences filter window " Sequele": up to 20 short runs of signs, each written down a
// column of the grid beside the 13 matches, and for each the numbers of its occurrences a
// developed column may hold (set in the points window frmpti5, "Presenze seq. n." and the
// sequence's number, opened by "&Presenze" or a double click). A sign is typed in the row below the
// sequence's last sign only, and only its last sign can be deleted, so every sequence is one unbroken run
// from match 1. The header of a sequence is light cyan while its "On" is set.
//
// Reset: every sequence, its counts and "On" and the enable flag to 0. Closing: the "On" of a
// sequence that allows no count or holds no sign is cleared, then the enable flag when no
// sequence is left on. "Traccia grafico" counts the occurrences of the current column's sequence
// in every archive column and shows frmstseq.

#include "corvane/core/Module1.h"
#include "filters/filterwindow.h"

#include <memory>

class QCheckBox;
class QFrame;
class QPushButton;

namespace forms {
class FlexGrid;
}

namespace corvane {

class Frmbase;
class GridPoints;
class frmstseq;

class frmseq : public filters::FilterWindow {
    Q_OBJECT
  public:
    explicit frmseq(Frmbase* main);
    ~frmseq() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    forms::FlexGrid* Grid1 = nullptr;
    QCheckBox* Check1 = nullptr;     // "&Abilita"
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command5 = nullptr; // "Traccia grafico"
    QPushButton* Command3 = nullptr; // "&Presenze"
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    QFrame* Shape1 = nullptr;

    // The sequence of the grid's current column (1..20).
    int currentSequence() const;
    // The header of sequence n: light cyan while its "On" is set, else the button face.
    void paintHeader(int n);

    // The points window frmpti5 of the sequence of the grid's current column.
    GridPoints* points() const { return points_.get(); }
    // The chart window, null before the first history.
    frmstseq* chart() const { return chart_.get(); }

    void Command3_Click();

  protected:
    void resetSettings() override;
    void fillControls() override;
    bool settle() override;
    void history() override;

  private:
    void Grid1_KeyPress(const QString& key);
    void Grid1_KeyDown(int key, Qt::KeyboardModifiers shift);

    Frmbase* main_;
    std::unique_ptr<GridPoints> points_;
    std::unique_ptr<frmstseq> chart_;
};

} // namespace corvane
