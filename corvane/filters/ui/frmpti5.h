#pragma once
// The points window of a sequence, "Presenze seq. n." and its number: toggle c allows c
// occurrences of the sequence of the sequences grid's current column, "On" switches the
// sequence's test on. Each time it becomes active it shows the sequence of the grid's current
// column; each time it is left or closed it repaints that sequence's header.

#include "filters/pointswindow.h"

namespace corvane {

class frmseq;

class frmpti5 : public filters::PointsWindow {
    Q_OBJECT
  public:
    explicit frmpti5(frmseq* sequences);

    // The sequence it shows.
    int sequence() const { return n_; }

  protected:
    int cell(int i) const override;
    void setCell(int i, int value) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

  private:
    frmseq* sequences_;
    int n_ = 1;
};

} // namespace corvane
