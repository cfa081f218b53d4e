#pragma once
// What the checking and statistics windows share: their warnings, the light cyan of a sign taken
// from the archive and the grey pictures with a word in light cyan.

#include "corvane/core/ui/Frmbase.h"
#include "forms/form.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace corvane {

// A message with the exclamation icon, an OK button and the title "Avvertenza".
void warn(const QString& text);

// Light cyan, colour 11 of the classic palette.
QColor lightCyan();

// A borderless grey picture showing `word` in light cyan italic letters, centred.
QLabel* wordPicture(QWidget* parent, const QString& name, const QString& word, int l, int t, int w, int h);

} // namespace corvane
