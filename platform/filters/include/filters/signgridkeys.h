#pragma once
// The keys of a sign grid's filter columns (rows from 1, filter f in column firstCol + f - 1): a
// sign key follows the typing rule of the alphabet, whose state starts again on every cell
// entered; Delete without Shift, Ctrl or Alt empties the cell once `clear(row, filter)` has
// emptied its stored signs; a double click calls `points` (the points window of the filter).

#include "pointfilters/signgrid.h"

#include <functional>

class QObject;

namespace forms {
class FlexGrid;
}

namespace filters {

struct SignGridKeys {
    pointfilters::SignAlphabet alphabet;
    int firstCol;
    std::function<void(int row, int filter)> clear;
    std::function<void()> points;
};

// Connects the keys to `grid` while `context` lives; `state` is the typing state it keeps.
void connectSignKeys(QObject* context, forms::FlexGrid* grid, int& state, SignGridKeys keys);

} // namespace filters
