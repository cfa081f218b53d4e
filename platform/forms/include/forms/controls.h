#pragma once
// Controls and control helpers standing in for the classic intrinsic controls.

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QAbstractItemModel;
class QTableView;

namespace forms {

// A classic colour value &H00BBGGRR& (note the order: red in the low byte). Values with the
// high bit set name system colours (&H80000012& button text, &H8000000F& button face, ...) and
// are taken from the application's palette.
QColor vbColor(std::uint32_t value);

// Back and fore colour of a control (labels, text boxes, buttons, frames).
void setBackColor(QWidget* w, const QColor& c);
void setForeColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
QColor foreColor(const QWidget* w);

// A label's single-line border (BorderStyle 1) on or off.
void setBorder(QLabel* label, bool on);

// The widget and its children keep the look they have when enabled while they are disabled: a
// classic window disabled to refuse input during long work is not drawn greyed.
void keepEnabledLook(QWidget* w);

// Makes `button` the default button of the window it stands in, as a dialog's default button:
// drawn as the default, and pressed by Enter (or the keypad's Enter) anywhere in the window,
// unless the focus is on a control that takes Enter itself, or on another enabled button, which
// Enter presses instead.
void setDefaultButton(QPushButton* button);

// A label that reports the mouse as the classic label did: MouseDown on press (the handlers react
// to the press, not to the click), MouseUp, MouseMove (tracked without a button too, and not
// passed on to the window under the label), Click (press and release inside) and DblClick.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void clicked();
    void dblClick();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A text box: QLineEdit with GotFocus and LostFocus, Locked (read-only, still focusable and
// selectable) and MaxLength (0 = no limit). Change is textChanged (see events.h).
//
// GotFocus and LostFocus report the focus moving between the controls of a window. The focus
// leaving with the window (another window, a message box, another program, a menu) and coming
// back with it is neither; but a box that receives the window's focus while the window was away
// (clicked while its window was not active) gets a GotFocus, after the LostFocus of the box
// that held the focus before. An access key moves the focus to its button before the button
// acts, so the box being left has its LostFocus first; a LostFocus that keeps the focus in its
// box (a refused value) stops the button, as a click would be stopped.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }
    // 0 lifts the limit, as it always did.
    void setMaxLengthVb(int chars);
    // Selects the whole text whenever the box receives the focus, by mouse too.
    void setSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }

    // The box's previous value, as a change handler sees it: the text the box held when it last
    // received the focus or was last written by code before this change; the user's typing since
    // then is no part of it.
    QString previousText() const { return previous_; }
    // A box never keeps a fragment of a text it cannot read: it refuses the text with `message`
    // (exclamation icon, title "AVVERTENZA", OK), then its previous value (or `previous`) comes
    // back, wholly selected. Putting it back is a change like any other; while it runs
    // refusing() is true, so a handler takes it without refusing it again.
    void refuse(const QString& message = notAllowed());
    void refuse(const QString& message, const QString& previous);
    bool refusing() const { return refusing_; }
    // "Valore non ammesso!"
    static QString notAllowed();

  signals:
    void gotFocus();
    void lostFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    // Sends the LostFocus of every box of `window` that held its focus while it was away, now
    // that the focus is on `now` instead.
    static void settleAway(QWidget* window, const QWidget* now);

    bool selectAllOnFocus_ = false;
    bool away_ = false; // held the window's focus when the window lost the activation
    bool edited_ = false;
    bool refusing_ = false;
    QString value_;    // the text at the focus or written by code
    QString previous_; // value_ before the change under way
};

// ---------------------------------------------------------------------------------------------
// Factories of the classic controls. Each makes its control in `parent`, names it `name` (its
// objectName; an empty name leaves it unnamed, as a control array names its members itself),
// places it at left, top, width and height in twips and gives it the classic control font of
// its own, so that neither a bold frame caption nor the window's font reaches it. Anything else
// a window needs (a bold font, a colour, a tooltip) it sets on the returned control.

// A width or height of 0 sizes the label to its caption (AutoSize).
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
              int widthTw = 0, int heightTw = 0, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A label with its caption centred and a border: the read-only values and the sign labels.
QLabel* borderedLabel(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                      int widthTw, int heightTw);
ClickLabel* clickLabel(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                       int widthTw, int heightTw, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A text box holding at most `maxLength` characters (0: no limit).
TextBox* textBox(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
                 int maxLength = 0);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                    int widthTw, int heightTw);
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption, int leftTw,
                           int topTw, int widthTw, int heightTw);
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tooltip, int leftTw, int topTw, int widthTw, int heightTw);
// A command button that shows a picture and a tooltip in place of a caption.
QPushButton* pictureButton(QWidget* parent, const QString& name, const QIcon& picture, const QString& tooltip,
                           int leftTw, int topTw, int widthTw, int heightTw);
// A frame with a caption (an empty one draws none).
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int leftTw, int topTw,
                 int widthTw, int heightTw);
// The raised 3D panel that holds the controls of many windows.
QFrame* panel(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw);
// A line as the classic line control draws it (plain, one pixel): horizontal when wider than
// high, else vertical.
QFrame* line(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw);
// A progress bar from 0 to 100 at 0, without a percentage text.
QProgressBar* progressBar(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw,
                          int heightTw);
// A read-only grid over `model`, as a grid bound to a table shows it: whole rows selected one at a
// time, no editing, no record selectors, rows 255 twips high.
QTableView* grid(QWidget* parent, const QString& name, QAbstractItemModel* model, int leftTw, int topTw,
                 int widthTw, int heightTw);

} // namespace forms
