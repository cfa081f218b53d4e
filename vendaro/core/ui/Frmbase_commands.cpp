// The main window's commands: the picture buttons, the menu bar, the openers of the windows built
// elsewhere, a new system, the development, the output gates, the check marks of "&Condizioni",
// the clear and select commands and leaving the program.

#include "vendaro/core/ui/Frmbase.h"

#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/menus.h"
#include "forms/pictures.h"
#include "forms/twips.h"
#include "program/questions.h"
#include "program/settingsrows.h"
#include "vb/strings.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/ui/Frmbase_layout.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"
#include "vendaro/engine/ui/Frmelab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace vendaro {

using namespace layout;

namespace {

void warn(const QString& text) {
    dialogs::msgBox(text, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Avvertenza"));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction.

void Frmbase::createCommands(QWidget* client) {
    struct Button {
        QPushButton** slot;
        const char* name;
        QString tooltip;
        int column;
        int top;
    };
    const Button buttons[] = {
        // The system file, the archives and the settings.
        {&CmdNew, "CmdNew", QStringLiteral("Nuovo"), 0, kRowSystemTw},
        {&CmdOpen, "CmdOpen", QStringLiteral("Apri"), 1, kRowSystemTw},
        {&cmdsave, "cmdsave", QStringLiteral("Salva"), 2, kRowSystemTw},
        {&cmdsqd, "cmdsqd", QStringLiteral("Archivio squadre"), 3, kRowSystemTw},
        {&cmdcol, "cmdcol", QStringLiteral("Archivio colonne"), 4, kRowSystemTw},
        {&Command3, "Command3", QStringLiteral("Finestra opzioni"), 5, kRowSystemTw},
        // The conditions.
        {&Cmdcons, "Cmdcons", QStringLiteral("Consecutività"), 0, kRowConditionsTw[0]},
        {&CmdFiltriAnd, "CmdFiltriAnd", QStringLiteral("Filtri And"), 1, kRowConditionsTw[0]},
        {&cmdor, "cmdor", QStringLiteral("Filtri OR"), 2, kRowConditionsTw[0]},
        {&CmdPicc, "CmdPicc", QStringLiteral("Picchetto"), 3, kRowConditionsTw[0]},
        {&cmdint, "cmdint", QStringLiteral("Interruzioni"), 4, kRowConditionsTw[0]},
        {&cmdpres, "cmdpres", QStringLiteral("Presenze"), 5, kRowConditionsTw[0]},
        {&cmddists, "cmddists", QStringLiteral("Distanze segni"), 0, kRowConditionsTw[1]},
        {&cmddistc, "cmddistc", QStringLiteral("Distanza colonne"), 1, kRowConditionsTw[1]},
        {&cmdform, "cmdform", QStringLiteral("Formule derivate"), 2, kRowConditionsTw[1]},
        {&cmdpar, "cmdpar", QStringLiteral("Paralleli"), 3, kRowConditionsTw[1]},
        {&cmdsimm, "cmdsimm", QStringLiteral("Simmetrie"), 4, kRowConditionsTw[1]},
        {&cmdseq, "cmdseq", QStringLiteral("Sequele"), 5, kRowConditionsTw[1]},
        {&Command1, "Command1", QStringLiteral("Filtra per risultato"), 0, kRowConditionsTw[2]},
        {&cmdauto, "cmdauto", QStringLiteral("Picchetto statistico"), 1, kRowConditionsTw[2]},
        // The development and its outputs.
        {&CmdSviluppo, "CmdSviluppo", QStringLiteral("Sviluppo"), 0, kRowOutputsTw},
        {&cmdshow, "cmdshow", QStringLiteral("Visualizza sviluppo/stampa"), 1, kRowOutputsTw},
        {&cmdfind, "cmdfind", QStringLiteral("Spoglio"), 2, kRowOutputsTw},
        {&cmdstat, "cmdstat", QStringLiteral("Statistiche e rendimento sistema"), 3, kRowOutputsTw},
        {&cmdtoxls, "cmdtoxls", QStringLiteral("Converti in Excel"), 4, kRowOutputsTw},
        // Help and information.
        {&cmdhelp, "cmdhelp", QStringLiteral("Guida in linea"), 0, kRowFootTw},
        {&Command6, "Command6", QStringLiteral("Informazioni sul prodotto"), 1, kRowFootTw},
    };
    for (const Button& b : buttons)
        *b.slot = forms::pictureButton(client, QString::fromLatin1(b.name), QIcon(), b.tooltip,
                                       buttonLeft(b.column), b.top, kButtonTw, kButtonTw);
    // The filter, development and output commands wait for a complete base and a development.
    for (QPushButton* b :
         {cmdsave, Cmdcons, CmdFiltriAnd, cmdor, CmdPicc, cmdint, cmdpres, cmddists, cmddistc, cmdform,
          cmdpar, cmdsimm, cmdseq, Command1, CmdSviluppo, cmdshow, cmdfind, cmdstat, cmdtoxls})
        b->setEnabled(false);

    // The commands of the grid, under it, and the exit.
    const auto place = [client](const char* name, const QString& tooltip, const Box& box) {
        return forms::pictureButton(client, QString::fromLatin1(name), QIcon(), tooltip, box.l, box.t, box.w,
                                    box.h);
    };
    Command9 = place("Command9", QStringLiteral("Cancella squadre"), kClearTeams);
    Command7 = place("Command7", QStringLiteral("Seleziona tutto"), kSelectAll);
    Command7->setText(QStringLiteral("Tutto"));
    Command8 = place("Command8", QStringLiteral("Cancella base"), kClearBase);
    Command4 = place("Command4", QStringLiteral("Cancella picchetto"), kClearPerc);
    Command2 = place("Command2", QStringLiteral("Esci dal programma"), kExit);
    Command2->setText(QStringLiteral("Esci"));
    for (QPushButton* b : {Command7, Command2})
        b->setFont(forms::boldFont());

    // Each button runs the procedure of its command; the menu entries run the same (createMenus).
    // The windows built elsewhere open through their openers.
    const std::pair<QPushButton*, Command> windowsOpened[] = {
        {CmdOpen, Command::cmdopen},     {cmdsave, Command::cmdsave},   {Cmdcons, Command::frmcons},
        {CmdFiltriAnd, Command::frmand}, {cmdor, Command::frmor},       {CmdPicc, Command::frmpicc},
        {cmdint, Command::frmint},       {cmdpres, Command::FrmPres},   {cmddists, Command::frmdists},
        {cmddistc, Command::frmdistc},   {cmdform, Command::frmfder2},  {cmdpar, Command::frmpar},
        {cmdsimm, Command::frmsimm},     {cmdseq, Command::frmseq},     {Command1, Command::frmexp},
        {cmdauto, Command::frmauto},     {cmdtoxls, Command::cmdtoxls}, {cmdsqd, Command::frmteams},
        {cmdcol, Command::frmcol},       {Command3, Command::frmopt},   {cmdhelp, Command::frmhelp},
        {Command6, Command::frminfo},
    };
    for (const auto& [button, command] : windowsOpened)
        forms::onClick(button, [c = command] { open(c); });
    const std::pair<QPushButton*, void (Frmbase::*)()> ownCommands[] = {
        {CmdNew, &Frmbase::CmdNew_Click},     {CmdSviluppo, &Frmbase::CmdSviluppo_Click},
        {cmdshow, &Frmbase::cmdshow_Click},   {cmdfind, &Frmbase::cmdfind_Click},
        {cmdstat, &Frmbase::cmdstat_Click},   {Command2, &Frmbase::Command2_Click},
        {Command4, &Frmbase::Command4_Click}, {Command7, &Frmbase::Command7_Click},
        {Command8, &Frmbase::Command8_Click}, {Command9, &Frmbase::Command9_Click},
    };
    for (const auto& [button, handler] : ownCommands)
        forms::onClick(button, [this, h = handler] { (this->*h)(); });
}

void Frmbase::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setFont(forms::defaultFont());
    const auto entry = [this](QWidget* parent, const char* name, const QString& caption,
                              std::function<void()> fn) {
        QAction* a = forms::addMenuEntry(parent, QString::fromLatin1(name), caption);
        connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
        return a;
    };
    const auto opener = [](Command command) { return [command] { open(command); }; };

    mnufile = forms::addMenu(bar, QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnufileNuovo = entry(mnufile, "mnufileNuovo", QStringLiteral("&Nuovo"), [this] { CmdNew_Click(); });
    mnufileOpen = entry(mnufile, "mnufileOpen", QStringLiteral("&Apri"), opener(Command::cmdopen));
    mnufilesave = entry(mnufile, "mnufilesave", QStringLiteral("&Salva"), opener(Command::cmdsave));
    mnufileclose = entry(mnufile, "mnufileclose", QStringLiteral("&Esci"), [this] { Command2_Click(); });
    mnufilesave->setEnabled(false);

    mnucond = forms::addMenu(bar, QStringLiteral("mnucond"), QStringLiteral("&Condizioni"));
    connect(mnucond, &QMenu::aboutToShow, this, [this] { mnucond_Click(); });
    mnucons = entry(mnucond, "mnucons", QStringLiteral("&Consecutività"), opener(Command::frmcons));
    mnudistc = entry(mnucond, "mnudistc", QStringLiteral("&Distanza colonne"), opener(Command::frmdistc));
    mnudists = entry(mnucond, "mnudists", QStringLiteral("Dis&tanze segni"), opener(Command::frmdists));
    mnutwincut = entry(mnucond, "mnutwincut", QStringLiteral("&Escludi coppie"), opener(Command::frmexp));
    mnucondfilt = forms::addMenu(mnucond, QStringLiteral("mnucondfilt"), QStringLiteral("&Filtri"));
    mnufiltand = entry(mnucondfilt, "mnufiltand", QStringLiteral("&And"), opener(Command::frmand));
    mnufiltor = entry(mnucondfilt, "mnufiltor", QStringLiteral("&Or"), opener(Command::frmor));
    mnucondfder = entry(mnucond, "mnucondfder", QStringLiteral("F&ormule"), opener(Command::frmfder2));
    mnucondint = entry(mnucond, "mnucondint", QStringLiteral("&Interruzioni"), opener(Command::frmint));
    mnucondpicc = entry(mnucond, "mnucondpicc", QStringLiteral("&Picchetto"), opener(Command::frmpicc));
    mnucondpar = entry(mnucond, "mnucondpar", QStringLiteral("P&aralleli"), opener(Command::frmpar));
    mnucondpres = entry(mnucond, "mnucondpres", QStringLiteral("P&resenze"), opener(Command::FrmPres));
    mnucondseq = entry(mnucond, "mnucondseq", QStringLiteral("&Sequele"), opener(Command::frmseq));
    mnucondsim = entry(mnucond, "mnucondsim", QStringLiteral("Si&mmetrie"), opener(Command::frmsimm));
    for (QAction* a : {mnucons, mnudistc, mnudists, mnutwincut, mnufiltand, mnufiltor, mnucondfder,
                       mnucondint, mnucondpicc, mnucondpar, mnucondpres, mnucondseq, mnucondsim})
        a->setCheckable(true);
    forms::setMenuEnabled(mnucond, false);

    mnutools = forms::addMenu(bar, QStringLiteral("mnutools"), QStringLiteral("S&trumenti"));
    mnutoolspicc =
        entry(mnutools, "mnutoolspicc", QStringLiteral("P&icchetto statistico"), opener(Command::frmauto));
    mnutoolsxls =
        entry(mnutools, "mnutoolsxls", QStringLiteral("&Converti in Excel"), opener(Command::cmdtoxls));
    mnutoolsfind = entry(mnutools, "mnutoolsfind", QStringLiteral("S&poglio"), [this] { cmdfind_Click(); });
    mnutoolsstat =
        entry(mnutools, "mnutoolsstat", QStringLiteral("S&tatistiche"), [this] { cmdstat_Click(); });
    mnutoolstm =
        entry(mnutools, "mnutoolstm", QStringLiteral("&Archivio squadre"), opener(Command::frmteams));
    mnutoolscol =
        entry(mnutools, "mnutoolscol", QStringLiteral("A&rchivio colonne"), opener(Command::frmcol));
    mnutoolsopt = entry(mnutools, "mnutoolsopt", QStringLiteral("&Opzioni"), opener(Command::frmopt));
    // The export starts disabled like its button; the output group switches all three.
    for (QAction* a : {mnutoolsxls, mnutoolsfind, mnutoolsstat})
        a->setEnabled(false);

    mnuelab = entry(bar, "mnuelab", QStringLiteral("&Sviluppo"), [this] { CmdSviluppo_Click(); });
    mnuvissvil =
        entry(bar, "mnuvissvil", QStringLiteral("&Visualizza Sviluppo"), [this] { cmdshow_Click(); });
    mnuhelp = entry(bar, "mnuhelp", QStringLiteral("&Help"), opener(Command::frmhelp));
    mnuinfo = entry(bar, "mnuinfo", QStringLiteral("&Info"), opener(Command::frminfo));
    mnutarvelline = entry(bar, "mnutarvelline", QStringLiteral("&Linea Tarvel"), opener(Command::frmpromo));
    mnuelab->setEnabled(false);
    mnuvissvil->setEnabled(false);
}

void Frmbase::loadPictures() {
    const QString folder = QString::fromStdString(model().app_path) + QStringLiteral("icons/");
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b == Chkpicc || b == chkrid) continue;
        b->setIcon(forms::svgIcon(folder + b->objectName() + QStringLiteral(".svg"), {b->iconSize()}));
    }
    // The buttons with a caption show a smaller picture beside it.
    for (QPushButton* b : {Command7, Command2}) {
        const int side = b->height() - 10;
        b->setIconSize(QSize(side, side));
        b->setIcon(forms::svgIcon(folder + b->objectName() + QStringLiteral(".svg"), {b->iconSize()}));
    }
    // The program's icon: every window of the program carries it in its frame and task bar entry.
    QApplication::setWindowIcon(
        forms::svgIcon(folder + QStringLiteral("vendaro.svg"),
                       {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
}

// ---------------------------------------------------------------------------------------------
// A new system.

void Frmbase::CmdNew_Click() {
    Module1& m = model();
    // 1: nothing changes unless the user confirms.
    if (!program::confirmNewSystem()) return;

    // 2-3: the sign boxes and the model.
    for (int i = 1; i <= 48; ++i)
        Check1[i]->setChecked(false);
    m.rst_all();

    // 4: the teams database the settings name, found by the keys of its two rows, or the shipped
    // one when it cannot be used. A settings table that cannot be read keeps the database in use.
    try {
        const program::TeamsSetting t =
            program::SettingsRows::read(m.app_path + "vds.ini", std::string(), 3).teams(m.app_path);
        m.sqd_file = t.file;
        m.sqd_def = t.isDefault;
        if (!t.notice.empty())
            dialogs::msgBox(QString::fromStdString(t.notice), dialogs::vbExclamation | dialogs::vbOKOnly,
                            QStringLiteral("Avvertenza"));
    } catch (const program::SettingsError& e) {
        dialogs::msgBox(QString::fromStdString(e.what()) +
                            QStringLiteral("\nSi continua con l'archivio delle squadre in uso."),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Avvertenza"));
    }

    // 5-6: Data1 on that database, the team lists refilled with none selected.
    Data1_Refresh();
    fill_teams();

    // 7-8: the contest, the date and the counts; the change handlers store the contest and date.
    TxtConcorso->setText(QString());
    TxtConcorso_Change();
    txtdata->setText(QString());
    txtdata_Change();
    Label5->setText(QStringLiteral("Combinazioni integrali: 0"));
    Label9->setText(QStringLiteral("Costo integrale: 0"));

    // 9-10: the percentage boxes empty and disabled, every total "0%".
    m.busy = true;
    for (int k = 0; k <= 47; ++k) {
        TxtPic[k]->setText(QString());
        TxtPic[k]->setEnabled(false);
    }
    m.busy = false;
    for (int p = 0; p <= 11; ++p)
        Label4[p]->setText(QStringLiteral("0%"));

    // 11-13: both switches off, guarantee 4 (N-2).
    pickOff(QStringLiteral("Disabilitato"));
    m.da_elab = true;
    chkrid->setChecked(false);
    chkrid_Click();
    Option2->setChecked(true);
    m.rid_gar = 3;

    // 14-15: the name and the commands.
    m.sist_nome = "Nuovo.vdz";
    setWindowTitle(QString::fromStdString(m.titolo + ": " + m.sist_nome));
    cond_off();
    out_off();
}

// ---------------------------------------------------------------------------------------------
// Development and outputs.

void Frmbase::CmdSviluppo_Click() {
    // The column-distance window recomputes the value of its reference column from the current
    // percentages, the exclusion window admits again the results the base cannot produce: both
    // loaded and unloaded unseen.
    open(Command::frmdistc_unseen);
    open(Command::frmexp_unseen);
    model().elab_avvio = 1;
    show_frmelab(this);
}

// The boxes and the team lists are read into the model before the change test, so that an edit
// made after the development counts as a change.
void Frmbase::outputGate(const QString& changed, const QString& noColumns, Command window) {
    picc_leggi();
    sqd_leggi();
    const Module1& m = model();
    if (m.cond_diff()) return warn(changed);
    if (!noColumns.isEmpty() && m.n_col == 0) return warn(noColumns);
    open(window);
}

void Frmbase::cmdshow_Click() {
    outputGate(
        QStringLiteral("Il sistema è stato cambiato. Per visualizzarlo è necessaria una nuova elaborazione."),
        QString(), Command::frmshow);
}

void Frmbase::cmdfind_Click() {
    outputGate(
        QStringLiteral("Il sistema è stato cambiato. Prima di eseguire lo spoglio è necessaria una nuova "
                       "elaborazione."),
        QStringLiteral("Spoglio impossibile, non ci sono colonne disponibili."), Command::frmsp);
}

void Frmbase::cmdstat_Click() {
    outputGate(
        QStringLiteral("Il sistema è stato cambiato. Prima di calcolare le statistiche è necessaria una "
                       "nuova elaborazione."),
        QStringLiteral("Statistiche impossibili, non ci sono colonne disponibili."), Command::frmstat);
}

void Frmbase::mnucond_Click() {
    // Each entry is ticked exactly while its filter is switched on; "&Filtri" carries no mark.
    const Module1& m = model();
    mnucons->setChecked(m.cons_on == 1);
    mnucondfder->setChecked(m.fder_on == 1);
    mnucondint->setChecked(m.int_on == 1);
    mnucondpicc->setChecked(Chkpicc->isChecked());
    mnucondpres->setChecked(m.pres_on == 1);
    mnufiltand->setChecked(m.qand_on == 1);
    mnufiltor->setChecked(m.qor_on == 1);
    mnucondseq->setChecked(m.seq_on == 1);
    mnucondpar->setChecked(m.par_on == 1);
    mnucondsim->setChecked(m.simm_on == 1);
    mnudists->setChecked(m.dists_on == 1);
    mnutwincut->setChecked(m.exp_on == 1);
    mnudistc->setChecked(m.distc_on == 1);
}

// ---------------------------------------------------------------------------------------------
// Clearing and selecting.

void Frmbase::Command4_Click() {
    Module1& m = model();
    m.busy = true;
    for (int k = 0; k <= 47; ++k) {
        TxtPic[k]->setText(QString());
        if (!Check1[k + 1]->isChecked()) TxtPic[k]->setEnabled(false);
    }
    m.busy = false;
    for (int p = 0; p <= 11; ++p)
        Label4[p]->setText(QStringLiteral("0%"));
    m.picchetto.fill(0);
    pickOff(QStringLiteral("Disabilitato"));
}

void Frmbase::Command7_Click() {
    for (int s = 0; s <= 3; ++s)
        lblsegno_MouseUp(s, vbLeftButton);
}

void Frmbase::Command8_Click() {
    for (int s = 0; s <= 3; ++s)
        lblsegno_MouseUp(s, vbRightButton);
}

void Frmbase::Command9_Click() {
    // The rows Data1 already holds; the teams archive window refreshes it when it closes.
    fill_teams();
    model().sqd_id.fill(1);
}

// ---------------------------------------------------------------------------------------------
// Leaving the program.

void Frmbase::Command2_Click() {
    exitQuestion();
}

bool Frmbase::exitQuestion() {
    return askToEnd(ending_);
}

void Frmbase::Form_QueryUnload(bool& cancel, int) {
    if (ending_) return;
    cancel = !exitQuestion();
}

} // namespace vendaro
