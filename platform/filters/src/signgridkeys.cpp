/*
 * Connects a grid of signs to its keyboard and mouse handling. A typed character goes through
 * type_sign, which works on the cell's text and on state, carried from key to key until entering a
 * cell sets it afresh. Delete calls clear and then blanks the cell; a double click calls points.
 */
#include "filters/signgridkeys.h"

#include "forms/flexgrid.h"

#include <memory>
#include <string>

namespace filters {

void connectSignKeys(QObject* context, forms::FlexGrid* grid, int& state, SignGridKeys keys) {
    // The handlers outlive this call and share one copy of the keys. state is held by reference,
    // so the caller's variable must last as long as the connections.
    const auto k = std::make_shared<const SignGridKeys>(std::move(keys));
    QObject::connect(grid, &forms::FlexGrid::keyPress, context, [grid, &state, k](const QString& text) {
        const int r = grid->row(), c = grid->col();
        if (text.size() != 1 || r < 1 || c < k->firstCol) return;
        std::string cell = grid->textMatrix(r, c).toStdString();
        if (pointfilters::type_sign(k->alphabet, cell, state, text.at(0).toLatin1()))
            grid->setTextMatrix(r, c, QString::fromStdString(cell));
    });
    QObject::connect(grid, &forms::FlexGrid::keyDown, context,
                     [grid, k](int key, Qt::KeyboardModifiers shift) {
                         const int r = grid->row(), c = grid->col();
                         if (key != Qt::Key_Delete ||
                             (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) || r < 1 ||
                             c < k->firstCol)
                             return;
                         // clear takes a position counted from 1 at the first sign column: with
                         // firstCol 2, column 5 is position 4.
                         k->clear(r, c - k->firstCol + 1);
                         grid->setTextMatrix(r, c, QString());
                     });
    QObject::connect(grid, &forms::FlexGrid::enterCell, context,
                     [&state, k] { state = k->alphabet.entered(); });
    QObject::connect(grid, &forms::FlexGrid::dblClick, context, [k] { k->points(); });
}

} // namespace filters
