/*
 * Lets the user edit the winning columns in a bound grid and keeps badly formed rows out of the
 * archive. Moves in the grid raise the data control's Validate signal, which leads to
 * pendingRowValid; closing the window reaches the same check through Form_QueryUnload. That check
 * both judges the row and rewrites it in stored form, so it has to come before the row is saved.
 * Handlers also share the busy pointer: validation turns it on, and the command that caused the
 * move turns it off.
 */
#include "vendaro/outputs/ui/frmcol.h"

#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/pointer.h"
#include "forms/windowslot.h"
#include "program/openers.h"
#include "vb/number.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/outputs/Archive.h"
#include "vendaro/outputs/ui/frmprcol.h"

#include <QPushButton>

#include <cmath>

namespace vendaro {

namespace {

// Prizes in lire, as the archive keeps them.
const std::string kCurrency = "\"L. \"#,##0";

// Null and empty fields become "", so the checks below treat a missing value like a blank one.
std::string textOf(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() ? std::string() : v.toString();
}

// A prize as typed: empty (no prize of that class) or whole lire, not negative.
bool valid_prize(const std::string& typed, vb::Variant& stored) {
    if (typed.empty()) {
        stored = vb::Variant::null();
        return true;
    }
    // The upper limit keeps the conversion exact: a double holds every whole number up to about 9
    // x 10^15. On a refusal, stored is left untouched.
    double v = 0;
    if (!vb::tryRegional(typed, v) || v < 0 || v != std::floor(v) || v > 1e15) return false;
    stored = vb::Variant(static_cast<long long>(v));
    return true;
}

} // namespace

frmcol::frmcol(Frmbase* main)
    : ArchiveWindow(main, QStringLiteral("frmcol"), QStringLiteral("grdDataGrid"),
                    {8370, 5535, 0, 0, 8370, 4500, 450, 30, 1900, 1200}) {
    setWindowTitle(QStringLiteral(" Archivio colonne"));
    // These are second names for the base class's grid and data control, not new objects.
    grdDataGrid = grid_;
    datPrimaryRS = data_;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grdDataGrid->setColumns(
        {{QStringLiteral("data"), QStringLiteral("Data"), 1100},
         {QStringLiteral("conc"), QStringLiteral("Conc."), 555, {}, right},
         {QStringLiteral("colonna"), QStringLiteral("colonna vincente"), 1650},
         {QStringLiteral("quota6"), QStringLiteral("Ai sei"), 1455, kCurrency, right},
         {QStringLiteral("quota5"), QStringLiteral("Ai cinque"), 1455, kCurrency, right},
         {QStringLiteral("quota4"), QStringLiteral("Ai quattro"), 1455, kCurrency, right}});
    grdDataGrid->setAllowAddNew(true);

    cmdAdd = stripButton(QStringLiteral("cmdAdd"), QStringLiteral("&Aggiungi"),
                         QStringLiteral("Inserisci nuovo record"), 105);
    cmdDelete = stripButton(QStringLiteral("cmdDelete"), QStringLiteral("&Elimina"),
                            QStringLiteral("Elimina record corrente"), 1335);
    cmdprn = stripButton(QStringLiteral("cmdprn"), QStringLiteral("&Stampa"),
                         QStringLiteral("Stampa archivio"), 2565);
    cmdhelp =
        stripButton(QStringLiteral("cmdhelp"), QStringLiteral("?"), QStringLiteral("Guida in linea"), 3795);
    cmdClose =
        stripButton(QStringLiteral("cmdClose"), QStringLiteral("&Chiudi"), QStringLiteral("Esci"), 7050);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdprn, &QPushButton::clicked, this, [this] { cmdprn_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [] { Frmbase::open(Command::frmhelp); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        forms::setBusyPointer(false);
        unload();
    });
    // The answer travels back through the cancel pointer, so the handler must run directly, before
    // the signal returns to the data control.
    connect(datPrimaryRS, &dbgrid::DataControl::Validate, this,
            [this](dbgrid::DataAction a, bool* cancel) { datPrimaryRS_Validate(a, cancel); });
    // The pointer is restored before the message box, which waits for the user. Clearing
    // useDefault tells the control that the error has been handled here.
    connect(datPrimaryRS, &dbgrid::DataControl::Error, this,
            [](const QString& description, bool* useDefault) {
                forms::setBusyPointer(false);
                dialogs::msgBox(QStringLiteral("Data error event hit err:") + description, dialogs::vbOKOnly,
                                QStringLiteral("Vendaro"));
                *useDefault = false;
            });
}

// The listing window has no Qt parent, so it is deleted here. The guarded pointer is null if it
// was never made or is already gone, and deleting null does nothing.
frmcol::~frmcol() {
    delete prn_.data();
}

frmprcol* frmcol::listing() const {
    return prn_.data();
}

// vendaro::connect is written in full because inside this class a plain connect would find
// QObject::connect. Dates are kept as "yyyy-mm-dd", so sorting them as text puts the contests in
// order of time.
void frmcol::Form_Load() {
    const Module1& m = model();
    openArchive(m.app_path + m.arc_nome, vendaro::connect(PasswordKey::Columns),
                "SELECT * FROM col ORDER BY data, conc", QStringLiteral("delle colonne vincenti"),
                m.arc_nome);
}

// Works in two passes: first every field is checked, then the fields are rewritten only if all
// passed, so a refused row keeps exactly what the user typed. With no row being edited there is
// nothing to check and the answer is true. Only the first problem is reported, in the order date,
// number, column, prizes.
bool frmcol::pendingRowValid() {
    db::Recordset* rs = datPrimaryRS->Recordset();
    if (datPrimaryRS->editRow() < 0 || !rs || !rs->editing()) return true;
    QString problem;
    const std::optional<std::string> date = archive_date(textOf(rs->field("data")));
    vb::Variant prizes[3];
    const char* const prizeFields[3] = {"quota6", "quota5", "quota4"};
    // After the first bad prize the others are not converted. Their array slots stay unset, which
    // does no harm because the array is copied to the record only when all three passed.
    bool prizesOk = true;
    for (int k = 0; k < 3; ++k)
        prizesOk = prizesOk && valid_prize(textOf(rs->field(prizeFields[k])), prizes[k]);
    if (!date) {
        problem = QStringLiteral("La data del concorso deve essere un giorno esistente, scritto gg/mm/aa "
                                 "(per esempio \"05/09/99\").");
    } else if (!contest_number(textOf(rs->field("conc")))) {
        problem = QStringLiteral("Il numero del concorso deve essere un numero intero maggiore di zero.");
    } else if (!valid_colonna(textOf(rs->field("colonna")))) {
        problem =
            QStringLiteral("La colonna vincente deve avere 12 segni, ciascuno \"0\", \"1\", \"2\" o \"M\" "
                           "(\"-\" nelle due posizioni di una partita non giocata).");
    } else if (!prizesOk) {
        problem = QStringLiteral("Un premio deve essere un importo in lire senza decimali, o restare vuoto.");
    }
    if (problem.isEmpty()) {
        // Stored as every reader of the archive reads them.
        rs->setField("data", vb::Variant(*date));
        // The dereference relies on the same text having passed contest_number above, with the
        // field unchanged since. The colonna is not rewritten: it is stored as typed.
        rs->setField("conc", vb::Variant(*contest_number(textOf(rs->field("conc")))));
        for (int k = 0; k < 3; ++k)
            rs->setField(prizeFields[k], prizes[k]);
        return true;
    }
    forms::setBusyPointer(false);
    dialogs::warn(problem + QStringLiteral(" Correggere il dato o premere Esc per annullare la modifica."));
    return false;
}

void frmcol::datPrimaryRS_Validate(dbgrid::DataAction action, bool* cancel) {
    // A close does not check the row here, since Form_QueryUnload has already done so and a second
    // refusal would repeat the message.
    if (action == dbgrid::DataAction::Close) {
        forms::setBusyPointer(false);
    } else if (!pendingRowValid()) {
        *cancel = true;
        return;
    }
    forms::setBusyPointer(true);
}

void frmcol::cmdAdd_Click() {
    db::Recordset* rs = datPrimaryRS->Recordset();
    if (!rs) return;
    // Moving to the last record makes the data control deal with the row being edited first. A
    // failed move stops the command only while a row is still being edited; an empty archive skips
    // the move altogether.
    if (rs->recordCount() > 0 && !datPrimaryRS->moveLast() && datPrimaryRS->editRow() >= 0) {
        // The row being edited cannot be stored (its message was shown): it stays current.
        forms::setBusyPointer(false);
        return;
    }
    grdDataGrid->setFocus();
    // Grid rows count from 0, so with 40 records they are rows 0 to 39 and row 40 is the
    // new-record row.
    grdDataGrid->setRow(static_cast<int>(rs->recordCount()));
    forms::setBusyPointer(false);
}

void frmcol::cmdDelete_Click() {
    db::Recordset* rs = datPrimaryRS->Recordset();
    if (!rs) return;
    if (datPrimaryRS->onNewRow()) {
        // Nothing to delete on the new-record row: what was typed there goes, the last row is current.
        datPrimaryRS->cancelEdit();
        if (rs->recordCount() > 0) datPrimaryRS->moveLast();
    } else if (!rs->eof() && datPrimaryRS->deleteRecord()) {
        // The deleted record is no longer a valid position, so the next one becomes current. If
        // the deleted one was the last, the move runs past the end and the new last record is
        // taken; an emptied archive is left at its end.
        datPrimaryRS->moveNext();
        if (rs->eof() && rs->recordCount() > 0) datPrimaryRS->moveLast();
    }
    forms::setBusyPointer(false);
}

void frmcol::cmdprn_Click() {
    // The window is made at the first click and reused afterwards. Should it have been destroyed,
    // the guarded pointer is null and a new one is made.
    if (!prn_) prn_ = new frmprcol(this);
    forms::showAndActivate(prn_);
}

void frmcol::Form_QueryUnload(bool& cancel, int unloadMode) {
    (void)unloadMode;
    // A row that cannot be stored keeps the window open, so the user can correct it (or drop it
    // with Esc) in the grid.
    if (!pendingRowValid()) {
        // Focus returns to the grid because the click on "&Chiudi" took it away, and both typing
        // and Esc must reach the edited row. storeEdits runs only after the check has passed, so
        // it saves the rewritten values; if it fails, the window stays open as well.
        grid_->setFocus(Qt::OtherFocusReason);
        cancel = true;
    } else if (!storeEdits()) {
        cancel = true;
    }
}

void frmcol::Form_Unload(bool& cancel) {
    (void)cancel;
    // The listing may never have been made, in which case closeArchive receives null.
    closeArchive(prn_.data());
}

void connect_frmcol(Frmbase& main) {
    program::connectWindow<frmcol>(main, Command::frmcol);
}

frmcol* archive_window() {
    return forms::windowSlot<frmcol>().get();
}

} // namespace vendaro
