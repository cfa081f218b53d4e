#pragma once
// The number board "Super Enalotto", the permanent maximised child of the main window: the 90
// number labels (a click marks or unmarks a number), the bottom line with the integral count and
// the marked count, the side menu and the hidden buttons the menus and the side menu press. The
// rules live in Board.h; the window shows them.

#include "forms/controls.h"
#include "pallisk/core/Board.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QMdiSubWindow;
class QPushButton;

namespace forms {
class ListBar;
}

namespace pallisk {

class frmMain;

class frmDocument : public QWidget {
    Q_OBJECT
  public:
    explicit frmDocument(frmMain& main);

    // The windows the board opens over giocati; none yet: the board then stays enabled.
    static void setApriCondizioni(std::function<void()> fn);
    static void setApriSviluppo(std::function<void()> fn);
    // What "A&zzera" runs first: closing the conditions window, whose set it clears.
    static void setChiudiCondizioni(std::function<void()> fn);

    const Tabellone& tavola() const { return tavola_; }
    forms::ClickLabel* numero(int index) const { return Numero[static_cast<std::size_t>(index)]; }
    forms::ListBar* sideMenu() const { return lbarMenu1; }

    // ---- Handlers other code runs
    // A click on the label `index` (0..89).
    void CliccaNumero(int index);
    void bCasuale_Click();
    void bAzzera_Click();
    void bCondizioni_Click();
    void bSviluppo_Click();
    // A side-menu item, group and item from 1.
    void lbarMenu1_ItemClick(int group, int item);

    QPushButton* bCasuale = nullptr;
    QPushButton* bAzzera = nullptr;
    QPushButton* bCondizioni = nullptr;
    QPushButton* bSviluppo = nullptr;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void buildSideMenu();
    void applyLook(int index);
    void applyEnabling();
    void showCounts();

    frmMain& main_;
    Tabellone tavola_;
    QGroupBox* Frame1 = nullptr;
    std::array<forms::ClickLabel*, 90> Numero{};
    QLabel* lblGiocati = nullptr;
    QLabel* nColonne = nullptr;
    forms::ListBar* lbarMenu1 = nullptr;
};

// The board of the run (null before the splash closes and after the run).
frmDocument* tavola();
// Makes the board in the main window's work area, maximised, and gives the main window the
// openers of the board's buttons. What the splash's closing runs.
frmDocument* caricaTavola(frmMain& main);

} // namespace pallisk
