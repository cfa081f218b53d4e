#include "core/ui/frmSplash.h"

#include "forms/twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

namespace corvane {

namespace {
QPixmap renderPicture(const QString& path, QSize size) {
    QPixmap pm(size);
    pm.fill(QColor(0x0b, 0x3d, 0x91));
    QSvgRenderer svg(path);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    return pm;
}
} // namespace

frmSplash::frmSplash(const QString& picturePath, std::function<void()> onUnload)
    : forms::Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), onUnload_(std::move(onUnload)) {
    setObjectName(QStringLiteral("frmSplash"));
    forms::setBorderStyle(this, forms::FormBorder::None);
    const QSize size = forms::twipsSize(7170, 4785);
    setFixedSize(size);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, size.width(), size.height());
    imgLogo->setPixmap(renderPicture(picturePath, size));
    imgLogo->installEventFilter(this);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    // The window takes the key presses before its controls.
    setFocusPolicy(Qt::StrongFocus);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    e->accept();
    unload();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* e) {
    if (watched == imgLogo && e->type() == QEvent::MouseButtonPress) {
        unload();
        return true;
    }
    return forms::Form::eventFilter(watched, e);
}

void frmSplash::Form_Unload(bool&) {
    if (onUnload_) {
        auto run = std::move(onUnload_);
        onUnload_ = nullptr;
        run();
    }
}

} // namespace corvane
