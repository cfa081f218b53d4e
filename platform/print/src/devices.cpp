/*
 * Turns drawing calls in twips into pixels on a Qt paint device, or into stored records.
 * PainterDevice holds one QPainter and the scale that beginPainting() reads from the device, so
 * painting must have begun before a drawing call; active() throws otherwise. ImageDevice runs one
 * begin and end of painting per page and moves the finished image into the current job.
 * RecordingDevice paints nothing and appends a Call to the last page of the last job.
 */
#include "print/devices.h"

#include "forms/fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <cmath>

namespace print {

// ---------------------------------------------------------------------------------------------
// PainterDevice

void PainterDevice::beginPainting(QPaintDevice* device) {
    if (!painter_.begin(device)) throw Error("impossibile avviare la stampa sulla stampante scelta");
    // The scale comes from the device, so the same twips fit different resolutions: 96 dpi gives
    // 96 / 1440, or one pixel for 15 twips, and 600 dpi gives 6.25 pixels for the same 15.
    sx_ = device->logicalDpiX() / static_cast<double>(kTwipsPerInch);
    sy_ = device->logicalDpiY() / static_cast<double>(kTwipsPerInch);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

// Does nothing when no painting is active, so it can be called twice; a failing end() becomes an
// Error.
void PainterDevice::endPainting() {
    if (painter_.isActive() && !painter_.end()) throw Error("la stampa non è stata completata");
}

QPainter& PainterDevice::active() {
    if (!painter_.isActive()) throw Error("nessuna stampa in corso");
    return painter_;
}

QPointF PainterDevice::px(QPoint tw) const {
    return QPointF(tw.x() * sx_, tw.y() * sy_);
}

QRectF PainterDevice::px(const QRect& tw) const {
    return QRectF(tw.x() * sx_, tw.y() * sy_, tw.width() * sx_, tw.height() * sy_);
}

// The horizontal scale serves for lines of every direction.
double PainterDevice::penPx(int widthTw) const {
    // Never thinner than one dot of the device, as a line of width 1 always was.
    return std::max(1.0, widthTw * sx_);
}

void PainterDevice::text(QPoint posTw, const QString& text, const Font& font, const QColor& color) {
    QPainter& p = active();
    const QFont f = forms::font(font.name, font.size, font.bold, font.italic, font.underline);
    p.setFont(f);
    p.setPen(color);
    // The position is the top of the character cell; QPainter writes on the base line.
    const QFontMetricsF metrics(p.font(), p.device());
    // Adding the ascent, measured for this device, moves the base line down so that the top of the
    // cell lands on posTw.
    p.drawText(px(posTw) + QPointF(0, metrics.ascent()), text);
}

void PainterDevice::line(QPoint fromTw, QPoint toTw, int widthTw, const QColor& color) {
    QPainter& p = active();
    p.setPen(QPen(color, penPx(widthTw)));
    p.drawLine(px(fromTw), px(toTw));
}

void PainterDevice::box(const QRect& rectTw, bool filled, int widthTw, const QColor& color) {
    QPainter& p = active();
    if (filled) {
        // A filled box has no outline: widthTw is ignored and the fill covers just the rectangle.
        p.fillRect(px(rectTw), color);
        return;
    }
    p.setPen(QPen(color, penPx(widthTw)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(px(rectTw));
}

void PainterDevice::picture(const Picture& picture, const QRect& rectTw) {
    QPainter& p = active();
    const QRectF target = px(rectTw);
    // Rendered once at the device's resolution: the same image drawn again is stored once in a
    // PDF file.
    const QSize sizePx(static_cast<int>(std::lround(target.width())),
                       static_cast<int>(std::lround(target.height())));
    // Whole pixels are needed for the image size, while the target keeps its fractions, so
    // placement is not rounded. A size that rounds to zero gives a null image and nothing is
    // drawn.
    const QImage image = picture.image(sizePx);
    if (image.isNull()) return;
    p.drawImage(target, image);
}

// ---------------------------------------------------------------------------------------------
// ImageDevice

ImageDevice::ImageDevice(QSize pageTw, int dpi) : pageTw_(pageTw), dpi_(dpi) {}

// Makes a white page and begins painting on it. A page 11906 twips wide at 96 dpi is 793.7 pixels,
// rounded to 794.
void ImageDevice::startPage() {
    const int w = static_cast<int>(std::lround(pageTw_.width() * dpi_ / static_cast<double>(kTwipsPerInch)));
    const int h = static_cast<int>(std::lround(pageTw_.height() * dpi_ / static_cast<double>(kTwipsPerInch)));
    page_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    // The resolution must be set before beginPainting(), which derives the scale from it: 96 dpi
    // is stored as 3780 dots per metre and read back as 96.
    const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
    page_.setDotsPerMeterX(dpm);
    page_.setDotsPerMeterY(dpm);
    page_.fill(Qt::white);
    beginPainting(&page_);
}

// Painting ends before the image is copied into the job, so the stored page is complete and no
// painter is still bound to it.
void ImageDevice::endPage() {
    endPainting();
    jobs_.back().pages.push_back(page_);
    page_ = QImage();
}

void ImageDevice::beginJob(const QString& title) {
    jobs_.push_back(Job{title, {}});
    startPage();
}

void ImageDevice::newPage() {
    endPage();
    startPage();
}

void ImageDevice::endJob() {
    endPage();
}

void ImageDevice::abortJob() {
    // Only a job in progress is painting (between pages too).
    if (!painting()) return;
    // Ends the painter directly instead of through endPainting(), which could throw: Printer calls
    // abortJob() while it is already handling an error.
    painter().end();
    page_ = QImage();
    // The whole job goes, including pages already finished, so jobs() does not show it.
    jobs_.pop_back();
}

// ---------------------------------------------------------------------------------------------
// RecordingDevice

void RecordingDevice::beginJob(const QString& title) {
    Job j;
    j.title = title;
    // A job starts with one empty page, which is why add() can use pages.back() unchecked.
    j.pages.emplace_back();
    jobs_.push_back(std::move(j));
}

void RecordingDevice::newPage() {
    if (jobs_.empty()) throw Error("nessuna stampa in corso");
    jobs_.back().pages.emplace_back();
}

void RecordingDevice::endJob() {
    if (!jobs_.empty()) jobs_.back().ended = true;
}

void RecordingDevice::abortJob() {
    // A job that has ended keeps its state; a late abort does not mark it.
    if (!jobs_.empty() && !jobs_.back().ended) jobs_.back().aborted = true;
}

// The common end of the four drawing calls: it refuses a call before the first job or after the
// last one ended.
void RecordingDevice::add(Call c) {
    if (jobs_.empty() || jobs_.back().ended) throw Error("nessuna stampa in corso");
    jobs_.back().pages.back().push_back(std::move(c));
}

void RecordingDevice::text(QPoint posTw, const QString& text, const Font& font, const QColor& color) {
    Call c;
    c.kind = Call::Kind::Text;
    c.rectTw = QRect(posTw, QSize());
    c.text = text;
    c.font = font;
    c.color = color;
    add(std::move(c));
}

void RecordingDevice::line(QPoint fromTw, QPoint toTw, int widthTw, const QColor& color) {
    Call c;
    c.kind = Call::Kind::Line;
    // Built from two points, so topLeft() and bottomRight() give back the ends exactly. width() is
    // one more than the distance: from x 0 to 1440 it is 1441.
    c.rectTw = QRect(fromTw, toTw);
    c.widthTw = widthTw;
    c.color = color;
    add(std::move(c));
}

void RecordingDevice::box(const QRect& rectTw, bool filled, int widthTw, const QColor& color) {
    Call c;
    c.kind = Call::Kind::Box;
    c.rectTw = rectTw;
    c.filled = filled;
    c.widthTw = widthTw;
    c.color = color;
    add(std::move(c));
}

void RecordingDevice::picture(const Picture& picture, const QRect& rectTw) {
    Call c;
    c.kind = Call::Kind::Picture;
    c.rectTw = rectTw;
    c.text = picture.name();
    add(std::move(c));
}

} // namespace print
