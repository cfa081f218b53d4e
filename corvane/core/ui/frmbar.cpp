/*
 * Rebuilds the column list and shows its progress in a small frameless window. The work runs
 * inside Form_Activate() itself, not in a thread: mk_stampa() is given a callback into the event
 * loop, which lets Timer1 copy model().prog_cnt to the bar. Loading empties the bar, activation
 * does the rebuild and then unloads the window, and unloading gives the main window back and,
 * after a successful rebuild, runs shows_. The flags running_, disabledMain_ and built_ carry the
 * state between these steps.
 */
#include "corvane/core/ui/frmbar.h"

#include "corvane/core/ColumnList.h"
#include "corvane/core/Module1.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace corvane {

frmbar::frmbar(QWidget* mainWindow)
    : forms::Form(nullptr, Qt::Window | Qt::FramelessWindowHint), main_(mainWindow) {
    setObjectName(QStringLiteral("frmbar"));
    createControls(3720, false);
}

frmbar::frmbar(QWidget* mainWindow, Twin twin)
    : forms::Form(nullptr, Qt::Window | Qt::FramelessWindowHint), main_(mainWindow),
      shows_(std::move(twin.shows)), fullWhenEmpty_(twin.fullWhenEmpty) {
    setObjectName(twin.name);
    createControls(twin.widthTw, true);
}

void frmbar::createControls(int widthTw, bool twin) {
    forms::setBorderStyle(this, forms::FormBorder::None);
    forms::setFormSizeTw(this, widthTw, 1035);
    setFont(forms::defaultFont());
    // The window disables itself while it works; it keeps looking as it does when enabled.
    forms::keepEnabledLook(this);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    forms::placeTw(panel, 0, 0, widthTw, 1035);

    auto* caption = new QLabel(QStringLiteral("Creazione database delle colonne in corso..."), panel);
    caption->setObjectName(twin ? QStringLiteral("Label20") : QStringLiteral("Label1"));
    ProgressBar3 = new QProgressBar(panel);
    ProgressBar3->setObjectName(QStringLiteral("ProgressBar3"));
    ProgressBar3->setTextVisible(false);
    ProgressBar3->setRange(0, 100);
    ProgressBar3->setValue(0);
    if (twin) {
        // A little wider than designed, so that the caption is not cut with today's fonts.
        forms::placeTw(caption, 300, 210, widthTw - 360, 240);
        forms::placeTw(ProgressBar3, 315, 525, 3075, 210);
    } else {
        caption->setAlignment(Qt::AlignCenter);
        // Centred in the 3720 width: 120 + 3480 leaves another 120 on the right.
        forms::placeTw(caption, 120, 150, 3480, 255);
        forms::placeTw(ProgressBar3, 120, 510, 3480, 315);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmbar::Form_Load() {
    if (main_) {
        forms::placeAtOffset(this, main_, 2800, 2400);
        forms::keepAboveOpener(this, main_);
    }
    // A window loaded again shows an empty bar, not where the last rebuild ended.
    ProgressBar3->setValue(ProgressBar3->minimum());
}

void frmbar::Timer1_Timer() {
    ProgressBar3->setValue(static_cast<int>(model().prog_cnt) + 1);
}

void frmbar::Form_Activate() {
    // The rebuild processes events, so a second activation can arrive before it ends; it must not
    // start another rebuild.
    if (running_) return;
    running_ = true;
    Module1& m = model();
    forms::setBusyPointer(true);
    setEnabled(false);
    disabledMain_ = false;
    // Remembered so that unloading enables the main window only if it was disabled here.
    if (main_ && main_->isEnabled()) {
        main_->setEnabled(false);
        disabledMain_ = true;
    }
    built_ = false;
    m.mk_lsegni();
    // The extra 1 leaves room for the timer's prog_cnt + 1 and avoids a 0 to 0 range, which Qt
    // draws as a busy indicator. With 500 columns the range is 0 to 501.
    ProgressBar3->setRange(0, static_cast<int>(m.n_fin[0]) + 1);
    Timer1->start();
    repaint();
    bool built = true;
    try {
        mk_stampa(m, [] { forms::doEvents(); });
    } catch (const ColumnListError& e) {
        built = false;
        // The timer and the busy pointer end first, so neither goes on behind the message.
        Timer1->stop();
        forms::setBusyPointer(false);
        dialogs::warn(QString::fromStdString(e.what()));
    }
    Timer1->stop();
    if (built) {
        const int columns = static_cast<int>(m.n_fin[0]);
        // With no columns the range is 0 to 1: fullWhenEmpty_ shows 1, a full bar, otherwise it
        // stays at 0.
        ProgressBar3->setValue(fullWhenEmpty_ && columns <= 0 ? ProgressBar3->maximum() : columns);
        m.stampa_ok = -1;
    }
    // Must be set before unload(), since Form_Unload() reads it to decide whether shows_ runs.
    built_ = built;
    forms::setBusyPointer(false);
    setEnabled(true);
    running_ = false;
    unload();
}

void frmbar::Form_Unload(bool&) {
    // The main window is given back; an output window shown next disables it again at once, so
    // the user never reaches it in between.
    if (main_ && disabledMain_) main_->setEnabled(true);
    disabledMain_ = false;
    if (built_ && shows_) shows_();
    built_ = false;
}

} // namespace corvane
