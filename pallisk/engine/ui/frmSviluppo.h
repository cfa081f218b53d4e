#pragma once
// The development window "Sviluppo", a child of the main window opened by the board's
// "S&viluppo": the guarantee options, the side menu, the counts, cost and reduction, the progress
// of a run, and the grid of the sestine with its scroll bar, first, last and go-to. The grid is
// virtual: each row it shows is computed when asked, by rank for an integral development, from
// sestOk otherwise, so a development of hundreds of millions of rows scrolls at once.
//
// The run (bSviluppa) is the engine's Sviluppo on the interface thread: it yields a few times a
// second, and "Stop" and closing reach it only through the window's stop flag and the model's
// stopSviluppo. "Sviluppa" stays disabled until a stopped run has unwound, so a run never nests
// inside another.

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "pallisk/core/DevelopmentFile.h"

#include <QAbstractTableModel>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;

namespace forms {
class ListBar;
}

namespace pallisk {

class frmMain;

// The rows of the development on screen, as the grid asks for them: a window of `pagina` rows
// from `inizio`, so the grid never holds more rows than it shows, whatever the development's size.
class ModelloSviluppo : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    void setAbilitata(bool on);
    bool abilitata() const { return abilitata_; }
    void setIntegrale(bool on) { integrale_ = on; }
    // The rows of the development (totSestine; none while disabled).
    std::int64_t totale() const { return totale_; }
    std::int64_t inizio() const { return inizio_; }
    // Shows `pagina` rows from `inizio`, kept inside the development; follows totSestine.
    void mostra(std::int64_t inizio, int pagina);
    void aggiorna() { mostra(inizio_, pagina_); }
    // Column 0 (the six numbers) or 1 (the row's number) of the row at position p from 0.
    QString testo(std::int64_t p, int column) const;

  private:
    bool abilitata_ = false;
    bool integrale_ = false;
    std::int64_t totale_ = 0;
    std::int64_t inizio_ = 0;
    int pagina_ = 1;
    int righe_ = 0;
};

// The text of a development row: the six numbers separated by one blank.
QString testoSestina(const std::array<int, 6>& numeri);

class frmSviluppo : public forms::Form {
    Q_OBJECT
  public:
    explicit frmSviluppo(frmMain& main);
    ~frmSviluppo() override;

    // Opening from the board: loads and shows the window in the main window's work area.
    void apri();

    // ---- Handlers other code runs
    void bSviluppa_Click();
    void bAnnulla_Click();
    void bCancellaSviluppo_Click();
    void bPrimo_Click();
    void bUltimo_Click();
    void mskVai_LostFocus();
    void VScroll1_Change(int value);
    void VScroll1_Scroll(int value);
    void lbarSviluppo_ItemClick(int group, int item);
    void SalvaSviluppo();
    // The rows of the development on screen, as the grid lists them, for a development file.
    RigheSviluppo righe() const;
    // The side menu in the colours of the settings.
    void applicaColori();

    // Whether the grid lists the development by rank (integral, no condition but fixed numbers).
    bool integrale() const;
    // The position (from 0) of the grid's current row, -1 without one; the rows the grid shows.
    std::int64_t rigaCorrente() const;
    int righeVisibili() const;
    ModelloSviluppo* griglia() const { return modello_; }
    bool inCorso() const { return inCorso_; }

    std::array<QRadioButton*, 7> optGaranzia{}; // 3..6
    QLabel* nSestine = nullptr;
    QLabel* nCosto = nullptr;
    QLabel* nRapRid = nullptr;
    QLabel* labPerc = nullptr;
    QProgressBar* barPerc = nullptr;
    QTableView* DBGrid1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* bPrimo = nullptr;
    QPushButton* bUltimo = nullptr;
    forms::TextBox* mskVai = nullptr;
    forms::ListBar* lbarSviluppo = nullptr;
    QPushButton* bSviluppa = nullptr;
    QPushButton* bAnnulla = nullptr;
    QPushButton* bCancellaSviluppo = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void buildSideMenu();
    void setOpzioni(bool enabled);
    void mostraGriglia(bool visible);
    // Makes the row at `bookmark` current: in view at the top (or the end of the list in view),
    // or, with `minimo`, moving the rows shown as little as possible.
    void vaiA(std::int64_t bookmark, bool minimo = false);
    void aggiornaGriglia();
    void fineRun();
    void etichetteFinali(std::int64_t esaminate, std::int64_t tenute, std::int64_t c6);

    frmMain& main_;
    ModelloSviluppo* modello_ = nullptr;
    std::int64_t corrente_ = -1;
    dialogs::FileDialog CMDialog1;
    bool alt_ = false;
    bool nochange_ = false;
    int vecchio_ = 0;
    bool inCorso_ = false;
    int apertura_ = 0; // counts the openings: a run of an earlier one never writes into this one
};

// The window of the run (null before the first opening).
frmSviluppo* finestraSviluppo();
// Gives the board the opener of the development window and the print entry its stop.
void connect_sviluppo(frmMain& main);

} // namespace pallisk
