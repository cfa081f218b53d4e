#pragma once
// Vendaro's five points windows, one design: frmpti (AND filters), frmpti2 (OR filters),
// frmpti5 (sequences), frmpti3 (a band and sign of the consecutive signs) and frmpti4 (a sign over
// the whole column). Each edits one row of a model table of 14 entries: entry k + 1 admits the
// value k (0 to 12), entry 14 is the row's switch. Each time it becomes active it asks its opener
// which row and reshows it; a click stores the toggle at once into the row the opener points at
// then. When it loses the activation and when it unloads it lets the opener mark its controls.

#include "filters/pointswindow.h"
#include "vendaro/core/Module1.h"

#include <QString>

#include <functional>

namespace forms {
class FlexGrid;
}

namespace vendaro {

class PointsRow : public filters::PointsWindow {
    Q_OBJECT
  public:
    struct Design {
        QString name;
        int dxTw, dyTw;                          // offset from the opener
        bool switchInArray;                      // the switch is Check1(13), captioned "Off"/"On" and tinted
        std::function<int()> row;                // the row the opener points at (1 up)
        std::function<QString(int row)> caption; // the caption of a row
        std::function<Byte&(int row, int entry)> cell;
        std::function<void(int row)> markDeactivate; // marks the opener's controls
        std::function<void(int row)> markUnload;
    };
    PointsRow(QWidget* opener, Design design);

    // The row shown since the last activation, 0 before it.
    int shownRow() const { return row_; }

  protected:
    int cell(int i) const override;
    void setCell(int i, int value) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

  private:
    void paintToggle(int i);

    Design design_;
    int row_ = 0;
};

// The points windows of a filter grid: the row is the grid's current column - 5; leaving or
// closing the window colours the header of the column it was activated for light cyan while
// the row is on (the grid's current cell does not move). frmpti over ptiand_mat, frmpti2 over
// ptior_mat, frmpti5 over seq_pres.
enum class GridPoints { And, Or, Sequences };
PointsRow* grid_points(QWidget* opener, forms::FlexGrid* grid, GridPoints kind);
// frmpti3 over cons_ptifasce(idx_ptifasce + 1) and frmpti4 over cons_ptigen(idx_ptigen + 1);
// `mark(row, on)` paints the opener's button of a row (1 up).
PointsRow* band_points(QWidget* opener, std::function<void(int row, bool on)> mark);
PointsRow* sign_points(QWidget* opener, std::function<void(int row, bool on)> mark);

} // namespace vendaro
