#pragma once
// The printer object: text, lines, boxes and pictures placed in twips (1440 to the inch) from the
// origin of the printable area, with the classic font state (FontName, FontSize, FontBold, ...).
//
// The printer draws on one or more devices (devices.h): the system's printer or a PDF file
// (target.h), page images, or a recording of the calls for tests. A print job starts with the
// first drawing call and ends with endDoc(); newPage() starts the next page of the job.
// Every failure of a device throws print::Error; the job in progress is then abandoned.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class QByteArray;

namespace print {

constexpr int kTwipsPerInch = 1440;

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The font of the printed text, by its classic name (mapped to an installed font of close
// metrics) and size in points.
struct Font {
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

// A picture drawn by the printer: an SVG drawing or a raster image, with a natural size in
// twips (an SVG's size in pixels at 96 dpi; an image's pixels at its own resolution, 96 dpi
// when it has none). Copies share the picture and its rendered images.
class Picture {
  public:
    Picture() = default;
    // A picture file (".svg" or an image format Qt reads); a null picture when it cannot be read.
    static Picture fromFile(const QString& path);
    static Picture fromSvg(const QByteArray& svg, const QString& name = {});
    static Picture fromImage(const QImage& image, const QString& name = {});

    bool isNull() const { return !d_; }
    // The file name or the name given; recordings identify pictures by it.
    QString name() const;
    QSize sizeTw() const;
    // The picture rendered at `sizePx` pixels (kept for the next call with the same size).
    QImage image(QSize sizePx) const;

  private:
    struct Data;
    std::shared_ptr<Data> d_;
};

// Where the printer's drawing goes. Positions and sizes are in twips from the origin of the
// printable area. beginJob() comes before the first drawing of a job, endJob() after its last.
class Device {
  public:
    virtual ~Device();

    virtual void beginJob(const QString& title) = 0;
    virtual void newPage() = 0;
    virtual void endJob() = 0;
    // Abandons the job in progress (nothing of it should be printed).
    virtual void abortJob() = 0;

    // Text whose character cell has its top-left corner at `posTw`.
    virtual void text(QPoint posTw, const QString& text, const Font& font, const QColor& color) = 0;
    virtual void line(QPoint fromTw, QPoint toTw, int widthTw, const QColor& color) = 0;
    virtual void box(const QRect& rectTw, bool filled, int widthTw, const QColor& color) = 0;
    virtual void picture(const Picture& picture, const QRect& rectTw) = 0;
};

class Printer {
  public:
    Printer() = default;
    explicit Printer(Device* device);
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    // A job still open is ended.
    ~Printer();

    // Draws on `device` too (not owned; it must outlive the printer's use).
    void addDevice(Device* device);

    // The state of the next drawing calls.
    Font font;
    QColor foreColor = Qt::black;
    int drawWidthTw = 15; // line width

    // Text with the top-left corner of its character cell at (x, y).
    void print(int xTw, int yTw, const QString& text);
    void line(int x1Tw, int y1Tw, int x2Tw, int y2Tw);
    void box(int leftTw, int topTw, int widthTw, int heightTw, bool filled = false);
    // A picture at its natural size, or stretched to the size given.
    void picture(const Picture& picture, int xTw, int yTw);
    void picture(const Picture& picture, int xTw, int yTw, int widthTw, int heightTw);

    // The next page of the job; with no job open it starts one, on its first page.
    void newPage();
    // Ends the job: it goes to the printer. Nothing happens when no job is open.
    void endDoc();
    // Abandons the job in progress.
    void killDoc();

    bool inJob() const { return inJob_; }
    // The title the system shows for each job.
    QString jobTitle;

  private:
    void ensureJob();
    template <class F> void each(F&& f);

    std::vector<Device*> devices_;
    bool inJob_ = false;
};

} // namespace print
