#pragma once
// Corvane's main window: the hub from which every tool window is opened. It lives for the
// whole run of the program; leaving it ends the program.

#include "forms/form.h"

namespace corvane {

class Frmbase : public forms::MainForm {
    Q_OBJECT
public:
    explicit Frmbase(QWidget* parent = nullptr);

protected:
    // Runs once, when start-up loads the window without showing it.
    void Form_Load() override;
    // Runs each time the window becomes the active window of the program.
    void Form_Activate() override;
};

} // namespace corvane
