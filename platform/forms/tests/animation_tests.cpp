/*
 * Checks that clips survive writing and reading, that damaged files are refused, and how the
 * animation control plays. The fixture gives each test a fresh folder, written() puts a good
 * three-frame clip in it, and rewrite() replaces that clip's bytes with a damaged version.
 * Playback is driven by calling step(), so no test waits for a timer.
 */
#include "forms/animation.h"
#include "testing/testapp.h"
#include "testing/vb.h"

#include <QFile>

#include <filesystem>
#include <functional>
#include <string>

namespace {

class AnimationTest : public forms::testing::FormsTest {
  protected:
    void SetUp() override { dir_ = vb::testing::freshTestFolder("forms-animation"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    QString at(const char* name) const { return QString::fromStdString((dir_ / name).string()); }

    // Three frames of 5 x 3 pixels (an odd width, so every row is padded): each one colour but
    // for a marked top-left pixel, which shows whether rows come back in their order.
    static std::vector<QImage> frames() {
        std::vector<QImage> out;
        for (QRgb c : {qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200)}) {
            QImage img(5, 3, QImage::Format_RGB32);
            img.fill(c);
            img.setPixel(0, 0, qRgb(1, 2, 3));
            out.push_back(img);
        }
        return out;
    }

    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    QByteArray written() {
        EXPECT_TRUE(forms::writeAvi(at("clip.avi"), frames(), 120));
        QFile f(at("clip.avi"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void rewrite(const QByteArray& bytes) {
        QFile f(at("clip.avi"));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    std::filesystem::path dir_;
};

TEST_F(AnimationTest, AWrittenClipReadsBackFrameByFrameWithItsRate) {
    written();
    const auto clip = forms::readAvi(at("clip.avi"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameMs, 120);
    const auto expected = frames();
    // Checked with ASSERT, since the loop indexes both lists by the expected size.
    ASSERT_EQ(clip->frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(clip->frames[i], expected[i]) << "frame " << i;
}

TEST_F(AnimationTest, ADamagedOrForeignFileGivesNoClip) {
    const QByteArray good = written();
    // A chunk starts with a four-byte name and a four-byte size, so the format data begins 8 bytes
    // after this position.
    const qsizetype strf = good.indexOf("strf");
    ASSERT_GT(strf, 0);
    // Each entry builds its bytes when called, from an unchanged copy of the good clip, so the
    // damages do not add up.
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> cases = {
        {"cut inside the frames", [&] { return good.left(good.size() / 2); }},
        {"cut inside the header", [&] { return good.left(40); }},
        {"not a RIFF file", [&] { return QByteArray("GIF89a") + good.mid(6); }},
        {"a chunk longer than the file",
         [&] {
             QByteArray b = good;
             // "movi" is the type inside a LIST chunk. Eight bytes back is the chunk's start, and
             // its size follows at +4.
             const qsizetype movi = b.indexOf("movi") - 8;
             // The size is little-endian, so these four bytes make 0x7fffffff, far more than the
             // file holds.
             b[movi + 4] = '\xff';
             b[movi + 5] = '\xff';
             b[movi + 6] = '\xff';
             b[movi + 7] = '\x7f';
             return b;
         }},
        {"compressed frames",
         [&] {
             QByteArray b = good;
             // The compression field lies 16 bytes into the bitmap header; any non-zero byte there
             // means the frames are not plain RGB.
             b[strf + 8 + 16] = 'M';
             return b;
         }},
        {"eight bits a pixel",
         [&] {
             QByteArray b = good;
             // The bits per pixel lie 14 bytes into the same header.
             b[strf + 8 + 14] = 8;
             return b;
         }},
        {"empty", [] { return QByteArray(); }},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        rewrite(bytes());
        EXPECT_FALSE(forms::readAvi(at("clip.avi")));
    }
    EXPECT_FALSE(forms::readAvi(at("missing.avi")));
}

TEST_F(AnimationTest, AutoPlayLoopsOverTheFramesAndAMissingClipLeavesTheControlEmpty) {
    written();
    forms::Animation a;
    a.setAutoPlay(true);
    ASSERT_TRUE(a.open(at("clip.avi")));
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(a.frameCount(), 3);
    EXPECT_EQ(a.currentFrame(), 0);
    // The pixmap may use another image format, and QImage counts images of different formats as
    // unequal.
    EXPECT_EQ(a.pixmap().toImage().convertToFormat(QImage::Format_RGB32), frames()[0]);
    // Past the last frame it starts again from the first.
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        a.step();
        shown.push_back(a.currentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    a.play();
    EXPECT_EQ(a.currentFrame(), 1); // it goes on from where it stopped
    EXPECT_TRUE(a.isPlaying());

    // A failed open also drops the clip that was loaded before, rather than leaving the old one
    // playing.
    EXPECT_FALSE(a.open(at("missing.avi")));
    EXPECT_EQ(a.frameCount(), 0);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a.pixmap().isNull());
    a.play(); // nothing to play
    EXPECT_FALSE(a.isPlaying());
}

} // namespace
