#pragma once
// The about box "Pallisk Info": the program's picture with its credits and where to ask for
// assistance. It opens modal, centred on the main window, and closes with its close box.

#include "forms/form.h"

#include <QPointer>

namespace pallisk {

class frmAbout : public forms::Form {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* mainWindow);

  protected:
    void Form_Load() override;

  private:
    QPointer<QWidget> main_;
};

} // namespace pallisk
