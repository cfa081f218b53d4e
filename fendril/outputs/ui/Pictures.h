#pragma once
// The pictures printed on a slip, of our own drawing: the four mark symbols (0 a large filled
// disc, 1 a small one, 2 a large filled square, 3 a small one; large 14 × 13 pixels, small
// 12 × 11) and the title "Fendril v1.0", 233 × 81 pixels, upside down as the slip is fed.

#include "print/printer.h"

#include <QPixmap>

namespace fendril {

print::Picture markPicture(int symbol);
QPixmap markPixmap(int symbol);
print::Picture titlePicture();

} // namespace fendril
