#pragma once
// The information window " Info": who makes the program, its rights and where to ask for
// assistance, over a background picture. It keeps the main window disabled while it is open.

#include "sidewin/infoform.h"

namespace corvane {

class frminfo : public sidewin::InfoForm {
    Q_OBJECT
  public:
    explicit frminfo(QWidget* mainWindow);
};

} // namespace corvane
