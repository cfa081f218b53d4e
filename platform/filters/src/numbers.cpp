/*
 * Finds the numbers in a label's caption, works out where the middle of each is drawn, and places
 * check boxes under them. A NumberRow spaces its numbers evenly and paints them itself, while a
 * plain label is measured as its text runs. Both paths give pixel centres relative to the label,
 * one per number from left to right, and alignUnderNumbers() relies on that.
 */
#include "filters/numbers.h"

#include "forms/twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace filters {

namespace {

// The numbers of a caption: where each starts and how long it is.
struct Number {
    qsizetype at;
    qsizetype length;
};

// Each unbroken run of digits is one number: "1  12" gives {0, 1} and {3, 2}. A text without
// digits gives an empty list.
std::vector<Number> numbersOf(const QString& text) {
    std::vector<Number> out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && text[j].isDigit())
            ++j;
        out.push_back({i, j - i});
        i = j;
    }
    return out;
}

} // namespace

NumberRow::NumberRow(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

std::vector<int> NumberRow::centres() const {
    const QString t = text();
    const std::vector<Number> numbers = numbersOf(t);
    if (numbers.empty()) return {};
    const QFontMetrics fm(font());
    int widest = 0;
    for (const Number& n : numbers)
        widest = std::max(widest, fm.horizontalAdvance(t.mid(n.at, n.length)));
    // One whole step between neighbours, so that every gap is the same; the row is centred.
    const QRect room = contentsRect();
    const int steps = static_cast<int>(numbers.size()) - 1;
    // With a room 200 wide, a widest number of 14 and 13 numbers, the step is 186 / 12 = 15, the
    // row takes 180, and the first centre lies 10 from the left. A single number has no step and
    // lands in the middle, without a division by zero.
    const int step = steps > 0 ? std::max(0, room.width() - widest) / steps : 0;
    const int first = room.left() + (room.width() - step * steps) / 2;
    std::vector<int> out;
    for (int i = 0; i <= steps; ++i)
        out.push_back(first + i * step);
    return out;
}

void NumberRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const QString t = text();
    const std::vector<Number> numbers = numbersOf(t);
    // Both lists come from the same text, so they have the same length and at[i] belongs to
    // numbers[i].
    const std::vector<int> at = centres();
    const QRect room = contentsRect();
    // Each number gets a rectangle twice the room's width around its centre, so centring works
    // even close to an edge.
    const int half = room.width();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        p.drawText(QRect(at[i] - half, room.top(), 2 * half, room.height()),
                   Qt::AlignHCenter | (alignment() & Qt::AlignVertical_Mask),
                   t.mid(numbers[i].at, numbers[i].length));
}

std::vector<int> numberCentres(const QLabel* label) {
    if (const auto* row = dynamic_cast<const NumberRow*>(label)) return row->centres();
    std::vector<int> out;
    const QString text = label->text();
    const QFontMetrics fm(label->font());
    // The measuring assumes text that starts at the left. A negative indent, Qt's default, counts
    // as 0.
    const int origin = label->contentsRect().left() + (label->indent() > 0 ? label->indent() : 0);
    for (const Number& n : numbersOf(text)) {
        const int left = fm.horizontalAdvance(text.left(n.at));
        const int right = fm.horizontalAdvance(text.left(n.at + n.length));
        out.push_back(origin + (left + right) / 2);
    }
    return out;
}

void alignUnderNumbers(const QLabel* label, const std::vector<QCheckBox*>& boxes, int topTw) {
    const std::vector<int> centres = numberCentres(label);
    // Boxes beyond the last number keep their place.
    for (std::size_t k = 0; k < boxes.size() && k < centres.size(); ++k) {
        QCheckBox* box = boxes[k];
        const int tick = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        const int height = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
        // The centre is relative to the label, so label->x() is added; label and boxes must share
        // a parent. With the label at 100, a centre of 37 and a tick 14 wide, the box starts at
        // 130.
        box->setGeometry(label->x() + centres[k] - tick / 2, forms::twipsToPx(topTw), tick + 2, height + 4);
    }
}

} // namespace filters
