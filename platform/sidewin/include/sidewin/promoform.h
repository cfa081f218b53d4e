#pragma once
// The product-line window "Prodotti della linea Tarvel": a picture taller than the window,
// "promo.svg" of the program folder, presenting the programs of the line, and two picture
// buttons at the right edge. The upper one (Command1) moves the picture down in steps of 20 twips
// while its top is above -15 (back to the start), the lower one (Command2, the default button,
// pressed by Enter) moves it up while its top is below -5800 (to the end); each press runs its
// moves to the end. Every opening starts centred on the screen with the picture at its start. It
// disables no window.

#include "forms/form.h"

class QLabel;
class QPushButton;

namespace sidewin {

class PromoForm : public forms::Form {
    Q_OBJECT
  public:
    // `slide` repaints the picture after every step, so that it is seen to move; otherwise it is
    // drawn once at the end of the press.
    PromoForm(const std::string& programFolder, bool slide);

    // Top of the picture in twips (-150 when the window opens).
    int image1TopTw() const { return topTw_; }

    void Command1_Click();
    void Command2_Click();

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void moveImage(int topTw);
    void stepped();

    bool slide_;
    QLabel* Image1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    int topTw_ = 0;
};

} // namespace sidewin
