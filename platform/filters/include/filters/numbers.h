#pragma once
// The rows of numbered check boxes of the filter windows: a label writes the numbers ("  0    1
// 2 ...") and a check box without caption stands under each of them.

#include <QLabel>

#include <vector>

class QCheckBox;
class QPaintEvent;

namespace filters {

// A label that writes the numbers of its caption at even steps over its width, each centred on
// its step, whatever blanks the caption puts between them, so that the boxes placed under them
// stand at even gaps. Its text stays the caption.
class NumberRow : public QLabel {
  public:
    NumberRow(const QString& caption, QWidget* parent);

    // The horizontal centres of the numbers, in pixels from the label's left edge, in order.
    std::vector<int> centres() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

// The horizontal centres, in pixels from the label's left edge, of the numbers its caption writes,
// in the order they stand, as the label draws them.
std::vector<int> numberCentres(const QLabel* label);

// Places each box (a check box without caption, in the label's parent) with its tick square
// centred under the number of the same position, at `topTw`. Boxes past the label's numbers keep
// their place.
void alignUnderNumbers(const QLabel* label, const std::vector<QCheckBox*>& boxes, int topTw);

} // namespace filters
