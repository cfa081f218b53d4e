#pragma once
// The date range of the windows that read the draw archive from one date to another: both boxes
// must hold dates within the archive ("Formato data non valido.", "Inserire una data compresa
// tra ... e ..."), each moves back to the nearest draw on or before it (the box shows the moved
// date) and the end may not lie before the start ("Intervallo non valido tra le due date.").

#include "fendril/filters/Fills.h"

#include <array>
#include <optional>

namespace forms {
class TextBox;
}

namespace fendril {

// The positions of the start and end draws, or nothing after the message (the focus then goes
// to the box at fault).
std::optional<std::array<int, 2>> rangePositions(const std::vector<Draw>& draws,
                                                 const std::array<forms::TextBox*, 2>& boxes);

} // namespace fendril
