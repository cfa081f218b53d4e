#pragma once
// The presences history chart " Presenze storiche", opened by the presences window after its
// history: for each count 0 to 13 of a sign in a column, the whole percentage of the archive
// columns that hold the sign that many times, one series per sign.

#include "charts/chartwindow.h"

namespace corvane {

class frmstpr : public charts::ChartWindow {
    Q_OBJECT
  public:
    explicit frmstpr(QWidget* opener);

  protected:
    void fillChart() override;
};

} // namespace corvane
