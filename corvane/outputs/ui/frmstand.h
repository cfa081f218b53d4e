#pragma once
// The points history chart of the AND window, " Punti storici filtro n." with n the filter of the
// window's current grid column: for each score 0 to 13, the whole percentage of the archive
// columns that score it against the filter's cells. Enter closes it. Its twin frmstor serves the
// OR window.

#include "charts/chartwindow.h"

namespace forms {
class FlexGrid;
}

namespace corvane {

class frmstand : public charts::ChartWindow {
    Q_OBJECT
  public:
    // `grid` is the opener's grid, whose current column names the filter.
    frmstand(QWidget* opener, const forms::FlexGrid* grid);

  protected:
    frmstand(QWidget* opener, const forms::FlexGrid* grid, charts::ChartLayout layout);
    // The explanatory text both charts show.
    static QString pointsLabel();
    void fillChart() override;
    QString captionAtLoad() const override;

  private:
    const forms::FlexGrid* grid_;
};

} // namespace corvane
