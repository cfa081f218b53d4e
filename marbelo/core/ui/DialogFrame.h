#pragma once
// The frame every Marbelo dialog stands on: the orange look (a raised panel SSPanel1 filling the
// window, bold 8.25 font, light orange background), the place at a fixed offset from the main
// window, the modality made by hand (the dialog disables the main window when it is activated;
// OK hides it, enables the main window and activates it), the close box refused where the dialog
// can be left only by its buttons, the switches that toggle their flag on every change of their
// box, and the numeric boxes with a spin button.

#include "marbelo/core/Modsist.h"
#include "marbelo/engine/ElabControl.h"

#include "forms/controls.h"
#include "forms/form.h"

#include <QPointer>

#include <chrono>

#include <functional>
#include <string>

class QCheckBox;
class QFrame;
class QPushButton;
class QToolButton;

namespace marbelo {

class DialogFrame : public forms::Form {
    Q_OBJECT
  public:
    struct Look {
        QString name;    // objectName
        QString caption; // window title
        int widthTw = 0, heightTw = 0;
        int dxTw = 0, dyTw = 0;   // place relative to the main window's left and top edge
        bool orange = true;       // the orange look with SSPanel1
        bool closeRefused = true; // the close box does nothing
        bool disablesMain = true; // activation disables the main window
        bool placeOnce = false;   // placed once, when first shown
    };
    // The dialog has no parent (a window owned by the main window would be disabled with it):
    // whoever makes it deletes it, or it is deleted with the main window.
    DialogFrame(QWidget* main, Look look);

    QWidget* mainWindow() const { return main_; }
    // The panel holding every control (the window itself without the orange look).
    QWidget* area() const { return area_; }

    // What OK (or ESCI of a hidden window) does: hide, enable the main window, activate it.
    void okHide();
    // The dialog's OK: the default button (Enter in any box presses it), in the window background
    // colour on the orange look; its click runs okHide.
    QPushButton* okButton(const QString& name, int leftTw, int topTw, int widthTw, int heightTw);

    // How often a long run inside the window lets it handle its events (0: at every yield point,
    // as the tests that stop a run need whatever the machine's speed).
    void setYieldInterval(std::chrono::milliseconds interval) { yieldInterval_ = interval; }
    // The control of a long run inside the window's event: it lets the window handle its events
    // at most once the yield interval and stops once `stop` is set (by the window's ESCI).
    ElabControl controllo(const bool& stop) const;
    // A switch's box set from the committed set (a system opened): box and working flag end at
    // the committed value.
    static void loadSwitch(QCheckBox* box, Integer& flag, Integer committed) {
        setSwitch(box, flag, committed == 1);
    }
    // A switch: every change of `box`, by the user or by code, toggles `flag` (flag := 1 - flag).
    static void bindSwitch(QCheckBox* box, Integer& flag);
    // Sets a switch's box from code so that box and flag end at `on`: the flag is first set to the
    // opposite, then the box's change toggles it (a box already at `on` only gets its flag).
    static void setSwitch(QCheckBox* box, Integer& flag, bool on);

  protected:
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    // What the dialog does on activation after the frame has placed it and disabled the main window.
    virtual void activated() {}

  private:
    QPointer<QWidget> main_;
    Look look_;
    QWidget* area_ = nullptr;
    bool placed_ = false;
    std::chrono::milliseconds yieldInterval_{30};
};

class Form1;

// A condition dialog: its boxes follow the system, set again from the model when a new system
// starts and when one is opened (the main window's signals, connected once here).
class CondizioneDialog : public DialogFrame {
    Q_OBJECT
  public:
    CondizioneDialog(Form1* main, Look look);

    // The boxes set from the model: a new system, an opened one.
    virtual void nuovo() = 0;
    virtual void caricato() = 0;
};

// A spin button: an up and a down half, 16 pixels wide, `heightTw` high, at left, top; each
// half's click runs its action.
QWidget* spinButton(QWidget* parent, const QString& name, int leftTw, int topTw, int heightTw,
                    std::function<void()> up, std::function<void()> down);

// A numeric box with its spin button at its right, mirroring one stored value between bounds
// (constants or a partner's stored value): the whole text selected on focus, Up and Down arrow
// keys as the spin's halves, every change of the text stored when it reads within the bounds
// (the leading numeric part, a fraction dropped towards minus infinity, an empty text ignored),
// the text rewritten from the stored value when the focus leaves.
class SpinNumber : public QObject {
    Q_OBJECT
  public:
    using Bound = std::function<int()>;
    SpinNumber(QWidget* parent, const QString& boxName, const QString& spinName, int leftTw, int topTw,
               int widthTw, int heightTw, int maxLength, Integer& stored, Bound lo, Bound hi);

    forms::TextBox* box() const { return box_; }
    // Rules of a dialog's own in place of the bounds: `typed` gets every changed text (and stores
    // what passes), `up` and `down` step the stored value and tell whether the text is rewritten
    // (some dialogs rewrite it after every press, others only after a step).
    struct Rules {
        std::function<void(const std::string&)> typed;
        std::function<bool()> up, down;
    };
    void setRules(Rules rules) { rules_ = std::move(rules); }
    void spinUp();
    void spinDown();
    // Rewrites the text from the stored value (code's write: it goes through the change handling).
    void show();
    // The leading numeric part of a text, as the box reads it.
    static double leadingNumber(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void changed(const QString& text);

    forms::TextBox* box_;
    Integer& stored_;
    Bound lo_, hi_;
    Rules rules_;
};

} // namespace marbelo
