#pragma once
// The wait window: a borderless square, centred on the screen and out of the task bar, that tells
// the user long work is running. Over its background picture the animation "tarvellogo.avi"
// glides back and forth, moved 10 twips every 200 ms. Its opener chooses the mode before showing
// it: with the model's soloAnimazione only the animation shows; otherwise the progress bar barWait
// and "&Annulla" show too. "&Annulla" (also Esc) stops the animation and sets annullaAttesa; the
// work, running in the opener's loop, reads it after each unit and stops. The opener unloads the
// window at the end, which clears soloAnimazione. While it is open it keeps itself in front.

#include "forms/form.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace forms {
class Animation;
}

namespace pallisk {

class frmWait : public forms::Form {
    Q_OBJECT
  public:
    frmWait();

    // What an opener does: shows the window modeless, loading it first (which takes the mode).
    void mostra();
    // Progress 0..100; fractions are kept and shown whole.
    void setProgress(double value);
    double progress() const { return progress_; }

    // The animation's left edge in twips, and its direction (-1 left, +1 right).
    int animationLeftTw() const { return leftTw_; }
    int direction() const { return direction_; }
    bool progressMode() const;

    // One tick of Timer1.
    void Timer1_Timer();
    void cmdClose_Click();

  protected:
    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void placeAnimation();

    QLabel* Image1 = nullptr;
    forms::Animation* Animation1 = nullptr;
    QProgressBar* barWait = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* Timer1 = nullptr;
    int leftTw_ = 1250;
    int topTw_ = 1700;
    int direction_ = -1;
    double progress_ = 0;
};

// The program's one wait window, made on first use.
frmWait& waitWindow();
// Unloads the wait window when it is loaded; nothing otherwise.
void chiudiAttesa();
// Deletes the wait window (the end of a run).
void destroyWaitWindow();

} // namespace pallisk
