#pragma once
// The two dialogs of admitted counts of number pairs, one design with two sets of names: Form9
// "SEGNI PARALLELI" (pairs x and x + 16) and frmsimm "SEGNI SIMMETRICI" (pairs summing to 33).
// Each count 0 to 4 has its box, the condition its " ABILITA"; every click written to the
// working set at once, and leaving with all counts admitted or none switches the condition off.

#include "marbelo/core/ui/DialogFrame.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace marbelo {

class Form1;

class Coppie : public CondizioneDialog {
    Q_OBJECT
  public:
    // The names of one of the two dialogs and the members it edits.
    struct Nomi {
        const char* form;
        const char* caption;
        const char* box;    // the count boxes <box>0 .. <box>4
        const char* enable; // the " ABILITA" box
        const char* ok;
        bool orange;
        Arr<Integer, 4> Condizioni::*ammessi;
        Integer Condizioni::*on;
    };
    Coppie(Form1* main, const Nomi& nomi);

    void nuovo() override;
    void caricato() override;

  protected:
    void activated() override;
    void Form_Deactivate() override;

  private:
    Nomi nomi_;
    std::array<QCheckBox*, 5> conta{};
    QCheckBox* abilita;
};

class Form9 : public Coppie {
    Q_OBJECT
  public:
    explicit Form9(Form1* main);
};

class frmsimm : public Coppie {
    Q_OBJECT
  public:
    explicit frmsimm(Form1* main);
};

} // namespace marbelo
