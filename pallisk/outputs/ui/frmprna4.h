#pragma once
// The sheet report window " Stampa report": prints the summary of the system (played and fixed
// numbers, every condition's bounds, the section groups, the guarantee, the count and the cost)
// and, optionally, the sestine of a range four to a line. Each "&Stampa" copies the template
// "stama4.ris" over the report database "stama4.mdb", writes the lines into its table prospetto
// and runs "repa4.rpt" over it into the preview window or to the printer.
//
// With a development file the summary comes from a system file ".se8" the user chooses, read into
// a model of its own: the system on the board and the development on screen stay as they are.

#include "pallisk/outputs/ui/FinestraStampa.h"

class QCheckBox;
class QRadioButton;

namespace pallisk {

class frmprna4 : public FinestraStampa {
    Q_OBJECT
  public:
    explicit frmprna4(QWidget* owner);

    // Runs the report; true when it was previewed or printed.
    bool Command1_Click();
    void Command2_Click();

    // The ".se8" chooser of a development file's summary (the test sets its answer through the
    // dialog gateway).
    dialogs::FileDialog Dialog1;

    QCheckBox* Check1 = nullptr;     // "Prospetto"
    QCheckBox* Check2 = nullptr;     // "Colonne"
    QRadioButton* Option3 = nullptr; // "Anteprima"
    QRadioButton* Option4 = nullptr; // "Diretta"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    void Form_Load() override;

  private:
    void abilita(bool on);
};

// Opens the sheet report window over `owner` on the source `s`, modal; deleted when it closes.
frmprna4* mostraReport(QWidget* owner, const SorgenteStampa& s);

} // namespace pallisk
