#pragma once
// The settings window "Opzioni": the teams database in use, the first season of the calculations
// over the winning-columns archive, the price of a column and its lire/euro factor, the positions
// of the marks printed on the bet slips with the contest flag, and the layout of the workbook
// export. The controls show the model on every activation; "&Ok" writes the rows of "vds.ini"
// found by their ID_param and the model. Every closing points the main window's teams data at
// the database in use, reloads the twelve team lists when "&Ok" changed it and rewrites the cost
// of the integral system.

#include "sidewin/optionsform.h"
#include "vendaro/core/Module1.h"

#include <functional>

class QCheckBox;
class QRadioButton;

namespace vendaro {

class frmopt : public sidewin::OptionsForm {
    Q_OBJECT
  public:
    // `mainWindow` is disabled while the window is open and gives its placement. `teamsClosed`
    // runs on every closing: it re-points the main window's teams data at app_path + sqd_file
    // and, when `archiveChanged`, reloads the team lists (may be empty). Then, after another
    // database, no position keeps a team, and the cost label is rewritten.
    explicit frmopt(QWidget* mainWindow, std::function<void(bool archiveChanged)> teamsClosed = {});

  protected:
    void Form_Load() override;
    sidewin::OptionsShown shown() const override;
    void fillOwnTab() override;
    void commit(const sidewin::OptionsTyped& typed, sidewin::OptionsCommit& c) override;
    void closed() override;

  private:
    void Check2_Click();

    std::function<void(bool)> teamsClosed_;
    bool sqd_cambio = false; // "&Ok" chose another teams database
    QCheckBox* Check2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QCheckBox* Check3 = nullptr;
};

// The cost label of the main window as the settings window writes it: "Costo integrale: " and the
// columns of the integral system times the price with grouped thousands, or "Costo integrale: 0"
// when either is 0.
QString cost_caption(Long comb_int, Long prezzo);

} // namespace vendaro
