#pragma once
// The symmetries history chart " Simmetrie storiche", twin of the parallels chart, opened by the
// symmetries window after its history.

#include "corvane/outputs/ui/frmstpar.h"

namespace corvane {

class frmstsim : public frmstpar {
    Q_OBJECT
  public:
    explicit frmstsim(QWidget* opener);
};

} // namespace corvane
