#pragma once
// The product-line window "Prodotti della linea Tarvel": a tall picture presenting the programs of
// the line, scrolled by two picture buttons at the right edge; each press moves it to its end at
// once. It opens centred on the screen and disables no window.

#include "sidewin/promoform.h"

namespace vendaro {

class frmpromo : public sidewin::PromoForm {
    Q_OBJECT
  public:
    frmpromo();
};

} // namespace vendaro
