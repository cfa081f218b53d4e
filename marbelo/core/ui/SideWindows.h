#pragma once
// Marbelo's side windows, each opened by a menu of the main window and kept until it is closed:
// the help `Help` (six topics, each a page "man0.rtf" .. "man5.rtf" of the program folder), the
// information window `frminfo` (it keeps the main window disabled while it is open) and the
// product-line window `frmpromo`.

#include "sidewin/helpform.h"
#include "sidewin/infoform.h"
#include "sidewin/promoform.h"

namespace marbelo {

class Help : public sidewin::HelpForm {
    Q_OBJECT
  public:
    explicit Help(QWidget* mainWindow);
};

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

} // namespace marbelo
