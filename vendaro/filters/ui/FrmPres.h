#pragma once
// The presences window "Presenze": for each sign, how many of the 12 positions of a developed
// column may hold it (box c of a sign's column admits the count c, 0 to 12; box 13 is the sign's
// switch). The window keeps its values in the boxes: clicks, the toggle and the reset reach the
// model only when it closes. "Traccia grafico" counts the signs of every archive column and shows
// the chart frmstpr.

#include "vendaro/filters/ui/SignColumnsWindow.h"

#include <memory>

namespace vendaro {

class HistoryChart;

class FrmPres : public SignColumnsWindow {
    Q_OBJECT
  public:
    explicit FrmPres(Frmbase* main);
    ~FrmPres() override;

    // The chart window, null before the first history.
    HistoryChart* chart() const { return chart_.get(); }

  protected:
    Byte& cell(int s, int index) override;
    Byte& flag() override;
    void history() override;

  private:
    std::unique_ptr<HistoryChart> chart_;
};

} // namespace vendaro
