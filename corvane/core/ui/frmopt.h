#pragma once
// The settings window "Opzioni": the teams archive in use, the first season of the calculations
// over the winning-columns archive, the price of a column and its lire/euro factor, the
// positions used to print on bet slips and the header of the column text file. The controls
// show the model; "&Ok" writes them back into the model and into the settings table "ttc.ini",
// row by row, found by ID_param.

#include "sidewin/optionsform.h"

#include <functional>

namespace forms {
class TextBox;
}

namespace corvane {

class frmopt : public sidewin::OptionsForm {
    Q_OBJECT
  public:
    // `mainWindow` is disabled while the window is open and gives its placement; `refreshTeams`
    // points the main window's data control at the archive file and refreshes it (may be empty).
    explicit frmopt(QWidget* mainWindow, std::function<void(const QString& archivePath)> refreshTeams = {});

  protected:
    sidewin::OptionsShown shown() const override;
    void fillOwnTab() override;
    // A header holding a line break is refused with a message before anything is written.
    bool refusedOwn() override;
    void commit(const sidewin::OptionsTyped& typed, sidewin::OptionsCommit& c) override;
    void closed() override;

  private:
    std::function<void(const QString&)> refreshTeams_;
    forms::TextBox* Text7 = nullptr;
};

} // namespace corvane
