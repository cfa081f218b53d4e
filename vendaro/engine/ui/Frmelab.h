#pragma once
// The development window "Sviluppo": develops the current system once per opening. The main
// window's development command sets elab_avvio to 1 and shows it; its first resize (being shown)
// moves the request to 2 and its first activation starts the run, which shows its progress and
// state, then the integral, accepted and reduced counts, the reduction rate, the final cost and
// the time. Closing the window during the run stops it: the run keeps no result and touches the
// window no more. "&Visualizza" closes the window and opens the display of the columns.
//
// The window disables the main window while it is open and enables it again when it closes;
// minimising or restoring it takes the main window down with it.

#include "forms/form.h"
#include "vendaro/core/Module1.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vendaro {

class Frmelab : public forms::Form {
    Q_OBJECT
  public:
    explicit Frmelab(QWidget* parent = nullptr);
    ~Frmelab() override;

    // The window whose Enabled, state and position the window uses; null means the program's
    // main window.
    void setOpener(QWidget* opener) { opener_ = opener; }

    // ---- Window-level state
    bool in_corso = false; // from the start of the enumeration until the run ends or stops

    // ---- Handlers, public so that the main window and tests run them as the events do
    void elab_esegui();
    void CmdEsci_Click();
    void cmdshow_Click();

    // ---- Controls
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* picStatus1 = nullptr; // the progress bar
    QLabel* lblmsg = nullptr;
    QLabel* lblcolin = nullptr;
    QLabel* lblcolout = nullptr;
    QLabel* lblrid = nullptr;
    QLabel* Lblriduzione = nullptr;
    QLabel* lbltime = nullptr;
    QPushButton* cmdshow = nullptr;
    QPushButton* cmdesci = nullptr;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Form_Resize();
    QWidget* opener() const;
    // True while the window shows the run (loaded): a stopped run writes nothing into it.
    bool showing() const { return isLoaded(); }

    QPointer<QWidget> opener_;
};

// The main window's development command, after elab_avvio := 1: creates the window on first use,
// sets its opener and shows it, which starts the run. The window lives until shutdown_frmelab().
Frmelab* show_frmelab(QWidget* opener);
// The window show_frmelab created, or null.
Frmelab* frmelab_window();
// Deletes the window show_frmelab created (the end of a run of the program, tests); a window
// whose development is still running is closed first, which stops it, and deleted once the run
// has ended.
void shutdown_frmelab();

} // namespace vendaro
