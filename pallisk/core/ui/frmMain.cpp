/*
 * Builds the main window's menus, toolbar and status bar and turns their clicks into Command
 * values passed to open(), so the window needs no knowledge of what a command shows. Archive views
 * are named by text keys, which vistaCommand maps to commands. The board and other windows report
 * back through setDevelopmentEnabled, setSviluppoAperto and bloccaComandi, which switch groups of
 * menus and buttons. Form_Load restores the recent files and the window's place; the move and
 * resize events keep that place up to date in restored_, and Form_Unload saves it and ends the
 * program.
 */
#include "pallisk/core/ui/frmMain.h"

#include "forms/fonts.h"
#include "forms/menus.h"
#include "forms/pictures.h"
#include "forms/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <utility>

namespace pallisk {

namespace {

// Empty until caricaTavola fills it; pressWhenEnabled treats an empty slot as "disabled".
std::function<bool(Command)>& boardButtonEnabled() {
    static std::function<bool(Command)> fn;
    return fn;
}
std::function<void(const QString&)>& apriSistema() {
    static std::function<void(const QString&)> fn;
    return fn;
}

// The toolbar, by position: key, tooltip and picture ("" for a separator).
struct ToolButton {
    const char* key;
    const char* tooltip;
    const char* picture;
};
// The index is the button's position, separators included, and other code relies on the numbers:
// the checkable range 10 to 18, the lists in setSviluppoAperto and bloccaComandi, and the board's
// side menu. A new button should take the place of a separator rather than shift the rest.
constexpr ToolButton kTools[frmMain::kToolButtons + 1] = {
    {"", "", ""}, // positions count from 1
    {"Apri", "Apri", "apri"},
    {"mnuSalva", "Salva", "salva"},
    {"", "", ""},
    {"Stampa foglio", "Stampa foglio", "foglio"},
    {"Stampa schedina", "Stampa schedina", "schedina"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"Ritardi", "Archivio: Ritardi", "ritardi"},
    {"Fisse", "Archivio: Frequenze", "frequenze"},
    {"Consecutivita", "Archivio: Consecutivita", "consecutivita"},
    {"Interruzioni", "Archivio: Interruzioni", "interruzioni"},
    {"Somme", "Archivio: Somme", "somme"},
    {"PariDispari", "Archivio: PariDispari", "paridispari"},
    {"Distanze", "Archivio: Distanze", "distanze"},
    {"", "", ""},
    {"Archivio", "Archivio estrazioni", "archivio"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"Esci", "Esci", "esci"},
};

// The archive submenu: entry name, caption and the key it opens.
struct ArchiveEntry {
    const char* name;
    const char* caption;
    const char* key;
};
// These keys must be known to vistaCommand, or the entry does nothing. The toolbar reaches the
// first view with another key, "Fisse", which maps to the same command.
constexpr ArchiveEntry kArchive[] = {
    {"mnuFrequenzeArch", "&Frequenze", "Frequenze"},
    {"mnuRitardiArch", "&Ritardi", "Ritardi"},
    {"mnuConsecutivitaArch", "&Consecutivita", "Consecutivita"},
    {"mnuInterruzioniArch", "&Interruzioni", "Interruzioni"},
    {"mnuSommeArch", "&Somme", "Somme"},
    {"mnuPariArch", "&Pari e dispari", "PariDispari"},
    {"mnuDistanzeArch", "&Distanze", "Distanze"},
    {"mnuEstrazioniArch", "&Estrazioni", "Archivio"},
};

// The menu "&Condizioni...", in the order of its tabs 0..6.
struct CondEntry {
    const char* name;
    const char* caption;
};
// The row number is the tab number that condMenu_Click stores in the model, and the number of rows
// must match CondMenu::Count, which bounds the loop in buildMenus.
constexpr CondEntry kCond[] = {
    {"mnuFissi", "&Fissi"},     {"mnuConsecutivita", "&Consecutivita`"}, {"mnuInterruzioni", "&Interruzioni"},
    {"mnuSomma", "&Somme"},     {"mnuPari", "&Pari e dispari"},          {"mnuDistanze", "&Distanze"},
    {"mnuSezioni", "Se&zioni"},
};

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The menu is the context of the connection, so the callback goes away with it. The action is
// returned so that the caller can add a shortcut, a check mark or a disabled state.
QAction* entry(QMenu* menu, const char* name, const char* caption, std::function<void()> fn) {
    QAction* a = forms::addMenuEntry(menu, u(name), u(caption));
    QObject::connect(a, &QAction::triggered, menu, [fn = std::move(fn)] { fn(); });
    return a;
}

void separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(u(name));
}

} // namespace

void frmMain::setBoardButtonEnabled(std::function<bool(Command)> fn) {
    boardButtonEnabled() = std::move(fn);
}

void frmMain::setApriSistema(std::function<void(const QString&)> fn) {
    apriSistema() = std::move(fn);
}

// The model's percorso must be set before this runs: the icons are loaded from it here and in
// buildToolBar. File names are appended directly, so it has to end with a separator.
frmMain::frmMain(QWidget* parent) : forms::MainForm(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pallisk"));
    setFont(forms::defaultFont());
    setWindowIcon(forms::svgIcon(QString::fromStdString(model().percorso) + QStringLiteral("pallisk.svg"),
                                 {QSize(16, 16), QSize(32, 32), QSize(48, 48)}));

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QColor(0x80, 0x80, 0x80)); // the application workspace's colour
    setCentralWidget(mdi_);

    buildMenus();
    buildToolBar();

    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("sbStatusBar"));
    statusPanel_ = new QLabel(sb);
    statusPanel_->setObjectName(QStringLiteral("sbStatusBar_1"));
    sb->addWidget(statusPanel_, 1);
}

frmMain::~frmMain() = default;

// Only the actions needed often are kept in members (recent_, cond_, sviluppo_, condMenu_). The
// others are found later by object name, so renaming an entry here without changing the lists in
// setSviluppoAperto, enableSystemCommands and bloccaComandi silently drops it from them.
void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = forms::addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    entry(file, "mnuFileOpen", "&Apri", [] {
        open(Command::mnuFileOpen);
    })->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    separator(file, "mnuFileBar1");
    entry(file, "mnuFileSave", "&Salva", [] {
        open(Command::mnuFileSave);
    })->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    entry(file, "mnuFileSaveAs", "Salva con &nome...", [] { open(Command::mnuFileSaveAs); });
    separator(file, "mnuFileBar3");
    QMenu* print = forms::addMenu(file, QStringLiteral("mnuFilePrint"), QStringLiteral("Stam&pa"));
    entry(print, "mnuStampaFoglio", "Su &foglio", [] { open(Command::StampaFoglio); });
    entry(print, "mnuStampaSchedina", "Su &schedina", [] { open(Command::StampaSchedina); });
    entry(print, "mnuImposta", "&Imposta", [] { open(Command::frmopt); });
    separator(file, "mnuFileBar6");
    entry(file, "mnuFileExit", "&Esci", [this] { close(); });
    // Slot 0 is the separator and slots 1 to kRecentFiles are the entries. They all start hidden,
    // so an empty list leaves no stray line at the end of the menu; LeggiRecenti shows them.
    recent_[0] = file->addSeparator();
    recent_[0]->setObjectName(QStringLiteral("mnuRecentFile_0"));
    recent_[0]->setVisible(false);
    for (int k = 1; k <= kRecentFiles; ++k) {
        QAction* a = forms::addMenuEntry(file, QStringLiteral("mnuRecentFile_%1").arg(k), QString());
        connect(a, &QAction::triggered, this, [this, k] { mnuRecentFile_Click(k); });
        a->setVisible(false);
        recent_[static_cast<std::size_t>(k)] = a;
    }

    QMenu* cond = forms::addMenu(bar, QStringLiteral("mnuCondizioni"), QStringLiteral("&Condizioni..."));
    condMenu_ = cond;
    for (int tab = 0; tab < static_cast<int>(CondMenu::Count); ++tab) {
        // The action is checkable, so Qt flips its check mark before the callback runs;
        // condMenu_Click then sets it right.
        QAction* a = entry(cond, kCond[tab].name, kCond[tab].caption, [this, tab] { condMenu_Click(tab); });
        a->setCheckable(true);
        cond_[static_cast<std::size_t>(tab)] = a;
    }
    // Until the board holds 7 numbers.
    forms::setMenuEnabled(cond, false);

    QMenu* view = forms::addMenu(bar, QStringLiteral("mnuView"), QStringLiteral("&Strumenti..."));
    entry(view, "mnuCasuale", "Scelta &casuale...", [] { open(Command::bCasuale); });
    entry(view, "mnuSmorfia", "&Smorfia...", [] { open(Command::Form5); });
    separator(view, "mnuViewBar1");
    // This entry and "A&zzera!" ask the board's button at the moment of the click. Their own
    // enabled state is not enough: enableSystemCommands turns both on without looking at the
    // board.
    sviluppo_ = entry(view, "mnuSviluppo", "S&viluppo...", [this] { pressWhenEnabled(Command::bSviluppo); });
    sviluppo_->setEnabled(false);
    entry(view, "mnuAzzera", "A&zzera!", [this] { pressWhenEnabled(Command::bAzzera); });
    separator(view, "mnuViewBar2");
    entry(view, "mnuSpoglio", "S&poglio...", [] { open(Command::frmSpoglio); });
    // The submenu's own entry does nothing.
    QMenu* archive = forms::addMenu(view, QStringLiteral("mnuArchivio"), QStringLiteral("&Archivio"));
    for (const ArchiveEntry& e : kArchive) {
        const QString key = u(e.key);
        entry(archive, e.name, e.caption, [key] { ApriVista(key); })->setCheckable(true);
    }
    separator(view, "mnuViewBar3");
    entry(view, "mnuOpzioni", "&Opzioni...", [] { open(Command::frmopt); });

    // These actions sit directly on the menu bar and open no menu, so entry(), which needs a
    // QMenu, cannot make them.
    auto topEntry = [this, bar](const char* name, const char* caption, Command c) {
        QAction* a = forms::addMenuEntry(bar, u(name), u(caption));
        connect(a, &QAction::triggered, this, [c] { open(c); });
    };
    topEntry("mnuHelp", "&Aiuto", Command::frmhelp);
    topEntry("mnuHelpAbout", "&Info...", Command::frmAbout);
    topEntry("mnutarvelline", "&Linea Tarvel", Command::frmpromo);
}

void frmMain::buildToolBar() {
    tbToolBar = addToolBar(QStringLiteral("tbToolBar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(16, 16));
    // Disables the toolbar's own show/hide action, so the user cannot hide the toolbar from a
    // context menu.
    tbToolBar->toggleViewAction()->setEnabled(false);
    const QString icons = QString::fromStdString(model().percorso) + QStringLiteral("icons/");
    for (int pos = 1; pos <= kToolButtons; ++pos) {
        const ToolButton& t = kTools[pos];
        QAction* a = nullptr;
        if (*t.key == '\0') {
            a = tbToolBar->addSeparator();
        } else {
            a = tbToolBar->addAction(
                forms::svgIcon(icons + u(t.picture) + QStringLiteral(".svg"), {QSize(16, 16)}), u(t.tooltip));
            a->setToolTip(u(t.tooltip));
            a->setData(u(t.key));
            // The buttons of the archive views stay pressed while their view is open.
            a->setCheckable(pos >= 10 && pos <= 18);
            // Qt has already toggled a checkable action when triggered arrives, so the handler
            // toggles it back. setChecked does not emit triggered, so this does not call the
            // handler again.
            connect(a, &QAction::triggered, this, [this, a, pos] {
                // A view's button is set pressed by opening its view and released by its
                // window's closing, never by the click itself.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                tbToolBar_ButtonClick(pos);
            });
        }
        // Separators are stored and named too, which keeps tool_ in step with the positions of
        // kTools.
        a->setObjectName(QStringLiteral("tbToolBar_%1").arg(pos));
        tool_[static_cast<std::size_t>(pos)] = a;
    }
}

// The position is not checked: it must lie between 0 and kToolButtons. Position 0 and the
// separators give an empty key.
QString frmMain::toolKey(int position) const {
    return u(kTools[position].key);
}

// Positions without a checkable button are ignored. Only the look changes: setChecked does not
// fire the click, so no view is opened or closed.
void frmMain::setToolPressed(int position, bool pressed) {
    if (QAction* a = toolButton(position); a && a->isCheckable()) a->setChecked(pressed);
}

// For example, position 11 has the key "Fisse", matches none of the tests and ends in ApriVista,
// which opens vistaFrequenze. The print keys also get that far, but name no view.
void frmMain::tbToolBar_ButtonClick(int position) {
    const QString key = toolKey(position);
    if (key.isEmpty()) return;
    if (key == QStringLiteral("Apri")) {
        open(Command::mnuFileOpen);
        return;
    }
    if (key == QStringLiteral("mnuSalva")) {
        open(Command::mnuFileSave);
        return;
    }
    if (key == QStringLiteral("Stampa foglio")) {
        open(Command::StampaFoglio);
    } else if (key == QStringLiteral("Stampa schedina")) {
        open(Command::StampaSchedina);
    } else if (key == QStringLiteral("Esci")) {
        close();
        return;
    }
    // Every other key is handed to the views, which ignore the keys that name none; for a view's
    // button this is its whole action.
    ApriVista(key);
}

// Does nothing before the board exists or while it is disabled, since its buttons then count as
// disabled too.
void frmMain::pressWhenEnabled(Command c) {
    if (boardButtonEnabled() && boardButtonEnabled()(c)) open(c);
}

// The tab is stored before the command runs, so that the window can read which tab was asked for.
// The marks are set again afterwards even if nothing opened, because the click itself has flipped
// one.
void frmMain::condMenu_Click(int tab) {
    model().tabCond = tab;
    open(Command::bCondizioni);
    // The check marks follow the condition set, not the click.
    setCondMenuChecks(condMenuChecks(model().cond));
}

// Called by the board when its rules change what is allowed; both controls follow the same flag.
void frmMain::setDevelopmentEnabled(bool enabled) {
    sviluppo_->setEnabled(enabled);
    forms::setMenuEnabled(condMenu_, enabled);
}

// Hides the file and archive buttons, and the separator at 17, while the development is open; the
// print buttons 4 and 5 stay. Closing reverses each step without remembering the earlier state.
void frmMain::setSviluppoAperto(bool open) {
    for (int pos : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        tool_[static_cast<std::size_t>(pos)]->setVisible(!open);
    for (const char* name : {"mnuArchivio", "mnuCondizioni"})
        if (QMenu* m = findChild<QMenu*>(u(name))) forms::setMenuEnabled(m, !open);
    enableSystemCommands(!open);
}

// Sets the same state on all the listed commands, whatever they had before. The recent files start
// from 1 because slot 0 is only the separator.
void frmMain::enableSystemCommands(bool enabled) {
    for (const char* name : {"mnuAzzera", "mnuCasuale", "mnuSmorfia", "mnuSviluppo", "mnuSpoglio",
                             "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs"})
        if (QAction* a = findChild<QAction*>(u(name))) a->setEnabled(enabled);
    for (int k = 1; k <= kRecentFiles; ++k)
        recent_[static_cast<std::size_t>(k)]->setEnabled(enabled);
}

// Unlike setSviluppoAperto, this also blocks printing, but leaves the archive and conditions menus
// alone. The two share enableSystemCommands and nothing counts the calls, so the last one decides.
void frmMain::bloccaComandi(bool bloccati) {
    enableSystemCommands(!bloccati);
    if (auto* print = findChild<QMenu*>(QStringLiteral("mnuFilePrint")))
        forms::setMenuEnabled(print, !bloccati);
    for (int pos : {1, 2, 4, 5})
        toolButton(pos)->setVisible(!bloccati);
}

// Entry i belongs to tab i, in the order of kCond; checks must not hold more entries than cond_.
void frmMain::setCondMenuChecks(const CondMenuChecks& checks) {
    for (std::size_t i = 0; i < checks.size(); ++i)
        cond_[i]->setChecked(checks[i]);
}

void frmMain::setStatusText(const QString& text) {
    statusPanel_->setText(text);
}

QString frmMain::statusText() const {
    return statusPanel_->text();
}

// An empty list leaves the menu as it is. Otherwise each slot is shown or hidden anew: with two
// paths, slots 1 and 2 get a text and the rest are hidden. Paths beyond kRecentFiles are not
// shown.
void frmMain::LeggiRecenti() {
    const QStringList list = pallisk::LeggiRecenti(*programSettings());
    if (list.isEmpty()) return;
    recent_[0]->setVisible(true);
    for (int k = 1; k <= kRecentFiles; ++k) {
        QAction* a = recent_[static_cast<std::size_t>(k)];
        const bool used = k <= list.size();
        a->setVisible(used);
        if (used) a->setText(list[k - 1]);
    }
}

// The path is copied before anything runs, because LeggiRecenti can give this entry another text.
// The list is read again afterwards, since opening a file may have changed it.
void frmMain::mnuRecentFile_Click(int k) {
    QAction* a = recent_[static_cast<std::size_t>(k)];
    // The caption is the path; the menu's mnemonic ampersands are never added to it.
    const QString path = a->text();
    if (apriSistema()) apriSistema()(path);
    LeggiRecenti();
}

void frmMain::Form_Load() {
    // 2 (the settings) ran at start-up, before any window. 3: the recent files; 4: the restored
    // place and size.
    LeggiRecenti();
    restored_ = readPlacement(*programSettings());
    // Placing the window can raise move and resize events. The flag keeps noteRestored from
    // replacing the stored twips with values that went through pixels and were rounded.
    placing_ = true;
    forms::setFormGeometryTw(this, restored_.left, restored_.top, restored_.width, restored_.height);
    placing_ = false;
}

// Keeps the last normal place and size, so that a window closed while maximised still saves the
// geometry it had before. Events of a window not yet shown are ignored.
void frmMain::noteRestored() {
    if (placing_ || !isVisible()) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect g = forms::formGeometryTw(this);
    restored_ = {g.x(), g.y(), g.width(), g.height()};
}

void frmMain::moveEvent(QMoveEvent* e) {
    forms::MainForm::moveEvent(e);
    noteRestored();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    forms::MainForm::resizeEvent(e);
    noteRestored();
}

// The unnamed parameter is never set, so this handler cannot stop the closing. The place is
// written before the subwindows close and the event loop is told to end.
void frmMain::Form_Unload(bool&) {
    // A minimised window keeps the place saved before.
    if (!(windowState() & Qt::WindowMinimized)) writePlacement(*programSettings(), restored_);
    mdi_->closeAllSubWindows();
    QCoreApplication::exit(0);
}

// Several keys may lead to one view: "Frequenze", "Fisse" and "Sezioni" all give vistaFrequenze.
// The match is exact, including case, and Command::Count stands for "no such view".
Command vistaCommand(const QString& key) {
    static const std::pair<const char*, Command> kKeys[] = {
        {"Frequenze", Command::vistaFrequenze},
        {"Fisse", Command::vistaFrequenze},
        {"Sezioni", Command::vistaFrequenze},
        {"Ritardi", Command::vistaRitardi},
        {"Consecutivita", Command::vistaConsecutivita},
        {"Interruzioni", Command::vistaInterruzioni},
        {"Somme", Command::vistaSomme},
        {"PariDispari", Command::vistaPariDispari},
        {"Distanze", Command::vistaDistanze},
        {"Archivio", Command::vistaArchivio},
    };
    for (const auto& [k, c] : kKeys)
        if (key == QLatin1String(k)) return c;
    return Command::Count;
}

// An unknown key is dropped without a message, and tbToolBar_ButtonClick relies on this when it
// passes on the print keys.
void ApriVista(const QString& key) {
    const Command c = vistaCommand(key);
    if (c != Command::Count) frmMain::open(c);
}

} // namespace pallisk
