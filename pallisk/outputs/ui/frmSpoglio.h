#pragma once
// The checking window "Spoglio": the six winning numbers, the jolly and the date of a draw; OK
// sorts the numbers, may add the draw to the archive, asks for a development file and opens the
// grid window with the score of every sestina, best first.

#include "forms/form.h"
#include "pallisk/outputs/Spoglio.h"

#include <QString>

#include <array>

class QComboBox;
class QPushButton;

namespace forms {
class TextBox;
}

namespace pallisk {

class frmMain;

class frmSpoglio : public forms::Form {
    Q_OBJECT
  public:
    explicit frmSpoglio(frmMain& main);
    ~frmSpoglio() override;

    // Box k (1..7); position p stands for number p + 1, -1 for no choice.
    QComboBox* casella(int k) const { return cmbSestina[static_cast<std::size_t>(k)]; }
    forms::TextBox* data() const { return mskDataEstr; }
    CaselleSpoglio caselle() const;

    void cmbSestina_GotFocus(int k);
    void cmbSestina_LostFocus(int k);
    void bOkSpoglio_Click();

  protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void rifiuta(int k); // a beep and the focus on box k
    bool aggiornaArchivio(const QDate& d, const CaselleSpoglio& c);

    frmMain& main_;
    std::array<QComboBox*, 8> cmbSestina{}; // 1..7
    forms::TextBox* mskDataEstr = nullptr;
    QPushButton* bOkSpoglio = nullptr;
    QPushButton* bCancellaSpoglio = nullptr;
    QPushButton* Command1 = nullptr;
    QString ultimoFile_; // the file dialog's default
};

// Shows the checking window, modal over the main window.
void mostraSpoglio(frmMain& main);

} // namespace pallisk
