/*
 * Shows the teams table in a bound grid and carries the edits back to the main window's team
 * lists. The constructor lays out the columns and buttons and hooks the data control's Validate
 * and Error signals, and Form_Load then opens the query. Closing works in two steps:
 * Form_QueryUnload stores pending edits or cancels, and Form_Unload closes the archive and refills
 * the main window's lists. The model's chosen team keys link the lists before and after that
 * refill.
 */
#include "vendaro/outputs/ui/frmteams.h"

#include "dbgrid/datacontrol.h"
#include "dialogs/messages.h"
#include "forms/pointer.h"
#include "forms/windowslot.h"
#include "program/openers.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/outputs/ui/frmprtms.h"

#include <QComboBox>
#include <QPushButton>

namespace vendaro {

frmteams::frmteams(Frmbase* main)
    : ArchiveWindow(main, QStringLiteral("frmteams"), QStringLiteral("DBGrid1"),
                    {7080, 5550, 30, 45, 7050, 4500, 495, 45, 2400, 1200}) {
    // Second names for the objects the base class holds, so the columns and handlers set below act
    // on the grid and data control that ArchiveWindow itself uses.
    DBGrid1 = grid_;
    datPrimaryRS = data_;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<dbgrid::GridColumn> columns{
        {QStringLiteral("ID_squadra"), QStringLiteral("ID_squadra"), 0, {}, right, false},
        {QStringLiteral("nome"), QStringLiteral("nome"), 1545},
        {QStringLiteral("serie"), QStringLiteral("serie"), 400}};
    // The figures, captioned as the archive always captioned them.
    const char* const figures[][2] = {{"PTI", "PTI"}, {"VC", "VC"},   {"PC", "PC"},  {"SC", "SC"},
                                      {"VF", "VF"},   {"PF", "PF"},   {"SF", "SF"},  {"RFC", "RRC"},
                                      {"RSC", "RSC"}, {"RFF", "RRF"}, {"RSF", "RSF"}};
    // The two strings of a pair can't be merged into one: they differ for RFC/RRC and RFF/RRF.
    for (const auto& f : figures)
        columns.emplace_back(QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), 400, std::string(), right);
    DBGrid1->setColumns(std::move(columns));

    cmdUpdate = stripButton(QStringLiteral("cmdUpdate"), QStringLiteral("&Aggiorna"),
                            QStringLiteral("Conferma modifiche"), 255);
    cmdprn = stripButton(QStringLiteral("cmdprn"), QStringLiteral("&Stampa"),
                         QStringLiteral("Stampa archivio"), 1500);
    cmdhelp =
        stripButton(QStringLiteral("cmdhelp"), QStringLiteral("?"), QStringLiteral("Guida in linea"), 2745);
    cmdClose =
        stripButton(QStringLiteral("cmdClose"), QStringLiteral("&Chiudi"), QStringLiteral("Esci"), 5715);

    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdprn, &QPushButton::clicked, this, [this] { cmdprn_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [] { Frmbase::open(Command::frmhelp); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        forms::setBusyPointer(false);
        unload();
    });
    connect(datPrimaryRS, &dbgrid::DataControl::Validate, this, [](dbgrid::DataAction action, bool* cancel) {
        // No team is deleted, whoever asks.
        if (action == dbgrid::DataAction::Delete) *cancel = true;
        if (action == dbgrid::DataAction::Close) forms::setBusyPointer(false);
        forms::setBusyPointer(true);
    });
    // Clearing useDefault leaves the warning shown here as the handler's whole answer to a data
    // error.
    connect(datPrimaryRS, &dbgrid::DataControl::Error, this, [](const QString&, bool* useDefault) {
        forms::setBusyPointer(false);
        dialogs::warn(QStringLiteral("Errore nell'inserimento."));
        *useDefault = false;
    });
}

// The QPointer turns null if the listing was destroyed earlier, and deleting null does nothing.
frmteams::~frmteams() {
    delete prn_.data();
}

frmprtms* frmteams::listing() const {
    return prn_.data();
}

void frmteams::Form_Load() {
    const Module1& m = model();
    openArchive(m.app_path + m.sqd_file, vendaro::connect(PasswordKey::Teams),
                "SELECT * FROM teams WHERE ID_squadra <> 1 ORDER BY serie, PTI DESC",
                QStringLiteral("delle squadre"), m.sqd_file);
}

void frmteams::Form_Activate() {
    // With 3 leading columns and 11 figures the indexes run from 0 to 13, so this resets serie and
    // the figures at each activation and leaves ID_squadra and nome alone.
    for (int c = 2; c <= 13; ++c)
        DBGrid1->setColumnWidthTw(c, 400);
    setWindowTitle(QStringLiteral(" ") + QString::fromStdString(model().sqd_file));
}

void frmteams::cmdUpdate_Click() {
    // The row's edits are stored; the record stored stays the current one. A row the database
    // refuses was reported by the data error and stays marked as not stored.
    if (datPrimaryRS->editRow() >= 0 && !datPrimaryRS->updateRecord()) {
        forms::setBusyPointer(false);
        return;
    }
    // Also reached when editRow() is negative: the test above then stops before updateRecord.
    showRecord();
}

void frmteams::cmdprn_Click() {
    // A listing still alive is reused; a destroyed one reads as null here and is made anew.
    if (!prn_) prn_ = new frmprtms(this);
    forms::showAndActivate(prn_);
}

void frmteams::showEditedTeams() {
    Frmbase& f = *mainWindow_;
    Module1& m = model();
    // Must come before the refill, because the keys read here are what the loop below uses to
    // choose the teams again.
    sqd_leggi(); // the teams chosen now, by key
    m.busy = true;
    f.Data1_Refresh();
    f.fill_teams();
    for (int p = 1; p <= 12; ++p) {
        const Long id = m.sqd_id(static_cast<std::size_t>(p));
        // Key 1, which Form_Load's query also leaves out, is not looked up, so that list stays as
        // fill_teams left it.
        if (id == 1) continue;
        QComboBox* list = f.teamList(p);
        // The search goes by key, so a team renamed in the grid is still found. For a key no
        // longer listed findData gives -1, which leaves the list with nothing selected.
        list->setCurrentIndex(list->findData(static_cast<qlonglong>(id)));
    }
    if (db::Recordset* rs = f.Data1->Recordset()) rs->moveFirst();
    m.busy = false;
}

void frmteams::Form_QueryUnload(bool& cancel, int unloadMode) {
    (void)unloadMode;
    // A figure the database refuses keeps the window open, so the user can correct it.
    if (!storeEdits()) cancel = true;
}

void frmteams::Form_Unload(bool& cancel) {
    (void)cancel;
    // The archive is closed before the main window rereads the teams; the listing passed may be
    // null if it was never opened.
    closeArchive(prn_.data());
    if (mainWindow_) showEditedTeams();
}

void connect_frmteams(Frmbase& main) {
    program::connectWindow<frmteams>(main, Command::frmteams);
}

frmteams* teams_window() {
    return forms::windowSlot<frmteams>().get();
}

} // namespace vendaro
