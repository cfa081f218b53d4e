#pragma once
// The slip window " Stampa schedine": prints a range of sestine onto the game's bet slips, five a
// slip, a mark over the box of every number, each slip a print job of its own on the printer
// chosen once per command. "Tutte" prints the whole range; "Schedina singola" one slip a press,
// the button reading "S&ucc." while slips remain; "&Ripeti" prints the last slip again; "&Imposta"
// opens the settings, whose slip geometry the next print uses.

#include "pallisk/outputs/Schedine.h"
#include "pallisk/outputs/ui/FinestraStampa.h"
#include "print/printer.h"

#include <array>
#include <memory>

class QLabel;
class QPrinter;
class QRadioButton;
class QScrollBar;

namespace pallisk {

// Draws one slip holding `numeri` (up to five sestine, ascending) and its header da, a; ends the
// print job. A number outside 1..90 has no box and gets no mark.
void disegnaSchedina(print::Printer& printer, const GeometriaSchedina& g, const print::Picture& segno,
                     const std::vector<std::array<int, 6>>& numeri, long long da, long long a);

class frmprnsc : public FinestraStampa {
    Q_OBJECT
  public:
    explicit frmprnsc(QWidget* owner);
    ~frmprnsc() override;

    // Prints the slip of sestine da..a (positions from 1) on the command's printer.
    void prn_sched(long long da, long long a);

    const print::Picture& segno(int n) const { return segni_[static_cast<std::size_t>(n)]; }

    void Command1_Click(); // "&Stampa"
    void Command6_Click(); // "&Ripeti"
    void Command3_Click(); // "&Imposta"
    void Command2_Click(); // "&Chiudi"

    QRadioButton* Option3 = nullptr; // "Schedina singola"
    QRadioButton* Option4 = nullptr; // "Tutte"
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void HScroll1_Change();
    void ricomincia();
    // Prints `schede` as one command (the printer dialog first); false when cancelled or failed.
    bool stampa(const std::vector<Schedina>& schede);

    std::array<print::Picture, 15> segni_; // 1..14
    std::unique_ptr<QPrinter> qprinter_;   // keeps the user's printer between commands
    print::Printer* printer_ = nullptr;    // the command's printer while it prints
    GiroSchedine giro_;
    Schedina ultima_;
};

// Opens the slip window over `owner` on the source `s`, modal; it is deleted when it closes.
frmprnsc* mostraSchedine(QWidget* owner, const SorgenteStampa& s);

} // namespace pallisk
