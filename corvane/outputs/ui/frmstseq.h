#pragma once
// The sequence history chart " Presenze storiche sequela n.", opened by the sequences window
// after its history: for each number of occurrences the current sequence can have in a column
// (0 to 13 divided by its length), the whole percentage of the archive columns that hold it that
// many times.

#include "charts/chartwindow.h"

#include <functional>

namespace corvane {

class frmstseq : public charts::ChartWindow {
    Q_OBJECT
  public:
    // `sequence` gives the number of the sequence shown, read when the window loads.
    frmstseq(QWidget* opener, std::function<int()> sequence);

  protected:
    QString captionAtLoad() const override;
    void fillChart() override;

  private:
    std::function<int()> sequence_;
};

} // namespace corvane
