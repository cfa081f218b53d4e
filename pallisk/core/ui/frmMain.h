#pragma once
// Pallisk's multiple-document main window, the frame of every other window: the number board is
// its permanent maximised child, and the conditions window, the development window and the grid
// windows of the archive views open inside it as further children. It carries the menus, the 24
// toolbar buttons and the status bar; it lives for the whole run and closing it ends the program.
//
// Menu entries and toolbar buttons run commands (Commands.h) through open(); a command without an
// opener does nothing. The entries that stand for a board button press it: "&Condizioni..."'s
// seven entries and "Scelta &casuale..." always, "S&viluppo..." and "A&zzera!" only while the
// board's button is enabled (setBoardButtonEnabled).

#include "forms/form.h"
#include "pallisk/core/Module1.h"
#include "pallisk/core/Registry.h"
#include "pallisk/core/ui/Commands.h"
#include "program/openers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace pallisk {

class frmMain : public forms::MainForm, public program::MainCommands<frmMain, Command> {
    Q_OBJECT
  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    static constexpr int kToolButtons = 24;

    // Whether the board's button behind `command` (bSviluppo, bAzzera) is enabled; without it,
    // none is.
    static void setBoardButtonEnabled(std::function<bool(Command)> fn);
    // What a recent-file entry runs with the path of its caption (reading a system file).
    static void setApriSistema(std::function<void(const QString&)> fn);

    QMdiArea* mdiArea() const { return mdi_; }

    // ---- Handlers other code runs
    void tbToolBar_ButtonClick(int position);
    // The recent-file entry k (1..5).
    void mnuRecentFile_Click(int k);
    // Fills the recent-file entries from the per-user settings (LeggiRecenti): the entries the
    // list holds are shown with its paths, with the separator, the others hidden; an empty list
    // leaves the entries as they are.
    void LeggiRecenti();

    // The toolbar button at `position` (1..24) and its key ("" for a separator).
    QAction* toolButton(int position) const { return tool_[static_cast<std::size_t>(position)]; }
    QString toolKey(int position) const;
    // A view's button is pressed while its view is open.
    void setToolPressed(int position, bool pressed);

    // "S&viluppo..." and the menu "&Condizioni..." follow the board's "S&viluppo".
    void setDevelopmentEnabled(bool enabled);
    // While the development window is open: the toolbar's open, save and archive-view buttons
    // hidden, the entries that would change the played numbers or open other tools and all five
    // recent files disabled (one of them could replace the system under a running development).
    void setSviluppoAperto(bool open);

    // While the conditions or the development window is loaded: disables the entries that would
    // change the system under it ("A&zzera!", "Scelta &casuale...", "&Smorfia...", "S&viluppo...",
    // "&Apri", "&Salva", "Salva con &nome...", "S&poglio...", "Stam&pa") and the recent files, and
    // hides the toolbar's "Apri", "Salva" and print buttons; false gives them back.
    void bloccaComandi(bool bloccati);

    // The seven entries of "&Condizioni..." by the condition menu rule.
    void setCondMenuChecks(const CondMenuChecks& checks);
    QAction* condEntry(CondMenu entry) const { return cond_[static_cast<std::size_t>(entry)]; }
    // The first panel of the status bar.
    void setStatusText(const QString& text);
    QString statusText() const;

    // The restored place and size the window will save when it closes.
    Placement restoredPlacement() const { return restored_; }

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // The entries that would change the system or open other tools ("A&zzera!", "Scelta
    // &casuale...", "&Smorfia...", "S&viluppo...", "S&poglio...", "&Apri", "&Salva", "Salva con
    // &nome...") and the five recent files, which both the conditions and the development window
    // take away while they are loaded.
    void enableSystemCommands(bool enabled);
    void buildMenus();
    void buildToolBar();
    void pressWhenEnabled(Command c);
    void condMenu_Click(int tab);
    void noteRestored();

    QMdiArea* mdi_ = nullptr;
    QToolBar* tbToolBar = nullptr;
    QLabel* statusPanel_ = nullptr;
    std::array<QAction*, kToolButtons + 1> tool_{};   // 1..24
    std::array<QAction*, kRecentFiles + 1> recent_{}; // 0 the separator, 1..5 the files
    std::array<QAction*, static_cast<std::size_t>(CondMenu::Count)> cond_{};
    QMenu* condMenu_ = nullptr;
    QAction* sviluppo_ = nullptr;
    Placement restored_;
    bool placing_ = false; // while Form_Load sets the place from the settings
};

// Opens the archive view of `key`: "Frequenze", "Fisse" and "Sezioni" the frequency view,
// "Ritardi", "Consecutivita", "Interruzioni", "Somme", "PariDispari", "Distanze", "Archivio" the
// others; any other key opens nothing.
void ApriVista(const QString& key);
// The view command of `key`; Command::Count when the key names no view.
Command vistaCommand(const QString& key);

} // namespace pallisk
