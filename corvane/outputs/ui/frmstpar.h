#pragma once
// The parallels history chart " Paralleli storici", opened by the parallels window after its
// history: for each count 0 to 6, the whole percentage of the archive columns that have it. Its
// twin frmstsim shows the symmetries the same way.

#include "charts/chartwindow.h"

namespace corvane {

class frmstpar : public charts::ChartWindow {
    Q_OBJECT
  public:
    explicit frmstpar(QWidget* opener);

  protected:
    frmstpar(QWidget* opener, charts::ChartLayout layout);
    void fillChart() override;
};

} // namespace corvane
