#include "core/ui/frmpromo.h"

#include "core/Module1.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

namespace corvane {

namespace {

constexpr int kImageLeftTw = -240;
constexpr int kImageTopTw = -150;
constexpr int kImageWidthTw = 7500;
constexpr int kImageHeightTw = 11805;
constexpr int kStepTw = 20;
constexpr int kButtonTw = 495;

// A button picture: a filled triangle pointing up or down.
QIcon arrow(bool up) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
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

frmpromo::frmpromo() : forms::Form(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmpromo"));
    setWindowTitle(QStringLiteral("Prodotti della linea Tarvel"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 7260, 5985);
    setFont(forms::defaultFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QSize pictureSize = forms::twipsSize(kImageWidthTw, kImageHeightTw);
    QPixmap pm(pictureSize);
    pm.fill(Qt::white);
    QSvgRenderer svg(QString::fromStdString(model().app_path.toString()) + QStringLiteral("promo.svg"));
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    Image1->setPixmap(pm);
    Image1->resize(pictureSize);
    moveImage(kImageTopTw);

    const int clientWidthTw = forms::pxToTwips(width());
    const int clientHeightTw = forms::pxToTwips(height());
    const int buttonLeftTw = clientWidthTw - kButtonTw - 90;
    Command1 = forms::pictureButton(this, QStringLiteral("Command1"), arrow(true), QStringLiteral("Su"),
                                    buttonLeftTw, 90, kButtonTw, kButtonTw);
    Command2 = forms::pictureButton(this, QStringLiteral("Command2"), arrow(false), QStringLiteral("Giù"),
                                    buttonLeftTw, clientHeightTw - kButtonTw - 90, kButtonTw, kButtonTw);
    Command2->setDefault(true);
    Command1->raise();
    Command2->raise();

    forms::onClick(Command1, [this] { Command1_Click(); });
    forms::onClick(Command2, [this] { Command2_Click(); });
}

void frmpromo::Form_Load() {
    moveImage(kImageTopTw);
    forms::centreOnScreen(this);
}

void frmpromo::moveImage(int topTw) {
    topTw_ = topTw;
    Image1->move(forms::twipsToPx(kImageLeftTw), forms::twipsToPx(topTw));
}

// Each click runs its moves to the end, one step after the other, so the picture is seen to
// slide.
void frmpromo::Command1_Click() {
    while (topTw_ < -15) {
        moveImage(topTw_ + kStepTw);
        if (isVisible()) Image1->repaint();
    }
}

void frmpromo::Command2_Click() {
    while (topTw_ > -5800) {
        moveImage(topTw_ - kStepTw);
        if (isVisible()) Image1->repaint();
    }
}

void frmpromo::keyPressEvent(QKeyEvent* e) {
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

} // namespace corvane
