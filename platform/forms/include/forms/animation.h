#pragma once
// The classic animation control: it plays a silent AVI clip of uncompressed frames (24 or 32 bits
// a pixel, the kind the control always played) over and over, at the clip's own frame rate. A
// clip that is missing or cannot be read leaves the control empty; nothing else changes.

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>

#include <optional>
#include <vector>

class QTimer;

namespace forms {

struct AviClip {
    int frameMs = 100; // time of one frame
    std::vector<QImage> frames;
};

// Reads an AVI file of uncompressed frames. Anything else (another format, compressed frames, a
// chunk that runs past the file's end, no frame) gives no clip.
std::optional<AviClip> readAvi(const QString& path);
// The same over the bytes of such a file.
std::optional<AviClip> readAviData(const QByteArray& bytes);
// Writes `frames` (all of the first frame's size) as an AVI file of 24-bit uncompressed frames,
// `frameMs` apart. Returns false when the file cannot be written or there is no frame.
bool writeAvi(const QString& path, const std::vector<QImage>& frames, int frameMs);

class Animation : public QLabel {
    Q_OBJECT
  public:
    explicit Animation(QWidget* parent = nullptr);

    // Plays as soon as a clip is opened (the control's AutoPlay).
    void setAutoPlay(bool on) { autoPlay_ = on; }
    // Opens the clip, shows its first frame and, with AutoPlay, plays it. Returns false, leaving
    // the control empty, when it cannot be read.
    bool open(const QString& path);
    // Plays the open clip over and over from its current frame; nothing without a clip.
    void play();
    // Stops at the frame shown.
    void stop();
    // Closes the clip: the control is empty again.
    void close();

    // What each tick of the clip's timer does: the next frame, the first after the last.
    void step();

    bool isPlaying() const;
    int frameCount() const { return static_cast<int>(clip_.frames.size()); }
    int currentFrame() const { return frame_; }

  private:
    void showFrame(int index);

    QTimer* timer_ = nullptr;
    AviClip clip_;
    int frame_ = 0;
    bool autoPlay_ = false;
};

} // namespace forms
