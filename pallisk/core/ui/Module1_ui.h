#pragma once
// The model's shared procedures that work on the main window.

#include <QString>

namespace pallisk {

// Shows `text` in the first panel of the main window's status bar; an empty text clears it.
void StatoBarra(const QString& text);
// Clears the condition set (Module1's AzzeraCondizioni) and the check marks of "&Condizioni...".
void AzzeraCondizioni();
// Sets the check marks of "&Condizioni..." by the condition menu rule.
void SegnaCondizioni();

} // namespace pallisk
