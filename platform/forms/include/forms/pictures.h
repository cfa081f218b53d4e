#pragma once
// Button pictures drawn from SVG files.

#include <QIcon>
#include <QSize>
#include <QString>

#include <initializer_list>

namespace forms {

// The SVG file drawn at each of the sizes it is shown at (sharp on screens of any pixel ratio);
// an empty icon when the file is missing or no SVG.
QIcon svgIcon(const QString& file, std::initializer_list<QSize> sizes);

} // namespace forms
