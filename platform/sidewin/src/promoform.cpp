/*
 * Shows a tall picture through a shorter fixed window and slides it up or down with two buttons.
 * The constructor renders the picture and places the buttons over it, and Form_Load puts it back
 * at its starting position. Both click handlers run a loop that calls moveImage, which keeps
 * topTw_ in step with the label, and then stepped, which paints each position when sliding is
 * wanted.
 */
#include "sidewin/promoform.h"

#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/splash.h"
#include "forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace sidewin {

namespace {

constexpr int kWidthTw = 7260;
constexpr int kHeightTw = 5985;
constexpr int kImageLeftTw = -240;
constexpr int kImageTopTw = -150;
constexpr int kImageWidthTw = 7500;
constexpr int kImageHeightTw = 11805;
constexpr int kStepTw = 20;
constexpr int kButtonLeftTw = 6750;
constexpr int kButtonWidthTw = 375;
constexpr int kButtonHeightTw = 600;
constexpr int kUpperTopTw = 405;
constexpr int kLowerTopTw = 5085;

// A button picture: a filled triangle pointing up or down.
QIcon arrow(bool up) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The two shapes mirror each other about the middle of the 24-pixel square: the tip at 5
    // becomes 19 and the base at 18 becomes 6.
    if (up) {
        path.moveTo(12, 5);
        path.lineTo(21, 18);
        path.lineTo(3, 18);
    } else {
        path.moveTo(12, 19);
        path.lineTo(21, 6);
        path.lineTo(3, 6);
    }
    path.closeSubpath();
    p.fillPath(path, QColor(0x0b, 0x3d, 0x91));
    return QIcon(pm);
}

} // namespace

PromoForm::PromoForm(const std::string& programFolder, bool slide)
    : forms::Form(nullptr, Qt::Window), slide_(slide) {
    setObjectName(QStringLiteral("frmpromo"));
    setWindowTitle(QStringLiteral("Prodotti della linea Tarvel"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, kWidthTw, kHeightTw);
    setFont(forms::defaultFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QSize pictureSize = forms::twipsSize(kImageWidthTw, kImageHeightTw);
    Image1->setPixmap(forms::renderPicture(
        QString::fromStdString(programFolder) + QStringLiteral("promo.svg"), pictureSize, Qt::white));
    Image1->resize(pictureSize);
    moveImage(kImageTopTw);

    // The lower button keeps its whole height inside the client area whatever the frame.
    const int clientHeightTw = forms::pxToTwips(height());
    // With a client height of 5600 twips the button moves up to 4940, which leaves 60 below it;
    // from 5745 upwards it stands at 5085.
    const int lowerTopTw = std::min(kLowerTopTw, clientHeightTw - kButtonHeightTw - 60);
    Command1 = forms::pictureButton(this, QStringLiteral("Command1"), arrow(true), QStringLiteral("Su"),
                                    kButtonLeftTw, kUpperTopTw, kButtonWidthTw, kButtonHeightTw);
    Command2 = forms::pictureButton(this, QStringLiteral("Command2"), arrow(false), QStringLiteral("Giù"),
                                    kButtonLeftTw, lowerTopTw, kButtonWidthTw, kButtonHeightTw);
    Command2->setDefault(true);
    // The picture reaches under both buttons, so they must stay above it to be seen and clicked.
    Command1->raise();
    Command2->raise();

    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
}

void PromoForm::Form_Load() {
    moveImage(kImageTopTw);
    forms::centreOnScreen(this);
}

void PromoForm::moveImage(int topTw) {
    topTw_ = topTw;
    Image1->move(forms::twipsToPx(kImageLeftTw), forms::twipsToPx(topTw));
}

void PromoForm::stepped() {
    // The loops do not return to the event loop between steps, so an ordinary update would show
    // just the final position. An immediate repaint makes each step visible.
    if (slide_ && isVisible()) Image1->repaint();
}

// Runs to the top in one click. From -150 it takes seven steps and stops at -10, the first value
// not below -15.
void PromoForm::Command1_Click() {
    while (topTw_ < -15) {
        moveImage(topTw_ + kStepTw);
        stepped();
    }
}

// Stops at -5810, the first step not above -5800. The picture's lower edge is then at 5995, just
// past the window height of 5985, so no gap opens at the bottom.
void PromoForm::Command2_Click() {
    while (topTw_ > -5800) {
        moveImage(topTw_ - kStepTw);
        stepped();
    }
}

void PromoForm::keyPressEvent(QKeyEvent* e) {
    // Enter presses the button that has the focus, else the default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
        } else {
            Command2->click();
        }
        e->accept();
        return;
    }
    forms::Form::keyPressEvent(e);
}

} // namespace sidewin
