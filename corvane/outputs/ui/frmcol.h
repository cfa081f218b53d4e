#pragma once
// The winning-columns archive window " Archivio colonne": the contests of "colonne.mdb" (table
// col) in a bound grid, by season and contest number, edited in place, with a new-record row
// for a new contest, "&Elimina" for the current one and "&Stampa" for a listing of seasons.
// While it is open the main window is disabled.
//
// What is stored is checked first: a winning column holds 13 signs "1", "X", "2" or "-", and a
// season starts with its four-digit starting year; a row that breaks either is refused with a
// message and stays being edited until it is corrected or dropped with Esc.

#include "corvane/outputs/ui/ArchiveWindow.h"

#include <QPointer>

namespace dbgrid {
enum class DataAction;
}

namespace corvane {

class Frmbase;
class frmmsg1;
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

    // The warning and the listing window once made (null before).
    frmmsg1* warning() const;
    frmprcol* listing() const;

  protected:
    frmmsg* makeWarning() override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdprn_Click();
    void datPrimaryRS_Validate(dbgrid::DataAction action, bool* cancel);
    void datPrimaryRS_Error(const QString& description, bool* useDefault);
    // False, after the message, when the row being edited cannot be stored.
    bool pendingRowValid();

    QPointer<frmprcol> prn_;
};

// Sets the main window's opener frmcol; the window is made on first use.
void connect_frmcol(Frmbase& main);
// The window made by the opener, or null.
frmcol* archive_window();

// Whether a winning column as typed may be stored: 13 characters "1", "X", "2" or "-".
bool valid_colonna(const QString& colonna);
// Whether a season as typed may be stored: it starts with four digits.
bool valid_stagione(const QString& data);

} // namespace corvane
