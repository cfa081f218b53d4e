/*
 * Checks the conversion between twips (1440 to the inch) and pixels, then the window sizes built
 * on it. The geometry tests pin the dpi to 96, where 15 twips make one pixel, so their expected
 * sizes don't depend on the machine's screen. Form sizes include the frame, whose share depends on
 * the border style and is taken off before the client area is converted.
 */
#include "forms/twips.h"
#include "testing/testapp.h"

#include <QWidget>

namespace {

using forms::testing::FormsTest;

// Sets the dpi for one scope; the destructor also runs when an ASSERT leaves the test early, so
// the pin can't leak into later tests. It puts back 0, not the earlier value, so an inner pin
// would drop an outer one.
struct DpiPin {
    explicit DpiPin(int dpi) { forms::setDpiOverride(dpi); }
    ~DpiPin() { forms::setDpiOverride(0); }
};

TEST(Twips, ConvertsWithRoundingAtTheGivenDpi) {
    struct Case {
        int twips, dpi, px;
    };
    // The value is twips * dpi / 1440, rounded to the nearest pixel with halves away from zero: at
    // 96 dpi 7 twips make 0.47 px, so 0, and 8 make 0.53, so 1. At 120 dpi 18 twips make exactly
    // 1.5, so 2.
    const Case cases[] = {
        {0, 96, 0},    {15, 96, 1},  {7, 96, 0},       {8, 96, 1},   {1440, 96, 96}, {2190, 96, 146},
        {-15, 96, -1}, {-8, 96, -1}, {1440, 120, 120}, {15, 120, 1}, {18, 120, 2},   {9600, 144, 960},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forms::twipsToPx(c.twips, c.dpi), c.px) << c.twips << " twips at " << c.dpi;
    }
    EXPECT_EQ(forms::pxToTwips(1, 96), 15);
    EXPECT_EQ(forms::pxToTwips(-1, 96), -15);
    EXPECT_EQ(forms::pxToTwips(96, 120), 1152);
}

TEST_F(FormsTest, PlacesControlsAtTwips) {
    DpiPin pin(96);
    QWidget parent;
    auto* child = new QWidget(&parent);
    forms::placeTw(child, 5625, 1500, 495, 288);
    // Each edge is converted on its own: 288 twips make 19.2 px.
    EXPECT_EQ(child->geometry(), QRect(375, 100, 33, 19));
    EXPECT_EQ(forms::twipsRect(735, 945, 1575, 285), QRect(49, 63, 105, 19));
}

TEST_F(FormsTest, FormGeometryIsTheOuterWindowFrameIncluded) {
    DpiPin pin(96);
    QWidget sizable;
    forms::setFormGeometryTw(&sizable, 0, -15, 9600, 7200);
    EXPECT_EQ(sizable.pos(), QPoint(0, -1));
    // Client area: less 2 x 60 twips of border across, 345 of caption and 60 of border down.
    EXPECT_EQ(sizable.size(), QSize((9600 - 120) / 15, (7200 - 405) / 15));
    // Reading back adds the same frame again; it is exact because 9480 and 6795 twips are whole
    // multiples of 15.
    EXPECT_EQ(forms::formGeometryTw(&sizable), QRect(0, -15, 9600, 7200));

    QWidget fixed;
    forms::setBorderStyle(&fixed, forms::FormBorder::Fixed);
    forms::setFormSizeTw(&fixed, 5115, 4275);
    EXPECT_EQ(fixed.size(), QSize((5115 - 90) / 15, (4275 - 375) / 15));
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize()) << "a fixed dialog cannot be resized";
    EXPECT_FALSE(fixed.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(forms::formGeometryTw(&fixed).size(), QSize(5115, 4275));
    // Sized by its client area, the window's client is that area whatever its border.
    forms::setClientSizeTw(&fixed, 8370, 5535);
    // The size was locked with equal minimum and maximum, and Qt holds a resize within those
    // limits, so they have to move too.
    EXPECT_EQ(fixed.size(), QSize(8370 / 15, 5535 / 15));

    // A window given by its client area gets exactly that area, its frame around it.
    QWidget byClient;
    forms::setBorderStyle(&byClient, forms::FormBorder::Fixed);
    forms::setClientSizeTw(&byClient, 9510, 5385);
    EXPECT_EQ(byClient.size(), QSize(9510 / 15, 5385 / 15));
    EXPECT_EQ(forms::formGeometryTw(&byClient).size(), QSize(9510 + 90, 5385 + 375));

    QWidget main;
    forms::setBorderStyle(&main, forms::FormBorder::FixedSingle);
    forms::setFormSizeTw(&main, 9600, 7200);
    EXPECT_EQ(main.size(), QSize((9600 - 90) / 15, (7200 - 375) / 15));
    EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "a main window of fixed layout cannot be resized";
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);

    QWidget bare(nullptr, Qt::SplashScreen);
    forms::setBorderStyle(&bare, forms::FormBorder::None);
    forms::setFormSizeTw(&bare, 7170, 4785);
    // Without a border nothing is taken off: 7170 / 15 = 478.
    EXPECT_EQ(bare.size(), QSize(478, 319));
    EXPECT_EQ(bare.windowType(), Qt::SplashScreen) << "the window type is kept";
    EXPECT_TRUE(bare.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(bare.minimumSize(), bare.maximumSize());
}

TEST_F(FormsTest, ScreenDpiFollowsTheOverride) {
    // Read before the pin, so this is the value without an override.
    EXPECT_GT(forms::screenDpi(), 0);
    DpiPin pin(120);
    EXPECT_EQ(forms::screenDpi(), 120);
    // Without a dpi argument the conversion uses the current screen dpi, here the pinned one.
    EXPECT_EQ(forms::twipsToPx(1440), 120);
}

} // namespace
