#pragma once
// "STAMPA": counts the columns of "last.tpr" when it opens, proposes the range of the first 999
// (moved only with its spin buttons) and lists the range on screen; the doors to printing on
// sheet and on bet slips. Created at each opening and destroyed by ESCI or its close box.

#include "marbelo/core/ui/DialogFrame.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace marbelo {

class Form1;

inline constexpr const char* kMsgStampaCambiato =
    "Il sistema è stato cambiato; prima di stamparlo è necessaria una nuova elaborazione.";
inline constexpr const char* kMsgStampaIncompleto =
    "Prima della stampa è necessaria una elaborazione completa del sistema.";
inline constexpr const char* kMsgSchermo999 =
    "L'intervallo di stampa su schermo non puo' eccedere le 999 colonne.";

class Form12 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form12(Form1* main);

    void cmdscreen_Click();
    void cmdcard_Click();
    void cmdexprint_Click();
    // What SU FOGLIO and SU SCHEDA open (each window sets its own).
    static void setSheetOpener(std::function<void(Form12*)> fn);
    static void setCardOpener(std::function<void(Form12*)> fn);

  protected:
    void Form_Load() override;

  private:
    // The refusal of an output of the columns, shown; false when there is none.
    bool rifiuta();
    void scriviIntervallo();
    void passo(bool ultima, bool up);

    QListWidget* List1;
    QLabel* Label2;
    forms::TextBox* Text1;
    forms::TextBox* Text2;
    QPushButton* cmdscreen;
    QPushButton* cmdsheet;
    QPushButton* cmdcard;
    QPushButton* cmdexprint;
};

} // namespace marbelo
