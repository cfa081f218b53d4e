// The main window's commands: the picture buttons, the menu bar, the openers of the windows
// built elsewhere, the preparation of a development, the output gates, the check marks of
// "&Condizioni" and leaving the program.

#include "corvane/core/ui/Frmbase.h"

#include "corvane/core/Module1.h"
#include "corvane/core/ui/Module1_ui.h"
#include "db/database.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/menus.h"
#include "forms/pictures.h"
#include "forms/twips.h"
#include "program/openers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <initializer_list>

namespace corvane {

namespace {

// Cyan, set on "Esci" by its own mouse-move signal. The label does not restore its colour itself:
// eventFilter does that from the mouse moves over the client area around it.
const QColor kExitHover(0, 255, 255);

// Shared by both print commands, so that the sheets and the report refuse a changed system with
// the same words.
const QString kChangedPrint = QStringLiteral(
    "Il sistema è stato cambiato. Prima di stampare le colonne è necessaria una nuova elaborazione.");

using dialogs::warn;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction.

void Frmbase::createCommands(QWidget* client) {
    // Row 1, the system file, stands apart in a frame of its own.
    forms::frame(client, QStringLiteral("Frame5"), QString(), 7275, 1050, 1650, 720);

    // slot is the address of a member pointer, not a button: the loop creates the button and
    // stores it through slot. name becomes the object name, from which loadPictures later builds
    // the picture's file name, so renaming a button here also changes the file it looks for.
    struct Button {
        QPushButton** slot;
        const char* name;
        QString tooltip;
    };
    // The place in this table is the place on the window: the outer index selects from tops, the
    // inner one from lefts. Moving an entry moves its button and leaves its command alone, since
    // commands are bound by member further down.
    const Button grid[8][3] = {
        {{&cmdnew, "cmdnew", QStringLiteral("Nuovo sistema")},
         {&cmdopen, "cmdopen", QStringLiteral("Apri sistema")},
         {&cmdsave, "cmdsave", QStringLiteral("Salva sistema")}},
        {{&cmdcons, "cmdcons", QStringLiteral("Consecutività")},
         {&cmddistc, "cmddistc", QStringLiteral("Distanza colonne")},
         {&cmddists, "cmddists", QStringLiteral("Distanze segni")}},
        {{&cmdand, "cmdand", QStringLiteral("Filtri AND")},
         {&cmdor, "cmdor", QStringLiteral("Filtri OR")},
         {&cmdform, "cmdform", QStringLiteral("Formule derivate")}},
        {{&cmdint, "cmdint", QStringLiteral("Interruzioni")},
         {&cmdpar, "cmdpar", QStringLiteral("Paralleli")},
         {&cmdpicc, "cmdpicc", QStringLiteral("Picchetto")}},
        {{&cmdpres, "cmdpres", QStringLiteral("Presenze")},
         {&cmdseq, "cmdseq", QStringLiteral("Sequele")},
         {&cmdsimm, "cmdsimm", QStringLiteral("Simmetrie")}},
        {{&cmdelab, "cmdelab", QStringLiteral("Elabora")},
         {&cmdprna4, "cmdprna4", QStringLiteral("Stampa report su foglio A4")},
         {&cmdprnsc, "cmdprnsc", QStringLiteral("Stampa schedine")}},
        {{&cmdfind, "cmdfind", QStringLiteral("Spoglio")},
         {&cmdstat, "cmdstat", QStringLiteral("Statistiche sistema")},
         {&cmdauto, "cmdauto", QStringLiteral("Picchetto automatico")}},
        {{&cmdsqd, "cmdsqd", QStringLiteral("Archivio squadre")},
         {&cmdcol, "cmdcol", QStringLiteral("Archivio colonne")},
         {&cmdmkcol, "cmdmkcol", QStringLiteral("Genera file colonnare")}},
    };
    // The first row has extra space below it because of its frame, which runs from 1050 to 1050 +
    // 720 = 1770; the buttons in it end at 1185 + 495 = 1680, and the next row starts at 2055.
    const int tops[8] = {1185, 2055, 2550, 3045, 3555, 4065, 4575, 5085};
    const int lefts[3] = {7350, 7860, 8370};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 3; ++c) {
            const Button& b = grid[r][c];
            // The second and third rows are followed by a step of 495 instead of about 510, so
            // their buttons are lower to keep a gap of 15: 2055 + 480 = 2535 against 2550, while
            // from the fourth row on 3045 + 495 = 3540 against 3555.
            const int height = (r == 1 || r == 2) ? 480 : 495;
            *b.slot = forms::pictureButton(client, QString::fromLatin1(b.name), QIcon(), b.tooltip, lefts[c],
                                           tops[r], 495, height);
        }
    }
    // The column text file shows a caption in place of a picture.
    cmdmkcol->setText(QStringLiteral("NTP"));
    cmdmkcol->setFont(forms::font(QStringLiteral("Small Fonts"), 6, true));

    lblexit = forms::clickLabel(client, QStringLiteral("lblexit"), QStringLiteral("Esci"), 8400, 5790, 600,
                                300, Qt::AlignLeft | Qt::AlignTop);
    lblexit->setToolTip(QStringLiteral("Chiudi programma"));
    lblexit->setFont(forms::font(QStringLiteral("Arial"), 11.25, true, false, true));
    // This is the resting colour, and eventFilter sets the same value when the mouse has left the
    // label. Change both together, or the label will not return to the colour it started with.
    forms::setForeColor(lblexit, forms::vbColor(0x80000012u));
    forms::onClick(lblexit, [this] { exitQuestion(); });
    connect(lblexit, &forms::ClickLabel::mouseMove, this,
            [this] { forms::setForeColor(lblexit, kExitHover); });

    // Each button runs the procedure of its command; the menu entries run the same (createMenus).
    const std::pair<QPushButton*, std::function<void()>> commands[] = {
        {cmdnew, [] { open(Command::cmdnew); }},     {cmdopen, [] { open(Command::cmdopen); }},
        {cmdsave, [] { open(Command::cmdsave); }},   {cmdcons, [] { open(Command::frmcons); }},
        {cmddistc, [] { open(Command::frmdistc); }}, {cmddists, [] { open(Command::frmdists); }},
        {cmdand, [] { open(Command::frmand); }},     {cmdor, [] { open(Command::frmor); }},
        {cmdform, [] { open(Command::frmfder2); }},  {cmdint, [] { open(Command::frmint); }},
        {cmdpar, [] { open(Command::frmpar); }},     {cmdpicc, [] { open(Command::frmpicc); }},
        {cmdpres, [] { open(Command::Frmpres); }},   {cmdseq, [] { open(Command::frmseq); }},
        {cmdsimm, [] { open(Command::frmsimm); }},   {cmdelab, [this] { cmdelab_Click(); }},
        {cmdprna4, [this] { cmdprna4_Click(); }},    {cmdprnsc, [this] { cmdprnsc_Click(); }},
        {cmdfind, [this] { cmdfind_Click(); }},      {cmdstat, [this] { cmdstat_Click(); }},
        {cmdauto, [] { open(Command::frmauto); }},   {cmdsqd, [] { open(Command::frmteams); }},
        {cmdcol, [] { open(Command::frmcol); }},     {cmdmkcol, [this] { cmdmkcol_Click(); }},
    };
    // The table above copies the button pointers by value, so it has to be built after the grid
    // loop has filled the members; built earlier it would hold null pointers. Lambdas that just
    // call open() capture nothing, while those that run a procedure of the window capture this.
    for (const auto& [button, fn] : commands)
        forms::onClick(button, fn);
}

// Builds the menu bar from two small helpers, one for menus and one for entries, and keeps the
// results in the members that other code enables or ticks. Entries call the same openers or _Click
// procedures as the buttons, so a test added to such a procedure covers both ways in.
void Frmbase::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setFont(forms::defaultFont());

    // The parent is a plain QWidget, so the same helper serves for a menu on the bar and for a
    // submenu inside another menu.
    const auto menu = [](QWidget* parent, const char* name, const QString& caption) {
        return forms::addMenu(parent, QString::fromLatin1(name), caption);
    };
    const auto entry = [this](QWidget* parent, const char* name, const QString& caption,
                              std::function<void()> fn) {
        QAction* a = forms::addMenuEntry(parent, QString::fromLatin1(name), caption);
        // triggered carries a checked flag, which the lambda drops because the commands take no
        // argument. With this as the context object, the connection ends with the window and fn
        // cannot run on a destroyed one.
        connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
        return a;
    };

    mnufile = menu(bar, "mnufile", QStringLiteral("&File"));
    mnufilenuovo = entry(mnufile, "mnufilenuovo", QStringLiteral("&Nuovo"), [] { open(Command::cmdnew); });
    mnufileopen = entry(mnufile, "mnufileopen", QStringLiteral("&Apri"), [] { open(Command::cmdopen); });
    mnufilesave = entry(mnufile, "mnufilesave", QStringLiteral("&Salva"), [] { open(Command::cmdsave); });
    mnufileclose = entry(mnufile, "mnufileclose", QStringLiteral("&Esci"), [this] { exitQuestion(); });

    mnucond = menu(bar, "mnucond", QStringLiteral("&Condizioni"));
    // aboutToShow comes before the menu is drawn, so the check marks are worked out afresh from
    // the current settings at each opening, and code that switches a filter on or off need not
    // touch the menu.
    connect(mnucond, &QMenu::aboutToShow, this, [this] { mnucond_Show(); });
    mnucons = entry(mnucond, "mnucons", QStringLiteral("&Consecutività"), [] { open(Command::frmcons); });
    mnudistc =
        entry(mnucond, "mnudistc", QStringLiteral("&Distanza colonne"), [] { open(Command::frmdistc); });
    mnudists = entry(mnucond, "mnudists", QStringLiteral("Dis&tanza segni"), [] { open(Command::frmdists); });
    // The two entries of this submenu are ticked when the parent menu opens, which happens before
    // the submenu can be shown, so it needs no aboutToShow connection of its own.
    mnucondfilt = menu(mnucond, "mnucondfilt", QStringLiteral("&Filtri"));
    mnufiltand = entry(mnucondfilt, "mnufiltand", QStringLiteral("&AND"), [] { open(Command::frmand); });
    mnufiltor = entry(mnucondfilt, "mnufiltor", QStringLiteral("&OR"), [] { open(Command::frmor); });
    mnucondfder = entry(mnucond, "mnucondfder", QStringLiteral("F&ormule"), [] { open(Command::frmfder2); });
    mnucondint = entry(mnucond, "mnucondint", QStringLiteral("&Interruzioni"), [] { open(Command::frmint); });
    mnucondpar = entry(mnucond, "mnucondpar", QStringLiteral("P&aralleli"), [] { open(Command::frmpar); });
    mnucondpicc = entry(mnucond, "mnucondpicc", QStringLiteral("&Picchetto"), [] { open(Command::frmpicc); });
    mnucondpres = entry(mnucond, "mnucondpres", QStringLiteral("P&resenze"), [] { open(Command::Frmpres); });
    mnucondseq = entry(mnucond, "mnucondseq", QStringLiteral("&Sequele"), [] { open(Command::frmseq); });
    mnucondsim = entry(mnucond, "mnucondsim", QStringLiteral("Si&mmetrie"), [] { open(Command::frmsimm); });
    // setChecked has no effect on an action that is not checkable, so a new condition entry must
    // be listed here as well as in mnucond_Show. A click on a checkable entry also flips its mark,
    // whether or not the filter changes; the next opening of the menu corrects that.
    for (QAction* a : {mnucons, mnudistc, mnudists, mnufiltand, mnufiltor, mnucondfder, mnucondint,
                       mnucondpar, mnucondpicc, mnucondpres, mnucondseq, mnucondsim})
        a->setCheckable(true);

    // An entry placed directly on the bar has no drop-down: clicking it starts the development at
    // once.
    mnuelab = entry(bar, "mnuelab", QStringLiteral("&Elaborazione"), [this] { cmdelab_Click(); });

    mnutools = menu(bar, "mnutools", QStringLiteral("&Strumenti"));
    mnutoolsprn = menu(mnutools, "mnutoolsprn", QStringLiteral("&Stampa"));
    mnuprnsheet = entry(mnutoolsprn, "mnuprnsheet", QStringLiteral("&Report"), [this] { cmdprna4_Click(); });
    mnuprncard = entry(mnutoolsprn, "mnuprncard", QStringLiteral("&Schedine"), [this] { cmdprnsc_Click(); });
    mnutoolsfind = entry(mnutools, "mnutoolsfind", QStringLiteral("S&poglio"), [this] { cmdfind_Click(); });
    mnutoolsstat =
        entry(mnutools, "mnutoolsstat", QStringLiteral("S&tatistiche"), [this] { cmdstat_Click(); });
    mnutoolsmkcol = entry(mnutools, "mnutoolsmkcol", QStringLiteral("Genera file colonnare"),
                          [this] { cmdmkcol_Click(); });
    mnutoolsauto = entry(mnutools, "mnutoolsauto", QStringLiteral("P&icchetto automatico"),
                         [] { open(Command::frmauto); });
    mnutoolstm =
        entry(mnutools, "mnutoolstm", QStringLiteral("&Archivio squadre"), [] { open(Command::frmteams); });
    mnutoolscol =
        entry(mnutools, "mnutoolscol", QStringLiteral("A&rchivio colonne"), [] { open(Command::frmcol); });
    mnutoolsopt = entry(mnutools, "mnutoolsopt", QStringLiteral("&Opzioni"), [] { open(Command::frmopt); });
    // The outputs start disabled; the output group enables them after a development.
    forms::setMenuEnabled(mnutoolsprn, false);
    for (QAction* a : {mnutoolsfind, mnutoolsstat, mnutoolsmkcol})
        a->setEnabled(false);

    mnuhelp = entry(bar, "mnuhelp", QStringLiteral("&Help"), [] { open(Command::frmhelp); });
    mnuinfo = entry(bar, "mnuinfo", QStringLiteral("&Info"), [] { open(Command::frminfo); });
    mnutarvelline =
        entry(bar, "mnutarvelline", QStringLiteral("&Linea Tarvel"), [] { open(Command::frmpromo); });
}

// Must run after all the listed buttons have been created, since the loop dereferences their
// pointers and reads their object names. cmdmkcol is left out because it shows text instead of a
// picture.
void Frmbase::loadPictures() {
    // "icons/" is appended with no separator, so app_path has to end with one. With app_path "/x/"
    // the picture of cmdnew is read from "/x/icons/cmdnew.svg".
    const QString folder = QString::fromStdString(model().app_path) + QStringLiteral("icons/");
    for (QPushButton* b :
         {cmdnew,  cmdopen, cmdsave, cmdcons, cmddistc, cmddists, cmdand,   cmdor,    cmdform,
          cmdint,  cmdpar,  cmdpicc, cmdpres, cmdseq,   cmdsimm,  cmdelab,  cmdprna4, cmdprnsc,
          cmdfind, cmdstat, cmdauto, cmdsqd,  cmdcol,   Command2, Command3, Command4, Command5}) {
        // The picture is requested at the icon size the button has at this moment, so that size
        // has to be set beforehand.
        b->setIcon(forms::svgIcon(folder + b->objectName() + QStringLiteral(".svg"), {b->iconSize()}));
    }
    // The program's icon: every window of the program carries it in its frame and task bar entry.
    QApplication::setWindowIcon(
        forms::svgIcon(folder + QStringLiteral("corvane.svg"),
                       {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
}

// ---------------------------------------------------------------------------------------------
// Development and outputs.

void Frmbase::cmdelab_Click() {
    // The column-distance window, loaded and unloaded unseen, refreshes that filter's settings
    // (and lsegni, lperc) from the current forecast, also when the filter is off.
    open(Command::frmdistc_unseen);
    // Set before the development window is opened, so that its code finds the value from the
    // start. The unseen window comes first for a similar reason: the development has to work on
    // the refreshed settings.
    model().elab_first = 1;
    open(Command::frmelab);
}

// The boxes are copied into the model before the change test, so a percentage typed after the
// development counts as a change instead of slipping into the outputs.
void Frmbase::outputGate(const QString& changed, const QString& noColumns, Command target, Command progress) {
    // The tests run from the strongest refusal to the weakest. A changed system is reported as
    // changed even when it has no columns; an unchanged one with n_fin(0) at 0 gets noColumns.
    // With 250 columns, stampa_ok at -1 opens target directly and any other value opens progress.
    get_perc();
    const Module1& m = model();
    if (m.sist_cmp() == -1) return warn(changed);
    if (m.n_fin(0) == 0) return warn(noColumns);
    // The progress window rebuilds the column list database first, then shows the target.
    open(m.stampa_ok == -1 ? target : progress);
}

// The last two arguments belong together: the progress window receives no target from here, so it
// has to be the one that goes on to frmsp by itself.
void Frmbase::cmdfind_Click() {
    outputGate(
        QStringLiteral("Il sistema è stato cambiato. Prima di eseguire lo spoglio è necessaria una nuova "
                       "elaborazione."),
        QStringLiteral("Spoglio impossibile, non ci sono colonne disponibili."), Command::frmsp,
        Command::frmbar3);
}

// Same gate as cmdfind_Click, with frmbar2 as the progress window that leads to frmstat.
void Frmbase::cmdstat_Click() {
    outputGate(
        QStringLiteral("Il sistema è stato cambiato. Prima di calcolare le statistiche è necessaria una "
                       "nuova elaborazione."),
        QStringLiteral("Statistiche impossibili, non ci sono colonne disponibili."), Command::frmstat,
        Command::frmbar2);
}

// Here a system without columns is refused, unlike in cmdprna4_Click, because there would be
// nothing to put on the sheets.
void Frmbase::cmdprnsc_Click() {
    outputGate(kChangedPrint, QStringLiteral("Non ci sono colonne da stampare."), Command::frmprnsc,
               Command::frmbar5);
}

// Does not go through outputGate because an empty result is allowed here: the change test is the
// same, but with no columns the report is still opened.
void Frmbase::cmdprna4_Click() {
    get_perc();
    const Module1& m = model();
    if (m.sist_cmp() == -1) return warn(kChangedPrint);
    if (m.n_fin(0) > 0) {
        open(m.stampa_ok == -1 ? Command::frmprna4 : Command::frmbar4);
        return;
    }
    // No column: the report shows the forecast and the settings on an empty column list.
    const std::string folder = m.app_path;
    // The report reads its columns from stampa.mdb, so a copy of the template takes the place of
    // the list. If copying raises db::Error, the user gets the message and the report stays
    // closed, instead of opening on a list that was not prepared.
    try {
        db::copyTemplate(folder + "stampa.bak", folder + "stampa.mdb");
    } catch (const db::Error&) {
        warn(QStringLiteral("Impossibile preparare l'elenco delle colonne \"stampa.mdb\" dal modello "
                            "\"stampa.bak\"."));
        return;
    }
    // Opened directly, without frmbar4: with no columns there is no list to build.
    open(Command::frmprna4);
}

void Frmbase::cmdmkcol_Click() {
    // As for the output gates: the procedure's change test sees the boxes as they are now.
    get_perc();
    // Nothing is tested on this side, neither for changes nor for columns, and stampa_ok is not
    // consulted; control passes straight to the command's opener.
    open(Command::cmdmkcol);
}

void Frmbase::mnucond_Show() {
    // Each entry is ticked exactly while its filter is enabled; "&Filtri" carries no mark.
    const Module1& m = model();
    // Four of the flags below are compared as Variant values, the others as plain numbers. In both
    // cases the mark appears just for the value 1, so a flag holding 0 or -1 leaves its entry
    // unticked.
    const Variant one(1);
    // setChecked does not emit triggered, so updating the marks opens no filter window.
    mnucons->setChecked(m.cons_on == 1);
    mnucondfder->setChecked(m.fder_on == one);
    mnucondint->setChecked(m.int_on == 1);
    // This mark follows the check box on the window rather than a flag of the model, so Checkpicc
    // must exist before the menu is first opened.
    mnucondpicc->setChecked(Checkpicc->isChecked());
    mnucondpres->setChecked(m.pres_on == one);
    mnufiltand->setChecked(m.qand_on == one);
    mnufiltor->setChecked(m.qor_on == one);
    mnucondseq->setChecked(m.seq_on == 1);
    mnucondpar->setChecked(m.par_on == 1);
    mnucondsim->setChecked(m.simm_on == 1);
    mnudists->setChecked(m.dists_on == 1);
    mnudistc->setChecked(m.distc_on == 1);
}

// ---------------------------------------------------------------------------------------------
// Leaving the program.

bool Frmbase::exitQuestion() {
    // ending_ is handed over here and read in Form_QueryUnload, which is what lets an ending
    // already under way close the window without a second question.
    return askToEnd(ending_);
}

void Frmbase::Form_QueryUnload(bool& cancel, int unloadMode) {
    // The question is asked just for a close from the window's own close button or system menu.
    // For other unload reasons, or once ending_ is set, cancel keeps the value it came with.
    if (unloadMode != forms::vbFormControlMenu || ending_) return;
    // Answering No makes exitQuestion return false, so cancel becomes true and the window stays
    // open.
    cancel = !exitQuestion();
}

bool Frmbase::eventFilter(QObject* watched, QEvent* e) {
    // "Esci" lights up under the mouse and goes back when the mouse moves over the window.
    if (watched == client_ && e->type() == QEvent::MouseMove && lblexit &&
        !lblexit->geometry().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
        forms::setForeColor(lblexit, forms::vbColor(0x80000012u));
    // The event is passed on whether or not the colour was reset, so the base form's own filtering
    // still sees mouse moves and the client area still receives them.
    return forms::MainForm::eventFilter(watched, e);
}

} // namespace corvane
