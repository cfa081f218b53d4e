/*
 * Sends drawing calls to a list of devices and loads the pictures they draw. Printer opens a job
 * at the first call through ensureJob(), and each() passes the call to the devices in the order
 * they were added; an exception from one of them abandons the job on all. Picture is a handle on
 * shared data holding an SVG renderer or a raster image, and a device asks it for pixels at the
 * size it needs.
 */
#include "print/printer.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <map>
#include <utility>

namespace print {

namespace {

constexpr double kScreenDpi = 96.0;

int round(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Picture

struct Picture::Data {
    QString name;
    QSize sizeTw;
    std::unique_ptr<QSvgRenderer> svg; // or
    QImage raster;
    // Rendered images by pixel size: a slip repeats one small picture many times.
    std::map<std::pair<int, int>, QImage> rendered;
};

// The suffix alone decides between SVG and raster, in upper or lower case. For a raster image Qt
// detects the format from the bytes, and undecodable data ends as a null picture in fromImage().
Picture Picture::fromFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    const QString name = QFileInfo(path).fileName();
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return fromSvg(bytes, name);
    return fromImage(QImage::fromData(bytes), name);
}

Picture Picture::fromSvg(const QByteArray& svg, const QString& name) {
    auto d = std::make_shared<Data>();
    d->svg = std::make_unique<QSvgRenderer>(svg);
    // A drawing without a default size is refused as well, since the natural size is computed from
    // it.
    if (!d->svg->isValid() || d->svg->defaultSize().isEmpty()) return {};
    const QSize px = d->svg->defaultSize();
    // 32 pixels become 32 * 1440 / 96 = 480 twips.
    d->sizeTw = QSize(round(px.width() * kTwipsPerInch / kScreenDpi),
                      round(px.height() * kTwipsPerInch / kScreenDpi));
    d->name = name;
    Picture p;
    p.d_ = std::move(d);
    return p;
}

Picture Picture::fromImage(const QImage& image, const QString& name) {
    if (image.isNull()) return {};
    auto d = std::make_shared<Data>();
    d->raster = image;
    // Each axis has its own resolution. With 11811 dots per metre the result is about 300 dpi, so
    // 300 pixels measure 1440 twips.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : kScreenDpi;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : kScreenDpi;
    d->sizeTw =
        QSize(round(image.width() * kTwipsPerInch / dpiX), round(image.height() * kTwipsPerInch / dpiY));
    d->name = name;
    Picture p;
    p.d_ = std::move(d);
    return p;
}

QString Picture::name() const {
    return d_ ? d_->name : QString();
}

QSize Picture::sizeTw() const {
    return d_ ? d_->sizeTw : QSize();
}

// Renders on the first request for a size and keeps the result in the shared data, so copies of
// the picture profit too and it lives until the last copy is gone. A null picture or an empty size
// gives a null image.
QImage Picture::image(QSize sizePx) const {
    if (!d_ || sizePx.isEmpty()) return {};
    const auto key = std::make_pair(sizePx.width(), sizePx.height());
    auto it = d_->rendered.find(key);
    if (it != d_->rendered.end()) return it->second;
    QImage out;
    if (d_->svg) {
        out = QImage(sizePx, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; clearing them to transparent lets what is already on
        // the page show around the drawing.
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        d_->svg->render(&p, QRectF(QPointF(0, 0), QSizeF(sizePx)));
    } else {
        out = d_->raster.scaled(sizePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    d_->rendered.emplace(key, out);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Printer

Device::~Device() = default;

Printer::Printer(Device* device) {
    addDevice(device);
}

Printer::~Printer() {
    try {
        endDoc();
    } catch (const Error&) {
        // A destructor cannot report it; whoever prints ends the job itself to hear of it.
    }
}

void Printer::addDevice(Device* device) {
    if (device) devices_.push_back(device);
}

// The first device that throws stops the loop, so later devices miss the call.
template <class F> void Printer::each(F&& f) {
    try {
        for (Device* d : devices_)
            f(*d);
    } catch (...) {
        // The job cannot go on on every device: abandon it everywhere.
        if (inJob_) {
            // Cleared before the devices abort, so the next drawing call opens a new job. Devices
            // that never began this job get abortJob() too and must tolerate it.
            inJob_ = false;
            for (Device* d : devices_)
                d->abortJob();
        }
        throw;
    }
}

void Printer::ensureJob() {
    if (inJob_) return;
    // Set before the devices begin: if the second one fails, each() then sees an open job and
    // aborts the first, which had already started.
    inJob_ = true;
    each([this](Device& d) { d.beginJob(jobTitle); });
}

void Printer::print(int xTw, int yTw, const QString& text) {
    ensureJob();
    // Font and colour are read at the moment of the call; changing them later does not affect text
    // already sent.
    each([&](Device& d) { d.text(QPoint(xTw, yTw), text, font, foreColor); });
}

void Printer::line(int x1Tw, int y1Tw, int x2Tw, int y2Tw) {
    ensureJob();
    each([&](Device& d) { d.line(QPoint(x1Tw, y1Tw), QPoint(x2Tw, y2Tw), drawWidthTw, foreColor); });
}

void Printer::box(int leftTw, int topTw, int widthTw, int heightTw, bool filled) {
    ensureJob();
    each([&](Device& d) { d.box(QRect(leftTw, topTw, widthTw, heightTw), filled, drawWidthTw, foreColor); });
}

void Printer::picture(const Picture& picture, int xTw, int yTw) {
    const QSize s = picture.sizeTw();
    // A null picture gives an invalid size here, and the other overload then throws.
    this->picture(picture, xTw, yTw, s.width(), s.height());
}

void Printer::picture(const Picture& picture, int xTw, int yTw, int widthTw, int heightTw) {
    // Checked before ensureJob() and outside each(), so a missing picture neither opens a job nor
    // abandons the one in progress.
    if (picture.isNull()) throw Error("immagine non disponibile");
    ensureJob();
    each([&](Device& d) { d.picture(picture, QRect(xTw, yTw, widthTw, heightTw)); });
}

void Printer::newPage() {
    if (!inJob_) {
        ensureJob();
        return;
    }
    each([](Device& d) { d.newPage(); });
}

void Printer::endDoc() {
    if (!inJob_) return;
    // inJob_ stays true until the devices have ended, so that a failure here still makes each()
    // abandon the job everywhere.
    each([](Device& d) { d.endJob(); });
    inJob_ = false;
}

void Printer::killDoc() {
    if (!inJob_) return;
    inJob_ = false;
    for (Device* d : devices_)
        d->abortJob();
}

} // namespace print
