#pragma once
// The symmetries filter window "Simmetrie", twin of the parallels window: which counts of
// symmetries (pairs of matches i and 14 - i, i = 1..6, carrying the same sign) a developed column
// may have, 0 to 6. "Traccia grafico" shows frmstsim.

#include "corvane/filters/ui/frmpar.h"

namespace corvane {

class frmstsim;

class frmsimm : public frmpar {
    Q_OBJECT
  public:
    explicit frmsimm(Frmbase* main);
    ~frmsimm() override;

    frmstpar* chart() const override;

  protected:
    void history() override;

  private:
    std::unique_ptr<frmstsim> chart_;
};

} // namespace corvane
