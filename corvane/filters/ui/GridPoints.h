#pragma once
// The points window of a filter grid (the AND, OR and sequences windows) over one row of the
// model's points table (cell p + 1 allows p, cell 15 is the filter's On). Each time it becomes
// active it shows the filter of the grid's current column, captioned with its number; a click
// stores the toggle at once, into the filter of the grid's current column. When it loses the
// activation and when it unloads it colours the header of the column it showed from that
// filter's On (the header's text stays).

#include "corvane/core/Module1.h"
#include "filters/pointswindow.h"

#include <QString>

#include <functional>

namespace forms {
class FlexGrid;
}

namespace corvane {

class GridPoints : public filters::PointsWindow {
    Q_OBJECT
  public:
    struct Layout {
        QString name;
        QString caption; // followed by the filter number
        int widthTw, heightTw;
    };
    // cell(n, k): the points table's cell k of filter n.
    using Cell = std::function<Byte&(int n, int k)>;
    GridPoints(QWidget* filterWindow, forms::FlexGrid* grid, const Layout& layout, Cell cell);

    // The grid column it shows, 0 before its first activation.
    int column() const { return col_; }

  protected:
    int cell(int i) const override;
    void setCell(int i, int value) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

  private:
    // The filter of the grid's current column, 0 outside the filter columns.
    int filter() const;
    void colourHeader();

    forms::FlexGrid* grid_;
    QString caption_;
    Cell cell_;
    int col_ = 0;
};

} // namespace corvane
