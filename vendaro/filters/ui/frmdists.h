#pragma once
// The sign-distances window "Distanze segni": for each sign, which distances may separate two
// consecutive occurrences of it in a developed column (box d of a sign's column admits the
// distance d, 1 to 11; box 12 is the sign's switch). Every click reaches the model at once.
// "Traccia grafico" adds up, over the archive columns, d for every two consecutive equal signs d
// positions apart and shows the chart frmstds.

#include "vendaro/filters/ui/SignColumnsWindow.h"

#include <memory>

namespace vendaro {

class HistoryChart;

class frmdists : public SignColumnsWindow {
    Q_OBJECT
  public:
    explicit frmdists(Frmbase* main);
    ~frmdists() override;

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
