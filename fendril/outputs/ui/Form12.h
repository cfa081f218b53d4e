#pragma once
// The options of the play report "Opzioni di stampa": the summary of the play, its developed
// rows, or both (one of the two always stays ticked). "&Stampa" hides the dialog and prints
// through the main window's Stampatabulato; the choices stay as left while the program runs.

#include "forms/form.h"

#include <QPointer>

class QCheckBox;
class QPushButton;

namespace fendril {

class Form2;

class Form12 : public forms::Form {
    Q_OBJECT
  public:
    explicit Form12(Form2* main);

    void Check1_Click();
    void Check2_Click();
    void Command1_Click(); // "&Stampa"
    void Command2_Click(); // "&Annulla"

    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

  private:
    QPointer<Form2> main_;
};

} // namespace fendril
