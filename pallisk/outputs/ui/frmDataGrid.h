#pragma once
// The grid window: one table, view or query of a database in an editable grid, a child of the
// main window. Every archive view and the result of a check use it; the opener hands it the
// database, the record source and a few members, and the window takes the rest of its behaviour
// from words of its title ("distanze", "SPOGLIO", "FREQUENZ", "RITARD") and from its first
// field (id_estrazione: the draws, which the user edits, adds and deletes).
//
// Sorting by a header click and the filters are put on the record source (the filters as
// conditions of the filter language, every value bound), so they compound and a sort keeps the
// filters in force; the view opened again shows all rows.

#include "forms/form.h"
#include "vb/variant.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dbgrid {
class DataControl;
class DBGrid;
} // namespace dbgrid

namespace pallisk {

class frmDataGrid : public forms::Form {
    Q_OBJECT
  public:
    explicit frmDataGrid(QWidget* parent = nullptr);
    ~frmDataGrid() override;

    // ---- Set by the opener before showing
    QString titolo;
    QString icona;
    int visButt = 0;
    QPointer<QAction> menuArch;
    QString sestina;
    QString jolly;
    std::string distpari;
    std::string distanze;
    // The database, its connect string, the record source and its bound values, read at load.
    QString database;
    std::string connessione;
    std::string sorgente;
    std::vector<vb::Variant> parametri;
    // Runs after a row of the draws was stored or deleted (the working table's rebuild); false
    // when it failed (it has shown why). The view is read again after it.
    std::function<bool()> dopoModifica;
    // The number of a new draw (the highest of the archive plus 1).
    std::function<long long()> prossimoId;
    // Marks number n (1..90) on the board, when it is not marked yet (frequency and delay views).
    std::function<void(int n)> segnaNumero;
    // Whether a double click may mark numbers now (neither the conditions nor the development
    // window is open).
    std::function<bool()> puoSegnare;
    // The toolbar button `visButt` released when the window closes.
    std::function<void(int button)> rilasciaBottone;

    // ---- Handlers
    void intestazione_Click(int column);
    void cmdFilter_Click();
    // Applies one more filter; false (and a message) for an expression that is refused.
    bool filtra(const QString& espressione);
    void grdDataGrid_DblClick(int row);
    void bPrimo_Click();
    void bUltimo_Click();
    void bAggiorna_Click();
    void bElimina_Click();
    void optDistanze_Click(int index);
    void cmdClose_Click();

    dbgrid::DBGrid* grid() const { return grdDataGrid; }
    dbgrid::DataControl* data() const { return Data1; }
    // The record source with the filters and the sort in force.
    const std::string& sorgenteAttuale() const { return attuale_; }
    // The header captions shown.
    QStringList intestazioni() const;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    bool apri();    // runs the record source with the filters and the sort
    void colonne(); // the captions, the sort marker and the widths
    void disponi(); // the draw buttons, the strips and the window's size
    bool archivioDraws() const;
    void onValidate(int action, bool* cancel);
    void ricostruisci();

    QLabel* lblSestina = nullptr;
    QLabel* lblJolly = nullptr;
    QWidget* picButtons0 = nullptr;
    QWidget* picButtons1 = nullptr;
    dbgrid::DBGrid* grdDataGrid = nullptr;
    dbgrid::DataControl* Data1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdFilter = nullptr;
    QPushButton* cmdAiuto = nullptr;
    QPushButton* bElimina = nullptr;
    QPushButton* bAggiorna = nullptr;
    QPushButton* bPrimo = nullptr;
    QPushButton* bUltimo = nullptr;
    std::array<QRadioButton*, 2> optDistanze{};

    std::string base_;                      // the record source without filters and sort
    std::vector<std::string> filtri_;       // the conditions in force
    std::vector<vb::Variant> valoriFiltri_; // their bound values, in order
    QString campoOrdine_;                   // the field sorted by; empty when none
    bool discendente_ = false;
    int sortDisc = 0; // the direction of the next header click: 0 ascending, 1 descending
    std::string attuale_;
    bool ricostruzione_ = false; // a stored or deleted row waits for the rebuild
};

} // namespace pallisk
