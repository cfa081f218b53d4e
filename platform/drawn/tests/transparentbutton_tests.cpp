// The flat transparent button, read back from its pixels: the frames of every style in each
// state, the close button of the game's panels, the NumGlyphs rule, the grey image and its
// formula, which image of a strip is shown, the embossed disabled look, the checker pattern of a
// Down button, where glyph and caption stand, and the mouse, the access key and the drop-down
// menu.

#include "drawn/transparentbutton.h"
#include "drawntest.h"

#include <QCursor>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <stdexcept>
#include <vector>

namespace {

using drawn::TTransparentButton;
using drawn::testing::boundsOf;
using drawn::testing::DrawnTest;
using drawn::testing::Host;
using drawn::testing::name;
using drawn::testing::pixel;
using drawn::testing::shot;
using B = TTransparentButton;

// The button inherits the palette of its Host, so expectations can use the Host's own colours. BG
// is what shot() reads where the button paints nothing. LG is no palette colour of the Host; here
// it is expected only as the inner top and left line of a raised fsRegular frame.
const QColor BG = Host::kBackground, FACE = Host::kFace, SH = Host::kShadow, HL = Host::kHighlight,
             DK = Host::kDarkShadow, BLACK(0, 0, 0), LG(223, 223, 223);
// strip() and the hand-made glyphs put it in the bottom-left pixel, and the grey image test
// expects the host's background to show there.
const QColor kKey(255, 0, 255); // the transparent colour of the test glyphs
// None of these equals a frame, text or background colour used here, so boundsOf() on one of them
// finds just that image of the strip.
const QColor kImage[4] = {{200, 30, 30}, {30, 160, 30}, {30, 30, 220}, {230, 200, 20}};

// Failure messages print the look as its number, from 0 for Idle to 4 for Disabled, so reordering
// these changes what the messages mean.
enum class Look { Idle, Hover, Pressed, Down, Disabled };

// A strip of `n` square images of `size` in the solid colours kImage, each with the transparent
// colour in its bottom-left pixel.
QImage strip(int n, int size) {
    // The width is n times the height, so setGlyph() works out the number of images by itself:
    // strip(3, 8) is 24 x 8 and gives 3. The tests using a strip therefore never call
    // setNumGlyphs().
    QImage image(n * size, size, QImage::Format_RGB32);
    for (int k = 0; k < n; ++k)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixelColor(k * size + x, y, kImage[k]);
    // This has to follow the fill, which would overwrite it. For strip(3, 8) the key pixels are
    // (0, 7), (8, 7) and (16, 7). Losing one corner pixel does not shrink the bounding box of an
    // image, so boundsOf() still reports 8 x 8.
    for (int k = 0; k < n; ++k)
        image.setPixelColor(k * size, size - 1, kKey);
    return image;
}

// A font for captions that are found by colour. Without antialiasing the strokes have the pure
// text colour, which boundsOf() needs because it compares colours exactly; the pixel size keeps
// the text independent of the screen's resolution.
QFont crispFont(bool bold = false) {
    QFont f;
    f.setPixelSize(11);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Gives a test one host window and puts buttons in it in a chosen look. Buttons all stand at the
// same place, so a test that makes several deletes the old one before it asks for the next, after
// undo() has released the mouse.
class TransparentButtonTest : public DrawnTest {
  protected:
    // The pointer starts away from the host, which a previous test may have left it over.
    TransparentButtonTest() { QCursor::setPos(700, 500); }
    // A button at (20, 20) in the shown host.
    B* button(QSize size = {40, 40}) {
        // The host owns the button and deletes what is left at the end of the test; a button
        // deleted earlier removes itself from the host first.
        auto* b = new B(&host);
        b->move(20, 20);
        b->resize(size);
        // From the second button on, the host is already visible, and Qt does not show a child
        // added to a visible parent by itself.
        b->show();
        host.showExposed();
        return b;
    }
    // Puts `b` in `look`; undo() takes the mouse away again.
    void setLook(B* b, Look look) {
        const QPoint centre = b->rect().center();
        switch (look) {
        case Look::Idle:
            break;
        case Look::Hover:
            QTest::mouseMove(b, centre);
            break;
        case Look::Pressed:
            // The pointer enters before the press, as with a real mouse. The button stays held
            // when this returns, so the image is taken while pressed and undo() must send the
            // release.
            QTest::mouseMove(b, centre);
            QTest::mousePress(b, Qt::LeftButton, {}, centre);
            break;
        case Look::Down:
            b->setDown(true);
            // The pointer stays away, so this is the plain Down look without the checker pattern
            // that a Down button shows under the pointer.
            break;
        case Look::Disabled:
            // Disabling comes first, so the pointer then moves over a button that is already
            // disabled and the look must show no hover.
            b->setEnabled(false);
            QTest::mouseMove(b, centre);
            break;
        }
    }
    // Call it while `b` still exists. It ends a press and moves the pointer to a spot of the host
    // outside the button at (20, 20); Down and Disabled are not taken back, as the callers delete
    // the button next.
    void undo(B* b, Look look) {
        if (look == Look::Pressed) QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
        QTest::mouseMove(&host, {2, 2});
    }
    Host host;
};

// Checks two nested frames at the middle of the four edges, then three corners and the centre, for
// one fresh button per case.
TEST_F(TransparentButtonTest, FrameOfEveryStyleInEveryState) {
    struct Case {
        B::TFrameStyle style;
        bool flat, showPressed;
        int border;
        Look look;
        QColor outerTop, outerBottom, innerTop, innerBottom;
    };
    // The colours are for top and left, then bottom and right, first of the outer and then of the
    // inner frame; BG means no line there. A pressed button that does not show it keeps its hover
    // frame. Without Flat, fsRegular shows its raised frame even when idle, while fsExplorer still
    // shows none.
    const Case cases[] = {
        {B::fsExplorer, true, true, 1, Look::Idle, BG, BG, BG, BG},
        {B::fsExplorer, true, true, 1, Look::Hover, HL, SH, BG, BG},
        {B::fsExplorer, true, true, 1, Look::Pressed, SH, HL, BG, BG},
        {B::fsExplorer, true, false, 1, Look::Pressed, HL, SH, BG, BG},
        {B::fsExplorer, true, true, 1, Look::Down, SH, HL, BG, BG},
        {B::fsExplorer, false, true, 1, Look::Idle, BG, BG, BG, BG},
        {B::fsExplorer, true, true, 2, Look::Hover, HL, SH, BG, BG},
        {B::fsRegular, true, true, 1, Look::Idle, BG, BG, BG, BG},
        {B::fsRegular, true, true, 1, Look::Hover, HL, BLACK, LG, SH},
        {B::fsRegular, false, true, 1, Look::Idle, HL, BLACK, LG, SH},
        {B::fsRegular, true, true, 1, Look::Pressed, BLACK, HL, SH, FACE},
        {B::fsRegular, true, false, 1, Look::Pressed, HL, BLACK, LG, SH},
        {B::fsRegular, true, true, 1, Look::Down, BLACK, HL, SH, FACE},
        {B::fsRegular, true, true, 2, Look::Pressed, BLACK, HL, SH, FACE},
        {B::fsIndent, false, true, 1, Look::Idle, SH, HL, HL, SH},
        {B::fsIndent, true, true, 1, Look::Pressed, BLACK, HL, SH, FACE},
        {B::fsNone, false, true, 1, Look::Hover, BG, BG, BG, BG},
        {B::fsNone, true, true, 1, Look::Pressed, BG, BG, BG, BG},
        {B::fsLight, true, true, 1, Look::Hover, HL, SH, BG, BG},
        {B::fsLight, true, true, 1, Look::Pressed, SH, HL, BG, BG},
        {B::fsDark, true, true, 1, Look::Hover, FACE, DK, BG, BG},
        {B::fsDark, true, true, 1, Look::Pressed, DK, FACE, BG, BG},
        {B::fsMono, false, true, 1, Look::Idle, HL, DK, BG, BG},
        {B::fsMono, true, true, 1, Look::Pressed, DK, HL, BG, BG},
    };
    for (const Case& c : cases) {
        B* b = button();
        b->setFrameStyle(c.style);
        b->setFlat(c.flat);
        b->setShowPressed(c.showPressed);
        b->setBorderWidth(c.border);
        setLook(b, c.look);
        const QImage image = shot(b);
        const int w = b->width(), h = b->height();
        const std::string what = QVariant::fromValue(c.style).toString().toStdString() +
                                 (c.flat ? " flat" : "") + (c.showPressed ? "" : " not showing pressed") +
                                 " border " + std::to_string(c.border) + " look " +
                                 std::to_string(int(c.look));
        // Each frame is `border` pixels wide; the second lies inside the first.
        for (int ring = 0; ring < 2; ++ring) {
            const QColor top = ring == 0 ? c.outerTop : c.innerTop;
            const QColor bottom = ring == 0 ? c.outerBottom : c.innerBottom;
            // With a border of 2, ring 0 covers the offsets 0 and 1 and ring 1 the offsets 2 and
            // 3, counted inwards from the edge.
            for (int o = ring * c.border; o < (ring + 1) * c.border; ++o) {
                EXPECT_EQ(name(pixel(image, {w / 2, o})), name(top)) << what << " top " << o;
                EXPECT_EQ(name(pixel(image, {o, h / 2})), name(top)) << what << " left " << o;
                EXPECT_EQ(name(pixel(image, {w / 2, h - 1 - o})), name(bottom)) << what << " bottom " << o;
                EXPECT_EQ(name(pixel(image, {w - 1 - o, h / 2})), name(bottom)) << what << " right " << o;
            }
        }
        // The bottom and right edges own the corners they share with the others.
        EXPECT_EQ(name(pixel(image, {0, 0})), name(c.outerTop)) << what;
        EXPECT_EQ(name(pixel(image, {w - 1, 0})), name(c.outerBottom)) << what;
        EXPECT_EQ(name(pixel(image, {0, h - 1})), name(c.outerBottom)) << what;
        // The widest frames end at offset 3, so the centre at (20, 20) is free of them and shows
        // the host through the button.
        EXPECT_EQ(pixel(image, {w / 2, h / 2}), BG) << what << ": transparent";
        undo(b, c.look);
        delete b;
    }
}

TEST_F(TransparentButtonTest, ANotTransparentButtonFillsItsBackground) {
    B* b = button();
    b->setTransparent(false);
    EXPECT_EQ(pixel(shot(b), {20, 20}), BG) << "the parent's colour by default";
    // This colour occurs nowhere else in the host, so reading it proves that the button filled the
    // pixel itself.
    b->setColor(QColor(1, 2, 3));
    EXPECT_EQ(pixel(shot(b), {20, 20}), QColor(1, 2, 3));
}

// Uses the default frame style, whose lines are HL and SH. Black is then found in the caption
// alone, and its bounding box tells whether the text moved.
TEST_F(TransparentButtonTest, CloseButtonShowsItsFrameOnlyUnderThePointerAndSinksWhenPressed) {
    B* x = button({17, 17});
    x->setCaption(QStringLiteral("X"));
    x->setFont(crispFont(true));
    const QImage idle = shot(x);
    const QRect caption = boundsOf(idle, BLACK);
    // Stops the test here, because comparing later boxes with an empty one would prove nothing.
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_EQ(pixel(idle, {8, 0}), BG);
    EXPECT_EQ(pixel(idle, {16, 8}), BG);

    QTest::mouseMove(x, {8, 8});
    const QImage hover = shot(x);
    EXPECT_EQ(name(pixel(hover, {8, 0})), name(HL));
    EXPECT_EQ(name(pixel(hover, {0, 8})), name(HL));
    EXPECT_EQ(name(pixel(hover, {8, 16})), name(SH));
    EXPECT_EQ(name(pixel(hover, {16, 8})), name(SH));
    EXPECT_EQ(pixel(hover, {8, 1}), BG) << "one pixel wide";
    // Hovering adds the frame but must leave the caption where it was; only the press moves it, by
    // one pixel right and down, and the release brings it back.
    EXPECT_EQ(boundsOf(hover, BLACK), caption);

    QTest::mousePress(x, Qt::LeftButton, {}, {8, 8});
    const QImage pressed = shot(x);
    EXPECT_EQ(name(pixel(pressed, {8, 0})), name(SH));
    EXPECT_EQ(name(pixel(pressed, {16, 8})), name(HL));
    EXPECT_EQ(boundsOf(pressed, BLACK), caption.translated(1, 1));
    QTest::mouseRelease(x, Qt::LeftButton, {}, {8, 8});
    EXPECT_EQ(boundsOf(shot(x), BLACK), caption);
}

TEST_F(TransparentButtonTest, GlyphWidthAWholeMultipleOfItsHeightSetsNumGlyphs) {
    struct Case {
        int width, height, before, after;
    };
    // 64 / 16 gives 4. 80 / 16 is a whole 5, more than the 4 images allowed, so the number falls
    // back to 1. 50 is no multiple of 16 and the empty image has no size, so both keep the number
    // set before.
    const Case cases[] = {
        {64, 16, 1, 4}, {80, 16, 2, 1}, {50, 16, 3, 3}, {32, 16, 1, 2},
        {48, 16, 1, 3}, {16, 16, 2, 1}, {0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        B b;
        // Set before the glyph, since setGlyph() may replace it; the cases differ in whether this
        // value survives.
        b.setNumGlyphs(c.before);
        b.setGlyph(c.width ? QImage(c.width, c.height, QImage::Format_RGB32) : QImage());
        EXPECT_EQ(b.NumGlyphs(), c.after) << c.width << " x " << c.height;
    }
    B b;
    // Values set directly are limited to 1 to 4: 0 is stored as 1 and 5 as 4.
    for (auto [set, stored] : {std::pair{0, 1}, {5, 4}, {3, 3}}) {
        b.setProperty("NumGlyphs", set);
        EXPECT_EQ(b.NumGlyphs(), stored) << set;
    }
}

TEST_F(TransparentButtonTest, IdleGlyphIsGreyByItsOwnWeights) {
    // Four pixels whose grey is (11 red + 59 green + 30 blue) / 100.
    struct Pixel {
        QColor colour;
        int grey;
    };
    // The division drops the fraction: blue gives 255 * 30 / 100 = 76.5, stored as 76. The mixed
    // colour gives (2200 + 5900 + 1500) / 100 = 96.
    const Pixel pixels[] = {{{255, 0, 0}, 28}, {{0, 255, 0}, 150}, {{0, 0, 255}, 76}, {{200, 100, 50}, 96}};
    QImage glyph(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            glyph.setPixelColor(x, y, pixels[x].colour);
    // Replaces the red of the last row only. The loop below reads the colours from row 0 and the
    // transparent pixel from row 3.
    glyph.setPixelColor(0, 3, kKey);

    struct Case {
        B::TFrameStyle style;
        bool flat, autoGray;
        Look look;
        bool grey;
    };
    // Grey needs AutoGray and an idle button: hovering or Down brings the colours back. An
    // fsRegular button that is not flat stays coloured when idle, whereas fsExplorer turns grey
    // with or without Flat.
    const Case cases[] = {
        {B::fsExplorer, true, true, Look::Idle, true},   {B::fsExplorer, true, true, Look::Hover, false},
        {B::fsExplorer, true, false, Look::Idle, false}, {B::fsExplorer, false, true, Look::Idle, true},
        {B::fsRegular, false, true, Look::Idle, false},  {B::fsRegular, true, true, Look::Idle, true},
        {B::fsExplorer, true, true, Look::Down, false},
    };
    for (const Case& c : cases) {
        B* b = button();
        b->setGlyph(glyph);
        b->setFrameStyle(c.style);
        b->setFlat(c.flat);
        b->setAutoGray(c.autoGray);
        setLook(b, c.look);
        const QImage image = shot(b);
        // The 4 pixel glyph is centred in the 40 pixel button at (40 - 4) / 2 = 18, and a Down
        // button moves it by one pixel each way.
        const QPoint at = QPoint(18, 18) + (c.look == Look::Down ? QPoint(1, 1) : QPoint());
        for (int x = 0; x < 4; ++x) {
            const QColor expected =
                c.grey ? QColor(pixels[x].grey, pixels[x].grey, pixels[x].grey) : pixels[x].colour;
            EXPECT_EQ(name(pixel(image, at + QPoint(x, 0))), name(expected))
                << "style " << c.style << " flat " << c.flat << " look " << int(c.look) << " pixel " << x;
        }
        EXPECT_EQ(pixel(image, at + QPoint(0, 3)), BG) << "the transparent colour";
        undo(b, c.look);
        delete b;
    }
}

TEST_F(TransparentButtonTest, StripShowsItsDisabledAndPressedImages) {
    struct Case {
        int images;
        Look look;
        bool autoGray, showPressed;
        int shown;
        QPoint topLeft;
    };
    // An 8 pixel image centred in 40 pixels starts at 16; the pressed look moves it to 17.
    const QPoint still(16, 16), moved(17, 17);
    // Image 0 is the normal one, 1 the disabled one and 2 the pressed one, also used for Down.
    // With fewer than three images a press keeps image 0 and only moves it. With ShowPressed off
    // the pressed image still appears, but does not move.
    const Case cases[] = {
        {1, Look::Idle, false, true, 0, still},
        {1, Look::Pressed, false, true, 0, moved},
        {2, Look::Idle, false, true, 0, still},
        {2, Look::Disabled, false, true, 1, still},
        {2, Look::Pressed, false, true, 0, moved},
        {3, Look::Idle, false, true, 0, still},
        {3, Look::Pressed, false, true, 2, moved},
        {3, Look::Pressed, false, false, 2, still},
        {3, Look::Down, false, true, 2, moved},
        {3, Look::Disabled, false, true, 1, still},
        {4, Look::Pressed, false, true, 2, moved},
        {4, Look::Idle, false, true, 0, still},
        // A disabled button shows its disabled image, not the grey one.
        {2, Look::Disabled, true, true, 1, still},
    };
    for (const Case& c : cases) {
        B* b = button();
        b->setGlyph(strip(c.images, 8));
        b->setAutoGray(c.autoGray);
        b->setShowPressed(c.showPressed);
        setLook(b, c.look);
        const QImage image = shot(b);
        // Each image has its own colour, so a wrong image makes the box empty and a wrong place
        // shifts it.
        EXPECT_EQ(boundsOf(image, kImage[c.shown]), QRect(c.topLeft, QSize(8, 8)))
            << c.images << " images, look " << int(c.look) << (c.showPressed ? "" : " not showing pressed");
        undo(b, c.look);
        delete b;
    }
}

// Covers the case the strip test leaves out, a disabled button with a single image, which has no
// disabled image to show.
TEST_F(TransparentButtonTest, DisabledButtonEmbossesItsSingleImageAndItsCaption) {
    // A black square on white; white, the colour of the top-left pixel and the transparent
    // colour are all background.
    QImage glyph(8, 8, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    glyph.setPixelColor(0, 0, QColor(100, 100, 100));
    glyph.setPixelColor(0, 7, kKey);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            glyph.setPixelColor(x, y, BLACK);
    B* b = button();
    b->setGlyph(glyph);
    b->setEnabled(false);
    const QImage image = shot(b);
    const QPoint g(16, 16);
    // The black square covers 2 to 5 in the glyph, so its shadow is 4 x 4 pixels from (18, 18).
    EXPECT_EQ(boundsOf(image, SH), QRect(g + QPoint(2, 2), QSize(4, 4))) << "the shape in shadow";
    // The highlight copy covers 3 to 6, but the shadow lies over it, so it shows only in column 6
    // and row 6, where these three pixels are taken.
    EXPECT_EQ(name(pixel(image, g + QPoint(6, 6))), name(HL)) << "and in highlight, one pixel right and down";
    EXPECT_EQ(name(pixel(image, g + QPoint(6, 3))), name(HL));
    EXPECT_EQ(name(pixel(image, g + QPoint(3, 6))), name(HL));
    EXPECT_EQ(pixel(image, g), BG);
    EXPECT_EQ(pixel(image, g + QPoint(7, 7)), BG);
    // The next button stands at the same place and would otherwise share the picture with this
    // one.
    delete b;

    B* c = button({60, 30});
    c->setCaption(QStringLiteral("&Esci"));
    c->setFont(crispFont());
    // The place of the enabled text is the reference for the disabled one; neither has a frame, so
    // black, shadow and highlight come from the text alone.
    const QRect enabled = boundsOf(shot(c), BLACK);
    ASSERT_FALSE(enabled.isEmpty());
    c->setEnabled(false);
    const QImage disabled = shot(c);
    EXPECT_TRUE(boundsOf(disabled, BLACK).isEmpty());
    const QRect shadow = boundsOf(disabled, SH), highlight = boundsOf(disabled, HL);
    EXPECT_EQ(shadow, enabled) << "the text in shadow at its place";
    // Only this corner is compared, because the shadow is painted over the highlight and may hide
    // parts of its other edges.
    EXPECT_EQ(highlight.bottomRight(), shadow.bottomRight() + QPoint(1, 1)) << "under it in highlight";
}

TEST_F(TransparentButtonTest, DownButtonUnderThePointerShowsTheCheckerPattern) {
    B* b = button();
    b->setGlyph(strip(1, 8));
    b->setDown(true);
    EXPECT_EQ(pixel(shot(b), {4, 4}), BG) << "not away from the pointer";
    // Inside the button but clear of the glyph and of the pixels read below.
    QTest::mouseMove(b, {30, 30});
    const QImage image = shot(b);
    const QColor a = pixel(image, {4, 4}), n = pixel(image, {5, 4});
    // Either colour may come first; what counts is that neighbours in a row differ and that the
    // diagonal neighbour, read next, is the same again.
    EXPECT_TRUE((a == HL && n == FACE) || (a == FACE && n == HL)) << name(a) << " " << name(n);
    EXPECT_EQ(pixel(image, {5, 5}), a);
    EXPECT_EQ(pixel(image, {35, 35}).lightness() > 0, true);
    EXPECT_EQ(pixel(image, {1, 20}), BG) << "inside the frame by one pixel";
    // Down moves the glyph from 16 to 17, and its full 8 x 8 box shows that the pattern does not
    // cover its edges.
    EXPECT_EQ(boundsOf(image, kImage[0]), QRect(17, 17, 8, 8)) << "the glyph over it";
}

TEST_F(TransparentButtonTest, GlyphAndCaptionStandByTextAlign) {
    struct Case {
        B::TTextAlign align;
        QPoint glyph;
        QRect captionArea;
    };
    // A 60 x 60 button, a 16 x 16 glyph and Spacing 2.
    const Case cases[] = {
        {B::ttaTopLeft, {22, 42}, QRect(QPoint(2, 0), QPoint(29, 39))},
        {B::ttaTop, {22, 42}, QRect(QPoint(15, 0), QPoint(44, 39))},
        {B::ttaTopRight, {22, 42}, QRect(QPoint(30, 0), QPoint(57, 39))},
        {B::ttaRight, {2, 22}, QRect(QPoint(19, 15), QPoint(57, 44))},
        {B::ttaBottomRight, {22, 2}, QRect(QPoint(30, 20), QPoint(57, 59))},
        {B::ttaBottom, {22, 2}, QRect(QPoint(15, 20), QPoint(44, 59))},
        {B::ttaBottomLeft, {22, 2}, QRect(QPoint(2, 20), QPoint(29, 59))},
        {B::ttaLeft, {42, 22}, QRect(QPoint(2, 15), QPoint(40, 44))},
        {B::ttaCenter, {22, 22}, QRect(QPoint(15, 15), QPoint(44, 44))},
    };
    // The glyph positions follow from the sizes: centred is (60 - 16) / 2 = 22, against the near
    // edge it is the spacing, 2, and against the far edge 60 - 16 - 2 = 42. So ttaTop, with the
    // text above, puts the glyph at (22, 42).
    for (const Case& c : cases) {
        B* b = button({60, 60});
        b->setGlyph(strip(1, 16));
        // An idle glyph could otherwise be painted grey, and the search for kImage[0] would find
        // nothing.
        b->setAutoGray(false);
        b->setCaption(QStringLiteral("X"));
        b->setFont(crispFont());
        b->setTextAlign(c.align);
        const QImage image = shot(b);
        const std::string what = QVariant::fromValue(c.align).toString().toStdString();
        EXPECT_EQ(boundsOf(image, kImage[0]), QRect(c.glyph, QSize(16, 16))) << what;
        const QRect caption = boundsOf(image, BLACK);
        EXPECT_FALSE(caption.isEmpty()) << what;
        // The caption is only required to lie within its area, since the exact size of the X
        // depends on the font. With ttaCenter it lies over the glyph and is small enough to leave
        // the glyph's bounding box whole.
        EXPECT_TRUE(c.captionArea.contains(caption))
            << what << ": caption at " << caption.x() << ", " << caption.y() << " " << caption.width()
            << " x " << caption.height();
        delete b;
    }
}

// One button goes through the whole sequence, so the counts add up from step to step, and a step
// inserted in the middle changes the numbers after it.
TEST_F(TransparentButtonTest, MouseStatesAndClicks) {
    B* b = button();
    QSignalSpy clicks(b, &B::clicked);
    QSignalSpy downs(b, &B::mouseDown);
    QSignalSpy ups(b, &B::mouseUp);
    QSignalSpy enters(b, &B::mouseEnter);
    QSignalSpy exits(b, &B::mouseExit);
    // Takes a new picture at each call. With the default style the top line tells the state: HL
    // under the pointer, SH pressed, BG idle.
    auto topEdge = [&] { return name(pixel(shot(b), {20, 0})); };

    QTest::mouseMove(b, {20, 20});
    EXPECT_TRUE(b->MouseInControl());
    EXPECT_EQ(enters.size(), 1);
    EXPECT_EQ(topEdge(), name(HL));
    // Held down, leaving drops the pressed look and coming back shows it again.
    QTest::mousePress(b, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(topEdge(), name(SH));
    // x = 60 is outside the 40 pixel wide button, which still gets the move, as a widget does
    // while a mouse button is held on it.
    QTest::mouseMove(b, {60, 20});
    EXPECT_NE(topEdge(), name(SH));
    QTest::mouseMove(b, {20, 20});
    EXPECT_EQ(topEdge(), name(SH));
    QTest::mouseRelease(b, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(ups.size(), 1);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(topEdge(), name(HL));

    // Released outside: no click, and the pointer has left.
    QTest::mousePress(b, Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(b, {60, 20});
    QTest::mouseRelease(b, Qt::LeftButton, {}, {60, 20});
    EXPECT_EQ(clicks.size(), 1);
    QTest::mouseMove(&host, {2, 2});
    EXPECT_FALSE(b->MouseInControl());
    // At least one, because the pointer also went out twice with the button held, and the test
    // does not fix whether those count.
    EXPECT_GE(exits.size(), 1);
    EXPECT_EQ(topEdge(), name(BG));

    // A double click is two clicks; a right click is none.
    drawn::testing::doubleClick(b, {20, 20});
    // One click from before plus two: both releases of the double click count, unlike in the
    // seven-segment display.
    EXPECT_EQ(clicks.size(), 3);
    QTest::mouseClick(b, Qt::RightButton, {}, {20, 20});
    EXPECT_EQ(clicks.size(), 3);
    // The right button is still reported by mouseDown, whose first argument is the button, though
    // it makes no click.
    EXPECT_EQ(downs.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);

    // A Down button clicks and stays pressed.
    b->setDown(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(clicks.size(), 4);
    EXPECT_EQ(topEdge(), name(SH));
    // Taken back so that the background colour expected below depends on the button being disabled
    // and not on Down.
    b->setDown(false);

    // Disabled, it neither tracks the pointer nor clicks.
    QTest::mouseMove(&host, {2, 2});
    b->setEnabled(false);
    QTest::mouseMove(b, {20, 20});
    EXPECT_FALSE(b->MouseInControl());
    EXPECT_EQ(topEdge(), name(BG));
    QTest::mouseClick(b, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(clicks.size(), 4);
}

TEST_F(TransparentButtonTest, AccessKeyOfTheCaptionClicks) {
    B* b = button();
    b->setCaption(QStringLiteral("E&sci"));
    QSignalSpy clicks(b, &B::clicked);
    host.activateWindow();
    // Shortcuts work only in the active window, so without this wait the key presses could get
    // lost. The keys go to the host and not to the button, which needs no focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QTest::keyClick(&host, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 1);
    // Changing the caption must replace the key: Alt+S stops working and Alt+C starts.
    b->setCaption(QStringLiteral("&Chiudi"));
    QTest::keyClick(&host, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 1) << "the old key is gone";
    QTest::keyClick(&host, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 2);
    b->setEnabled(false);
    QTest::keyClick(&host, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(TransparentButtonTest, LeftPressOpensTheDropDownMenuBelowTheButtonAndIsNoClick) {
    B* b = button();
    QMenu menu;
    menu.addAction(QStringLiteral("Uno"));
    b->setDropDownMenu(&menu);
    QSignalSpy clicks(b, &B::clicked);
    QSignalSpy ups(b, &B::mouseUp);
    QTest::mouseMove(b, {20, 20});
    // The press returns when the menu closes: the first event it waits for looks and closes it.
    QPoint openedAt;
    std::string lookWhileOpen;
    // Must be set up before the press, which does not return while the menu is open; the timer
    // then fires inside the menu's own event loop. The references stay valid because the locals
    // outlive that press.
    QTimer::singleShot(0, &menu, [&] {
        EXPECT_TRUE(menu.isVisible());
        openedAt = menu.pos();
        lookWhileOpen = name(pixel(shot(b), {20, 0}));
        menu.close();
    });
    QTest::mousePress(b, Qt::LeftButton, {}, {20, 20});
    // The button is 40 high, so (0, 40) is the first row below its left edge.
    EXPECT_EQ(openedAt, b->mapToGlobal(QPoint(0, 40)));
    EXPECT_EQ(lookWhileOpen, name(SH)) << "pressed while the menu is open";
    EXPECT_EQ(ups.size(), 1) << "the release runs when the menu closes";
    // The pointer is still over the button, so after the menu closes it goes back to the hover
    // frame and not to idle.
    EXPECT_EQ(name(pixel(shot(b), {20, 0})), name(HL));
    // The real release arrives after the menu has already ended the press, and must not turn into
    // a click.
    QTest::mouseRelease(b, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(clicks.size(), 0);

    // A menu that is gone is forgotten.
    auto* gone = new QMenu;
    // Replaces the first menu. After the deletion the button must report null instead of a
    // dangling pointer, and a press takes the normal path again and ends in a click.
    b->setDropDownMenu(gone);
    delete gone;
    EXPECT_EQ(b->DropDownMenu(), nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(TransparentButtonTest, ClickHandlerThatThrowsLeavesTheButtonIdle) {
    B* b = button();
    QObject::connect(b, &B::clicked, [] { throw std::runtime_error("handler failed"); });
    QTest::mouseMove(b, {20, 20});
    ASSERT_TRUE(b->MouseInControl());
    // Click() is called directly, so the exception reaches the test without passing through Qt's
    // event delivery, which does not support exceptions from handlers.
    EXPECT_THROW(b->Click(), std::runtime_error);
    // The pointer has not moved, so this shows that the button resets its own state even when the
    // handler throws.
    EXPECT_FALSE(b->MouseInControl());
    EXPECT_EQ(name(pixel(shot(b), {20, 0})), name(BG));
}

} // namespace
