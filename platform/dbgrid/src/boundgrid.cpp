/*
 * Makes a data control and a DBGrid under one parent, places both from rectangles in twips and
 * binds the grid to the control; the caller still sets the database and opens it.
 */
#include "dbgrid/boundgrid.h"

#include "dbgrid/datacontrol.h"
#include "forms/twips.h"

namespace dbgrid {

BoundGrid boundGrid(QWidget* parent, const QString& dataName, const QRect& dataTw, const QRect& gridTw) {
    BoundGrid b;
    b.data = new DataControl(parent);
    b.data->setObjectName(dataName);
    forms::placeTw(b.data, dataTw.x(), dataTw.y(), dataTw.width(), dataTw.height());
    b.grid = new DBGrid(parent);
    b.grid->setObjectName(QStringLiteral("DBGrid1"));
    forms::placeTw(b.grid, gridTw.x(), gridTw.y(), gridTw.width(), gridTw.height());
    b.grid->setDataSource(b.data);
    return b;
}

} // namespace dbgrid
