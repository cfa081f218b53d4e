#pragma once
// The data control and the grid "DBGrid1" bound to it, as the windows that browse a table make
// them.

#include <QRect>
#include <QString>

class QWidget;

namespace dbgrid {

class DataControl;
class DBGrid;

struct BoundGrid {
    DataControl* data = nullptr;
    DBGrid* grid = nullptr;
};

// Makes on `parent` the data control named `dataName` at `dataTw`, then the grid "DBGrid1" at
// `gridTw` (both in twips: left, top, width, height), bound to it; the columns are the
// caller's.
BoundGrid boundGrid(QWidget* parent, const QString& dataName, const QRect& dataTw, const QRect& gridTw);

} // namespace dbgrid
