#pragma once
// The teams archive window: the teams of the archive in use (app_path + arc_sqd, table teams) in
// a bound grid, series by series and by points, edited in place; no team is added or deleted
// here. "&Stampa" opens the listing of chosen series. While it is open the main window is
// disabled; when it closes the main window's team pickers show the archive as edited.

#include "corvane/outputs/ui/ArchiveWindow.h"

#include <QPointer>

namespace dbgrid {
enum class DataAction;
}

namespace corvane {

class Frmbase;
class frmmsg2;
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

    frmmsg2* warning() const;
    frmprtms* listing() const;

  protected:
    frmmsg* makeWarning() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdUpdate_Click();
    void cmdprn_Click();
    void datPrimaryRS_Validate(dbgrid::DataAction action, bool* cancel);
    // The main window's pickers after Data1 is refreshed: each chosen team under its name now.
    void showEditedTeams();

    QPointer<frmprtms> prn_;
};

// Sets the main window's opener frmteams; the window is made on first use.
void connect_frmteams(Frmbase& main);
frmteams* teams_window();

} // namespace corvane
