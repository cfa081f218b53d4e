#pragma once
// The base of the drawn controls: a widget without a window of its own that paints itself and
// reports the mouse as the classic windowless controls did.
//
// - MouseDown on every press, MouseUp on every release, MouseMove (tracked without a button
//   too); each goes through a virtual hook, so a control can act on the event after its
//   handlers have run, as the classic controls did.
// - Click after MouseUp, when a left press on the control is released inside it. The control's
//   own reaction to the release (the pressed look going away) comes first, so a click handler
//   that opens a dialog finds the control drawn up.
// - DblClick on the second press of a double click (after its MouseDown), whose release is no
//   click; a control that turns double clicks off takes that press as an ordinary one, so a
//   double click is two clicks.
// - PopupMenu opens at the pointer on a right click; Hint is the tool tip.

#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace drawn {

class GraphicControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ toolTip WRITE setToolTip)
    Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE setPopupMenu)
  public:
    explicit GraphicControl(QWidget* parent = nullptr);

    QMenu* PopupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    // Fires OnClick: what a click with the mouse does, also for callers that click by code.
    virtual void Click();

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void clicked();
    void dblClick();

  protected:
    // The hooks of the mouse events; each fires its event.
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);

    void setDoubleClicks(bool on) { doubleClicks_ = on; }
    // Forgets the left press under way: its release will be no click.
    void cancelClick() { clickPending_ = false; }

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    QPointer<QMenu> popupMenu_;
    bool doubleClicks_ = true;
    bool clickPending_ = false;
};

} // namespace drawn
