#include "filters/numbers.h"

#include "forms/twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace filters {

std::vector<int> numberCentres(const QLabel* label) {
    std::vector<int> out;
    const QString text = label->text();
    const QFontMetrics fm(label->font());
    // The spacing a spread caption adds after each letter is no part of the number's glyphs.
    const qreal spacing =
        label->font().letterSpacingType() == QFont::AbsoluteSpacing ? label->font().letterSpacing() : 0;
    const int origin = label->contentsRect().left() + (label->indent() > 0 ? label->indent() : 0);
    int i = 0;
    while (i < text.size()) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        int j = i;
        while (j < text.size() && text[j].isDigit())
            ++j;
        const int left = fm.horizontalAdvance(text.left(i));
        const int right = fm.horizontalAdvance(text.left(j)) - static_cast<int>(spacing);
        out.push_back(origin + (left + right) / 2);
        i = j;
    }
    return out;
}

void spreadToWidth(QLabel* label, int widthTw) {
    const QString text = label->text();
    if (text.size() < 2) return;
    QFont f = label->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const int natural = QFontMetrics(f).horizontalAdvance(text);
    const int room = forms::twipsToPx(widthTw) - natural;
    if (room <= 0) return;
    f.setLetterSpacing(QFont::AbsoluteSpacing, static_cast<qreal>(room) / text.size());
    label->setFont(f);
    label->adjustSize();
}

void alignUnderNumbers(const QLabel* label, const std::vector<QCheckBox*>& boxes, int topTw) {
    const std::vector<int> centres = numberCentres(label);
    for (std::size_t k = 0; k < boxes.size() && k < centres.size(); ++k) {
        QCheckBox* box = boxes[k];
        const int tick = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        const int height = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
        box->setGeometry(label->x() + centres[k] - tick / 2, forms::twipsToPx(topTw), tick + 2, height + 4);
    }
}

} // namespace filters
