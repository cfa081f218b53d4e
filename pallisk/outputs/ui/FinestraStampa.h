#pragma once
// What the two print windows share: the source handed over by the print entry (the development
// on screen or a ".svi" file), the grid that lists its sestine, computing only the rows it shows,
// the range boxes "Da:" and "A:" with their clamping, and the buttons to the first and the last
// sestina.

#include "forms/form.h"
#include "pallisk/core/ui/StampaSviluppo.h"
#include "pallisk/outputs/Stampa.h"

#include <QAbstractTableModel>

#include <optional>

class QGroupBox;
class QPushButton;
class QTableView;

namespace forms {
class MaskEdBox;
}

namespace pallisk {

// The sestine of a source as a grid model of two columns: the text of the sestina and its number.
class ModelloStampa : public QAbstractTableModel {
    Q_OBJECT
  public:
    ModelloStampa(QObject* parent, QString col0, QString col1);
    void setRighe(RigheStampa righe);
    const RigheStampa& righe() const { return righe_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

  private:
    RigheStampa righe_;
    QString col0_, col1_;
    bool schermo_ = false;
};

class FinestraStampa : public forms::Form {
    Q_OBJECT
  public:
    // The source of the next opening; the rows of the development on screen come from `schermo`.
    void setSorgente(const SorgenteStampa& s) { sorgente_ = s; }
    static void setSviluppoSchermo(std::function<std::optional<RigheSviluppo>()> fn);

    const RigheStampa& righe() const { return modello_->righe(); }
    long long conteggio() const { return righe().n; }
    // The range last accepted; stampaA is also what "A:" accepts at most.
    long long stampaDa = 0;
    long long stampaA = 0;

    void Text1_LostFocus();
    void Text2_LostFocus();
    void Command5_Click();
    void Command4_Click();

    QTableView* DBGrid1 = nullptr;
    QGroupBox* Frame2 = nullptr;       // "Sestine"
    forms::MaskEdBox* Text1 = nullptr; // "Da:"
    forms::MaskEdBox* Text2 = nullptr; // "A:"
    QPushButton* Command5 = nullptr;   // the first sestina
    QPushButton* Command4 = nullptr;   // the last sestina

  protected:
    FinestraStampa(QWidget* owner, const QString& name, const QString& caption);
    // Places the grid, the frame of the range boxes and the jump buttons.
    void creaControlliComuni(int gridLeftTw, int gridTopTw, int gridWidthTw, int gridHeightTw,
                             int frameLeftTw, int frameTopTw);
    // Opens the source: false (after a message) when a ".svi" file cannot be read.
    bool apriSorgente();
    // Puts the range last accepted back into the boxes.
    void ripristinaIntervallo();
    void vaiA(long long row);
    bool eventFilter(QObject* o, QEvent* e) override;

    SorgenteStampa sorgente_;
    ModelloStampa* modello_ = nullptr;
};

// Gives the print entry the sheet and slip windows, the main window the settings window, and
// the settings' OK the side menus to recolour.
void connect_stampe(QWidget* main);

} // namespace pallisk
