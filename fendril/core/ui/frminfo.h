#pragma once
// The information window " Info" and the product-line window "Prodotti della linea Tarvel" of
// Fendril, on the suite's side windows.

#include "sidewin/infoform.h"
#include "sidewin/promoform.h"

namespace fendril {

class frminfo : public sidewin::InfoForm {
    Q_OBJECT
  public:
    explicit frminfo(QWidget* mainWindow);
};

class frmpromo : public sidewin::PromoForm {
    Q_OBJECT
  public:
    frmpromo();
};

} // namespace fendril
