#pragma once
// The product-line window "Prodotti della linea Tarvel": a tall picture presenting the programs of
// the line, slid by two picture buttons at the right edge straight to its start or its end. It
// opens centred on the screen and disables no window.

#include "sidewin/promoform.h"

namespace pallisk {

class frmpromo : public sidewin::PromoForm {
    Q_OBJECT
  public:
    frmpromo();
};

} // namespace pallisk
