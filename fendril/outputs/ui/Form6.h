#pragma once
// The print-settings window "Impostazioni di stampa": the horizontal and vertical shift of
// everything printed on a slip and the mark symbol, kept in "stampa.dat" of the program folder
// (the horizontal shift stored negated). Opened modeless over the main window, which it disables
// until it closes.

#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/form.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace fendril {

class Form6 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent = nullptr);

    int symbol() const { return simbolo_; }

    void Command1_Click(); // "&Predefinito"
    void Command2_Click(); // "A&pplica"
    void Command3_Click(); // "&Esci"
    void Command4_Click(); // the next symbol
    // Leaving box 0 (X, Text1) or 1 (Y, Text2), or Enter in it.
    void TextLeft(int which);

    forms::TextBox* Text1 = nullptr;
    forms::TextBox* Text2 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    forms::ControlArray<QLabel> Picture1{QStringLiteral("Picture1")};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

  protected:
    void Form_Activate() override;

  private:
    void showSymbol(int s);
    std::string path() const;

    int simbolo_ = 0;
    QString remembered_[2];
};

} // namespace fendril
