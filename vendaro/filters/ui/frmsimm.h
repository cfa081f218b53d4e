#pragma once
// The symmetries window "Simmetrie", twin of the parallels window: which counts of symmetries
// (positions i and 13 - i, i = 1..6, holding the same sign) a developed column may have, 0 to 6.
// It is shown modal, and so are its help and its chart frmstsim.

#include "vendaro/filters/ui/frmpar.h"

namespace vendaro {

class frmsimm : public frmpar {
    Q_OBJECT
  public:
    explicit frmsimm(Frmbase* main);
};

} // namespace vendaro
