/*
 * Runs the wait window and its one shared instance, which talks to the working code through two
 * flags of the model. An opener sets soloAnimazione, calls mostra() and reports through
 * setProgress(); loading reads that flag once, fixes the layout and starts the timer. Cancelling
 * only raises annullaAttesa, and the window stays until chiudiAttesa() unloads it. The same object
 * is then loaded again for the next job, so Form_Load resets its state each time.
 */
#include "pallisk/core/ui/frmWait.h"

#include "forms/animation.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/splash.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "pallisk/core/Module1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace pallisk {

namespace {

constexpr int kSideTw = 3195;
constexpr int kAnimationLeftTw = 1250;
constexpr int kTopProgressTw = 1700;
constexpr int kTopAnimationOnlyTw = 2200;
constexpr int kAnimationWidthTw = 750;
constexpr int kAnimationHeightTw = 585;
constexpr int kStepTw = 10;
constexpr int kLeftEndTw = 200; // a step to here or beyond turns back
constexpr int kRightEndTw = 2250;

} // namespace

frmWait::frmWait() : forms::Form(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmWait"));
    forms::setBorderStyle(this, forms::FormBorder::None);
    setFixedSize(forms::twipsSize(kSideTw, kSideTw));
    setFont(forms::defaultFont());

    const std::string& folder = model().percorso;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    forms::placeTw(Image1, 45, 15, 3120, 3120);
    Image1->setPixmap(forms::renderPicture(QString::fromStdString(folder) + QStringLiteral("attesa.svg"),
                                           forms::twipsSize(3120, 3120), QColor(0xf4, 0xf1, 0xe6)));

    Animation1 = new forms::Animation(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->setAutoPlay(true);

    barWait = forms::progressBar(this, QStringLiteral("barWait"), 255, 2280, 2715, 165);
    barWait->setRange(0, 100);
    barWait->setTextVisible(false);

    cmdClose = forms::commandButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Annulla"), QString(),
                                    1035, 2505, 1095, 480);
    cmdClose->setFont(forms::font(QStringLiteral("Comic Sans MS"), 12, false, true));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmWait::mostra() {
    load();
    forms::centreOnScreen(this);
    forms::showAndActivate(this);
}

void frmWait::Form_Load() {
    Module1& m = model();
    // A cancel left over from an earlier job would otherwise stop the new one at its first check.
    m.annullaAttesa = false;
    Animation1->open(QString::fromStdString(m.percorso) + QStringLiteral("tarvellogo.avi"));
    topTw_ = m.soloAnimazione ? kTopAnimationOnlyTw : kTopProgressTw;
    leftTw_ = kAnimationLeftTw;
    placeAnimation();
    direction_ = -1;
    const bool progress = !m.soloAnimazione;
    barWait->setVisible(progress);
    cmdClose->setVisible(progress);
    setProgress(0);
    Animation1->raise();
    Timer1->start();
}

// Asks isHidden() and not isVisible(): a child counts as invisible while its window is not shown,
// but as hidden only when it was hidden itself.
bool frmWait::progressMode() const {
    return !cmdClose->isHidden();
}

void frmWait::placeAnimation() {
    forms::placeTw(Animation1, leftTw_, topTw_, kAnimationWidthTw, kAnimationHeightTw);
}

// Turns before the edge is reached, then steps the other way in the same tick. At 210 going left
// the next place would be 200, so the direction flips and the animation moves to 220; at 2240
// going right it moves to 2230.
void frmWait::Timer1_Timer() {
    const int next = leftTw_ + kStepTw * direction_;
    if (next <= kLeftEndTw || next >= kRightEndTw) direction_ = -direction_;
    leftTw_ += kStepTw * direction_;
    placeAnimation();
}

void frmWait::setProgress(double value) {
    progress_ = value;
    // Rounds down, so 99.9 shows as 99 and the bar is full only at 100.
    barWait->setValue(static_cast<int>(std::floor(value)));
}

void frmWait::cmdClose_Click() {
    Animation1->stop();
    model().annullaAttesa = true;
}

void frmWait::keyPressEvent(QKeyEvent* e) {
    // "&Annulla" is the window's cancel button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        // With only the animation showing the button is hidden, and Esc is swallowed without
        // cancelling anything.
        if (cmdClose->isVisible()) cmdClose->click();
        return;
    }
    forms::Form::keyPressEvent(e);
}

void frmWait::Form_Deactivate() {
    // Another window of the program took the activation: the wait window takes it back, so it
    // stays in front with the keyboard while the work runs.
    QPointer<frmWait> self = this;
    // Waits for the event loop, so the window is raised after the current activation change has
    // been handled. By then it may be closed or deleted, hence the two checks.
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible()) {
            self->raise();
            self->activate();
            self->setFocus(Qt::ActiveWindowFocusReason);
        }
    });
}

void frmWait::Form_Unload(bool&) {
    Timer1->stop();
    Animation1->close();
    // Back to progress mode, so the next opener gets the animation alone only by asking for it
    // again.
    model().soloAnimazione = false;
}

frmWait& waitWindow() {
    return *forms::windowSlot<frmWait>().ensure([] { return new frmWait(); });
}

void chiudiAttesa() {
    // Looks the window up with get(), so closing does not create one that was never used.
    if (frmWait* w = forms::windowSlot<frmWait>().get(); w && w->isLoaded()) w->unload();
}

void destroyWaitWindow() {
    chiudiAttesa();
    forms::windowSlot<frmWait>().close();
}

} // namespace pallisk
