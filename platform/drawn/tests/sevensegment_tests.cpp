// The seven-segment display, read back from its pixels: the corners of a cell's segments, the
// lit and unlit segments of every symbol, how a number fills the cells (right-aligned, leading
// zeros, cut-off, minus), the decimal points, the sign cell, the time mode with its blinking
// colon, the limits of its properties, and its mouse events and popup menu.

#include "drawn/sevensegment.h"
#include "drawntest.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <vector>

namespace {

using drawn::TSevenSegment;
using drawn::testing::DrawnTest;
using drawn::testing::Host;
using drawn::testing::name;
using drawn::testing::pixel;
using drawn::testing::shot;
using Cell = TSevenSegment::Cell;

const QColor kOn(255, 0, 0), kOff(64, 64, 64), kBack(0, 0, 0);

// Lit segments of each symbol in the order top, lower right, upper right, bottom, upper left,
// lower left, middle.
struct Symbol {
    QChar ch;
    const char* lit;
};
const Symbol kSymbols[] = {
    {u'0', "1111110"}, {u'1', "0110000"}, {u'2', "1011011"}, {u'3', "1111001"},
    {u'4', "0110101"}, {u'5', "1101101"}, {u'6', "1101111"}, {u'7', "1110000"},
    {u'8', "1111111"}, {u'9', "1111101"}, {u' ', "0000000"}, {u'-', "0000001"},
};

// A pixel well inside each segment of `c`, in the order above, for strokes `th` wide.
std::vector<QPoint> segmentCentres(const Cell& c, int th) {
    const int mx = (c.left + c.right) / 2, m = (c.top + c.bottom) / 2;
    const int upper = (c.top + m) / 2, lower = (m + c.bottom) / 2;
    const int left = c.left + th / 2, right = c.right - 1 - th / 2;
    return {{mx, c.top + th / 2}, {right, lower}, {right, upper}, {mx, c.bottom - 1 - th / 2},
            {left, upper},        {left, lower},  {mx, m}};
}

// The cells of a display `width` x `height` wide in number mode, sign cell included.
std::vector<Cell> numberCells(int width, int height, int cells, int horzSpace = 8, int vertSpace = 2) {
    const int w = qRound(double(width) / cells);
    std::vector<Cell> out;
    for (int i = 0; i < cells; ++i)
        out.push_back({horzSpace / 2 + i * w, vertSpace, w - horzSpace / 2 + i * w, height - vertSpace});
    return out;
}

// The six cells of the time mode, with room for a colon after the second and the fourth.
std::vector<Cell> timeCells(int width, int height, int horzSpace = 8, int vertSpace = 2) {
    const int w = (width - 3 * horzSpace / 2) / 6;
    std::vector<Cell> out;
    int shift = 0;
    for (int i = 0; i < 6; ++i) {
        out.push_back({horzSpace / 2 + shift, vertSpace, w - horzSpace / 2 + shift, height - vertSpace});
        shift += i == 1 || i == 3 ? w + horzSpace - 1 : w;
    }
    return out;
}

// What the cells show: the symbol whose lit segments match, '?' for a pattern of none, '!' for
// a segment drawn in neither colour.
QString readCells(const QImage& image, const std::vector<Cell>& cells, int th = 5) {
    QString text;
    for (const Cell& c : cells) {
        QByteArray lit;
        for (QPoint at : segmentCentres(c, th)) {
            const QColor px = pixel(image, at);
            lit += px == kOn ? '1' : px == kOff ? '0' : '!';
        }
        QChar ch = u'?';
        for (const Symbol& s : kSymbols)
            if (lit == s.lit) ch = s.ch;
        if (lit.contains('!')) ch = u'!';
        text += ch;
    }
    return text;
}

class SevenSegmentTest : public DrawnTest {
  protected:
    // A display of `cells` cells, 30 pixels each, 50 high, in the host.
    TSevenSegment* display(int cells) {
        auto* d = new TSevenSegment(&host);
        d->setNumberOfDigit(cells);
        d->resize(30 * cells, 50);
        host.showExposed();
        return d;
    }
    Host host;
};

TEST_F(SevenSegmentTest, SegmentCornersOfACell) {
    TSevenSegment d;
    const std::array<QPoint, 28> expected = {{
        {6, 2},   {11, 7},  {19, 7},  {24, 2},  // top
        {26, 46}, {21, 41}, {21, 31}, {26, 26}, // lower right
        {26, 24}, {21, 19}, {21, 9},  {26, 4},  // upper right
        {6, 48},  {11, 43}, {19, 43}, {24, 48}, // bottom
        {4, 4},   {9, 9},   {9, 19},  {4, 24},  // upper left
        {4, 26},  {9, 31},  {9, 41},  {4, 46},  // lower left
        {8, 23},  {22, 23}, {22, 27}, {8, 27},  // middle
    }};
    EXPECT_EQ(d.SegmentPoints({4, 2, 26, 48}), expected);
}

TEST_F(SevenSegmentTest, EveryDigitLightsItsOwnSegmentsAndLeavesTheOthersUnlit) {
    TSevenSegment* d = display(10);
    d->setValue(QStringLiteral("1234567890"));
    const QImage image = shot(d);
    EXPECT_EQ(readCells(image, numberCells(300, 50, 10)), QStringLiteral("1234567890"));
    // Between the segments lies the background.
    for (const Cell& c : numberCells(300, 50, 10)) {
        EXPECT_EQ(pixel(image, {c.left, c.top}), kBack);
        EXPECT_EQ(pixel(image, {(c.left + c.right) / 2, (c.top + c.bottom) / 4 + 3}), kBack);
    }
    // Colours are the display's own.
    d->setOnColor(QColor(0, 255, 0));
    d->setOffColor(kBack);
    const QImage recoloured = shot(d);
    const Cell eight = numberCells(300, 50, 10)[7];
    EXPECT_EQ(pixel(recoloured, segmentCentres(eight, 5)[TSevenSegment::Middle]), QColor(0, 255, 0));
    const Cell one = numberCells(300, 50, 10)[0];
    EXPECT_EQ(pixel(recoloured, segmentCentres(one, 5)[TSevenSegment::Top]), kBack) << "unlit, unseen";
}

TEST_F(SevenSegmentTest, NumberFillsTheCellsFromTheRight) {
    struct Case {
        int cells;
        bool leadingZeros;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {2, true, "9", "09"},         {2, true, "123", "23"},
        {2, false, "9", " 9"},        {5, true, "42", "00042"},
        {5, false, "-5", "   -5"},    {4, true, "-5", "-005"},
        {1, false, "0", "0"},         {5, false, "12345678", "45678"},
        {5, false, " 007 ", "    7"}, {3, false, "-0", "  0"},
        {3, false, "abc", "   "},     {3, true, "2.50", " 25"},
        {4, false, "1e3", "1000"},    {3, true, "", "   "},
    };
    for (const Case& c : cases) {
        Host fresh;
        auto* d = new TSevenSegment(&fresh);
        d->setNumberOfDigit(c.cells);
        d->setLeadingZeros(c.leadingZeros);
        d->resize(30 * c.cells, 50);
        d->setValue(QString::fromLatin1(c.value));
        fresh.showExposed();
        EXPECT_EQ(readCells(shot(d), numberCells(30 * c.cells, 50, c.cells)), QString::fromLatin1(c.shown))
            << c.value << " in " << c.cells << (c.leadingZeros ? " with leading zeros" : "");
    }
}

TEST_F(SevenSegmentTest, DecimalPointsLieBetweenTheCellsAndTheOneBeforeTheDecimalsIsLit) {
    struct Case {
        bool show;
        int horzSpace;
        QColor before, between, after;
    };
    // Points are drawn only when the gap between cells is wider than a stroke.
    const Case cases[] = {
        {true, 8, kOff, kOn, kBack},
        {false, 8, kBack, kBack, kBack},
        {true, 5, kBack, kBack, kBack},
    };
    for (const Case& c : cases) {
        Host fresh;
        auto* d = new TSevenSegment(&fresh);
        d->setNumberOfDigit(3);
        d->resize(90, 50);
        d->setHorzSpace(c.horzSpace);
        d->setShowDecimalPoint(c.show);
        d->setValue(QStringLiteral("1.5"));
        fresh.showExposed();
        const QImage image = shot(d);
        const std::vector<Cell> cells = numberCells(90, 50, 3, c.horzSpace);
        EXPECT_EQ(readCells(image, cells), QStringLiteral(" 15"));
        // A point is a stroke-wide square at the bottom, its right edge a quarter of the gap
        // before the next cell.
        auto pointBefore = [&](const Cell& next) {
            const int right = next.left - c.horzSpace / 4, y = next.bottom - 3;
            EXPECT_EQ(pixel(image, {right, y}), kBack) << "right of the point";
            EXPECT_EQ(pixel(image, {right - 6, y}), kBack) << "left of the point";
            EXPECT_EQ(pixel(image, {right - 3, next.bottom - 6}), kBack) << "above the point";
            EXPECT_EQ(pixel(image, {right - 1, y}), pixel(image, {right - 5, y}));
            return pixel(image, {right - 3, y});
        };
        EXPECT_EQ(name(pointBefore(cells[1])), name(c.before)) << c.show << " " << c.horzSpace;
        EXPECT_EQ(name(pointBefore(cells[2])), name(c.between)) << c.show << " " << c.horzSpace;
        EXPECT_EQ(name(pixel(image, {cells[2].right + 3 * c.horzSpace / 4 - 3, cells[2].bottom - 3})),
                  name(c.after))
            << "none after the last cell";
    }
}

TEST_F(SevenSegmentTest, SignCellLightsThePlusOrTheMinusAndTheDigitsShowNoSign) {
    struct Case {
        const char* value;
        QColor plus, minus;
        const char* digits;
    };
    const Case cases[] = {
        {"-5", kOff, kOn, " 5"},  {"0", kOn, kOff, " 0"},    {"5", kOn, kOff, " 5"},
        {"-12", kOff, kOn, "12"}, {"-0.5", kOff, kOn, "05"}, {"x", kOff, kOff, "  "},
    };
    for (const Case& c : cases) {
        Host fresh;
        auto* d = new TSevenSegment(&fresh);
        d->setNumberOfDigit(2);
        d->setShowPlusMinus(true);
        d->resize(90, 50); // three cells of 30: the sign and two digits
        d->setValue(QString::fromLatin1(c.value));
        fresh.showExposed();
        const QImage image = shot(d);
        std::vector<Cell> cells = numberCells(90, 50, 3);
        // The sign cell (4, 2)-(26, 48): a plus of 22 pixels centred at (15, 13), the minus
        // bar below it centred at y 35.
        EXPECT_EQ(name(pixel(image, {15, 4})), name(c.plus)) << c.value << ": vertical bar of the plus";
        EXPECT_EQ(name(pixel(image, {6, 13})), name(c.plus)) << c.value << ": horizontal bar of the plus";
        EXPECT_EQ(name(pixel(image, {6, 35})), name(c.minus)) << c.value << ": minus";
        EXPECT_EQ(pixel(image, {6, 25}), kBack);
        cells.erase(cells.begin());
        EXPECT_EQ(readCells(image, cells), QString::fromLatin1(c.digits)) << c.value;
    }
}

TEST_F(SevenSegmentTest, TimeModeShowsSixCellsAndAColonThatBlinksWithTheSeconds) {
    struct Case {
        const char* value;
        const char* digits;
        bool colonLit;
    };
    const Case cases[] = {
        {"12:34:56", "123456", true}, {"12:34:57", "123457", false}, {"7:5:3", "070503", false},
        {"12 34 56", "123456", true}, {"1:xx:98", "010098", true},   {"12:345:1", "12  01", false},
        {"", "000000", true},         {"23:59", "235900", true},
    };
    for (const Case& c : cases) {
        Host fresh;
        auto* d = new TSevenSegment(&fresh);
        d->resize(192, 50);
        d->setValueType(TSevenSegment::ssTime);
        d->setValue(QString::fromLatin1(c.value));
        fresh.showExposed();
        const QImage image = shot(d);
        const std::vector<Cell> cells = timeCells(192, 50);
        EXPECT_EQ(readCells(image, cells), QString::fromLatin1(c.digits)) << c.value;
        // Each colon: two stroke-wide squares centred a gap right of its cell, 4 pixels above
        // and below the middle line (25).
        for (int after : {1, 3}) {
            const int x = cells[after].right + 8;
            const QColor expected = c.colonLit ? kOn : kOff;
            EXPECT_EQ(name(pixel(image, {x, 25 - 4 - 3})), name(expected)) << c.value;
            EXPECT_EQ(name(pixel(image, {x, 25 + 4 + 2})), name(expected)) << c.value;
            EXPECT_EQ(pixel(image, {x, 25}), kBack);
        }
        // No decimal points in time mode.
        EXPECT_EQ(pixel(image, {cells[2].right + 3, cells[2].bottom - 3}), kBack);
    }
}

TEST_F(SevenSegmentTest, PropertiesKeepTheirLimits) {
    TSevenSegment d;
    struct Case {
        int set, stored;
    };
    for (const Case& c :
         {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{7, 7}, Case{20, 20}, Case{21, 20}, Case{25, 20}}) {
        d.setProperty("NumberOfDigit", c.set);
        EXPECT_EQ(d.NumberOfDigit(), c.stored) << c.set;
    }

    const QString digits30 = QStringLiteral("123456789012345678901234567890");
    d.setValue(digits30);
    EXPECT_EQ(d.Value(), digits30.left(25));
    // Changing the mode resets the value; time mode keeps 8 characters and six cells.
    d.setProperty("ValueType", QVariant::fromValue(TSevenSegment::ssTime));
    EXPECT_EQ(d.Value(), QStringLiteral("00:00:00"));
    EXPECT_EQ(d.NumberOfDigit(), 6);
    d.setValue(QStringLiteral("12:34:56:78"));
    EXPECT_EQ(d.Value(), QStringLiteral("12:34:56"));
    d.setValueType(TSevenSegment::ssNumber);
    EXPECT_EQ(d.Value(), QStringLiteral("0"));
}

TEST_F(SevenSegmentTest, ReportsTheMouseAndOpensItsPopupMenu) {
    TSevenSegment* d = display(2);
    QSignalSpy downs(d, &TSevenSegment::mouseDown);
    QSignalSpy clicks(d, &TSevenSegment::clicked);
    QSignalSpy doubles(d, &TSevenSegment::dblClick);

    QTest::mouseClick(d, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(clicks.size(), 1);
    // The second press of a double click is a DblClick, and its release no click.
    drawn::testing::doubleClick(d, {10, 10});
    EXPECT_EQ(doubles.size(), 1);
    EXPECT_EQ(clicks.size(), 2);
    // A press released outside is no click.
    QTest::mousePress(d, Qt::LeftButton, {}, {10, 10});
    QTest::mouseRelease(d, Qt::LeftButton, {}, {100, 10});
    EXPECT_EQ(clicks.size(), 2);

    QMenu menu;
    menu.addAction(QStringLiteral("Give &Up"));
    d->setPopupMenu(&menu);
    const int downsBefore = int(downs.size());
    QTest::mouseClick(d, Qt::RightButton, {}, {10, 10});
    drawn::testing::contextMenuRequest(d, {10, 10});
    EXPECT_EQ(downs.size(), downsBefore + 1);
    EXPECT_EQ(downs.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
    EXPECT_EQ(clicks.size(), 2) << "a right click is no click";
}

} // namespace
