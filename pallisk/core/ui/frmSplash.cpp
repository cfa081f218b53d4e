/*
 * Puts the animation over the start-up picture and hands control to the main window when the
 * splash unloads. The unload stops the animation, shows the main window and only then runs
 * caricaTavola on it.
 */
#include "pallisk/core/ui/frmSplash.h"

#include "forms/animation.h"
#include "forms/twips.h"
#include "pallisk/core/ui/frmDocument.h"
#include "pallisk/core/ui/frmMain.h"

namespace pallisk {

namespace {

constexpr int kWidthTw = 6000;
constexpr int kHeightTw = 4500;
// The animation stands on the picture's empty disc, low in the middle.
constexpr int kAnimationLeftTw = 2625;
constexpr int kAnimationTopTw = 2820;
constexpr int kAnimationWidthTw = 750;
constexpr int kAnimationHeightTw = 585;

} // namespace

frmSplash::frmSplash(const std::string& programFolder, frmMain* main)
    : forms::SplashForm(QString::fromStdString(programFolder) + QStringLiteral("splash.svg"),
                        QSize(kWidthTw, kHeightTw), QColor(0x0b, 0x3d, 0x91), nullptr),
      main_(main) {
    setObjectName(QStringLiteral("frmSplash"));
    Animation1 = new forms::Animation(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    // A click on the animation is a click on the picture under it.
    Animation1->setAttribute(Qt::WA_TransparentForMouseEvents);
    forms::placeTw(Animation1, kAnimationLeftTw, kAnimationTopTw, kAnimationWidthTw, kAnimationHeightTw);
    Animation1->setAutoPlay(true);
    Animation1->open(QString::fromStdString(programFolder) + QStringLiteral("tarvellogo.avi"));
    Animation1->raise();
}

void frmSplash::Form_Unload(bool& cancel) {
    Animation1->stop();
    forms::SplashForm::Form_Unload(cancel);
    if (frmMain* m = main_) {
        // Cleared before the main window is shown, so an unload that came again meanwhile would
        // find null and not run caricaTavola twice. The QPointer is also null when the main window
        // has already been destroyed.
        main_ = nullptr;
        // Adds the maximised flag to the present state, leaving the other state flags set.
        m->setWindowState(m->windowState() | Qt::WindowMaximized);
        forms::showAndActivate(m);
        caricaTavola(*m);
    }
}

} // namespace pallisk
