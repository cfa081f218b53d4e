#pragma once
// The settings window "Opzioni": the teams archive in use, the first season of the calculations
// over the winning-columns archive, the price of a column and its lire/euro factor, the
// positions used to print on bet slips and the header of the column text file. The controls
// show the model; "&Ok" writes them back into the model and into the settings table "ttc.ini",
// row by row, found by ID_param.
//
// Also here: the side windows of the main window (settings, help, information, product line),
// created on first use and kept for the run, and the function that hands their openers to the
// main window.

#include "sidewin/optionsform.h"

#include <QPointer>

#include <functional>

namespace forms {
class TextBox;
}

namespace corvane {

class Frmbase;
class frmhelp;
class frminfo;
class frmpromo;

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

// ---------------------------------------------------------------------------------------------
// The side windows of the main window.

// Remembers the main window and the way to refresh its team pickers (by default the main
// window's bind_teams(), which points Data1 at app_path + arc_sqd), registers the openers of
// "frmopt", "frmhelp", "frminfo" and "frmpromo" with the main window, and returns them. Call it
// once the main window is loaded.
struct SideWindowOpeners {
    std::function<void()> frmopt;
    std::function<void()> frmhelp;
    std::function<void()> frminfo;
    std::function<void()> frmpromo;
};
SideWindowOpeners connect_side_windows(Frmbase& main,
                                       std::function<void(const QString& archivePath)> refreshTeams = {});

// Each opener only shows its window; a window already open comes to the front unchanged.
void show_frmopt();
void show_frmhelp();
void show_frminfo();
void show_frmpromo();

// The open windows (null when not created yet); the bet-slip window unloads the settings window
// when it closes.
frmopt* settings_window();
frmhelp* help_window();
frminfo* info_window();
frmpromo* promo_window();

// Deletes the side windows (end of a run; tests start every run afresh).
void close_side_windows();

} // namespace corvane
