#pragma once
// Menus named as the programs name them: a menu's objectName and that of its action are the
// menu's name, an entry's objectName is the entry's name, so tests find both by name. An entry
// made checkable shows a tick beside it while it is checked and nothing while it is not.

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace forms {

// A menu of a menu bar, or a submenu of a menu (`parent` is the QMenuBar or the QMenu), drawn
// with the programs' menu style.
QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption);
// An entry of a menu bar (a menu without submenu) or of a menu.
QAction* addMenuEntry(QWidget* parent, const QString& name, const QString& caption);
// Enables or disables a menu with its entry in the menu bar. Use it rather than the entry's own
// setEnabled: a window enabled again (a tool window closing) enables every menu it holds, and a
// menu enabled that way enables its entry again.
void setMenuEnabled(QMenu* menu, bool on);

} // namespace forms
