#include "forms/form.h"

#include <QApplication>

#include "dialogs/dialogs.h"
#include "forms/twips.h"
#include "x11stacking.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace forms {

FormLifecycle::~FormLifecycle() = default;

void FormLifecycle::load() {
    if (loaded_) return;
    loaded_ = true;
    loading_ = true;
    Form_Load();
    loading_ = false;
}

bool FormLifecycle::runUnloadHandlers(int mode) {
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    return !cancel;
}

void FormLifecycle::finishUnload(bool wasVisible) {
    loaded_ = false;
    activeNotified_ = false;
    self_->hide();
    std::vector<std::function<void(bool)>> callbacks;
    callbacks.swap(unloadCallbacks_);
    for (auto& fn : callbacks)
        fn(wasVisible);
}

bool FormLifecycle::unload() {
    if (!loaded_) return true;
    if (!runUnloadHandlers(vbFormCode)) return false;
    finishUnload(self_->isVisible());
    return true;
}

namespace {
// The window of the program that was active last, whatever became active since outside the
// program, kept by the dialog gateway, whose dialogs stand over it. Modal dialogs and disabled
// windows never count: they only borrow the activation.
QWidget* lastActive() {
    return dialogs::lastActive();
}
} // namespace

QWidget* lastActiveWindow() {
    QWidget* w = lastActive();
    return w && w->isVisible() ? w : nullptr;
}

// Records `w` as the program's active window; the window active before it is deactivated.
void noteActive(QWidget* w) {
    QPointer<QWidget> old = lastActive();
    dialogs::setLastActive(w);
    if (old && old != w)
        if (FormLifecycle* f = lifecycleOf(old)) f->deactivated();
}

void FormLifecycle::deactivated() {
    if (!loaded_ || !activeNotified_) return;
    activeNotified_ = false;
    Form_Deactivate();
}

void FormLifecycle::activate() {
    if (!loaded_) load();
    bringToFront(self_);
    if (lastActive() != self_) activeNotified_ = false;
    noteActive(self_);
    if (activeNotified_ && self_->isActiveWindow()) return;
    activeNotified_ = true;
    Form_Activate();
}

void FormLifecycle::onNextUnload(std::function<void(bool)> fn) {
    unloadCallbacks_.push_back(std::move(fn));
}

void FormLifecycle::beforeSetVisible(bool visible) {
    if (visible && !loaded_ && !loading_) load();
}

bool FormLifecycle::handleClose() {
    if (!loaded_) return true;
    if (!runUnloadHandlers(vbFormControlMenu)) return false;
    finishUnload(self_->isVisible());
    return true;
}

void FormLifecycle::handleActivationChange() {
    // An activation is new only when another window of the program was active in between:
    // coming back from another program, or from a modal dialog (a message box, an input box, a
    // file dialog) that only borrowed the activation, is none. A disabled window (clicked while
    // a tool window keeps it disabled) is not activated at all.
    if (!self_->isActiveWindow()) {
        // What took the activation from this window, when it is another ordinary window of the
        // program (a Form records itself).
        QWidget* now = QApplication::activeWindow();
        if (now && now != self_ && now->isEnabled() && !now->isModal() && !QApplication::activeModalWidget())
            noteActive(now);
        return;
    }
    if (!self_->isEnabled()) {
        // The system raised it over the window that keeps it disabled (a click on it): that
        // window comes back in front, or the program would show only a window that takes no input.
        QPointer<QWidget> self = self_;
        QPointer<QWidget> back = lastActive();
        if (back && back != self_)
            QTimer::singleShot(0, back, [self, back] {
                if (self && !self->isEnabled() && back->isVisible() && back->isEnabled()) bringToFront(back);
            });
        return;
    }
    if (lastActive() != self_) activeNotified_ = false;
    noteActive(self_);
    if (loaded_ && !activeNotified_) {
        activeNotified_ = true;
        Form_Activate();
    }
}

void FormLifecycle::handleDestroyed() {
    // A window destroyed while loaded still releases whoever waits for its unload.
    if (!loaded_) return;
    loaded_ = false;
    std::vector<std::function<void(bool)>> callbacks;
    callbacks.swap(unloadCallbacks_);
    for (auto& fn : callbacks)
        fn(false);
}

// ---------------------------------------------------------------------------------------------

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), FormLifecycle(this) {}

Form::~Form() {
    handleDestroyed();
}

void Form::setVisible(bool visible) {
    beforeSetVisible(visible);
    QWidget::setVisible(visible);
}

void Form::closeEvent(QCloseEvent* e) {
    if (handleClose()) {
        e->accept();
    } else {
        e->ignore();
    }
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) handleActivationChange();
}

MainForm::MainForm(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), FormLifecycle(this) {}

MainForm::~MainForm() {
    handleDestroyed();
}

void MainForm::setVisible(bool visible) {
    beforeSetVisible(visible);
    QMainWindow::setVisible(visible);
}

void MainForm::closeEvent(QCloseEvent* e) {
    if (handleClose()) {
        e->accept();
    } else {
        e->ignore();
    }
}

void MainForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) handleActivationChange();
}

FormLifecycle* lifecycleOf(QWidget* w) {
    if (auto* f = qobject_cast<Form*>(w)) return f;
    if (auto* f = qobject_cast<MainForm*>(w)) return f;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Watches a plain widget used as a tool window: hiding it (close() included) counts as its unload.
class HideWatcher : public QObject {
  public:
    HideWatcher(QWidget* tool, std::function<void()> onHide) : QObject(tool), onHide_(std::move(onHide)) {
        tool->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Hide && !e->spontaneous() && onHide_) {
            auto fn = std::move(onHide_);
            onHide_ = nullptr;
            fn();
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    std::function<void()> onHide_;
};

struct OpenerState {
    QPointer<QWidget> opener;
    QPointer<QWidget> focusBack;
    QMetaObject::Connection destroyedConn;
    QPointer<QObject> watcher;
    bool done = false;
};

void releaseOpener(const std::shared_ptr<OpenerState>& s, bool wasVisible) {
    if (s->done) return;
    s->done = true;
    QObject::disconnect(s->destroyedConn);
    if (s->watcher) s->watcher->deleteLater();
    QWidget* opener = s->opener;
    if (!opener) return;
    opener->setEnabled(true);
    if (wasVisible && opener->isVisible()) {
        if (FormLifecycle* lc = lifecycleOf(opener)) {
            lc->activate();
        } else {
            bringToFront(opener);
        }
    }
    if (s->focusBack) s->focusBack->setFocus(Qt::OtherFocusReason);
}

// Makes a tool window's native window transient for its opener's top-level window while the tie
// holds. The relation is set again on every show, because changing a window's flags may give it a
// new native window, and the X11 hint once the window is mapped (Qt drops it when it maps an
// ordinary window).
class OwnerTie : public QObject {
  public:
    static OwnerTie* of(QWidget* tool) {
        for (QObject* child : tool->children())
            if (auto* t = dynamic_cast<OwnerTie*>(child)) return t;
        return new OwnerTie(tool);
    }

    void tie(QWidget* opener) {
        opener_ = opener->window();
        if (FormLifecycle* lc = lifecycleOf(tool_)) {
            lc->onNextUnload([t = QPointer<OwnerTie>(this)](bool) {
                if (t) t->untie();
            });
        }
        apply(tool_->isVisible());
    }

    void untie() {
        QWindow* w = tool_->windowHandle();
        QWindow* p = opener_ ? opener_->windowHandle() : nullptr;
        opener_ = nullptr;
        if (!w || !p || w->transientParent() != p) return;
        w->setTransientParent(nullptr);
        detail::setX11TransientFor(w, nullptr);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == tool_ && opener_) {
            switch (e->type()) {
            case QEvent::Show:
                apply(false); // before Qt maps the window
                break;
            case QEvent::ShowToParent:
                apply(true); // mapped
                break;
            case QEvent::WinIdChange:
                apply(tool_->isVisible());
                break;
            case QEvent::Hide:
                // A plain widget closes by hiding; a Form stays tied until it unloads.
                if (!e->spontaneous() && !lifecycleOf(tool_)) untie();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    explicit OwnerTie(QWidget* tool) : QObject(tool), tool_(tool) { tool->installEventFilter(this); }

    void apply(bool mapped) {
        if (!opener_ || opener_ == tool_) return;
        // Native windows for both ends; winId() creates them when they do not exist yet.
        tool_->winId();
        opener_->winId();
        QWindow* w = tool_->windowHandle();
        QWindow* p = opener_->windowHandle();
        if (!w || !p) return;
        if (w->transientParent() != p) w->setTransientParent(p);
        if (mapped) detail::setX11TransientFor(w, p);
    }

    QWidget* tool_;
    QPointer<QWidget> opener_;
};

QRect outerRectPx(const QWidget* w) {
    return QRect(w->pos(), formOuterSizePx(w));
}

// How far a window's client area lies inside its outer frame; null while the window manager has
// not framed it yet (and always off screen).
QPoint frameOffset(const QWidget* w) {
    return w->geometry().topLeft() - w->frameGeometry().topLeft();
}

// Moves a window so that its outer frame's top-left lands at framePos. A window whose native
// window exists but has never been framed is placed by its client area, so the frame offset of a
// shown window with the same decoration stands in for its own until the window manager frames it.
void moveFrameTo(QWidget* w, const QPoint& framePos, const QWidget* reference) {
    const bool created = w->testAttribute(Qt::WA_WState_Created);
    const QPoint refOffset =
        reference && reference != w && reference->isVisible() ? frameOffset(reference) : QPoint();
    w->move(frameMoveTarget(framePos, frameOffset(w), refOffset, created));
}

} // namespace

QPoint frameMoveTarget(const QPoint& framePos, const QPoint& ownOffset, const QPoint& referenceOffset,
                       bool nativeCreated) {
    // Not created yet: Qt keeps the position as the frame's and applies it once the frame is known.
    if (!nativeCreated || !ownOffset.isNull()) return framePos;
    return framePos + referenceOffset;
}

void bringToFront(QWidget* w) {
    // The off-screen platform has no stacking order (and warns on every call).
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) w->raise();
    w->activateWindow();
}

void openedBy(QWidget* tool, QWidget* opener, QWidget* focusBack) {
    auto s = std::make_shared<OpenerState>();
    s->opener = opener;
    s->focusBack = focusBack;
    opener->setEnabled(false);
    if (FormLifecycle* lc = lifecycleOf(opener)) lc->markInactive();
    keepAboveOpener(tool, opener);

    if (FormLifecycle* lc = lifecycleOf(tool)) {
        lc->onNextUnload([s](bool wasVisible) { releaseOpener(s, wasVisible); });
    } else {
        s->watcher = new HideWatcher(tool, [s] { releaseOpener(s, true); });
    }
    s->destroyedConn = QObject::connect(tool, &QObject::destroyed, opener, [s] { releaseOpener(s, false); });
}

void keepAboveOpener(QWidget* tool, QWidget* opener) {
    OwnerTie::of(tool)->tie(opener);
}

void freeFromOpener(QWidget* tool) {
    OwnerTie::of(tool)->untie();
}

void placeAtOffset(QWidget* tool, const QWidget* opener, int dxTw, int dyTw) {
    moveFrameTo(tool, opener->pos() + QPoint(twipsToPx(dxTw), twipsToPx(dyTw)), opener);
}

void centreOnScreen(QWidget* tool) {
    const QScreen* screen = tool->screen() ? tool->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = formOuterSizePx(tool);
    moveFrameTo(tool,
                QPoint(area.x() + (area.width() - outer.width()) / 2,
                       area.y() + (area.height() - outer.height()) / 2),
                QApplication::activeWindow());
}

void centreOver(QWidget* tool, const QWidget* other) {
    const QRect area = outerRectPx(other);
    const QSize outer = formOuterSizePx(tool);
    moveFrameTo(tool,
                QPoint(area.x() + (area.width() - outer.width()) / 2,
                       area.y() + (area.height() - outer.height()) / 2),
                other);
}

void placeOverWithinScreen(QWidget* tool, const QWidget* other, const QPoint& offset) {
    QPoint at = outerRectPx(other).topLeft() + offset;
    if (const QScreen* screen = other->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize outer = formOuterSizePx(tool);
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
    }
    moveFrameTo(tool, at, other);
}

QWidget* workingWindow() {
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible()) return w;
    if (QWidget* w = lastActiveWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

void attachToOpener(QWidget* tool, QWidget* opener, int dxTw, int dyTw, QWidget* focusBack) {
    placeAtOffset(tool, opener, dxTw, dyTw);
    openedBy(tool, opener, focusBack);
}

void showAndActivate(QWidget* w) {
    w->show();
    if (FormLifecycle* lc = lifecycleOf(w)) {
        lc->activate();
    } else {
        bringToFront(w);
    }
}

void showOrBringToFront(QWidget* w) {
    const FormLifecycle* lc = lifecycleOf(w);
    if (w->isVisible() && (!lc || lc->isLoaded())) {
        bringToFront(w);
        return;
    }
    showAndActivate(w);
}

void openToolWindow(QWidget* tool, QWidget* opener, int dxTw, int dyTw, QWidget* focusBack) {
    // Loaded first, so that Form_Load has set the window's size before it is placed.
    if (FormLifecycle* lc = lifecycleOf(tool)) lc->load();
    attachToOpener(tool, opener, dxTw, dyTw, focusBack);
    showAndActivate(tool);
}

void openToolWindowCentred(QWidget* tool, QWidget* opener, QWidget* focusBack) {
    if (FormLifecycle* lc = lifecycleOf(tool)) lc->load();
    centreOnScreen(tool);
    openedBy(tool, opener, focusBack);
    showAndActivate(tool);
}

} // namespace forms
