#pragma once
// The frame every filter window shares. A filter window keeps no settings of its own: the
// program's model is the only store. The frame gives:
// - opening modeless made modal by hand: when it loads the window disables its opener (the main
//   window), places itself at a fixed offset from it, and enables it again when it unloads,
//   after the window's closing rule (settle()) has run;
// - the copy of the model into the controls (fill()): on load, or on every activation for the
//   windows that must reread the model when a chart or the help closes. Every bound check box
//   first, in binding order, the enable box last. A box's Click stores its value (0 or 1) in its
//   model cell as soon as it changes, so filling needs no lock;
// - the buttons: "?" (bold, tooltip "Guida in linea") shows the program's help and leaves the
//   window enabled; "C&ancella" (tooltip "Ripristina impostazioni iniziali") asks the window's
//   confirmation (question icon, OK and Cancel, title "Avvertenza") and on OK resets the
//   settings and shows them; "&Chiudi" (tooltip "Esci") and the close box unload the window;
//   the picture button "Traccia grafico" runs the window's history;
// - where the frame says so: the window shown modal (it alone takes input while it is open, and
//   the help it shows is modal too), and the bound boxes kept in the controls until the window
//   closes (a click then stores nothing; the reset clears the boxes only; closing stores every
//   box before the window's closing rule runs on the settings).
// No OK and no Cancel: closing keeps what was set.

#include "forms/form.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QIcon;
class QPushButton;

namespace filters {

// The frame settings of one filter window.
struct FrameLayout {
    QString name;    // the window's objectName
    QString caption; // its caption
    int widthTw = 0; // outer size
    int heightTw = 0;
    bool centred = false; // placed by its design (centred over the opener), not at an offset
    int leftTw = 0;       // offset from the opener's Left and Top
    int topTw = 0;
    QString resetText;         // the question "C&ancella" asks
    bool modal = false;        // shown modal
    bool storeOnClose = false; // the bound boxes reach the model only when the window closes
};

// Light blue, the colour of a ticked box in the windows that tint their boxes.
QColor tickedColour();
// Tints `box` light blue while it is ticked and with the button face otherwise, from now on.
void tintWhenTicked(QCheckBox* box);
// Gives `box` the caption "On" while it is ticked and "Off" otherwise, from now on.
void onOffCaption(QCheckBox* box);
// Draws `box` as a toggle button: raised with the button face, pressed in light blue while it is
// ticked, without its tick square (the look of the enable toggles).
void drawAsToggle(QCheckBox* box);

// The closing rule of the windows with a row of admitted values per sign: the switch of a sign
// whose row admits none of the values first..last is cleared. cell(s, k) is the model's cell
// (a reference to 0 or 1) of value k of sign s = 1..signs, k = last + 1 being the sign's switch.
// Returns whether a sign is left switched on.
template <class Cell> bool settleSignRows(int signs, int first, int last, Cell cell) {
    bool anyOn = false;
    for (int s = 1; s <= signs; ++s) {
        auto& on = cell(s, last + 1);
        if (on != 1) continue;
        bool admits = false;
        for (int k = first; k <= last && !admits; ++k)
            admits = cell(s, k) == 1;
        if (!admits) on = 0;
        anyOn = anyOn || on == 1;
    }
    return anyOn;
}

class FilterWindow : public forms::Form {
    Q_OBJECT
  public:
    FilterWindow(QWidget* opener, FrameLayout frame);

    // What every "?" of the program's filter windows shows; `modal` from a window shown modal.
    static void setHelp(std::function<void(bool modal)> fn);

    const FrameLayout& frame() const { return frame_; }
    QWidget* opener() const { return opener_; }

    // Copies the model into the controls: the bound boxes in binding order, then fillControls(),
    // the enable box last.
    void fill();

    // A points window of this filter window: modeless, it leaves the filter window enabled; it is
    // unloaded before the filter window's closing rule runs and after a reset.
    void addPointsWindow(forms::Form* points);

    // "C&ancella": the confirmation, then on OK the reset and the controls that show it.
    void reset_Click();
    // "Traccia grafico".
    void history_Click();

  protected:
    // ---- Making the frame's controls, placed at twips in `parent`.
    // The raised panel over the whole client area that holds every control.
    QFrame* framePanel(const QString& name = QStringLiteral("SSPanel1"));
    QPushButton* helpButton(QWidget* parent, const QString& name, int l, int t, int w, int h);
    QPushButton* historyButton(QWidget* parent, const QString& name, const QIcon& picture, int l, int t,
                               int w, int h);
    QPushButton* resetButton(QWidget* parent, const QString& name, int l, int t, int w, int h,
                             const QString& caption = QStringLiteral("C&ancella"));
    QPushButton* closeButton(QWidget* parent, const QString& name, int l, int t, int w, int h,
                             const QString& caption = QStringLiteral("&Chiudi"));
    // The enable box drawn as a toggle button: "&Disabilitato" with the button face while it is
    // not ticked, "Abi&litato" in light blue while it is; tooltip "Abilita/disabilita quadro".
    QCheckBox* enableToggle(QWidget* parent, const QString& name, int l, int t, int w, int h);

    // Binds a check box to a model cell: fill() sets the box to get() (ticked for 1), and each
    // change of the box stores 1 or 0 through set().
    using Getter = std::function<int()>;
    using Setter = std::function<void(int)>;
    void bindCheck(QCheckBox* box, Getter get, Setter set);
    // The same for the enable check box, which fill() sets last.
    void bindEnable(QCheckBox* box, Getter get, Setter set);

    // ---- What each window gives.
    // Sets the filter's settings and its enable flag back to their initial values.
    virtual void resetSettings() = 0;
    // Copies what no binding covers (text boxes, grids) into the controls; a window whose change
    // handlers would write back raises the model's update lock around it.
    virtual void fillControls() {}
    // The closing rule: what the window stores on the way out and how it settles its enable
    // flag. Runs before the opener is enabled again. A window that refuses to close with its
    // settings as they are shows its message and returns false: it stays open.
    virtual bool settle() { return true; }
    // The history computation behind "Traccia grafico".
    virtual void history() {}

    // Where the window copies the model into its controls.
    enum class FillOn { Load, Activate };
    void setFillOn(FillOn when) { fillOn_ = when; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    struct Binding {
        QCheckBox* box;
        Getter get;
        Setter set;
    };
    void connectBox(QCheckBox* box, Setter set);
    // Stores every bound box through its setter (the windows that store on closing).
    void storeBoxes();

    FrameLayout frame_;
    QPointer<QWidget> opener_;
    FillOn fillOn_ = FillOn::Load;
    void unloadPointsWindows();

    std::vector<Binding> bindings_;
    std::vector<Binding> enable_;
    std::vector<QPointer<forms::Form>> points_;
};

} // namespace filters
