#pragma once
// The settings window "Opzioni": the colours of the two side menus, the start year of the archive
// statistics, the price of a sestina and the geometry of the bet-slip marks. It shows the model
// when it opens; "&Ok" writes the 15 rows of "sen8.ini" in one transaction, then the model, the
// side menus' colours and the working draw table follow; "&Annulla" and the close box write
// nothing. Modal, centred on the screen, opening on the slip tab.

#include "forms/form.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace forms {
class TabStrip;
class TextBox;
} // namespace forms

namespace pallisk {

class frmopt : public forms::Form {
    Q_OBJECT
  public:
    explicit frmopt(QWidget* owner);

    // What "&Ok" does after the rows and the model are written: the side menus take the colours,
    // the archive view of slot 7 closes and the working draw table is rebuilt. Each hook may
    // throw; its failure is shown and the others still run.
    static void setRicolora(std::function<void()> fn);
    static void setRicreaArchivio(std::function<void()> fn);

    // The OLE colour each colour box stands for (boxes 0..5: board upper, lower, text; the
    // development window's upper, lower, text).
    long colore(int box) const { return colori_[static_cast<std::size_t>(box)]; }
    void setColore(int box, long ole);

    void Command2_Click(); // "&Ok"
    void Command3_Click(); // "&Annulla"
    void Command4_Click(); // "&Default" of the slip tab
    void Command5_Click(); // "&Default" of the colours
    void colore_Click(int box);

    forms::TabStrip* SSTab1 = nullptr;
    std::array<QComboBox*, 6> cmbColor{}; // cmbColorFrom1, To1, Font1, From2, To2, Font2
    QPushButton* Command5 = nullptr;
    forms::TextBox* Text1 = nullptr; // price
    forms::TextBox* Text2 = nullptr; // start year
    forms::TextBox* Text3 = nullptr; // X
    forms::TextBox* Text4 = nullptr; // Y
    forms::TextBox* Text5 = nullptr; // horizontal distance
    forms::TextBox* Text6 = nullptr; // vertical distance
    forms::TextBox* Text7 = nullptr; // euro, never filled
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    // Hidden: rows 2, 3 and 9.
    QListWidget* File1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* chkteamsdef = nullptr;
    QCheckBox* Check1 = nullptr;

  protected:
    void Form_Activate() override;

  private:
    void Command1_Click();
    void gotFocus(forms::TextBox* box);
    void priceOrYear_Change(forms::TextBox* box);
    void slip_LostFocus(forms::TextBox* box, double min, double max, const QString& message);

    std::array<long, 6> colori_{};
    bool filled_ = false;
    bool filling_ = false;
    // The value each box held when it received the focus, rounded half to even.
    std::array<long long, 7> kept_{};
};

// Opens the settings window, modal; it is deleted when it closes.
frmopt* mostraOpzioni(QWidget* owner);

} // namespace pallisk
