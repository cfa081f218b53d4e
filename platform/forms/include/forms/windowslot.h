#pragma once
// The one window of its kind that a program keeps for its run: made on first use, shown again by
// every later use, deleted at the end of the run. A window whose own loop (a development that
// yields to the event loop) is still on the stack is never deleted under that loop: closing the
// slot then unloads the window at once and deletes it once the loop has ended.

#include "forms/form.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace forms {

template <class W> class WindowSlot {
  public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() = default;

    // The window; null before its first use, after close() and once it was deleted elsewhere.
    W* get() const { return w_; }
    operator W*() const { return w_; }
    W* operator->() const { return w_; }

    // The window, made by `make()` when there is none.
    template <class Make> W* ensure(Make make) {
        if (!w_) w_ = make();
        return w_;
    }
    // The window, made by `make()` when there is none; a window made here is deleted when `owner`
    // is destroyed (once its running loop has ended): a window that lives as long as its main
    // window.
    template <class Make> W* ensureOwned(QObject* owner, Make make) {
        if (!w_) {
            w_ = make();
            belongTo(owner);
        }
        return w_;
    }
    // The window (made when needed) shown, or brought to the front unchanged when on screen;
    // with `modality` when one is given (else with the modality the window set itself). A window
    // on screen with another modality is hidden and shown again, as a shown window's cannot change.
    template <class Make> W* show(Make make, std::optional<Qt::WindowModality> modality = std::nullopt) {
        ensure(make);
        if (modality && w_->windowModality() != *modality) {
            if (w_->isVisible()) w_->hide();
            w_->setWindowModality(*modality);
        }
        showOrBringToFront(w_);
        return w_;
    }
    // The window (made when needed) shown and activated.
    template <class Make> W* activate(Make make) {
        ensure(make);
        showAndActivate(w_);
        return w_;
    }
    // Marks a loop of the window's own as running while it lives; loops may nest.
    class Loop {
      public:
        explicit Loop(WindowSlot& slot) : slot_(slot) { ++slot_.loops_; }
        Loop(const Loop&) = delete;
        Loop& operator=(const Loop&) = delete;
        ~Loop() {
            if (--slot_.loops_ == 0 && slot_.doomed_) {
                // Still inside a function of the window: deleted once that has returned.
                slot_.doomed_->deleteLater();
                slot_.doomed_ = nullptr;
            }
        }

      private:
        WindowSlot& slot_;
    };
    [[nodiscard]] Loop loop() { return Loop(*this); }
    bool looping() const { return loops_ > 0; }

    // Unloads the window and deletes it (the end of a run); while a loop of it runs, it is
    // deleted when the loop ends. The slot forgets it at once: a later use makes a new one.
    void close() {
        QPointer<W> w = w_;
        if (!w) return;
        if (FormLifecycle* lc = lifecycleOf(w)) lc->unload();
        w_ = nullptr;
        release(w);
    }

  private:
    void belongTo(QObject* owner) {
        QObject::connect(owner, &QObject::destroyed, w_.data(), [this, w = w_.data()] { release(w); });
    }
    void release(W* w) {
        if (w_ == w) w_ = nullptr;
        if (!w) return;
        if (loops_ > 0) {
            doomed_ = w;
        } else {
            delete w;
        }
    }

    QPointer<W> w_;
    QPointer<W> doomed_;
    int loops_ = 0;
};

// The program's one slot for windows of class W.
template <class W> WindowSlot<W>& windowSlot() {
    static WindowSlot<W> slot;
    return slot;
}

} // namespace forms
