#pragma once
// The sign distances history chart " Distanze storiche", opened by the sign distances window
// after its history: for each distance 1 to 12 and each sign, the whole percentage of the 12 gaps
// of every archive column that the distance takes.

#include "charts/chartwindow.h"

namespace corvane {

class frmstds : public charts::ChartWindow {
    Q_OBJECT
  public:
    explicit frmstds(QWidget* opener);

  protected:
    void fillChart() override;
};

} // namespace corvane
