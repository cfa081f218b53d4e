/*
 * Shows the teams in a bound grid and carries the edits back to the main window. The constructor
 * builds the grid columns, the buttons and the signal connections, and Form_Load then binds the
 * data. Unloading goes in two steps: Form_QueryUnload stores the pending edits and can stop the
 * closing, then Form_Unload closes the archive and brings the main window's pickers up to date.
 * The settings, the archive's name and the chosen team ids are shared through the model.
 */
#include "corvane/outputs/ui/frmteams.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "corvane/outputs/ui/frmmsg.h"
#include "corvane/outputs/ui/frmprtms.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/pointer.h"
#include "forms/windowslot.h"

#include <QPushButton>

#include <exception>

namespace corvane {

namespace {} // namespace

frmteams::frmteams(Frmbase* main)
    : ArchiveWindow(main, QStringLiteral("frmteams"), 7080, 5430, QStringLiteral("DBGrid1"), 7050, 4530) {
    // The base made the grid and its data control; these are second names for the same objects.
    DBGrid1 = grid_;
    datPrimaryRS = data_;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The order matters: Form_Activate sets widths by column index. These three come first and the
    // eleven figures follow, fourteen in all.
    std::vector<dbgrid::GridColumn> columns{
        {QStringLiteral("ID_squadra"), QStringLiteral("ID_squadra"), 0, {}, right, false},
        {QStringLiteral("nome"), QStringLiteral("nome"), 1545},
        {QStringLiteral("serie"), QStringLiteral("serie"), 400}};
    // The figures, captioned as the archive always captioned them.
    const char* const figures[][2] = {{"PTI", "PTI"}, {"VC", "VC"},   {"PC", "PC"},  {"SC", "SC"},
                                      {"VF", "VF"},   {"PF", "PF"},   {"SF", "SF"},  {"RFC", "RRC"},
                                      {"RSC", "RSC"}, {"RFF", "RRF"}, {"RSF", "RSF"}};
    for (const auto& f : figures)
        columns.emplace_back(QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), 400, std::string(), right);
    DBGrid1->setColumns(std::move(columns));

    cmdUpdate = stripButton(QStringLiteral("cmdUpdate"), QStringLiteral("&Aggiorna"),
                            QStringLiteral("Conferma modifiche"), 255);
    cmdprn = stripButton(QStringLiteral("cmdprn"), QStringLiteral("&Stampa"), {}, 1260);
    cmdhelp =
        stripButton(QStringLiteral("cmdhelp"), QStringLiteral("?"), QStringLiteral("Guida in linea"), 2265);
    cmdClose =
        stripButton(QStringLiteral("cmdClose"), QStringLiteral("&Chiudi"), QStringLiteral("Esci"), 5790);

    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdprn, &QPushButton::clicked, this, [this] { cmdprn_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [] { Frmbase::open(Command::frmhelp); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        forms::setBusyPointer(false);
        unload();
    });
    // The setting is read at each edit, not when the signal is connected, so a change to msg2_show
    // counts from the next edit.
    connect(DBGrid1, &dbgrid::DBGrid::BeforeColEdit, this, [this] { editStarts(model().msg2_show != 0); });
    connect(datPrimaryRS, &dbgrid::DataControl::Validate, this,
            [this](dbgrid::DataAction a, bool* cancel) { datPrimaryRS_Validate(a, cancel); });
    // The busy pointer is cleared before the message appears, and the control's default handling
    // is turned off because the user has already been told here.
    connect(datPrimaryRS, &dbgrid::DataControl::Error, this, [](const QString&, bool* useDefault) {
        forms::setBusyPointer(false);
        warn(QStringLiteral("Errore nell'inserimento."));
        *useDefault = false;
    });
}

// The cast holds because makeWarning creates nothing but a frmmsg2. A null warning window stays
// null.
frmmsg2* frmteams::warning() const {
    return static_cast<frmmsg2*>(warningWindow());
}

frmprtms* frmteams::listing() const {
    return prn_.data();
}

// The QPointer is null if the listing was already destroyed, so it is not deleted twice.
frmteams::~frmteams() {
    delete prn_.data();
}

frmmsg* frmteams::makeWarning() {
    return new frmmsg2(this);
}

// Without a main window the placing is skipped but the archive is still bound. The query leaves
// out ID_squadra 1, the id that showEditedTeams treats as no team, so that row cannot be edited
// here.
void frmteams::Form_Load() {
    if (main_) {
        forms::openedBy(this, main_);
        forms::placeAtOffset(this, main_, 1400, 700);
    }
    const Module1& m = model();
    bindArchive(m.app_path + m.arc_sqd, corvane::connect(PasswordKey::Teams),
                "select * from teams where ID_squadra <>1 order by serie, pti desc",
                QStringLiteral("delle squadre"), QString::fromStdString(m.arc_sqd));
}

void frmteams::Form_Activate() {
    // Counting from 0, columns 2 to 13 are serie and the eleven figures; ID_squadra and nome keep
    // their widths. The widths are set again at each activation.
    for (int c = 2; c <= 13; ++c)
        DBGrid1->setColumnWidthTw(c, 400);
    setWindowTitle(QStringLiteral(" ") + QString::fromStdString(model().arc_sqd));
}

void frmteams::datPrimaryRS_Validate(dbgrid::DataAction action, bool* cancel) {
    // No team is deleted through the archive window.
    if (action == dbgrid::DataAction::Delete) *cancel = true;
    if (action == dbgrid::DataAction::Close) forms::setBusyPointer(false);
    forms::setBusyPointer(true);
}

void frmteams::cmdUpdate_Click() {
    // The row's edits are stored; the record stored stays the current one.
    datPrimaryRS->updateRecord();
    showRecord();
}

// The listing is made at the first click and reused. If it has been destroyed since, the pointer
// is null and a new one is made.
void frmteams::cmdprn_Click() {
    if (!prn_) prn_ = new frmprtms(this);
    forms::showAndActivate(prn_);
}

// Works from the team ids in the model, since a name may have been edited and a row may have
// moved. Data1 must be refreshed first, because the row numbers are looked up in its current
// model.
void frmteams::showEditedTeams() {
    Module1& m = model();
    dbgrid::RecordsetModel* rows = mainWindow_->Data1->model();
    for (int i = 1; i <= 13; ++i)
        for (int side = 1; side <= 2; ++side) {
            const Long id = m.sqd(static_cast<std::size_t>(i), static_cast<std::size_t>(side));
            if (id == 1) continue; // no team: the picker keeps its text
            const int row = rows->findRow(QStringLiteral("ID_squadra"), id);
            // A chosen team that is not in the refreshed rows leaves its picker as it was.
            if (row < 0) continue;
            DBCombo* picker = mainWindow_->teamPicker(i, side);
            picker->setCurrentIndex(row);
            picker->setEditText(dbgrid::displayText(rows->value(row, QStringLiteral("nome"))));
        }
}

// Only ever sets cancel to true, so a refusal already made by someone else is kept.
void frmteams::Form_QueryUnload(bool& cancel, int unloadMode) {
    (void)unloadMode;
    // A figure the archive refuses keeps the window open, so the user can correct it.
    if (!storeEdits()) cancel = true;
}

void frmteams::Form_Unload(bool& cancel) {
    (void)cancel;
    // The archive is closed before the main window reads its data again. The listing goes along
    // because it depends on this window.
    closeArchive(prn_.data());
    if (mainWindow_) {
        // The main window is enabled by the opener's bookkeeping; its pickers follow the edits.
        mainWindow_->Data1_Refresh();
        // Taken after the refresh and held until the end of the block, so upd_lock covers the
        // rewriting of all 26 pickers.
        forms::UpdateLock<Integer> lock(model().upd_lock);
        showEditedTeams();
    }
}

void connect_frmteams(Frmbase& main) {
    program::connectWindow<frmteams>(main, Command::frmteams);
}

frmteams* teams_window() {
    return forms::windowSlot<frmteams>().get();
}

} // namespace corvane
