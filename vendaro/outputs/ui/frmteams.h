#pragma once
// The teams window: the teams of the teams database in use (app_path + sqd_file, table teams) in
// a bound grid, series by series and by points, edited in place; no team is added or deleted
// here. "&Aggiorna" stores the current row at once and says so when it cannot; "&Stampa" opens
// the listing of chosen series. While it is open the main window is disabled; when it closes the
// main window's team lists show the teams as edited, each chosen team still chosen.

#include "vendaro/outputs/ui/ArchiveWindow.h"

#include <QPointer>

namespace dbgrid {
enum class DataAction;
}

namespace vendaro {

class Frmbase;
class frmprtms;

class frmteams : public ArchiveWindow {
    Q_OBJECT
  public:
    explicit frmteams(Frmbase* main);
    ~frmteams() override;

    dbgrid::DBGrid* DBGrid1 = nullptr;
    dbgrid::DataControl* datPrimaryRS = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdprn = nullptr;
    QPushButton* cmdhelp = nullptr;
    QPushButton* cmdClose = nullptr;

    frmprtms* listing() const;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdUpdate_Click();
    void cmdprn_Click();
    // The main window's lists refilled from the teams database, each chosen team chosen again.
    void showEditedTeams();

    QPointer<frmprtms> prn_;
};

// Sets the main window's opener frmteams; the window is made on first use.
void connect_frmteams(Frmbase& main);
frmteams* teams_window();

} // namespace vendaro
