#pragma once
// What Vendaro's AND and OR filters windows share: the grid of the twenty filters over the 12
// positions, where a cell takes up to three signs typed on it, the points window, "Col. &Base",
// the history of the current filter's points, the enable toggle and the frame's buttons in a
// column right of the grid.
//
// Typing: a cell that becomes current, and the window when it is activated, start the typing
// state again, so the first sign typed replaces the cell, the next two are appended, a fourth
// starts the cell again. Delete (without Shift, Ctrl or Alt) empties the cell and its model slots
// at once; the other signs reach the model when the window closes, which stores the whole grid.
// A double click on the grid opens the points window, as "&Punti" does.

#include "filters/filterwindow.h"
#include "vendaro/core/Module1.h"
#include "vendaro/filters/History.h"
#include "vendaro/filters/SignFilters.h"

#include <QPointer>
#include <QString>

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

// The first filter column of the grid: filter f stands in column f + 5.
inline constexpr int kFirstFilterCol = 6;

class SignGridWindow : public filters::FilterWindow {
    Q_OBJECT
  public:
    ~SignGridWindow() override;

    // ---- Controls
    QFrame* SSPanel1 = nullptr;
    QGroupBox* Frame1 = nullptr; // holds the grid and the buttons
    forms::FlexGrid* Grid1 = nullptr;
    QCheckBox* Check1 = nullptr;        // the enable toggle
    QPushButton* Command3 = nullptr;    // "&Punti"
    QPushButton* Command4 = nullptr;    // "Col. &Base"
    QPushButton* Command1 = nullptr;    // "C&ancella"
    QPushButton* Command2 = nullptr;    // "&Chiudi"
    QPushButton* help = nullptr;        // "?"
    QPushButton* chartButton = nullptr; // "Traccia grafico"

    // The points window, null while it is not loaded; the chart window, null before a history.
    PointsRow* points() const;
    HistoryChart* chart() const { return chart_.get(); }
    // The typing state of the current cell.
    int typingState() const { return typing_; }
    // The filter of the grid's current column.
    int currentFilter() const;

    void Command3_Click(); // "&Punti"
    void Command4_Click(); // "Col. &Base"

  protected:
    // What the twins differ in.
    struct Twin {
        QString window;
        int heightTw;                // outer height (the AND window holds its links below)
        QString helpName, chartName; // the names of "?" and "Traccia grafico"
        QString pointsWindow;        // frmpti or frmpti2
        QString chartWindow;         // frmstand or frmstor
        SignFilters (*filters)(Module1&);
    };
    SignGridWindow(Frmbase* main, const Twin& twin);

    SignFilters filters() const { return twin_.filters(model()); }
    // The cells as the grid shows them, typed signs not yet stored included.
    GridCells cells() const;

    void fillControls() override;
    void resetSettings() override;
    void Form_Activate() override;
    void history() override;

  private:
    void showHeader(int f);

    Twin twin_;
    Frmbase* main_;
    QPointer<PointsRow> points_;
    std::unique_ptr<HistoryChart> chart_;
    int typing_ = kEntered;
};

// Light cyan, the colour of the chosen signs and of the headers of the filters that are on.
QColor light_cyan();

// The grid of twenty filters or sequences over the 12 positions, 13 rows and 26 columns: column
// 0 the teams, 1 to 4 the signs of the base, 5 the match, then the filters `columnTw` wide.
forms::FlexGrid* position_grid(QWidget* parent, int leftTw, int topTw, int widthTw, int heightTw,
                               int columnTw);
// Its fixed columns: "Squadre" with the team of each position in the main window, the base's
// chosen signs on light cyan under "*", the match number on its two positions (after a blank
// where `blankBeforeMatch`).
void fill_positions(forms::FlexGrid* grid, const Frmbase* main, bool blankBeforeMatch);

} // namespace vendaro
