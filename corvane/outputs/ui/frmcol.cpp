/*
 * Runs the editing of the winning-columns archive on top of ArchiveWindow, which supplies the grid
 * and its data control. Edits pass through pendingRowValid at two points: when the data control is
 * about to leave a row, and when the window is asked to close. The busy pointer is switched on by
 * an accepted Validate, so the paths that follow have to switch it off again, above all before a
 * message box.
 */
#include "corvane/outputs/ui/frmcol.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmmsg.h"
#include "corvane/outputs/ui/frmprcol.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/pointer.h"
#include "forms/windowslot.h"

#include <QPushButton>

#include <exception>

namespace corvane {

namespace {

// Prizes in lire, as the archive keeps them.
const std::string kCurrency = "\"L. \"#,##0";

// A null or empty field becomes an empty string, which both checks below refuse for its length, so
// a row with either field unfilled cannot be stored.
QString textOf(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() ? QString() : QString::fromStdString(v.toString());
}

} // namespace

// The comparison is case-sensitive: "1X21X21X21X21" passes, while the same text with a small "x"
// is refused.
bool valid_colonna(const QString& colonna) {
    if (colonna.size() != 13) return false;
    for (QChar c : colonna)
        if (c != QLatin1Char('1') && c != QLatin1Char('X') && c != QLatin1Char('2') && c != QLatin1Char('-'))
            return false;
    return true;
}

// What follows the fourth character is not looked at. "2001-2002" passes; "01-02" fails at its
// third character. The length test must come first, since the loop indexes four characters.
bool valid_stagione(const QString& data) {
    if (data.size() < 4) return false;
    for (int i = 0; i < 4; ++i)
        if (data[i] < QLatin1Char('0') || data[i] > QLatin1Char('9')) return false;
    return true;
}

frmcol::frmcol(Frmbase* main)
    : ArchiveWindow(main, QStringLiteral("frmcol"), 6840, 4530, QStringLiteral("grdDataGrid"), 6840, 3645) {
    setWindowTitle(QStringLiteral(" Archivio colonne"));
    // These are further names for the base class's own grid and data control, not second objects,
    // and must be set before the code below uses them.
    grdDataGrid = grid_;
    datPrimaryRS = data_;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grdDataGrid->setColumns(
        {{QStringLiteral("data"), QStringLiteral("Campionato"), 1005},
         {QStringLiteral("conc"), QStringLiteral("Conc."), 555, {}, right},
         {QStringLiteral("colonna"), QStringLiteral("colonna vincente"), 1545},
         {QStringLiteral("quota13"), QStringLiteral("Ai tredici"), 1545, kCurrency, right},
         {QStringLiteral("quota12"), QStringLiteral("Ai dodici"), 1545, kCurrency, right}});
    grdDataGrid->setAllowAddNew(true);

    cmdAdd = stripButton(QStringLiteral("cmdAdd"), QStringLiteral("&Aggiungi"),
                         QStringLiteral("Inserisci nuova colonna"), 105);
    cmdDelete = stripButton(QStringLiteral("cmdDelete"), QStringLiteral("&Elimina"), {}, 1110);
    cmdprn = stripButton(QStringLiteral("cmdprn"), QStringLiteral("&Stampa"), {}, 2115);
    cmdhelp =
        stripButton(QStringLiteral("cmdhelp"), QStringLiteral("?"), QStringLiteral("Guida in linea"), 3120);
    cmdClose =
        stripButton(QStringLiteral("cmdClose"), QStringLiteral("&Chiudi"), QStringLiteral("Esci"), 5775);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdprn, &QPushButton::clicked, this, [this] { cmdprn_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [] { Frmbase::open(Command::frmhelp); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        forms::setBusyPointer(false);
        unload();
    });
    // The flag is read at each edit, so ticking the warning's check box takes effect without
    // reopening this window.
    connect(grdDataGrid, &dbgrid::DBGrid::BeforeColEdit, this,
            [this] { editStarts(model().msg1_show != 0); });
    connect(datPrimaryRS, &dbgrid::DataControl::Validate, this,
            [this](dbgrid::DataAction a, bool* cancel) { datPrimaryRS_Validate(a, cancel); });
    connect(datPrimaryRS, &dbgrid::DataControl::Error, this,
            [this](const QString& d, bool* useDefault) { datPrimaryRS_Error(d, useDefault); });
}

// The cast holds as long as makeWarning returns a frmmsg1.
frmmsg1* frmcol::warning() const {
    return static_cast<frmmsg1*>(warningWindow());
}

frmprcol* frmcol::listing() const {
    return prn_.data();
}

// The listing window is created without a Qt parent, so nothing else in this class would free it.
// Deleting a null pointer does nothing if it was never made.
frmcol::~frmcol() {
    delete prn_.data();
}

frmmsg* frmcol::makeWarning() {
    return new frmmsg1(this);
}

void frmcol::Form_Load() {
    if (main_) forms::openedBy(this, main_);
    const Module1& m = model();
    // The qualification is needed: inside a QObject class a bare connect would find
    // QObject::connect instead.
    bindArchive(m.app_path + m.arc_col, corvane::connect(PasswordKey::Columns),
                "SELECT * FROM col ORDER BY data, conc", QStringLiteral("delle colonne vincenti"),
                QString::fromStdString(m.arc_col));
    if (main_) forms::placeAtOffset(this, main_, 1500, 1000);
}

// Answers true when no row is being edited, as there is nothing to refuse. The season is checked
// before the column, so a row that breaks both rules reports the season first.
bool frmcol::pendingRowValid() {
    db::Recordset* rs = datPrimaryRS->Recordset();
    if (datPrimaryRS->editRow() < 0 || !rs || !rs->editing()) return true;
    QString problem;
    if (!valid_stagione(textOf(rs->field("data"))))
        problem = QStringLiteral("Il campionato deve cominciare con l'anno di inizio, di quattro cifre "
                                 "(per esempio \"2001-2002\").");
    else if (!valid_colonna(textOf(rs->field("colonna"))))
        problem = QStringLiteral("La colonna vincente deve avere 13 segni, ciascuno \"1\", \"X\", \"2\" "
                                 "o \"-\".");
    if (problem.isEmpty()) return true;
    forms::setBusyPointer(false);
    warn(problem + QStringLiteral(" Correggere il dato o premere Esc per annullare la modifica."));
    return false;
}

// Closing is never cancelled here; Form_QueryUnload has already checked the row by then. For other
// actions a bad row sets cancel, which keeps it current.
void frmcol::datPrimaryRS_Validate(dbgrid::DataAction action, bool* cancel) {
    if (action == dbgrid::DataAction::Close) {
        forms::setBusyPointer(false);
    } else if (!pendingRowValid()) {
        *cancel = true;
        return;
    }
    forms::setBusyPointer(true);
}

void frmcol::datPrimaryRS_Error(const QString& description, bool* useDefault) {
    forms::setBusyPointer(false);
    dialogs::msgBox(QStringLiteral("Data error event hit err:") + description);
    *useDefault = false;
}

void frmcol::cmdAdd_Click() {
    editStarts(model().msg1_show != 0);
    if (!datPrimaryRS->moveLast() && datPrimaryRS->editRow() >= 0) {
        // The row being edited cannot be stored (its message was shown): it stays current.
        forms::setBusyPointer(false);
        return;
    }
    grdDataGrid->setFocus();
    // Grid rows count from 0, so with 120 records row 120 is the one after the last, the
    // new-record row.
    if (db::Recordset* rs = datPrimaryRS->Recordset())
        grdDataGrid->setRow(static_cast<int>(rs->recordCount()));
    forms::setBusyPointer(false);
}

void frmcol::cmdDelete_Click() {
    db::Recordset* rs = datPrimaryRS->Recordset();
    // At the end of the set or on the new-record row there is no stored record to delete.
    if (!rs || rs->eof() || datPrimaryRS->onNewRow()) return;
    if (!datPrimaryRS->deleteRecord()) {
        forms::setBusyPointer(false);
        return;
    }
    // Moves off the deleted record. If it was the last of five, this step runs past the end and
    // moveLast goes to the fourth.
    datPrimaryRS->moveNext();
    if (rs->eof()) datPrimaryRS->moveLast();
    forms::setBusyPointer(false);
}

void frmcol::cmdprn_Click() {
    if (!prn_) prn_ = new frmprcol(this);
    forms::showAndActivate(prn_);
}

// The order matters: storeEdits runs after the row has passed the check, and its failure also
// keeps the window open.
void frmcol::Form_QueryUnload(bool& cancel, int unloadMode) {
    (void)unloadMode;
    // A row that cannot be stored keeps the window open, so the user can correct it (or drop it
    // with Esc) in the grid.
    if (!pendingRowValid()) {
        grid_->setFocus(Qt::OtherFocusReason);
        cancel = true;
    } else if (!storeEdits()) {
        cancel = true;
    }
}

void frmcol::Form_Unload(bool& cancel) {
    (void)cancel;
    closeArchive(prn_.data());
}

void connect_frmcol(Frmbase& main) {
    program::connectWindow<frmcol>(main, Command::frmcol);
}

// Reads the slot without making the window.
frmcol* archive_window() {
    return forms::windowSlot<frmcol>().get();
}

} // namespace corvane
