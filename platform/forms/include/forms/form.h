#pragma once
// Windows with the classic life cycle.
//
// Convention. Each window is a class derived from forms::Form (a QWidget) or forms::MainForm (a
// QMainWindow), kept as a member or a pointer by whoever owns it. Its controls are created in the
// constructor; the handlers keep the classic names:
//   Form_Load       runs on load(): explicitly ("Load without showing") or before the first show
//                   after an unload. It sets the state of every control it relies on, because a
//                   window that is unloaded and loaded again keeps its controls as they were.
//   Form_Activate   runs when the window becomes the active window of the program: when it is
//                   first shown and each time it comes back after another window of the program
//                   was active. Coming back from another program, or from a modal dialog that
//                   borrowed the activation, is no new activation; a disabled window is not
//                   activated. Off-screen the system's activation may never arrive (or arrive
//                   late), so code that shows a window calls activate() after show(); an
//                   activation the system reports for a window already activated that way is not
//                   repeated. Keep Form_Activate idempotent.
//   Form_Deactivate runs when another window of the program becomes the active window after
//                   this one was activated (by the system or by activate()). A modal dialog that
//                   borrows the activation, another program, and unloading the window are none.
//   Form_QueryUnload(cancel, mode), then Form_Unload(cancel): run on unload() (mode
//                   vbFormCode) or on the close box (mode vbFormControlMenu); cancel = true keeps
//                   the window loaded. After an unload the window is hidden and isLoaded() is
//                   false; the object lives on and can be loaded again.
// The "modeless made modal by hand" helpers below re-enable a window's opener when it unloads,
// whether it was shown or only loaded.

#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <vector>

namespace forms {

constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;

class FormLifecycle {
  public:
    virtual ~FormLifecycle();

    void load();
    // Returns false when the window refused to unload.
    bool unload();
    bool isLoaded() const { return loaded_; }
    // Brings the window forward and runs Form_Activate (see above); loads it first if needed.
    void activate();

    // Runs once, after the window's next unload (or when it is destroyed while loaded);
    // wasVisible tells whether it was on screen.
    void onNextUnload(std::function<void(bool wasVisible)> fn);

    // Forgets that the window is active, so that its next activation runs Form_Activate again
    // even when the system reports no deactivation in between (used when a tool window opens
    // over it).
    void markInactive() { activeNotified_ = false; }

  protected:
    explicit FormLifecycle(QWidget* self) : self_(self) {}

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }

    // Glue for the widget classes.
    void beforeSetVisible(bool visible);
    // Returns false when the close must be ignored.
    bool handleClose();
    void handleActivationChange();
    void handleDestroyed();

  private:
    friend void noteActive(QWidget* w);
    // Another window of the program became active.
    void deactivated();
    bool runUnloadHandlers(int mode);
    void finishUnload(bool wasVisible);

    QWidget* self_;
    bool loaded_ = false;
    bool loading_ = false;
    bool activeNotified_ = false;
    std::vector<std::function<void(bool)>> unloadCallbacks_;
};

class Form : public QWidget, public FormLifecycle {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Form() override;

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
};

class MainForm : public QMainWindow, public FormLifecycle {
    Q_OBJECT
  public:
    explicit MainForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~MainForm() override;

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// The lifecycle of a widget when it is a Form or MainForm, else null.
FormLifecycle* lifecycleOf(QWidget* w);

// The program's window that was active last, while it is still on screen (else null): the owner
// of a dialog shown while no window is active, as right after another dialog has closed.
QWidget* lastActiveWindow();

// ---------------------------------------------------------------------------------------------
// Tool windows: modeless, made modal by hand. The tool window disables its opener when it loads
// and enables it again when it unloads (a Form or MainForm), closes or is destroyed (any other
// widget); then the focus goes to focusBack, when given, and, when the tool window had been on
// screen, the opener is activated again. While it is open the tool window stays above its
// opener, as an owned window does: clicking the disabled opener does not bury it.

// Disables the opener, keeps the tool window above it and arranges the re-enabling. Placement is
// left to the caller.
void openedBy(QWidget* tool, QWidget* opener, QWidget* focusBack = nullptr);

// Keeps a window above its opener's window until it unloads (a Form or MainForm) or is hidden
// (any other widget): its window is made transient for the opener's top-level window, which the
// window manager keeps it above, also along a chain of tool windows. The native window is created
// at once when needed, so this holds for a window not shown yet. openedBy does this; a window
// that disables its opener its own way calls it from its Form_Load.
void keepAboveOpener(QWidget* tool, QWidget* opener);
// Undoes keepAboveOpener, for a tool window that minimises its opener and stays on screen itself
// (a window kept above another goes down with it).
void freeFromOpener(QWidget* tool);

// What move() is asked for so that a window's outer frame lands at framePos, given how far its
// client area lies inside its frame (null: not framed yet), the same for a shown window with the
// same decoration, and whether its native window exists (a window created but never framed is
// placed by its client area).
QPoint frameMoveTarget(const QPoint& framePos, const QPoint& ownOffset, const QPoint& referenceOffset,
                       bool nativeCreated);

// Places a window (its outer frame) at the opener's Left and Top plus an offset in twips.
void placeAtOffset(QWidget* tool, const QWidget* opener, int dxTw, int dyTw);
// Centres a window on the screen, or over another window.
void centreOnScreen(QWidget* tool);
void centreOver(QWidget* tool, const QWidget* other);
// Places a window (its outer frame) at another window's top-left corner plus `offset` pixels,
// moved back inside the available area of the other's screen where it would run past it (a
// window larger than the other, such as a report preview).
void placeOverWithinScreen(QWidget* tool, const QWidget* other, const QPoint& offset);
// The program's window the user works in: the active one, else the one active last, else the
// main window on screen; null when none is shown.
QWidget* workingWindow();

// openedBy plus placeAtOffset: what a tool window's Form_Load calls.
void attachToOpener(QWidget* tool, QWidget* opener, int dxTw, int dyTw, QWidget* focusBack = nullptr);

// Attaches, shows and activates a tool window (for windows that do not attach themselves).
void openToolWindow(QWidget* tool, QWidget* opener, int dxTw, int dyTw, QWidget* focusBack = nullptr);
void openToolWindowCentred(QWidget* tool, QWidget* opener, QWidget* focusBack = nullptr);

// Raises a window and asks the system to make it the active window.
void bringToFront(QWidget* w);
// Shows a window and activates it (Form_Activate for a Form or MainForm).
void showAndActivate(QWidget* w);
// What a command that opens a window does: a window already on screen only comes to the front,
// unchanged; any other is shown and activated.
void showOrBringToFront(QWidget* w);

} // namespace forms
