#include "drawn/sevensegment.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace drawn {

namespace {

// Lit segments of each symbol in drawing order (top, lower right, upper right, bottom, upper
// left, lower left, middle): the digits 0 to 9, then the blank and the minus.
constexpr int kBlank = 10;
constexpr int kMinus = 11;
constexpr std::array<std::array<bool, 7>, 12> kSymbols = {{
    {1, 1, 1, 1, 1, 1, 0},
    {0, 1, 1, 0, 0, 0, 0},
    {1, 0, 1, 1, 0, 1, 1},
    {1, 1, 1, 1, 0, 0, 1},
    {0, 1, 1, 0, 1, 0, 1},
    {1, 1, 0, 1, 1, 0, 1},
    {1, 1, 0, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 0, 1},
    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 1},
}};

constexpr int kMaxNumberChars = 25;
constexpr int kMaxTimeChars = 8;

int symbolOf(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.digitValue();
    if (c == QLatin1Char('-')) return kMinus;
    return kBlank; // an exponent, a blank or anything else has no symbol
}

// The number Value holds; none for a text that is no finite number.
std::optional<double> numericValue(const QString& value) {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v == 0 ? 0.0 : v; // no "-0"
}

// The general format: at most 15 significant digits, no trailing zeros, and the exponent form
// ("1E20", "1E-6") only for values too large or too small to write out.
QString generalText(double v) {
    const QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0) return s;
    return s.left(e) + QLatin1Char('E') + QString::number(s.mid(e + 1).toInt());
}

// The value rounded to a whole number and padded with zeros to `cells` characters, the minus of
// a negative value counting as one of them.
QString zeroPadded(double v, int cells) {
    const double r = std::round(v);
    const bool negative = r < 0;
    const QString digits = QString::number(std::fabs(r), 'f', 0);
    const QString padded = digits.rightJustified(negative ? cells - 1 : cells, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + padded : padded;
}

// "hh:mm:ss" as six characters, and the seconds.
QString timeText(const QString& value, int* seconds) {
    static const QRegularExpression separators(QStringLiteral("[: ]"));
    const QStringList fields = value.split(separators);
    QString text;
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        int n = k < fields.size() ? fields[k].toInt(&ok) : 0;
        if (!ok) n = 0;
        text +=
            n >= 0 && n <= 99 ? QString::number(n).rightJustified(2, QLatin1Char('0')) : QStringLiteral("  ");
        if (k == 2) *seconds = n;
    }
    return text;
}

// A filled rectangle from (x1, y1) up to, not including, (x2, y2).
void fillBox(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c) {
    if (x2 > x1 && y2 > y1) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), c);
}

} // namespace

TSevenSegment::TSevenSegment(QWidget* parent) : GraphicControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 50);
}

void TSevenSegment::setValue(const QString& v) {
    value_ = v.left(valueType_ == ssTime ? kMaxTimeChars : kMaxNumberChars);
    update();
}

void TSevenSegment::setNumberOfDigit(int v) {
    numberOfDigit_ = std::clamp(v, 1, 20);
    update();
}

void TSevenSegment::setValueType(TSSType t) {
    valueType_ = t;
    if (t == ssTime) {
        value_ = QStringLiteral("00:00:00");
        numberOfDigit_ = 6;
    } else {
        value_ = QStringLiteral("0");
    }
    update();
}

std::array<QPoint, 28> TSevenSegment::SegmentPoints(const Cell& c) const {
    const int L = c.left, T = c.top, R = c.right, B = c.bottom;
    const int th = thickness_, s = space_;
    const int m = (T + B) >> 1, hs = s >> 1, ht = th >> 1;
    return {{
        // top
        {L + s, T},
        {L + th + s, T + th},
        {R - th - s, T + th},
        {R - s, T},
        // lower right
        {R, B - s},
        {R - th, B - th - s},
        {R - th, m + th + hs},
        {R, m + hs},
        // upper right
        {R, m - hs},
        {R - th, m - th - hs},
        {R - th, T + th + s},
        {R, T + s},
        // bottom
        {L + s, B},
        {L + th + s, B - th},
        {R - th - s, B - th},
        {R - s, B},
        // upper left
        {L, T + s},
        {L + th, T + th + s},
        {L + th, m - th - hs},
        {L, m - hs},
        // lower left
        {L, m + hs},
        {L + th, m + hs + th},
        {L + th, B - th - s},
        {L, B - s},
        // middle
        {L + s + ht, m - ht},
        {R - s - ht, m - ht},
        {R - s - ht, m + ht},
        {L + s + ht, m + ht},
    }};
}

void TSevenSegment::drawDigit(QPainter& p, const Cell& cell, int symbol) const {
    const std::array<QPoint, 28> pts = SegmentPoints(cell);
    const auto& lit = kSymbols[symbol];
    for (int s = Top; s < Middle; ++s) {
        p.setBrush(lit[s] ? onColor_ : offColor_);
        p.drawPolygon(&pts[4 * s], 4);
    }
    // The middle bar with pointed ends, reaching half a stroke further on each side.
    const QPoint* bar = &pts[4 * Middle];
    const int ht = thickness_ >> 1;
    const int h = (bar[0].y() + bar[3].y()) >> 1;
    const QPoint hexagon[6] = {{bar[0].x() - ht, h}, bar[0], bar[1], {bar[1].x() + ht, h}, bar[2], bar[3]};
    p.setBrush(lit[Middle] ? onColor_ : offColor_);
    p.drawPolygon(hexagon, 6);
}

void TSevenSegment::drawSign(QPainter& p, const Cell& cell, bool plusLit, bool minusLit) const {
    const int size = std::min(cell.right - cell.left, cell.bottom - cell.top);
    const int cx = cell.left + size / 2, cy = cell.top + size / 2;
    const int half = size / 2, ht = thickness_ / 2;
    const QColor plus = plusLit ? onColor_ : offColor_;
    fillBox(p, cx - ht, cy - half, cx + ht, cy + half, plus);
    fillBox(p, cx - half, cy - ht, cx + half, cy + ht, plus);
    fillBox(p, cx - half, cy + size - ht, cx + half, cy + size + ht, minusLit ? onColor_ : offColor_);
}

void TSevenSegment::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.fillRect(rect(), color_);

    const bool time = valueType_ == ssTime;
    QString text;
    int cells = numberOfDigit_;
    int w = 0;
    int seconds = 0;
    std::optional<double> number;
    if (time) {
        text = timeText(value_, &seconds);
        cells = 6;
        w = (width() - (3 * horzSpace_) / 2) / 6;
    } else {
        number = numericValue(value_);
        if (number) {
            const double shown = showPlusMinus_ ? std::fabs(*number) : *number;
            text = generalText(shown);
            if (!text.contains(QLatin1Char('.')) && leadingZeros_) text = zeroPadded(shown, cells);
        }
        // The nearest whole cell width, halves to even (the default rounding mode).
        w = static_cast<int>(std::nearbyint(double(width()) / (showPlusMinus_ ? cells + 1 : cells)));
    }

    Cell cell{horzSpace_ / 2, vertSpace_, w - horzSpace_ / 2, height() - vertSpace_};
    auto moveRight = [&cell](int dx) {
        cell.left += dx;
        cell.right += dx;
    };
    if (!time && showPlusMinus_) {
        drawSign(p, cell, number && *number >= 0, number && *number < 0);
        moveRight(w);
    }

    const int middle = (cell.top + cell.bottom) >> 1;
    const int point = int(text.indexOf(QLatin1Char('.'))) + 1; // 1-based, 0 without one
    const int shownChars = int(text.size()) - (point > 0 ? 1 : 0);
    const bool points = !time && showDecimalPoint_ && horzSpace_ > thickness_;
    for (int i = 1; i <= cells; ++i) {
        // Right-aligned: the cells past the text's start show its characters, the point skipped.
        int symbol = kBlank;
        int j = 0;
        if (cells - i < shownChars) {
            j = i - (cells - shownChars);
            symbol = symbolOf(text[(point > 0 && j >= point ? j + 1 : j) - 1]);
        }
        if (points && point > 0 && j == point) {
            const int right = cell.left - horzSpace_ / 4;
            fillBox(p, right - thickness_, cell.bottom - thickness_, right, cell.bottom, onColor_);
        }
        drawDigit(p, cell, symbol);
        if (points && i < cells) {
            // Unlit; a lit point drawn with the next cell covers it.
            const int right = cell.right + (3 * horzSpace_) / 4;
            fillBox(p, right - thickness_, cell.bottom - thickness_, right, cell.bottom, offColor_);
        }
        const bool colon = time && (i == 2 || i == 4);
        if (colon) {
            const QColor c = seconds % 2 == 0 ? onColor_ : offColor_;
            const int left = cell.right + horzSpace_ - thickness_ / 2;
            fillBox(p, left, middle - thickness_ - colonSpace_, left + thickness_, middle - colonSpace_, c);
            fillBox(p, left, middle + colonSpace_, left + thickness_, middle + colonSpace_ + thickness_, c);
        }
        moveRight(colon ? w + horzSpace_ - 1 : w);
    }
}

} // namespace drawn
