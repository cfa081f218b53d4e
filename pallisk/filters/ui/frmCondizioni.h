#pragma once
// The conditions window "Condizioni": a child of the main window kept maximised over the board,
// with seven tabs (fixed numbers, consecutive pairs, interruptions, sums, even numbers, distances
// and the section groups) and the buttons "&OK", "&Cancella" (also Esc), "A&rchivio" and
// "&Aiuto". OK is the only way to close it: it checks every minimum against its maximum, writes
// the condition set and unloads. While it is loaded the board and the File and Strumenti entries
// that would change the system are disabled. The rules live in pallisk/filters/Condizioni.h; the
// window holds their Controlli and shows them.
//
// The system-file reader loads the window without showing it and presses OK, so that a set read
// from a file passes the same checks; a refused set leaves the window loaded and unseen until the
// board's "&Condizioni" shows it.

#include "forms/form.h"
#include "pallisk/filters/Condizioni.h"

#include <QPointer>

#include <array>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMdiSubWindow;
class QPushButton;

namespace forms {
class MaskEdBox;
class TabStrip;
class TextBox;
class TickList;
} // namespace forms

namespace pallisk {

class frmMain;

class frmCondizioni : public forms::Form {
    Q_OBJECT
  public:
    explicit frmCondizioni(frmMain& main);
    ~frmCondizioni() override;

    const Controlli& controlli() const { return k_; }
    int tab() const;

    // ---- Handlers other code runs
    void bOkCondizioni_Click();
    void bCancellaCondizioni_Click();
    void bArchivio_Click();
    void bAiutoCondizioni_Click();
    // Brings tab `tab` forward without the checks of a tab change (the openers).
    void mostraScheda(int tab);

    // True while Load ticks the fixed numbers (the check event then does nothing).
    bool cambiato = false;
    // True while the window changes the ticks of the section list itself.
    bool pulendo = false;

    QPushButton* bOkCondizioni = nullptr;
    QPushButton* bCancellaCondizioni = nullptr;
    QPushButton* bArchivio = nullptr;
    QPushButton* bAiutoCondizioni = nullptr;
    forms::TabStrip* sstCondizioni = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildFissi(QWidget* page);
    void buildCoppia(QWidget* page, const char* heading, const char* minName, const char* maxName, bool pari);
    void buildSomme(QWidget* page);
    void buildPari(QWidget* page);
    void buildDistanze(QWidget* page);
    void buildSezioni(QWidget* page);

    void sstCondizioni_Click(int tab);
    void lstGiocati_ItemCheck(int index);
    void lstIniziale_ItemCheck(int index);
    void sommaLostFocus(int row, bool minima);
    void distanzaLostFocus(bool massima);
    void sezioneLostFocus(int g, bool massimo);
    // A failed check: the message, its tab forward, the cleared maximum shown.
    void fallita(const Fallimento& f);

    // Shows the Controlli in every control.
    void mostra();
    void mostraFissi();
    void mostraSezioni();

    frmMain& main_;
    Controlli k_;
    int tabLasciata_ = TabDistanze;
    bool mostrando_ = false; // while mostra() writes the controls

    forms::TickList* lstGiocati = nullptr;
    std::array<forms::TextBox*, kMaxFissi + 1> txtFisso{};
    std::array<QLabel*, kMaxFissi + 1> labFisso{};
    QComboBox* cmbConsMin = nullptr;
    QComboBox* cmbConsMax = nullptr;
    QComboBox* cmbIntMin = nullptr;
    QComboBox* cmbIntMax = nullptr;
    std::array<forms::MaskEdBox*, 4> mskMinSomma{};
    std::array<forms::MaskEdBox*, 4> mskMaxSomma{};
    QLabel* labMin = nullptr;
    QLabel* labMax = nullptr;
    QComboBox* cmbMinPari = nullptr;
    QComboBox* cmbMaxPari = nullptr;
    QComboBox* cmbDistPariMin = nullptr;
    QComboBox* cmbDistPariMax = nullptr;
    forms::MaskEdBox* mskDistMin = nullptr;
    forms::MaskEdBox* mskDistMax = nullptr;

    forms::TickList* lstIniziale = nullptr;
    QButtonGroup* gruppi_ = nullptr;
    std::array<QPushButton*, kGruppi + 1> optGruppo{};
    std::array<QListWidget*, kGruppi + 1> lstGruppo{};
    std::array<QComboBox*, kGruppi + 1> cmbSezMin{};
    std::array<QComboBox*, kGruppi + 1> cmbSezMax{};
    std::array<QFrame*, kGruppi + 1> linGruppo{};
};

// The window while it is loaded (shown or not); null otherwise.
frmCondizioni* condizioni();
// Loads the window without showing it (when it is not loaded yet) and returns it.
frmCondizioni& caricaCondizioni(frmMain& main);
// Shows the window on the tab tabCond, loading it first when it is not loaded: the board's
// "&Condizioni".
void mostraCondizioni(frmMain& main);
// Unloads the window when it is loaded ("Azzera" clears the set under it).
void chiudiCondizioni();
// Gives the board its opener of the conditions window.
void connect_conditions(frmMain& main);

} // namespace pallisk
