#pragma once
// The progress window of the column list database: while the database is rebuilt from the
// current result, a bar shows the rows written so far. It does its work when it becomes active
// and unloads itself at the end; unlike the output gates' progress windows it opens no window
// after it.

#include "forms/form.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QTimer;

namespace corvane {

class frmbar : public forms::Form {
    Q_OBJECT
  public:
    explicit frmbar(QWidget* mainWindow);

    QProgressBar* bar() const { return ProgressBar3; }

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Timer1_Timer();

    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
    bool disabledMain_ = false;
    bool running_ = false;
    QProgressBar* ProgressBar3 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace corvane
