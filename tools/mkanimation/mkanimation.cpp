// Build-time tool: draws an animation of the source tree into the AVI clip a program ships. Frame
// i is the SVG picture turned by i / frames of a whole turn about its centre.
//
//   mkanimation <in.svg> <out.avi> <width> <height> <frames> <milliseconds a frame>

#include "forms/animation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: mkanimation <in.svg> <out.avi> <width> <height> <frames> <ms>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    const int count = std::atoi(argv[5]);
    const int ms = std::atoi(argv[6]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || width <= 0 || height <= 0 || count <= 0 || ms <= 0) {
        std::fprintf(stderr, "mkanimation: cannot draw %s\n", argv[1]);
        return 1;
    }
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width / 2.0, height / 2.0);
        p.rotate(360.0 * i / count);
        p.translate(-width / 2.0, -height / 2.0);
        svg.render(&p, QRectF(0, 0, width, height));
        p.end();
        frames.push_back(img);
    }
    if (!forms::writeAvi(QString::fromLocal8Bit(argv[2]), frames, ms)) {
        std::fprintf(stderr, "mkanimation: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
