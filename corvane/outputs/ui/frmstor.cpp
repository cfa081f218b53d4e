/*
 * Supplies the layout of one history chart and leaves all behaviour to frmstand. The grid goes to
 * the base unchanged, and the caption's number is not part of the text given here.
 */
#include "corvane/outputs/ui/frmstor.h"

namespace corvane {

frmstor::frmstor(QWidget* opener, const forms::FlexGrid* grid)
    : frmstand(opener, grid,
               {QStringLiteral("frmstor"),
                QStringLiteral(" Punti storici filtro n."),
                4590,
                4170,
                1150,
                -250,
                14,
                {},
                QRect(390, 120, 3975, 2565),
                pointsLabel(),
                QRect(150, 2835, 3030, 780),
                QRect(3315, 3075, 1035, 345),
                true}) {}

} // namespace corvane
