#pragma once
// The random choice "Scelta casuale": how many numbers to draw and the range they come from. "&OK"
// clears the board and the conditions and marks the drawn numbers on the board in draw order;
// "&Cancella" closes the window and leaves the board as it was. It opens modal, centred on the
// board; a refused value is put back (or emptied) without a message and keeps the focus.

#include "forms/form.h"

class QPushButton;

namespace forms {
class MaskEdBox;
}

namespace pallisk {

class frmCasuale : public forms::Form {
    Q_OBJECT
  public:
    explicit frmCasuale(QWidget* owner);

    forms::MaskEdBox* mskCasuali = nullptr;
    forms::MaskEdBox* mskMinCasuale = nullptr;
    forms::MaskEdBox* mskMaxCasuale = nullptr;
    QPushButton* bOkCasuale = nullptr;
    QPushButton* bCancellaCasuale = nullptr;

    void mskCasuali_LostFocus();
    void mskMinCasuale_LostFocus();
    void mskMaxCasuale_LostFocus();
    void bOkCasuale_Click();
    void bCancellaCasuale_Click();

  protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void setRangeEnabled(bool on);
    int count() const;
    int low() const;
    int high() const;

    QWidget* owner_;
};

// Opens the random choice over `owner` (the board), modal; it is deleted when it closes.
frmCasuale* mostraCasuale(QWidget* owner);

} // namespace pallisk
