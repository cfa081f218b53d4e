/*
 * Connects a window of point boxes to one filter of a grid: reads and writes follow the grid's
 * current column, while the header colouring uses the column remembered at the last activation.
 */
#include "corvane/filters/ui/GridPoints.h"

#include "corvane/filters/ui/MatchGrid.h"
#include "forms/flexgrid.h"

namespace corvane {

GridPoints::GridPoints(QWidget* filterWindow, forms::FlexGrid* grid, const Layout& layout, Cell cell)
    : filters::PointsWindow(filterWindow, {layout.name, layout.widthTw, layout.heightTw, 5600, -270, false}),
      grid_(grid), caption_(layout.caption), cell_(std::move(cell)) {}

// Column 6 gives 1 and column 25 gives 20; column 5 gives 0, which the callers take as nothing to
// show or store.
int GridPoints::filter() const {
    const int n = grid_->col() - kFirstFilterCol + 1;
    return n >= 1 && n <= 20 ? n : 0;
}

int GridPoints::cell(int i) const {
    const int n = filter();
    return n == 0 ? 0 : cell_(n, i + 1);
}

void GridPoints::setCell(int i, int value) {
    if (const int n = filter()) cell_(n, i + 1) = static_cast<Byte>(value);
}

// Works from col_ because the grid's current column may have moved on by the time of the call;
// before the first activation col_ is 0 and nothing is coloured.
void GridPoints::colourHeader() {
    if (col_ >= kFirstFilterCol) colour_header(grid_, col_, cell_(col_ - kFirstFilterCol + 1, 15) == 1);
}

void GridPoints::Form_Activate() {
    const int n = filter();
    if (n == 0) return;
    col_ = grid_->col();
    setWindowTitle(caption_ + QString::number(n));
    showRow();
}

void GridPoints::Form_Deactivate() {
    colourHeader();
}

void GridPoints::Form_Unload(bool& cancel) {
    (void)cancel;
    colourHeader();
}

} // namespace corvane
