#pragma once
// The information window " Info": who makes the program, its rights and where to ask for
// assistance, over a background picture. It keeps the main window disabled while it is open.

#include "forms/form.h"

#include <QPointer>

namespace corvane {

class frminfo : public forms::Form {
    Q_OBJECT
  public:
    explicit frminfo(QWidget* mainWindow);

  protected:
    void Form_Load() override;

  private:
    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
};

} // namespace corvane
