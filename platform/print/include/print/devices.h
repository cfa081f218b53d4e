#pragma once
// Devices of the printer object: painting on a Qt paint device, page images, and a recording of
// the drawing calls for tests.

#include "print/printer.h"

#include <QPainter>

#include <vector>

class QPaintDevice;

namespace print {

// Paints the calls with a QPainter on the paint device of the current page, whose origin is the
// origin of the printable area; twips become device pixels at the device's resolution.
class PainterDevice : public Device {
  public:
    void text(QPoint posTw, const QString& text, const Font& font, const QColor& color) override;
    void line(QPoint fromTw, QPoint toTw, int widthTw, const QColor& color) override;
    void box(const QRect& rectTw, bool filled, int widthTw, const QColor& color) override;
    void picture(const Picture& picture, const QRect& rectTw) override;

  protected:
    // Starts painting on `device` (its resolution gives the scale); throws Error when the device
    // cannot be painted on.
    void beginPainting(QPaintDevice* device);
    void endPainting();
    bool painting() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }

  private:
    QPointF px(QPoint tw) const;
    QRectF px(const QRect& tw) const;
    double penPx(int widthTw) const;
    QPainter& active();

    QPainter painter_;
    double sx_ = 1, sy_ = 1; // pixels per twip
};

// Every page as an image of the given size in twips at `dpi`, white where nothing was drawn:
// for a look at the pages on screen and for tests of the placement.
class ImageDevice : public PainterDevice {
  public:
    explicit ImageDevice(QSize pageTw, int dpi = 96);

    void beginJob(const QString& title) override;
    void newPage() override;
    void endJob() override;
    void abortJob() override;

    struct Job {
        QString title;
        std::vector<QImage> pages;
    };
    const std::vector<Job>& jobs() const { return jobs_; }

  private:
    void startPage();
    void endPage();

    QSize pageTw_;
    int dpi_;
    QImage page_; // the page being painted
    std::vector<Job> jobs_;
};

// One drawing call as the printer gave it.
struct Call {
    enum class Kind { Text, Line, Box, Picture };
    Kind kind = Kind::Text;
    QRect rectTw; // Text, Picture: position and size (a text's size is empty); Line: from, to
    QString text; // Text: the text; Picture: the picture's name
    Font font;    // Text
    QColor color; // Text, Line, Box
    bool filled = false;
    int widthTw = 0; // Line, Box

    QPoint posTw() const { return rectTw.topLeft(); }
};

// Records jobs, pages and calls.
class RecordingDevice : public Device {
  public:
    void beginJob(const QString& title) override;
    void newPage() override;
    void endJob() override;
    void abortJob() override;
    void text(QPoint posTw, const QString& text, const Font& font, const QColor& color) override;
    void line(QPoint fromTw, QPoint toTw, int widthTw, const QColor& color) override;
    void box(const QRect& rectTw, bool filled, int widthTw, const QColor& color) override;
    void picture(const Picture& picture, const QRect& rectTw) override;

    struct Job {
        QString title;
        std::vector<std::vector<Call>> pages;
        bool ended = false;   // endJob() came
        bool aborted = false; // abortJob() came
    };
    const std::vector<Job>& jobs() const { return jobs_; }
    void clear() { jobs_.clear(); }

  private:
    void add(Call c);
    std::vector<Job> jobs_;
};

} // namespace print
