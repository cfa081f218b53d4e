#pragma once
// The elaboration window "ELABORA": INIZIA commits the conditions, develops and conditions the
// columns, reduces them with the chosen guarantee (up to three passes) and shows the time, the
// reduction factor, the final columns and their price; ESCI, or the close box, stops a run and
// closes the window, which is destroyed with it.

#include "marbelo/core/ui/DialogFrame.h"

#include <chrono>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace marbelo {

class Form1;

// The text of a count as the window writes it: one leading blank for a value not negative.
QString strValore(std::int64_t v);
// The reduction factor's text ("#######.###": at most three decimals, the decimal separator
// always shown, no zero before it).
QString testoFattore(double fattrid);

class Form10 : public DialogFrame {
    Q_OBJECT
  public:
    explicit Form10(Form1* main);

    bool stopelab() const { return stopelab_; }
    bool running() const { return running_; }
    void cmdstartelab_Click();
    void cmdexitel_Click();

  protected:
    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;
    void activated() override;

  private:
    // Runs the run's steps; false when it stopped.
    bool elabora();
    bool stopped(int esito, const std::string& errore);
    void risultati(double secondi);

    Form1* form1_;
    QLabel* elabtime;
    QLabel* redfactor;
    QLabel* colfin;
    QLabel* prfin;
    QLabel* Label6;
    QCheckBox* chkshow;
    QPushButton* cmdstartelab;
    QPushButton* cmdexitel;
    bool stopelab_ = false;
    bool running_ = false;
    bool deleteAfterRun_ = false;
};

} // namespace marbelo
