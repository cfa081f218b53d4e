#pragma once
// The rows of numbered check boxes of the filter windows: a label writes the numbers ("  0    1
// 2 ...") and a check box without caption stands under each of them.

#include <vector>

class QCheckBox;
class QLabel;

namespace filters {

// The horizontal centres, in pixels from the label's left edge, of the numbers its caption writes,
// in the order they stand, as its font draws them.
std::vector<int> numberCentres(const QLabel* label);

// Spreads the label's caption over `widthTw` by spacing its letters evenly (the text is kept as it
// is), so that its boxes stand as far apart as the window's design has them; a caption already as
// wide is left alone.
void spreadToWidth(QLabel* label, int widthTw);

// Places each box (a check box without caption, in the label's parent) with its tick square
// centred under the number of the same position, at `topTw`. Boxes past the label's numbers keep
// their place.
void alignUnderNumbers(const QLabel* label, const std::vector<QCheckBox*>& boxes, int topTw);

} // namespace filters
