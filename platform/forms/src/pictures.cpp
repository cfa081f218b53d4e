/*
 * Draws an SVG file into an icon with one pixmap for each requested size; a missing or invalid
 * file gives a null icon.
 */
#include "forms/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace forms {

QIcon svgIcon(const QString& file, std::initializer_list<QSize> sizes) {
    if (!QFile::exists(file)) return {};
    QSvgRenderer svg(file);
    if (!svg.isValid()) return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const QSize& size : sizes) {
        // The pixmap counts device pixels, the painter logical ones: 16 x 16 at ratio 2 is 32 x
        // 32.
        QPixmap pm(size * ratio);
        pm.setDevicePixelRatio(ratio);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace forms
