#pragma once
// The product-line window "Prodotti della linea Tarvel": a tall picture presenting the programs of
// the line, scrolled by two picture buttons at the right edge. It opens centred on the screen and
// disables no window.

#include "forms/form.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace corvane {

class frmpromo : public forms::Form {
    Q_OBJECT
  public:
    frmpromo();

    // Top of the picture in twips (-150 when the window opens).
    int image1TopTw() const { return topTw_; }

    void Command1_Click();
    void Command2_Click();

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void moveImage(int topTw);

    QLabel* Image1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    int topTw_ = -150;
};

} // namespace corvane
