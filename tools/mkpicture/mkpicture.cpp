// Build-time tool: draws an SVG picture of the source tree into the image file a program ships
// under its own name (Vendaro's bet slip "Schedvdc.jpg").
//
//   mkpicture <in.svg> <out.jpg|out.png|...> <width> <height>
//
// The format follows the output's extension; JPEG pictures are written at quality 95.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: mkpicture <in.svg> <out> <width> <height>\n");
        return 2;
    }
    // No display is needed to draw text into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    QSvgRenderer svg(in);
    if (!svg.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "mkpicture: cannot draw %s\n", argv[1]);
        return 1;
    }
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&p, QRectF(0, 0, width, height));
    p.end();
    const QString suffix = QFileInfo(out).suffix().toLower();
    const int quality = suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg") ? 95 : -1;
    if (!img.save(out, nullptr, quality)) {
        std::fprintf(stderr, "mkpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
