#pragma once
// The splash window shown once at start-up. A key press anywhere in it, or a click on the picture,
// closes it; when it unloads it shows the main window.

#include "forms/form.h"

#include <functional>

class QLabel;

namespace corvane {

class frmSplash : public forms::Form {
    Q_OBJECT
  public:
    // `onUnload` runs once, when the window unloads (start-up passes "show the main window").
    frmSplash(const QString& picturePath, std::function<void()> onUnload);

  protected:
    void Form_Unload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QLabel* imgLogo = nullptr;
    std::function<void()> onUnload_;
};

} // namespace corvane
