#pragma once
// The points history chart of the OR window, twin of the AND window's.

#include "corvane/outputs/ui/frmstand.h"

namespace corvane {

class frmstor : public frmstand {
    Q_OBJECT
  public:
    frmstor(QWidget* opener, const forms::FlexGrid* grid);
};

} // namespace corvane
