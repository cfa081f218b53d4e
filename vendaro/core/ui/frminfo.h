#pragma once
// The information window " Info": the product's picture with the program's title and version,
// who makes it and where to ask for assistance. It keeps the main window disabled while it is
// open.

#include "sidewin/infoform.h"

namespace vendaro {

class frminfo : public sidewin::InfoForm {
    Q_OBJECT
  public:
    explicit frminfo(QWidget* mainWindow);
};

} // namespace vendaro
