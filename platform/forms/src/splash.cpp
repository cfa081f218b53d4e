/*
 * Shows a picture in a borderless window centred on the primary screen until a key or a mouse
 * press on the picture unloads it. Form_Unload then brings up the next window, if there is one,
 * and schedules the splash for deletion, so the form must be created with new.
 */
#include "forms/splash.h"

#include "forms/twips.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

namespace forms {

QPixmap renderPicture(const QString& path, QSize size, const QColor& background) {
    QPixmap pm(size);
    pm.fill(background);
    QPainter p(&pm);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(path);
        // A picture that cannot be read leaves the plain background.
        if (svg.isValid()) svg.render(&p);
    } else {
        QImageReader reader(path);
        const QImage img = reader.read();
        if (!img.isNull()) p.drawImage(QRect(QPoint(0, 0), size), img);
    }
    return pm;
}

SplashForm::SplashForm(const QString& picturePath, QSize sizeTw, const QColor& background, QWidget* next)
    : Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), next_(next) {
    setBorderStyle(this, FormBorder::None);
    const QSize size = twipsSize(sizeTw.width(), sizeTw.height());
    setFixedSize(size);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, size.width(), size.height());
    imgLogo->setPixmap(renderPicture(picturePath, size, background));
    // The label covers the whole form, so mouse presses are caught on it rather than on the form.
    imgLogo->installEventFilter(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    setFocusPolicy(Qt::StrongFocus);
}

void SplashForm::present() {
    show();
    activate();
    setFocus();
}

void SplashForm::keyPressEvent(QKeyEvent* e) {
    e->accept();
    unload();
}

bool SplashForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == imgLogo && e->type() == QEvent::MouseButtonPress) {
        unload();
        return true;
    }
    return Form::eventFilter(watched, e);
}

void SplashForm::Form_Unload(bool&) {
    if (QWidget* next = next_) {
        // Cleared before the next window is shown, so that a second unload finds nothing to show.
        next_ = nullptr; // once
        showAndActivate(next);
    }
    // Deletion waits for the event loop, because the form's own key or mouse handling may still be
    // running.
    deleteLater();
}

} // namespace forms
