#pragma once
// The programs' fonts mapped to installed fonts of close metrics: Arial and the sans system fonts
// to Liberation Sans (Arial's metrics), the small system font to Liberation Sans at the same
// point size, Times New Roman to Liberation Serif, Courier New to Liberation Mono. Other names
// are kept and left to the font matching of the system.

#include <QFont>
#include <QString>

namespace forms {

// The installed family used for a font name of the programs.
QString fontFamily(const QString& name);

// A font by its classic name and size in points (8.25, 11.25, ...).
QFont font(const QString& name, double points, bool bold = false, bool italic = false,
           bool underline = false);

// The default font of the classic controls: MS Sans Serif, 8.25 points.
QFont defaultFont();
// The same in bold: frame captions, column heads, emphasised labels.
QFont boldFont();

} // namespace forms
