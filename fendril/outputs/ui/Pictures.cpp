/*
 * Draws the slip's pictures as SVG text built in memory, so no image files are needed. markSvg
 * makes the symbol for both users: markPicture wraps it for the printer and markPixmap renders it
 * for the settings window, so screen and paper show the same shape. Both turn a symbol outside 0
 * to 3 into 0.
 */
#include "fendril/outputs/ui/Pictures.h"

#include "fendril/core/Module1.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

namespace fendril {

namespace {

QByteArray markSvg(int symbol) {
    const bool large = symbol == 0 || symbol == 2;
    const int w = large ? 14 : 12, h = large ? 13 : 11;
    // The half sizes serve as both centre and radius, so the ellipse touches all four edges: for
    // symbol 0, centre and radii are 7 and 6.5 in a 14 by 13 picture.
    const QString shape = symbol < 2
                              ? QStringLiteral("<ellipse cx='%1' cy='%2' rx='%1' ry='%2' fill='black'/>")
                                    .arg(w / 2.0)
                                    .arg(h / 2.0)
                              : QStringLiteral("<rect width='%1' height='%2' fill='black'/>").arg(w).arg(h);
    return QStringLiteral(
               "<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>"
               "<rect width='%1' height='%2' fill='white'/>%3</svg>")
        .arg(w)
        .arg(h)
        .arg(shape)
        .toUtf8();
}

} // namespace

print::Picture markPicture(int symbol) {
    symbol = symbol < 0 || symbol > 3 ? 0 : symbol;
    return print::Picture::fromSvg(markSvg(symbol), QStringLiteral("simbolo%1").arg(symbol));
}

QPixmap markPixmap(int symbol) {
    QSvgRenderer r(markSvg(symbol < 0 || symbol > 3 ? 0 : symbol));
    QPixmap p(r.defaultSize());
    // A new pixmap has undefined content, so it is filled before painting.
    p.fill(Qt::white);
    QPainter painter(&p);
    r.render(&painter);
    return p;
}

print::Picture titlePicture() {
    const QByteArray svg =
        QStringLiteral(
            "<svg xmlns='http://www.w3.org/2000/svg' width='233' height='81' viewBox='0 0 233 81'>"
            "<g transform='rotate(180 116.5 40.5)'>"
            "<rect x='1' y='1' width='231' height='79' fill='white' stroke='black' stroke-width='2'/>"
            "<text x='116.5' y='52' font-family='DejaVu Sans' font-size='30' font-weight='bold' "
            "text-anchor='middle' fill='black'>%1</text></g></svg>")
            .arg(QString::fromUtf8(kTitle))
            .toUtf8();
    return print::Picture::fromSvg(svg, QStringLiteral("titolo"));
}

} // namespace fendril
