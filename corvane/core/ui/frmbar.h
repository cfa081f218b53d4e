#pragma once
// The progress window of the column list database: while the database is rebuilt from the
// current result, a bar shows the rows written so far. It does its work when it becomes active
// and unloads itself at the end. The plain window opens no window after it; its twins in front
// of the outputs (frmbar2 to frmbar5) show their output window when they unload after a
// rebuild that succeeded. A rebuild that fails is reported, leaves stampa_ok as it was and gives
// the main window back.

#include "forms/form.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

namespace corvane {

class frmbar : public forms::Form {
    Q_OBJECT
  public:
    explicit frmbar(QWidget* mainWindow);

    // A twin in front of an output window.
    struct Twin {
        QString name;                // "frmbar2" ... "frmbar5"
        int widthTw = 3720;          // the window's width
        std::function<void()> shows; // shows the output window
        // After the rebuild the bar shows the number of columns, or its maximum when that is 0.
        bool fullWhenEmpty = false;
    };
    frmbar(QWidget* mainWindow, Twin twin);

    QProgressBar* bar() const { return ProgressBar3; }

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Timer1_Timer();

    void createControls(int widthTw, bool twin);

    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
    std::function<void()> shows_;
    bool fullWhenEmpty_ = false;
    bool disabledMain_ = false;
    bool running_ = false;
    bool built_ = false;
    QProgressBar* ProgressBar3 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace corvane
