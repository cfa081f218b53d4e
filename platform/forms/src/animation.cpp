/*
 * Reads an uncompressed AVI file into images, writes one from images, and plays a clip on a label.
 * Reading goes from the file's bytes through walk, which collects the format and the place of the
 * frame chunks, to frameImage, which turns one chunk into a QImage once the format has passed the
 * range checks. Writing builds the whole file in memory and fills in the list sizes when each list
 * is complete. The widget holds the decoded clip, and its timer steps through it in a loop until
 * stop or close.
 */
#include "forms/animation.h"

#include <QFile>
#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <string>

namespace forms {

namespace {

// The parts of a RIFF file this reader needs. Every size is checked against what is left of the
// file before it is used, so a damaged file ends the reading, never a read past its end.
struct Reader {
    const unsigned char* data;
    std::size_t size;

    // Joins the bytes low to high, so neither alignment nor the machine's byte order matters: 10
    // 27 00 00 (hex) gives 10000. The caller makes sure that four bytes are there.
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
               static_cast<std::uint32_t>(data[at + 2]) << 16 |
               static_cast<std::uint32_t>(data[at + 3]) << 24;
    }
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
    }
    bool tag(std::size_t at, const char* fourcc) const { return std::memcmp(data + at, fourcc, 4) == 0; }
    // A stream's data chunk "nnxx": two digits, then `kind` ("db", "dc").
    bool dataChunk(std::size_t at, const char* kind) const {
        return std::memcmp(data + at + 2, kind, 2) == 0;
    }
};

// The defaults describe no usable format: with no "strf" chunk read, uncompressed stays false and
// readAviData refuses the file.
struct Format {
    std::uint32_t usPerFrame = 0;
    int width = 0;
    int height = 0; // > 0: rows bottom-up
    int bits = 0;
    bool uncompressed = false;
};

// Walks the chunks of [from, to): the header lists and the frames of the "movi" list, also
// inside "rec " lists. Returns false for a chunk that runs past `to`.
bool walk(const Reader& r, std::size_t from, std::size_t to, Format& f,
          std::vector<std::pair<std::size_t, std::size_t>>& frames, int depth) {
    // Lists nest by recursion, so the limit keeps a crafted nesting from using up the stack.
    if (depth > 8) return false;
    std::size_t at = from;
    while (at + 8 <= to) {
        const std::size_t len = r.u32(at + 4);
        const std::size_t body = at + 8;
        // Compared with the room left rather than as body + len > to, since that sum could wrap
        // where size_t has 32 bits. The loop condition guarantees body <= to.
        if (len > to - body) return false;
        if (r.tag(at, "LIST") || r.tag(at, "RIFF")) {
            // A list's length includes its four-byte type, so its children start at body + 4.
            if (len < 4 || !walk(r, body + 4, body + len, f, frames, depth + 1)) return false;
        } else if (r.tag(at, "avih") && len >= 40) {
            f.usPerFrame = r.u32(body);
        } else if (r.tag(at, "strf") && len >= 40 && f.width == 0) {
            // Once a format has given a width, those of later streams are ignored. One shorter
            // than 40 bytes, as is usual for sound, never gets here.
            f.width = static_cast<int>(r.u32(body + 4));
            // The sign must survive the conversion: a negative height means rows stored top-down.
            f.height = static_cast<std::int32_t>(r.u32(body + 8));
            f.bits = r.u16(body + 14);
            f.uncompressed = r.u32(body + 16) == 0;
        } else if ((r.dataChunk(at, "db") || r.dataChunk(at, "dc")) && len > 0) {
            // Only the place and length are kept; the pixels are read after the format is known to
            // be good.
            frames.emplace_back(body, len);
        }
        // Chunks start at even offsets, so a length of 5 moves on by 6.
        at = body + len + (len & 1);
    }
    return true;
}

QImage frameImage(const Reader& r, std::size_t at, std::size_t len, const Format& f) {
    const int bytes = f.bits / 8;
    const int h = f.height < 0 ? -f.height : f.height;
    // Stored rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and
    // fill 16.
    const std::size_t stride =
        (static_cast<std::size_t>(f.width) * static_cast<std::size_t>(bytes) + 3) & ~std::size_t(3);
    // A chunk too short for the whole picture gives a null image, on which readAviData gives up
    // the file.
    if (len < stride * static_cast<std::size_t>(h)) return {};
    QImage img(f.width, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // For bottom-up rows the picture's top line is the last one stored: with h = 3, y = 0
        // reads row 2.
        const int src = f.height > 0 ? h - 1 - y : y;
        const unsigned char* row = r.data + at + stride * static_cast<std::size_t>(src);
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < f.width; ++x) {
            const unsigned char* p = row + x * bytes;
            // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is not used.
            out[x] = qRgb(p[2], p[1], p[0]);
        }
    }
    return img;
}

void put32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(QByteArray& b, std::uint16_t v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
}
void putTag(QByteArray& b, const char* fourcc) {
    b.append(fourcc, 4);
}
// Writes into the four bytes at sizeAt the count of bytes after them up to the end of b. Call it
// when the list is complete and before anything that lies outside the list is appended.
void setSize(QByteArray& b, qsizetype sizeAt) {
    const auto v = static_cast<std::uint32_t>(b.size() - sizeAt - 4);
    for (int i = 0; i < 4; ++i)
        b[sizeAt + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

} // namespace

std::optional<AviClip> readAvi(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return readAviData(file.readAll());
}

std::optional<AviClip> readAviData(const QByteArray& bytes) {
    const Reader r{reinterpret_cast<const unsigned char*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size())};
    if (r.size < 12 || !r.tag(0, "RIFF") || !r.tag(8, "AVI ")) return std::nullopt;
    Format f;
    std::vector<std::pair<std::size_t, std::size_t>> chunks;
    // The RIFF size counts from byte 8. Bytes after the declared end are ignored, and a declared
    // end past the real one is cut to the file's size.
    const std::size_t end = std::min<std::size_t>(r.size, std::size_t(8) + r.u32(4));
    if (!walk(r, 12, end, f, chunks, 0)) return std::nullopt;
    // These limits must come before frameImage, which negates the height and multiplies the sizes
    // without checks of its own.
    if (!f.uncompressed || (f.bits != 24 && f.bits != 32) || f.width <= 0 || f.width > 4096 ||
        f.height == 0 || f.height > 4096 || f.height < -4096 || chunks.empty())
        return std::nullopt;
    AviClip clip;
    // Under 1000 microseconds the division would give 0 ms, so the clip keeps its default; 40000
    // gives 40 ms.
    if (f.usPerFrame >= 1000) clip.frameMs = static_cast<int>(f.usPerFrame / 1000);
    for (const auto& [at, len] : chunks) {
        QImage img = frameImage(r, at, len, f);
        if (img.isNull()) return std::nullopt;
        clip.frames.push_back(std::move(img));
    }
    return clip;
}

// The first image sets the size of the whole clip; the others are stretched to it.
bool writeAvi(const QString& path, const std::vector<QImage>& frames, int frameMs) {
    if (frames.empty() || frameMs <= 0) return false;
    const int w = frames.front().width();
    const int h = frames.front().height();
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t frameBytes = stride * static_cast<std::uint32_t>(h);
    const auto n = static_cast<std::uint32_t>(frames.size());

    QByteArray b;
    putTag(b, "RIFF");
    const qsizetype riffSize = b.size();
    put32(b, 0);
    putTag(b, "AVI ");
    putTag(b, "LIST");
    const qsizetype hdrlSize = b.size();
    put32(b, 0);
    putTag(b, "hdrl");
    putTag(b, "avih");
    put32(b, 56);
    put32(b, static_cast<std::uint32_t>(frameMs) * 1000);              // microseconds a frame
    put32(b, frameBytes * 1000 / static_cast<std::uint32_t>(frameMs)); // bytes a second
    put32(b, 0);
    put32(b, 0x10); // has an index
    put32(b, n);
    put32(b, 0);
    put32(b, 1); // one stream
    put32(b, frameBytes);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h));
    // With the ten fields above, these four words make up the 56 bytes declared for "avih".
    for (int i = 0; i < 4; ++i)
        put32(b, 0);
    putTag(b, "LIST");
    const qsizetype strlSize = b.size();
    put32(b, 0);
    putTag(b, "strl");
    putTag(b, "strh");
    put32(b, 56);
    putTag(b, "vids");
    putTag(b, "DIB ");
    put32(b, 0);
    put16(b, 0);
    put16(b, 0);
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(frameMs)); // scale / rate = seconds a frame
    put32(b, 1000);
    put32(b, 0);
    put32(b, n);
    put32(b, frameBytes);
    put32(b, 0xFFFFFFFFu);
    put32(b, 0);
    put16(b, 0);
    put16(b, 0);
    put16(b, static_cast<std::uint16_t>(w));
    put16(b, static_cast<std::uint16_t>(h));
    putTag(b, "strf");
    put32(b, 40);
    // The first 40 is the chunk's length, the second the header's own size field.
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h)); // bottom-up rows
    put16(b, 1);
    put16(b, 24);
    put32(b, 0); // uncompressed
    put32(b, frameBytes);
    for (int i = 0; i < 4; ++i)
        put32(b, 0);
    // Both lists end at this point, so their sizes can be set one after the other.
    setSize(b, strlSize);
    setSize(b, hdrlSize);

    putTag(b, "LIST");
    const qsizetype moviSize = b.size();
    put32(b, 0);
    // Index offsets count from the "movi" tag itself, so the first frame's is 4.
    const qsizetype moviTag = b.size();
    putTag(b, "movi");
    std::vector<std::uint32_t> offsets;
    const QByteArray pad(static_cast<qsizetype>(stride) - w * 3, '\0');
    for (const QImage& frame : frames) {
        const QImage img = frame.convertToFormat(QImage::Format_RGB32).scaled(w, h);
        offsets.push_back(static_cast<std::uint32_t>(b.size() - moviTag));
        putTag(b, "00db");
        put32(b, frameBytes);
        for (int y = h - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                b.append(static_cast<char>(qBlue(row[x])));
                b.append(static_cast<char>(qGreen(row[x])));
                b.append(static_cast<char>(qRed(row[x])));
            }
            b.append(pad);
        }
    }
    setSize(b, moviSize);
    putTag(b, "idx1");
    put32(b, n * 16);
    for (std::uint32_t off : offsets) {
        putTag(b, "00db");
        put32(b, 0x10); // a key frame
        put32(b, off);
        put32(b, frameBytes);
    }
    // Set last, because the RIFF size also covers the index.
    setSize(b, riffSize);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(b) == b.size();
}

Animation::Animation(QWidget* parent) : QLabel(parent), timer_(new QTimer(this)) {
    setAlignment(Qt::AlignCenter);
    connect(timer_, &QTimer::timeout, this, &Animation::step);
}

// The old clip goes first, so a file that cannot be read leaves the label empty and the timer
// stopped.
bool Animation::open(const QString& path) {
    close();
    std::optional<AviClip> clip = readAvi(path);
    if (!clip) return false;
    clip_ = std::move(*clip);
    timer_->setInterval(clip_.frameMs);
    showFrame(0);
    if (autoPlay_) play();
    return true;
}

void Animation::play() {
    if (frameCount() > 0) timer_->start();
}

// The frame shown stays, and play goes on from it.
void Animation::stop() {
    timer_->stop();
}

void Animation::close() {
    timer_->stop();
    clip_ = AviClip{};
    frame_ = 0;
    clear();
}

void Animation::step() {
    // The last frame is followed by the first: of three frames, 2 leads to 0.
    if (frameCount() > 0) showFrame((frame_ + 1) % frameCount());
}

bool Animation::isPlaying() const {
    return timer_->isActive();
}

// The index must lie within the clip, which is not checked here.
void Animation::showFrame(int index) {
    frame_ = index;
    setPixmap(QPixmap::fromImage(clip_.frames[static_cast<std::size_t>(index)]));
}

} // namespace forms
