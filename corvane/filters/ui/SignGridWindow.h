#pragma once
// What the AND and OR filters windows share: the grid of the twenty filters over the 13 matches,
// where a cell takes one or two signs typed on it, the points window, "Col. &Base", the history of
// the current filter's points, the enable box and the frame's buttons, in a column right of the
// grid.
//
// Typing: a cell that becomes current, and the window when it is activated, start the typing
// state again, so the first sign typed replaces the cell, the next is appended, the third
// replaces it again. Delete (without Shift, Ctrl or Alt) empties the cell and its model slots at
// once; the other signs reach the model when the window closes, which stores the whole grid. A
// double click on the grid opens the points window, as "&Punti" does.

#include "corvane/core/Module1.h"
#include "corvane/filters/SignFilters.h"
#include "filters/filterwindow.h"

#include <QPointer>
#include <QString>

#include <array>
#include <string>

class QCheckBox;
class QFrame;
class QPushButton;

namespace forms {
class FlexGrid;
}

namespace corvane {

class Frmbase;
class GridPoints;

class SignGridWindow : public filters::FilterWindow {
    Q_OBJECT
  public:
    ~SignGridWindow() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    forms::FlexGrid* Grid1 = nullptr;
    QCheckBox* Check1 = nullptr;     // "Abilita"
    QPushButton* Command3 = nullptr; // "&Punti"
    QPushButton* Command4 = nullptr; // "Col. &Base"
    QPushButton* Command5 = nullptr; // "Traccia grafico"
    QPushButton* Command1 = nullptr; // "C&ancella"
    QPushButton* Command8 = nullptr; // "?"
    QPushButton* Command2 = nullptr; // "&Chiudi"
    QFrame* Shape1 = nullptr;        // frames the column of buttons

    // The points window, null before it is first shown.
    GridPoints* points() const;
    // The typing state of the current cell.
    int typingState() const { return typing_; }

    void Command3_Click(); // "&Punti"
    void Command4_Click(); // "Col. &Base"

  protected:
    // What the twins differ in.
    struct Twin {
        QString window;
        int widthTw, heightTw;
        int gridHeightTw; // the grid's height; the buttons stand in a column of the same height
        QString pointsWindow, pointsCaption;
        int pointsWidthTw, pointsHeightTw;
        SignFilters (*filters)(Module1&);
    };
    SignGridWindow(Frmbase* main, const Twin& twin);

    SignFilters filters() const { return twin_.filters(model()); }
    // The cells as the grid shows them.
    GridCells cells() const;
    // The cells of the current filter's column (index 1..13), for the history.
    std::array<std::string, 14> currentColumn() const;
    // The history of the current filter's points over the archive; returns st_ncol.
    Long countPoints() const;

    void fillControls() override;
    void resetSettings() override;
    void Form_Activate() override;

  private:
    Twin twin_;
    Frmbase* main_;
    QPointer<GridPoints> points_;
    int typing_ = kEntered;
};

} // namespace corvane
