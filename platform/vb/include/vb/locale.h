#pragma once
// The locale the programs show dates and their names in.

#include <QLocale>

namespace vb {

// The user's locale: QLocale::system(), or the Italian one where the machine has no regional
// settings of its own (the C locale), as for the numbers (number.h).
QLocale userLocale();

} // namespace vb
