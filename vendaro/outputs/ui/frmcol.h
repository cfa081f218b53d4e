#pragma once
// The winning-columns archive window " Archivio colonne": the contests of "arc_vd.mdb" (table
// col) in a bound grid by date and contest number, edited in place, with a new-record row for a
// new contest, "&Elimina" for the current one (at once, without asking) and "&Stampa" for the
// listing of a date range. While it is open the main window is disabled.
//
// What is stored is checked first: a date typed day first (kept as "yyyy-mm-dd"), a whole
// contest number, a winning column of 12 signs "0", "1", "2" or "M" ("-" at both positions of a
// match not played) and prizes in whole lire or empty. A row that breaks one of them is refused
// with a message and stays being edited until it is corrected or dropped with Esc.

#include "vendaro/outputs/ui/ArchiveWindow.h"

#include <QPointer>

namespace dbgrid {
enum class DataAction;
}

namespace vendaro {

class Frmbase;
class frmprcol;

class frmcol : public ArchiveWindow {
    Q_OBJECT
  public:
    explicit frmcol(Frmbase* main);
    ~frmcol() override;

    dbgrid::DBGrid* grdDataGrid = nullptr;
    dbgrid::DataControl* datPrimaryRS = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdprn = nullptr;
    QPushButton* cmdhelp = nullptr;
    QPushButton* cmdClose = nullptr;

    // The listing window once made (null before).
    frmprcol* listing() const;

  protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdprn_Click();
    void datPrimaryRS_Validate(dbgrid::DataAction action, bool* cancel);
    // False, after the message, when the row being edited cannot be stored; a date typed day
    // first is rewritten as the archive keeps it.
    bool pendingRowValid();

    QPointer<frmprcol> prn_;
};

// Sets the main window's opener frmcol; the window is made on first use.
void connect_frmcol(Frmbase& main);
// The window made by the opener, or null.
frmcol* archive_window();

} // namespace vendaro
