#include "forms/menus.h"

#include "forms/fonts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace forms {

QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m->setFont(defaultFont());
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        bar->addMenu(m);
    } else if (auto* menu = qobject_cast<QMenu*>(parent)) {
        menu->addMenu(m);
    }
    return m;
}

QAction* addMenuEntry(QWidget* parent, const QString& name, const QString& caption) {
    QAction* a = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        a = bar->addAction(caption);
    } else if (auto* menu = qobject_cast<QMenu*>(parent)) {
        a = menu->addAction(caption);
    } else {
        a = new QAction(caption, parent);
        parent->addAction(a);
    }
    a->setObjectName(name);
    return a;
}

void setMenuEnabled(QMenu* menu, bool on) {
    // The menu's own state: a menu disabled by code stays so when its window comes back to
    // life, and it passes its state on to its entry.
    menu->setEnabled(on);
    if (menu->isEnabled() == on) menu->menuAction()->setEnabled(on);
}

} // namespace forms
