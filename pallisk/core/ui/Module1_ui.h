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
// Closes the archive views but the draws' and rebuilds the working table tblSenal8 of
// "estraz.mdb" from the start year. A failure is shown and leaves the old table; returns
// whether the table was rebuilt.
bool CreaSenal8();

} // namespace pallisk
